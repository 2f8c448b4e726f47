#include "app/GameApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/DrawListPainter.h"
#include "app/FontLibrary.h"
#include "app/ImageLibrary.h"
#include "app/MixerAudio.h"
#include "app/PortraitLetterbox.h"
#include "app/SdlUrlOpener.h"
#include "app/SoundBank.h"
#include "app/Window.h"
#ifndef __EMSCRIPTEN__
#include "net/CurlHttpFetcher.h"
#endif
#include "runtime/FileWriter.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/net/RemoteSettings.h"
#include "scene/GameServices.h"
#include "scene/PlayRecorder.h"
#include "scene/Scenes.h"
#include "ui/GUILink.h"

namespace myrmica::app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger, a suspended laptop) is not played out as game time.
constexpr double kLongestStep = 0.1;
// While minimised or hidden, how long to wait for an event before looking again.
constexpr int kHiddenWaitMs = 250;
// The longest rest while a timer or a frame asked for is ahead, and for a while after the last
// event or change on screen: the frame after a rest plays it out as game time (more at once
// could carry figures past where they should turn), and what goes on unseen for a moment
// after a change (the last steps of a glide, a tap taken a frame later) comes to its end.
constexpr double kLongestRest = 1.0;
constexpr double kWatchAfterChange = 5.0;
// Beyond that, with nothing ahead, the rest lasts until an event: a result from the file
// writer or the network is one.

// Our own pictures: beside an installed binary (prefix/share/myrmica, and the icon in the
// desktop's icon folder), else in the sources.
std::vector<std::string> AssetFolders() {
    std::vector<std::string> folders;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto share = exe.parent_path().parent_path() / "share";
        folders.push_back((share / "myrmica").string());
        folders.push_back((share / "icons" / "hicolor" / "scalable" / "apps").string());
    }
    folders.emplace_back(MYRMICA_SOURCE_DATA_DIR);
    return folders;
}

#ifndef __EMSCRIPTEN__
constexpr char kNoDisplay[] = "no display found: neither DISPLAY (X11) nor WAYLAND_DISPLAY is set. Start the game from a "
                              "desktop session, or over ssh with -X; tools/screenshot.sh takes pictures without a screen.";

// Started on a text console itself (not over ssh, not from a script), whose screen can show it.
bool OnATextConsole() {
    const char* name = ::isatty(STDIN_FILENO) ? ::ttyname(STDIN_FILENO) : nullptr;
    return name && std::string_view(name).starts_with("/dev/tty") && std::isdigit(static_cast<unsigned char>(name[8]));
}
#endif

} // namespace

GameApp::SdlSession::SdlSession() {
    // Fingers are tracked by the game itself; SDL must not turn them into a second mouse,
    // nor the mouse into fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifndef __EMSCRIPTEN__
    // Without X11 or Wayland, SDL falls back to drawing into memory and the game would run
    // where nobody can see it: only someone who asks for such a driver (SDL_VIDEODRIVER) gets
    // one, and only a game started on a text console gets the console's screen.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool windowSystem = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!driverChosen && !windowSystem) {
        if (!OnATextConsole()) throw std::runtime_error(kNoDisplay);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display could be opened (") + SDL_GetError() +
                                 "). Start the game from a desktop session, or over ssh with -X.");
#ifndef __EMSCRIPTEN__
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !driverChosen) {
        SDL_Quit();
        throw std::runtime_error("the display named by DISPLAY or WAYLAND_DISPLAY does not answer. Check that the desktop "
                                 "session is running, or start the game from inside it.");
    }
