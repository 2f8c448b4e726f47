/*
 * Keeps lists of links from a control to the function that decides its look, and Refresh pulls
 * every value anew. Controls are held weakly, so one that is gone is skipped and its function is
 * not called.
 */
#include "ui/ModelBinding.h"

#include "runtime/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "ui/LocalizedText.h"

namespace myrmica {

void ModelBinding::Button(rt::Button& button, std::function<ButtonModel()> model) { buttons_.push_back({&button, std::move(model)}); }

void ModelBinding::Text(rt::Label& label, std::function<std::string()> text) { texts_.push_back({&label, std::move(text)}); }

void ModelBinding::Shown(rt::SceneObject& object, std::function<bool()> shown) { shown_.push_back({&object, std::move(shown)}); }

void ModelBinding::Apply(std::function<void()> apply) { applied_.push_back(std::move(apply)); }

void ModelBinding::Refresh() {
    // `shown` runs a second time when the flag differs, so it must give the same answer twice in a
    // row.
    for (const ShownLink& link : shown_)
        if (rt::SceneObject* o = link.object.get(); o && o->activeSelf() != link.shown()) o->SetActive(link.shown());
    for (const ButtonLink& link : buttons_) {
        rt::Button* button = link.button.get();
        if (!button) continue;
        const ButtonModel model = link.model();
        button->interactable = model.interactable;
        // An empty label means the caption stays as it is.
        if (model.label.empty()) continue;
        rt::SceneObject* caption = button->gameObject().Find("Text");
        auto* localized = caption ? caption->GetComponent<LocalizedText>() : nullptr;
        // Translates only when the key changes, not every frame.
        if (localized && localized->key != model.label) {
            localized->key = model.label;
            localized->Refresh();
        }
    }
    for (const TextLink& link : texts_)
        if (rt::Label* label = link.label.get()) label->text = link.text();
    // Run last, so these can override what the links above set.
    for (const auto& apply : applied_) apply();
}

} // namespace myrmica
