#pragma once

namespace myrmica {

class Tile;

// Which tiles a rival colony's trips may go to.
struct RivalTargets {
    // A tile a carbohydrate trip (`carbohydrate` true) or a protein trip may harvest.
    static bool HarvestTarget(const Tile& tile, bool carbohydrate);
    // A tile a raid may go to: insects to fight, or with `mayRaidPlayer` the player's harvest.
    static bool RaidTarget(const Tile& tile, bool mayRaidPlayer);
};

} // namespace myrmica
