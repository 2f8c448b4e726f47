/*
 * Fills the end-of-turn panel from the colony, the last feeding and a record of what the previous
 * panel reported. ShowEventPanel takes over the game logic's record first, then writes the season,
 * storage, death and starvation lines; the season line must come before the deaths, which are
 * appended to it. SetEventText and BuildEvent fill their own labels independently of opening.
 * EndTurn saves, puts the neutral lines back and closes the panel. Controls are weak references,
 * and one that is gone is skipped.
 */
#include "events/EventPanelHandler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "events/EventGenerator.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
void SetText(const rt::Weak<rt::Label>& label, std::string text) {
    if (auto* l = label.get()) l->text = std::move(text);
}

// A store change in green, or red when it shrank, named in words: "CHD" and "P" meant nothing to players.
std::string Change(rt::Scene& scene, long long change, const char* unitKey) {
    // A change of 0 is green too, and a gain carries no plus sign.
    return std::string(change < 0 ? "<color=red>" : "<color=green>") + std::to_string(change) + " " + Term(scene, unitKey) + "</color>";
}
} // namespace

EventPanelHandler* EventPanelHandler::Instance(const rt::Scene& scene) { return scene.Instance<EventPanelHandler>(); }

// Registers the panel for Instance; OnDestroy takes it out again, so lookups do not reach a
// destroyed panel.
bool EventPanelHandler::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void EventPanelHandler::OnDestroy() { scene().ClearInstance(this); }

void EventPanelHandler::ShowEventPanel(bool hibernate) {
    rt::Scene& s = scene();
    // The pointer is shared, not the contents copied, so the baselines written below land in the
    // game logic's own record. Without game logic the panel goes on with the record it has.
    if (auto* logic = GameLogic::instance(s)) EventData = logic->EventData;
    if (auto* layer = eventPanelCanvas.get()) layer->SetActive(true);
    // No second turn and no orders until the player has read the panel; closing brings them back.
    if (auto* buttons = holdsButtons.get()) buttons->SetActive(false);
    // Replaces whatever SetEventText put there; on an ordinary turn that text is left standing.
    if (hibernate) SetText(eventDescribtion, Term(s, "EventMainEvent/HibernationEnded"));
    SetText(seasonText, Term(s, "Season/Season_term") + " " + Term(s, Turn::GetCurrentSeasonName(s)));
    ShowStorageChange();
    ShowDeaths();
    ShowStarved(hibernate);
}

// Compares the colony's stores with those at the previous panel and then makes them the new
// baseline. With 40 recorded and 55 now in store it shows 15 and records 55, so a second call in
// the same turn would show 0.
void EventPanelHandler::ShowStorageChange() {
    rt::Scene& s = scene();
    const PlayerColonyController& c = *PlayerColonyController::Instance(s);
    EventPanelData& data = *EventData;
    data.firstTurn = false;
    data.carbonLastTurn = data.carbonThisTurn;
    data.protLastTurn = data.protThisTurn;
    // In 64 bits: a store that swung from one extreme to the other must not wrap.
    const long long dc = static_cast<long long>(c.FoodCarbon()) - data.carbonLastTurn;
    const long long dp = static_cast<long long>(c.FoodProtein()) - data.protLastTurn;
    SetText(storageText, Term(s, "EventPanel/StorageChanged") + ":  " + Change(s, dc, "EventPanel/CarbohydrateUnit") + "  " +
                             Change(s, dp, "EventPanel/ProteinUnit"));
    data.carbonThisTurn = c.FoodCarbon();
    data.protThisTurn = c.FoodProtein();
}

void EventPanelHandler::ShowDeaths() {
    rt::Scene& s = scene();
    const int total = PlayerColonyController::Instance(s)->Totaldead();
    EventPanelData& data = *EventData;
    // Only deaths since the last panel count: 12 seen and 15 now gives 3. A total below the
    // recorded one gives 0 instead of a negative number.
    const long long died = std::max(0LL, static_cast<long long>(total) - data.tempDeadAnts);
    // Stored before the early return, so that the baseline also follows a total that went down.
    data.tempDeadAnts = total;
    if (died <= 0) return;
    const std::string label = died == 1 ? Term(s, "Ants/Ant") + " " + Term(s, "EventPanel/died_singular")
                                        : Term(s, "Ants/Ant_plural") + " " + Term(s, "EventPanel/died_plural");
    if (auto* l = seasonText.get()) l->text += "<color=red>   " + std::to_string(died) + " " + label + "</color>";
    if (auto* sound = antsdied.get()) sound->Play();
}

