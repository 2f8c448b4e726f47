/*
 * Runs two small components frame by frame in a bare scene: one sets a button's usability from the
 * length of two labels, the other shakes an object around its starting position. Each test builds
 * its objects, ticks the scene in steps of 1/60 s and reads the public fields afterwards.
 */
#include <gtest/gtest.h>

#include "map/MoveHexToScreen.h"
#include "runtime/Scene.h"
#include "ui/ButtonUnlocker.h"

namespace myrmica {
namespace {

TEST(ButtonUnlocker, TheSubmitButtonWaitsForThreeCharactersInBothFields) {
    struct Case {
        const char* title;
        const char* description;
        bool usable;
    };
    const Case cases[] = {
        {"Bug", "Crash", true}, {"Bu", "Crash", false}, {"Bug", "Cr", false},
        {"", "", false},        {"äöü", "ñaa", true}, // letters, not bytes: "äö" would be four bytes
        {"äö", "Crash", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.description);
        rt::Scene scene;
        auto& form = scene.CreateObject("Form");
        auto& title = scene.CreateObject("title", &form).AddComponent<rt::Label>(c.title);
        auto& description = scene.CreateObject("description", &form).AddComponent<rt::Label>(c.description);
        auto& submit = scene.CreateObject("submit", &form).AddComponent<rt::Button>();
        // Starts as the opposite of the expected state, so the check passes only if the unlocker
        // wrote the field during the tick.
        submit.interactable = !c.usable;
        auto& unlocker = form.AddComponent<ButtonUnlocker>();
        unlocker.title = &title;
        unlocker.description = &description;
        unlocker.submitButton = &submit;
        scene.Tick(1.f / 60);
        EXPECT_EQ(submit.interactable, c.usable);
        // It keeps checking as the player types.
        title.text += "xyz";
        description.text += "xyz";
        scene.Tick(1.f / 60);
        EXPECT_TRUE(submit.interactable);
    }
}

TEST(MoveHexToScreen, TremblesWithinAQuarterUnitOfWhereItStartedWithoutTouchingTheGameDraws) {
    rt::Scene scene(7);
    // Same seed, but never ticked: equal next numbers at the end show that the trembling drew
    // nothing from the scene's generator.
    rt::Scene untouched(7);
    auto& hex = scene.CreateObject("hex");
    const rt::Vec3 start{10.f, -4.f, 1754.f};
    hex.transform.localPosition = start;
    hex.AddComponent<MoveHexToScreen>();
    float farthest = 0.f;
    rt::Vec3 previous = start;
    int moves = 0;
    for (int frame = 0; frame < 300; ++frame) {
        scene.Tick(1.f / 60);
        const rt::Vec3 at = hex.transform.localPosition;
        farthest = std::max(farthest, (at - start).Length());
        moves += at == previous ? 0 : 1;
        previous = at;
    }
    // The slack covers float rounding: near 1754 neighbouring floats lie about 0.00012 apart.
    EXPECT_LE(farthest, MoveHexToScreen::kRadius + 1e-4f);
    EXPECT_GT(farthest, MoveHexToScreen::kRadius * 0.5f);
    // One move per frame, so no frame may repeat the position before it.
    EXPECT_EQ(moves, 300);
    EXPECT_EQ(scene.random().NextUInt(), untouched.random().NextUInt());
}

} // namespace
} // namespace myrmica
