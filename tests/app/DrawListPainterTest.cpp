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
        whole = std::make_unique<testsupport::SoftwareCanvas>(kWidth, kHeight, services->log());
    }
    void TearDown() override {
        whole.reset();
        SoftwarePainting::TearDown();
    }

    // Ticks `frames` frames, painting each both ways; the frames painted in pieces, or -1 at
    // the first frame whose pixels differ.
    int PaintBothWays(int frames) {
        int inPieces = 0;
        for (int i = 0; i < frames; ++i) {
            Tick(1);
            app::DrawListPainter& painter = canvas->painter();
            app::DrawListBuilder(painter).Build(scene(), {kWidth, kHeight}, list);
            if (painter.PaintChanges(list, {kWidth, kHeight})) ++inPieces;
            painter.EndFrame();
            whole->PaintWhole(list);
            whole->painter().EndFrame();
            const SDL_Surface* pieces = canvas->surface();
            const SDL_Surface* wholly = whole->surface();
            for (int y = 0; y < kHeight; ++y)
                if (std::memcmp(static_cast<const Uint8*>(pieces->pixels) + y * pieces->pitch,
                                static_cast<const Uint8*>(wholly->pixels) + y * wholly->pitch, kWidth * 4) != 0) {
                    ADD_FAILURE() << "frame " << i << " differs in row " << y;
                    return -1;
                }
        }
        return inPieces;
    }

    std::unique_ptr<testsupport::SoftwareCanvas> whole;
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
    canvas->painter().Forget();
    EXPECT_EQ(PaintBothWays(1), 0);
}

} // namespace
