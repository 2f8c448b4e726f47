#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Vector.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Rect.h"

namespace myrmica::app {

// One frame as plain drawing commands in window pixels (origin top-left, y down), made from
// the scene by DrawListBuilder and carried out by DrawListPainter. Keeping the two apart lets
// the tests check what is drawn without a window, and lets the app skip drawing a frame that
// is the same as the one on screen.
class DrawList {
public:
    enum class Kind {
        Clip,    // later commands are clipped to `rect`; an empty rect lifts the clip
        Fill,    // solid polygon through points[first..first+count): a fan around `center`,
                 // or (fan false) any simple polygon
        Texture, // textured polygon like Fill, uvs alongside the points (0..1 of the picture)
        Stroke,  // line through the points, `width` pixels wide
        Text,    // texts[index]
    };
    struct Command {
        Kind kind = Kind::Fill;
        rt::Color color{};
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        rt::Vec2 center{};       // Fill and Texture: the fan centre (inside the shape)
        rt::Vec2 centerUv{};     // Texture
        float width = 0.f;       // Stroke
        bool closed = false;     // Stroke
        bool smooth = true;      // Fill: soft edge ring
        bool fan = true;         // Fill
        std::uint32_t index = 0; // Texture: pictures[index]; Text: texts[index]
        rt::Rect rect{};         // Clip
    };
    // A text laid out by the painter, which has the font metrics.
    struct Text {
        std::string text;
        bool rich = true;
        rt::Color color{};
        float fontSize = 36.f;    // in the text's own units
        float minFontSize = 12.f; // for autoShrink
        float scale = 1.f;        // pixels per unit
        bool bold = false;
        bool wordWrap = false;
        bool autoShrink = false;
        std::uint64_t sizeGroup = 0; // not 0: the texts of the group share the smallest fitted size
        rt::Rect rect{};             // pixels; a zero-size rect anchors a single line at its point
        rt::Label::HorizontalAlignment horizontal = rt::Label::HorizontalAlignment::Center;
        rt::Label::VerticalAlignment vertical = rt::Label::VerticalAlignment::Middle;
        std::optional<rt::Color> outline;
    };
    // An emoji or a named image.
    struct PictureRef {
        rt::Picture::Kind kind = rt::Picture::Kind::Emoji;
        std::string name;
    };

    void Clear();

    void Clip(const rt::Rect& rect);
    // Convex or star-shaped around `center`.
    void Fill(const std::vector<rt::Vec2>& outline, rt::Vec2 center, rt::Color color, bool smooth = true);
    // Any simple polygon (concave ones too).
    void FillPolygon(const std::vector<rt::Vec2>& outline, rt::Color color);
    void Texture(const PictureRef& picture, const std::vector<rt::Vec2>& outline, const std::vector<rt::Vec2>& uvs, rt::Vec2 center,
                 rt::Vec2 centerUv, rt::Color color);
    void Stroke(const std::vector<rt::Vec2>& points, float width, bool closed, rt::Color color);
    void AddText(Text text);
    // Shows a frame made for a screen of the area's size in that part of the window: everything
    // moves by the area's corner and is clipped to it.
    void MoveInto(const rt::Rect& area);

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<rt::Vec2>& points() const { return points_; }
    const std::vector<rt::Vec2>& uvs() const { return uvs_; }
    const std::vector<Text>& texts() const { return texts_; }
    std::vector<Text>& texts() { return texts_; }
    const std::vector<PictureRef>& pictures() const { return pictures_; }

    // A fingerprint of everything drawn: equal lists have equal hashes.
    std::uint64_t Hash() const;
    // The same of one command: equal commands draw the same.
    std::uint64_t Fingerprint(std::size_t command) const;

private:
    void AddFill(const std::vector<rt::Vec2>& outline, rt::Vec2 center, rt::Color color, bool smooth, bool fan);

    std::vector<Command> commands_;
    std::vector<rt::Vec2> points_;
    std::vector<rt::Vec2> uvs_; // for Texture commands, same indexes as points_
    std::vector<Text> texts_;
    std::vector<PictureRef> pictures_;
};

} // namespace myrmica::app
