#include <gtest/gtest.h>

#include <cstring>

#include "app/SoftwarePainting.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectTransform.h"
#include "ui/GUILink.h"
#include "ui/TutorialControl.h"

namespace {

using namespace myrmica;

// A second surface beside the fixture's, always cleared and painted whole: what painting only
// the changes must give, pixel for pixel.
class PaintingChanges : public testsupport::SoftwarePainting {
protected:
    void SetUp() override {
        SoftwarePainting::SetUp();
        wholeSurface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        wholeRenderer = SDL_CreateSoftwareRenderer(wholeSurface);
        ASSERT_NE(wholeRenderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(wholeRenderer, SDL_BLENDMODE_BLEND);
        wholeImages = std::make_unique<app::ImageLibrary>(wholeRenderer, std::vector<std::string>{MYRMICA_SOURCE_DATA_DIR},
                                                          services->log());
        wholePainter = std::make_unique<app::DrawListPainter>(wholeRenderer, *fonts, *wholeImages, services->log());
    }
    void TearDown() override {
        wholePainter.reset();
        wholeImages.reset();
        SDL_DestroyRenderer(wholeRenderer);
        SDL_FreeSurface(wholeSurface);
        SoftwarePainting::TearDown();
    }

    // Ticks `frames` frames, painting each both ways; the frames painted in pieces, or -1 at
    // the first frame whose pixels differ.
    int PaintBothWays(int frames) {
        int inPieces = 0;
        for (int i = 0; i < frames; ++i) {
            Tick(1);
            app::DrawListBuilder(*painter).Build(scene(), {kWidth, kHeight}, list);
            if (painter->PaintChanges(list, {kWidth, kHeight})) ++inPieces;
            painter->EndFrame();
            SDL_SetRenderDrawColor(wholeRenderer, 0, 0, 0, 255);
            SDL_RenderClear(wholeRenderer);
            wholePainter->Paint(list);
            wholePainter->EndFrame();
            for (int y = 0; y < kHeight; ++y)
                if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                                static_cast<const Uint8*>(wholeSurface->pixels) + y * wholeSurface->pitch, kWidth * 4) != 0) {
                    ADD_FAILURE() << "frame " << i << " differs in row " << y;
                    return -1;
                }
        }
        return inPieces;
    }

    SDL_Surface* wholeSurface = nullptr;
    SDL_Renderer* wholeRenderer = nullptr;
    std::unique_ptr<app::ImageLibrary> wholeImages;
    std::unique_ptr<app::DrawListPainter> wholePainter;
};

TEST_F(PaintingChanges, GivesTheSamePixelsAsPaintingTheWholeFrame) {
    GameLogic::instance(scene())->StartGame(false);
    TutorialControl& tutorials = *TutorialControl::Instance(scene());
    tutorials.tutMaster->SetActive(false);
    tutorials.TutorialClosed();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    PlayerColony record = colony.Colony();
    record.workerAnts = 150;
    record.soldierAnts = 20;
    colony.SetPlayerColony(record);
    scene().FindObjectOfType<Ant>(true)->SyncAnts();

    // Walking ants: the same commands from frame to frame, in new places.
    EXPECT_GT(PaintBothWays(20), 15);
    // A control moved across the screen leaves its old place.
    auto* control = GUILink::instance(scene())->nextTurnButtonText->gameObject().GetComponent<rt::RectTransform>();
    ASSERT_NE(control, nullptr);
    control->anchoredPosition = control->anchoredPosition + rt::Vec2{600.f, -400.f};
    EXPECT_EQ(PaintBothWays(1), 1);
    // A card comes over the nest (commands put in), and goes again after two seconds.
    GUILink::instance(scene())->ShowErrorMessage(3);
    EXPECT_GT(PaintBothWays(5), 0);
    Tick(2 * 60);
    EXPECT_GT(PaintBothWays(5), 0);
    // After a new surface the next frame is painted whole.
    painter->Forget();
    EXPECT_EQ(PaintBothWays(1), 0);
}

} // namespace
