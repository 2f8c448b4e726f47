#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "runtime/SceneManager.h"
#include "scene/GameServices.h"
#include "scene/Scenes.h"
#include "support/SoftwareCanvas.h"
#include "support/TempFolder.h"

namespace testsupport {

// The game scene painted by the real painter into a surface with SDL's software renderer:
// no window is needed. With MYRMICA_RENDER_DIR set the frames are kept as PNG files to look at.
class SoftwarePainting : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        myrmica::GameServices::Options options;
        options.dataDir = folder.path().string();
        options.language = "en";
        services = std::make_unique<myrmica::GameServices>(options);
        canvas = std::make_unique<SoftwareCanvas>(kWidth, kHeight, services->log());
        scenes.SetConfigure([this](rt::Scene& scene) { services->Configure(scene); });
        myrmica::RegisterScenes(scenes);
        scenes.LoadScene(myrmica::kGameScene);
        scenes.ProcessPendingLoad();
    }
    void TearDown() override {
        scenes.Shutdown();
        canvas.reset();
    }

    rt::Scene& scene() { return *scenes.Current(); }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene().Tick(1.f / 60.f);
    }
    // Paints the current frame into `list` and the surface.
    const myrmica::app::DrawList& Paint(const char* pngName) {
        myrmica::app::DrawListBuilder(canvas->painter()).Build(scene(), {kWidth, kHeight}, list);
        canvas->PaintWhole(list);
        canvas->KeepIfAsked(pngName);
        return list;
    }
    SDL_Color Pixel(int x, int y) const { return canvas->Pixel(x, y); }
    // Whether the last painted frame shows a text containing `part`, or exactly `text`.
    bool Shows(const std::string& part) const {
        for (const auto& t : list.texts())
            if (t.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool ShowsExactly(const std::string& text) const {
        for (const auto& t : list.texts())
            if (t.text == text) return true;
        return false;
    }

    TempFolder folder;
    std::unique_ptr<myrmica::GameServices> services;
    std::unique_ptr<SoftwareCanvas> canvas;
    rt::SceneManager scenes;
    myrmica::app::DrawList list;
};

} // namespace testsupport
