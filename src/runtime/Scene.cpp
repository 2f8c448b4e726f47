/*
 * Runs one scene: its frame loop, its searches and its two-step removal of objects and components.
 * Destroy only marks things dead and notes where in destroyedIn_; FlushDestroyed later makes the
 * last calls and frees the memory, at the end of Tick, on demand or when the scene goes. Between
 * the two, raw pointers in tracked_, waitingToStart_ and instances_ stay usable, and the flush
 * must drop them before it frees anything. Components that wake are noted in waitingToStart_ and
 * get their Start from Tick or RunPendingStarts, whichever comes first.
 */
#include "runtime/Scene.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "runtime/FileWriter.h"
#include "runtime/physics/TriggerWorld.h"

namespace rt {

namespace {

// An inactive or dead object hides its whole branch, and an object is compared before its
// children, so the match nearest the front of a depth-first walk wins.
SceneObject* FindByName(SceneObject& object, std::string_view name) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindByName(*object.Child(i), name)) return found;
    return nullptr;
}

// With firstOnly, `out` must come in empty: a filled `out` is what stops the loops at every level
// once the first match is in.
void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& out, bool firstOnly) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    if (object.tag() == tag) {
        out.push_back(&object);
        if (firstOnly) return;
    }
    for (std::size_t i = 0; i < object.ChildCount() && !(firstOnly && !out.empty()); ++i)
        CollectTagged(*object.Child(i), tag, out, firstOnly);
}
} // namespace

// The XOR with a nonzero constant gives the second generator a seed that differs from the first
// one's, whatever `seed` is.
Scene::Scene(std::uint64_t seed) : gameRandom_(seed), presentationRandom_(seed ^ 0x5EEDF00Dull) {}

Scene::~Scene() {
    // The results of the writes still under way are for this scene to hear.
    if (auto* writer = Service<FileWriter>()) writer->Finish();
    // Set before the last calls run, so that an OnDisable or OnDestroy can tell quitting from an
    // ordinary removal through IsQuitting.
    quitting_ = true;
    for (auto& root : roots_) {
        DestroyTree(*root);
        destroyedIn_.push_back(root.get());
    }
    // The services are cleared only after this, since the last calls may still ask for them.
    FlushDestroyed();
    instances_.clear();
    services_.clear();
}

// Made on first use; Tick tests the pointer itself, so a scene that never asks for it skips the
// trigger step.
TriggerWorld& Scene::triggerWorld() {
    if (!triggerWorld_) triggerWorld_ = std::make_unique<TriggerWorld>();
    return *triggerWorld_;
}

// The list holds pointers, so the returned reference stays good while the list grows; it ends when
// a flush frees the object.
SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    SceneObject& root = CreateObject(prefab.name, parent);
    // While this is set, activeInHierarchy is false for the root and everything below it, so
    // Attach stores the components that `build` adds without waking them.
    root.detached_ = true;
    if (prefab.build) prefab.build(root);
    // Placed after `build`, so these values win over any that it set on the root, and before the
    // wake-up, so Awake already sees them.
    root.transform.localPosition = position;
    root.transform.localEulerAngles = eulerAngles;
    root.detached_ = false;
    // Under an inactive parent nothing wakes here; the copy wakes when that parent is switched on.
    if (root.IsAlive() && root.activeInHierarchy()) root.PropagateActivation();
    return root;
}

// Marks the whole branch and makes no calls. It does not fill destroyedIn_, so each caller must
// record the top of the branch itself or the flush would not find it.
void Scene::DestroyTree(SceneObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) c->destroyed_ = true;
    for (auto& child : object.children_) DestroyTree(*child);
    pendingDestroy_ = true;
}

void Scene::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    DestroyTree(*object);
    destroyedIn_.push_back(object);
}

// The object that holds the component is recorded, not the component, because the flush looks for
// removals object by object.
void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->destroyed_ = true;
    pendingDestroy_ = true;
    // On a destroyed object it goes with the object's branch.
    if (component->owner_->IsAlive()) destroyedIn_.push_back(component->owner_);
}

