/*
 * Collects drawing as a list of commands in call order, with their points, texture coordinates,
 * texts and pictures in shared arrays that the commands refer to by position. The adding methods
 * leave out shapes and texts that could not show, such as those with no opacity. A finished list
 * can be moved into a part of the window, and hashed as a whole or command by command to tell
 * whether the drawing differs. Clips are commands too, so each one governs what follows it up to
 * the next.
 */
#include "app/DrawList.h"

namespace myrmica::app {

namespace {

class Fnv {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    void F(float v) {
        if (v == 0.f) v = 0.f; // -0 and 0 draw the same
        Bytes(&v, sizeof v);
    }
    void U(std::uint64_t v) { Bytes(&v, sizeof v); }
    void C(const rt::Color& c) {
        F(c.r);
        F(c.g);
        F(c.b);
        F(c.a);
    }
    void V(rt::Vec2 v) {
        F(v.x);
        F(v.y);
    }
    void R(const rt::Rect& r) {
        V({r.x, r.y});
        V({r.width, r.height});
    }
    // The length goes in first, so that "ab" then "c" does not feed the same bytes as "a" then
    // "bc".
    void S(const std::string& s) {
        U(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// Hashes what a command refers to, but not its first and index values. The same shape therefore
// gives the same hash wherever it stands in the list. A new field that changes the drawing has to
// be added here, or a change in it goes unnoticed.
void HashCommand(Fnv& h, const DrawList& list, const DrawList::Command& c) {
    h.U(static_cast<std::uint64_t>(c.kind));
    h.C(c.color);
    h.U(c.count);
    h.V(c.center);
    h.V(c.centerUv);
    h.F(c.width);
    // One bit for each flag: a smooth fan that is not closed gives 2 + 4 = 6.
    h.U((c.closed ? 1u : 0u) | (c.smooth ? 2u : 0u) | (c.fan ? 4u : 0u));
    h.R(c.rect);
    for (std::uint32_t i = 0; i < c.count; ++i) {
        h.V(list.points()[c.first + i]);
        if (c.kind == DrawList::Kind::Texture) h.V(list.uvs()[c.first + i]);
    }
    if (c.kind == DrawList::Kind::Texture) {
        h.U(static_cast<std::uint64_t>(list.pictures()[c.index].kind));
        h.S(list.pictures()[c.index].name);
    }
    if (c.kind == DrawList::Kind::Text) {
        const DrawList::Text& t = list.texts()[c.index];
        h.S(t.text);
        h.C(t.color);
        h.F(t.fontSize);
        h.F(t.minFontSize);
        h.F(t.scale);
        h.U((t.rich ? 1u : 0u) | (t.bold ? 2u : 0u) | (t.wordWrap ? 4u : 0u) | (t.autoShrink ? 8u : 0u));
        h.R(t.rect);
        h.U(static_cast<std::uint64_t>(t.horizontal) * 4 + static_cast<std::uint64_t>(t.vertical));
        if (t.outline) h.C(*t.outline);
    }
}

} // namespace

// The arrays are emptied together because commands hold positions in the others.
void DrawList::Clear() {
    commands_.clear();
    points_.clear();
    uvs_.clear();
    texts_.clear();
    pictures_.clear();
}

void DrawList::Clip(const rt::Rect& rect) {
    Command c;
    c.kind = Kind::Clip;
    c.rect = rect;
    commands_.push_back(c);
}

void DrawList::AddFill(const std::vector<rt::Vec2>& outline, rt::Vec2 center, rt::Color color, bool smooth, bool fan) {
    if (outline.size() < 3 || color.a <= 0.f) return;
    Command c;
    c.kind = Kind::Fill;
    c.color = color;
    c.first = static_cast<std::uint32_t>(points_.size());
    c.count = static_cast<std::uint32_t>(outline.size());
    c.center = center;
    c.smooth = smooth;
    c.fan = fan;
    points_.insert(points_.end(), outline.begin(), outline.end());
    // Pads uvs_ with zero coordinates to the length of points_, so that one first value serves
    // both. After a fill of 4 points, a texture starts at 4 in each array; without the padding its
    // coordinates would start at 0.
    uvs_.resize(points_.size());
    commands_.push_back(c);
}

void DrawList::Fill(const std::vector<rt::Vec2>& outline, rt::Vec2 center, rt::Color color, bool smooth) {
    AddFill(outline, center, color, smooth, true);
}

void DrawList::FillPolygon(const std::vector<rt::Vec2>& outline, rt::Color color) { AddFill(outline, {}, color, true, false); }

void DrawList::Texture(const PictureRef& picture, const std::vector<rt::Vec2>& outline, const std::vector<rt::Vec2>& uvs, rt::Vec2 center,
                       rt::Vec2 centerUv, rt::Color color) {
    if (outline.size() < 3 || uvs.size() != outline.size() || color.a <= 0.f) return;
    Command c;
    c.kind = Kind::Texture;
    c.color = color;
    c.first = static_cast<std::uint32_t>(points_.size());
    c.count = static_cast<std::uint32_t>(outline.size());
    c.center = center;
    c.centerUv = centerUv;
    c.index = static_cast<std::uint32_t>(pictures_.size());
    pictures_.push_back(picture);
    points_.insert(points_.end(), outline.begin(), outline.end());
    uvs_.insert(uvs_.end(), uvs.begin(), uvs.end());
    commands_.push_back(c);
}

void DrawList::Stroke(const std::vector<rt::Vec2>& points, float width, bool closed, rt::Color color) {
    if (points.size() < 2 || width <= 0.f || color.a <= 0.f) return;
    Command c;
    c.kind = Kind::Stroke;
    c.color = color;
    c.first = static_cast<std::uint32_t>(points_.size());
    c.count = static_cast<std::uint32_t>(points.size());
    c.width = width;
    c.closed = closed;
    points_.insert(points_.end(), points.begin(), points.end());
    uvs_.resize(points_.size());
    commands_.push_back(c);
}

void DrawList::AddText(Text text) {
    if (text.text.empty() || text.color.a <= 0.f) return;
    Command c;
    c.kind = Kind::Text;
    c.index = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(std::move(text));
    commands_.push_back(c);
}

// Moves a list drawn from the origin to the area's corner and confines it to the area. Only
// commands are dropped; the arrays keep their entries, so the positions in the remaining commands
// stay valid.
void DrawList::MoveInto(const rt::Rect& area) {
    const rt::Vec2 by{area.x, area.y};
    for (rt::Vec2& p : points_) p = p + by;
    for (Text& t : texts_) {
        t.rect.x += by.x;
        t.rect.y += by.y;
    }
    std::vector<Command> moved;
    moved.reserve(commands_.size() + 1);
    Command whole;
    whole.kind = Kind::Clip;
    whole.rect = area;
    // Confines whatever was drawn before the list's own first clip.
    moved.push_back(whole);
    // What a clip wholly outside the area keeps is nowhere to be seen: left out until the next.
    bool hidden = false;
    for (Command c : commands_) {
        if (c.kind == Kind::Clip) {
            // An empty clip here means no limit and becomes the whole area. With the area at
            // 100,50 sized 200x100, a clip at 150,0 sized 100x100 moves to 250,50 and is cut to
            // 50x100.
            c.rect = c.rect.IsEmpty() ? area : rt::Rect{c.rect.x + by.x, c.rect.y + by.y, c.rect.width, c.rect.height}.Intersect(area);
            hidden = c.rect.IsEmpty();
            // A clip that ends up empty must not be stored, since an empty one would be read as no
            // limit if the list were moved again.
            if (hidden) continue;
        } else if (hidden) {
            continue;
        }
        c.center = c.center + by;
        moved.push_back(c);
    }
    commands_ = std::move(moved);
}

// One running hash over the commands, so their order counts. An empty list gives the starting
// value.
std::uint64_t DrawList::Hash() const {
    Fnv h;
    for (const Command& c : commands_) HashCommand(h, *this, c);
    return h.value();
}

// Starts afresh for the one command, so what comes before it has no effect. The position must be
// below the number of commands; it is not checked.
std::uint64_t DrawList::Fingerprint(std::size_t command) const {
    Fnv h;
    HashCommand(h, *this, commands_[command]);
    return h.value();
}

} // namespace myrmica::app
