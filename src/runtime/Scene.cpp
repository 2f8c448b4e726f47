#include "runtime/Scene.h"

#include "runtime/physics/TriggerWorld.h"

namespace rt {

namespace {

SceneObject* FindByName(SceneObject& object, std::string_view name) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindByName(*object.Child(i), name)) return found;
    return nullptr;
}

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

Scene::Scene(std::uint64_t seed) : gameRandom_(seed), presentationRandom_(seed ^ 0x5EEDF00Dull) {}

Scene::~Scene() {
    quitting_ = true;
    for (auto& root : roots_) DestroyTree(*root);
    FlushDestroyed();
    instances_.clear();
    services_.clear();
}

TriggerWorld& Scene::triggerWorld() {
    if (!triggerWorld_) triggerWorld_ = std::make_unique<TriggerWorld>();
    return *triggerWorld_;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    SceneObject& root = CreateObject(prefab.name, parent);
    root.detached_ = true;
    if (prefab.build) prefab.build(root);
    root.transform.localPosition = position;
    root.transform.localEulerAngles = eulerAngles;
    root.detached_ = false;
    if (root.IsAlive() && root.activeInHierarchy()) root.PropagateActivation();
    return root;
}

void Scene::DestroyTree(SceneObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) c->destroyed_ = true;
    for (auto& child : object.children_) DestroyTree(*child);
    pendingDestroy_ = true;
}

void Scene::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    DestroyTree(*object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->destroyed_ = true;
    pendingDestroy_ = true;
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; repeat until nothing is pending.
    while (pendingDestroy_) {
        pendingDestroy_ = false;
        std::vector<SceneObject*> stack;
        for (auto& r : roots_) stack.push_back(r.get());
        std::vector<SceneObject*> order;
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            order.push_back(o);
            for (auto& child : o->children_) stack.push_back(child.get());
        }
        // Last calls first, for every dead component and every component of a dead object.
        for (SceneObject* o : order)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (!c.destroyed_) continue;
                if (c.callbacksEnabled_) {
                    c.callbacksEnabled_ = false;
                    c.OnDisable();
                }
                if (c.awoken_) {
                    c.awoken_ = false; // never called twice
                    c.OnDestroy();
                }
                std::erase_if(instances_, [&](const auto& entry) { return entry.second == &c; });
            }
        // Then free: dead components of live objects, and whole dead subtrees.
        for (SceneObject* o : order)
            if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
        std::vector<std::unique_ptr<SceneObject>> doomed;
        for (SceneObject* o : order) {
            if (!o->destroyed_) {
                for (std::size_t i = 0; i < o->children_.size();) {
                    if (o->children_[i]->destroyed_) {
                        doomed.push_back(std::move(o->children_[i]));
                        o->children_.erase(o->children_.begin() + static_cast<std::ptrdiff_t>(i));
                    } else {
                        ++i;
                    }
                }
            }
        }
        for (std::size_t i = 0; i < roots_.size();) {
            if (roots_[i]->destroyed_) {
                doomed.push_back(std::move(roots_[i]));
                roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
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
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (!root->IsAlive() || root->name() != first) continue;
        SceneObject* found = root->Find(path.substr(slash + 1));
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

void Scene::CollectComponents(SceneObject& object, std::vector<Component*>& out) const {
    if (!object.activeSelf_ || object.destroyed_ || object.detached_) return;
    for (const auto& c : object.components_)
        if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
    for (const auto& child : object.children_) CollectComponents(*child, out);
}

void Scene::StartIfNeeded(Component& c) {
    if (c.started_ || !c.awoken_ || !c.IsActiveAndEnabled()) return;
    c.started_ = true;
    c.Start();
}

void Scene::RunPendingStarts() {
    frameComponents_.clear();
    for (const auto& root : roots_) CollectComponents(*root, frameComponents_);
    const auto snapshot = frameComponents_;
    for (Component* c : snapshot) StartIfNeeded(*c);
}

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
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    timers_.BeginFrame(frame_, time_);
    RunPendingStarts();
    // Components created during this frame's updates wait for the next frame.
    const auto snapshot = frameComponents_;
    for (Component* c : snapshot)
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    if (triggerWorld_) triggerWorld_->Step();
    timers_.Advance(deltaTime);
    FlushDestroyed();
}

} // namespace rt
