#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/DrawList.h"
#include "app/DrawListBuilder.h"
#include "app/DrawListPainter.h"
#include "app/FontLibrary.h"
#include "app/ImageLibrary.h"
#include "runtime/SceneManager.h"
#include "scene/GameServices.h"
#include "scene/Scenes.h"
#include "support/TempFolder.h"

namespace testsupport {

// The game scene painted by the real painter into a surface with SDL's software renderer:
// no window is needed. With MYRMICA_RENDER_DIR set the frames are kept as PNG files to look at.
class SoftwarePainting : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        myrmica::GameServices::Options options;
        options.dataDir = folder.path().string();
        options.language = "en";
        services = std::make_unique<myrmica::GameServices>(options);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        fonts = std::make_unique<myrmica::app::FontLibrary>(myrmica::app::FontLibrary::SearchDirs({}), services->log());
        images = std::make_unique<myrmica::app::ImageLibrary>(renderer, std::vector<std::string>{MYRMICA_SOURCE_DATA_DIR},
                                                              services->log());
        painter = std::make_unique<myrmica::app::DrawListPainter>(renderer, *fonts, *images, services->log());
        scenes.SetConfigure([this](rt::Scene& scene) { services->Configure(scene); });
        myrmica::RegisterScenes(scenes);
        scenes.LoadScene(myrmica::kGameScene);
        scenes.ProcessPendingLoad();
    }
    void TearDown() override {
        scenes.Shutdown();
        painter.reset();
        images.reset();
        fonts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    rt::Scene& scene() { return *scenes.Current(); }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene().Tick(1.f / 60.f);
    }
    // Paints the current frame into `list` and the surface.
    const myrmica::app::DrawList& Paint(const char* pngName) {
        myrmica::app::DrawListBuilder(*painter).Build(scene(), {kWidth, kHeight}, list);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        painter->Paint(list);
        SDL_RenderPresent(renderer);
        if (const char* dir = std::getenv("MYRMICA_RENDER_DIR"))
            IMG_SavePNG(surface, (std::string(dir) + "/" + pngName).c_str());
        return list;
    }
    SDL_Color Pixel(int x, int y) const {
        Uint32 px;
        SDL_memcpy(&px, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(px, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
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
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<myrmica::app::FontLibrary> fonts;
    std::unique_ptr<myrmica::app::ImageLibrary> images;
    std::unique_ptr<myrmica::app::DrawListPainter> painter;
    rt::SceneManager scenes;
    myrmica::app::DrawList list;
};

} // namespace testsupport
