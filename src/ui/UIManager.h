#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/MonoSingleton.h"
#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// The stack of transient panels, made from templates under the game canvas or the menu canvas
// and destroyed again when closed. Only the top panel can be closed.
class UIManager : public rt::MonoSingleton<UIManager> {
public:
    static constexpr std::string_view kLanguagePanel = "languagePanel";
    static constexpr int kNoSelection = -1;

    struct OpenPanel {
        std::string name;
        rt::Weak<rt::SceneObject> object;
    };

    rt::Weak<rt::SceneObject> gameCanvas;
    rt::Weak<rt::SceneObject> menuCanvas;
    rt::Prefab languagePanel;
    // Panel name -> template; filled when the manager starts.
    std::map<std::string, rt::Prefab, std::less<>> panels;
    // Most recent last.
    std::vector<OpenPanel> uiStack;

    void OpenGameCanvasPanel(const std::string& name);
    void OpenGameCanvasPanel(const std::string& name, int selection);
    void OpenMenuCanvasPanel(const std::string& name);
    void Close();

    // The top panel's object, or nullptr when the stack is empty.
    rt::SceneObject* Top() const;

protected:
    void Start() override;

private:
    void Open(const std::string& name, rt::SceneObject* parent, int selection);
};

} // namespace myrmica
