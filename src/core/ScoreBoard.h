#pragma once
#include <array>
#include <string>

#include "core/ScoreSaver.h"
#include "runtime/Component.h"

namespace myrmica {

// The high-score board: each time it is shown, one line per rank, "1: 500 Points", or
// "4: Empty" for a rank never reached.
class ScoreBoard : public rt::Component {
public:
    void ShowScores();

    // The five rank labels' texts, best first.
    std::array<std::string, ScoreSaver::kRanks> hscores;

protected:
    void OnEnable() override { ShowScores(); }
};

} // namespace myrmica
