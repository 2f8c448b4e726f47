/*
 * Opens panels by name from a template index and closes them last in, first out. The three public
 * openers go through Open, which makes its checks before it instantiates, so a refused request
 * only logs and leaves the stack as it was.
 */
#include "ui/UIManager.h"

#include "runtime/Scene.h"
#include "ui/IUISpawnable.h"

namespace myrmica {

void UIManager::Start() { panels.insert_or_assign(std::string(kLanguagePanel), languagePanel); }

void UIManager::OpenGameCanvasPanel(const std::string& name) { Open(name, gameCanvas.get(), kNoSelection); }

void UIManager::OpenGameCanvasPanel(const std::string& name, int selection) { Open(name, gameCanvas.get(), selection); }

void UIManager::OpenMenuCanvasPanel(const std::string& name) { Open(name, menuCanvas.get(), kNoSelection); }

void UIManager::Open(const std::string& name, rt::SceneObject* parent, int selection) {
    rt::Scene& s = scene();
    const auto entry = panels.find(name);
    if (entry == panels.end()) {
        s.log().Error("Panel " + name + " is not in the panel index");
        return;
    }
    // Only the top entry is compared, so a name further down the stack can be opened a second
    // time.
    if (!uiStack.empty() && uiStack.back().name == name) {
        s.log().Warning("Panel " + name + " already open");
        return;
    }
    if (!entry->second) {
        s.log().Error("No template found for panel " + name);
        return;
    }
    rt::SceneObject& panel = s.Instantiate(entry->second, {}, {}, parent);
    panel.SetName(name);
    uiStack.push_back({name, &panel});
    if (selection != kNoSelection)
        if (auto* spawnable = panel.GetComponent<IUISpawnable>()) spawnable->Spawn(selection);
}

void UIManager::Close() {
    rt::Scene& s = scene();
    if (uiStack.empty()) {
        s.log().Error("UIstack empty, can't close panel");
        return;
    }
    // Copied, not referenced: pop_back destroys the entry, and its name and object are still
    // needed. If the object has already gone, the entry is popped all the same.
    OpenPanel top = uiStack.back();
    uiStack.pop_back();
    s.log().Message(top.name + " Panel closed");
    if (rt::SceneObject* object = top.object.get()) s.Destroy(object);
}

rt::SceneObject* UIManager::Top() const { return uiStack.empty() ? nullptr : uiStack.back().object.get(); }

} // namespace myrmica
