#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "app/InputBridge.h"
#include "runtime/SceneManager.h"

namespace myrmica {
class GameServices;
namespace net {
class CurlHttpFetcher;
}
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
// A frame that would look exactly like the one on screen is not drawn again, and while the
// window is minimised or hidden the game waits for events and draws nothing.
class GameApp {
public:
    using Clock = std::chrono::steady_clock;

    // `started`: when the program started, for the start-up time it reports.
    GameApp(const AppOptions& options, Clock::time_point started);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs until quit; the exit status (non-zero when a requested screenshot failed).
    int Run();

private:
    struct SdlSession {
        SdlSession();
        ~SdlSession();
    };

    void ProcessEvents();
    void Draw(bool screenshotDue);
    bool SaveScreenshot();
    void NoteMainMenuShown();

    AppOptions options_;
    Clock::time_point started_;
    SdlSession sdl_;
    std::unique_ptr<net::CurlHttpFetcher> fetcher_;
    std::unique_ptr<SdlUrlOpener> urlOpener_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ImageLibrary> images_;
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<DrawListBuilder> builder_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<MixerAudio> audio_;
    InputBridge input_;
    rt::SceneManager scenes_;
    DrawList frame_;
    std::uint64_t shownHash_ = 0;
    bool redraw_ = true;
    bool windowClosed_ = false;
    bool mainMenuTimed_ = false;
    bool screenshotFailed_ = false;
    double gameTime_ = 0.0;
};

} // namespace myrmica::app
