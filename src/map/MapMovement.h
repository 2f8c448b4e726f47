#pragma once
#include "map/ResType.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace rt {
class SceneObject;
class Sprite;
} // namespace rt

namespace myrmica {

class GridBuilder;

// A walking ant figure on the map: back and forth between a tile (`target`) and the place it
// came from (`nest`), or once to the tile and gone. It fades in, carries its load home, and is
// hidden over tiles the player cannot see (hidden, a hidden rival nest, frozen).
class MapMovement : public rt::Component {
public:
    rt::Vec3 currentTarget, nest, target;
    float speed = 15.f;
    float RotationSpeed = 2.f;
    float minimum = 0.f, maximum = 1.f, duration = 4.f;
    float startTime = 0.f;
    bool killOnArrival = false;
    bool newtime = false;
    ResType resource = ResType::None;
    // Where the load is carried, relative to the figure.
    rt::Vec3 spawnPosition{0.f, 14.f, -0.1f};
    bool resIsActive = false;
    rt::Weak<rt::SceneObject> resObject;
    // The colour the figure fades in with: a rival colony's figures walk in its colour.
    rt::Color tint{1.f, 1.f, 1.f, 1.f};

    // Positions are in the grid's space. Odd `direction` heads for `from` first, even for the
    // tile; a load is shown only on the way to `from`.
    void SetUp(rt::Vec3 tile, int direction, rt::Vec3 from, bool kill, ResType requRes, const rt::Prefab* load);
    // Sets out again after being put away, as a new figure does: its own speed, fading in,
    // drawn until it walks over a tile the player cannot see. Call SetUp first.
    void Rewalk();
    // Whether the figure is drawn now (false over a tile the player cannot see).
    bool Shown() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowOver(bool visible);
    bool HeadsHome() const { return currentTarget == nest; }
    rt::Sprite* sprite() const;

    bool overVisibleTile_ = true;
    const void* lastTile_ = nullptr;
};

} // namespace myrmica
