/*
 * Lets the back key close one layer per press. CloseTop goes through the layers from the top and
 * returns at the first one present, even if that one could not be closed, so the key does not
 * reach what lies beneath it.
 */
#include "ui/BackKey.h"

#include "map/MapMenu.h"
#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "ui/BackToNest.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/MenuController.h"
#include "ui/OverlayPanel.h"
#include "ui/UIManager.h"

namespace myrmica {

namespace {

// Pressed as the player would press it: only while it is shown and can be used.
bool Press(rt::Button* button) { return button && button->gameObject().activeInHierarchy() && button->Click(); }

// The control's own button, or the one inside it; none while it is hidden.
rt::Button* ButtonOf(const rt::SceneObject* object) { return object ? object->GetComponentInChildren<rt::Button>() : nullptr; }

} // namespace

void BackKey::Update() {
    const rt::Input& input = rt::Input::Of(scene());
    if (input.KeyWentDown(rt::Key::Escape) || input.KeyWentDown(rt::Key::Back)) CloseTop();
}

bool BackKey::CloseTop() {
    rt::Scene& s = scene();
    if (rt::SceneObject* top = OverlayPanel::TopPanel(s)) {
        // A panel that tops the stack is closed through the stack; any other is closed by pressing
        // its own close button.
        if (UIManager* stack = UIManager::Instance(s); stack && stack->Top() == top) {
            stack->Close();
            return true;
        }
        const auto* panel = top->GetComponent<OverlayPanel>();
        // False when the panel has no close button or it cannot be pressed now; the layers below
        // are still left alone.
        return panel && Press(panel->closeButton.get());
    }
    if (const MenuController* menus = MenuController::instance(s))
        if (const MapMenu* popUp = menus->OpenPopUp()) {
            for (const MapControl& control : popUp->Pressables())
                if (control.field == "closeButton") return Press(ButtonOf(control.object.get()));
            // A pop-up that lists no closeButton also holds the key.
            return false;
        }
    // Tested before the build view, so the first press closes the panel and a second one the view.
    if (const BuildingGridLogic* grid = BuildingGridLogic::instance(s))
        if (rt::SceneObject* panel = grid->buildPanel.get(); panel && panel->activeInHierarchy()) {
            panel->GetComponent<BuildPanel>()->Close();
            return true;
        }
    if (BuildView* view = s.FindObjectOfType<BuildView>(); view && view->IsOpen()) {
        view->Close();
        return true;
    }
    // Leaving the map goes through the back button, so it fails while that button is hidden or
    // unusable.
    if (const BackToNest* switcher = BackToNest::instance(s); switcher && switcher->MapShown())
        return Press(ButtonOf(switcher->backButton.get()));
    return false;
}

} // namespace myrmica
