/*
 * Checks that listeners can add, remove and destroy while a signal is calling them, with each
 * change's effect read from the order of the recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Scene.h"
#include "runtime/ui/Signal.h"

namespace {

class Owner : public rt::Component {};

TEST(Signal, ListenersMayChangeTheListWhileItRuns) {
    rt::Scene scene;
    rt::Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and so sees the id
    // assigned further down.
    rt::Signal<int>::Id second = 0;
    signal.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        signal.RemoveListener(second);                                                    // not called any more
        signal.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); }); // next time
    });
    second = signal.AddListener([&](int) { calls.push_back("second"); });
    auto& o = scene.CreateObject("o");
    auto& owner = o.AddComponent<Owner>();
    signal.AddListener(owner, [&](int) {
        calls.push_back("owned");
        scene.Destroy(&o);
    });
    signal.Invoke(1);
    // Removing the same id again is harmless, and the owned listener stays silent although no
    // FlushDestroyed ran. This call adds another "late", which has not run yet, so only one is
    // recorded.
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned", "first 2", "late 2"}));
    signal.RemoveAllListeners();
    signal.Invoke(3);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

} // namespace
