#pragma once
#include "core/Hooks/AntDisplay.h"
#include "core/SceneHook.h"
#include "map/NestReturn.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/render/Camera.h"

namespace myrmica {

// The switch between the nest view and the world map.
class BackToNest : public rt::Component, public NestReturn {
public:
    static BackToNest* instance(const rt::Scene& scene);

    rt::Weak<rt::Camera> mapCamera;
    // Empty: the nest camera of the interface links.
    rt::Weak<rt::Camera> nestCamera;
    // The map event feed's panel.
    rt::Weak<rt::SceneObject> mapEventHandler;
    // The nest screen's controls, hidden while the map is shown.
    rt::Weak<rt::SceneObject> buttonGroup;
    rt::Weak<rt::SceneObject> backButton;
    rt::Weak<rt::AudioSource> audiosource;
    SceneHook<AntDisplay> antlink;
    rt::Weak<rt::SceneObject> scoutButton;
    // The map's own controls and pop-ups, shown with the map camera.
    rt::Weak<rt::SceneObject> mapScreen;

    void ExecuteBackToNest() override;
    // The nest screen's map control: the map with its controls replaces the nest view; the
    // scout control shows while the colony has a scout room; the event feed shows the turn's news.
    void ShowMap();
    bool MapShown() const;

protected:
    bool OnAttach() override;
    void OnDestroy() override;

private:
    rt::Camera* NestCamera() const;
};

} // namespace myrmica
