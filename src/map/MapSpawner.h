#pragma once
#include <vector>

#include "core/SceneHook.h"
#include "map/FigurePool.h"
#include "map/ResType.h"
#include "map/SurfaceWorkers.h"
#include "map/TileFigures.h"
#include "runtime/Component.h"
#include "runtime/ComponentRef.h"
#include "runtime/Prefab.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace rt {
class Scene;
class SceneObject;
} // namespace rt

namespace myrmica {

class MapFigures;
class MapMovement;

// The ant figures of one tile: harvesters and rival foragers walking between their nest and
// the tile, exploring parties, and the workers between an outpost and its neighbours. None
// walk at the lowest graphics quality.
class MapSpawner : public rt::Component, public TileFigures {
public:
    // The tag of exploring figures, which leaving the map clears.
    static constexpr const char* DiscoveryTag = "DiscoveryAnt";

    std::vector<rt::Weak<rt::SceneObject>> antObjects;
    std::vector<rt::Weak<rt::SceneObject>> rivalAntObjects;
    std::vector<rt::Weak<rt::SceneObject>> rivalSoldierObjects;
    std::vector<rt::Weak<rt::SceneObject>> outpostAntObjects;
    // The tile's workers above the nest while it is harvested.
    std::vector<rt::Weak<rt::SceneObject>> topWorkers;
    SceneHook<SurfaceWorkers> workersTop;

    void SpawnHarvestAnts(ResType load) override;
    void SpawnRivalForagers(const Tile& nest, int species) override;
    void ShowRivalSoldiers(int species, rt::Color tint) override;
    void KillRivalSoldiers() override;
    void KillAnts() override;
    // Harvested again, the tile sends more of them.
    void SpawnTopWorkers(ResType load) override;
    void KillTopWorkers() override;
    void SpawnDiscoveryAnts(bool soldiers) override;
    void SpawnOutpostAnts(const std::vector<Tile*>& targets) override;
    void KillOutpostAnts() override;

    // How many harvest figures walk for a tile at `distance` from their origin.
    static int HarvestFigureCount(float distance, int workersOnTile, int rivalWorkersOnTile);
    // Removes every exploring figure of the map.
    static void KillDiscoveryAnts(rt::Scene& scene);

private:
    // The figure templates, or nullptr when no figure walks (none, or the lowest quality).
    MapFigures* WalkingFigures() const;
    // The figure templates whatever the quality, or nullptr.
    MapFigures* Figures() const;
    rt::Vec3 TilePosition() const;
    rt::Vec3 HomePosition() const;
    // Figures walking between `from` and the tile; with `spares`, put-away ones walk again
    // first (they carry nothing).
    void Walkers(const MapFigures& figures, const rt::Prefab& figure, rt::Vec3 from, int count, ResType load, rt::Color tint,
                 FigurePool* spares, std::vector<rt::Weak<rt::SceneObject>>& into);
    // Puts the figures of `list`, built from `figure`, away in that pool of `figures`; removes
    // them without templates.
    void PutAway(MapFigures* figures, FigurePool MapFigures::*spares, const rt::Prefab* figure,
                 std::vector<rt::Weak<rt::SceneObject>>& list);
    MapMovement& MakeFigure(const MapFigures& figures, const rt::Prefab& figure, rt::Vec3 at, rt::Vec3 tile, int direction, rt::Vec3 from,
                            bool kill, ResType load);
    // A put-away figure set out again as MakeFigure sets out a new one that carries nothing.
    MapMovement* WalkAgain(rt::SceneObject& ant, rt::Vec3 at, rt::Vec3 tile, int direction, rt::Vec3 from);

    // The templates the rival foragers and raiders shown now were built from.
    const rt::Prefab* foragerFigure_ = nullptr;
    const rt::Prefab* raiderFigure_ = nullptr;
    rt::ComponentRef<MapFigures> gridFigures_;
};

} // namespace myrmica
