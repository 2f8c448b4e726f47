#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runtime/Vector.h"

namespace rt {

// What a sprite or a UI image shows: a vector shape, an emoji or a named image. Shapes fill
// the owner's size; polygon and line points are in the owner's local units (world units for a
// sprite, reference pixels from the rect's centre for a UI image, y up for sprites and y down
// for UI) and are not scaled by the size.
struct Picture {
    enum class Kind {
        None,        // draws nothing
        Rect,        // plain rectangle
        RoundedRect, // rectangle with `cornerRadius`
        Ellipse,     // circle or ellipse inscribed in the size
        Hexagon,     // regular hexagon inscribed in the size; flat top unless `pointyTop`
        Polygon,     // filled polygon through `points`
        Polyline,    // open line through `points`, `lineWidth` wide
        Emoji,       // `name` holds the UTF-8 emoji
        Image,       // `name` is an image known to the renderer
    };

    Kind kind = Kind::Rect;
    std::string name;
    float cornerRadius = 0.f;
    bool pointyTop = false;
    std::vector<Vec2> points;
    float lineWidth = 1.f;

    static Picture Nothing() { return Of(Kind::None); }
    static Picture Box() { return Of(Kind::Rect); }
    static Picture Rounded(float radius) {
        Picture p = Of(Kind::RoundedRect);
        p.cornerRadius = radius;
        return p;
    }
    static Picture Circle() { return Of(Kind::Ellipse); }
    static Picture Hex(bool pointy = false) {
        Picture p = Of(Kind::Hexagon);
        p.pointyTop = pointy;
        return p;
    }
    static Picture Shape(std::vector<Vec2> polygon) {
        Picture p = Of(Kind::Polygon);
        p.points = std::move(polygon);
        return p;
    }
    static Picture Line(std::vector<Vec2> polyline, float width) {
        Picture p = Of(Kind::Polyline);
        p.points = std::move(polyline);
        p.lineWidth = width;
        return p;
    }
    static Picture FromEmoji(std::string utf8) {
        Picture p = Of(Kind::Emoji);
        p.name = std::move(utf8);
        return p;
    }
    static Picture Named(std::string imageName) {
        Picture p = Of(Kind::Image);
        p.name = std::move(imageName);
        return p;
    }
    static Picture Of(Kind k) {
        Picture p;
        p.kind = k;
        return p;
    }

    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace rt
