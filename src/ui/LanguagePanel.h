#pragma once
#include <map>
#include <string>
#include <string_view>

#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"

namespace myrmica {

// The language choice, opened through the panel stack as "languagePanel". Every language
// button can be pressed except the one of the language shown.
class LanguagePanel : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::Button> en_Button;
    rt::Weak<rt::Button> de_Button;
    rt::Weak<rt::Button> es_Button;
    rt::Weak<rt::SceneObject> backButton;

    // "English", "German" or "Spanish"; a language the table does not have changes nothing.
    void SelectLanguage(const std::string& language);
    // The table's code of a language name ("English" -> "en"); empty when unknown.
    static std::string_view CodeOf(std::string_view language);

    std::vector<NamedControl> Controls() const override;

protected:
    void Start() override;

private:
    std::map<std::string, rt::Weak<rt::Button>, std::less<>> ButtonIndex() const;
    void RefreshButtons();
};

} // namespace myrmica
