#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Log.h"
#include "runtime/Prefab.h"
#include "runtime/Random.h"
#include "runtime/SceneObject.h"
#include "runtime/Scheduler.h"
#include "runtime/TypeKey.h"

namespace rt {

class TriggerWorld;

// Owns every object of one loaded scene, the registry of scene-wide instances, the outside
// services, the clock, the timers and the two random generators. Destroying the scene is the
// application quitting: every component gets OnDisable and OnDestroy and the registry empties.
class Scene {
public:
    explicit Scene(std::uint64_t seed = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A fresh copy of a template at a local position and rotation under `parent`. The copy is
    // built completely before any of its components wakes up.
    SceneObject& Instantiate(const Prefab& prefab, Vec3 position = {}, Vec3 eulerAngles = {}, SceneObject* parent = nullptr);
    // Removal happens at the end of the frame; the object reads as dead at once.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Carries out pending removals now (end of frame, or after a driver command).
    void FlushDestroyed();

    // An object by path from a root ("Canvas/Panel/Button"); without "/" any object with that
    // name, searched depth first. Only active objects are found, dead ones never.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same answer as FindObjectsOfType, for a kind asked for again and again (the
    // driver's controls, the open panels): the scene keeps the list of that kind's components
    // from the first call on, adding each one attached and dropping each one destroyed, so a
    // call sorts a short list instead of searching every object.
    template <class T>
    std::vector<T*> TrackedObjectsOfType(bool includeInactive = false) const;
    // Only those that `keep` keeps: ordering them costs a look up the hierarchy for each, so a
    // caller that wants a few of many says which before they are ordered.
    template <class T, class Keep>
    std::vector<T*> TrackedObjectsOfType(bool includeInactive, Keep keep) const;
    std::vector<SceneObject*> Roots() const;

    // Tell every active component that the application pauses, resumes or is about to end.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    // One frame: clock, pending Starts, Updates, timers and routines, removals.
    void Tick(float deltaTime);
    // Starts components that were created since the last frame (the driver calls this after a
    // command so that a new panel is ready before the next command looks at it).
    void RunPendingStarts();
    // Whether a component may have become ready to start since RunPendingStarts last looked:
    // one woke up, or was switched on, or its object was. Without that, there is nothing for
    // it to start, and the driver spares itself the look.
    bool StartsMayBePending() const { return startsMayBePending_; }
    // `c` woke up, or was switched on, or its object was: it may start now.
    void NoteStartable(Component& c);
    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    // The frame time scaled by timeScale: what the world's figures, timers and clock go by.
    float deltaTime() const { return deltaTime_; }
    // The frame time as it passed, for what keeps going while the world stands still.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // How fast the scene's clock runs against real time: 0 stops the world (a pause), 1 is
    // normal. The scale applies from the next frame on.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    std::int64_t frameCount() const { return frame_; }

    Random& random() { return gameRandom_; }
    Random& presentationRandom() { return presentationRandom_; }
    Log& log() { return *log_; }
    // Shares one log across scenes (a reloaded game scene keeps writing where the last stopped).
    void UseLog(std::shared_ptr<Log> log) { log_ = std::move(log); }
    Scheduler& timers() { return timers_; }
    // Asks whoever runs the scene for a frame by scene time `time` even if nothing else
    // happens first: for a component that watches the clock in its Update instead of through
    // a timer. Asked anew each frame; the earliest since the frame began counts.
    void WantFrameBy(double time) { frameWantedBy_ = std::min(frameWantedBy_, time); }
    // The earliest scene time asked for since this frame began; infinity when none was.
    double FrameWantedBy() const { return frameWantedBy_; }
    // The enabled trigger areas and their per-frame trigger-enter step (see TriggerArea).
    TriggerWorld& triggerWorld();

    // Scene-wide instances by class. A dead instance reads as absent.
    template <class T>
    T* Instance() const;
    template <class T>
    void SetInstance(T* instance);
    template <class T>
    void ClearInstance(const T* instance);

    // Outside services (settings store, analytics sink, audio, ...), by interface.
    template <class I>
    I* Service() const;
    template <class I>
    void SetService(I* service) {
        services_[TypeKeyOf<I>::key] = service;
    }

    bool IsQuitting() const { return quitting_; }

    // Kinds of component (a class or an interface) that a search of the whole scene, inactive
    // objects included, found nowhere. Such a kind stays known as missing until a component of
    // it is attached: destroying, moving or switching off objects never makes one appear, so
    // the next search can be skipped until then.
    template <class T>
    bool KnownMissing() const;
    template <class T>
    void NoteMissing();

private:
    friend class SceneObject;
    void CollectComponents(SceneObject& object, std::vector<Component*>& out) const;
    void StartIfNeeded(Component& c);
    // Keeps in `waitingToStart_` only the components that may start now.
    void DropUnstartable();
    void DestroyTree(SceneObject& object);
    // The objects that hold a removal since the last call, in the order their removals are
    // carried out; what lies outside their branches is left unvisited.
    std::vector<SceneObject*> TakeDestroyedBranches();
    bool HasPendingDestroys() const { return pendingDestroy_; }
    // A component was attached: the kinds it is of are no longer missing.
    void ForgetMissing(const Component& attached);

    // Whether components are of a kind, answered once for each class of component: a class's
    // kinds never change, and every attach asks each missing and tracked kind, which a cast
    // through a class hierarchy answers slowly. Classes are told apart by their type_info's
    // address; one class met at two such addresses is only asked twice.
    class KindTest {
    public:
        explicit KindTest(bool (*isOfKind)(const Component&)) : isOfKind_(isOfKind) {}
        bool operator()(const Component& c);

    private:
        bool (*isOfKind_)(const Component&);
        std::vector<std::pair<const std::type_info*, bool>> answers_; // by address
    };
    struct MissingKind {
        TypeKey kind;
        KindTest isOfKind;
    };
    struct TrackedKind {
        TypeKey kind;
        KindTest isOfKind;
        std::vector<Component*> members; // attach order; alive or waiting for removal
    };
    std::vector<Component*>& Tracked(TypeKey kind, bool (*isOfKind)(const Component&)) const;
    // The members that FindObjectsOfType would report, in its order.
    std::vector<Component*> InHierarchyOrder(const std::vector<Component*>& members, bool includeInactive) const;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::unordered_map<TypeKey, Component*> instances_;
    std::unordered_map<TypeKey, void*> services_;
    std::vector<MissingKind> missing_;
    mutable std::vector<TrackedKind> tracked_; // bookkeeping of the searches, not scene state
    Random gameRandom_;
    Random presentationRandom_;
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    Scheduler timers_;
    std::unique_ptr<TriggerWorld> triggerWorld_; // made by the first trigger area
    double time_ = 0.0;
    double frameWantedBy_ = std::numeric_limits<double>::infinity();
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    float timeScale_ = 1.f;
    std::int64_t frame_ = 0;
    bool pendingDestroy_ = false;
    std::vector<SceneObject*> destroyedIn_; // an object destroyed, or holding a destroyed component, since the last flush
    bool startsMayBePending_ = true;
    bool quitting_ = false;
    std::vector<Component*> frameComponents_; // reused between frames
    // The awake components not started yet that were active and enabled when last looked at,
    // in the order they came; one switched off leaves at the next look and comes back when it
    // is switched on again. A Start outside a frame looks at these instead of the whole scene.
    std::vector<Component*> waitingToStart_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_)
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (const auto& root : roots_)
        if (includeInactive || root->CountsSelf()) root->AppendComponentsInChildren(includeInactive, result);
    return result;
}

template <class T>
std::vector<T*> Scene::TrackedObjectsOfType(bool includeInactive) const {
    return TrackedObjectsOfType<T>(includeInactive, [](const T&) { return true; });
}

template <class T, class Keep>
std::vector<T*> Scene::TrackedObjectsOfType(bool includeInactive, Keep keep) const {
    const auto isOfKind = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    std::vector<Component*> kept;
    for (Component* c : Tracked(TypeKeyOf<T>::key, isOfKind))
        if (c->IsAlive() && keep(*dynamic_cast<const T*>(c))) kept.push_back(c);
    std::vector<T*> result;
    for (Component* c : InHierarchyOrder(kept, includeInactive)) result.push_back(dynamic_cast<T*>(c));
    return result;
}

template <class T>
T* Scene::Instance() const {
    auto it = instances_.find(TypeKeyOf<T>::key);
    if (it == instances_.end() || !it->second->IsAlive()) return nullptr;
    return static_cast<T*>(it->second);
}

template <class T>
void Scene::SetInstance(T* instance) {
    if (instance) instances_[TypeKeyOf<T>::key] = instance;
    else instances_.erase(TypeKeyOf<T>::key);
}

template <class T>
void Scene::ClearInstance(const T* instance) {
    auto it = instances_.find(TypeKeyOf<T>::key);
    if (it != instances_.end() && it->second == instance) instances_.erase(it);
}

template <class I>
I* Scene::Service() const {
    auto it = services_.find(TypeKeyOf<I>::key);
    return it == services_.end() ? nullptr : static_cast<I*>(it->second);
}

template <class T>
bool Scene::KnownMissing() const {
    for (const MissingKind& m : missing_)
        if (m.kind == TypeKeyOf<T>::key) return true;
    return false;
}

template <class T>
void Scene::NoteMissing() {
    if (KnownMissing<T>()) return;
    missing_.push_back({TypeKeyOf<T>::key, KindTest([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; })});
}

} // namespace rt
