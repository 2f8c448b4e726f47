#pragma once
#include <vector>

#include "map/ResType.h"
#include "runtime/Component.h"
#include "runtime/ComponentRef.h"
#include "runtime/Prefab.h"
#include "runtime/Weak.h"
#include "runtime/render/WorldText.h"

namespace rt {
class SceneObject;
} // namespace rt

namespace myrmica {

class Tile;

// The resource icon and number under a tile's text; sits on the tile's text object. An outpost
// shows one icon per kind it stores and no number.
class TileTextManager : public rt::Component {
public:
    // The number label (an object with a world text).
    rt::Weak<rt::SceneObject> tmpRes;
    // Icon templates: carbohydrate, protein, material, mushrooms, lice, insects.
    rt::Prefab chd, prot, conM, mushroom, lice, bug;
    // The icons currently shown.
    rt::Weak<rt::SceneObject> activeIcon, outpostIcon2, outpostIcon3;

    void SetTileText(ResType type, int value);

    // What the number shows ("0" while hidden).
    std::string NumberText() const;
    // The icons shown, in placement order.
    std::vector<rt::SceneObject*> Icons() const;

private:
    void ClearIcons();
    rt::SceneObject& MakeIcon(const rt::Prefab& icon, float x, float y);
    const rt::Prefab* IconOf(ResType type) const;
    void ShowNumber(int value, bool shown);
    const Tile* OwnerTile() const;

    // Which icon `activeIcon` shows outside an outpost.
    ResType activeIconType_ = ResType::None;
    rt::ComponentRef<rt::WorldText> number_;
    rt::ComponentRef<Tile> tile_;
};

} // namespace myrmica
