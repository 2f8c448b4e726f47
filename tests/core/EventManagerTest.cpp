/*
 * Checks how listeners join, hear and leave the event bus, an EventManager component that the
 * static calls find through the scene they are given. A registration is made of an event name, an
 * owner pointer used as the key for leaving, and a callback whose parameters decide whether it
 * belongs to the generic or the tile events. FeedListener ties registration to a component's
 * activity, while the other tests use addresses of local variables as keys. The last tests take
 * the bus away, because leaving has to work silently in a scene that no longer has one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "runtime/Scene.h"

namespace myrmica {
namespace {

// Registers for the feed's two events while active, as the map event feed does.
class FeedListener : public rt::Component {
public:
    // The vector is kept by reference and can be destroyed before the scene, as in
    // AListenerFollowsItsComponentsActivity, where it is declared later. OnDisable therefore has
    // to stay clear of heard_.
    explicit FeedListener(std::vector<std::string>& heard) : heard_(heard) {}

protected:
    // Both callbacks capture this, so each registration made here needs its counterpart in
    // OnDisable, or the bus would keep calling into a component that has left.
    void OnEnable() override {
        EventManager::StartListening(scene(), EventManager::TileEventName, this,
                                     [this](const std::string& message, Tile*) { heard_.push_back(message); });
        EventManager::StartListening(scene(), "ge_nextturn", this, [this] { heard_.push_back("next"); });
    }
    void OnDisable() override {
        // Leaving passes no callback that could tell the two kinds of event apart, so tile events
        // have their own function for it.
        EventManager::StopTileListening(scene(), EventManager::TileEventName, this);
        EventManager::StopListening(scene(), "ge_nextturn", this);
    }

private:
    std::vector<std::string>& heard_;
};

TEST(EventManager, TriggeringANameNobodyListensToDoesNothingAndCreatesNoEntry) {
    rt::Scene scene;
    auto& bus = scene.CreateObject("bus").AddComponent<EventManager>();
    EventManager::TriggerEvent(scene, EventManager::TileEventName, "TE_scouted", nullptr);
    EventManager::TriggerEvent(scene, "ge_nextturn");
    EXPECT_FALSE(bus.HasTileEntry(EventManager::TileEventName));
    EXPECT_FALSE(bus.HasGenericEntry("ge_nextturn"));
    EXPECT_TRUE(scene.log().Entries().empty());
}

// The key a is registered twice and so is called twice. One StopListening removes a single
// registration, the newest of that key: from a, b, a2 it takes a2, and once b has left too, the
// next trigger reaches "a" alone.
TEST(EventManager, ListenersRunInOrderOncePerRegistrationAndLeaveOneAtATime) {
    rt::Scene scene;
    auto& bus = scene.CreateObject("bus").AddComponent<EventManager>();
    std::vector<std::string> calls;
    int a = 0, b = 0;
    EventManager::StartListening(scene, "ge_nextturn", &a, [&] { calls.push_back("a"); });
    EventManager::StartListening(scene, "ge_nextturn", &b, [&] { calls.push_back("b"); });
    EventManager::StartListening(scene, "ge_nextturn", &a, [&] { calls.push_back("a2"); });
    EventManager::TriggerEvent(scene, "ge_nextturn");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a2"}));

    calls.clear();
    EventManager::StopListening(scene, "ge_nextturn", &a);
    EventManager::StopListening(scene, "ge_nextturn", &b);
    EventManager::StopListening(scene, "ge_nextturn", &b); // not registered any more: nothing
    EventManager::TriggerEvent(scene, "ge_nextturn");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    calls.clear();
    EventManager::StopListening(scene, "ge_nextturn", &a);
    EventManager::TriggerEvent(scene, "ge_nextturn");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(bus.HasGenericEntry("ge_nextturn")); // the entry stays, empty
}

// Name and key are the same for both registrations, so just the callback's signature separates
// them. Each trigger must reach its own kind: the one with a message adds to tile, the bare one
// raises generic to 1.
TEST(EventManager, GenericAndTileEventsOfOneNameDoNotMeet) {
    rt::Scene scene;
    scene.CreateObject("bus").AddComponent<EventManager>();
    int generic = 0;
    std::vector<std::string> tile;
    int key = 0;
    EventManager::StartListening(scene, "shared", &key, [&] { ++generic; });
    EventManager::StartListening(scene, "shared", &key, [&](const std::string& m, Tile*) { tile.push_back(m); });
    EventManager::TriggerEvent(scene, "shared", "TE_explored", nullptr);
    EXPECT_EQ(generic, 0);
    EXPECT_EQ(tile, (std::vector<std::string>{"TE_explored"}));
    EventManager::TriggerEvent(scene, "shared");
    EXPECT_EQ(generic, 1);
    EXPECT_EQ(tile.size(), 1u);
}

TEST(EventManager, AListenerFollowsItsComponentsActivity) {
    rt::Scene scene;
    scene.CreateObject("bus").AddComponent<EventManager>();
    std::vector<std::string> heard;
    auto& feed = scene.CreateObject("feed");
    feed.AddComponent<FeedListener>(heard);
    EventManager::TriggerEvent(scene, EventManager::TileEventName, "TE_returning", nullptr);
    // An event sent while the feed is inactive is lost rather than queued, so TE_tileFrozen is
    // missing from the expected list even after the feed comes back.
    feed.SetActive(false);
    EventManager::TriggerEvent(scene, EventManager::TileEventName, "TE_tileFrozen", nullptr);
    feed.SetActive(true);
    EventManager::TriggerEvent(scene, "ge_nextturn");
    EXPECT_EQ(heard, (std::vector<std::string>{"TE_returning", "next"}));
}

TEST(EventManager, WithoutABusTheCallIsLoggedAndIgnored) {
    rt::Scene scene;
    int key = 0;
    EventManager::StartListening(scene, "ge_nextturn", &key, [] {});
    EventManager::TriggerEvent(scene, "ge_nextturn");
    // StartListening and TriggerEvent leave one entry each; the count must still be 2 after
    // StopListening.
    ASSERT_EQ(scene.log().Entries().size(), 2u);
    EXPECT_EQ(scene.log().Entries()[0].level, rt::LogLevel::Error);
    // Leaving needs no bus and looks for none.
    EventManager::StopListening(scene, "ge_nextturn", &key);
    EXPECT_EQ(scene.log().Entries().size(), 2u);
}

// The vector and the log are created before the scene and outlive scene.reset(), so both can be
// read afterwards. The shared log is what makes errors raised during the teardown visible.
TEST(EventManager, LeavingWhileTheSceneIsTornDownNeitherFailsNorCreatesABus) {
    std::vector<std::string> heard;
    auto log = std::make_shared<rt::Log>();
    auto scene = std::make_unique<rt::Scene>();
    scene->UseLog(log);
    // The bus comes first, so it is gone by the time the feed leaves.
    scene->CreateObject("bus").AddComponent<EventManager>();
    scene->CreateObject("feed").AddComponent<FeedListener>(heard);
    EventManager::TriggerEvent(*scene, "ge_nextturn");
    scene.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"next"}));
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list when the check passes.
    EXPECT_TRUE(log->Entries().empty()) << log->Entries().front().text;
}

TEST(EventManager, ABusThatIsGoneIsNotCalledAgain) {
    rt::Scene scene;
    auto& busObject = scene.CreateObject("bus");
    busObject.AddComponent<EventManager>();
    std::vector<std::string> heard;
    auto& feed = scene.CreateObject("feed");
    feed.AddComponent<FeedListener>(heard);
    scene.Destroy(&busObject);
    // Destroying has to be completed here, before the feed is switched off, so that OnDisable
    // really runs without a bus.
    scene.FlushDestroyed();
    feed.SetActive(false); // leaves without a bus: silent
    EXPECT_TRUE(scene.log().Entries().empty());
}

} // namespace
} // namespace myrmica
