#pragma once
#include <string_view>

namespace myrmica::Constants {

// Keys of the settings store used in more than one place. The statistics keys live with
// StatsHandler, which is their only user.
struct PlayerPrefNames {
    // Followed by the rank digit 0 (best) to 4.
    static constexpr std::string_view Score = "score";

    static constexpr std::string_view BackgroundVolumne = "volumeBg";
    static constexpr std::string_view InterfaceVolumne = "volumeInterF";

    // Tutorial screens already seen: only the key's presence matters.
    static constexpr std::string_view Tutorial_start = "start";
    static constexpr std::string_view Tutorial_scout = "scout";
    static constexpr std::string_view Tutorial_enemy = "enemy";
    static constexpr std::string_view Tutorial_harvest = "harvest";
    static constexpr std::string_view Tutorial_build = "build";
    static constexpr std::string_view Tutorial_eggs = "eggs";
    static constexpr std::string_view Tutorial_dead = "dead";
    static constexpr std::string_view Tutorial_health = "health";
    static constexpr std::string_view Tutorial_winter = "winternew";
    static constexpr std::string_view Tutorial_drones = "drones";
    static constexpr std::string_view Tutorial_food = "food";
    static constexpr std::string_view Tutorial_saving = "saving";
    static constexpr std::string_view Tutorial_empty = "empty";
    static constexpr std::string_view Tutorial_overflow = "overflow";
};

} // namespace myrmica::Constants
