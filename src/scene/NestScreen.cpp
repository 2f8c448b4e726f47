/*
 * Builds the nest screen's controls on the game canvas: the maintenance, drone and cull overlays,
 * and the action bar whose tiles open them or call the turn controller. The overlays are made
 * before the bar because its click handlers keep references to them. Controllers such as GameLogic
 * are looked up in the scene at the click, not while building, and a missing one is skipped.
 * Widgets are handed on as pointers through the GUILink, the ActionBar and the two panel views.
 */
#include "scene/NestScreen.h"

#include "core/GameLogic.h"
#include "core/NestDronePanel.h"
#include "core/NestMaintenance.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "scene/ControlWiring.h"
#include "scene/CullPanel.h"
#include "scene/Palette.h"
#include "scene/PanelKit.h"
#include "scene/UiKit.h"
#include "ui/ActionBar.h"
#include "ui/DronePanelView.h"
#include "ui/GUILink.h"
#include "ui/HidesWhileShown.h"
#include "ui/MaintenancePanelView.h"
#include "ui/OverlayPanel.h"
#include "ui/TurningPicture.h"
#include "ui/TutorialControl.h"
#include "ui/UIManager.h"

namespace myrmica {

namespace {

constexpr float kBarHeight = 190.f;
constexpr float kTileWidth = 150.f;
// A tile and the gap of 12 after it, 162 in all.
constexpr float kTileStep = kTileWidth + 12.f;

// A click that calls one of the turn controller's operations.
std::function<void()> Call(rt::Scene& scene, void (GameLogic::*operation)()) {
    // The lookup waits for the click, so a button can be wired before the controller exists;
    // without one the click does nothing. The scene is held by reference and must outlive the
    // handler.
    return [&scene, operation] {
        if (auto* logic = GameLogic::instance(scene)) (logic->*operation)();
    };
}

// A small picture pinned to the top-right corner of a control.
rt::SceneObject& CornerBadge(rt::SceneObject& control, std::string name, rt::Vec2 size) {
    // Anchor and pivot are both the top-right corner and y runs downwards, so the offset lets the
    // badge stick out 12 to the right and 12 above the control.
    return kit::Box(control, std::move(name), {1.f, 0.f}, {12.f, -12.f}, size, {1.f, 0.f});
}

// The gears shown while a maintenance order is at work, turning.
void Turning(rt::SceneObject& gears) { gears.AddComponent<TurningPicture>().image = &kit::Emoji(gears, "⚙️"); }

OverlayPanel& BuildMaintenancePanel(rt::SceneObject& canvas, GUILink& link) {
    rt::Scene& scene = canvas.scene();
    auto overlay = panelkit::MakeOverlay(canvas, "NestMaintenance", "Maintenance/Title", 1200.f, 800.f);
    auto& panel = overlay.root.AddComponent<NestMaintenance>();
    auto& view = overlay.root.AddComponent<MaintenancePanelView>();
    view.panel = &panel;
    view.closeButton = overlay.panel.closeButton;

    // From 30 to 110 down the card, the gears stay clear of the first row, which begins at 150.
    auto& gears = kit::Box(overlay.card, "gears", {0.f, 0.f}, {40.f, 30.f}, {80.f, 80.f}, {0.f, 0.f});
    Turning(gears);
    gears.SetActive(false);
    view.gears = &gears;

    // The selection is the number passed to GameLogic::NestMaintenance, and it also decides in the
    // switch below where the button is stored, so the table and the cases have to stay in step.
    struct Row {
        const char* name;
        const char* emoji;
        const char* descriptionKey;
        const char* captionKey;
        int selection;
    };
    static constexpr Row kRows[] = {
        {"repairButton", "🧱", "Maintenance/Repair", "Button/Send", 0},
        {"removeButton", "⚰️", "Maintenance/Remove", "Button/Send", 1},
        {"expandButton", "📦", "Maintenance/Expand", "Button/Send", 2},
        {"NM_HibernateButton", "❄️", "Maintenance/Hibernate", "Button/Hibernate", 3},
    };
    // Rows start at 150, 305, 460 and 615. The last description ends at 755 in a card 800 high, so
    // a fifth row would not fit without more height or a smaller step.
    float y = 150.f;
    for (const Row& row : kRows) {
        auto& icon = kit::Box(overlay.card, "Icon", {0.f, 0.f}, {50.f, y + 20.f}, {100.f, 100.f}, {0.f, 0.f});
        kit::Emoji(icon, row.emoji);
        panelkit::LeftTerm(overlay.card, "Description", row.descriptionKey, {180.f, y}, {620.f, 140.f}, 34.f);
        auto& o = kit::Box(overlay.card, row.name, {1.f, 0.f}, {-50.f, y + 20.f}, {320.f, 110.f}, {1.f, 0.f});
        auto& button = kit::Button(o, row.captionKey, kit::PrimaryButton());
        const int selection = row.selection;
        // The order is given first, so that the texts and the view are brought up to date after it
        // has taken effect. Both refreshes also run when no controller is found.
        wiring::Wire(button, [&scene, &panel, &view, selection] {
            if (auto* logic = GameLogic::instance(scene)) logic->NestMaintenance(selection);
            panel.SetNMText();
            view.Refresh();
        });
        // For repair, remove and expand the link gets the caption and the view the button; for
        // hibernation the link gets the button itself.
        switch (selection) {
        case 0: link.NM_Repair = &panelkit::CaptionOf(button), view.repairButton = &button; break;
        case 1: link.NM_Remove = &panelkit::CaptionOf(button), view.removeButton = &button; break;
        case 2: link.NM_Expand = &panelkit::CaptionOf(button), view.expandButton = &button; break;
        default: link.NM_HibernateButton = &button; break;
        }
        y += 155.f;
    }
    return overlay.panel;
}

OverlayPanel& BuildDronePanel(rt::SceneObject& canvas) {
    rt::Scene& scene = canvas.scene();
    auto overlay = panelkit::MakeOverlay(canvas, "NestDronePanel", "Drones/Title", 1100.f, 800.f);
    auto& panel = overlay.root.AddComponent<NestDronePanel>();
    auto& view = overlay.root.AddComponent<DronePanelView>();
    view.panel = &panel;
    view.closeButton = overlay.panel.closeButton;

    panelkit::LeftTerm(overlay.card, "Explanation", "Drones/Explanation", {60.f, 130.f}, {980.f, 120.f}, 34.f);
    // Pointers to the view's four label fields let the loop fill them by index. Entry i here
    // belongs to entry i of the keys, so both lists must keep the same order.
    rt::Weak<rt::Label>* outcomes[] = {&view.outcome_Stage1, &view.outcome_Stage2, &view.outcome_Stage3, &view.outcome_Stage4};
    static constexpr const char* kStageKeys[] = {"Drones/Stage1", "Drones/Stage2", "Drones/Stage3", "Drones/Stage4"};
    // The four stages start at 270, 360, 450 and 540, and the last ends at 620. The release button
    // below, 120 high and 40 off the card's bottom, begins at 640.
    float y = 270.f;
    for (int i = 0; i < 4; ++i) {
        panelkit::LeftTerm(overlay.card, "Stage", kStageKeys[i], {100.f, y}, {640.f, 80.f}, 38.f);
        auto& value = kit::Box(overlay.card, "outcome_Stage" + std::to_string(i + 1), {0.f, 0.f}, {760.f, y}, {260.f, 80.f}, {0.f, 0.f});
        *outcomes[i] = &kit::Text(value, {}, 44.f, palette::kAmber, true);
        y += 90.f;
    }
    auto& release = kit::Box(overlay.card, "releaseDronesButton", {0.5f, 1.f}, {0.f, -40.f}, {560.f, 120.f}, {0.5f, 1.f});
    auto& button = kit::Button(release, "Button/Release Drones", kit::PrimaryButton(), "🪽");
    // The same operation as the release tile on the action bar.
    wiring::Wire(button, Call(scene, &GameLogic::ReleaseDrones));
    view.releaseDronesButton = &button;
    return overlay.panel;
}

} // namespace

// The nest grid must already be in the scene, because its instance is used here without a test;
// its build panel may be missing, and then nothing is hidden for it.
void BuildNestScreen(rt::SceneObject& gameCanvas, GUILink& link) {
    rt::Scene& scene = gameCanvas.scene();
    OverlayPanel& maintenance = BuildMaintenancePanel(gameCanvas, link);
    OverlayPanel& drones = BuildDronePanel(gameCanvas);
    OverlayPanel& cull = BuildCullPanel(gameCanvas);

    // The height of 190 and the margin of 16 take 206 from the bottom of the screen, the same
    // figure BuildCamera keeps clear in its zoom extent; change them together.
    auto& bar = kit::Box(gameCanvas, "ActionBar", {0.5f, 1.f}, {0.f, -16.f}, {1888.f, kBarHeight}, {0.5f, 1.f});
    kit::Card(bar, palette::kCard, palette::kCardRadius, palette::kCardEdge);
    auto& actions = bar.AddComponent<ActionBar>();
    // Panels draw over the bar.
    bar.SetAsFirstSibling();
    // The room chooser reaches down to the bottom of the screen: the bar makes way for it
    // rather than lie half under it.
    if (rt::SceneObject* chooser = BuildingGridLogic::instance(scene)->buildPanel.get())
        chooser->AddComponent<HidesWhileShown>().hidden.emplace_back(&bar);

    // Nine tiles start at 20, 182 and so on up to 1316, the last ending at 1466. The next-turn
    // button covers 1488 to 1868 of the bar's 1888, so a tenth tile would run into it.
    float x = 20.f;
    auto tile = [&](const char* name, const char* key, const char* emoji) -> rt::Button& {
        auto& button = panelkit::TileButton(bar, name, x, kTileWidth, key, emoji);
        x += kTileStep;
        return button;
    };

    auto& layEgg = tile("layEggButton", "Nest/LayEgg", "🥚");
    wiring::Wire(layEgg, Call(scene, &GameLogic::LayEggs));
    // A second handler on the same button: a press both lays eggs and asks for the tutorial on
    // them.
    wiring::Wire(layEgg, [&scene] { TutorialControl::Request(scene, "eggs"); });
    actions.layEggButton = &layEgg;
    auto& eggs = CornerBadge(layEgg.gameObject(), "eggCounterText", {76.f, 52.f});
    // The badge's card lies over the tile and must not catch presses meant for it.
    kit::Card(eggs, palette::kAmber, 26.f).raycastTarget = false;
    link.eggCounterText = &kit::Text(eggs, "0", 32.f, palette::kInk, true);

    auto& workers = tile("hatchWorkersButton", "Nest/HatchWorker", "🐜");
    wiring::Wire(workers, Call(scene, &GameLogic::HatchWorker));
    link.hatchWorkersButton = &workers;

    // Soldiers and drones need their barracks first; the nest shows these controls then.
    auto& soldiers = tile("hatchSoldiersButton", "Nest/HatchSoldier", "🛡️");
    wiring::Wire(soldiers, Call(scene, &GameLogic::HatchSoldier));
    // A hidden tile keeps its slot, since x has already moved on: maintenance stands at 830
    // whether or not the three tiles before it are shown.
    soldiers.gameObject().SetActive(false);
    link.hatchSoldiersButton = &soldiers;

    auto& drone = tile("hatchDroneButton", "Nest/HatchDrone", "🪽");
    wiring::Wire(drone, Call(scene, &GameLogic::HatchDrone));
    drone.gameObject().SetActive(false);
    link.hatchDroneButton = &drone;

    auto& release = tile("releaseDroneButton", "Ants/Dronen", "🌤️");
    wiring::Wire(release, Call(scene, &GameLogic::ReleaseDrones));
    release.gameObject().SetActive(false);
    link.releaseDroneButton = &release;
    link.releaseDroneButtonText = &panelkit::CaptionOf(release);

    auto& maintain = tile("maintenanceButton", "Nest/Maintenance", "🛠️");
    wiring::Wire(maintain, [&maintenance] { maintenance.Open(); });
    actions.maintenanceButton = &maintain;
    // These gears are separate from those inside the maintenance panel: the link holds these, the
    // panel's view the others.
    auto& gears = CornerBadge(maintain.gameObject(), "gears", {64.f, 64.f});
    Turning(gears);
    gears.SetActive(false);
    link.gears = &gears;

    auto& dronePanel = tile("dronePanelButton", "Nest/Drones", "🔭");
    wiring::Wire(dronePanel, [&drones, &scene] {
        drones.Open();
        TutorialControl::Request(scene, "drones");
    });
    actions.dronePanelButton = &dronePanel;

    auto& cullPanel = tile("cullButton", "Nest/Cull", "⚰️");
    wiring::Wire(cullPanel, [&cull] { cull.Open(); });
    actions.cullButton = &cullPanel;

    auto& language = tile("languageButton", "Menu/Language", "🌐");
    wiring::Wire(language, [&scene] {
        if (auto* manager = UIManager::Instance(scene)) manager->OpenGameCanvasPanel(std::string(UIManager::kLanguagePanel));
    });
    actions.languageButton = &language;

    // Pinned to the bar's right edge, so its place does not depend on x or on the number of tiles.
    auto& next = kit::Box(bar, "nextTurnButton", {1.f, 0.5f}, {-20.f, 0.f}, {380.f, 150.f}, {1.f, 0.5f});
    auto& nextButton = kit::Button(next, "Nest/Next Turn", kit::PrimaryButton(), "⏭️");
    wiring::Wire(nextButton, Call(scene, &GameLogic::NextTurn));
    actions.nextTurnButton = &nextButton;
    link.nextTurnButtonText = &panelkit::CaptionOf(nextButton);
}

} // namespace myrmica