std::vector<SceneObject*> Scene::TakeDestroyedBranches() {
    // The objects above each removal: only their branches hold anything to remove.
    std::unordered_set<const SceneObject*> above;
    // The climb stops at the first object already noted, as everything above that one is noted
    // too; many removals under one parent climb the shared part once.
    for (const SceneObject* at : destroyedIn_)
        for (const SceneObject* o = at; o && above.insert(o).second; o = o->parent_) {}
    // Emptied before any last call runs, so whatever is in the list afterwards was destroyed by
    // those calls. FlushDestroyed relies on this.
    destroyedIn_.clear();
    // Objects inside a dead branch are not in `above`, so the destroyed mark is what leads the
    // walk down into them. With a root A holding B and C, destroying C gives the order A, C and
    // never visits B.
    const auto holdsRemovals = [&](const SceneObject& o) { return o.destroyed_ || above.contains(&o); };
    // Depth first, last child first, as the removals have always been carried out.
    std::vector<SceneObject*> stack;
    for (auto& r : roots_)
        if (holdsRemovals(*r)) stack.push_back(r.get());
    std::vector<SceneObject*> order;
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto& child : o->children_)
            if (holdsRemovals(*child)) stack.push_back(child.get());
    }
    return order;
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; repeat until nothing is pending.
    while (pendingDestroy_) {
        // Lowered before the last calls, so that a Destroy made by one of them raises it again and
        // brings another round.
        pendingDestroy_ = false;
        const std::vector<SceneObject*> order = TakeDestroyedBranches();
        // Last calls first, for every dead component and every component of a dead object.
        for (SceneObject* o : order)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                // The index loop and the reference to the component itself both survive a last
                // call that attaches more components and makes the list grow.
                Component& c = *o->components_[i];
                if (!c.destroyed_) continue;
                // The mark is cleared before the call, so a callback that switches the object off
                // does not bring a second OnDisable.
                if (c.callbacksEnabled_) {
                    c.callbacksEnabled_ = false;
                    c.OnDisable();
                }
                // A component that never woke, because its object was never active, is freed
                // without an OnDestroy.
                if (c.awoken_) {
                    c.awoken_ = false; // never called twice
                    c.OnDestroy();
                }
                // One component may be registered under several classes, so all entries are
                // compared by pointer, not looked up by key.
                std::erase_if(instances_, [&](const auto& entry) { return entry.second == &c; });
            }
        for (TrackedKind& t : tracked_) std::erase_if(t.members, [](const Component* c) { return c->destroyed_; });
        std::erase_if(waitingToStart_, [](const Component* c) { return c->destroyed_; });
        // Then free what had its last calls: dead components of live objects, and whole dead
        // branches. What a last call removed waits for the next round and its own last calls.
        const auto called = [](const auto& c) { return c->destroyed_ && !c->awoken_ && !c->callbacksEnabled_; };
        // A dead object listed in destroyedIn_ by now was destroyed during this round and has not
        // had all its last calls. Only the top of each dead branch is tested, since the loops
        // below never look at the children of a dead object.
        const auto removedBefore = [&](const SceneObject& o) {
            return o.destroyed_ && std::find(destroyedIn_.begin(), destroyedIn_.end(), &o) == destroyedIn_.end();
        };
        for (SceneObject* o : order)
            if (!o->destroyed_) std::erase_if(o->components_, called);
        // Freeing waits until all lists are done, because `order` still points at these objects
        // and no destructor should run while a list is half packed.
        std::vector<std::unique_ptr<SceneObject>> doomed;
        const auto takeDoomed = [&](std::vector<std::unique_ptr<SceneObject>>& objects) {
            // Packs the survivors to the front in their old order. With A, dead B, C: A stays, B
            // goes to `doomed`, C moves from place 2 to place 1, and the list is cut to 2.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (removedBefore(*objects[i])) doomed.push_back(std::move(objects[i]));
                else if (kept++ != i) objects[kept - 1] = std::move(objects[i]);
            }
            objects.resize(kept);
        };
        for (SceneObject* o : order)
            if (!o->destroyed_) takeDoomed(o->children_);
        takeDoomed(roots_);
        doomed.clear();
    }
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& root : roots_)
            if (auto* found = FindByName(*root, path)) return found;
        return nullptr;
    }
    // For "Canvas/Panel" the first part picks the root and "Panel" is searched below it. If one
    // root of that name has no such path, the next root of the same name is tried; "Canvas/" gives
    // the root itself.
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (!root->IsAlive() || root->name() != first) continue;
        SceneObject* found = root->Find(path.substr(slash + 1));
        // SceneObject::Find passes through inactive objects, so activity is checked here on the
        // result.
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& root : roots_) {
        CollectTagged(*root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& root : roots_) CollectTagged(*root, tag, out, false);
    return out;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> result;
    for (const auto& r : roots_)
        if (r->IsAlive()) result.push_back(r.get());
    return result;
}

