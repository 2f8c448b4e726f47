#include "ui/LanguagePanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"
#include "ui/LocalizedText.h"

namespace myrmica {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kCodes{{
    {"English", "en"},
    {"German", "de"},
    {"Spanish", "es"},
}};
} // namespace

std::string_view LanguagePanel::CodeOf(std::string_view language) {
    for (const auto& [name, code] : kCodes)
        if (name == language) return code;
    return {};
}

std::map<std::string, rt::Weak<rt::Button>, std::less<>> LanguagePanel::ButtonIndex() const {
    return {{"English", en_Button}, {"German", de_Button}, {"Spanish", es_Button}};
}

void LanguagePanel::Start() { RefreshButtons(); }

void LanguagePanel::SelectLanguage(const std::string& language) {
    rt::Scene& s = scene();
    auto* table = s.Service<rt::Localization>();
    const std::string_view code = CodeOf(language);
    if (!table || code.empty()) return;
    const auto& available = table->AvailableLanguages();
    if (std::find(available.begin(), available.end(), code) == available.end() || !table->SetLanguage(code)) return;
    s.log().Message("Changed language to: " + language);
    // The choice is kept for the next start even if the game is left from the menu.
    if (auto* store = s.Service<rt::SettingsStore>()) store->Save();
    // Every label switches now, not on the next frame, hidden ones too: a hidden label keeps its
    // text for whoever reads it before it is shown again.
    for (LocalizedText* text : s.FindObjectsOfType<LocalizedText>(true)) text->Refresh();
    EventManager::TriggerEvent(s, Constants::GenericEventMessages::LanguageChanged);
    RefreshButtons();
}

void LanguagePanel::RefreshButtons() {
    const auto* table = scene().Service<rt::Localization>();
    const std::string current = table ? table->CurrentLanguage() : std::string();
    for (const auto& [language, button] : ButtonIndex())
        if (auto* b = button.get()) b->interactable = CodeOf(language) != current;
}

std::vector<NamedControl> LanguagePanel::Controls() const {
    return {{"en_Button", ObjectOf(en_Button)},
            {"de_Button", ObjectOf(de_Button)},
            {"es_Button", ObjectOf(es_Button)},
            {"backButton", backButton}};
}

} // namespace myrmica
