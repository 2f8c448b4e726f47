#pragma once
#include <string>

namespace myrmica {

// The part of a button that game rules decide: whether it can be pressed and its label
// (a term key, or a literal where the game shows one; empty leaves the scene's own text).
// The scene binds it to the real control.
struct ButtonModel {
    bool interactable = true;
    std::string label;
};

} // namespace myrmica
