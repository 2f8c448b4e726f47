/*
 * Rebuilds the captions, then uses one random index for both picture and caption, so the two lists
 * must keep the same order.
 */
#include "events/EventImageHandler.h"

#include "core/Terms.h"
#include "runtime/Scene.h"

namespace myrmica {

void EventImageHandler::ShowRandomImage() {
    rt::Scene& s = scene();
    tileDescribtions.clear();
    for (std::string_view key : kCaptionKeys) tileDescribtions.push_back(Term(s, key));
    if (mapImages.empty()) return;
    // Only the look depends on it, so it draws from the presentation generator.
    const int last = static_cast<int>(mapImages.size()) - 1;
    // The pictures alone bound the index; one beyond the twelve captions would be shown with an
    // empty caption.
    const auto i = static_cast<std::size_t>(s.presentationRandom().Between(0, last));
    if (auto* image = currentImage.get()) image->picture = mapImages[i];
    if (auto* caption = describtionHolder.get()) caption->text = i < tileDescribtions.size() ? tileDescribtions[i] : std::string();
}

std::vector<NamedControl> EventImageHandler::Controls() const { return {{"describtionHolder", ObjectOf(describtionHolder)}}; }

} // namespace myrmica
