/*
 * Builds the map's prefabs in code: the base tile with its covers and texts, the ground and plants
 * of the biomes, nests, outposts, markers and ant figures. A prefab here is a name with a function
 * that fills the root object it is given, so whatever the function needs is captured by value and
 * outlives the call that made it. Configure hands the tile parts to GridBuilder and
 * ConfigureFigures hands the ants and their loads to MapFigures. What lies over what is set by
 * small negative z offsets together with sorting orders, so a change to one layer has to be
 * checked against its neighbours.
 */
#include "map/MapTemplates.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "map/ClickHandler.h"
#include "map/GridBuilder.h"
#include "map/MapFigures.h"
#include "map/MapSpawner.h"
#include "map/SnowCover.h"
#include "map/Tile.h"
#include "map/TileTextManager.h"
#include "map/TileTextUpdater.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"

namespace myrmica {

namespace {

// The views point at string literals, so a copied row, such as the one Biome captures, stays
// valid. A row's place in the table is its biome number, so rows must not be reordered.
struct BiomeLook {
    std::string_view name;
    rt::Color ground;
    std::array<std::string_view, 3> plants; // emoji; empty: none
};

// Index = biome number. Water must stay at 11: the orders read that number.
const std::array<BiomeLook, MapTemplates::BiomeCount> kBiomes{{
    {"forest", {0.27f, 0.45f, 0.22f, 1.f}, {"\xF0\x9F\x8C\xB2", "\xF0\x9F\x8C\xB3", "\xF0\x9F\x8D\x84"}},
    {"forest2", {0.30f, 0.48f, 0.25f, 1.f}, {"\xF0\x9F\x8C\xB3", "\xF0\x9F\x8C\xB0", "\xF0\x9F\x8C\xBF"}},
    {"forest3", {0.24f, 0.42f, 0.20f, 1.f}, {"\xF0\x9F\x8C\xB2", "\xF0\x9F\x8C\xB2", "\xF0\x9F\x8C\xBC"}},
    {"grass", {0.52f, 0.70f, 0.33f, 1.f}, {"\xF0\x9F\x8C\xBF", "\xF0\x9F\x8C\xB1", ""}},
    {"grass2", {0.56f, 0.73f, 0.36f, 1.f}, {"\xF0\x9F\x8C\xBE", "\xF0\x9F\x8C\xB7", ""}},
    {"grass3", {0.49f, 0.66f, 0.31f, 1.f}, {"\xF0\x9F\x8C\xBF", "\xF0\x9F\x8C\xBB", ""}},
    {"mountain", {0.55f, 0.52f, 0.48f, 1.f}, {"\xE2\x9B\xB0", "\xF0\x9F\xAA\xA8", ""}},
    {"mountain2", {0.50f, 0.47f, 0.44f, 1.f}, {"\xF0\x9F\x8F\x94", "\xF0\x9F\xAA\xA8", ""}},
    {"swamp", {0.36f, 0.45f, 0.35f, 1.f}, {"\xF0\x9F\xAA\xB7", "\xF0\x9F\x8C\xBE", ""}},
    {"field", {0.78f, 0.70f, 0.40f, 1.f}, {"\xF0\x9F\x8C\xBE", "\xF0\x9F\x8C\xBE", ""}},
    {"housewgrain", {0.72f, 0.66f, 0.42f, 1.f}, {"\xF0\x9F\x8F\xA0", "\xF0\x9F\x8C\xBE", ""}},
    {"Water", {0.30f, 0.55f, 0.80f, 1.f}, {"\xF0\x9F\x8C\x8A", "", ""}},
    {"house2wgrain", {0.70f, 0.62f, 0.45f, 1.f}, {"\xF0\x9F\x8F\xA1", "\xF0\x9F\x8C\xBE", ""}},
    {"Empty", {0.62f, 0.56f, 0.44f, 1.f}, {"", "", ""}},
}};

constexpr rt::Color kWhite{1.f, 1.f, 1.f, 1.f};
// Tile texts stand on every ground, light or snowy, with a dark edge.
constexpr rt::Color kTextEdge{0.10f, 0.08f, 0.06f, 0.9f};

// The position is relative to the parent. The map layer is set on each child here, so a child that
// needs another layer must change it after this call, as ClickArea does.
rt::SceneObject& Child(rt::SceneObject& parent, std::string name, rt::Vec3 position = {}) {
    rt::SceneObject& child = parent.scene().CreateObject(std::move(name), &parent);
    child.transform.localPosition = position;
    child.SetLayer(MapTemplates::MapLayer);
    return child;
}

// The sprite is square, `size` being both width and height. The reference lets the caller add an
// outline or a material afterwards.
rt::Sprite& AddSprite(rt::SceneObject& object, rt::Picture picture, float size, rt::Color color, int order) {
    auto& sprite = object.AddComponent<rt::Sprite>(std::move(picture), rt::Vec2{size, size});
    sprite.color = color;
    sprite.sortingOrder = order;
    return sprite;
}

// The function owns its copy of the emoji, so the prefab can be built from any number of times
// after the arguments are gone.
rt::Prefab EmojiMarker(std::string name, std::string emoji, float size, int order) {
    return {name, [emoji = std::move(emoji), size, order](rt::SceneObject& root) {
                root.SetLayer(MapTemplates::MapLayer);
                AddSprite(root, rt::Picture::FromEmoji(emoji), size, kWhite, order);
            }};
}

// Seven points for six corners: the last one repeats the first and closes the line. Corners lie 60
// degrees apart starting on the x axis, so the first is (radius, 0) and the second about (0.5,
// 0.87) times the radius.
rt::Picture HexRim(float radius, float width) {
    std::vector<rt::Vec2> points;
    for (int i = 0; i <= 6; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 3.f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return rt::Picture::Line(std::move(points), width);
}

rt::Prefab Icon(std::string emoji) { return EmojiMarker("Icon", std::move(emoji), 34.f, 3); }

} // namespace

// Returns a reference, so the strings are built once, on the first call, and kept for the whole
// run. Numbers out of range give an empty name instead of failing: 11 gives "Water", -1 and 14
// give "".
const std::string& MapTemplates::BiomeName(int number) {
    static const std::array<std::string, BiomeCount> names = [] {
        std::array<std::string, BiomeCount> n;
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::string(kBiomes[i].name);
        return n;
    }();
    static const std::string none;
    return number >= 0 && number < BiomeCount ? names[static_cast<std::size_t>(number)] : none;
}

// A fresh tile starts covered: of its layers the grey shade is active, while plate, ice, marker
// and texts are switched off and the border is fully transparent. The code that reveals a tile has
// to switch these parts, not create them.
rt::Prefab MapTemplates::BaseCell() {
    return {"Tile", [](rt::SceneObject& root) {
                root.SetLayer(MapLayer);
                const float diameter = 2.f * HexRadius;
                rt::SceneObject& plate = Child(root, "flathex");
                AddSprite(plate, rt::Picture::Hex(), diameter, {0.6f, 0.55f, 0.45f, 1.f}, 0);
                plate.AddComponent<SnowCover>();
                plate.SetActive(false); // shown when the tile is revealed
                // As a child of the plate it is hidden along with it, even when it is itself
                // active. Its line runs 15 inside the hex radius against 4 for the border, so both
                // can be seen at once.
                rt::SceneObject& rim = Child(plate, "RivalRim", {0.f, 0.f, -0.15f});
                AddSprite(rim, HexRim(HexRadius - 15.f, 11.f), diameter, kWhite, 2);
                rim.SetActive(false); // while a rival colony holds the tile, in its colour

                rt::SceneObject& border = Child(root, "Border", {0.f, 0.f, -0.2f});
                // Only the rim: the tile's outline colour is the line's colour.
                AddSprite(border, HexRim(HexRadius - 4.f, 7.f), diameter, {0.f, 0.f, 0.f, 0.f}, 2);

                // Holds the two covers, grey and ice, so that both can be switched together or one
                // by one. Its z of -0.5 lies past the plate, border and marker, which end at -0.3,
                // and short of the text at -1.
                rt::SceneObject& shade = Child(root, "Shade", {0.f, 0.f, -0.5f});
                rt::SceneObject& grey = Child(shade, "Grey");
                rt::Sprite& fog = AddSprite(grey, rt::Picture::Hex(), diameter, {0.22f, 0.24f, 0.22f, 1.f}, 4);
                fog.outlineColor = {0.16f, 0.17f, 0.16f, 1.f};
                fog.outlineWidth = 3.f;
                // A hint of the unknown under the cover.
                AddSprite(Child(grey, "Cloud", {0.f, 0.f, -0.1f}), rt::Picture::FromEmoji("\xE2\x98\x81\xEF\xB8\x8F"), 70.f,
                          {1.f, 1.f, 1.f, 0.16f}, 4);
                rt::SceneObject& frozen = Child(shade, "Frozen");
                // An alpha of 0.93 lets a little of the ground through, unlike the grey cover,
                // which is opaque.
                rt::Sprite& ice = AddSprite(frozen, rt::Picture::Hex(), diameter, {0.80f, 0.89f, 0.97f, 0.93f}, 4);
                ice.outlineColor = {0.62f, 0.76f, 0.90f, 1.f};
                ice.outlineWidth = 4.f;
                AddSprite(Child(frozen, "Flake", {0.f, 0.f, -0.1f}), rt::Picture::FromEmoji("\xE2\x9D\x84\xEF\xB8\x8F"), 64.f,
                          {1.f, 1.f, 1.f, 0.85f}, 4);
                frozen.SetActive(false);

                rt::SceneObject& marker = Child(root, "AntMarker", {45.f, 45.f, -0.3f});
                // The picture is empty at first, so the marker needs both a picture and activation
                // before anything is seen.
                AddSprite(marker, rt::Picture::Nothing(), 40.f, kWhite, 5);
                marker.SetActive(false);

                rt::SceneObject& text = Child(root, "TileText", {0.f, 0.f, -1.f});
                auto& caption = text.AddComponent<rt::WorldText>(std::string(), 25.f);
                caption.color = kWhite;
                caption.bold = true;
                caption.outlineColor = kTextEdge;
                caption.sortingOrder = 3;
                // The z is relative to the text: -1 + 0.47 puts the number at -0.53 in the tile,
                // just past the shade at -0.5. As a child of the text it shows only while both are
                // active.
                rt::SceneObject& number = Child(text, "Number", {8.f, -49.f, 0.47f});
                auto& amount = number.AddComponent<rt::WorldText>("0", 32.f);
                amount.color = kWhite;
                amount.bold = true;
                amount.outlineColor = kTextEdge;
                // Keeps the start of the number in place when it gains digits.
                amount.alignment = rt::WorldText::Alignment::Left;
                amount.sortingOrder = 3;
                number.SetActive(false);
                auto& icons = text.AddComponent<TileTextManager>();
                // Points to an object of this same tile, so it must not be used after the tile's
                // text is destroyed.
                icons.tmpRes = &number;
                icons.chd = Icon("\xF0\x9F\x8D\xAF");  // honey pot
                icons.prot = Icon("\xF0\x9F\x8D\x96"); // meat
                icons.conM = Icon("\xF0\x9F\xAA\xB5"); // wood
                icons.mushroom = Icon("\xF0\x9F\x8D\x84");
                icons.lice = Icon("\xF0\x9F\xAA\xB2"); // beetle: the lice a fight brings
                icons.bug = Icon("\xF0\x9F\x95\xB7\xEF\xB8\x8F");
                text.SetActive(false);

                rt::SceneObject& area = Child(root, "ClickArea");
                // Replaces the map layer that Child has just set, so it must stay after that call.
                area.SetLayer(GridBuilder::TileAreaLayer);
                rt::TriggerArea::AddSphere(area, TileAreaRadius);
                area.AddComponent<ClickHandler>().SetEnabled(false); // hidden tiles cannot be tapped

                // Added last, when all the children above exist.
                root.AddComponent<Tile>();
                root.AddComponent<TileTextUpdater>();
                root.AddComponent<MapSpawner>();
            }};
}

// `number` is not checked here, unlike in BiomeName: it must be from 0 to BiomeCount - 1. The row
// is copied into the function, and all plants built from the prefab share the one material.
rt::Prefab MapTemplates::Biome(int number, std::shared_ptr<rt::Material> plants) {
    const BiomeLook look = kBiomes[static_cast<std::size_t>(number)];
    return {std::string(look.name), [look, plants = std::move(plants)](rt::SceneObject& root) {
                root.SetLayer(MapLayer);
                rt::SceneObject& ground = Child(root, "ground", {0.f, 0.f, -0.05f});
                // Narrower than the plate, 1.7 against 2 times the hex radius, so a margin of the
                // plate stays visible around the ground.
                AddSprite(ground, rt::Picture::Hex(), 1.7f * HexRadius, look.ground, 1);
                ground.AddComponent<SnowCover>();
                const rt::Vec3 spots[] = {{-40.f, 25.f, -0.1f}, {35.f, 30.f, -0.1f}, {0.f, -35.f, -0.1f}};
                float rank = 0.75f;
                // The spot goes with the slot, but the rank goes with the plants really made,
                // since an empty slot is skipped before the rank rises. Three plants get 0.75,
                // 0.85 and 0.95; a biome with two gets 0.75 and 0.85.
                for (std::size_t i = 0; i < look.plants.size(); ++i) {
                    if (look.plants[i].empty()) continue;
                    rt::Sprite& plant =
                        AddSprite(Child(root, "Plant", spots[i]), rt::Picture::FromEmoji(std::string(look.plants[i])), 55.f, kWhite, 1);
                    // The first plants thin out under light snow, the last one under heavy snow.
                    plant.material = plants;
                    plant.cutoffRank = rank;
                    rank += 0.1f;
                }
            }};
}

// The ant sits on a child of its own, so it can be turned without turning the mound. The tint
// applies to the mound's sprite and leaves the ant white.
rt::Prefab MapTemplates::Nest() {
    return {"Nest", [](rt::SceneObject& root) {
                root.SetLayer(MapLayer);
                AddSprite(root, rt::Picture::FromEmoji("\xE2\x9B\xB0"), 90.f, {0.72f, 0.52f, 0.33f, 1.f}, 1);
                AddSprite(Child(root, "Rotating Sprite", {0.f, 0.f, -0.1f}), rt::Picture::FromEmoji("\xF0\x9F\x90\x9C"), 40.f, kWhite, 2);
            }};
}

rt::Prefab MapTemplates::NestDestroyed() { return EmojiMarker("AINestDestroyed", "\xF0\x9F\x8F\x9A", 80.f, 1); }
rt::Prefab MapTemplates::Outpost() { return EmojiMarker("Outpost", "\xF0\x9F\x9B\x96", 80.f, 1); }
// Scout icon and fight sign use sorting order 5, past the covers' 4, whereas nests and outposts
// use 1 like the biome ground.
rt::Prefab MapTemplates::ScoutIcon() { return EmojiMarker("ScoutedCHD", "\xF0\x9F\x94\x8D", 50.f, 5); }
rt::Prefab MapTemplates::FightSign() { return EmojiMarker("FightSign", "\xE2\x9A\x94", 50.f, 5); }

// The sprite is on the root itself, where a tint given to the figure finds it. Loads are made with
// this as well, so they also bear the name "MapAnt".
rt::Prefab MapTemplates::Figure(std::string emoji, float size) { return EmojiMarker("MapAnt", std::move(emoji), size, 2); }

// A rival species' ant: the ant in its colony's colour (the figure's tint) with the species'
// mark beside it, drawn as it is.
rt::Prefab MapTemplates::RivalFigure(std::string mark, float size) {
    return {
        "MapAnt", [mark = std::move(mark), size](rt::SceneObject& root) {
            root.SetLayer(MapLayer);
            AddSprite(root, rt::Picture::FromEmoji("\xF0\x9F\x90\x9C"), size, kWhite, 2);
            // The mark is a sprite on a child, so a tint set on the root's sprite does not reach
            // it. It scales with the ant: a size of 38 gives a mark of 22.8, moved by 13.3 up and
            // to the right. An empty mark adds no child at all.
            if (!mark.empty())
                AddSprite(Child(root, "Badge", {0.35f * size, 0.35f * size, -0.05f}), rt::Picture::FromEmoji(mark), 0.6f * size, kWhite, 3);
        }};
}

// Worker and soldier share one picture and differ in size alone, 30 against 40. Rival ants share
// it too and are told apart by their mark and by the colour they are given when they set out.
void MapTemplates::ConfigureFigures(MapFigures& figures) {
    const std::string ant = "\xF0\x9F\x90\x9C";
    figures.worker = Figure(ant, 30.f);
    figures.soldier = Figure(ant, 40.f);
    figures.rivalFireAnt = RivalFigure("\xF0\x9F\x94\xA5", 30.f);   // fire
    figures.rivalHoney = RivalFigure("\xF0\x9F\x9F\xA1", 32.f);     // a golden belly
    figures.rivalDriver = RivalFigure("\xF0\x9F\x97\xA1", 38.f);    // a dagger: the big raiders
    figures.rivalCarpenter = RivalFigure("\xF0\x9F\xAA\x9A", 32.f); // a saw
    figures.rivalOther = RivalFigure("", 32.f);                     // the drones' daughters
    // The three loads use the same emoji as the chd, prot and conM icons of the tile text, so
    // change them together. At 16 they are about half the size of a worker.
    figures.resCHD = Figure("\xF0\x9F\x8D\xAF", 16.f);
    figures.resProt = Figure("\xF0\x9F\x8D\x96", 16.f);
    figures.resMat = Figure("\xF0\x9F\xAA\xB5", 16.f);
}

// The grid's plantMaterial must be set before this runs, because each biome prefab takes its own
// copy of that pointer.
void MapTemplates::Configure(GridBuilder& grid) {
    grid.baseCell = BaseCell();
    grid.nest = Nest();
    grid.nestDestroyed = NestDestroyed();
    grid.outpost = Outpost();
    // Emptied first so that a second call does not append the biomes again: a prefab's place in
    // the list has to equal its biome number.
    grid.biomeMeshes.clear();
    for (int i = 0; i < BiomeCount; ++i) grid.biomeMeshes.push_back(Biome(i, grid.plantMaterial));
    grid.scoutIcons = {ScoutIcon()};
    grid.fightSign = FightSign();
}

} // namespace myrmica
