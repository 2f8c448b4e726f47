#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Hooks/FightRivals.h"
#include "core/Hooks/RivalColonies.h"
#include "map/MapRivals.h"
#include "nest/AntRole.h"
#include "persistence/Hooks/SavedRivals.h"
#include "rivals/AI.h"
#include "rivals/RivalMapView.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace rt {
class Scene;
}

namespace myrmica {

class GridBuilder;
class PlayerColonyController;
class Tile;

// The one owner of the active rival colonies: creates and places them, runs their turn, takes
// back what comes home from the map (Receiver), removes the dead, founds daughter colonies and
// answers the lookups of tiles, fights and menus. It is what the core, the map, the fights and
// the save know as RivalColonies, MapRivals, FightRivals and SavedRivals.
class AIController : public SavedRivals, public RivalColonies, public MapRivals, public FightRivals {
public:
    static AIController* instance(rt::Scene& scene);

    // --- Fields -----------------------------------------------------------------------------
    // The colour per colour index: red, magenta, green, cyan, grey, blue, yellow. Light shades:
    // a colony's name and figures must stand out from every landscape on a phone, and a dark
    // red, blue or mid grey vanishes on the forest and rock tiles.
    std::array<rt::Color, 7> antColors{{{1.f, 0.35f, 0.3f, 1.f},
                                        {1.f, 0.4f, 1.f, 1.f},
                                        {0.f, 1.f, 0.f, 1.f},
                                        {0.f, 1.f, 1.f, 1.f},
                                        {0.78f, 0.78f, 0.8f, 1.f},
                                        {0.4f, 0.6f, 1.f, 1.f},
                                        {1.f, 0.92f, 0.016f, 1.f}}};
    // Tiles whose rival foragers are shown once the nests are known again (after a load).
    std::vector<rt::Weak<Tile>> tilestospawnants;
    // Squared map distance beyond which a carbohydrate trip also sends a raid.
    float maxDistanceForSoldiers = 100000.f;
    // Colonies founded since the last rival turn; they join the active list at its end.
    std::vector<AI> newAIs;

    std::vector<AI>& ActiveAIs() { return activeAIs; }
    const std::vector<AI>& ActiveAIs() const { return activeAIs; }
    // False after a save whose colony list was not a list: nothing can be placed or founded.
    bool HasColonyList() const { return hasColonyList_; }

    // --- Operations -------------------------------------------------------------------------
    void InitializeAI(int amount) override;
    void AddDroneAI(bool playerdrones, AntRole aRole);
    void AITurn() override;
    void AddPlayerDroneColony() override { AddDroneAI(true, AntRole::standard); }
    void Receiver(int activeId, std::string_view type, int amount, int _threat) override;
    Tile* SpawnAnts(int aiid) override;
    int GetAntType(int aiid) override;
    AntRole AntTypeOf(int aiid) const;
    void QueueForagers(Tile& tile) override;
    rt::Color GetAntColor(int cindex) override;
    // The first colony with that id, or nullptr. Valid until the list changes.
    AI* GetAIColonyDescribtion(int activeId);
    AI* FindAIByTile(std::string_view tileName);
    std::string GetAIName(int activeId) override;
    // Every colony's id, each followed by a line break ("null" without a colony list).
    std::string GetAllAIs() const;
    // Removes the colony (a copy is taken: the record may live in the list) and clears its tiles.
    void DestroyAI(AI victim);
    bool CheckIFIDExists(int id) const;
    std::vector<Tile*> EnslavedAndDroneNestTiles() override;

    // FightRivals.
    std::optional<RivalForces> FightForces(int id) override;
    void FightLosses(int id, int soldiers, int workers, int threat) override;
    void SetAttackTimer(int id, int turns) override;

    // SavedRivals.
    rt::serial::JsonValue ActiveAIRecords() override;
    void RestoreActiveAI(const rt::serial::JsonNode& records) override;
    std::string RecordsProblem(const rt::serial::JsonNode& records, const std::vector<TileContent>& tiles) const override;

    // The nest tile of a new colony: its stored x and y when both are set, else a random free
    // place outside the strip around home. Sets the colony's x and y.
    Tile* PickNest(AI& colony, int sx, int sy);
    // One of the eleven tiles around home that no colony holds yet, or nullptr.
    Tile* PickDroneNest(AI& colony);

protected:
    bool OnAttach() override;
    void OnDestroy() override;

private:
    // The turn's steps (AIControllerTurn.cpp).
    std::optional<std::string> AITurnOnTiles();
    float Harvest(AI& colony, bool harvestCHD);
    void Fight(AI& colony);
    bool FeedAIAnts(AI& colony);
    // Tribute of an enslaved colony and its chance to rebel.
    bool BreakFreeFromBeingEnslaved(AI& colony);
    Tile* FindAINest(const AI& colony);
    void AddNewAIs();

    GridBuilder* Grid();
    PlayerColonyController* Colony();
    void AINestNull();
    bool NestNamed(const std::string& name) const;

    std::vector<AI> activeAIs;
    std::vector<AI> toBeKilledAIs; // died during this rival turn, in that order
    bool hasColonyList_ = true;
    RivalMapView map_;
};

} // namespace myrmica
