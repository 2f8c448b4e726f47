#include "scene/StartupScene.h"

#include "runtime/input/Input.h"
#include "runtime/ui/Canvas.h"
#include "scene/Backdrop.h"
#include "scene/Palette.h"
#include "scene/Title.h"
#include "scene/UiKit.h"
#include "ui/LoadScene.h"
#include "ui/RemoteConfigManager.h"

namespace myrmica {

void BuildStartupScene(rt::Scene& scene) {
    rt::Input::Of(scene);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<rt::Canvas>();
    BuildBackdrop(canvas);
    BuildTitle(canvas);
    auto& loading = kit::Box(canvas, "loading", {0.5f, 1.f}, {0.f, -120.f}, {700.f, 90.f});
    kit::Card(loading, palette::kShade, 45.f);
    kit::Term(loading, "Menu/Loading", 48.f, palette::kCream, true);
    loading.SetActive(false);
    scene.CreateObject("SceneLoader").AddComponent<LoadScene>().loading = &loading;
    // The remote settings are asked for at once, so that a quick answer is there for the menu.
    scene.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
}

} // namespace myrmica
