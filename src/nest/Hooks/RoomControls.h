#pragma once
#include "nest/RoomType.h"
#include "runtime/render/Picture.h"

namespace myrmica {

// What the nest needs of the interface's holder of scene references (GUILink): the controls a
// placed room makes available, and the room interior pictures. GUILink implements it; what
// UnlockButtons has to do is spelled out by UnlockedControls::For.
class RoomControls {
public:
    virtual ~RoomControls() = default;
    // Called for every room placed, also while a saved nest is restored.
    virtual void UnlockButtons(RoomType type) = 0;

    // The picture inside a placed room of the given kind; nullptr for kinds without one.
    const rt::Picture* InteriorFor(RoomType type) const;

    rt::Picture int_cemetary;
    rt::Picture int_workers;
    rt::Picture int_soldiers;
    rt::Picture int_drones;
    rt::Picture int_food;
    rt::Picture int_material;
    rt::Picture int_guard;
    rt::Picture int_queen;
    rt::Picture int_mainten;
    rt::Picture int_lice;
    rt::Picture int_mush;
    rt::Picture int_nursery;
    rt::Picture int_scouts;
};

} // namespace myrmica
