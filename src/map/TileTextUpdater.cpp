/*
 * Keeps a tile's text and the number under it in line with the tile. TriggerTileTextChange sends a
 * request to ShowTileText, ChangeTileText or UpdateTileNumbers. The text methods store a string on
 * the tile and hand the same string to ShowTranslated, which runs it through Localize on its way
 * to the world text, so it can be translated again later. The number takes its own path:
 * SetResType picks a type and value from the tile's content, and ShowNumber remembers them and
 * passes them to the TileTextManager on the text object. Awake has to run first, as it finds both
 * the tile and the text object.
 */
#include "map/TileTextUpdater.h"

#include <array>
#include <bitset>
#include <utility>

#include "core/Terms.h"
#include "map/GridBuilder.h"
#include "map/MapRivals.h"
#include "map/Tile.h"
#include "map/TileTextManager.h"
#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/WorldText.h"

namespace myrmica {

namespace {

constexpr rt::Color kWhite{1.f, 1.f, 1.f, 1.f};

// First match wins. "Honey" must match exactly so that "Honeydew" reaches its own row, and the
// tests are case-sensitive, so "Shieldbug!" is not taken for a "Bug".
struct ContentKey {
    // True compares the whole text; false looks for the name anywhere in it, so "Spider!" still
    // finds the Spider row.
    bool exact;
    std::string_view text;
    std::string_view key;
};
// clang-format off
constexpr std::array<ContentKey, 31> kContentKeys{{
    {false, "Material", "Tile/Material"},     {false, "Fruits", "Tile/Fruits"},
    {false, "Spider", "Tile/Spider"},         {true, "Honey", "Tile/Honey"},
    {false, "Bee", "Tile/Bee"},               {false, "Almonds", "Tile/Almonds"},
    {false, "Walnuts", "Tile/Walnuts"},       {false, "Caterpillar", "Tile/Caterpillar"},
    {false, "Lice", "Tile/Lice"},             {false, "Honeydew", "Tile/Honeydew"},
    {false, "Dead Bird", "Tile/DeadBird"},    {false, "Butterfly", "Tile/Butterfly"},
    {false, "Raspberries", "Tile/Raspberries"}, {false, "Ladybug", "Tile/Ladybug"},
    {false, "Grasshopper", "Tile/Grasshopper"}, {false, "Gooseberry", "Tile/Gooseberry"},
    {false, "Cashews", "Tile/Cashews"},       {false, "Mantis", "Tile/Mantis"},
    {false, "Mushrooms", "Tile/Mushrooms"},   {false, "Bird Eggs", "Tile/BirdEggs"},
    {false, "Horntail larva", "Tile/Horntail"}, {false, "Stag beetle", "Tile/StagBeetle"},
    {false, "Bread crumbs", "Tile/BreadCrumbs"}, {false, "Cookies", "Tile/Cookies"},
    {false, "Bug", "Tile/Bug"},               {false, "Sweets", "Tile/Sweets"},
    {false, "Shieldbug", "Tile/Shieldbug"},   {false, "Grain", "Tile/Grain"},
    {false, "Sugarcubes", "Tile/Sugarcubes"}, {false, "Nuts", "Tile/Nuts"},
    {false, "Empty", "Tile/Empty"},
    // clang-format on
}};

} // namespace

void TileTextUpdater::Awake() {
    tileReference_ = gameObject().GetComponent<Tile>();
    textMeshReference_ = gameObject().Find("TileText");
}

rt::WorldText* TileTextUpdater::worldText() const {
    const rt::SceneObject* text = textMeshReference();
    return text ? worldText_.Get(*text) : nullptr;
}

std::string TileTextUpdater::ShownText() const {
    const rt::WorldText* text = worldText();
    return text ? text->text : std::string();
}

rt::Color TileTextUpdater::TextColor() const {
    const rt::WorldText* text = worldText();
    return text ? text->color : kWhite;
}

void TileTextUpdater::SetTextColor(rt::Color color) {
    if (rt::WorldText* text = worldText()) text->color = color;
}

bool TileTextUpdater::TextShown() const {
    const rt::SceneObject* text = textMeshReference();
    return text && text->activeSelf();
}

std::string_view TileTextUpdater::ContentTermKey(std::string_view sourceString) {
    // A name can only be found where its first letter is, and most texts hold few of them.
    std::bitset<256> letters;
    // The cast keeps the index within 0 to 255. Where char is signed, a byte of a non-ASCII letter
    // would otherwise become a huge index and make set throw.
    for (const char c : sourceString) letters.set(static_cast<unsigned char>(c));
    for (const ContentKey& entry : kContentKeys) {
        if (!letters.test(static_cast<unsigned char>(entry.text.front()))) continue;
        const bool matches = entry.exact ? sourceString == entry.text : sourceString.find(entry.text) != std::string_view::npos;
        if (matches) return entry.key;
    }
    return {};
}

std::string TileTextUpdater::Localize(rt::Scene& scene, const std::string& sourceString) {
    // The table holds no empty text, and every frozen or cleared tile asks for one.
    if (sourceString.empty()) return {};
    // A content name found anywhere replaces the whole text, so "Fruits\n" comes back as the term
    // alone, without the line break.
    if (const std::string_view key = ContentTermKey(sourceString); !key.empty()) return Term(scene, key);
    // Status texts are stored as they were shown, in the language of that moment: each line that
    // is a whole term comes back in today's language.
    const auto* table = scene.Service<rt::Localization>();
    // Without a localization service the text is shown as it was stored.
    if (!table) return sourceString;
    std::string shown;
    std::string_view rest = sourceString;
    // Translates line by line and keeps the line breaks. "A\nB\n" is read as three lines, the last
    // one empty, so the break at the end survives.
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        const std::string_view key = table->KeyOf(line);
        shown += key.empty() ? std::string(line) : table->Get(key);
        if (end == std::string_view::npos) break;
        shown += '\n';
        rest.remove_prefix(end + 1);
    }
    return shown;
}

