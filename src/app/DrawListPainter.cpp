/*
 * Carries out a DrawList through an SDL renderer, either as a whole frame or only where it differs
 * from the frame shown before. For the latter, the commands first run through the batch in
 * measuring mode to learn which pixels each one touches. The comparison with the remembered frame
 * then yields regions, and each is cleared and painted again under its own clip. Measuring and
 * painting share the same command code, so the bounds match what is drawn.
 */
#include "app/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "app/FontLibrary.h"
#include "app/ImageLibrary.h"

namespace myrmica::app {

namespace {

SDL_Color ToSdl(rt::Color c) {
    // Clamping first keeps values outside 0..1 from wrapping round in the byte; 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_FPoint ToSdl(rt::Vec2 p) { return {p.x, p.y}; }
// SDL refuses the whole shape when a texture coordinate strays outside 0..1 by a rounding error.
SDL_FPoint ToUv(rt::Vec2 uv) { return {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}; }

// A picture that cannot be shown (no emoji font, a missing image) is a quiet grey spot.
constexpr rt::Color kPlaceholder{0.5f, 0.5f, 0.5f, 0.35f};

} // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts, ImageLibrary& images, rt::Log& log)
    : renderer_(renderer), fonts_(fonts), images_(images), batch_(renderer), textTextures_(renderer, fonts), emoji_(renderer, fonts, log),
      text_(fonts, textTextures_, emoji_) {}

float DrawListPainter::Aspect(const rt::Picture& picture) {
    if (picture.kind == rt::Picture::Kind::Emoji) return emoji_.Aspect(picture.name);
    if (picture.kind == rt::Picture::Kind::Image) return images_.Aspect(picture.name);
    return 1.f;
}

void DrawListPainter::PaintTexture(const DrawList& list, const DrawList::Command& c) {
    const auto first = list.points().begin() + c.first;
    // Reads the first point before the loop, so the command must have at least one.
    float x0 = first->x, x1 = first->x, y0 = first->y, y1 = first->y;
    for (auto p = first; p != first + c.count; ++p) {
        x0 = std::min(x0, p->x);
        x1 = std::max(x1, p->x);
        y0 = std::min(y0, p->y);
        y1 = std::max(y1, p->y);
    }
    const DrawList::PictureRef& picture = list.pictures()[c.index];
    // The longer side of the bounding box chooses the texture level. A turned picture asks for a
    // little more: a 100 pixel square at 45 degrees measures about 141.
    const float pixels = std::max(x1 - x0, y1 - y0);
    const TextureMips::Level* level =
        picture.kind == rt::Picture::Kind::Emoji ? emoji_.Get(picture.name, pixels) : images_.Get(picture.name, pixels);
    points_.clear();
    uvs_.clear();
    // The fan's centre goes in first and the outline follows, with points_ and uvs_ matching index
    // by index.
    points_.push_back(ToSdl(c.center));
    uvs_.push_back(ToUv(c.centerUv));
    for (std::uint32_t i = 0; i < c.count; ++i) {
        points_.push_back(ToSdl(list.points()[c.first + i]));
        uvs_.push_back(ToUv(list.uvs()[c.first + i]));
    }
    if (level) {
        batch_.TexturedFan(level->texture, points_, uvs_, ToSdl(c.color));
    } else {
        // The first entry is the centre, so the outline is the rest. The placeholder fades with
        // the command: at alpha 0.5 it is drawn at 0.175.
        const SDL_FPoint center = points_.front();
        batch_.FillPolygon(std::span(points_).subspan(1), &center, ToSdl(kPlaceholder.WithAlpha(kPlaceholder.a * c.color.a)), true);
    }
}

// Serves both Measure and PaintIn; the batch's mode decides whether the shapes are drawn or only
// measured.
void DrawListPainter::PaintCommand(const DrawList& list, const DrawList::Command& c) {
    switch (c.kind) {
    case DrawList::Kind::Clip: break; // the caller's
    case DrawList::Kind::Fill: {
        points_.clear();
        for (std::uint32_t i = 0; i < c.count; ++i) points_.push_back(ToSdl(list.points()[c.first + i]));
        const SDL_FPoint center = ToSdl(c.center);
        batch_.FillPolygon(points_, c.fan ? &center : nullptr, ToSdl(c.color), c.smooth);
        break;
    }
    case DrawList::Kind::Texture: PaintTexture(list, c); break;
    case DrawList::Kind::Stroke: {
        points_.clear();
        for (std::uint32_t i = 0; i < c.count; ++i) points_.push_back(ToSdl(list.points()[c.first + i]));
        batch_.StrokePolyline(points_, c.width, ToSdl(c.color), c.closed);
        break;
    }
    case DrawList::Kind::Text: text_.Draw(list.texts()[c.index], batch_); break;
    }
}

void DrawListPainter::Paint(const DrawList& list) { PaintIn(list, nullptr); }

// With a region, painting_ must hold the measurements of this very list, since its bounds are
// looked up by command index. Without one, painting_ is not read.
void DrawListPainter::PaintIn(const DrawList& list, const SDL_Rect* region) {
    batch_.ResetStats();
    SDL_RenderSetClipRect(renderer_, region);
    bool clippedAway = false; // the clip in force leaves nothing of the region
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const DrawList::Command& c = list.commands()[i];
        if (c.kind == DrawList::Kind::Clip) {
            // Shapes still waiting in the batch belong to the old clip and must be drawn before it
            // changes.
            batch_.Flush();
            clippedAway = false;
            if (c.rect.width <= 0.f || c.rect.height <= 0.f) {
                // Lifting a clip goes back to the region, not to the whole window, or later
                // commands would paint outside the part that was cleared.
                SDL_RenderSetClipRect(renderer_, region);
            } else {
                // Rounds outwards so that partly covered pixels stay inside: a clip from 10.4 to
                // 30.6 becomes 10 to 31.
                const int x = static_cast<int>(std::floor(c.rect.x)), y = static_cast<int>(std::floor(c.rect.y));
                SDL_Rect r{x, y, static_cast<int>(std::ceil(c.rect.xMax())) - x, static_cast<int>(std::ceil(c.rect.yMax())) - y};
                // When nothing is shared with the region, no clip is set, and the commands up to
                // the next Clip are skipped instead.
                if (region) clippedAway = !SDL_IntersectRect(&r, region, &r);
                if (!clippedAway) SDL_RenderSetClipRect(renderer_, &r);
            }
            continue;
        }
        if (clippedAway || (region && !SDL_HasIntersection(&painting_[i].bounds, region))) continue;
        PaintCommand(list, c);
    }
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::Measure(const DrawList& list, SDL_Point size, std::vector<FrameDamage::Command>& out) {
    out.clear();
    batch_.SetMeasuring(true);
    // Discards bounds left over from earlier drawing, which would otherwise be counted towards the
    // first command.
    batch_.TakeBounds();
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const DrawList::Command& c = list.commands()[i];
        // A clip reaches everything after it.
        SDL_Rect bounds{0, 0, size.x, size.y};
        if (c.kind != DrawList::Kind::Clip) {
            PaintCommand(list, c);
            bounds = batch_.TakeBounds();
        }
        out.push_back({list.Fingerprint(i), bounds});
    }
    batch_.SetMeasuring(false);
}

void DrawListPainter::Clear(const SDL_Rect* region) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!region) {
        SDL_RenderClear(renderer_);
        return;
    }
    // SDL_RenderClear ignores the clip and wipes the whole target, so a single region is filled as
    // a rectangle instead. The previous blend mode is put back afterwards.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, region);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

bool DrawListPainter::PaintChanges(const DrawList& list, SDL_Point size) {
    Measure(list, size, painting_);
    // The first frame and a changed size are painted in full, as there is nothing comparable to
    // build on. Painting in pieces relies on the target still holding the previous frame outside
    // the regions.
    const bool inPieces =
        remembered_ && shownSize_.x == size.x && shownSize_.y == size.y && damage_.Compare(shown_, painting_, size, regions_);
    if (inPieces) {
        for (const SDL_Rect& region : regions_) {
            SDL_RenderSetClipRect(renderer_, &region);
            Clear(&region);
            PaintIn(list, &region);
        }
    } else {
        Clear(nullptr);
        PaintIn(list, nullptr);
    }
    // Must come after painting, because PaintIn reads painting_. Swapping makes this frame the one
    // to compare with next time and lets Measure reuse the old vector.
    shown_.swap(painting_);
    shownSize_ = size;
    remembered_ = true;
    return inPieces;
}

void DrawListPainter::EndFrame() {
    text_.EndFrame();
    textTextures_.EndFrame();
    fonts_.EndFrame();
}

} // namespace myrmica::app
