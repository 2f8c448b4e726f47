#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/Scene.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"

namespace {

using rt::Physics;
using rt::TriggerArea;
using rt::Vec3;

std::vector<std::string> Names(const std::vector<TriggerArea*>& areas) {
    std::vector<std::string> out;
    for (auto* a : areas) out.push_back(a->gameObject().parent() ? a->gameObject().parent()->name() : a->gameObject().name());
    return out;
}

// Flat-topped hexes as the map lays them: rows 93.5 apart, tiles of a row 323 apart, even
// rows shifted right by 161.5. A tile touches the two tiles two rows away in its column (187)
// and four in the rows next to it (186.6); the nearest tile it does not touch is beside it in
// its row (323). Each tile has a clickable area child.
class HexField : public ::testing::Test {
protected:
    static constexpr float kRowStep = 93.5f;
    static constexpr float kColStep = 323.f;
    // Range 1 (radius 100) must reach 187 but not 323, so the radius lies in [87, 223); range 2
    // (radius 200) must reach the whole second ring, out to four rows away (374), but not the
    // third, which starts a row over and 484.5 across (493.4): [174, 293). Both hold in [174, 223).
    static constexpr float kAreaRadius = 200.f;

    void SetUp() override {
        map = &scene.CreateObject("Map");
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 5; ++c) {
                auto& tile = scene.CreateObject(std::to_string(r) + " " + std::to_string(c), map);
                tile.transform.localPosition = Centre(r, c);
                auto& click = scene.CreateObject("ClickArea", &tile);
                TriggerArea::AddSphere(click, kAreaRadius);
            }
    }
    static Vec3 Centre(int r, int c) { return {c * kColStep + (r % 2 == 0 ? kColStep * 0.5f : 0.f), r * kRowStep, 0}; }
    // Through the map object: the scene-wide search skips inactive objects.
    rt::SceneObject& ClickArea(int r, int c) { return *map->Find(std::to_string(r) + " " + std::to_string(c) + "/ClickArea"); }

    rt::Scene scene;
    rt::SceneObject* map = nullptr;
};

TEST_F(HexField, RadiusHundredReachesExactlyTheSixTouchingTiles) {
    // Tile (4, 2), an even row: rows 2 and 6 lie straight above and below, rows 3 and 5 on
    // both sides (columns 2 and 3, the odd rows lying half a tile to the left).
    EXPECT_NEAR(Distance(Centre(4, 2), Centre(3, 2)), 186.6f, 0.1f);
    EXPECT_NEAR(Distance(Centre(4, 2), Centre(2, 2)), 187.f, 0.1f);
    const auto found = Physics::OverlapSphere(scene, Centre(4, 2), 100);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"2 2", "3 2", "3 3", "4 2", "5 2", "5 3", "6 2"}));
    // Range 2 reaches the next ring as well, and no further.
    EXPECT_EQ(Physics::OverlapSphere(scene, Centre(4, 2), 200).size(), 19u);
    // At the field's edge there are fewer.
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, Centre(0, 0), 100)), (std::vector<std::string>{"0 0", "1 0", "1 1", "2 0"}));
}

TEST_F(HexField, QueriesSkipSwitchedOffAreasAndOtherLayers) {
    ClickArea(3, 2).SetActive(false);
    ClickArea(5, 2).GetComponent<TriggerArea>()->SetEnabled(false);
    ClickArea(3, 3).SetLayer(5);
    auto found = Physics::OverlapSphere(scene, Centre(4, 2), 100, ~rt::LayerMask::Of(5));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"2 2", "4 2", "5 3", "6 2"}));
    // Re-enabled areas come back in hierarchy order, not in the order they were re-enabled.
    ClickArea(5, 2).GetComponent<TriggerArea>()->SetEnabled(true);
    ClickArea(3, 2).SetActive(true);
    found = Physics::OverlapSphere(scene, Centre(4, 2), 100, rt::LayerMask::Of(0));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"2 2", "3 2", "4 2", "5 2", "5 3", "6 2"}));
    scene.Destroy(map->Find("2 2"));
    EXPECT_EQ(Physics::OverlapSphere(scene, Centre(4, 2), 100, rt::LayerMask::Of(0)).size(), 5u);
}

TEST(Physics, BoxesOverlapAndTouchingCounts) {
    rt::Scene scene;
    auto& room = scene.CreateObject("Room");
    room.transform.localPosition = {10, 0, 0};
    auto& box = TriggerArea::AddBox(room, {4, 2, 2});
    EXPECT_TRUE(box.OverlapsSphere({13, 0, 0}, 1)); // touches the face at x = 12
    EXPECT_FALSE(box.OverlapsSphere({13.1f, 0, 0}, 1));
    EXPECT_TRUE(box.OverlapsSphere({13, 2, 0}, 1.5f)); // near the edge: 1.414 from it
    EXPECT_FALSE(box.OverlapsSphere({13, 2, 0}, 1.4f));
    auto& other = scene.CreateObject("Other");
    other.transform.localPosition = {14, 1, 0};
    auto& box2 = TriggerArea::AddBox(other, {4, 2, 2});
    EXPECT_TRUE(box.Overlaps(box2));
    other.transform.localPosition = {14.5f, 1, 0};
    EXPECT_FALSE(box.Overlaps(box2));
}

