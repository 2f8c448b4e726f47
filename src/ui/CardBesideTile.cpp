/*
 * Places the card horizontally by projecting the menu's tile through the map camera to window
 * pixels, then to canvas units, and choosing the opposite half. Update calls Place again only when
 * the menu's tile differs from the last one handled.
 */
#include "ui/CardBesideTile.h"

#include <algorithm>

#include "map/MapMenu.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "ui/BackToNest.h"

namespace myrmica {

// On a canvas 1920 wide, a card of 600 with margin 24 sits 960 - 24 - 300 = 636 from the middle:
// at -636 for a tile at 1200, at 636 for one at 300. A card too wide for this stays centred.
float CardBesideTile::OffsetFor(float tileX, float canvasWidth, float cardWidth, float margin) {
    const float side = std::max(canvasWidth * 0.5f - margin - cardWidth * 0.5f, 0.f);
    return tileX >= canvasWidth * 0.5f ? -side : side;
}

void CardBesideTile::Update() {
    const auto* menu = gameObject().GetComponent<MapMenu>();
    if (menu && menu->currentTile() != placedFor_.get()) Place();
}

void CardBesideTile::Place() {
    const auto* menu = gameObject().GetComponent<MapMenu>();
    Tile* tile = menu ? menu->currentTile() : nullptr;
    // Recorded before the checks, so a tile that cannot be placed is not tried again every frame.
    placedFor_ = tile;
    auto* card = gameObject().GetComponent<rt::RectTransform>();
    const BackToNest* switcher = BackToNest::instance(scene());
    const rt::Camera* camera = switcher ? switcher->mapCamera.get() : nullptr;
    if (!tile || !card || !camera) return;
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const rt::Vec3 at = camera->WorldToScreen(tile->gameObject().WorldPosition(), screen);
    const rt::Vec2 onCanvas = rt::Canvas::WindowToCanvas({at.x, at.y}, screen);
    card->anchoredPosition.x = OffsetFor(onCanvas.x, rt::Canvas::SizeFor(screen).x, card->sizeDelta.x, edgeMargin);
}

} // namespace myrmica
