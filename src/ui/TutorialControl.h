#pragma once
#include <string_view>
#include <vector>

#include "core/ControlSource.h"
#include "core/Hooks/TutorialRequests.h"
#include "map/TutorialHints.h"
#include "runtime/MonoSingleton.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"

namespace myrmica {

// The one-time tutorial screens. A screen is asked for by its place key ("start", "winternew",
// ...) and shown at most once per device: the key is written to the settings store when the
// screen shows and survives new games. One screen at a time; a request that comes while a
// screen is open is dropped, and the same request may succeed later.
class TutorialControl : public rt::MonoSingleton<TutorialControl>, public TutorialRequests, public TutorialHints, public ControlSource {
public:
    rt::Weak<rt::SceneObject> tutMaster;
    // Indexed by screen number; 6 belongs to no place key.
    std::vector<rt::Weak<rt::SceneObject>> tutScreens;

    bool seenStartTut = false;
    bool seenScoutingTut = false;
    bool seenEnemyTut = false;
    bool seenHarvestingTut = false;
    bool seenBuildTut = false;
    bool seenEggsTut = false;
    bool seenDeadAntsTut = false;
    bool seenHealthTut = false;
    bool seenWinterTut = false;
    bool seenDronesTut = false;
    bool seenFoodTut = false;
    bool seenSaving = false;
    bool seenOutpost = false;
    bool seenOverflow = false;

    // Set by the map once and never cleared within a scene: exploring found something to
    // harvest, or found insects; the map event feed reported a tile harvested empty.
    bool waitingforHarvest = false;
    bool waitingforFight = false;
    bool tilewasHarvested = false;

    // The map turn raises these after an exploration.
    void SetWaitingForHarvest() override { waitingforHarvest = true; }
    void SetWaitingForFight() override { waitingforFight = true; }
    // The map event feed raises this when a tile was harvested empty.
    void SetTileWasHarvested() override { tilewasHarvested = true; }
    // True while no tutorial screen is open.
    bool release = true;

    // The overlay's close control (it hides tutMaster and calls TutorialClosed).
    rt::Weak<rt::Button> closeButton;

    void ShowTutorial(std::string_view place) override;
    // Whether a request for a place shown once and without further conditions (not "scout",
    // not "empty") would show its screen now.
    bool WouldShow(std::string_view place) const;
    // A control's request: nothing happens in a scene without tutorials.
    static void Request(rt::Scene& scene, std::string_view place);
    void TutorialClosed();
    // Forgets every screen seen on this device: deletes the keys and clears the flags.
    void ResetTutorial();

    std::vector<NamedControl> Controls() const override;

protected:
    // Reads the seen flags before anything can ask for a screen.
    void Awake() override;

private:
    struct Place;
    // Place key, screen and seen flag of every tutorial.
    static const Place kPlaces[];

    static const Place* FindPlace(std::string_view key);
    // Rule 4: an unseen screen is marked seen and shown.
    void ShowOnce(const Place& place);
    void MarkSeen(const Place& place);
    void ShowScreen(int index);
};

} // namespace myrmica