TEST(Physics, RaycastFindsTheNearestEnteredArea) {
    rt::Scene scene;
    auto& far = scene.CreateObject("Far");
    far.transform.localPosition = {0, 0, 50};
    TriggerArea::AddSphere(far, 5);
    auto& nearRoom = scene.CreateObject("Room");
    nearRoom.transform.localPosition = {0, 0, 20};
    nearRoom.SetTag("Room");
    TriggerArea::AddBox(nearRoom, {10, 10, 2});
    auto& aside = scene.CreateObject("Aside");
    aside.transform.localPosition = {30, 0, 10};
    TriggerArea::AddSphere(aside, 5);

    const rt::Ray ray{{0, 0, -10}, {0, 0, 1}};
    auto hit = Physics::Raycast(scene, ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->area->gameObject().tag(), "Room");
    EXPECT_NEAR(hit->distance, 29, 1e-4f);
    EXPECT_NEAR(hit->point.z, 19, 1e-4f);

    // Limited distance, masks and a switched-off room.
    EXPECT_FALSE(Physics::Raycast(scene, ray, 28).has_value());
    nearRoom.SetLayer(3);
    hit = Physics::Raycast(scene, ray, 100, ~rt::LayerMask::Of(3));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->area->gameObject().name(), "Far");
    EXPECT_NEAR(hit->distance, 55, 1e-4f);
    far.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(scene, ray, 100, ~rt::LayerMask::Of(3)).has_value());

    // A ray that starts inside an area does not hit it; one that points away misses.
    EXPECT_FALSE(Physics::Raycast(scene, {{30, 0, 10}, {1, 0, 0}}, 100, rt::LayerMask::Everything).has_value());
    EXPECT_FALSE(Physics::Raycast(scene, {{0, 0, -10}, {0, 0, -1}}).has_value());
    // A slanted ray into the side sphere.
    hit = Physics::Raycast(scene, {{0, 0, 10}, {1, 0, 0}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->area->gameObject().name(), "Aside");
    EXPECT_NEAR(hit->distance, 25, 1e-4f);
}

// Counts the trigger entries its object sees, by the other object's name.
class EntryCounter : public rt::Component {
public:
    std::vector<std::string> entries;

protected:
    void OnTriggerEnter(rt::Component& other) override { entries.push_back(other.gameObject().name()); }
};

TEST(Physics, TriggerEnterFiresOncePerEntryForBothObjects) {
    rt::Scene scene;
    auto& hex = scene.CreateObject("flathex");
    TriggerArea::AddSphere(hex, 90);
    auto& hexSeen = hex.AddComponent<EntryCounter>();
    auto& ant = scene.CreateObject("Ant");
    ant.transform.localPosition = {-200, 0, 0};
    auto& body = ant.AddComponent<TriggerArea>();
    body.radius = 2;
    body.movingBody = true;
    auto& antSeen = ant.AddComponent<EntryCounter>();
    // A second, resting figure: resting areas never see each other.
    auto& rock = scene.CreateObject("Rock");
    rock.transform.localPosition = {0, 50, 0};
    TriggerArea::AddSphere(rock, 10);

    auto walkTo = [&](float x) {
        ant.transform.localPosition.x = x;
        scene.Tick(0.016f);
    };
    walkTo(-150);
    EXPECT_TRUE(antSeen.entries.empty());
    walkTo(-88); // enters the hex
    walkTo(-50);
    walkTo(0);
    EXPECT_EQ(antSeen.entries, (std::vector<std::string>{"flathex"}));
    EXPECT_EQ(hexSeen.entries, (std::vector<std::string>{"Ant"}));
    walkTo(150); // leaves
    walkTo(80);  // enters again
    EXPECT_EQ(antSeen.entries, (std::vector<std::string>{"flathex", "flathex"}));
    EXPECT_TRUE(rock.GetComponent<TriggerArea>()->OverlapsSphere(hex.WorldPosition(), 90));

    // Switched off while inside and on again: a new entry. A disabled listener hears nothing.
    antSeen.SetEnabled(false);
    body.SetEnabled(false);
    scene.Tick(0.016f);
    body.SetEnabled(true);
    scene.Tick(0.016f);
    EXPECT_EQ(antSeen.entries.size(), 2u);
    EXPECT_EQ(hexSeen.entries.size(), 3u);

    // A destroyed mover is forgotten at once.
    scene.Destroy(&ant);
    scene.Tick(0.016f);
    EXPECT_EQ(hexSeen.entries.size(), 3u);
}

TEST(Physics, TwoMovingBodiesMeetOnce) {
    rt::Scene scene;
    auto& a = scene.CreateObject("A");
    auto& areaA = TriggerArea::AddSphere(a, 1);
    areaA.movingBody = true;
    auto& seenA = a.AddComponent<EntryCounter>();
    auto& b = scene.CreateObject("B");
    b.transform.localPosition = {10, 0, 0};
    auto& areaB = b.AddComponent<TriggerArea>();
    areaB.radius = 1;
    areaB.movingBody = true;
    auto& seenB = b.AddComponent<EntryCounter>();
    scene.Tick(0.016f);
    b.transform.localPosition = {1.5f, 0, 0};
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    EXPECT_EQ(seenA.entries, (std::vector<std::string>{"B"}));
    EXPECT_EQ(seenB.entries, (std::vector<std::string>{"A"}));
    // One of them halting while they touch is still the same contact.
    areaA.movingBody = false;
    scene.Tick(0.016f);
    EXPECT_EQ(seenB.entries.size(), 1u);
}

} // namespace
