/*
 * Turns polygons, circles, lines and textured shapes into coloured triangles, gathered in one
 * vertex list and one index list so that many shapes share a single SDL_RenderGeometry call. A
 * shape method picks its texture with Use, which flushes when the texture changes, then appends
 * its vertices and the indices that refer to them. Flush sends what has gathered, so the caller
 * must flush after the last shape; for the software renderer it leaves out pieces that miss the
 * clip area. The box around the vertices grows across flushes until TakeBounds reads it, and while
 * measuring that box is the sole result, since Flush then discards the triangles.
 */
#include "app/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace myrmica::app {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFeather = 1.0f; // width of the soft ring, in pixels
constexpr float kFar = 1e6f;     // pixels: beyond every window

SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
SDL_FPoint Add(SDL_FPoint a, SDL_FPoint b) { return {a.x + b.x, a.y + b.y}; }
SDL_FPoint Mul(SDL_FPoint a, float s) { return {a.x * s, a.y * s}; }
float Cross(SDL_FPoint a, SDL_FPoint b) { return a.x * b.y - a.y * b.x; }
SDL_FPoint Normalized(SDL_FPoint a) {
    const float l = std::sqrt(a.x * a.x + a.y * a.y);
    // A vector too short to have a direction becomes zero instead of dividing by almost nothing.
    // StrokePolyline relies on this to recognise repeated points.
    return l > 1e-6f ? SDL_FPoint{a.x / l, a.y / l} : SDL_FPoint{0, 0};
}
// Keeps the colour and drops only the alpha, so a blend towards this vertex fades without shifting
// to another hue.
SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }
// About one side for every 5 pixels of circumference: radius 20 gives 125.7 / 5, so 25 sides.
// Radii under about 6.4 are held at 8 sides, and those from about 76.4 at 96.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(2.f * kPi * radius / 5.f), 8, 96); }

