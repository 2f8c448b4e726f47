#include "sim/NestCommands.h"

#include <optional>

#include "nest/BuildingGridLogic.h"
#include "nest/NestHelper.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "sim/Driver.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/OverlayPanel.h"
#include "ui/TutorialControl.h"

namespace myrmica::sim {

namespace {

std::optional<RoomType> ParseKind(std::string_view word) {
    for (RoomType kind : BuildPanel::OfferedKinds())
        if (RoomTypeName(kind) == word) return kind;
    return std::nullopt;
}

// A finger on the screen point for a frame, then lifted.
void TapAt(Driver& driver, rt::Vec2 point) {
    rt::Input& input = rt::Input::Of(driver.scene());
    input.PostPointer(0, rt::PointerPhase::Down, point);
    driver.AdvanceFrames(1);
    input.PostPointer(0, rt::PointerPhase::Up, point);
    driver.AdvanceFrames(1);
}

Outcome Build(Driver& driver, const Args& args) {
    if (args.size() != 3) return Outcome::Malformed("build takes a cell's column and row and a room kind");
    const auto x = ParseInt(args[0]), y = ParseInt(args[1]);
    if (!x || !y) return Outcome::Malformed("build takes the cell's column and row as whole numbers");
    const auto kind = ParseKind(args[2]);
    if (!kind) return Outcome::Malformed("build knows no room kind " + args[2]);

    // Everything that can refuse the line is decided before anything is opened or tapped: a
    // refused line leaves the game as it was.
    rt::Scene& scene = driver.scene();
    BuildView* view = scene.FindObjectOfType<BuildView>(true);
    BuildingGridLogic* grid = BuildingGridLogic::instance(scene);
    rt::Camera* camera = rt::Camera::Main(scene);
    if (!view || !grid || !view->gameObject().activeInHierarchy() || !camera)
        return Outcome::Refused("the nest's build view is not available");
    const std::string name = NestHelper::CellName(*x, *y);
    rt::SceneObject* cell = grid->FindCellByName(name);
    if (!cell) return Outcome::Refused("the nest has no cell " + name);
    if (const rt::SceneObject* top = OverlayPanel::TopPanel(scene))
        return Outcome::Refused("the " + top->name() + " panel is open over the nest");
    if (!grid->IsOnOffer(*cell)) return Outcome::Refused("cell " + name + " is not on offer for building");
    rt::Input& input = rt::Input::Of(scene);
    const rt::Vec3 at = camera->WorldToScreen(cell->WorldPosition(), input.screenSize());
    const rt::Vec2 screen = input.screenSize();
    if (at.x < 0.f || at.y < 0.f || at.x > screen.x || at.y > screen.y) return Outcome::Refused("cell " + name + " is not in view");
    const bool wasOpen = view->IsOpen();
    if (const auto* tutorials = scene.Instance<TutorialControl>(); !wasOpen && tutorials && tutorials->WouldShow("build"))
        return Outcome::Refused("opening the build view shows its tutorial over the nest");

    // A panel still open for another cell would lie over the nest: the player closes it first.
    rt::SceneObject* openPanel = grid->buildPanel.get();
    const bool panelWasOpen = openPanel && openPanel->activeSelf();
    if (!wasOpen) view->Open();
    if (openPanel) openPanel->SetActive(false);
    if (input.IsScreenPointOverUI({at.x, at.y})) {
        if (!wasOpen) view->Close();
        if (panelWasOpen) openPanel->SetActive(true);
        return Outcome::Refused("cell " + name + " lies under a control");
    }
    TapAt(driver, {at.x, at.y});
    // The tap may have pressed a control that changed the scene (the game-over screen's, say):
    // nothing found before it can be trusted after it.
    grid = BuildingGridLogic::instance(driver.scene());
    const rt::SceneObject* panel = grid ? grid->buildPanel.get() : nullptr;
    if (!panel || !panel->activeInHierarchy() || grid->temporaryCell.name != name)
        return Outcome::Refused("the tap on cell " + name + " did not open the build panel");

    rt::Button* button = nullptr;
    if (const auto* buildPanel = panel->GetComponent<BuildPanel>())
        for (const BuildPanel::Entry& e : buildPanel->entries)
            if (e.kind == *kind) button = e.button.get();
    if (!button || !button->Click()) return Outcome::Refused("the build panel's control for " + args[2] + " cannot be pressed");
    driver.AdvanceFrames(1);
    return Outcome::Done();
}

} // namespace

void AddNestCommands(CommandRegistry& registry) { registry.Add("build", "X Y KIND", Build); }

} // namespace myrmica::sim
