#pragma once
#include <cstdint>
#include <vector>

#include "core/Hooks/ConstructionNews.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/Hooks/NestRooms.h"
#include "core/Hooks/RoomAnalytics.h"
#include "core/SceneHook.h"
#include "nest/BuildCell.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

class BuildingGridLogic;
class PlayerColonyController;

// Builds the nest's rooms: pays for a room ordered on the picked cell, counts its construction
// down turn by turn (the n-th construction of a game lasts n + 2 turns, each turn eating 5
// carbohydrate), places it when done with its completion effect, and runs the per-turn work
// of the placed rooms.
class BuildLogic : public rt::Component, public NestRooms {
public:
    // The scene's room controller (set when it is created), or nullptr.
    static BuildLogic* instance(rt::Scene& scene);

    // Starts a room of kind `index` (a RoomType value) on the grid's picked cell, or shows the
    // error pop-up for the first shortfall and pays nothing.
    void BuildARoom(int index);
    // Takes 10 workers for an expansion (the kind is not looked at), or shows error 3.
    void ExpandARoom(int index);
    void RoomAndADDonProgress() override;
    bool AreRoomsinConstruction() const override;
    void RoomEffects() override;
    // A load: the stored counter and records; the constructions still running are shown
    // again as construction sites (before the placed cells are restored).
    void RestoreConstructions(std::int32_t counter, std::vector<BuildCell> records);

    // The error shown when the kind's own requirement fails, or -1 when it passes.
    static int KindCheckError(RoomType kind, const PlayerColonyController& colony);
    // The error BuildARoom would show for the kind now, or -1 when the colony can pay for it.
    static int BuildError(RoomType kind, const PlayerColonyController& colony);

    rt::Weak<BuildingGridLogic> buildingGridLogic;
    // Constructions started in this game. Stored.
    std::int32_t roomCounter = 0;
    // One record per construction ever started, in order; finished ones stay with 0 turns.
    // Stored.
    std::vector<BuildCell> roomsWithCounter;
    rt::Weak<rt::SceneObject> holdsBuildButtons;
    SceneHook<ErrorPopUp> errorMessageHandler;
    SceneHook<ConstructionNews> eventPanel;
    SceneHook<RoomAnalytics> analytics;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Advances every construction; true when one was finished.
    bool CheckIfRoomIsBuild();
    void CompleteRoom(RoomType kind);
    void Pay(RoomType kind);
    void ShowError(int type);
    void BuildEvent(int type);
    BuildingGridLogic* grid();
    PlayerColonyController& colony();
};

} // namespace myrmica