// Whether p lies inside the triangle abc of the given orientation (edges included).
bool InTriangle(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float orientation) {
    // Multiplying by the orientation lets one test serve both windings. Zero counts as inside, so
    // a corner lying exactly on an edge also stops EarClip from cutting there.
    return orientation * Cross(Sub(b, a), Sub(p, a)) >= 0 && orientation * Cross(Sub(c, b), Sub(p, b)) >= 0 &&
           orientation * Cross(Sub(a, c), Sub(p, c)) >= 0;
}
} // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    // A missing renderer, or one whose info cannot be read, counts as not software, so Flush sends
    // its batches whole.
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Use(SDL_Texture* texture) {
    // One draw call has one texture, so the triangles already waiting must go out with the old one
    // before it is replaced. Null stands for the untextured shapes.
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

int GeometryBatch::AddVertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv) {
    // The first vertex after TakeBounds starts a new box; starting from zero would stretch it to
    // the window's corner.
    if (!touched_) {
        min_ = max_ = p;
        touched_ = true;
    } else {
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
    vertices_.push_back(SDL_Vertex{p, c, uv});
    // The index holds only until the next Flush, which empties the list.
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::SetMeasuring(bool measuring) {
    // Flushes under the old mode: shapes gathered before measuring are still drawn, and measured
    // ones are dropped when it ends.
    Flush();
    measuring_ = measuring;
}

// Returns the box in whole pixels and starts afresh; with no vertex since the last call it is
// empty. Vertices spanning x 10.2 to 20.5 give x0 = 9 and x1 = 22, a width of 13.
SDL_Rect GeometryBatch::TakeBounds() {
    if (!touched_) return {0, 0, 0, 0};
    touched_ = false;
    // A pixel whose centre a shape's edge passes near may take a little of it. Far outside
    // any window the bounds are cut short (whole pixels must stay countable).
    const auto pixel = [](float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -kFar, kFar)); };
    const int x0 = pixel(std::floor(min_.x)) - 1, y0 = pixel(std::floor(min_.y)) - 1;
    const int x1 = pixel(std::ceil(max_.x)) + 1, y1 = pixel(std::ceil(max_.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

void GeometryBatch::Flush() {
    if (!indices_.empty() && !measuring_) {
        if (software_) SendClipped();
        else Send(0, indices_.size());
    }
    // Both lists go together, also while measuring, because the indices are positions in this
    // vertex list.
    vertices_.clear();
    indices_.clear();
}

// Sends the indices from first up to, not including, end. The whole vertex list goes along, so the
// indices need no shifting. An empty range makes no call and is not counted.
void GeometryBatch::Send(std::size_t first, std::size_t end) {
    if (first >= end) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data() + first,
                       static_cast<int>(end - first));
    ++drawCalls_;
}

void GeometryBatch::SendClipped() {
    // Without a clip rectangle the whole output is the area to reach. If its size cannot be read
    // either, nothing is left out.
    SDL_Rect clip{};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    else if (SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h) != 0) return Send(0, indices_.size());
    // A piece left out ends the call before it; the next call begins with the piece after, as
    // the renderer would have gone on from there within one call.
    std::size_t run = 0;
    // run marks the start of the pieces not yet sent. With three six-index pieces and the middle
    // one out of reach, Send(0, 6) goes out, run becomes 12 and the last call sends 12 to 18. Two
    // neighbours left out give an empty range, which Send ignores.
    for (std::size_t i = 0; i < indices_.size();) {
        const std::size_t end = i + PieceAt(i);
        if (!Reaches(i, end, clip)) {
            Send(run, i);
            run = end;
        }
        i = end;
    }
    Send(run, indices_.size());
}

// Gives the length of the piece at first: 6 indices for two triangles the renderer takes as one
// rectangle, otherwise 3. SendClipped steps by this so that it never cuts between the halves of
// such a pair.
std::size_t GeometryBatch::PieceAt(std::size_t first) const {
    // The software renderer's own test: the next triangle shares exactly two corners with this
    // one, both make right angles at the corner beside their common diagonal, and all four
    // corners have one colour.
    if (first + 6 > indices_.size()) return 3;
    const int* prev = &indices_[first];
    const int* cur = &indices_[first + 3];
    // Corners are matched by index, so two vertices at the same position do not count as shared.
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        if (prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2]) ++shared;
    if (shared != 2) return 3;
    const auto at = [this](int k) { return vertices_[static_cast<std::size_t>(k)].position; };
    const SDL_FPoint p0 = at(cur[0]), p1 = at(cur[1]), p2 = at(cur[2]);
    // a becomes the top left corner of the current triangle and b its bottom right, the ends of
    // the diagonal looked for. An upright quad from TexturedQuad is cut that way; FillRect's ear
    // clipping cuts along the other diagonal, so its rectangles count as two pieces.
    int a, b;
    if (p0.x <= p1.x && p0.y <= p1.y) a = (p0.x <= p2.x && p0.y <= p2.y) ? cur[0] : cur[2];
    else a = (p1.x <= p2.x && p1.y <= p2.y) ? cur[1] : cur[2];
    if (p0.x >= p1.x && p0.y >= p1.y) b = (p0.x >= p2.x && p0.y >= p2.y) ? cur[0] : cur[2];
    else b = (p1.x >= p2.x && p1.y >= p2.y) ? cur[1] : cur[2];
    // The corner of a triangle that is neither a nor b, where the right angle has to be.
    const auto other = [a, b](const int* t) { return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2]; };
    const int c = other(cur), c2 = other(prev);
    const SDL_FPoint pa = at(a), pb = at(b);
    const auto rightAngle = [&](SDL_FPoint pc) { return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x); };
    if (!rightAngle(at(c)) || !rightAngle(at(c2))) return 3;
    const auto color = [this](int k) {
        const SDL_Color col = vertices_[static_cast<std::size_t>(k)].color;
        return std::uint32_t{col.r} | std::uint32_t{col.g} << 8 | std::uint32_t{col.b} << 16 | std::uint32_t{col.a} << 24;
    };
    return color(a) == color(b) && color(a) == color(c) && color(a) == color(c2) ? 6 : 3;
}