// Testing each object's own switch is enough only because the callers begin at the roots, so
// everything above has been tested on the way down. Parents come before children.
void Scene::CollectComponents(SceneObject& object, std::vector<Component*>& out) const {
    if (!object.activeSelf_ || object.destroyed_ || object.detached_) return;
    for (const auto& c : object.components_)
        if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
    for (const auto& child : object.children_) CollectComponents(*child, out);
}

// The answers are sorted by address. std::less is used because a plain < between pointers to
// unrelated objects has no guaranteed order.
bool Scene::KindTest::operator()(const Component& c) {
    const std::type_info* type = &typeid(c);
    const auto at = std::lower_bound(answers_.begin(), answers_.end(), type,
                                     [](const auto& answer, const std::type_info* t) { return std::less<>()(answer.first, t); });
    if (at != answers_.end() && at->first == type) return at->second;
    const bool is = isOfKind_(c);
    // `at` is the place where the search ended, so inserting there keeps the list sorted.
    answers_.insert(at, {type, is});
    return is;
}

// Attach calls this before OnAttach, so even a component that refuses to be attached is listed; it
// is marked dead at once and leaves at the next flush.
void Scene::ForgetMissing(const Component& attached) {
    std::erase_if(missing_, [&](MissingKind& m) { return m.isOfKind(attached); });
    for (TrackedKind& t : tracked_)
        if (t.isOfKind(attached)) t.members.push_back(const_cast<Component*>(&attached));
}

// The first call for a kind walks the whole scene, inactive and dead objects included, because
// later calls rely on ForgetMissing for additions. Callers must filter out the dead, and the
// returned reference lasts only until another kind is added.
std::vector<Component*>& Scene::Tracked(TypeKey kind, bool (*isOfKind)(const Component&)) const {
    for (TrackedKind& t : tracked_)
        if (t.kind == kind) return t.members;
    TrackedKind& added = tracked_.emplace_back(TrackedKind{kind, KindTest(isOfKind), {}});
    std::vector<SceneObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_)
            if (added.isOfKind(*c)) added.members.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return added.members;
}

std::vector<Component*> Scene::InHierarchyOrder(const std::vector<Component*>& members, bool includeInactive) const {
    // Each member's place: one past each sibling index from its root down, then 0 and its
    // index among its object's components, so that an object's components come before
    // anything of its children, as a depth-first search finds them.
    std::vector<std::pair<std::vector<std::size_t>, Component*>> placed;
    for (Component* c : members) {
        if (!c->IsAlive()) continue;
        const SceneObject& object = c->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) continue;
        // The second component of the second child of the first root gets 1, 2, 0, 1. The first
        // component of that child's own first child gets 1, 2, 1, 0, 0 and so sorts after it.
        std::vector<std::size_t> key;
        for (const SceneObject* o = &object; o; o = o->parent_) key.push_back(o->SiblingIndex() + 1);
        std::reverse(key.begin(), key.end());
        key.push_back(0);
        const auto& components = object.components_;
        key.push_back(static_cast<std::size_t>(
            std::find_if(components.begin(), components.end(), [&](const auto& own) { return own.get() == c; }) - components.begin()));
        placed.emplace_back(std::move(key), c);
    }
    // No two components share a key, so the order is fully determined without a stable sort.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Component*> ordered;
    ordered.reserve(placed.size());
    for (auto& p : placed) ordered.push_back(p.second);
    return ordered;
}

