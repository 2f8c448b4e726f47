// The nest's lesser pieces: the turning ant sign, the zombie ant and its frames, the beating
// wings of a flying drone, and the plaques that name the rooms.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "nest/DroneMovement.h"
#include "nest/RoatingAntSign.h"
#include "nest/RoomBadge.h"
#include "nest/WingBeat.h"
#include "nest/ZombieAnimator.h"
#include "nest/ZombieController.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"

namespace myrmica {
namespace {

// Steps small scenes by hand and reads back what the decorative components left on transforms,
// pictures and active flags. RunFor covers a span in equal frames; its clock is a running float
// sum, so the small slack keeps rounding from adding a frame at the end, as with 4.5 seconds in
// steps of 0.05, meant to be 90 ticks. Several tests call Tick(0) first, so that components start
// before any time passes. The arithmetic of TurnTowards and FrameAt is also tested on its own, and
// FrameAt then serves as the reference for the ticking test.
void RunFor(rt::Scene& scene, float seconds, float frame) {
    for (float t = 0.f; t < seconds - 1e-4f; t += frame) scene.Tick(frame);
}

TEST(RoatingAntSign, TurnsTwentyDegreesASecondAboutItsVerticalAxisOnly) {
    rt::Scene scene(1);
    auto& sign = scene.CreateObject("AntSign");
    // The x and z angles start away from zero, so a turn that overwrote the whole rotation would
    // show up in the exact comparisons below.
    sign.transform.localEulerAngles = {90.f, 0.f, 5.f};
    sign.AddComponent<RoatingAntSign>();
    RunFor(scene, 4.5f, 0.05f);
    EXPECT_NEAR(sign.transform.localEulerAngles.y, 90.f, 0.05f);
    RunFor(scene, 15.f, 0.05f);
    EXPECT_NEAR(sign.transform.localEulerAngles.y, 30.f, 0.05f) << "390 degrees is a turn and 30";
    EXPECT_EQ(sign.transform.localEulerAngles.x, 90.f);
    EXPECT_EQ(sign.transform.localEulerAngles.z, 5.f);
}

TEST(ZombieController, TurnsTheShorterWayTowardsItsMoveDirection) {
    struct Case {
        float from, t, expected;
    };
    // The target is 180 degrees. From -150 the shorter way is down to -180, 30 degrees off, so
    // half of it gives -165 rather than a long turn upwards. A t of 2 is held at 1: from 150 it
    // stops at 180 and does not overshoot to 210.
    for (const Case& c :
         {Case{90.f, 0.5f, 135.f}, Case{270.f, 0.5f, 225.f}, Case{-150.f, 0.5f, -165.f}, Case{150.f, 2.f, 180.f}, Case{180.f, 0.3f, 180.f}})
        EXPECT_NEAR(ZombieController::TurnTowards(c.from, ZombieController::kMoveDirection, c.t), c.expected, 1e-3f)
            << "from " << c.from << " by " << c.t;
}

TEST(ZombieController, MovesAlongMinusXAndALongFrameCountsAsOneSecond) {
    struct Case {
        float frame, expectedX, expectedAngle;
    };
    // moveSpeed 2, turnSpeed 0.5, from x = 100 facing 90 degrees.
    for (const Case& c : {Case{0.5f, 99.f, 112.5f}, Case{1.f, 98.f, 135.f}, Case{3.f, 98.f, 135.f}}) {
        rt::Scene scene(1);
        auto& zombie = scene.CreateObject("Zombie");
        zombie.transform.localPosition = {100.f, 7.f, 3.f};
        zombie.transform.localEulerAngles = {0.f, 0.f, 90.f};
        auto& walk = zombie.AddComponent<ZombieController>();
        walk.moveSpeed = 2.f;
        walk.turnSpeed = 0.5f;
        scene.Tick(0.f); // starts it
        // Half a second moves 2 * 0.5 = 1 to the left and turns by 0.5 * 0.5, a quarter of the 90
        // degrees still to go: 99 and 112.5. The 3-second frame must match the 1-second one, so a
        // stall cannot throw the zombie far along.
        scene.Tick(c.frame);
        EXPECT_NEAR(zombie.WorldPosition().x, c.expectedX, 1e-4f) << c.frame;
        EXPECT_EQ(zombie.WorldPosition().y, 7.f);
        EXPECT_EQ(zombie.WorldPosition().z, 3.f);
        EXPECT_NEAR(zombie.transform.localEulerAngles.z, c.expectedAngle, 1e-3f) << c.frame;
    }
}

TEST(ZombieController, ComesBackInAtTheRightEndOfItsStretch) {
    rt::Scene scene(1);
    auto& zombie = scene.CreateObject("Zombie");
    zombie.transform.localPosition = {11.f, 0.f, 0.f};
    auto& walk = zombie.AddComponent<ZombieController>();
    walk.moveSpeed = 2.f;
    walk.leftEnd = 10.f;
    walk.rightEnd = 50.f;
    walk.wrapAngle = 150.f;
    scene.Tick(0.f);
    scene.Tick(0.25f);
    EXPECT_NEAR(zombie.WorldPosition().x, 10.5f, 1e-4f);
    // Another 2 * 0.5 would take it from 10.5 to 9.5, past leftEnd at 10. It is put exactly on
    // rightEnd, and the half unit of overshoot is not carried over.
    scene.Tick(0.5f);
    EXPECT_EQ(zombie.WorldPosition().x, 50.f);
    // The angle goes back to wrapAngle before the turn of the same frame, which then covers half
    // of the 30 degrees from 150 to 180 and gives 165. With the two steps swapped it would read
    // 150.
    EXPECT_NEAR(zombie.transform.localEulerAngles.z, 150.f + 30.f * 0.5f, 1e-3f) << "it staggers in again";
}

TEST(ZombieAnimator, FrameIsTheWholeTimesFramesPerSecondModuloTheFrames) {
    ZombieAnimator frames;
    // With no pictures there is nothing to take the modulo by, so the answer is -1, which must not
    // be used as an index.
    EXPECT_EQ(frames.FrameAt(3.0), -1) << "no frames";
    frames.sprites = {rt::Picture::Named("a"), rt::Picture::Named("b"), rt::Picture::Named("c")};
    frames.framesPerSecond = 2.f;
    struct Case {
        double seconds;
        int frame;
    };
    // At two frames a second 1.2 gives 2.4, cut to 2; 1.5 gives 3, which wraps to 0; 100.25 gives
    // 200, and 200 modulo 3 is 2.
    for (const Case& c : {Case{0.0, 0}, Case{0.49, 0}, Case{0.5, 1}, Case{1.2, 2}, Case{1.5, 0}, Case{100.25, 2}})
        EXPECT_EQ(frames.FrameAt(c.seconds), c.frame) << c.seconds;
}

// The update is asked for every frame after 0 to 6 whole seconds: the picture follows the
// clock from then on, with the asked-for updates never piling up beyond those six seconds.
TEST(ZombieAnimator, KeepsUpWithTheClockThroughTheUpdatesItAsksFor) {
    rt::Scene scene(3);
    auto& zombie = scene.CreateObject("Zombie");
    auto& sprite = zombie.AddComponent<rt::Sprite>(rt::Picture::Named("start"));
    auto& frames = zombie.AddComponent<ZombieAnimator>();
    frames.sprites = {rt::Picture::Named("a"), rt::Picture::Named("b"), rt::Picture::Named("c"), rt::Picture::Named("d")};
    frames.framesPerSecond = 1.5f;
    frames.target = &sprite;
    constexpr float kFrame = 1.f / 60.f;
    // The start picture is recorded before the first tick, since an update may replace it at once;
    // that makes five names with the four frames.
    std::set<std::string> shown{sprite.picture.name};
    int inStep = 0, checked = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        scene.Tick(kFrame);
        // One update is asked for per frame and none waits longer than kLongestWait, so the queue
        // cannot outgrow the frames in that span. The bound adds a second and one update of room:
        // 60 * 7 + 1 = 421 for a wait of six.
        ASSERT_LE(frames.PendingUpdates(), 60u * (ZombieAnimator::kLongestWait + 1) + 1);
        shown.insert(sprite.picture.name);
        if (scene.timeExact() > ZombieAnimator::kLongestWait) {
            ++checked;
            // The picture changes when a due update runs, so it may trail the clock briefly after
            // a frame change. Hence the count, and a pass mark of nine tenths instead of a check
            // on each tick.
            inStep += sprite.picture.name == frames.sprites[static_cast<std::size_t>(frames.FrameAt(scene.timeExact()))].name;
        }
    }
    EXPECT_EQ(shown.size(), 5u) << "the start picture, then every frame";
    EXPECT_GT(inStep, checked * 9 / 10);
}

TEST(WingBeat, OnlyAFlyingDronesWingsBeat) {
    rt::Scene scene(1);
    auto& drone = scene.CreateObject("FlyingDrone");
    auto& flight = drone.AddComponent<DroneMovement>();
    auto& wings = scene.CreateObject("Wings", &drone);
    wings.AddComponent<WingBeat>().drone = &flight;
    scene.Tick(0.f);
    flight.animating = false;
    for (int i = 0; i < 30; ++i) {
        scene.Tick(1.f / 60.f);
        // The flag is set by hand around every tick, so the result does not hang on what
        // DroneMovement does with it meanwhile.
        flight.animating = false;
        ASSERT_EQ(wings.transform.localScale.y, 1.f) << "resting before the flight";
    }
    float narrowest = 1.f, widest = 0.f;
    for (int i = 0; i < 60; ++i) {
        flight.animating = true;
        scene.Tick(1.f / 60.f);
        narrowest = std::min(narrowest, wings.transform.localScale.y);
        widest = std::max(widest, wings.transform.localScale.y);
    }
    EXPECT_GE(narrowest, WingBeat::kNarrowest - 1e-4f);
    // Staying within bounds would also hold for wings that barely move; this and the next check
    // demand nearly the full swing within one second.
    EXPECT_LT(narrowest, 0.55f);
    EXPECT_GT(widest, 0.95f);
    EXPECT_EQ(wings.transform.localScale.x, 1.f);
}

TEST(RoomBadge, RepeatsTheRoomsPictureButMarksNoObstacle) {
    rt::Scene scene(1);
    const rt::Picture stone = rt::Picture::FromEmoji("stone");
    auto& body = scene.CreateObject("BaseRoom");
    auto& interior = scene.CreateObject("interior", &body).AddComponent<rt::Sprite>(stone);
    auto& plaque = scene.CreateObject("Badge", &body);
    auto& icon = scene.CreateObject("Icon", &plaque).AddComponent<rt::Sprite>(stone);
    // The badge sits on the body and not on the plaque, so it keeps running while the plaque is
    // switched off and can switch it on again.
    auto& badge = body.AddComponent<RoomBadge>();
    badge.interior = &interior;
    badge.plaque = &plaque;
    badge.icon = &icon;
    // The interior starts with this same picture, which is how the badge recognises a room that
    // gets no plaque.
    badge.unmarked = stone;
    scene.Tick(0.f);
    EXPECT_FALSE(plaque.activeSelf()) << "an obstacle";
    interior.picture = rt::Picture::FromEmoji("crown");
    scene.Tick(0.1f);
    EXPECT_TRUE(plaque.activeSelf());
    EXPECT_EQ(icon.picture, interior.picture);
}

} // namespace
} // namespace myrmica
