#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>

#include "app/DrawListBuilder.h"
#include "app/DrawListPainter.h"
#include "app/FontLibrary.h"
#include "app/ImageLibrary.h"
#include "runtime/SceneManager.h"
#include "scene/GameServices.h"
#include "scene/Scenes.h"
#include "support/TempFolder.h"
#include "ui/GUILink.h"

namespace {

using namespace myrmica;

// The game scene painted by the real painter into a surface with SDL's software renderer:
// no window is needed. With MYRMICA_RENDER_DIR set the frames are kept as PNG files to look at.
class SceneRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        GameServices::Options options;
        options.dataDir = folder.path().string();
        options.language = "en";
        services = std::make_unique<GameServices>(options);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        fonts = std::make_unique<app::FontLibrary>(app::FontLibrary::SearchDirs({}), services->log());
        images = std::make_unique<app::ImageLibrary>(renderer, std::vector<std::string>{MYRMICA_SOURCE_DATA_DIR}, services->log());
        painter = std::make_unique<app::DrawListPainter>(renderer, *fonts, *images, services->log());
        scenes.SetConfigure([this](rt::Scene& scene) { services->Configure(scene); });
        RegisterScenes(scenes);
        scenes.LoadScene(kGameScene);
        scenes.ProcessPendingLoad();
        Tick(10);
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
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scenes.Current()->Tick(1.f / 60.f);
    }
    // Paints the current frame; returns its draw list.
    const app::DrawList& Paint(const char* pngName) {
        app::DrawListBuilder(*painter).Build(*scenes.Current(), {kWidth, kHeight}, list);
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

    testsupport::TempFolder folder;
    std::unique_ptr<GameServices> services;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::FontLibrary> fonts;
    std::unique_ptr<app::ImageLibrary> images;
    std::unique_ptr<app::DrawListPainter> painter;
    rt::SceneManager scenes;
    app::DrawList list;
};

bool HasText(const app::DrawList& list, const std::string& text) {
    for (const auto& t : list.texts())
        if (t.text == text) return true;
    return false;
}

TEST_F(SceneRenderTest, TheErrorPopUpIsACardOverTheMenu) {
    Paint("menu.png");
    const SDL_Color skyBefore = Pixel(kWidth / 2, 150);
    EXPECT_FALSE(HasText(list, "Not enough"));

    GUILink::instance(*scenes.Current())->ShowErrorMessage(3); // not enough workers
    Tick(2);
    Paint("error-popup.png");
    EXPECT_TRUE(HasText(list, "Not enough"));
    // The card's middle is the dark card colour where the sky was.
    const SDL_Color card = Pixel(kWidth / 2 + 150, 150);
    EXPECT_NE(card.b, skyBefore.b);
    EXPECT_LT(card.r + card.g + card.b, 300);

    Tick(3 * 60); // it closes by itself after two seconds
    Paint("after-popup.png");
    EXPECT_FALSE(HasText(list, "Not enough"));
}

} // namespace
