/*
 * Puts the moving ant figures of one tile on the map and takes them off again. A Spawn or Show
 * method picks an origin and a number of figures, then takes put-away figures from a pool or
 * builds new ones, and files weak references in the list of that kind; the matching Kill method
 * empties the list. Harvesters and outpost workers are destroyed, while rival foragers and raiders
 * go back to pools in MapFigures together with the template they were built from. That template
 * must therefore be remembered until they are put away. Exploring figures are in no list and are
 * found by their tag.
 */
#include "map/MapSpawner.h"

#include <cmath>

#include "map/GridBuilder.h"
#include "map/MapFigures.h"
#include "map/MapMovement.h"
#include "map/MapRivals.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {
constexpr float kLift = -1.5f; // just above the ground, under the texts

// t is not clamped; the callers here pass 0 up to less than 1, so a figure never starts on the
// tile itself.
rt::Vec3 Lerp(rt::Vec3 a, rt::Vec3 b, float t) { return a + (b - a) * t; }

// Works from the newest to the oldest. Figures that are already gone read as null and are skipped,
// and the list ends empty, so a second call does nothing.
void DestroyAll(rt::Scene& scene, std::vector<rt::Weak<rt::SceneObject>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (rt::SceneObject* o = it->get()) scene.Destroy(o);
    list.clear();
}
} // namespace

// A near tile shows its real number of workers: 3 workers and no rivals give 3 figures, while 5
// workers, or a single rival worker, give 5. A negative count becomes 0. Further out only the
// distance counts: exactly 200 gives 7, 400 and 600 both give 10, and anything beyond gives 15.
int MapSpawner::HarvestFigureCount(float distance, int workersOnTile, int rivalWorkersOnTile) {
    if (distance < 200.f) return workersOnTile <= 4 && rivalWorkersOnTile <= 0 ? std::max(workersOnTile, 0) : 5;
    if (distance < 400.f) return 7;
    if (distance <= 600.f) return 10;
    return 15;
}

// The new workers are appended, so repeated harvests add up until KillTopWorkers.
void MapSpawner::SpawnTopWorkers(ResType load) {
    if (SurfaceWorkers* top = workersTop.Get(scene())) {
        auto made = top->SpawnWorkers(load);
        topWorkers.insert(topWorkers.end(), made.begin(), made.end());
    }
}

// The list is emptied even when no SurfaceWorkers is found, so the next harvest starts with a
// fresh one.
void MapSpawner::KillTopWorkers() {
    if (SurfaceWorkers* top = workersTop.Get(scene())) top->KillWorkers(topWorkers);
    topWorkers.clear();
}

// Works on the whole scene, not on one tile, because exploring figures are kept in no tile's list.
void MapSpawner::KillDiscoveryAnts(rt::Scene& scene) {
    for (rt::SceneObject* figure : scene.FindGameObjectsWithTag(DiscoveryTag)) scene.Destroy(figure);
}

MapFigures* MapSpawner::Figures() const {
    // They sit on the grid, the tiles' parent, which is asked once.
    if (const rt::SceneObject* grid = gameObject().parent())
        if (MapFigures* figures = gridFigures_.Get(*grid)) return figures;
    // Reached when the tile has no parent or the parent holds no templates.
    return gameObject().GetComponentInParent<MapFigures>();
}

// For setting figures out. Putting them away goes through Figures() instead, so that figures
// already walking still reach their pool after the quality was turned down to 0.
MapFigures* MapSpawner::WalkingFigures() const {
    MapFigures* figures = Figures();
    return figures && figures->qualityLevel > 0 ? figures : nullptr;
}

