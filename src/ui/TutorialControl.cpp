/*
 * Decides whether a requested tutorial may open, and records it as seen in a flag and in the
 * settings store. A request passes from ShowTutorial through ShowOnce, which marks the place and
 * shows its screen. Showing a screen sets release to false, which blocks further requests until
 * TutorialClosed. The table kPlaces links keys, screens and flags for loading, lookup and reset
 * alike.
 */
#include "ui/TutorialControl.h"

#include <string>

#include "core/Constants/PlayerPrefNames.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"

namespace myrmica {

using Prefs = Constants::PlayerPrefNames;

struct TutorialControl::Place {
    // Also the name of the screen's entry in the settings store.
    std::string_view key;
    // Index into tutScreens. The table skips 6, so the numbers must not be taken from an entry's
    // position.
    int screen;
    // A pointer to member, so the one static table works on the flags of whichever instance
    // applies it.
    bool TutorialControl::*seen;
};

// A tutorial added here is also loaded by Awake, found by key and cleared by ResetTutorial.
const TutorialControl::Place TutorialControl::kPlaces[] = {
    {Prefs::Tutorial_start, 0, &TutorialControl::seenStartTut},   {Prefs::Tutorial_scout, 1, &TutorialControl::seenScoutingTut},
    {Prefs::Tutorial_enemy, 2, &TutorialControl::seenEnemyTut},   {Prefs::Tutorial_harvest, 3, &TutorialControl::seenHarvestingTut},
    {Prefs::Tutorial_build, 4, &TutorialControl::seenBuildTut},   {Prefs::Tutorial_eggs, 5, &TutorialControl::seenEggsTut},
    {Prefs::Tutorial_dead, 7, &TutorialControl::seenDeadAntsTut}, {Prefs::Tutorial_health, 8, &TutorialControl::seenHealthTut},
    {Prefs::Tutorial_winter, 9, &TutorialControl::seenWinterTut}, {Prefs::Tutorial_drones, 10, &TutorialControl::seenDronesTut},
    {Prefs::Tutorial_food, 11, &TutorialControl::seenFoodTut},    {Prefs::Tutorial_saving, 12, &TutorialControl::seenSaving},
    {Prefs::Tutorial_empty, 13, &TutorialControl::seenOutpost},   {Prefs::Tutorial_overflow, 14, &TutorialControl::seenOverflow},
};

// Returns null for a key outside the table. The keys that ShowTutorial dereferences directly are
// all listed above.
const TutorialControl::Place* TutorialControl::FindPlace(std::string_view key) {
    for (const Place& place : kPlaces)
        if (place.key == key) return &place;
    return nullptr;
}

// Flags are only ever raised here; a missing key leaves the flag as it was.
void TutorialControl::Awake() {
    const auto* store = scene().Service<rt::SettingsStore>();
    if (!store) return;
    for (const Place& place : kPlaces)
        if (store->HasKey(place.key)) this->*place.seen = true;
}

void TutorialControl::ShowTutorial(std::string_view place) {
    // A request made while a tutorial is open is dropped, not queued. It is not marked as seen
    // either, so a later request can still show it.
    if (!release) return;
    // One request opens at most one screen: first scouting, then harvest, then enemy, each on a
    // later call and the last two only while their waiting flag is set.
    if (place == Prefs::Tutorial_scout) {
        const Place& scout = *FindPlace(Prefs::Tutorial_scout);
        if (!seenScoutingTut) ShowOnce(scout);
        // Once scouting is known, a scout request teaches what the explorers found.
        else if (waitingforHarvest && !seenHarvestingTut) ShowOnce(*FindPlace(Prefs::Tutorial_harvest));
        else if (waitingforFight && !seenEnemyTut) ShowOnce(*FindPlace(Prefs::Tutorial_enemy));
        return;
    }
    if (place == Prefs::Tutorial_empty) {
        // Only once a tile has really been harvested empty.
        if (tilewasHarvested) ShowOnce(*FindPlace(Prefs::Tutorial_empty));
        return;
    }
    if (const Place* found = FindPlace(place)) ShowOnce(*found);
}

// Asks without marking anything as seen; an unknown key gives false.
bool TutorialControl::WouldShow(std::string_view place) const {
    const Place* found = FindPlace(place);
    return release && found && !(this->*found->seen);
}

void TutorialControl::TutorialClosed() { release = true; }

// The flags are cleared even without a settings store. An open screen stays open, and release is
// left alone.
void TutorialControl::ResetTutorial() {
    auto* store = scene().Service<rt::SettingsStore>();
    for (const Place& place : kPlaces) {
        if (store) store->DeleteKey(place.key);
        this->*place.seen = false;
    }
}

void TutorialControl::ShowOnce(const Place& place) {
    if (this->*place.seen) return;
    // Marked before it is shown, so the place counts as seen even if the player leaves without
    // closing the screen.
    MarkSeen(place);
    ShowScreen(place.screen);
}

void TutorialControl::MarkSeen(const Place& place) {
    // Only the key's presence matters; 0 is what gets written.
    if (auto* store = scene().Service<rt::SettingsStore>()) store->SetInt(place.key, 0);
    this->*place.seen = true;
}

void TutorialControl::ShowScreen(int index) {
    if (auto* master = tutMaster.get()) master->SetActive(true);
    // All screens are switched off first, so the one from an earlier request does not stay visible
    // beneath the new one.
    for (const auto& screen : tutScreens)
        if (auto* s = screen.get()) s->SetActive(false);
    if (index >= 0 && index < static_cast<int>(tutScreens.size()))
        if (auto* s = tutScreens[static_cast<std::size_t>(index)].get()) s->SetActive(true);
    release = false;
}

std::vector<NamedControl> TutorialControl::Controls() const {
    std::vector<NamedControl> controls{{"tutMaster", tutMaster}};
    for (std::size_t i = 0; i < tutScreens.size(); ++i) controls.push_back({"tutScreens[" + std::to_string(i) + "]", tutScreens[i]});
    // The button is tested before its object is taken; without one the control is listed with an
    // empty reference.
    controls.push_back({"closeButton", rt::Weak<rt::SceneObject>(closeButton ? &closeButton->gameObject() : nullptr)});
    return controls;
}

// Lets code that has only the scene ask for a tutorial; without an instance in the scene the
// request is ignored.
void TutorialControl::Request(rt::Scene& scene, std::string_view place) {
    if (auto* tutorials = scene.Instance<TutorialControl>()) tutorials->ShowTutorial(place);
}

} // namespace myrmica
