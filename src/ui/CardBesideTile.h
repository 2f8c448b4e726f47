#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

// Puts a map pop-up's card on the half of the screen away from the tile it was opened for,
// so that the tapped tile stays in view beside it. The map camera starts over home, so a card
// in the middle would hide home, its neighbours and the tile just tapped, leaving only hidden
// tiles around it. Sits on the pop-up's object, next to its MapMenu; the card is a box pinned
// at the middle of the screen, and only its horizontal place changes. It is placed when shown
// and again when the pop-up takes another tile (some take theirs just after showing), not
// while the map pans under it.
class Tile;

class CardBesideTile : public rt::Component {
public:
    // Free space between the card and the screen's edge, reference pixels.
    float edgeMargin = 24.f;

    // The card's horizontal offset from the middle for a tile shown at canvas x `tileX`: the
    // left half for a tile in the right half or the middle, else the right half.
    static float OffsetFor(float tileX, float canvasWidth, float cardWidth, float margin);

protected:
    void OnEnable() override { Place(); }
    void Update() override;

private:
    void Place();

    rt::Weak<Tile> placedFor_;
};

} // namespace myrmica
