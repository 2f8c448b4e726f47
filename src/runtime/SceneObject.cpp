/*
 * Keeps the tree of objects: world placement worked out from local transforms, moves between
 * parents, and the waking, enabling and disabling of components. SetActive and SetParent compare
 * activeInHierarchy before and after their change and pass a difference down the branch. The marks
 * awoken_ and callbacksEnabled_ record which calls a component has had, and the scene's flush
 * reads them to choose the last calls.
 */
#include "runtime/SceneObject.h"

#include <algorithm>

#include "runtime/Scene.h"

namespace rt {

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_ || o->detached_) return false;
    }
    return true;
}

// The parent's rotation stands on the left, so the local rotation is applied first.
Rotation SceneObject::WorldRotation() const {
    Rotation local = Rotation::FromEuler(transform.localEulerAngles);
    return parent_ ? parent_->WorldRotation() * local : local;
}

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * transform.localScale : transform.localScale; }

// Scales, rotates, then shifts, one level at a time up to the root. Without rotation, x = 1 at
// scale 2 and position 3 becomes 5 in the parent.
Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Vec3 inParent = Rotation::FromEuler(transform.localEulerAngles).Apply(local * transform.localScale) + transform.localPosition;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::WorldPosition() const { return parent_ ? parent_->TransformPoint(transform.localPosition) : transform.localPosition; }

// Undoes the parent's shift, rotation and scale in turn; a rotation's transpose is its inverse.
// With an unrotated parent at x = 10 and scale 2, world x = 16 gives local 3. An axis scaled to 0
// cannot be undone and gets 0.
void SceneObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        transform.localPosition = world;
        return;
    }
    const Vec3 rel = world - parent_->WorldPosition();
    const Vec3 unrotated = parent_->WorldRotation().Transposed().Apply(rel);
    const Vec3 s = parent_->WorldScale();
    transform.localPosition = {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0, s.z != 0 ? unrotated.z / s.z : 0};
}

// Under an inactive parent only the object's own switch changes and no callback runs; it takes
// effect when the parent is switched on.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    if (!wasActive && isActive) PropagateActivation();
    else if (wasActive && !isActive) PropagateDeactivation();
}

void SceneObject::ActivateComponents() {
    // Index loop: a callback may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Set before Awake, so that a nested activation from inside it does not wake the
            // component again.
            c->awoken_ = true;
            scene_->NoteStartable(*c);
            c->Awake();
            if (!activeInHierarchy()) return; // Awake switched the object off again
        } else {
            scene_->NoteStartable(*c);
        }
        // Tested after Awake, which may have disabled or destroyed the component.
        if (c->enabled_ && !c->callbacksEnabled_ && !c->destroyed_) {
            c->callbacksEnabled_ = true;
            c->OnEnable();
            if (!activeInHierarchy()) return;
        }
    }
}

void SceneObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->callbacksEnabled_) {
            c->callbacksEnabled_ = false;
            c->OnDisable();
        }
    }
}

void SceneObject::PropagateActivation() {
    ActivateComponents();
    // Children() is a copy, so callbacks may add or move children during the loop. Each child is
    // tested again because an earlier one's callbacks may have switched it off.
    for (SceneObject* child : Children())
        if (child->IsAlive() && child->activeInHierarchy()) child->PropagateActivation();
}

// Inactive children need no test, since only components with callbacksEnabled_ set get OnDisable.
void SceneObject::PropagateDeactivation() {
    DeactivateComponents();
    for (SceneObject* child : Children()) child->PropagateDeactivation();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> result;
    result.reserve(children_.size());
    for (const auto& c : children_) result.push_back(c.get());
    return result;
}

// Ownership passes to the caller, who must put the object into another list; dropping the result
// frees the whole branch.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this) return;
    for (const SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // Both values have to be read before the move, as they depend on the old parent.
    const Vec3 world = WorldPosition();
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
    // Done before the activation below, so that waking components see the final position.
    if (keepWorldPosition) SetWorldPosition(world);
    const bool isActive = activeInHierarchy();
    if (!wasActive && isActive) PropagateActivation();
    else if (wasActive && !isActive) PropagateDeactivation();
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = SiblingIndex();
    // The list holds this object itself, so its size is at least 1 and the subtraction cannot
    // wrap.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // `index` is the final place, counted after the removal: moving A to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(siblings.size() - 1);
}

// Inactive objects are found too. Empty steps are skipped, so "A//B" equals "A/B" and an empty
// path gives this object. Only the first live child of a name is followed, with no return to a
// later namesake.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->destroyed_ && child->name_ == step) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    scene_->ForgetMissing(*c);
    if (!c->OnAttach()) {
        // Only marked here; the refused component stays in the list, dead and never woken, until
        // the flush.
        scene_->Destroy(c);
        return;
    }
    if (!activeInHierarchy()) return; // wakes up when the object first becomes active
    c->awoken_ = true;
    scene_->NoteStartable(*c);
    c->Awake();
    // Awake may have disabled or destroyed the component or switched its object off, so everything
    // is tested again before OnEnable.
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) {
        c->callbacksEnabled_ = true;
        c->OnEnable();
    }
}

} // namespace rt
