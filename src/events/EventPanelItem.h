#pragma once
#include <string>
#include <vector>

#include "core/Hooks/CameraGlide.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// One entry of the map event feed: an icon, a line of text and the tile it is about; a tap
// glides the map camera there.
class EventPanelItem : public rt::Component {
public:
    // The icons by the index the feed picks per message.
    std::vector<rt::Picture> img_pool;
    rt::Vec3 tilePos;
    rt::Weak<rt::Image> eImage;
    rt::Weak<rt::Label> eText;
    // The map camera's controller, a CameraGlide.
    rt::Weak<rt::Component> mainCam;

    // An index outside the pool leaves the template's picture.
    void PopulateItem(rt::Vec3 pos, const std::string& descr, int imgSel, CameraGlide* camera);
    // The entry's tap.
    void GoToEventLocation();
};

} // namespace myrmica
