#pragma once
#include "nest/RoomType.h"

namespace myrmica {

class GUILink;

// Each room kind's picture: on the build panel and inside the placed room.
const char* RoomEmoji(RoomType kind);
// Hands the room pictures (and the queen's) to the rooms through the GUI link.
void SetRoomInteriors(GUILink& link);

} // namespace myrmica
