/*
 * Keeps one table from room kind to emoji, so that whoever asks RoomEmoji for a picture and the
 * rooms fed through SetRoomInteriors show the same one.
 */
#include "scene/RoomIcons.h"

#include "runtime/render/Picture.h"
#include "ui/GUILink.h"

namespace myrmica {

namespace {

struct RoomInfo {
    RoomType kind;
    const char* emoji;
};

} // namespace

// Searches the table from the front and returns the first match; a kind without an entry gets the
// ant, never null. The strings are literals, so the pointer stays valid and must not be freed.
const char* RoomEmoji(RoomType kind) {
    static constexpr RoomInfo kRooms[] = {
        {RoomType::workerbarracks, "🛏️"}, {RoomType::soldierbarracks, "⚔️"}, {RoomType::foodstorage, "🍯"},
        {RoomType::materialstorage, "🪵"}, {RoomType::dronebarracks, "🪽"},  {RoomType::nursery, "🥚"},
        {RoomType::mushroomfarm, "🍄"},    {RoomType::licefarm, "🦟"},       {RoomType::cemetery, "🪦"},
        {RoomType::maintenance, "🛠️"},     {RoomType::guardpost, "🛡️"},      {RoomType::scouts, "🧭"},
    };
    for (const RoomInfo& r : kRooms)
        if (r.kind == kind) return r.emoji;
    return "🐜";
}

void SetRoomInteriors(GUILink& link) {
    const auto inside = [](RoomType kind) { return rt::Picture::FromEmoji(RoomEmoji(kind)); };
    link.int_workers = inside(RoomType::workerbarracks);
    link.int_soldiers = inside(RoomType::soldierbarracks);
    link.int_food = inside(RoomType::foodstorage);
    link.int_drones = inside(RoomType::dronebarracks);
    link.int_cemetary = inside(RoomType::cemetery);
    link.int_material = inside(RoomType::materialstorage);
    link.int_mush = inside(RoomType::mushroomfarm);
    link.int_lice = inside(RoomType::licefarm);
    link.int_mainten = inside(RoomType::maintenance);
    link.int_guard = inside(RoomType::guardpost);
    // The queen's picture is given directly, as the table has no entry for her.
    link.int_queen = rt::Picture::FromEmoji("👑");
    link.int_nursery = inside(RoomType::nursery);
    link.int_scouts = inside(RoomType::scouts);
}

} // namespace myrmica
