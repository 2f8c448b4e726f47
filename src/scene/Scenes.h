#pragma once
#include "runtime/SceneManager.h"

namespace myrmica {

// Scene numbers as the game loads them.
inline constexpr int kStartupScene = 0;
inline constexpr int kGameScene = 1;

// Registers the start-up scene ("LoadScene") and the game scene with their builders.
void RegisterScenes(rt::SceneManager& manager);

} // namespace myrmica
