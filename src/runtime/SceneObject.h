#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Transform.h"

namespace rt {

class Scene;

// A node of the scene: name, tag, layer, active flag, ordered children, transform and
// components. Objects are owned by their parent (roots by the scene).
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform transform;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Rotation WorldRotation() const;
    Vec3 WorldScale() const;
    // Local point of this object to world space.
    Vec3 TransformPoint(Vec3 local) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Scene& scene() const { return *scene_; }
    SceneObject* parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<SceneObject*> Children() const;
    // Moves the object under another parent (nullptr: a root), last among its new siblings.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // A descendant by a path of child names separated by "/" ("RoomCollection/NavPoints");
    // inactive children are found too. nullptr when any step is missing.
    SceneObject* Find(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsAlive() const { return !destroyed_; }
    std::shared_ptr<const char> LifeToken() const { return life_; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component);
    // Lifecycle for the subtree after its effective activity changed.
    void PropagateActivation();
    void PropagateDeactivation();
    void ActivateComponents();
    void DeactivateComponents();
    std::unique_ptr<SceneObject> DetachFromParent();
    // Active itself, and neither destroyed nor still being built.
    bool CountsSelf() const { return activeSelf_ && !destroyed_ && !detached_; }
    // The searches below an object already known to count (active, or inactive ones included).
    template <class T>
    T* FindInBranch(bool includeInactive) const;
    template <class T>
    void AppendComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool detached_ = false; // being built from a prefab; not in the scene yet
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('o');
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return includeInactive || activeInHierarchy() ? FindInBranch<T>(includeInactive) : nullptr;
}

template <class T>
T* SceneObject::FindInBranch(bool includeInactive) const {
    if (!destroyed_)
        if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (includeInactive || child->CountsSelf())
            if (auto* t = child->FindInBranch<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (includeInactive || activeInHierarchy()) AppendComponentsInChildren(includeInactive, result);
    return result;
}

template <class T>
void SceneObject::AppendComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    // The caller has checked that this object counts; below it, an inactive object hides its
    // whole branch.
    if (destroyed_) return;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_)
        if (includeInactive || child->CountsSelf()) child->AppendComponentsInChildren(includeInactive, out);
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace rt
