/*
 * Checks the scene: the order of the calls a component gets as objects are created, ticked,
 * switched off and destroyed, then searching, reparenting, single-instance components, timers and
 * frame requests. The lifecycle tests attach Probe components that write to one journal and
 * compare it whole, so a missing, extra or misplaced call fails. Destroying takes two steps:
 * Destroy marks the target, and a later flush, during a tick or through FlushDestroyed, makes the
 * last calls and frees it. A journal must outlive the probes that write to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/MonoSingleton.h"
#include "runtime/Scene.h"
#include "runtime/Weak.h"

namespace {

using rt::Scene;
using rt::SceneObject;

// Writes every lifecycle call into a shared journal.
class Probe : public rt::Component {
public:
    Probe(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    // The hooks run after the call has been written down, so whatever a hook sets off appears in
    // the journal behind the call that caused it.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onDestroy;

protected:
    void Awake() override {
        journal_.push_back(id_ + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { journal_.push_back(id_ + ".OnEnable"); }
    void OnDisable() override { journal_.push_back(id_ + ".OnDisable"); }
    void Start() override { journal_.push_back(id_ + ".Start"); }
    void Update() override {
        journal_.push_back(id_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        journal_.push_back(id_ + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    // Held by reference, so that several probes share one journal and their calls can be compared
    // in order.
    std::vector<std::string>& journal_;
    std::string id_;
};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, CallsComeInOrderAcrossFrames) {
    // Declared outside the scene's block, because the scene's destructor still writes to it.
    Journal j;
    {
        Scene scene;
        auto& o = scene.CreateObject("a");
        o.AddComponent<Probe>(j, "a");
        // On an active object Awake and OnEnable run inside AddComponent itself; Start waits for
        // the first tick.
        EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
        scene.Tick(0.016f);
        scene.Tick(0.016f);
        o.SetActive(false);
        o.SetActive(true);
        // Awake and Start come once in a component's life. Switching the object off and on repeats
        // only the OnDisable and OnEnable pair.
        EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.OnDisable", "a.OnEnable"}));
        j.clear();
    }
    // Tearing the scene down is quitting: the last calls still come.
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST(SceneLifecycle, InactiveObjectWakesOnFirstActivation) {
    Journal j;
    Scene scene;
    auto& parent = scene.CreateObject("p");
    parent.SetActive(false);
    auto& child = scene.CreateObject("c", &parent);
    auto& probe = child.AddComponent<Probe>(j, "c");
    scene.Tick(0.1f);
    EXPECT_TRUE(j.empty());
    // Switching the component off separates two conditions: Awake needs only an active object,
    // while OnEnable needs an enabled component as well.
    probe.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake"}));
    probe.SetEnabled(true);
    scene.Tick(0.1f);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST(SceneLifecycle, DestroyDuringUpdateIsSafeAndDeferred) {
    Journal j;
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    auto& child = scene.CreateObject("b-child", &b);
    // Becomes empty once the object is gone, so the test can ask about the child without touching
    // freed memory.
    rt::Weak<SceneObject> weakChild(&child);
    bool armed = false;
    a.AddComponent<Probe>(j, "a").onUpdate = [&](Probe&) {
        if (armed) scene.Destroy(&b);
    };
    b.AddComponent<Probe>(j, "b");
    child.AddComponent<Probe>(j, "bc");
    // With armed still false, b starts and updates normally here, so its missing update in the
    // next tick can only come from the destroy.
    scene.Tick(0.f); // Start + first updates
    j.clear();
    armed = true;
    scene.Tick(0.f);
    // b was destroyed by a before its own update: it neither updates nor survives the frame.
    EXPECT_EQ(j, (Journal{"a.Update", "b.OnDisable", "b.OnDestroy", "bc.OnDisable", "bc.OnDestroy"}));
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.Roots().size(), 1u);
}

// A last call may remove more: what it removes, before or after it in the removal order,
// gets its own last calls before it is freed, and nothing else is touched.
TEST(SceneLifecycle, WhatALastCallRemovesHasItsOwnLastCalls) {
    Journal j;
    Scene scene;
    auto& early = scene.CreateObject("early");
    auto& dying = scene.CreateObject("dying");
    auto& late = scene.CreateObject("late");
    auto& lateChild = scene.CreateObject("late-child", &late);
    auto& bystander = scene.CreateObject("bystander", &late);
    early.AddComponent<Probe>(j, "early");
    late.AddComponent<Probe>(j, "late");
    lateChild.AddComponent<Probe>(j, "lateChild");
    bystander.AddComponent<Probe>(j, "bystander");
    dying.AddComponent<Probe>(j, "dying").onDestroy = [&](Probe&) {
        // This removes just the component, and the object "early" stays; the next line removes a
        // whole object.
        scene.Destroy(early.GetComponent<Probe>());
        scene.Destroy(&lateChild);
    };
    rt::Weak<SceneObject> weakChild(&lateChild);
    j.clear();
    scene.Destroy(&dying);
    scene.FlushDestroyed();
    // The order is not that of the Destroy calls: lateChild was asked for second, yet its last
    // calls come before those of early's component.
    EXPECT_EQ(j, (Journal{"dying.OnDisable", "dying.OnDestroy", "lateChild.OnDisable", "lateChild.OnDestroy", "early.OnDisable",
                          "early.OnDestroy"}));
    EXPECT_EQ(early.GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(late.ChildCount(), 1u);
    EXPECT_NE(late.GetComponent<Probe>(), nullptr);
    EXPECT_NE(bystander.GetComponent<Probe>(), nullptr);
    // Of the three roots only "dying" is gone; "early" remains without its probe, and "late" with
    // one of its two children.
    EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST(SceneLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;
    Scene scene;
    auto& a = scene.CreateObject("a");
    bool added = false;
    // The flag keeps the hook from adding another probe on each later update.
    a.AddComponent<Probe>(j, "a").onUpdate = [&](Probe& p) {
        if (!added) p.gameObject().AddComponent<Probe>(j, "late");
        added = true;
    };
    scene.Tick(0.f);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "late.Awake", "late.OnEnable"}));
    j.clear();
    scene.Tick(0.f);
    // Starts run ahead of the frame's updates: late.Start comes before a.Update, although a is the
    // older component.
    EXPECT_EQ(j, (Journal{"late.Start", "a.Update", "late.Update"}));
}

TEST(SceneLifecycle, PrefabCopyIsCompleteBeforeItWakes) {
    Journal j;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    // The hook is assigned after AddComponent has returned, so it can run only because a copy's
    // Awake calls are held back until the whole copy is built. On an ordinary active object Awake
    // would already be over by then, and neither legs line would be written.
    rt::Prefab prefab{"figure", [&](SceneObject& root) {
                          root.AddComponent<Probe>(j, "root").onAwake = [&](Probe& p) {
                              // The child built after this component already exists when it wakes.
                              j.push_back(p.gameObject().Find("legs") ? "legs-found" : "legs-missing");
                          };
                          auto& legs = root.scene().CreateObject("legs", &root);
                          legs.AddComponent<Probe>(j, "legs");
                      }};
    auto& one = scene.Instantiate(prefab, {1, 2, 0}, {0, 0, 90}, &parent);
    auto& two = scene.Instantiate(prefab, {5, 0, 0}, {}, &parent);
    EXPECT_EQ(j, (Journal{"root.Awake", "legs-found", "root.OnEnable", "legs.Awake", "legs.OnEnable", "root.Awake", "legs-found",
                          "root.OnEnable", "legs.Awake", "legs.OnEnable"}));
    // The build function runs afresh for each copy, so the two share no children.
    EXPECT_NE(one.Find("legs"), two.Find("legs"));
    EXPECT_EQ(one.parent(), &parent);
    EXPECT_FLOAT_EQ(one.WorldPosition().x, 1.f);
    // The copy's rotation turns its children: legs at local (1,0,0) end up at (1, 3, 0).
    one.Find("legs")->transform.localPosition = {1, 0, 0};
    // Turning (1, 0, 0) by 90 degrees about z gives (0, 1, 0); adding the copy's position (1, 2,
    // 0) gives (1, 3, 0).
    EXPECT_NEAR(one.Find("legs")->WorldPosition().x, 1.f, 1e-5);
    EXPECT_NEAR(one.Find("legs")->WorldPosition().y, 3.f, 1e-5);
}

TEST(SceneFind, PathsTagsAndInactiveObjects) {
    Scene scene;
    auto& room = scene.CreateObject("RoomCollection");
    auto& nav = scene.CreateObject("NavPoints", &room);
    auto& deep = scene.CreateObject("Point 3", &nav);
    deep.SetTag("Room");
    EXPECT_EQ(room.Find("NavPoints"), &nav);
    EXPECT_EQ(room.Find("NavPoints/Point 3"), &deep);
    EXPECT_EQ(room.Find("NavPoints/Nope"), nullptr);
    EXPECT_EQ(room.Find(""), &room);
    EXPECT_EQ(scene.Find("RoomCollection/NavPoints/Point 3"), &deep);
    // A bare name is found at any depth, not just among the roots.
    EXPECT_EQ(scene.Find("Point 3"), &deep);
    EXPECT_EQ(scene.FindWithTag("Room"), &deep);
    // Only nav is switched off, but deep counts as inactive with it, because an object is active
    // only if its parents are.
    nav.SetActive(false);
    // Children are found by path whatever their state; scene-wide searches see only active ones.
    EXPECT_EQ(room.Find("NavPoints/Point 3"), &deep);
    EXPECT_EQ(scene.Find("Point 3"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Room"), nullptr);
    EXPECT_EQ(deep.Path(), "RoomCollection/NavPoints/Point 3");
}

// A kind looked for through an interface, as the driver looks for its controls.
class Marked {
public:
    virtual ~Marked() = default;
};
// Component and Marked are unrelated types that meet only here; PlainPart below is the
// counterexample, a component that is not Marked.
class MarkedPart : public rt::Component, public Marked {};
class PlainPart : public rt::Component {};

// The kinds the scene keeps lists of answer as a search of the whole scene does, in its order,
// as the tree changes under them; a kind once missing is found as soon as one is attached.
TEST(SceneFind, TrackedKindsAndMissingKindsFollowTheTree) {
    Scene scene;
    // The full search is the yardstick: the kept list must give the same pointers in the same
    // order, once with inactive objects included (true) and once without (false).
    const auto same = [&](const char* step) {
        EXPECT_EQ(scene.TrackedObjectsOfType<Marked>(true), scene.FindObjectsOfType<Marked>(true)) << step;
        EXPECT_EQ(scene.TrackedObjectsOfType<Marked>(false), scene.FindObjectsOfType<Marked>(false)) << step;
    };
    EXPECT_EQ(scene.FindObjectOfType<Marked>(true), nullptr);
    // Records that a search came up empty. The note has to fall as soon as a Marked is attached,
    // or later lookups would miss it.
    scene.NoteMissing<Marked>();
    SceneObject& a = scene.CreateObject("a");
    SceneObject& child = scene.CreateObject("child", &a);
    child.AddComponent<PlainPart>();
    EXPECT_TRUE(scene.KnownMissing<Marked>()) << "another kind leaves it missing";
    child.AddComponent<MarkedPart>();
    EXPECT_FALSE(scene.KnownMissing<Marked>());
    same("one");
    a.AddComponent<MarkedPart>(); // the parent's own comes before its child's
    SceneObject& b = scene.CreateObject("b");
    MarkedPart& inB = b.AddComponent<MarkedPart>();
    b.AddComponent<MarkedPart>();
    same("parent, child and a second root");
    b.SetAsFirstSibling();
    // Moves the child out of a, so that destroying a further down does not take it along.
    child.SetParent(&b);
    same("moved");
    b.SetActive(false);
    same("inactive");
    scene.Destroy(&inB);
    // In the gap between Destroy and the flush, both ways of searching must still agree.
    same("destroyed, not yet removed");
    scene.FlushDestroyed();
    scene.Destroy(&a);
    scene.FlushDestroyed();
    same("removed");
    // Four parts were attached. Those destroyed are inB and the one on a, which leaves b's second
    // part and the child's. Both sit under the inactive b, so only a search that includes inactive
    // objects sees them.
    EXPECT_EQ(scene.TrackedObjectsOfType<Marked>(true).size(), 2u);
}

TEST(SceneObjectTree, ReparentingKeepsOrderAndRejectsCycles) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b", &a);
    auto& c = scene.CreateObject("c", &a);
    a.SetParent(&b); // a cycle: ignored
    EXPECT_EQ(a.parent(), nullptr);
    // The children were b, c; moving b to the end makes them c, b.
    b.SetAsLastSibling();
    EXPECT_EQ(a.Child(0), &c);
    EXPECT_EQ(a.Child(1), &b);
    c.transform.localPosition = {10, 0, 0};
    b.transform.localPosition = {3, 0, 0};
    // The true keeps the world position, so the local one is worked out again: 3 - 10 = -7.
    b.SetParent(&c, true);
    EXPECT_NEAR(b.WorldPosition().x, 3.f, 1e-5);
    EXPECT_NEAR(b.transform.localPosition.x, -7.f, 1e-5);
}

// The class name shows up in the temporary object's name and in the log messages, so renaming it
// means changing the texts expected below.
class Colony : public rt::MonoSingleton<Colony> {
public:
    int value = 0;
};

TEST(MonoSingletonTest, RegistrationTemporaryInstanceAndDuplicates) {
    Scene scene;
    // None in the scene: a temporary one is made and reused.
    Colony* temp = Colony::Instance(scene);
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(temp->IsTemporaryInstance());
    EXPECT_EQ(temp->gameObject().name(), "Temp Instance of Colony");
    EXPECT_TRUE(scene.log().Contains("No instance of Colony, a temporary one is created."));
    EXPECT_EQ(Colony::Instance(scene), temp);

    // A second one destroys itself at once and the first stays registered.
    auto& other = scene.CreateObject("colony2").AddComponent<Colony>();
    // The reference may still be read here: the duplicate is already marked dead, but its memory
    // lasts until the flush below.
    EXPECT_FALSE(other.IsAlive());
    EXPECT_TRUE(scene.log().Contains("Another instance of Colony is already exist! Destroying self..."));
    EXPECT_EQ(Colony::Instance(scene), temp);
    scene.FlushDestroyed();

    // Destroying the registered one clears the registration; an unregistered one is then found.
    scene.Destroy(&temp->gameObject());
    scene.FlushDestroyed();
    // Asks the scene for the registration alone. Colony::Instance would create a new temporary one
    // here.
    EXPECT_EQ(scene.Instance<Colony>(), nullptr);
}

TEST(MonoSingletonTest, FindsAnUnregisteredComponentBeforeCreating) {
    Scene scene;
    auto& holder = scene.CreateObject("holder");
    auto& real = holder.AddComponent<Colony>();
    // Attaching registered the component; clearing that leaves one that exists but is not
    // registered, so Instance has to search for it.
    scene.ClearInstance(&real);
    EXPECT_EQ(Colony::Instance(scene), &real);
    EXPECT_FALSE(real.IsTemporaryInstance());
    EXPECT_FALSE(scene.log().Contains("No instance of Colony, a temporary one is created."));
}

TEST(MonoSingletonTest, QuittingClearsTheRegistration) {
    // Held by pointer so that the scene can be torn down in the middle of the test.
    auto scene = std::make_unique<Scene>();
    scene->CreateObject("c").AddComponent<Colony>().value = 7;
    EXPECT_EQ(Colony::Instance(*scene)->value, 7);
    scene.reset();
    Scene fresh;
    EXPECT_EQ(fresh.Instance<Colony>(), nullptr);
}

TEST(SchedulerTest, TimedWaitsAndRoutinesFollowTheClockAndTheirOwner) {
    Scene scene;
    auto& o = scene.CreateObject("o");
    Journal j;
    auto& owner = o.AddComponent<Probe>(j, "o");
    std::vector<float> fired;
    scene.timers().After(owner, 2.f, [&] { fired.push_back(scene.time()); });
    int steps = 0;
    // Returning true asks for another frame: the results are true, true, false, so it runs three
    // times and ends.
    scene.timers().EveryFrame(owner, [&](float) { return ++steps < 3; });
    // 200 ticks of 1/60 s come to about 3.3 s, well past the 2 s wait, so a second firing would
    // show.
    for (int i = 0; i < 200; ++i) scene.Tick(1.f / 60.f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0], 2.f);
    // A wait is checked once a frame and may end up to one frame late; the 1e-4 allows for
    // rounding in the summed time.
    EXPECT_LT(fired[0], 2.f + 1.f / 60.f + 1e-4f);
    EXPECT_EQ(steps, 3);

    bool ran = false;
    scene.timers().After(owner, 0.1f, [&] { ran = true; });
    scene.Destroy(&o);
    // About 0.33 s passes, more than the 0.1 s wait, so the callback would have run had it not
    // gone with its owner.
    for (int i = 0; i < 20; ++i) scene.Tick(1.f / 60.f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(scene.timers().PendingCount(), 0u);
}

TEST(SchedulerTest, TheNextRunIsTheEarliestWaitOrNowWhileARoutineRuns) {
    Journal j; // outlives the scene, whose objects still write to it as they go
    Scene scene;
    auto& owner = scene.CreateObject("o").AddComponent<Probe>(j, "o");
    rt::Scheduler& timers = scene.timers();
    EXPECT_EQ(timers.NextRunTime(), std::numeric_limits<double>::infinity());
    timers.After(owner, 5.f, [] {});
    const rt::TimerId soon = timers.After(owner, 2.f, [] {});
    EXPECT_DOUBLE_EQ(timers.NextRunTime(), 2.0);
    timers.EveryFrame(owner, [](float) { return false; });
    // A running routine needs the very next frame, so the answer is the current time, ahead of
    // both waits.
    EXPECT_DOUBLE_EQ(timers.NextRunTime(), scene.timeExact());
    scene.Tick(0.5f); // the routine ran once and ended
    // The result is a point on the scene's clock, not the time left: at 0.5 s the wait set at 0
    // still reads 2.0, not 1.5.
    EXPECT_DOUBLE_EQ(timers.NextRunTime(), 2.0);
    timers.Cancel(soon);
    EXPECT_DOUBLE_EQ(timers.NextRunTime(), 5.0);
}

// A component that watches the clock asks for a frame each frame; the earliest ask of the
// frame counts, and a frame in which nobody asks wants none.
TEST(SceneTest, AFrameAskedForIsTheEarliestOfThisFrame) {
    Journal j;
    Scene scene;
    std::vector<double> asks{3.0, 1.5, 2.0};
    // The hook sees asks by reference, so emptying the list below silences it for the second tick.
    scene.CreateObject("o").AddComponent<Probe>(j, "o").onUpdate = [&](Probe& p) {
        for (double t : asks) p.scene().WantFrameBy(t);
    };
    constexpr double kNone = std::numeric_limits<double>::infinity();
    EXPECT_EQ(scene.FrameWantedBy(), kNone);
    scene.Tick(0.1f);
    EXPECT_DOUBLE_EQ(scene.FrameWantedBy(), 1.5);
    asks.clear();
    scene.Tick(0.1f);
    // The 1.5 from the frame before is not carried over; each tick starts with no request.
    EXPECT_EQ(scene.FrameWantedBy(), kNone);
}

} // namespace
