#pragma once
#include <memory>
#include <string>

#include "core/ControlSource.h"
#include "core/EventPanelData.h"
#include "core/Hooks/ConstructionNews.h"
#include "core/Hooks/InterfaceSound.h"
#include "core/Hooks/TurnEvents.h"
#include "core/Hooks/TurnPanel.h"
#include "core/Hooks/TutorialRequests.h"
#include "core/SceneHook.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The end-of-turn panel: the season and the ants that died since the last panel, the turn's
// event, how the food stores changed, who starved at the meal (larvae too, which the death
// count leaves out), and the construction news. Closing it saves the game. As the scene's
// instance of the events subsystem it also draws the turn's event for the turn.
class EventPanelHandler : public rt::Component, public TurnPanel, public TurnEvents, public ConstructionNews, public ControlSource {
public:
    // Construction news, by the type the rooms and outposts report.
    enum BuildType { RoomBuilt = 0, Expansion = 1, UnderConstruction = 5, NoEvent = 6, NewOutpost = 7, OutpostUpgrade = 8 };

    // The scene's panel (set when it is created), or nullptr.
    static EventPanelHandler* Instance(const rt::Scene& scene);

    void ShowEventPanel(bool hibernate) override;
    // The close control: asks for the "food" tutorial, saves, resets the lines, back to the nest.
    void EndTurn();
    void HidePanel() override;
    void BuildEvent(int type) override;
    void SetEventText(const std::string& eventString) override;
    std::string GenerateEvent(int dStages, const std::string& eventOverride) override;

    rt::Weak<rt::Label> eventDescribtion;
    rt::Weak<rt::Label> seasonText;
    rt::Weak<rt::Label> storageText;
    rt::Weak<rt::Label> buildingText;
    rt::Weak<rt::Label> starvedText;
    // The panel's layer, shown while the panel is open.
    rt::Weak<rt::SceneObject> eventPanelCanvas;
    // The record shared with the turn controller; taken from it each time the panel opens, so
    // a loaded game's record is the one reported on.
    std::shared_ptr<EventPanelData> EventData = std::make_shared<EventPanelData>();
    rt::Weak<rt::AudioSource> antsdied;
    // The nest screen's action buttons.
    rt::Weak<rt::SceneObject> holdsButtons;
    // The close control.
    rt::Weak<rt::Button> endTurnButton;

    SceneHook<TutorialRequests> tutorials;
    SceneHook<InterfaceSound> interfaceSound;

    std::vector<NamedControl> Controls() const override;

protected:
    bool OnAttach() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The lines as a closed panel leaves them, in the current language.
    void ResetLines();
    void ShowStorageChange();
    void ShowDeaths();
    void ShowStarved(bool hibernate);
};

} // namespace myrmica
