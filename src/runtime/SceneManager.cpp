/*
 * Keeps scene builders by index and swaps scenes in ProcessPendingLoad, which destroys the old
 * scene, then configures, builds and starts the new one in that order.
 */
#include "runtime/SceneManager.h"

namespace rt {

void SceneManager::Register(int index, std::string name, Builder build) { scenes_[index] = {std::move(name), std::move(build)}; }

bool SceneManager::ProcessPendingLoad() {
    if (pending_ < 0) return false;
    const int index = pending_;
    // Cleared first, so a load requested by the old scene's last calls or by the new build is kept
    // for the next call.
    pending_ = -1;
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        if (current_) current_->log().Error("Scene " + std::to_string(index) + " is not registered");
        return false;
    }
    current_.reset(); // the old scene quits before the new one wakes up
    current_ = std::make_unique<Scene>();
    currentIndex_ = index;
    current_->SetService<SceneManager>(this);
    if (configure_) configure_(*current_);
    it->second.build(*current_);
    current_->RunPendingStarts();
    return true;
}

const std::string& SceneManager::CurrentName() const {
    static const std::string none;
    auto it = scenes_.find(currentIndex_);
    return it == scenes_.end() ? none : it->second.name;
}

void SceneManager::Shutdown() {
    current_.reset();
    currentIndex_ = -1;
}

} // namespace rt