#endif
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error(std::string("The font renderer could not start: ") + TTF_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

GameApp::SdlSession::~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

GameApp::GameApp(const AppOptions& options, Clock::time_point started) : options_(options), started_(started) {
    GameServices::Options serviceOptions;
    if (!options.dataDir.empty()) serviceOptions.dataDir = options.dataDir;
    if (!options.language.empty()) serviceOptions.language = options.language;
    // The player never sees the debug log; whoever started us from a terminal sees its problems,
    // those of the data folder and the texts included.
    serviceOptions.logListener = [](const rt::LogEntry& entry) {
        if (entry.level != rt::LogLevel::Message) std::cerr << rt::FormatLogLine(entry) << '\n';
    };
#ifndef __EMSCRIPTEN__
    // The browser build has no network library, so no remote settings yet.
    fetcher_ = std::make_unique<net::CurlHttpFetcher>();
#endif
    urlOpener_ = std::make_unique<SdlUrlOpener>();
    serviceOptions.remoteSettings = options.remoteSettings;
    serviceOptions.remoteSettingsFromConfiguration = true;
    serviceOptions.fetcher = fetcher_.get();
    serviceOptions.urlOpener = urlOpener_.get();
    services_ = std::make_unique<GameServices>(serviceOptions);
    rt::Log& log = services_->log();
    // What finishes on another thread ends a rest: an event of our own says it is in.
    if (const Uint32 finished = SDL_RegisterEvents(1); finished != static_cast<Uint32>(-1)) {
        const auto wake = [finished] {
            SDL_Event e{};
            e.type = finished;
            SDL_PushEvent(&e);
        };
        services_->writer().SetFinishedListener(wake);
        services_->remoteSettings().SetFinishedListener(wake);
    }

    // What the game cannot do without is named before a window opens.
    if (!services_->localizationLoaded())
        throw std::runtime_error("the game's texts were not found at " + services_->localizationFile().string() +
                                 ". Reinstall the game, or run it from the folder it was built in.");
    fonts_ = std::make_unique<FontLibrary>(FontLibrary::SearchDirs(options.fontDir), log);
    if (!fonts_->hasText())
        throw std::runtime_error("the font DejaVuSans.ttf was not found. Install it (apt-get install fonts-dejavu-core), or "
                                 "give its folder with --font-dir.");
    if (!fonts_->hasEmoji())
        throw std::runtime_error("the picture font NotoColorEmoji.ttf was not found. Install it (apt-get install "
                                 "fonts-noto-color-emoji), or give its folder with --font-dir.");

    window_ = std::make_unique<Window>("Myrmica", options.windowWidth, options.windowHeight, log);
    const std::vector<std::string> assets = AssetFolders();
    if (SDL_Surface* icon = ImageLibrary::LoadSurface(assets, "myrmica", 256)) {
        SDL_SetWindowIcon(window_->sdl(), icon);
        SDL_FreeSurface(icon);
    }
    images_ = std::make_unique<ImageLibrary>(window_->renderer(), assets, log);
    painter_ = std::make_unique<DrawListPainter>(window_->renderer(), *fonts_, *images_, log);
    builder_ = std::make_unique<DrawListBuilder>(*painter_);
    sounds_ = std::make_unique<SoundBank>(log);
    audio_ = std::make_unique<MixerAudio>(*sounds_);

    const std::uint64_t seed = options.seed.value_or(static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()));
    if (!options.recordFile.empty()) {
        recordFile_.open(options.recordFile, std::ios::out | std::ios::trunc);
        if (recordFile_) recorder_ = std::make_unique<PlayRecorder>(recordFile_, seed);
        else std::cerr << "myrmica: cannot write the recording " << options.recordFile << '\n';
    }
    scenes_.SetConfigure([this, seed](rt::Scene& scene) {
        services_->Configure(scene);
        if (recorder_) recorder_->Attach(scene);
        // Without a sound device the sources keep their own time and the game is silent.
        if (sounds_->open()) scene.SetService<rt::AudioBackend>(audio_.get());
        scene.random().Seed(seed);
    });
    RegisterScenes(scenes_);
    scenes_.LoadScene(kStartupScene);
    scenes_.ProcessPendingLoad();
}

GameApp::~GameApp() {
    // The scene goes first: its sources stop on the mixer, its settings are written.
    scenes_.Shutdown();
    services_->log().SetListener({});
}

bool GameApp::ProcessEvents() {
    SDL_Event e;
    rt::Input* input = scenes_.Current() ? &rt::Input::Of(*scenes_.Current()) : nullptr;
    bool any = false;
    while (SDL_PollEvent(&e)) {
        any = true;
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: windowClosed_ = true; continue;
        // A phone may end an app in the background without another word: save on the way there.
        case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true); continue;
        case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); continue;
        default: break;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: redraw_ = true; break;
            case SDL_WINDOWEVENT_CLOSE: windowClosed_ = true; break;
            default: break;
            }
        }
        if (input) input_.Handle(e, *input);
    }
    return any;
}

bool GameApp::Draw(bool screenshotDue) {
    const SDL_Point px = window_->PixelSize();
    const rt::Vec2 size{static_cast<float>(px.x), static_cast<float>(px.y)};
    builder_->Build(*scenes_.Current(), PortraitLetterbox::GameArea(size).size(), frame_);
    PortraitLetterbox::Frame(frame_, size, services_->localization());
    painter_->ShareTextSizes(frame_.texts());
    const std::uint64_t hash = frame_.Hash();
    if (hash == shownHash_ && !redraw_ && !screenshotDue) return false;
    SDL_Renderer* renderer = window_->renderer();
    if (window_->keepsFrame()) {
        // Only where the frame changed; a redraw (a new or uncovered surface) paints it all.
        if (redraw_) painter_->Forget();
        painter_->PaintChanges(frame_, px);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        painter_->Paint(frame_);
    }
    painter_->EndFrame();
    if (screenshotDue && !SaveScreenshot()) screenshotFailed_ = true;
    SDL_RenderPresent(renderer);
    shownHash_ = hash;
    redraw_ = false;
    NoteMainMenuShown();
    return true;
}

