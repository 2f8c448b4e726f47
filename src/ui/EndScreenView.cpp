/*
 * Carries the screen model's end-screen flags and texts over to the objects GUILink names. The
 * view registers itself as the scene's instance on attaching, which is how RefreshIn finds it, and
 * withdraws on destruction. The flags live in the model, and Refresh only follows them.
 */
#include "ui/EndScreenView.h"

#include <string>
#include <utility>

#include "core/GameScreenModel.h"
#include "runtime/Scene.h"
#include "ui/GUILink.h"

namespace myrmica {

namespace {
void Show(const rt::Weak<rt::SceneObject>& screen, bool shown) {
    // Skips SetActive when the state already matches, so repeated refreshes do not touch the
    // screens.
    if (auto* o = screen.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}
} // namespace

bool EndScreenView::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void EndScreenView::OnDestroy() { scene().ClearInstance(this); }

void EndScreenView::RefreshIn(rt::Scene& scene) {
    if (auto* view = scene.Instance<EndScreenView>()) view->Refresh();
}

void EndScreenView::Refresh() {
    const auto* model = GameScreenModel::instance(scene());
    const auto* link = GUILink::instance(scene());
    if (!model || !link) return;
    // The texts are written before the screen is switched on, so it appears with the current ones.
    if (model->gameOverScreenShown) {
        if (auto* title = gameOverTitle.get()) title->text = model->gameOverTitle;
        if (auto* line = link->gameOverAddDescribtion.get()) line->text = model->gameOverAddDescribtion;
    }
    Show(link->gameOverScreen, model->gameOverScreenShown);
    Show(link->winScreen, model->winScreenShown);
}

void EndScreenView::CloseWinScreen() {
    // The flag is cleared as well as the object hidden, or the next Refresh would open the screen
    // again.
    if (auto* model = GameScreenModel::instance(scene())) model->winScreenShown = false;
    if (const auto* link = GUILink::instance(scene())) Show(link->winScreen, false);
}

std::vector<NamedControl> EndScreenView::Controls() const {
    std::vector<NamedControl> controls{
        {"gameOverTitle", ObjectOf(gameOverTitle)}, {"gameOverScore", ObjectOf(gameOverScore)},
        {"winScore", ObjectOf(winScore)},           {"continueButton", ObjectOf(continueButton)},
        {"menuButton", ObjectOf(menuButton)},       {"highScoresButton", ObjectOf(highScoresButton)},
    };
    // Numbered from zero: hscores0, hscores1 and so on.
    for (std::size_t i = 0; i < hscores.size(); ++i) controls.push_back({"hscores" + std::to_string(i), ObjectOf(hscores[i])});
    const std::pair<const char*, const rt::Weak<rt::Label>*> stats[] = {
        {"workers", &workers}, {"soldiers", &soldiers}, {"drones", &drones}, {"chd", &chd}, {"prot", &prot}};
    for (const auto& [field, label] : stats) controls.push_back({field, ObjectOf(*label)});
    return controls;
}

} // namespace myrmica
