/*
 * Opens, refills and closes a single card. Show notes the field and the scene time, and Update
 * measures from that time and calls Hide. Hide also clears the field, so shownField_ names a
 * number only while the card is open.
 */
#include "ui/ResourceTip.h"

#include "core/Terms.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/RectTransform.h"

namespace myrmica {

void ResourceTip::Show(std::string_view field, float x) {
    rt::SceneObject* shown = card.get();
    if (!shown) return;
    // Pressing another number while the card is open falls through: the card is refilled, moved
    // and its time starts again.
    if (shown->activeSelf() && shownField_ == field) return Hide();
    rt::Scene& s = scene();
    shownField_ = std::string(field);
    shownAt_ = s.timeExact();
    if (auto* l = title.get()) l->text = Term(s, "ResourceBar/" + shownField_);
    if (auto* l = description.get()) l->text = Term(s, "ResourceBarInfo/" + shownField_);
    if (auto* rect = shown->GetComponent<rt::RectTransform>()) rect->anchoredPosition.x = x;
    shown->SetActive(true);
}

void ResourceTip::Hide() {
    if (rt::SceneObject* shown = card.get()) shown->SetActive(false);
    shownField_.clear();
}

void ResourceTip::Update() {
    const rt::SceneObject* shown = card.get();
    if (!shown || !shown->activeSelf()) return;
    // Shown at 12.0, the card closes in the first frame at 17.0 or later.
    if (scene().timeExact() - shownAt_ >= kShownSeconds) Hide();
    else scene().WantFrameBy(shownAt_ + kShownSeconds); // the tip goes even when nothing else moves
}

std::vector<NamedControl> ResourceTip::Controls() const { return {{"title", ObjectOf(title)}, {"description", ObjectOf(description)}}; }

} // namespace myrmica
