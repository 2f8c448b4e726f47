#include "scene/MapScene.h"

#include <functional>
#include <string>

#include "combat/FightPopUp.h"
#include "core/Terms.h"
#include "map/CancelHarvest.h"
#include "map/ExploreHandler.h"
#include "map/GridBuilder.h"
#include "map/HarvestPopup.h"
#include "map/HexGrid.h"
#include "map/LongPress.h"
#include "map/MapFigures.h"
#include "map/MapLogic.h"
#include "map/MapTemplates.h"
#include "map/OutpostPopUp.h"
#include "map/ScoutPopUp.h"
#include "map/Tile.h"
#include "runtime/render/Camera.h"
#include "runtime/render/LayerMask.h"
#include "runtime/ui/Image.h"
#include "scene/FightScreens.h"
#include "scene/MapCards.h"
#include "scene/MapEventFeed.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/RivalScreens.h"
#include "scene/UiKit.h"
#include "ui/BackToNest.h"
#include "ui/GUILink.h"
#include "ui/MenuController.h"
#include "ui/ModelBinding.h"
#include "ui/RTS_NewSyntaxe.h"

namespace myrmica {

namespace {

using namespace mapcards;

// The field lies so that the map camera's bounds frame it and home sits near the middle.
constexpr rt::Vec3 kGridOrigin{-1000.f, -1400.f, 0.f};
constexpr rt::Color kMapBackground{0.16f, 0.20f, 0.13f, 1.f};

// The chance icons by chance index: carbohydrate, protein, material, lice, mushrooms, insects.
const char* const kChanceIcons[6] = {"🍯", "🍖", "🪵", "🦟", "🍄", "🕷️"};

// The chance panels of an exploring pop-up: icon, percentage and bar for each chance shown.
void ChancePanels(rt::SceneObject& body, ModelBinding& binding, ExploreHandler& handler, float y) {
    auto& row = kit::Box(body, "resPanels", {0.5f, 0.f}, {0.f, y}, {740.f, 150.f}, {0.5f, 0.f});
    kit::Card(row, palette::kEarthDeep, 20.f);
    for (std::size_t i = 0; i < handler.resPanels.size(); ++i) {
        auto& panel = kit::Box(row, "resPanel" + std::to_string(i), {0.f, 0.5f}, {10.f + 122.f * static_cast<float>(i), 0.f},
                               {112.f, 136.f}, {0.f, 0.5f});
        auto& iconObject = kit::Box(panel, "resIcon", {0.5f, 0.f}, {0.f, 4.f}, {60.f, 60.f}, {0.5f, 0.f});
        rt::Image& icon = kit::Emoji(iconObject, kChanceIcons[0]);
        auto& text = kit::Box(panel, "Text", {0.5f, 0.f}, {0.f, 66.f}, {112.f, 40.f}, {0.5f, 0.f});
        rt::Label& label = kit::Text(text, {}, 34.f, palette::kCream, true);
        auto& back = kit::Box(panel, "barBack", {0.5f, 1.f}, {0.f, -6.f}, {96.f, 16.f}, {0.5f, 1.f});
        kit::Card(back, palette::kEarth, 8.f);
        auto& bar = kit::Box(back, "bar", {0.f, 0.f}, {0.f, 0.f}, {96.f, 16.f}, {0.f, 0.f});
        rt::Image& fill = kit::Card(bar, palette::kGrass, 8.f);
        binding.Shown(panel, [&handler, i] { return handler.resPanels[i].shown; });
        binding.Text(label, [&handler, i, &icon, &fill] {
            const ExploreHandler::ResPanel& p = handler.resPanels[i];
            icon.picture = rt::Picture::FromEmoji(kChanceIcons[p.resIcon % 6]);
            fill.fillAmount = p.bar;
            return p.Text;
        });
    }
    auto& nothing = kit::Fill(row, "nothingText");
    kit::Term(nothing, "Map/NothingKnown", 36.f, palette::kSand);
    binding.Shown(nothing, [&handler] { return handler.nothingText; });
}

// A worker chooser card; its user says what its send and close controls do.
HarvestPopup& BuildHarvestCard(rt::SceneObject& screen, std::string name, std::string titleKey, MenuController& menus,
                               std::function<void(HarvestPopup&)> send, std::function<void(HarvestPopup&)> close) {
    Card card = MakeCard(screen, std::move(name), std::move(titleKey), 640.f);
    auto& popUp = card.root.AddComponent<HarvestPopup>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    auto& chooserLabel = kit::Box(card.body, "WorkersLabel", {0.5f, 0.f}, {0.f, 262.f}, {700.f, 44.f}, {0.5f, 0.f});
    kit::Term(chooserLabel, "Map/Workers", 32.f, palette::kSand);
    Chooser chooser = MakeChooser(card.body, binding, 310.f, [&popUp] { return popUp.amountofWorkers; });
    for (rt::Button* b : {&chooser.minus, &chooser.plus}) b->gameObject().AddComponent<LongPress>().instance = &popUp;
    rt::Scene& scene = screen.scene();
    auto& turns = kit::Box(card.body, "textTurnsUntilDone", {0.5f, 0.f}, {0.f, 430.f}, {700.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(turns, {}, 32.f, palette::kCream),
                 [&popUp, &scene] { return Term(scene, "Map/TurnsUntilDone") + " " + popUp.textTurnsUntilDone; });
    rt::Button& sendButton = CardButton(card.body, "sendWorkersButton", "Button/Harvest", {60.f, -40.f}, {700.f, 120.f}, true, "🐜");
    binding.Button(chooser.minus, [&popUp] { return popUp.minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.plusButton; });
    binding.Button(sendButton, [&popUp] { return popUp.sendWorkersButton; });
    wiring::Name(popUp, "minusButton", chooser.minus);
    wiring::Name(popUp, "plusButton", chooser.plus);
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "sendWorkersButton", sendButton, refresh, [&popUp, send = std::move(send)] { send(popUp); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp, close = std::move(close)] { close(popUp); });
    return popUp;
}

void BuildHarvestMenus(rt::SceneObject& screen, MenuController& menus, OutpostPopUp& outpost) {
    menus.harvestMenu = &BuildHarvestCard(
        screen, "HarvestPopUp", "Map/HarvestTitle", menus, [](HarvestPopup& menu) { menu.ButtonPress(0); },
        [](HarvestPopup& menu) { menu.ButtonPress(1); });

    // The outpost's worker chooser sends with the outpost's own button.
    outpost.harvestpopup = &BuildHarvestCard(
        screen, "OutpostHarvestPopUp", "Map/FetchTitle", menus, [&outpost](HarvestPopup&) { outpost.SendWorkersToHarvest(); },
        [&menus](HarvestPopup& chooser) {
            chooser.CloseMenu();
            menus.ToggleBackToNestButton(false); // the outpost card is still open
        });
}

void BuildScoutCard(rt::SceneObject& screen, MenuController& menus, rt::SceneObject& scoutButton) {
    Card card = MakeCard(screen, "ScoutPopUp", "Map/ScoutTitle", 560.f);
    auto& popUp = card.root.AddComponent<ScoutPopUp>();
    popUp.router.Set(&menus);
    popUp.scoutButton = &scoutButton;
    auto& binding = card.root.AddComponent<ModelBinding>();
    auto& explain = kit::Box(card.body, "Explain", {0.5f, 0.f}, {0.f, 110.f}, {740.f, 90.f}, {0.5f, 0.f});
    kit::Term(explain, "Map/ScoutExplain", 32.f, palette::kCream);
    Chooser chooser = MakeChooser(card.body, binding, 215.f, [&popUp] { return popUp.amountofWorkers; });
    rt::Scene& scene = screen.scene();
    auto& accuracy = kit::Box(card.body, "text_accuracy", {0.5f, 0.f}, {0.f, 335.f}, {700.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(accuracy, {}, 34.f, palette::kAmber, true),
                 [&popUp, &scene] { return Term(scene, "Map/Accuracy") + " " + popUp.text_accuracy; });
    rt::Button& send = CardButton(card.body, "sendWorkersButton", "Button/Send", {60.f, -40.f}, {700.f, 120.f}, true, "🔍");
    binding.Button(chooser.minus, [&popUp] { return popUp.minusButton; });
    binding.Button(chooser.plus, [&popUp] { return popUp.plusButton; });
    binding.Button(send, [&popUp] { return popUp.sendWorkersButton; });
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "minusButton", chooser.minus, refresh, [&popUp] { popUp.MinusWasPressed(); });
    wiring::Wire(popUp, "plusButton", chooser.plus, refresh, [&popUp] { popUp.PlusWasPressed(); });
    wiring::Wire(popUp, "sendWorkersButton", send, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(1); });
    menus.scoutMenu = &popUp;
}

void BuildCancelHarvestCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "CancelHarvest", "Map/CancelHarvestTitle", 520.f);
    auto& popUp = card.root.AddComponent<CancelHarvest>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    rt::Scene& scene = screen.scene();
    auto& ants = kit::Box(card.body, "antsOnTileText", {0.5f, 0.f}, {0.f, 280.f}, {700.f, 50.f}, {0.5f, 0.f});
    binding.Text(kit::Text(ants, {}, 36.f, palette::kCream, true),
                 [&popUp, &scene] { return Term(scene, "Map/AntsOnTile") + " " + popUp.antsOnTileText; });
    rt::Button& callBack = CardButton(card.body, "returnButton", "Button/CallBack", {60.f, -40.f}, {700.f, 120.f}, true, "↩️");
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "returnButton", callBack, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(17); });
    menus.cancelHarvestMenu = &popUp;
}

void BuildExploreCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "ExplorePopUp", "Map/ExploreTitle", 640.f);
    auto& popUp = card.root.AddComponent<ExploreHandler>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    auto& chances = kit::Box(card.body, "ChancesLabel", {0.5f, 0.f}, {0.f, 262.f}, {740.f, 40.f}, {0.5f, 0.f});
    kit::Term(chances, "Map/Chances", 30.f, palette::kSand);
    ChancePanels(card.body, binding, popUp, 305.f);
    rt::Button& workers = CardButton(card.body, "sendWorkers", "Button/Send 10 Workers", {40.f, -40.f}, {360.f, 120.f}, true, "🐜");
    rt::Button& soldiers =
        CardButton(card.body, "sendSoldiers", "Button/Send 5 Soldiers", {420.f, -40.f}, {360.f, 120.f}, false, "⚔️");
    for (rt::Button* b : {&workers, &soldiers}) b->gameObject().Find("Text")->GetComponent<rt::Label>()->fontSize = 34.f;
    binding.Button(workers, [&popUp] { return popUp.sendWorkers; });
    binding.Button(soldiers, [&popUp] { return popUp.sendSoldiers; });
    const wiring::Refresh refresh = wiring::Binding(binding);
    wiring::Wire(popUp, "sendWorkers", workers, refresh, [&popUp] { popUp.ButtonPress(0); });
    wiring::Wire(popUp, "sendSoldiers", soldiers, refresh, [&popUp] { popUp.ButtonPress(1); });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.ButtonPress(2); });
    menus.exploreMenu = &popUp;
}