bool GeometryBatch::Reaches(std::size_t first, std::size_t end, const SDL_Rect& clip) const {
    // The box starts inside out, so the first corner sets all four sides.
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (std::size_t i = first; i < end; ++i) {
        const SDL_FPoint p = vertices_[static_cast<std::size_t>(indices_[i])].position;
        if (std::isnan(p.x) || std::isnan(p.y)) return true; // left to the renderer
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A pixel beside the corners' own may still be touched (the renderer truncates corners).
    return x1 + 1.f >= static_cast<float>(clip.x) && x0 - 1.f <= static_cast<float>(clip.x + clip.w) &&
           y1 + 1.f >= static_cast<float>(clip.y) && y0 - 1.f <= static_cast<float>(clip.y + clip.h);
}

// Cuts off one corner at a time until a triangle is left, so n corners give n - 2 triangles.
// Corner i of the outline must be vertex first + i, and orientation must match the outline's
// winding.
void GeometryBatch::EarClip(std::span<const SDL_FPoint> outline, int first, float orientation) {
    remaining_.clear();
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) remaining_.push_back(i);
    int guard = 0;
    std::size_t i = 0;
    // An outline that crosses itself may run out of ears, so the tries are limited: 64 for four
    // corners.
    while (remaining_.size() > 3 && guard < 4 * static_cast<int>(outline.size()) * static_cast<int>(outline.size())) {
        ++guard;
        const std::size_t n = remaining_.size();
        const int ia = remaining_[(i + n - 1) % n], ib = remaining_[i % n], ic = remaining_[(i + 1) % n];
        const SDL_FPoint a = outline[ia], b = outline[ib], c = outline[ic];
        // An ear bends the way the outline winds and has no other remaining corner in its
        // triangle. A straight or repeated corner gives zero and is passed over.
        bool ear = orientation * Cross(Sub(b, a), Sub(c, b)) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int ik = remaining_[k];
            if (ik != ia && ik != ib && ik != ic && InTriangle(outline[ik], a, b, c, orientation)) ear = false;
        }
        if (ear) {
            indices_.insert(indices_.end(), {first + ia, first + ib, first + ic});
            // i stays put after a cut and otherwise runs on past the size, hence the modulo
            // wherever it is used.
            remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    // If the tries ran out, more than three corners remain and that part stays unfilled.
    if (remaining_.size() == 3) indices_.insert(indices_.end(), {first + remaining_[0], first + remaining_[1], first + remaining_[2]});
}

// With a centre the fill is a fan, which suits outlines whose every corner can be seen from it;
// without one the outline is ear clipped and may be concave.
void GeometryBatch::FillPolygon(std::span<const SDL_FPoint> outline, const SDL_FPoint* center, SDL_Color color, bool smoothEdge) {
    const std::size_t n = outline.size();
    if (n < 3 || color.a == 0) return;
    // Must come before the first AddVertex, since a flush in between would empty the list the new
    // indices count on.
    Use(nullptr);
    // The sum is twice the signed area, of which only the sign is used: (0,0), (10,0), (10,10),
    // (0,10) gives 200.
    float area = 0.f;
    for (std::size_t i = 0; i < n; ++i) area += Cross(outline[i], outline[(i + 1) % n]);
    // On screen y points down, so a positive area winds clockwise.
    const float orientation = area >= 0.f ? 1.f : -1.f;
    const int c = center ? AddVertex(*center, color) : -1;
    const int first = static_cast<int>(vertices_.size());
    // With a smooth edge each corner has two vertices in a row, full colour then transparent, so
    // the full-colour ones are 2 apart.
    const int stride = smoothEdge ? 2 : 1;
    if (!smoothEdge) {
        for (const SDL_FPoint& p : outline) AddVertex(p, color);
    } else {
        auto edgeNormal = [&](std::size_t i) {
            const SDL_FPoint d = Normalized(Sub(outline[(i + 1) % n], outline[i]));
            return SDL_FPoint{-d.y * orientation, d.x * orientation};
        };
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_FPoint n0 = edgeNormal((i + n - 1) % n), n1 = edgeNormal(i);
            SDL_FPoint m = Normalized(Add(n0, n1));
            // The offset grows as the corner sharpens, to stay half a feather from both edges: at
            // a right angle cosHalf is 0.707 and the offset 0.707 pixels. The cap stops it at
            // about 1.43.
            const float cosHalf = m.x * n1.x + m.y * n1.y;
            m = Mul(m, 1.f / std::max(cosHalf, 0.35f)); // mitre, capped on sharp corners
            const SDL_FPoint offset = Mul(m, kFeather * 0.5f);
            AddVertex(Sub(outline[i], offset), color);
            AddVertex(Add(outline[i], offset), Transparent(color));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const int in0 = first + 2 * static_cast<int>(i), out0 = in0 + 1;
            const int in1 = first + 2 * static_cast<int>((i + 1) % n), out1 = in1 + 1;
            indices_.insert(indices_.end(), {in0, out0, out1, in0, out1, in1});
        }
    }
    if (c >= 0) {
        for (std::size_t i = 0; i < n; ++i)
            indices_.insert(indices_.end(), {c, first + stride * static_cast<int>(i), first + stride * static_cast<int>((i + 1) % n)});
        return;
    }
    // Ear clipping works on the inner ring; make a contiguous copy of its indices first.
    if (smoothEdge) {
        const int inner = static_cast<int>(vertices_.size());
        // EarClip needs consecutive vertices, and the full-colour ones are every second. They
        // bypass AddVertex because their positions are already in the bounds.
        for (std::size_t i = 0; i < n; ++i) vertices_.push_back(vertices_[static_cast<std::size_t>(first) + 2 * i]);
        EarClip(outline, inner, orientation);
    } else {
        EarClip(outline, first, orientation);
    }
}

