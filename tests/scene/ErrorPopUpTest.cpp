/*
 * Opens the error pop-up in a fully built game scene and checks which labels show, what they say
 * and when it closes. The fixture loads a small text table, registers it, builds the scene and
 * picks the pop-up out of GUILink. Time moves only through scene ticks, so the closing delay is
 * measured by counting frames in Wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "scene/GameScene.h"
#include "ui/ErrorPopUpControl.h"
#include "ui/GUILink.h"

namespace myrmica {
namespace {

// The error pop-up as the game scene builds it, with a small English table.
class ErrorPopUp : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(texts.LoadText("Key,English\nErrorPopup/NotEnough,Not enough\nErrorPopup/Materials,material\n"
                                   "ErrorPopup/Workers,workers\nErrorPopup/ComeBackLater,Come back later\n",
                                   &problem));
        scene.SetService<rt::Localization>(&texts);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
        popup = GUILink::instance(scene)->errorMessageHandler.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use popup
        // unchecked.
        ASSERT_NE(popup, nullptr);
    }
    // Adding a half rounds to the nearest whole frame, so a product just under 24 still gives 24
    // ticks.
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Tick(1.f / 60);
    }
    static bool Shown(const rt::Weak<rt::Label>& label) { return label->gameObject().activeInHierarchy(); }
    bool Open() const { return popup->gameObject().activeInHierarchy(); }

    // Declared before the scene and so destroyed after it, because the scene is given a pointer to
    // this table.
    rt::Localization texts;
    rt::Scene scene;
    ErrorPopUpControl* popup = nullptr;
};

TEST_F(ErrorPopUp, ShortagesShowTheNotEnoughLabelOtherMessagesDoNot) {
    GUILink::instance(scene)->ShowErrorMessage(7);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Shown(popup->notEnough));
    EXPECT_TRUE(Shown(popup->errorMessage));
    EXPECT_FALSE(Shown(popup->other));
    EXPECT_EQ(popup->errorMessage->text, "material");
    EXPECT_EQ(popup->notEnough->text, "Not enough");

    popup->ShowErrorMessage(11);
    EXPECT_TRUE(Shown(popup->other));
    EXPECT_EQ(popup->other->text, "Come back later");
    EXPECT_TRUE(Shown(popup->notEnough)) << "a later message leaves the shortage labels as they were";
}

TEST_F(ErrorPopUp, ClosesTwoSecondsAfterTheFirstMessage) {
    popup->ShowErrorMessage(7);
    Wait(1.5f);
    popup->ShowErrorMessage(3);
    EXPECT_EQ(popup->errorMessage->text, "workers") << "the second message replaces the text";
    // This makes 1.9 seconds since the first message and the next wait makes 2.1. Had the second
    // message restarted the delay, the pop-up would stay open until 3.5.
    Wait(0.4f);
    EXPECT_TRUE(Open());
    Wait(0.2f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Shown(popup->errorMessage));
    EXPECT_FALSE(Shown(popup->notEnough));
}

TEST_F(ErrorPopUp, AnIndexWithoutATextSetsNone) {
    for (int index : {16, 20, -1}) {
        // A known message goes first, so finding "material" afterwards shows that the index
        // without a text changed nothing.
        popup->ShowErrorMessage(7);
        popup->ShowErrorMessage(index);
        EXPECT_TRUE(Open()) << index;
        EXPECT_EQ(popup->errorMessage->text, "material") << index;
    }
}

} // namespace
} // namespace myrmica
