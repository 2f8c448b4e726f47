#pragma once
#include <string>
#include <vector>

namespace rt::serial {
class JsonNode;
}

namespace myrmica {

class AI;
struct TileContent;

// What the rival colonies' records and the map's tiles keep true together in every game the
// rivals play: a save that breaks any of it was damaged or made by hand. Counts and stores are
// never negative and stay within their caps; the at-home counts may drift below 0 (ants killed
// while away are taken off them), but only by what a colony could ever have had. Each colony
// has its own id, a species and name of the game's, a colour index below the number of tiles
// (no more colonies than tiles can ever have lived), its own nest tile on the map and rooms on
// cells of its nest; every tile's rival fields name a colony of the list.
class RivalRecords {
public:
    // The first rule broken; empty when none.
    static std::string Problem(const std::vector<AI>& colonies, const std::vector<TileContent>& tiles);
    // The same for the save's list of records as the rivals write it.
    static std::string Problem(const rt::serial::JsonNode& records, const std::vector<TileContent>& tiles);
};

} // namespace myrmica
