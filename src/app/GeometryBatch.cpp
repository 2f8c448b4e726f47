#include "app/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myrmica::app {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFeather = 1.0f; // width of the soft ring, in pixels

SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
SDL_FPoint Add(SDL_FPoint a, SDL_FPoint b) { return {a.x + b.x, a.y + b.y}; }
SDL_FPoint Mul(SDL_FPoint a, float s) { return {a.x * s, a.y * s}; }
float Len(SDL_FPoint a) { return std::sqrt(a.x * a.x + a.y * a.y); }
SDL_FPoint Normalized(SDL_FPoint a) {
    const float l = Len(a);
    return l > 1e-6f ? SDL_FPoint{a.x / l, a.y / l} : SDL_FPoint{0, 0};
}
SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

int CircleSegments(float radius) { return std::clamp(static_cast<int>(2.f * kPi * radius / 5.f), 12, 96); }
} // namespace

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

int GeometryBatch::AddVertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv) {
    vertices_.push_back(SDL_Vertex{p, c, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

void GeometryBatch::FillPolygon(std::span<const SDL_FPoint> outline, SDL_Color color, bool smoothEdge) {
    const std::size_t n = outline.size();
    if (n < 3 || color.a == 0) return;
    Use(nullptr);
    SDL_FPoint center{0, 0};
    float area = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        center = Add(center, outline[i]);
        const SDL_FPoint a = outline[i], b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    center = Mul(center, 1.f / static_cast<float>(n));
    const int c = AddVertex(center, color);
    if (!smoothEdge) {
        const int first = static_cast<int>(vertices_.size());
        for (const SDL_FPoint& p : outline) AddVertex(p, color);
        for (std::size_t i = 0; i < n; ++i)
            indices_.insert(indices_.end(), {c, first + static_cast<int>(i), first + static_cast<int>((i + 1) % n)});
        return;
    }
    // Outward normals: on screen y points down, so a positive area is clockwise.
    const float side = area >= 0.f ? 1.f : -1.f;
    auto edgeNormal = [&](std::size_t i) {
        const SDL_FPoint d = Normalized(Sub(outline[(i + 1) % n], outline[i]));
        return SDL_FPoint{-d.y * side, d.x * side};
    };
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint n0 = edgeNormal((i + n - 1) % n), n1 = edgeNormal(i);
        SDL_FPoint m = Normalized(Add(n0, n1));
        const float cosHalf = m.x * n1.x + m.y * n1.y;
        m = Mul(m, 1.f / std::max(cosHalf, 0.35f)); // mitre, capped on sharp corners
        const SDL_FPoint offset = Mul(m, kFeather * 0.5f);
        AddVertex(Sub(outline[i], offset), color);
        AddVertex(Add(outline[i], offset), Transparent(color));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int in0 = first + 2 * static_cast<int>(i), out0 = in0 + 1;
        const int in1 = first + 2 * static_cast<int>((i + 1) % n), out1 = in1 + 1;
        indices_.insert(indices_.end(), {c, in0, in1, in0, out0, out1, in0, out1, in1});
    }
}

void GeometryBatch::FillRect(SDL_FRect r, SDL_Color color) {
    const SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillPolygon(pts, color, false);
}

void GeometryBatch::RoundedRectOutline(SDL_FRect r, float radius, float pixelsPerSegment, std::vector<SDL_FPoint>& out) {
    out.clear();
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.5f) {
        out.insert(out.end(), {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}});
        return;
    }
    const int steps = std::clamp(static_cast<int>(0.5f * kPi * radius / pixelsPerSegment), 2, 24);
    const SDL_FPoint centers[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    // Clockwise on screen: top-right corner from -90 degrees, then bottom-right, ...
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * kPi + static_cast<float>(corner) * 0.5f * kPi;
        for (int s = 0; s <= steps; ++s) {
            const float a = start + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(steps);
            out.push_back({centers[corner].x + radius * std::cos(a), centers[corner].y + radius * std::sin(a)});
        }
    }
}

void GeometryBatch::FillRoundedRect(SDL_FRect rect, float radius, SDL_Color color) {
    RoundedRectOutline(rect, radius, 4.f, scratch_);
    const std::vector<SDL_FPoint> outline = std::move(scratch_);
    FillPolygon(outline, color);
    scratch_ = std::move(outline);
}

void GeometryBatch::FillCircle(SDL_FPoint center, float radius, SDL_Color color) {
    FillRegularPolygon(center, radius, CircleSegments(radius), 0.f, color);
}

void GeometryBatch::FillRegularPolygon(SDL_FPoint center, float radius, int sides, float rotationDegrees, SDL_Color color) {
    if (sides < 3 || radius <= 0.f) return;
    scratch_.clear();
    const float start = rotationDegrees * kPi / 180.f;
    for (int i = 0; i < sides; ++i) {
        const float a = start + 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        scratch_.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    const std::vector<SDL_FPoint> outline = std::move(scratch_);
    FillPolygon(outline, color);
    scratch_ = std::move(outline);
}

void GeometryBatch::StrokePolyline(std::span<const SDL_FPoint> points, float width, SDL_Color color, bool closed) {
    const std::size_t n = points.size();
    if (n < 2 || width <= 0.f || color.a == 0) return;
    Use(nullptr);
    const float core = std::max(0.f, width * 0.5f - kFeather * 0.5f);
    const float edge = width * 0.5f + kFeather * 0.5f;
    // A line thinner than the feather fades instead of vanishing.
    SDL_Color body = color;
    if (width < kFeather) body.a = static_cast<Uint8>(color.a * width / kFeather);
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const SDL_FPoint a = points[i], b = points[(i + 1) % n];
        const SDL_FPoint d = Normalized(Sub(b, a));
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
        for (int k = 0; k < 3; ++k) indices_.insert(indices_.end(), {v + k, v + k + 1, v + 4 + k, v + k + 1, v + 5 + k, v + 4 + k});
    }
    if (width >= 3.f) {
        // Round joins (and ends) hide the gaps between the segment quads.
        for (const SDL_FPoint& p : points) FillRegularPolygon(p, width * 0.5f, CircleSegments(width * 0.5f), 0.f, body);
    }
}

void GeometryBatch::TexturedQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv, SDL_Color color) {
    if (color.a == 0) return;
    Use(texture);
    const int v = AddVertex(corners[0], color, {uv.x, uv.y});
    AddVertex(corners[1], color, {uv.x + uv.w, uv.y});
    AddVertex(corners[2], color, {uv.x + uv.w, uv.y + uv.h});
    AddVertex(corners[3], color, {uv.x, uv.y + uv.h});
    indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
}

void GeometryBatch::TexturedFan(SDL_Texture* texture, std::span<const SDL_FPoint> fan, std::span<const SDL_FPoint> uvs,
                                SDL_Color color) {
    if (fan.size() < 3 || uvs.size() != fan.size() || color.a == 0) return;
    Use(texture);
    const int c = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < fan.size(); ++i) AddVertex(fan[i], color, uvs[i]);
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        indices_.insert(indices_.end(), {c, c + static_cast<int>(i), c + static_cast<int>(i) + 1});
}

} // namespace myrmica::app