void GameApp::RestIfStill() {
    rt::Scene& scene = *scenes_.Current();
    if (rt::Input::Of(scene).AnythingHeld() || audio_->AnyWaiting() || sounds_->WaitsForThisThread()) return;
    double seconds = std::min(scene.timers().NextRunTime(), scene.FrameWantedBy()) - scene.timeExact();
    if (!options_.screenshotFile.empty()) seconds = std::min(seconds, options_.screenshotAfter - gameTime_);
    if (seconds <= 0.0) return;
    if (std::chrono::duration<double>(last_ - lastChange_).count() < kWatchAfterChange) seconds = std::min(seconds, kLongestRest);
    resting_ = true;
    restUntil_ = std::isinf(seconds)
                     ? Clock::time_point::max()
                     : last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::min(seconds, kLongestRest)));
}

bool GameApp::SaveScreenshot() {
    const SDL_Point px = window_->PixelSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, px.x, px.y, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = shot && SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                 IMG_SavePNG(shot, options_.screenshotFile.c_str()) == 0;
    if (!saved) std::cerr << "myrmica: could not save the screenshot " << options_.screenshotFile << ": " << SDL_GetError() << '\n';
    SDL_FreeSurface(shot);
    return saved;
}

void GameApp::NoteMainMenuShown() {
    if (mainMenuShownAfter_ || scenes_.CurrentIndex() != kGameScene) return;
    const GUILink* link = GUILink::instance(*scenes_.Current());
    const rt::SceneObject* menu = link ? link->mainMenu.get() : nullptr;
    if (!menu || !menu->activeInHierarchy()) return;
    mainMenuShownAfter_ = Clock::now() - started_;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*mainMenuShownAfter_).count();
    const std::string note = "Main menu on screen " + std::to_string(ms) + " ms after start (" + window_->rendererName() + ")";
    services_->log().Message(note);
    std::cerr << "myrmica: " << note << '\n';
}

bool GameApp::Frame() {
    if (Step()) return true;
    // However the game ends, the game under way is saved.
    if (rt::Scene* scene = scenes_.Current()) scene->NotifyApplicationQuit();
    return false;
}

void GameApp::SetInBackground(bool background) {
    if (rt::Scene* scene = scenes_.Current()) scene->NotifyApplicationPause(background);
    // A phone may end an app it has sent away at any moment: the save made on leaving is on
    // the disk before the app lets go.
    if (background) services_->writer().Finish();
    redraw_ = true;
}

bool GameApp::Step() {
    const bool events = ProcessEvents();
    if (windowClosed_ || scenes_.QuitRequested()) return false;
    const Clock::time_point now = Clock::now();
    if (!window_->IsVisible()) {
        // Nothing to look at: no game time passes and the next visible frame is drawn anew.
        last_ = now;
        redraw_ = true;
        resting_ = false;
        return true;
    }
    if (resting_ && !events && !redraw_ && now < restUntil_) return true;
    if (events) lastChange_ = now;
    // A rest is game time like any other: the frame after it plays it out.
    const double longest = resting_ ? kLongestRest : kLongestStep;
    resting_ = false;
    const double dt = std::min(std::chrono::duration<double>(now - last_).count(), longest);
    last_ = now;

    rt::Scene& scene = *scenes_.Current();
    const SDL_Point px = window_->PixelSize();
    const rt::Vec2 size{static_cast<float>(px.x), static_cast<float>(px.y)};
    const rt::Rect game = PortraitLetterbox::GameArea(size);
    input_.SetWindow(size, window_->PixelRatio(), game);
    rt::Input::Of(scene).SetScreenSize(game.size());
    scene.Tick(static_cast<float>(dt));
    services_->writer().Deliver(); // what the saves and settings writes came to
    gameTime_ += dt;
    audio_->Update();
    // Sounds made on this thread (the browser's) wait for the menu: nothing is heard before
    // the player's first touch anyway, and the menu should not wait for them.
    if (mainMenuShownAfter_) sounds_->MakeOnePending();
    if (scenes_.ProcessPendingLoad()) {
        input_.CancelAll(nullptr); // presses belonged to the scene that is gone
        redraw_ = true;
    }
    if (scenes_.QuitRequested()) return false;

    const bool screenshotDue = !options_.screenshotFile.empty() && gameTime_ >= options_.screenshotAfter;
    if (Draw(screenshotDue)) lastChange_ = now;
    else RestIfStill();
    return !screenshotDue;
}

int GameApp::Run() {
    last_ = Clock::now();
    Clock::time_point nextFrame = last_;
    while (Frame()) {
        if (!window_->IsVisible()) {
            // Wait for the window to come back, without spinning.
            SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
            last_ = nextFrame = Clock::now();
            continue;
        }
        if (resting_) {
            // Nothing changes until an event comes (a result of the file writer or the network
            // is one) or the rest is over.
            if (restUntil_ == Clock::time_point::max()) {
                SDL_WaitEvent(nullptr);
            } else {
                const auto left = std::chrono::duration<double, std::milli>(restUntil_ - Clock::now()).count();
                if (left > 0.0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left)));
            }
            nextFrame = Clock::now();
            continue;
        }
        // Sleep to the next frame; vsync may already have waited for most of it.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
        const Clock::time_point after = Clock::now();
        if (nextFrame > after) std::this_thread::sleep_until(nextFrame);
        else nextFrame = after;
    }
    return exitStatus();
}

} // namespace myrmica::app
