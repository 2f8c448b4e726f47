#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ControlSource.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The end-of-turn panel's picture: each time the panel opens, one of the landscape pictures
// with its caption, drawn at random.
class EventImageHandler : public rt::Component, public ControlSource {
public:
    // The captions' term keys, in the order of the pictures.
    static constexpr std::array<std::string_view, 12> kCaptionKeys{
        "EventImage/field",     "EventImage/forest1", "EventImage/forest2",   "EventImage/forest3",
        "EventImage/grass1",    "EventImage/grass2",  "EventImage/grass3",    "EventImage/house1",
        "EventImage/mountain1", "EventImage/house2",  "EventImage/emptytile", "EventImage/nothing",
    };

    rt::Weak<rt::Image> currentImage;
    rt::Weak<rt::Label> describtionHolder;
    // Set by the scene, in the order of the captions.
    std::vector<rt::Picture> mapImages;
    // The captions in the player's language (refreshed on every showing, so that a change of
    // language shows at once).
    std::vector<std::string> tileDescribtions;

    // Draws the picture and caption to show.
    void ShowRandomImage();

    std::vector<NamedControl> Controls() const override;

protected:
    void OnEnable() override { ShowRandomImage(); }
};

} // namespace myrmica
