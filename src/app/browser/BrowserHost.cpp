#include "app/browser/BrowserHost.h"

#include <emscripten.h>

#include <cstdio>

#include "app/Window.h"
#include "core/ControlSource.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "persistence/SaveLoad.h"
#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/TypeName.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "scene/GameServices.h"
#include "scene/Scenes.h"
#include "ui/MenuController.h"
#include "ui/RTS_NewSyntaxe.h"

namespace myrmica::app {

namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

std::string Hidden() { return R"({"shown":false})"; }

std::string Place(float x, float y, float w, float h, bool interactable) {
    return R"({"shown":true,"x":)" + Number(x) + R"(,"y":)" + Number(y) + R"(,"w":)" + Number(w) + R"(,"h":)" + Number(h) +
           R"(,"interactable":)" + (interactable ? "true" : "false") + "}";
}

// The page's side (pre.js).
EM_JS(void, PagePersist, (), { Module.myrmicaPersist(); });
EM_JS(void, PageStarted, (void* host), { Module.myrmicaStarted(host); });
EM_JS(void, PageTexts, (const char* turn, const char* stopped), { Module.myrmicaTexts(UTF8ToString(turn), UTF8ToString(stopped)); });
EM_JS(void, PageStopped, (), { Module.myrmicaStopped(""); });

// A control of the open map pop-up, listed under the pop-up's class as "dump ui" lists it.
rt::SceneObject* MapPopUpControl(const rt::Scene& scene, std::string_view owner, std::string_view field) {
    const MenuController* menus = MenuController::instance(scene);
    const MapMenu* popUp = menus ? menus->OpenPopUp() : nullptr;
    if (!popUp || rt::UnqualifiedTypeName(typeid(*popUp)) != owner) return nullptr;
    for (const MapControl& control : popUp->Pressables())
        if (control.field == field) return control.object.get();
    return nullptr;
}

} // namespace

BrowserHost::BrowserHost(const AppOptions& options, GameApp::Clock::time_point started)
    : app_(std::make_unique<GameApp>(options, started)) {
    app_->services().SetDataChangeListener([] { PagePersist(); });
    PageStarted(this);
}

void BrowserHost::Start(AppOptions options, GameApp::Clock::time_point started) {
    if (options.dataDir.empty()) options.dataDir = kDataDir;
    if (options.fontDir.empty()) options.fontDir = kFontDir;
    // Lives as long as the page: the browser's loop calls into it until the tab closes.
    auto* host = new BrowserHost(options, started);
    emscripten_set_main_loop_arg(&BrowserHost::RunFrame, host, 0, 1);
    __builtin_unreachable();
}

void BrowserHost::RunFrame(void* opaque) {
    auto* host = static_cast<BrowserHost*>(opaque);
    const bool goesOn = host->app_->Frame();
    host->ShowPageTexts();
    if (goesOn) return;
    emscripten_cancel_main_loop();
    PageStopped();
}

void BrowserHost::ShowPageTexts() {
    const rt::Localization& texts = app_->services().localization();
    if (textsShown_ && texts.revision() == textsRevision_) return;
    textsShown_ = true;
    textsRevision_ = texts.revision();
    PageTexts(texts.Get("Web/TurnPhone").c_str(), texts.Get("Web/Stopped").c_str());
}

std::string BrowserHost::DumpSave() {
    rt::Scene* scene = app_->scene();
    if (!scene || app_->sceneIndex() != kGameScene) return {};
    return SaveLoad::RecordJson(*scene);
}

std::string BrowserHost::Locate(std::string_view what) {
    rt::Scene* scene = app_->scene();
    if (!scene) return Hidden();
    const SDL_Point px = app_->window().PixelSize();
    const rt::Vec2 window{static_cast<float>(px.x), static_cast<float>(px.y)};
    const float ratio = app_->window().PixelRatio();

    constexpr std::string_view kTile = "tile ";
    if (what.substr(0, kTile.size()) == kTile) {
        int row = -1, column = -1;
        const std::string rest(what.substr(kTile.size()));
        if (std::sscanf(rest.c_str(), "%d %d", &row, &column) != 2 || row < 0 || row >= HexGrid::Rows || column < 0 ||
            column >= HexGrid::Columns)
            return Hidden();
        const GridBuilder* grid = GridBuilder::instance(*scene);
        const Tile* tile = grid ? grid->TileAt(static_cast<std::size_t>(HexGrid::Columns * row + column)) : nullptr;
        // The map camera, which is the one a tap on the map goes through.
        const auto* mover = scene->FindObjectOfType<RTS_NewSyntaxe>();
        const auto* camera = mover ? mover->gameObject().GetComponent<rt::Camera>() : nullptr;
        if (!tile || !camera || !camera->IsActiveAndEnabled()) return Hidden();
        const rt::Vec3 at = camera->WorldToScreen(tile->gameObject().WorldPosition(), window);
        if (at.z <= 0) return Hidden();
        return Place(at.x / ratio, at.y / ratio, 0, 0, true);
    }

    rt::SceneObject* object = nullptr;
    if (const std::size_t dot = what.find('.'); dot != std::string_view::npos) {
        object = FindControl(*scene, what.substr(0, dot), what.substr(dot + 1));
        if (!object) object = MapPopUpControl(*scene, what.substr(0, dot), what.substr(dot + 1));
    } else object = scene->Find(what);
    const auto* rect = object ? object->GetComponent<rt::RectTransform>() : nullptr;
    if (!object || !object->activeInHierarchy() || !rect) return Hidden();
    const rt::Vec2 corner = rt::Canvas::CanvasToWindow({rect->rect().x, rect->rect().y}, window) * (1.f / ratio);
    const rt::Vec2 size = rt::Canvas::CanvasToWindow({rect->rect().width, rect->rect().height}, window) * (1.f / ratio);
    const auto* button = object->GetComponent<rt::Button>();
    return Place(corner.x, corner.y, size.x, size.y, !button || button->interactable);
}

void BrowserHost::SetInBackground(bool background) { app_->SetInBackground(background); }

const char* BrowserHost::Reply(std::string text) {
    reply_ = std::move(text);
    return reply_.c_str();
}

} // namespace myrmica::app

// The page's hooks; pre.js wraps them as window.myrmica. Each takes the host the page was
// handed at start-up, and the views only read.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* myrmica_dump_save(myrmica::app::BrowserHost* host) { return host->Reply(host->DumpSave()); }

// Not a view: the page going out of sight (another app, another tab, closing) is the app going
// to the background, when the game under way is saved. The page's loop stops while hidden,
// so this cannot wait for an event in the next frame.
EMSCRIPTEN_KEEPALIVE void myrmica_background(myrmica::app::BrowserHost* host, int hidden) { host->SetInBackground(hidden != 0); }

EMSCRIPTEN_KEEPALIVE const char* myrmica_locate(myrmica::app::BrowserHost* host, const char* what) {
    return host->Reply(host->Locate(what ? what : ""));
}

} // extern "C"
