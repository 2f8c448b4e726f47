/*
 * Copies GameScreenModel onto the controls that GUILink holds, on start, every frame and whenever
 * RefreshIn is called. Refresh needs both objects and does nothing while either is absent.
 * Buttons, terms and visibility go through helpers that accept null, so a scene without some
 * control still gets the rest. Since this runs so often, localized terms and visibility are left
 * alone when they already match. EndScreenView is refreshed at the end of the same pass.
 */
#include "ui/GameScreenView.h"

#include <string>

#include "core/ButtonModel.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "ui/EndScreenView.h"
#include "ui/GUILink.h"
#include "ui/LocalizedText.h"

namespace myrmica {

namespace {

// A label that shows a term: through its LocalizedText when it has one, so that a language
// switch keeps it right.
void ShowTerm(rt::Scene& scene, rt::Label* label, const std::string& key) {
    // An empty key means the model has no say over this label, so the text it has stays.
    if (!label || key.empty()) return;
    if (auto* localized = label->gameObject().GetComponent<LocalizedText>()) {
        // The same key needs no work here even after a language switch: LanguagePanel refreshes
        // the LocalizedText objects itself.
        if (localized->key == key) return;
        localized->key = key;
        localized->Refresh();
    } else {
        label->text = Term(scene, key);
    }
}

void ShowButton(rt::Scene& scene, rt::Button* button, const ButtonModel& model, rt::Label* label = nullptr) {
    if (!button) return;
    button->interactable = model.interactable;
    ShowTerm(scene, label ? label : button->gameObject().GetComponentInChildren<rt::Label>(true), model.label);
}

void Show(rt::SceneObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

} // namespace

bool GameScreenView::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void GameScreenView::OnDestroy() { scene().ClearInstance(this); }

void GameScreenView::RefreshIn(rt::Scene& scene) {
    if (auto* view = scene.Instance<GameScreenView>()) view->Refresh();
}

void GameScreenView::Refresh() {
    rt::Scene& s = scene();
    GUILink* link = GUILink::instance(s);
    const GameScreenModel* model = GameScreenModel::instance(s);
    if (!link || !model) return;

    ShowButton(s, link->hatchWorkersButton.get(), model->hatchWorkersButton);
    ShowButton(s, link->hatchSoldiersButton.get(), model->hatchSoldiersButton);
    ShowButton(s, link->hatchDroneButton.get(), model->hatchDroneButton);
    ShowButton(s, link->releaseDroneButton.get(), model->releaseDroneButton, link->releaseDroneButtonText.get());
    // The egg count is read from the colony itself, not from the model, and keeps its last text
    // when there is no colony.
    if (auto* eggs = link->eggCounterText.get())
        if (auto* colony = s.Instance<PlayerColonyController>()) eggs->text = std::to_string(colony->Eggs());

    ShowTerm(s, link->NM_Repair.get(), model->NM_Repair);
    ShowTerm(s, link->NM_Remove.get(), model->NM_Remove);
    ShowTerm(s, link->NM_Expand.get(), model->NM_Expand);
    ShowButton(s, link->NM_HibernateButton.get(), model->NM_HibernateButton);
    ShowTerm(s, link->nextTurnButtonText.get(), model->nextTurnButtonText);
    Show(link->gears.get(), model->gearsShown);
    Show(link->snowAINest.get(), model->snowShown);
    // The opacity goes into the alpha alone, so the flakes keep their own colours.
    if (const rt::SceneObject* falling = link->snowAIEffect.get())
        for (rt::Sprite* flake : falling->GetComponentsInChildren<rt::Sprite>(true)) flake->color.a = model->snowEffectAlpha;

    Show(link->mainMenu.get(), model->mainMenuShown);
    Show(link->mainMenuBackground.get(), model->mainMenuShown);
    Show(link->gameCanvas.get(), model->gameCanvasShown);
    // The nest camera follows the same flag as the game canvas, so the two switch together.
    if (auto* camera = link->nestCamera.get()) camera->SetEnabled(model->gameCanvasShown);
    EndScreenView::RefreshIn(s);
}

} // namespace myrmica