void TileTextUpdater::TriggerTileTextChange(const std::string& displayString, int methodSelector) {
    switch (methodSelector) {
    case 0: ShowTileText(displayString); break;
    // The selectors of the two methods differ: 1 stays 1, but 2 becomes 0, which leaves colour and
    // number alone.
    case 1: ChangeTileText(displayString, 1); break;
    case 2: ChangeTileText(displayString, 0); break;
    case 3: UpdateTileNumbers(); break;
    default: break;
    }
}

void TileTextUpdater::ShowStoredText() {
    if (Tile* tile = tileReference()) ShowTranslated(tile->TileText());
}

void TileTextUpdater::ShowTranslated(const std::string& text) {
    if (rt::WorldText* shown = worldText()) shown->text = Localize(scene(), text);
}

void TileTextUpdater::ShowTileText(const std::string& evName) {
    Tile* tile = tileReference();
    if (!tile) return;
    // With nothing stored, a "save" request ends before visibility, colour or number are touched.
    if (evName == "save" && tile->TileText().empty()) return;
    const bool reset = evName == "Reset";
    // The state is compared by its number: Forbidden (0) and Undiscovered (1) hide the text, and
    // the later states show it.
    if (rt::SceneObject* object = textMeshReference()) {
        // A reset hides the text: it is not shown on the way there.
        object->SetActive(!reset && tile->tileState() > TileState::Undiscovered);
        object->transform.localPosition = {0.f, 0.f, -1.f};
    }
    // A reset changes the text, its colour and its visibility; the content name and the number
    // stay.
    if (reset) {
        ShowTranslated("");
        SetTextColor(kWhite);
        tile->SetTileText("");
        return;
    }
    // For "save" this holds the word itself, but that branch returns before the text is used.
    const std::string text = evName.empty() ? tile->TileContentName() : evName;
    // Rival colonies' tiles speak in their colony's colour.
    const auto rivalColour = [&] {
        if (MapRivals* rivals = GridBuilder::Rivals(scene())) SetTextColor(rivals->GetAntColor(tile->AIColor()));
    };
    // Nothing in this method turns a rival's colour back to white except the reset above;
    // otherwise ChangeTileText with selector 1 does it.
    if (tile->AiID() > 0) rivalColour();

    if (evName == "save") {
        ShowTranslated(tile->TileText());
        // Covers a tile that holds rival ants although its AiID is not above 0, which the test
        // above passes over.
        if (tile->TileHasAIAnts()) rivalColour();
        UpdateTileNumbers();
        return;
    }

    std::string composed;
    if (tile->TileHasEnemy()) {
        composed = text + "\n";
    } else if (tile->TileHasAIAnts()) {
        // Rival soldiers while WorkersOnTile is 0 give the rival's name and the fighting line.
        // With workers there it is the attack warning, except during Discovering, which falls to
        // the last case together with tiles without soldiers. That case shows the text if rival
        // workers are present, else the "Tile/Contains" term.
        const bool rivalSoldiers = tile->AISoldiersOnTile() > 0;
        if (rivalSoldiers && tile->WorkersOnTile() <= 0) composed = tile->GetNameOfAI() + "\n" + Term(scene(), "Tile/AntsFighting");
        else if (rivalSoldiers && tile->tileState() != TileState::Discovering) composed = Term(scene(), "Tile/YouAreUnderAttack");
        else composed = tile->AIWorkersOnTile() > 0 ? text + "\n" : Term(scene(), "Tile/Contains") + "\n";
    } else if (tile->tileState() != TileState::OutpostConstruction) {
        // The text stored so far decides: if it is the translated empty term plus a line break,
        // the passed text is dropped and the bare term is shown. Otherwise the text gets a line
        // break.
        const std::string empty = Term(scene(), "Tile/Empty");
        composed = tile->TileText() == empty + "\n" ? empty : text + "\n";
    } else {
        composed = text;
    }
    UpdateTileNumbers();
    tile->SetTileText(composed);
    ShowTranslated(composed);
}

