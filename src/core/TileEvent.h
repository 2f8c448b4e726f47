#pragma once
#include <string>

#include "core/MulticastEvent.h"

namespace myrmica {

class Tile;

// The "tileevent" family: a message and the map tile the news is about.
class TileEvent : public MulticastEvent<const std::string&, Tile*> {};

} // namespace myrmica
