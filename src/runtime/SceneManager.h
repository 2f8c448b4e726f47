#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Scene.h"

namespace rt {

// Holds the loaded scene and replaces it on request. A load asked for during a frame happens
// after that frame, so no code runs in a scene that is being torn down.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(int index, std::string name, Builder build);
    // Called for every new scene before it is built: services, shared log, seed.
    void SetConfigure(std::function<void(Scene&)> configure) { configure_ = std::move(configure); }

    void LoadScene(int index) { pending_ = index; }
    // Carries out a requested load; true when a new scene was built.
    bool ProcessPendingLoad();
    Scene* Current() const { return current_.get(); }
    int CurrentIndex() const { return currentIndex_; }
    const std::string& CurrentName() const;

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Tears the current scene down (the application quits).
    void Shutdown();

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::map<int, Entry> scenes_;
    std::function<void(Scene&)> configure_;
    std::unique_ptr<Scene> current_;
    int currentIndex_ = -1;
    int pending_ = -1;
    bool quitRequested_ = false;
};

} // namespace rt
