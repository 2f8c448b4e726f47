// Frames as a window with SDL's software renderer draws them, on the late game's colony (1,000
// ants, 20 rooms, every tile explored): the nest and the map at 1280 x 720 and 2340 x 1080 (a
// phone held sideways). Each frame is the game's tick, the draw list and the painting of it into
// a surface of the window's size by the game's own painter, as the app paints: where the frame
// changed since the last one. Counters, per frame of CPU time:
// tick/build/paint_ms, x_budget (of the quarter of a 60 Hz frame a busy nest may use) and
// x_floor (of the least a frame costs at that size, measured in the same run: clearing the
// surface and covering it once).
//
// MYRMICA_BENCH_FRAMES=DIR also saves the first frame of each as DIR/NAME-WxH.png and the one
// half a second later, painted where it changed, as DIR/NAME-WxH-later.png, both drawn before
// any timing, so that the pictures of two builds can be compared pixel by pixel.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LateGame.h"
#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "app/DrawListPainter.h"
#include "runtime/Log.h"
#include "runtime/input/Input.h"
#include "support/SoftwareCanvas.h"

namespace {

using namespace benchsupport;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kBudgetSeconds = 0.25 * kFrameSeconds;

// SDL's software renderer drawing into memory, with the game's fonts, pictures and painter.
class SoftwareWindow {
public:
    SoftwareWindow(int width, int height) : canvas_(width, height, log_), builder_(canvas_.painter()) {}

    rt::Vec2 size() const { return {static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())}; }

    void Build(rt::Scene& scene) { builder_.Build(scene, size(), list_); }
    // What the app does with a frame that changed: the surface keeps the last frame, so only
    // where it changed is painted again.
    void Paint() {
        canvas_.painter().PaintChanges(list_, {canvas_.width(), canvas_.height()});
        canvas_.painter().EndFrame();
        SDL_RenderPresent(canvas_.renderer());
    }
    // The least any frame costs: every pixel cleared and covered once.
    void PaintFloor() {
        SDL_Renderer* renderer = canvas_.renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 90, 60, 40, 200);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }
    bool Save(const std::filesystem::path& file) const { return canvas_.SavePng(file); }

private:
    rt::Log log_;
    testsupport::SoftwareCanvas canvas_;
    app::DrawListBuilder builder_;
    app::DrawList list_;
};

double FloorSeconds(SoftwareWindow& window) {
    constexpr int kFrames = 30;
    window.PaintFloor();
    const double start = ThreadSeconds();
    for (int i = 0; i < kFrames; ++i) window.PaintFloor();
    return (ThreadSeconds() - start) / kFrames;
}

void Frames(benchmark::State& state, const char* name, const char* screen) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    LateGame game({}, std::string("myrmica-bench-frame-") + name);
    if (screen[0] != '\0') game.driver().Execute(sim::Command::Parse(screen, 1));
    if (game.driver().HadProblems()) {
        state.SkipWithError(("the driver refused: " + game.Refusals()).c_str());
        return;
    }
    rt::Scene& scene = game.scene();
    SoftwareWindow window(width, height);
    rt::Input::Of(scene).SetScreenSize(window.size());
    window.Build(scene);
    window.Paint();
    if (const char* folder = std::getenv("MYRMICA_BENCH_FRAMES")) {
        const std::string stem = std::string(name) + "-" + std::to_string(width) + "x" + std::to_string(height);
        const auto save = [&](const std::string& suffix) {
            const auto file = std::filesystem::path(folder) / (stem + suffix + ".png");
            if (!window.Save(file)) state.SkipWithError(("cannot save " + file.string()).c_str());
        };
        save("");
        for (int i = 0; i < 30; ++i) {
            scene.Tick(static_cast<float>(kFrameSeconds));
            window.Build(scene);
            window.Paint();
        }
        save("-later");
    }
    const double floor = FloorSeconds(window);
    double tick = 0.0, build = 0.0, paint = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        scene.Tick(static_cast<float>(kFrameSeconds));
        const double t1 = ThreadSeconds();
        window.Build(scene);
        const double t2 = ThreadSeconds();
        window.Paint();
        const double t3 = ThreadSeconds();
        tick += t1 - t0;
        build += t2 - t1;
        paint += t3 - t2;
    }
    const double frames = static_cast<double>(state.iterations());
    const double frame = (tick + build + paint) / frames;
    state.counters["tick_ms"] = 1e3 * tick / frames;
    state.counters["build_ms"] = 1e3 * build / frames;
    state.counters["paint_ms"] = 1e3 * paint / frames;
    state.counters["x_budget"] = frame / kBudgetSeconds;
    state.counters["x_floor"] = floor > 0.0 ? frame / floor : 0.0;
}

void NestFrame(benchmark::State& state) { Frames(state, "nest", ""); }
void MapFrame(benchmark::State& state) { Frames(state, "map", "map"); }

BENCHMARK(NestFrame)->Args({1280, 720})->Args({2340, 1080})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
BENCHMARK(MapFrame)->Args({1280, 720})->Args({2340, 1080})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);

} // namespace