void EventPanelHandler::ShowStarved(bool hibernate) {
    rt::Scene& s = scene();
    const GameLogic* logic = GameLogic::instance(s);
    std::string text;
    // After hibernation, or without game logic, the text stays empty and is still written below,
    // which clears an earlier starvation line.
    if (logic && !hibernate) {
        const FeedingResult& fed = logic->lastFeeding;
        const std::pair<const char*, long long> kinds[] = {
            {"EventPanel/StarvedWorkers", fed.starvedWorkers},
            {"EventPanel/StarvedSoldiers", fed.starvedSoldiers},
            {"EventPanel/StarvedLarvae", fed.starvedLarvae},
            {"EventPanel/StarvedDrones", fed.starvedDrones},
        };
        // Kinds with no losses are left out and the others joined with commas, in this order. The
        // counts are capped at the largest int because Term takes an int.
        for (const auto& [key, count] : kinds) {
            if (count <= 0) continue;
            text +=
                (text.empty() ? "" : ", ") + Term(s, key, static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max())));
        }
        if (!text.empty()) text = "<color=red>" + Term(s, "EventPanel/Starved") + " " + text + "</color>";
    }
    SetText(starvedText, text);
}

// The action buttons come back here and not in HidePanel, so hiding the panel by itself leaves
// them switched off.
void EventPanelHandler::EndTurn() {
    rt::Scene& s = scene();
    if (auto* t = tutorials.Get(s)) t->ShowTutorial("food");
    if (auto* logic = GameLogic::instance(s)) logic->Save();
    ResetLines();
    if (auto* sound = interfaceSound.Get(s)) sound->PlayInterfaceSound();
    if (auto* buttons = holdsButtons.get()) buttons->SetActive(true);
    HidePanel();
}

// The event description is not among these lines; it keeps its text until SetEventText or a
// hibernation panel replaces it.
void EventPanelHandler::ResetLines() {
    rt::Scene& s = scene();
    SetText(seasonText, Term(s, "Season/Season_term"));
    SetText(buildingText, Term(s, "ConstructionEvent/ConstructionNoEvent"));
    SetText(storageText, Term(s, "EventPanel/StorageUnchanged"));
    SetText(starvedText, "");
}

// The handler captures this panel, so OnDisable has to remove it under the same key.
void EventPanelHandler::OnEnable() {
    // The lines a closed panel keeps for the next turn are put in the new language.
    EventManager::StartListening(scene(), Constants::GenericEventMessages::LanguageChanged, this, [this] {
        // An open panel is left alone, since resetting it would wipe the report being read. A
        // missing layer counts as closed.
        const rt::SceneObject* layer = eventPanelCanvas.get();
        if (!layer || !layer->activeSelf()) ResetLines();
    });
}

void EventPanelHandler::OnDisable() { EventManager::StopListening(scene(), Constants::GenericEventMessages::LanguageChanged, this); }

void EventPanelHandler::HidePanel() {
    if (auto* layer = eventPanelCanvas.get()) layer->SetActive(false);
}

// All news shares one label, so the last call before the panel is read wins. Expansion has no case
// of its own and falls to the default, as does any unknown number.
void EventPanelHandler::BuildEvent(int type) {
    rt::Scene& s = scene();
    const auto green = [&s](const char* key) { return "<color=green>" + Term(s, key) + "</color>"; };
    switch (type) {
    case RoomBuilt: SetText(buildingText, green("ConstructionEvent/NewRoomBuilt")); break;
    case UnderConstruction: SetText(buildingText, Term(s, "ConstructionEvent/UnderConstruction")); break;
    case NoEvent: SetText(buildingText, Term(s, "ConstructionEvent/ConstructionNoEvent")); break;
    case NewOutpost: SetText(buildingText, green("ConstructionEvent/NewOutpost")); break;
    case OutpostUpgrade: SetText(buildingText, green("ConstructionEvent/OutpostUpgrade")); break;
    default: SetText(buildingText, Term(s, "ConstructionEvent/NewExpansion")); break;
    }
}

void EventPanelHandler::SetEventText(const std::string& eventString) { SetText(eventDescribtion, eventString); }

std::string EventPanelHandler::GenerateEvent(int dStages, const std::string& eventOverride) {
    return EventGenerator::GenerateEvent(scene(), dStages, eventOverride);
}

std::vector<NamedControl> EventPanelHandler::Controls() const {
    return {
        {"eventPanelCanvas", eventPanelCanvas},     {"eventDescribtion", ObjectOf(eventDescribtion)},
        {"seasonText", ObjectOf(seasonText)},       {"storageText", ObjectOf(storageText)},
        {"buildingText", ObjectOf(buildingText)},   {"starvedText", ObjectOf(starvedText)},
        {"endTurnButton", ObjectOf(endTurnButton)},
    };
}

} // namespace myrmica
