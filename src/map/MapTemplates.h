#pragma once
#include <memory>
#include <string>

#include "runtime/Prefab.h"
#include "runtime/render/Material.h"

namespace myrmica {

class GridBuilder;
class MapFigures;

// The templates of the world map: the tile object with the parts the tile rules look for by
// name ("flathex", "Border", "Shade" with "Grey" and "Frozen", "AntMarker", "TileText", the
// clickable "ClickArea"), the biome landscapes, the nests, the outpost and the markers.
class MapTemplates {
public:
    // Radius of a tile's clickable trigger area, which the neighbour queries look for. Touching
    // tiles stand 186.6 to 187 apart, the next ring 323 to 374, the ring after that 493 or more.
    // With 180 a query of radius 100 reaches exactly the six touching tiles (280) and one of
    // radius 200 exactly the two rings around a tile (380), which a finished outpost reveals.
    static constexpr float TileAreaRadius = 180.f;
    // The object layer of everything on the map, which the map camera shows.
    static constexpr int MapLayer = 8;
    // Circumradius of the drawn hexagon.
    static constexpr float HexRadius = 108.f;

    // The biome names in biome-number order; water is number 11.
    static const std::string& BiomeName(int number);
    static constexpr int BiomeCount = 14;

    static rt::Prefab BaseCell();
    // `plants` is the one material every plant of the map shares.
    static rt::Prefab Biome(int number, std::shared_ptr<rt::Material> plants);
    static rt::Prefab Nest();
    static rt::Prefab NestDestroyed();
    static rt::Prefab Outpost();
    static rt::Prefab ScoutIcon();
    static rt::Prefab FightSign();

    // A walking ant figure (or the load it carries).
    static rt::Prefab Figure(std::string emoji, float size);
    static rt::Prefab RivalFigure(std::string mark, float size);
    static void ConfigureFigures(MapFigures& figures);

    // Gives a grid builder every template, before it builds the field.
    static void Configure(GridBuilder& grid);
};

} // namespace myrmica
