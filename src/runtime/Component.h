#pragma once
#include <memory>
#include <string>

namespace rt {

class Scene;
class SceneObject;

// Behaviour attached to a scene object. The lifecycle calls come from the scene:
// Awake once, when the object is first active in the hierarchy; OnEnable/OnDisable whenever
// the component starts or stops being active and enabled; Start before its first Update;
// Update every frame while active and enabled; OnDestroy when it is removed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // False once Destroy was called on the component or its object.
    bool IsAlive() const { return !destroyed_; }
    std::shared_ptr<const char> LifeToken() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    // A moving trigger area of this object entered another one (see Physics).
    virtual void OnTriggerEnter(Component& /*other*/) {}
    // The application goes to the background (true) or comes back (false), e.g. on a phone.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application is about to end: the window closed, the player quit, or the system ends it.
    virtual void OnApplicationQuit() {}
    // Runs when the component is attached, before Awake; returning false destroys it at once.
    virtual bool OnAttach() { return true; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Physics;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool waitsToStart_ = false;     // in the scene's list of components that may start
    bool callbacksEnabled_ = false; // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('c');
};

} // namespace rt
