#pragma once
#include <string>
#include <string_view>

namespace rt {
class Scene;
}

namespace myrmica {

// One band of the winning-chance text: its colour prefix and its term.
struct OutcomeBand {
    std::string_view prefix;
    std::string_view term;
};

// The winning-chance texts that the fight menus show for a strength share. They describe the
// share only: "Indecisive" covers both sides of the one-half line that decides the fight.
class OutcomeBands {
public:
    OutcomeBands() = delete;

    static OutcomeBand For(float share);
    // Prefix, the term in the player's language, "</color>".
    static std::string Text(rt::Scene& scene, float share);
    // What a colony without enough soldiers is told.
    static std::string NotEnoughSoldiers(rt::Scene& scene);
};

} // namespace myrmica