// A zero width or height leaves no ear to cut, so nothing is filled, though the corners still
// widen the bounds.
void GeometryBatch::FillRect(SDL_FRect r, SDL_Color color) {
    const SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillPolygon(pts, nullptr, color, false);
}

void GeometryBatch::FillCircle(SDL_FPoint center, float radius, SDL_Color color) {
    const int sides = CircleSegments(radius);
    circle_.clear();
    for (int i = 0; i < sides; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        circle_.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    FillPolygon(circle_, &center, color, true);
}

void GeometryBatch::StrokePolyline(std::span<const SDL_FPoint> points, float width, SDL_Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || width <= 0.f || color.a == 0) return;
    Use(nullptr);
    // Each segment is solid out to core on either side and fades to nothing at edge: width 4 gives
    // 1.5 and 2.5.
    const float core = std::max(0.f, width * 0.5f - kFeather * 0.5f);
    const float edge = width * 0.5f + kFeather * 0.5f;
    // A line thinner than the feather fades instead of vanishing.
    SDL_Color body = color;
    // At width 0.5 an alpha of 200 becomes 100.
    if (width < kFeather) body.a = static_cast<Uint8>(static_cast<float>(color.a) * width / kFeather);
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const SDL_FPoint a = points[i], b = points[(i + 1) % n];
        const SDL_FPoint d = Normalized(Sub(b, a));
        // A repeated point has no direction to set the sides by.
        if (d.x == 0.f && d.y == 0.f) continue;
        const SDL_FPoint nrm{-d.y, d.x};
        const int v = AddVertex(Add(a, Mul(nrm, edge)), Transparent(color));
        AddVertex(Add(a, Mul(nrm, core)), body);
        AddVertex(Sub(a, Mul(nrm, core)), body);
        AddVertex(Sub(a, Mul(nrm, edge)), Transparent(color));
        AddVertex(Add(b, Mul(nrm, edge)), Transparent(color));
        AddVertex(Add(b, Mul(nrm, core)), body);
        AddVertex(Sub(b, Mul(nrm, core)), body);
        AddVertex(Sub(b, Mul(nrm, edge)), Transparent(color));
        // Vertices v to v + 3 lie across the line at a, v + 4 to v + 7 at b. The three strips
        // between them are fade, body, fade.
        for (int k = 0; k < 3; ++k) indices_.insert(indices_.end(), {v + k, v + k + 1, v + 4 + k, v + k + 1, v + 5 + k, v + 4 + k});
    }
    // Round joins (and ends) close the gaps between the segment quads of a thick line.
    if (width >= 3.f)
        for (const SDL_FPoint& p : points) FillCircle(p, core, body);
}

void GeometryBatch::TexturedQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color) {
    if (color.a == 0) return;
    Use(texture);
    // The corners must go round in the texture's order: top left, top right, bottom right, bottom
    // left.
    const int v = AddVertex(corners[0], color, {0, 0});
    AddVertex(corners[1], color, {1, 0});
    AddVertex(corners[2], color, {1, 1});
    AddVertex(corners[3], color, {0, 1});
    indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
}

void GeometryBatch::TexturedFan(SDL_Texture* texture, std::span<const SDL_FPoint> fan, std::span<const SDL_FPoint> uvs, SDL_Color color) {
    // The first point is the centre, and each point needs its own texture coordinate, so lists of
    // different length draw nothing.
    if (fan.size() < 3 || uvs.size() != fan.size() || color.a == 0) return;
    Use(texture);
    const int c = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < fan.size(); ++i) AddVertex(fan[i], color, uvs[i]);
    const int n = static_cast<int>(fan.size()) - 1; // outline points after the centre
    // The modulo closes the fan: with a centre and four outline points the last triangle is c, c +
    // 4, c + 1.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {c, c + 1 + i, c + 1 + (i + 1) % n});
}

} // namespace myrmica::app
