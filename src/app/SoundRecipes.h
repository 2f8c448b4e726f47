#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/SoundSynth.h"

namespace myrmica::app {

// The game's sounds, composed here and rendered at start-up. Each is named like the audio
// source that plays it: "bg_nest", "bg_map", "bg_winter" (calm looping tunes over a drone),
// "interF" (the interface click), "interFDeathBell", "antsdied" and "drums" (the fight, looping).
class SoundRecipes {
public:
    static const std::vector<std::string>& Names();
    // True for the names above.
    static bool Has(std::string_view name);
    // Renders one sound; an unknown name gives a short silence.
    static SoundSynth Render(std::string_view name, int sampleRate);
};

} // namespace myrmica::app
