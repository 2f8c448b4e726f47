/*
 * Redraws the season strip and its caption on each next turn and on a change of language.
 * RefreshBar takes the picture indexes from Turn and the year from the colony, and holds no
 * calendar state itself. Listeners are registered on enable and removed on disable under the same
 * owner.
 */
#include "ui/SeasonsBar.h"

#include <string>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

void SeasonsBar::OnEnable() {
    Turn::AddNextTurnListener(scene(), this, [this] { RefreshBar(); });
    EventManager::StartListening(scene(), Constants::GenericEventMessages::LanguageChanged, this, [this] { RefreshBar(); });
}

void SeasonsBar::OnDisable() {
    Turn::RemoveNextTurnListener(scene(), this);
    EventManager::StopListening(scene(), Constants::GenericEventMessages::LanguageChanged, this);
}

void SeasonsBar::RefreshBar() {
    rt::Scene& s = scene();
    const std::array<int, kSlots> indexes = Turn::GenerateSeasonBar(s);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        auto* slot = seasonBarSprites[i].get();
        const auto index = static_cast<std::size_t>(indexes[i]);
        // An index without a picture leaves the slot as it was. A negative one becomes a huge
        // unsigned number and fails the same test.
        if (slot && index < seasonsprites.size()) slot->picture = seasonsprites[index];
    }
    if (auto* caption = seasonText.get()) {
        // The counter starts a year behind the caption: 0 is shown as year 1. The saturating add
        // keeps the largest int from overflowing.
        const int year = rt::SaturatingAdd(PlayerColonyController::Instance(s)->YearCounter(), 1);
        caption->text = Term(s, Turn::GetCurrentSeasonName(s)) + ", " + Term(s, "Description/Year") + ": " + std::to_string(year);
    }
}

std::vector<NamedControl> SeasonsBar::Controls() const { return {{"seasonText", ObjectOf(seasonText)}}; }

} // namespace myrmica
