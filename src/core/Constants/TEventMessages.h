/*
 * Compile-time strings that tell one tile event from another; they travel as the message of an
 * event, not as the name listeners register under. A sender and a receiver must use the same
 * constant, since text that differs even in case is a different message.
 */
#pragma once
#include <string_view>

namespace myrmica::Constants {

// Messages carried by the "tileevent" bus event; the map event feed picks its text and icon by them.
struct TEventMessages {
    static constexpr std::string_view TE_returning = "TE_returning";
    // The text is not always the constant's name: this one shortens "outpost" to "op", while
    // TE_outpostHarvest below spells it out.
    static constexpr std::string_view TE_outpostConstructed = "TE_op_constructed";
    static constexpr std::string_view TE_outpostDeconstructed = "TE_op_deconstructed";
    static constexpr std::string_view TE_tileScouted = "TE_scouted";
    static constexpr std::string_view TE_scoutingfailed = "TE_scoutingfailed";
    static constexpr std::string_view TE_tileExplored = "TE_explored";
    static constexpr std::string_view TE_harvestDone = "TE_doneHarvesting";
    static constexpr std::string_view TE_readyToFight = "TE_readyToFight";
    static constexpr std::string_view TE_AIfound = "TE_AIfound";
    static constexpr std::string_view TE_AIattacksTile = "TE_AIattacksTile";
    static constexpr std::string_view TE_outpostHarvest = "TE_OutpostHarvest";
    static constexpr std::string_view TE_tileFrozen = "TE_tileFrozen";
    static constexpr std::string_view TE_tileAntsInFreezingDanger = "TE_AntsAboutToFreeze";
};

} // namespace myrmica::Constants
