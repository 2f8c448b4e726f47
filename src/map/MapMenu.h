#pragma once
#include "core/SceneHook.h"
#include "map/MapMenuRouter.h"
#include "map/MapPressables.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

class Tile;

// Base of the map's pop-ups: remembers the tile it was opened for. The pop-up is its scene
// object, shown while open.
class MapMenu : public rt::Component, public MapPressables {
public:
    // Nothing happens without a tile; otherwise the pop-up shows itself and sets up.
    virtual void PrepareMenu(Tile* clickedTile);
    virtual void Setup() = 0;
    // Forgets the tile, gives the back-to-nest control (and the map) back, hides.
    virtual void CloseMenu();
    // A pop-up of this one's own that is open over it (the outpost's worker chooser), else
    // nullptr.
    virtual MapMenu* OpenOver() const { return nullptr; }

    Tile* currentTile() const { return currentTile_.get(); }
    SceneHook<MapMenuRouter> router;

    // The scene names the pop-up's controls as it builds them.
    void AddPressable(std::string field, rt::SceneObject& control) { pressables_.push_back({std::move(field), &control}); }
    const std::vector<MapControl>& Pressables() const override { return pressables_; }
    // "CloseMenu"; each pop-up adds its own operations.
    bool Call(std::string_view operation, std::optional<int> number) override;

protected:
    void SetCurrentTile(Tile* tile) { currentTile_ = tile; }

private:
    rt::Weak<Tile> currentTile_;
    std::vector<MapControl> pressables_;
};

} // namespace myrmica
