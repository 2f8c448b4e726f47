#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"

namespace rt {
class SceneObject;
class Sprite;
} // namespace rt

namespace myrmica {

// A small plaque at a room's corner that repeats the picture of its kind, drawn over the ants:
// in a crowded room they hide the picture inside. An obstacle's stone gets no plaque.
class RoomBadge : public rt::Component {
public:
    rt::Weak<rt::Sprite> interior;
    rt::Weak<rt::SceneObject> plaque;
    rt::Weak<rt::Sprite> icon;
    rt::Picture unmarked; // the picture inside an obstacle

protected:
    void Update() override;
};

} // namespace myrmica