// `spares` is a pointer to member that picks the pool, so foragers and raiders share this code.
// `figure` must be the template the listed objects were built from, since the pool receives both
// together; it is null until the first figures of that kind were shown.
void MapSpawner::PutAway(MapFigures* figures, FigurePool MapFigures::*spares, const rt::Prefab* figure,
                         std::vector<rt::Weak<rt::SceneObject>>& list) {
    if (!figures || !figure) {
        DestroyAll(scene(), list);
        return;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (rt::SceneObject* o = it->get()) (figures->*spares).Put(*figure, *o);
    list.clear();
}

rt::Vec3 MapSpawner::TilePosition() const { return gameObject().transform.localPosition; }

// Without a grid or a start tile this falls back to the tile's own position, so the distance is 0
// and the walk begins and ends on the tile.
rt::Vec3 MapSpawner::HomePosition() const {
    GridBuilder* grid = GridBuilder::instance(scene());
    const Tile* home = grid ? grid->startTile.get() : nullptr;
    return home ? home->gameObject().transform.localPosition : TilePosition();
}

// The pool serves all tiles under the grid, so a figure may come from another one: parent, layer,
// position and rotation are all set anew. SetUp must run before Rewalk, and the figure is
// activated once its route is ready. Returns null for an object without a MapMovement.
MapMovement* MapSpawner::WalkAgain(rt::SceneObject& ant, rt::Vec3 at, rt::Vec3 tile, int direction, rt::Vec3 from) {
    ant.SetParent(gameObject().parent());
    ant.SetLayer(gameObject().layer());
    ant.transform.localPosition = {at.x, at.y, kLift};
    ant.transform.localEulerAngles = {};
    auto* movement = ant.GetComponent<MapMovement>();
    if (movement) {
        movement->SetUp({tile.x, tile.y, kLift}, direction, from, false, ResType::None, nullptr);
        movement->Rewalk();
    }
    ant.SetActive(true);
    return movement;
}

MapMovement& MapSpawner::MakeFigure(const MapFigures& figures, const rt::Prefab& figure, rt::Vec3 at, rt::Vec3 tile, int direction,
                                    rt::Vec3 from, bool kill, ResType load) {
    // Figures walk in the grid's space, beside the tiles, so that no tile's cover hides them.
    rt::SceneObject* parent = gameObject().parent();
    rt::SceneObject& ant = scene().Instantiate(figure, {at.x, at.y, kLift}, {}, parent);
    ant.SetLayer(gameObject().layer());
    // With any other load, ResType::None included, `carried` stays null.
    const rt::Prefab* carried = load == ResType::Chd    ? &figures.resCHD
                                : load == ResType::Prot ? &figures.resProt
                                : load == ResType::Mat  ? &figures.resMat
                                                        : nullptr;
    auto& movement = ant.AddComponent<MapMovement>();
    movement.SetUp({tile.x, tile.y, kLift}, direction, from, kill, load, carried);
    return movement;
}

// Spreads the figures along the way so that they don't walk in a clump: a count of 5 starts them
// at 0, 0.2, 0.4, 0.6 and 0.8 of the distance. The index doubles as direction, so odd figures head
// for `from` first and there is traffic both ways. A count of 0 skips the loop and with it the
// division. `load` reaches new figures only, so a caller that passes `spares` should pass
// ResType::None.
void MapSpawner::Walkers(const MapFigures& figures, const rt::Prefab& figure, rt::Vec3 from, int count, ResType load, rt::Color tint,
                         FigurePool* spares, std::vector<rt::Weak<rt::SceneObject>>& into) {
    const rt::Vec3 tile = TilePosition();
    for (int i = 0; i < count; ++i) {
        const rt::Vec3 at = Lerp(from, tile, static_cast<float>(i) / static_cast<float>(count));
        rt::SceneObject* spare = spares ? spares->Take(figure) : nullptr;
        MapMovement* movement = spare ? WalkAgain(*spare, at, tile, i, from) : &MakeFigure(figures, figure, at, tile, i, from, false, load);
        // Set for reused figures too, which may have last walked in another colony's colour.
        if (movement) movement->tint = tint;
        into.emplace_back(spare ? spare : &movement->gameObject());
    }
}

void MapSpawner::SpawnHarvestAnts(ResType load) {
    const MapFigures* figures = WalkingFigures();
    if (!figures) return;
    const Tile* tile = gameObject().GetComponent<Tile>();
    const rt::Vec3 from = HomePosition();
    const float distance = rt::Distance(from, TilePosition());
    // A missing Tile counts as no workers: no figures below a distance of 200, but still 7 at 300.
    const int count = HarvestFigureCount(distance, tile ? tile->WorkersOnTile() : 0, tile ? tile->AIWorkersOnTile() : 0);
    Walkers(*figures, figures->worker, from, count, load, {1.f, 1.f, 1.f, 1.f}, nullptr, antObjects);
}

void MapSpawner::SpawnRivalForagers(const Tile& nest, int species) {
    // Shown again (a load, a second setting) they replace the ones walking.
    MapFigures* figures = Figures();
    // Must come before foragerFigure_ changes below, because the old figures go back under their
    // old template. It also comes before the quality check, so at the lowest quality the old ones
    // vanish and none replace them.
    PutAway(figures, &MapFigures::spareForagers, foragerFigure_, rivalAntObjects);
    if (!figures || figures->qualityLevel <= 0) return;
    const Tile* tile = gameObject().GetComponent<Tile>();
    if (!tile) return;
    const rt::Vec3 from = nest.gameObject().transform.localPosition;
    rt::Color tint{1.f, 1.f, 1.f, 1.f};
    if (MapRivals* rivals = GridBuilder::Rivals(scene())) tint = rivals->GetAntColor(tile->AIColor());
    const float distance = rt::Distance(from, TilePosition());
    foragerFigure_ = &figures->RivalFigure(species);
    // The fixed 5 stands in for the worker count and makes a near tile show 5 foragers whatever it
    // holds; further away the distance decides as usual.
    Walkers(*figures, *foragerFigure_, from, HarvestFigureCount(distance, 5, tile->AIWorkersOnTile()), ResType::None, tint,
            &figures->spareForagers, rivalAntObjects);
}

void MapSpawner::ShowRivalSoldiers(int species, rt::Color tint) {
    // Puts the old raiders away while raiderFigure_ still names their template.
    KillRivalSoldiers();
    MapFigures* figures = WalkingFigures();
    if (!figures) return;
    const Tile* tile = gameObject().GetComponent<Tile>();
    rt::SceneObject* plate = tile ? tile->flathex() : nullptr;
    if (!plate) return;
    raiderFigure_ = &figures->RivalFigure(species);
    // On the hex plate they are hidden with it while the tile is covered; they stand in a
    // ring, facing the middle where the fight is.
    constexpr float kRing = 34.f;
    constexpr int kShown = 3;
    for (int i = 0; i < kShown; ++i) {
        // The step is a third of a turn in radians. For i = 0 the angle is 0.5, which puts the
        // soldier at about (29.8, 16.3) and turns it to about 118.6 degrees, as the rotation is
        // given in degrees.
        const float angle = 2.0944f * static_cast<float>(i) + 0.5f;
        const rt::Vec3 at{kRing * std::cos(angle), kRing * std::sin(angle), -0.2f};
        const rt::Vec3 facing{0.f, 0.f, angle * 57.2958f + 90.f};
        rt::SceneObject* soldier = figures->spareRaiders.Take(*raiderFigure_);
        if (soldier) {
            soldier->SetParent(plate);
            soldier->transform.localPosition = at;
            soldier->transform.localEulerAngles = facing;
            soldier->SetActive(true);
        } else {
            soldier = &scene().Instantiate(*raiderFigure_, at, facing, plate);
            soldier->SetName("RivalSoldier");
            // Name and scale are set on new soldiers only; those from spareRaiders got them here
            // when they were first built.
            soldier->transform.localScale = {1.3f, 1.3f, 1.f};
        }
        if (auto* sprite = soldier->GetComponent<rt::Sprite>()) sprite->color = tint;
        rivalSoldierObjects.emplace_back(soldier);
    }
}

void MapSpawner::KillRivalSoldiers() {
    // Most tiles have none: they are spared the look for the templates.
    if (!rivalSoldierObjects.empty()) PutAway(Figures(), &MapFigures::spareRaiders, raiderFigure_, rivalSoldierObjects);
}

// Raiders, outpost workers, top workers and exploring figures are left alone; they have their own
// Kill methods.
void MapSpawner::KillAnts() {
    DestroyAll(scene(), antObjects);
    if (!rivalAntObjects.empty()) PutAway(Figures(), &MapFigures::spareForagers, foragerFigure_, rivalAntObjects);
}

// A one-way party: direction 0 heads for the tile and the kill flag ends the walk there. Beyond a
// distance of 200 five figures start at 0 to 0.8 of the way, otherwise three at 0 to 0.4.
void MapSpawner::SpawnDiscoveryAnts(bool soldiers) {
    const MapFigures* figures = WalkingFigures();
    if (!figures) return;
    const rt::Vec3 home = HomePosition(), tile = TilePosition();
    const int count = rt::Distance(home, tile) > 200.f ? 5 : 3;
    for (int i = 0; i < count; ++i) {
        MakeFigure(*figures, soldiers ? figures->soldier : figures->worker, Lerp(home, tile, 0.2f * static_cast<float>(i)), tile, 0, home,
                   true, ResType::None)
            .gameObject()
            .SetTag(DiscoveryTag);
    }
}

void MapSpawner::SpawnOutpostAnts(const std::vector<Tile*>& targets) {
    if (!WalkingFigures()) return;
    for (Tile* target : targets) {
        // Tiles held by a rival colony send no workers.
        if (!target || target->AiID() > 0) continue;
        const float delay = scene().presentationRandom().Range(0.1f, 3.f);
        rt::Weak<Tile> weakTarget(target);
        // The wait lasts up to 3 seconds, in which the neighbour may disappear or the quality may
        // drop, so the tile is held weakly and both are looked up again.
        scene().timers().After(*this, delay, [this, weakTarget] {
            const Tile* t = weakTarget.get();
            const MapFigures* figures = WalkingFigures();
            if (!t || !figures) return;
            const rt::Vec3 from = t->gameObject().transform.localPosition;
            outpostAntObjects.emplace_back(
                &MakeFigure(*figures, figures->worker, from, TilePosition(), 0, from, false, ResType::None).gameObject());
        });
    }
}

void MapSpawner::KillOutpostAnts() { DestroyAll(scene(), outpostAntObjects); }

} // namespace myrmica