OutpostPopUp& BuildOutpostCard(rt::SceneObject& screen, MenuController& menus) {
    Card card = MakeCard(screen, "OutpostPopUp", "Map/OutpostTitle", 700.f);
    auto& popUp = card.root.AddComponent<OutpostPopUp>();
    popUp.router.Set(&menus);
    auto& binding = card.root.AddComponent<ModelBinding>();
    const wiring::Refresh refresh = wiring::Binding(binding);
    TileHeader(card.body, binding, [&popUp] { return popUp.currentTile(); });
    rt::Scene& scene = screen.scene();

    // Building: the chances around the tile, the cost and the nest's price per turn.
    auto& build = kit::Fill(card.body, "constructionGroup");
    auto& chanceObject = kit::Fill(build, "localHandler");
    auto& chances = chanceObject.AddComponent<ExploreHandler>();
    auto& chanceBinding = chanceObject.AddComponent<ModelBinding>();
    auto& around = kit::Box(chanceObject, "ChancesLabel", {0.5f, 0.f}, {0.f, 262.f}, {740.f, 40.f}, {0.5f, 0.f});
    kit::Term(around, "Map/ChancesAround", 30.f, palette::kSand);
    ChancePanels(chanceObject, chanceBinding, chances, 305.f);
    popUp.localHandler = &chances;
    auto& cost = kit::Box(build, "Cost", {0.5f, 0.f}, {0.f, 465.f}, {740.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(cost, {}, 30.f, palette::kCream), [&popUp, &scene] {
        return Term(scene, "Map/OutpostCost") + "   " + Term(scene, "Map/NestHealthPerTurn") + " " + popUp.nh_malus_text;
    });
    rt::Button& construct = CardButton(build, "constructButton", "Button/BuildOutpost", {60.f, -40.f}, {700.f, 120.f}, true, "🛖");
    wiring::Wire(popUp, "constructButton", construct, refresh, [&popUp] { popUp.ConstructButtonDown(); });
    binding.Shown(build, [&popUp] { return popUp.constructionGroup; });

    // Managing: the store, the next gathering, fetching, upgrades, dismantling.
    auto& manage = kit::Fill(card.body, "outpostGroup");
    auto stored = [&](std::string name, float x, const char* emoji, OutpostPopUp::Collected OutpostPopUp::*field) {
        auto& o = kit::Box(manage, std::move(name), {0.f, 0.f}, {x, 270.f}, {170.f, 80.f}, {0.f, 0.f});
        kit::Card(o, palette::kEarthDeep, 18.f);
        auto& icon = kit::Box(o, "Icon", {0.f, 0.5f}, {10.f, 0.f}, {60.f, 60.f}, {0.f, 0.5f});
        kit::Emoji(icon, emoji);
        auto& text = kit::Box(o, "Text", {0.f, 0.5f}, {76.f, 0.f}, {90.f, 60.f}, {0.f, 0.5f});
        binding.Text(kit::Text(text, {}, 38.f, palette::kAmber, true), [&popUp, field] { return (popUp.*field).text; });
        binding.Shown(o, [&popUp, field] { return (popUp.*field).shown; });
    };
    stored("collected_chd", 40.f, "🍯", &OutpostPopUp::collected_chd);
    stored("collected_prot", 220.f, "🍖", &OutpostPopUp::collected_prot);
    stored("collected_Mat", 400.f, "🪵", &OutpostPopUp::collected_Mat);
    auto& storage = kit::Box(manage, "maxStorage", {0.f, 0.f}, {590.f, 270.f}, {190.f, 80.f}, {0.f, 0.f});
    binding.Text(kit::Text(storage, {}, 34.f, palette::kCream, true), [&popUp] { return popUp.maxStorage; });
    auto& next = kit::Box(manage, "turnsuntilharvest", {0.5f, 0.f}, {0.f, 365.f}, {740.f, 44.f}, {0.5f, 0.f});
    binding.Text(kit::Text(next, {}, 30.f, palette::kSand),
                 [&popUp, &scene] { return Term(scene, "Map/NextGathering") + " " + popUp.turnsuntilharvest; });
    rt::Button& collect = CardButton(manage, "collectButton", "Button/EmptyStorage", {40.f, -180.f}, {740.f, 110.f}, true, "🐜");
    binding.Button(collect, [&popUp] { return popUp.collectButton; });
    wiring::Wire(popUp, "collectButton", collect, refresh, [&popUp] { popUp.HarvestButton(); });
    rt::Button& upgrade = CardButton(manage, "upgradeCHDButton", "Button/UpgradeCHD", {40.f, -40.f}, {240.f, 110.f}, false, "🍯");
    wiring::Wire(popUp, "upgradeCHDButton", upgrade, refresh, [&popUp] {
        popUp.OpenBuildRoomMenu(OutpostRoom::CHDRoom);
        popUp.UpgradeCHDHarvesting();
    });
    rt::Button& scouts = CardButton(manage, "addScoutsButton", "Button/AddScouts", {290.f, -40.f}, {240.f, 110.f}, false, "🔍");
    wiring::Wire(popUp, "addScoutsButton", scouts, refresh, [&popUp] {
        popUp.OpenBuildRoomMenu(OutpostRoom::ScoutRoom);
        popUp.AddScouts();
    });
    rt::Button& destroy = CardButton(manage, "destroyButton", "Button/Dismantle", {540.f, -40.f}, {240.f, 110.f}, false, "🔨");
    wiring::Wire(popUp, "destroyButton", destroy, refresh, [&popUp] { popUp.DestroyButtonDown(); });
    binding.Shown(manage, [&popUp] { return popUp.outpostGroup; });

    // Dismantling asks once more.
    auto& confirm = kit::Fill(card.body, "confirmDestruction");
    auto& question = kit::Box(confirm, "Question", {0.5f, 0.f}, {0.f, 280.f}, {740.f, 120.f}, {0.5f, 0.f});
    kit::Term(question, "Map/ConfirmDismantle", 36.f, palette::kCream, true);
    rt::Button& yes = CardButton(confirm, "confirmButton", "Button/Dismantle", {40.f, -40.f}, {360.f, 120.f}, true, "🔨");
    rt::Button& no = CardButton(confirm, "cancelButton", "Button/Keep", {420.f, -40.f}, {360.f, 120.f}, false);
    wiring::Wire(popUp, "confirmButton", yes, refresh, [&popUp] { popUp.DestroyOutpost(); });
    wiring::Wire(popUp, "cancelButton", no, refresh, [&popUp] { popUp.CancelDestruction(); });
    binding.Shown(confirm, [&popUp] { return popUp.confirmDestruction; });
    wiring::Wire(popUp, "closeButton", card.close, refresh, [&popUp] { popUp.CloseOutpostMenu(); });
    menus.outpostMenu = &popUp;
    return popUp;
}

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

rt::SceneObject& CornerButton(rt::SceneObject& parent, std::string name, std::string term, float x, std::string_view emoji,
                              bool primary) {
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
    auto& mapControl = kit::Box(nestControls, "NestMapControl", {0.f, 1.f}, {40.f, -200.f}, {300.f, 130.f}, {0.f, 1.f});
    auto& mapButton = kit::Fill(mapControl, "mapButton");
    wiring::Wire(kit::Button(mapButton, "Nest/Map", kit::SecondaryButton(), "🗺️"), refresh, [&switcher] { switcher.ShowMap(); });
    switcher.buttonGroup = &nestControls;
}

} // namespace myrmica
