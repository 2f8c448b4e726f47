#include "scene/MapScene.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "combat/FightPopUp.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapFigures.h"
#include "map/MapLogic.h"
#include "map/MapTemplates.h"
#include "map/OutpostPopUp.h"
#include "map/Tile.h"
#include "runtime/render/Camera.h"
#include "runtime/render/LayerMask.h"
#include "runtime/ui/RectTransform.h"
#include "scene/ControlWiring.h"
#include "scene/FightScreens.h"
#include "scene/MapCancelHarvestCard.h"
#include "scene/MapEventFeed.h"
#include "scene/MapExploreCard.h"
#include "scene/MapHarvestCards.h"
#include "scene/MapOutpostCard.h"
#include "scene/MapScoutCard.h"
#include "scene/Palette.h"
#include "scene/RivalScreens.h"
#include "scene/UiKit.h"
#include "ui/BackToNest.h"
#include "ui/GUILink.h"
#include "ui/HidesWhileShown.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"

namespace myrmica {

namespace {

using namespace mapcards;

// The field lies so that the map camera's bounds frame it and home sits near the middle.
constexpr rt::Vec3 kGridOrigin{-1000.f, -1400.f, 0.f};
constexpr rt::Color kMapBackground{0.16f, 0.20f, 0.13f, 1.f};

rt::SceneObject& BuildCamera(rt::Scene& scene, BackToNest& switcher) {
    const rt::Vec3 home = kGridOrigin + HexGrid::Placement(HexGrid::HomeRow, HexGrid::HomeColumn);
    auto& object = scene.CreateObject("MapCamera");
    object.transform.localPosition = {home.x, home.y, -900.f};
    auto& camera = object.AddComponent<rt::Camera>();
    camera.projection = rt::Camera::Projection::Perspective;
    camera.fieldOfView = 60.f;
    camera.nearClip = 1.f;
    camera.farClip = 4000.f;
    camera.cullingMask = rt::LayerMask::Of(MapTemplates::MapLayer);
    camera.backgroundColor = kMapBackground;
    camera.depth = 1.f;
    object.AddComponent<RTS_NewSyntaxe>();
    object.SetActive(false);
    switcher.mapCamera = &camera;
    return object;
}

void BuildField(rt::Scene& scene) {
    auto& gridObject = scene.CreateObject("Grid");
    gridObject.SetLayer(MapTemplates::MapLayer);
    gridObject.transform.localPosition = kGridOrigin;
    MapTemplates::ConfigureFigures(gridObject.AddComponent<MapFigures>());
    MapTemplates::Configure(gridObject.AddComponent<GridBuilder>());
}

rt::SceneObject& CornerButton(rt::SceneObject& parent, std::string name, std::string term, float x, std::string_view emoji, bool primary) {
    auto& o = kit::Box(parent, std::move(name), {0.f, 1.f}, {x, -40.f}, {330.f, 130.f}, {0.f, 1.f});
    kit::Button(o, std::move(term), primary ? kit::PrimaryButton() : kit::SecondaryButton(), emoji);
    return o;
}

} // namespace

void BuildMapScene(rt::Scene& scene, GUILink& link) {
    rt::SceneObject& canvas = *link.gameCanvas;
    auto& manager = scene.CreateObject("MapControllers");
    auto& switcher = manager.AddComponent<BackToNest>();
    auto& menus = manager.AddComponent<MenuController>();
    auto& mapLogic = manager.AddComponent<MapLogic>();

    BuildField(scene);
    rt::SceneObject& camera = BuildCamera(scene, switcher);

    // The map screen: the map edge to edge under the game canvas's bars, controls in the
    // bottom-left corner, the season warning as a banner, the pop-ups as cards.
    auto& screen = kit::Fill(canvas, "MapScreen");
    auto& back = CornerButton(screen, "backToNest", "Map/BackToNest", 40.f, "🏠", true);
    auto& scout = CornerButton(screen, "scoutButton", "Map/Scout", 390.f, "🔍", false);
    auto& centre = CornerButton(screen, "resetCamera", "Map/Recentre", 740.f, "🎯", false);
    auto& centreButton = *centre.GetComponent<rt::Button>();
    auto* controller = camera.GetComponent<RTS_NewSyntaxe>();
    const wiring::Refresh refresh = wiring::GameScreen(scene);
    wiring::Wire(centreButton, refresh, [controller] { controller->ResetPosition(); });

    // In the bottom-right corner beside the controls, where it hides no tile near home.
    auto& banner = kit::Box(screen, "seasonWarning", {1.f, 1.f}, {-30.f, -40.f}, {780.f, 130.f}, {1.f, 1.f});
    kit::RaisedCard(banner, palette::kAlert.WithAlpha(0.92f), 36.f, palette::kCream);
    auto& bannerIcon = kit::Box(banner, "Icon", {0.f, 0.5f}, {20.f, 0.f}, {60.f, 60.f}, {0.f, 0.5f});
    kit::Emoji(bannerIcon, "❄️");
    auto& bannerText = kit::Box(banner, "Text", {0.f, 0.f}, {96.f, 0.f}, {664.f, 130.f}, {0.f, 0.f});
    kit::Text(bannerText, {}, 32.f, palette::kCream, true);
    banner.SetActive(false);
    mapLogic.seasonWarning = &banner;

    OutpostPopUp& outpost = BuildOutpostCard(screen, menus);
    BuildHarvestMenus(screen, menus, outpost);
    BuildScoutCard(screen, menus, scout);
    BuildCancelHarvestCard(screen, menus);
    BuildExploreCard(screen, menus);
    const FightPopUps fights = BuildFightPopUps(screen);
    menus.prepareFightMenu = &fights.preparation;
    menus.fightMenu = &fights.live;
    BuildMapEventFeed(screen, switcher, menus);
    BuildRivalScreens(screen, menus, link, switcher, fights.live);
    // A card leaves no corner control peeking out from under it to be pressed through it (the
    // back-to-nest control already goes while one is open).
    for (rt::Component* card : std::initializer_list<rt::Component*>{
             menus.exploreMenu.get(), menus.harvestMenu.get(), menus.prepareFightMenu.get(), menus.fightMenu.get(), menus.aiFightMenu.get(),
             menus.outpostMenu.get(), menus.cancelHarvestMenu.get(), menus.scoutMenu.get()}) {
        if (!card) continue;
        auto& cover = card->gameObject().AddComponent<HidesWhileShown>();
        cover.hidden.emplace_back(&centre);
        cover.hidden.emplace_back(&scout);
    }
    screen.SetActive(false);

    menus.backToNest = &back;
    switcher.backButton = &back;
    switcher.scoutButton = &scout;
    switcher.mapScreen = &screen;
    wiring::Wire(*back.GetComponent<rt::Button>(), refresh, [&switcher] { switcher.ExecuteBackToNest(); });
    wiring::Wire(*scout.GetComponent<rt::Button>(), refresh, [&menus] { menus.OpenScoutingMenu(); });

    // The nest screen's controls, hidden together while the map is shown: the action bar, the
    // build control and the way to the map.
    auto& nestControls = kit::Fill(canvas, "NestControls");
    for (const char* name : {"ActionBar", "buildButton"})
        if (rt::SceneObject* control = canvas.Find(name)) control->SetParent(&nestControls);
    // A clear gap above the action bar: touching it, the control read as part of the bar.
    float aboveBar = -200.f;
    if (const rt::SceneObject* bar = nestControls.Find("ActionBar"))
        if (const auto* rect = bar->GetComponent<rt::RectTransform>()) aboveBar = rect->anchoredPosition.y - rect->sizeDelta.y - 24.f;
    auto& mapControl = kit::Box(nestControls, "NestMapControl", {0.f, 1.f}, {40.f, aboveBar}, {300.f, 130.f}, {0.f, 1.f});
    auto& mapButton = kit::Fill(mapControl, "mapButton");
    wiring::Wire(kit::Button(mapButton, "Nest/Map", kit::SecondaryButton(), "🗺️"), refresh, [&switcher] { switcher.ShowMap(); });
    switcher.buttonGroup = &nestControls;
}

} // namespace myrmica
