/*
 * Looks up the term for `key` again whenever the localization table's revision differs from the
 * one last seen, so an unchanged table costs one comparison a frame.
 */
#include "ui/LocalizedText.h"

#include "core/Terms.h"
#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/WorldText.h"
#include "runtime/ui/Label.h"

namespace myrmica {

void LocalizedText::Refresh() {
    const auto* table = scene().Service<rt::Localization>();
    seenRevision_ = table ? table->revision() : 0;
    // A label wins over a world text when the object has both.
    if (auto* label = gameObject().GetComponent<rt::Label>()) label->text = Term(scene(), key);
    else if (auto* text = gameObject().GetComponent<rt::WorldText>()) text->text = Term(scene(), key);
}

void LocalizedText::Update() {
    const auto* table = scene().Service<rt::Localization>();
    if (table && table->revision() != seenRevision_) Refresh();
}

} // namespace myrmica
