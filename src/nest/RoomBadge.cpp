/*
 * Each frame shows or hides the plaque to match the interior picture and copies that picture to
 * the icon, writing only when something differs.
 */
#include "nest/RoomBadge.h"

#include "runtime/SceneObject.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

void RoomBadge::Update() {
    const rt::Sprite* inside = interior.get();
    rt::SceneObject* board = plaque.get();
    if (!inside || !board) return;
    const bool marked = inside->picture != unmarked;
    if (board->activeSelf() != marked) board->SetActive(marked);
    if (rt::Sprite* shown = icon.get(); marked && shown && shown->picture != inside->picture) shown->picture = inside->picture;
}

} // namespace myrmica
