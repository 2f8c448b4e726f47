/*
 * Fills an event entry with its picture, text and map position, and later sends the camera there.
 */
#include "events/EventPanelItem.h"

namespace myrmica {

void EventPanelItem::PopulateItem(rt::Vec3 pos, const std::string& descr, int imgSel, CameraGlide* camera) {
    // An index outside the pool keeps the previous picture.
    if (rt::Image* image = eImage.get(); image && imgSel >= 0 && static_cast<std::size_t>(imgSel) < img_pool.size())
        image->picture = img_pool[static_cast<std::size_t>(imgSel)];
    if (rt::Label* text = eText.get()) text->text = descr;
    tilePos = pos;
    // A null camera stays null, and GoToEventLocation then does nothing.
    mainCam = dynamic_cast<rt::Component*>(camera);
}

void EventPanelItem::GoToEventLocation() {
    if (auto* camera = dynamic_cast<CameraGlide*>(mainCam.get())) camera->MoveToPosition(tilePos);
}

} // namespace myrmica
