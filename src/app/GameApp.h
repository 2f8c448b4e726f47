#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "app/InputBridge.h"
#include "runtime/SceneManager.h"
#include "runtime/net/HttpFetcher.h"

namespace myrmica {
class GameServices;
class PlayRecorder;
} // namespace myrmica

namespace myrmica::app {

class DrawListPainter;
class FontLibrary;
class ImageLibrary;
class MixerAudio;
class SdlUrlOpener;
class SoundBank;
class Window;

// The game in a window: SDL set up, the scenes loaded and run frame by frame with the input,
// sound and drawing around them, until the game quits or the window is closed.
//
// Frames: at most 60 a second (vsync where there is one, a sleep to the next frame where not).
// A frame that would look exactly like the one on screen is not drawn again, and then the game
// rests: no frame is made until an event comes, the scene's next timer is due or a frame the
// scene asked for (a look at most once a second meanwhile, and for a few seconds after the
// last change). A save, a settings write or an answer from the network that finishes sends an
// event. With nothing due the game then waits for events alone and uses no time at all.
// Nothing rests while a finger, button or key is held or a sound waits to start. While the
// window is minimised or hidden the game waits for events and draws nothing. With the software
// renderer, whose surface keeps the last frame, only where a frame changed is painted again.
class GameApp {
public:
    using Clock = std::chrono::steady_clock;

    // `started`: when the program started, for the start-up time it reports.
    GameApp(const AppOptions& options, Clock::time_point started);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs until quit, at most 60 frames a second; the exit status.
    int Run();
    // One pass of the loop, for a host that paces the frames itself (the browser's animation
    // frames): events, the scene's tick, sound, and the frame drawn if it changed. False once
    // the game is over: quit, window closed, or the requested screenshot taken.
    bool Frame();
    // The app goes to the background (a phone's home button, a hidden browser tab) or comes
    // back: the game under way is saved on the way out.
    void SetInBackground(bool background);
    // Non-zero when a requested screenshot failed.
    int exitStatus() const { return screenshotFailed_ ? 1 : 0; }
    // How long after the start the main menu was first drawn; empty until then.
    std::optional<Clock::duration> mainMenuShownAfter() const { return mainMenuShownAfter_; }

    // For the host's read-only views of the game (the browser page's hooks).
    rt::Scene* scene() { return scenes_.Current(); }
    int sceneIndex() const { return scenes_.CurrentIndex(); }
    GameServices& services() { return *services_; }
    const Window& window() const { return *window_; }

private:
    struct SdlSession {
        SdlSession();
        ~SdlSession();
    };

    bool Step();
    // Whether any event came.
    bool ProcessEvents();
    // Whether the frame was drawn (it differed from the one on screen, or had to be drawn).
    bool Draw(bool screenshotDue);
    // After a frame that was not drawn: rests if nothing is under way.
    void RestIfStill();
    bool SaveScreenshot();
    void NoteMainMenuShown();

    AppOptions options_;
    Clock::time_point started_;
    SdlSession sdl_;
    std::unique_ptr<rt::HttpFetcher> fetcher_; // none in the browser build
    std::unique_ptr<SdlUrlOpener> urlOpener_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ImageLibrary> images_;
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<DrawListBuilder> builder_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<MixerAudio> audio_;
    std::ofstream recordFile_;
    std::unique_ptr<PlayRecorder> recorder_;
    InputBridge input_;
    rt::SceneManager scenes_;
    DrawList frame_;
    std::uint64_t shownHash_ = 0;
    bool redraw_ = true;
    bool windowClosed_ = false;
    std::optional<Clock::duration> mainMenuShownAfter_;
    bool screenshotFailed_ = false;
    double gameTime_ = 0.0;
    Clock::time_point last_ = Clock::now();
    bool resting_ = false;
    Clock::time_point restUntil_;
    Clock::time_point lastChange_ = Clock::now(); // the last event or frame drawn
};

} // namespace myrmica::app