void TileTextUpdater::ChangeTileText(const std::string& evName, int selector) {
    Tile* tile = tileReference();
    if (!tile) return;
    std::string text = evName;
    if (selector == 1) {
        SetTextColor(kWhite);
        UpdateTileNumbers();
    } else if (selector != 0) {
        // A selector other than 0 and 1 wipes both the content name and the text.
        text.clear();
    }
    tile->SetTileContentName(text);
    tile->SetTileText(text);
    ShowTranslated(text);
}

void TileTextUpdater::UpdateTileNumbers() {
    const Tile* tile = tileReference();
    if (!tile) return;
    // A state that is not listed keeps the number and icon it had; deconstruction clears them.
    switch (tile->tileState()) {
    case TileState::HasEnemy:
    case TileState::HasFood:
    case TileState::Harvesting:
    case TileState::Depleted:
    case TileState::Returning:
    case TileState::Outpost: SetResType(); break;
    case TileState::OutpostDeconstruction: ShowNumber(ResType::None, 0); break;
    default: break;
    }
}

// The first match wins, so the order matters. A tile with insects and 8 protein skips the protein
// row and, if it holds nothing else, ends at Enemy with 0. The reference is used untested because
// UpdateTileNumbers, the caller, has already returned when there is no tile.
void TileTextUpdater::SetResType() {
    const Tile& t = *tileReference();
    // Rival ants on the tile hide what it holds.
    if (t.TileHasAIAnts()) ShowNumber(ResType::None, 0);
    else if (t.TileContentCarbon() > 0 && !t.TileHasMushroom()) ShowNumber(ResType::Chd, t.TileContentCarbon());
    else if (t.TileContentProt() > 0 && !t.TileHasEnemy()) ShowNumber(ResType::Prot, t.TileContentProt());
    else if (t.TileContentMaterial() > 0) ShowNumber(ResType::Mat, t.TileContentMaterial());
    // What a finished mushroom harvest and a won lice fight bring.
    else if (t.TileHasMushroom() && !t.TileHasEnemy()) ShowNumber(ResType::Mushr, 3);
    else if (t.TileHasLice()) ShowNumber(ResType::Lice, 2);
    else if (t.TileHasEnemy()) ShowNumber(ResType::Enemy, 0);
    else ShowNumber(ResType::None, 0);
}

// Type and value are kept even when there is no text object to show them, so NumberType and
// NumberValue still answer.
void TileTextUpdater::ShowNumber(ResType type, int value) {
    numberType_ = type;
    numberValue_ = value;
    if (rt::SceneObject* text = textMeshReference())
        if (auto* icons = numbers_.Get(*text)) icons->SetTileText(type, value);
}

} // namespace myrmica
