/*
 * Switches the nest between viewing and building. The open state lives in CameraControl's flag, so
 * the camera, the grid's interactivity and the caption are changed together in Open and Close.
 * Close also runs whenever the component is disabled, so it has to work when nothing is open.
 */
#include "ui/BuildView.h"

#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "ui/TutorialControl.h"

namespace myrmica {

namespace {

void SetCaption(const rt::Weak<LocalizedText>& caption, const char* key) {
    if (LocalizedText* text = caption.get(); text && text->key != key) {
        text->key = key;
        text->Refresh();
    }
}

} // namespace

bool BuildView::IsOpen() const {
    const CameraControl* control = cameraControl.get();
    return control && control->buildviewactive;
}

void BuildView::Open() {
    if (CameraControl* control = cameraControl.get()) control->ActivateBuildView();
    if (BuildingGridLogic* grid = BuildingGridLogic::instance(scene())) grid->MakeItInteractable();
    SetCaption(caption, "Build/Done");
    TutorialControl::Request(scene(), "build");
}

void BuildView::Update() {
    rt::SceneObject* line = hint.get();
    const rt::SceneObject* panel = buildPanel.get();
    // Recomputed each frame, because the build panel can close itself without telling this
    // component.
    const bool shown = IsOpen() && !(panel && panel->activeSelf());
    if (line && line->activeSelf() != shown) line->SetActive(shown);
}

void BuildView::Close() {
    if (CameraControl* control = cameraControl.get()) control->DeactivateBuildView();
    if (BuildingGridLogic* grid = BuildingGridLogic::instance(scene())) grid->DisableInteractivity();
    if (rt::SceneObject* panel = buildPanel.get()) panel->SetActive(false);
    SetCaption(caption, "Build/Open");
    // Update does not run once the component is disabled, so the hint is put away here.
    if (rt::SceneObject* line = hint.get()) line->SetActive(false);
}

} // namespace myrmica
