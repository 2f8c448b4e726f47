/*
 * Switches the scene between nest and map by activating one camera with its controls and
 * deactivating the other. No flag records the current side: MapShown reads it from the map
 * camera's object, so both switching methods must keep that object right.
 */
#include "ui/BackToNest.h"

#include "events/MapEventHandler.h"
#include "map/MapSpawner.h"
#include "map/ScoutPopUp.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "ui/GUILink.h"
#include "ui/TutorialControl.h"

namespace myrmica {

namespace {
void Show(rt::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(rt::Camera* camera, bool shown) {
    // Toggles the camera's whole object, not just the component, since MapShown tests the object.
    if (camera) camera->gameObject().SetActive(shown);
}
} // namespace

BackToNest* BackToNest::instance(const rt::Scene& scene) { return scene.Instance<BackToNest>(); }

bool BackToNest::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void BackToNest::OnDestroy() { scene().ClearInstance(this); }

// The camera set on this component wins; otherwise GUILink's is used, and the result can still be
// null.
rt::Camera* BackToNest::NestCamera() const {
    if (rt::Camera* camera = nestCamera.get()) return camera;
    const GUILink* link = GUILink::instance(scene());
    return link ? link->nestCamera.get() : nullptr;
}

bool BackToNest::MapShown() const {
    const rt::Camera* camera = mapCamera.get();
    return camera && camera->gameObject().activeInHierarchy();
}

void BackToNest::ExecuteBackToNest() {
    Show(mapCamera.get(), false);
    Show(NestCamera(), true);
    Show(mapEventHandler.get(), false);
    // buttonGroup holds the map button and backButton leads back to the nest, so the two are shown
    // in turn.
    Show(buttonGroup.get(), true);
    Show(backButton.get(), false);
    if (rt::AudioSource* sound = audiosource.get()) sound->Play();
    if (AntDisplay* ants = antlink.Get(scene())) ants->SyncAnts();
    MapSpawner::KillDiscoveryAnts(scene());
    Show(scoutButton.get(), false);
    Show(mapScreen.get(), false);
}

void BackToNest::ShowMap() {
    Show(NestCamera(), false);
    Show(mapCamera.get(), true);
    Show(buttonGroup.get(), false);
    Show(mapScreen.get(), true);
    if (MapEventHandler* feed = MapEventHandler::instance(scene())) feed->MakePanelVisible();
    Show(backButton.get(), true);
    // The search includes inactive objects, as the scout pop-up is normally closed at this point.
    if (auto* popUp = scene().FindObjectOfType<ScoutPopUp>(true)) popUp->EnableScoutButton();
    // The first visit explains scouting; later ones what exploring has found since.
    TutorialControl::Request(scene(), "scout");
}

} // namespace myrmica
