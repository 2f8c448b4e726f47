#pragma once
#include <string>
#include <string_view>

#include "map/ResType.h"
#include "runtime/Component.h"
#include "runtime/ComponentRef.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace rt {
class Scene;
class SceneObject;
class WorldText;
} // namespace rt

namespace myrmica {

class Tile;
class TileTextManager;

// The text over a tile and the number under it. The stored text (`tileText`) is saved with the
// tile so that it can be shown again after loading; what the text object shows is its
// translation. Content names are English keys ("Fruits", "Spider!") translated through an
// ordered substring table; status texts arrive translated and are stored so, and each of their
// lines that is a whole term is shown again in the language of the moment.
class TileTextUpdater : public rt::Component {
public:
    Tile* tileReference() const { return tileReference_.get(); }
    rt::SceneObject* textMeshReference() const { return textMeshReference_.get(); }

    // 0 shows a text, 1 makes it the content name and text in white and refreshes the numbers,
    // 2 makes it the content name and text, 3 refreshes the numbers; other values do nothing.
    void TriggerTileTextChange(const std::string& displayString, int methodSelector);
    // "" shows the content name; "Reset" clears and hides the text; "save" shows the stored
    // text again (after loading).
    void ShowTileText(const std::string& evName);
    void ChangeTileText(const std::string& evName, int selector);
    void UpdateTileNumbers();
    // Shows the stored text again in the current language (what it shows is always the stored
    // text translated).
    void ShowStoredText();
    // The text colour: white, or the colour of the rival colony on the tile.
    void SetTextColor(rt::Color color);

    // What the text object shows (kept on its WorldText), its colour, and what the number
    // under it shows.
    std::string ShownText() const;
    rt::Color TextColor() const;
    bool TextShown() const;
    ResType NumberType() const { return numberType_; }
    int NumberValue() const { return numberValue_; }

    // The term key that translates a content name, or "" when the text is no content name.
    static std::string_view ContentTermKey(std::string_view sourceString);
    static std::string Localize(rt::Scene& scene, const std::string& sourceString);

protected:
    void Awake() override;

private:
    void ShowTranslated(const std::string& text);
    rt::WorldText* worldText() const;
    void SetResType();
    // What the number under the text shows (the icons follow it).
    void ShowNumber(ResType type, int value);

    rt::Weak<Tile> tileReference_;
    rt::Weak<rt::SceneObject> textMeshReference_;
    rt::ComponentRef<rt::WorldText> worldText_;
    rt::ComponentRef<TileTextManager> numbers_;
    ResType numberType_ = ResType::None;
    int numberValue_ = 0;
};

} // namespace myrmica