// The mark is set before the call, so a Start that leads back to RunPendingStarts is not run
// twice.
void Scene::StartIfNeeded(Component& c) {
    if (c.started_ || !c.awoken_ || !c.IsActiveAndEnabled()) return;
    c.started_ = true;
    c.Start();
}

// waitsToStart_ mirrors membership in waitingToStart_ and keeps a component switched off and on
// repeatedly from being listed twice.
void Scene::NoteStartable(Component& c) {
    startsMayBePending_ = true;
    if (c.started_ || c.waitsToStart_) return;
    c.waitsToStart_ = true;
    waitingToStart_.push_back(&c);
}

void Scene::DropUnstartable() {
    std::erase_if(waitingToStart_, [](Component* c) {
        if (!c->started_ && c->IsActiveAndEnabled()) return false;
        // Without this, NoteStartable would take the component for listed and never add it again.
        c->waitsToStart_ = false;
        return true;
    });
}

void Scene::RunPendingStarts() {
    startsMayBePending_ = false; // a Start that wakes or switches on more says so again
    DropUnstartable();
    // They start in the order a walk of the scene meets them. Placing each one costs a look
    // along its siblings, so when many wait (a new game, a loaded one) the walk is quicker.
    constexpr std::size_t kPlacedAtMost = 64;
    std::vector<Component*> ready;
    // 64 waiting components are still placed one by one; 65 bring the walk. The walk also gathers
    // components that have started, which StartIfNeeded passes over.
    if (waitingToStart_.size() > kPlacedAtMost) {
        for (const auto& root : roots_) CollectComponents(*root, ready);
    } else {
        ready = InHierarchyOrder(waitingToStart_, false);
    }
    for (Component* c : ready) StartIfNeeded(*c);
}

// The list is complete before the first call, so callbacks may rearrange the scene. A component
// destroyed by an earlier callback is skipped; one merely switched off still hears.
void Scene::NotifyApplicationPause(bool paused) {
    std::vector<Component*> all;
    for (const auto& root : roots_) CollectComponents(*root, all);
    for (Component* c : all)
        if (!c->destroyed_) c->OnApplicationPause(paused);
}

void Scene::NotifyApplicationQuit() {
    std::vector<Component*> all;
    for (const auto& root : roots_) CollectComponents(*root, all);
    for (Component* c : all)
        if (!c->destroyed_) c->OnApplicationQuit();
}

void Scene::Tick(float deltaTime) {
    ++frame_;
    unscaledDeltaTime_ = deltaTime;
    // A frame of 0.02 at a scale of 0.5 moves the scene's time by 0.01; at scale 0 Updates still
    // run, with a deltaTime of 0.
    deltaTime_ = deltaTime * timeScale_;
    time_ += deltaTime_;
    frameWantedBy_ = std::numeric_limits<double>::infinity();
    timers_.BeginFrame(frame_, time_);
    // Every component of the frame; those not started yet start first.
    startsMayBePending_ = false; // a Start that wakes or switches on more says so again
    frameComponents_.clear();
    for (const auto& root : roots_) CollectComponents(*root, frameComponents_);
    // Components created during this frame's Starts and Updates wait for the next frame.
    const auto snapshot = frameComponents_;
    for (Component* c : snapshot) StartIfNeeded(*c);
    DropUnstartable();
    // Every Start of the snapshot is done before the first Update, and each component is tested
    // again just before its turn, as an earlier Update may have switched it off.
    for (Component* c : snapshot)
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    // Comes after the Updates, so it works on where they left things.
    if (triggerWorld_) triggerWorld_->Step();
    timers_.Advance(deltaTime_);
    // Kept last because the snapshot and the steps above hold raw pointers. frameComponents_ may
    // point at freed components afterwards and must not be read until the next Tick refills it.
    FlushDestroyed();
}

} // namespace rt
