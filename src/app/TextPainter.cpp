/*
 * Turns a label into positioned pieces of text and emoji and hands them to a batch as textured
 * quads. A text is first looked up among the cached layouts; on a miss it is cut into tokens,
 * wrapped into lines and merged into pieces, again at smaller sizes if it must shrink to its box.
 * Drawing and measuring go through the same cached layout, so a measured size is the size drawn.
 * Colour, position and alignment are applied only while drawing. ShareSizes changes font sizes, so
 * it has to run before the texts are drawn, and EndFrame moves the clock by which unused layouts
 * age.
 */
#include "app/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/EmojiCache.h"
#include "app/FontLibrary.h"
#include "app/GeometryBatch.h"
#include "app/TextFlow.h"
#include "app/TextTextureCache.h"
#include "runtime/ui/RichText.h"

namespace myrmica::app {

namespace {

// Stands for "the label's own colour" while parsing, so a layout does not depend on the
// colour (fades would otherwise lay the text out again every frame).
constexpr rt::Color kBaseMarker{0.1234f, 0.5678f, 0.9012f, 1.f};
// Emoji in a line are a little larger than the letters, as they read smaller.
constexpr float kEmojiScale = 1.12f;
// Frames a layout may go unused: one last used in frame 10 can be dropped from frame 311 on.
constexpr std::uint64_t kKeepFrames = 300;

SDL_Color ToSdl(rt::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Whatever changes the result of Arrange or the shrinking must be part of this key, or a stale
// layout is returned. Colour, outline, position and alignment are left out because DrawPieces
// applies them afterwards.
std::string LayoutKey(const DrawList::Text& t) {
    std::string key = t.text;
    key.push_back('\x1f');
    for (float v : {t.fontSize, t.minFontSize, t.scale, t.rect.width, t.rect.height}) key.append(std::to_string(v)).push_back(',');
    // Each flag has its own bit, so every combination gives its own letter: rich and wordWrap
    // alone give 'a' + 1 + 4 = 'f'.
    key.push_back(static_cast<char>('a' + (t.rich ? 1 : 0) + (t.bold ? 2 : 0) + (t.wordWrap ? 4 : 0) + (t.autoShrink ? 8 : 0)));
    return key;
}

} // namespace

TextPainter::Layout TextPainter::Arrange(const DrawList::Text& text, float factor) {
    Layout layout;
    layout.factor = factor;
    rt::RichText::Style base{kBaseMarker, text.bold, false, text.fontSize};
    std::vector<rt::RichText::Run> runs;
    if (text.rich) runs = rt::RichText::Parse(text.text, base);
    else runs.push_back({text.text, base});
    const std::vector<TextFlow::Token> tokens = TextFlow::Tokenize(runs);

    auto pixelsOf = [&](const rt::RichText::Run& run) {
        // Fonts are asked for in whole pixels, at least 4: size 20 at scale 1.5 and factor 0.94 is
        // 28.2, so 28.
        return std::max(4, static_cast<int>(std::lround(run.style.size * text.scale * factor)));
    };
    // Breaks keep width 0, and so do words for which no font is found.
    std::vector<float> widths(tokens.size(), 0.f);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TextFlow::Token& t = tokens[i];
        const rt::RichText::Run& run = runs[t.run];
        const int px = pixelsOf(run);
        if (t.kind == TextFlow::Token::Kind::Emoji) {
            widths[i] = std::round(px * kEmojiScale * emoji_.Aspect(t.text));
        } else if (t.kind != TextFlow::Token::Kind::Break) {
            int w = 0, h = 0;
            if (TTF_Font* font = fonts_.TextFor(t.text, px, run.style.bold, run.style.italic)) TTF_SizeUTF8(font, t.text.c_str(), &w, &h);
            widths[i] = static_cast<float>(w);
        }
    }
    // Tokens [begin, end) as the line below draws them: neighbouring words of one style as one
    // piece, emoji apart.
    auto measure = [&](std::size_t begin, std::size_t end) {
        float total = 0.f;
        std::string piece;
        const rt::RichText::Style* style = nullptr;
        int piecePixels = 0;
        auto flush = [&] {
            int w = 0, h = 0;
            // The check for an empty piece also keeps `style` from being read while it is still
            // null, as when a line begins with an emoji.
            if (TTF_Font* font = piece.empty() ? nullptr : fonts_.TextFor(piece, piecePixels, style->bold, style->italic))
                TTF_SizeUTF8(font, piece.c_str(), &w, &h);
            total += static_cast<float>(w);
            piece.clear();
        };
        for (std::size_t i = begin; i < end; ++i) {
            const TextFlow::Token& t = tokens[i];
            if (t.kind == TextFlow::Token::Kind::Break) continue;
            if (t.kind == TextFlow::Token::Kind::Emoji) {
                flush();
                total += widths[i];
                continue;
            }
            const rt::RichText::Style& s = runs[t.run].style;
            const int px = pixelsOf(runs[t.run]);
            // The same conditions as for merging pieces below. The two must stay in step, or lines
            // are wrapped by other widths than they are drawn with.
            if (!piece.empty() && (px != piecePixels || s.bold != style->bold || s.italic != style->italic || !(s.color == style->color)))
                flush();
            piece += t.text;
            style = &s;
            piecePixels = px;
        }
        flush();
        return total;
    };
    const float maxWidth = text.wordWrap ? text.rect.width : 0.f;
    for (const TextFlow::Line& range : TextFlow::Wrap(tokens, measure, maxWidth)) {
        Line line;
        // Line height from the base size, so an empty line still takes its room.
        if (TTF_Font* font = fonts_.Text(std::max(4, static_cast<int>(std::lround(text.fontSize * text.scale * factor))), text.bold)) {
            line.ascent = static_cast<float>(TTF_FontAscent(font));
            line.height = static_cast<float>(TTF_FontLineSkip(font));
        }
        float x = 0.f;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const TextFlow::Token& t = tokens[i];
            const rt::RichText::Run& run = runs[t.run];
            const int px = pixelsOf(run);
            const bool emoji = t.kind == TextFlow::Token::Kind::Emoji;
            Piece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            // Neighbouring words of one run become one piece: fewer textures, real kerning.
            if (!emoji && last && !last->emoji && last->pixelSize == px && last->bold == run.style.bold &&
                last->italic == run.style.italic && last->color == run.style.color) {
                last->text += t.text;
                int w = 0, h = 0;
                if (TTF_Font* font = fonts_.TextFor(last->text, px, run.style.bold, run.style.italic))
                    TTF_SizeUTF8(font, last->text.c_str(), &w, &h);
                last->width = static_cast<float>(w);
                // The merged text is measured anew and x restarts from the piece's left edge, not
                // from the sum of its words: a piece at 10 that measures 57 as a whole leaves x at
                // 67, even if its words measured 30 and 28.
                x = last->x + last->width;
                continue;
            }
            Piece p;
            p.text = t.text;
            p.pixelSize = px;
            p.bold = run.style.bold;
            p.italic = run.style.italic;
            p.emoji = emoji;
            // A run that no tag coloured still carries the marker it was parsed with; its `color`
            // is then meaningless and DrawPieces takes the label's.
            p.tagged = !(run.style.color == kBaseMarker);
            p.color = run.style.color;
            p.x = x;
            p.width = widths[i];
            if (emoji) {
                // An emoji has no font ascent, so 0.86 of its height stands above the baseline: at
                // 20 pixels it is 22 high with 19 of them above.
                p.ascent = std::round(px * kEmojiScale * 0.86f);
            } else if (TTF_Font* font = fonts_.Text(px, p.bold, p.italic)) {
                p.ascent = static_cast<float>(TTF_FontAscent(font));
                // A larger run makes the whole line taller; an emoji raises only the ascent, not
                // the line height.
                line.height = std::max(line.height, static_cast<float>(TTF_FontLineSkip(font)));
            }
            line.ascent = std::max(line.ascent, p.ascent);
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        line.width = x;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

// The reference stays valid while other layouts are added, as unordered_map does not move its
// elements, but not past an EndFrame that drops the entry.
const TextPainter::Layout& TextPainter::LayoutFor(const DrawList::Text& text) {
    const std::string key = LayoutKey(text);
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    Layout layout = Arrange(text, 1.f);
    const bool boxed = text.rect.width > 0.f && text.rect.height > 0.f;
    // Without a box in both directions there is nothing to fit into, and a font size of 0 would be
    // divided by below.
    if (text.autoShrink && boxed && text.fontSize > 0.f) {
        // Shrink in small steps until it fits; the last step tries the smallest size itself.
        const float smallest = std::clamp(text.minFontSize / text.fontSize, 0.05f, 1.f);
        auto fits = [&](const Layout& l) { return l.width <= text.rect.width + 0.5f && l.height <= text.rect.height + 0.5f; };
        // With sizes 20 and 18 the smallest factor is 0.9: 0.94 is tried, then 0.9, and the loop
        // ends there even if the text still does not fit.
        for (float factor = 0.94f; !fits(layout) && layout.factor > smallest; factor *= 0.94f)
            layout = Arrange(text, std::max(factor, smallest));
    }
    layout.lastUsed = frame_;
    return layouts_.insert_or_assign(key, std::move(layout)).first->second;
}

void TextPainter::DrawPieces(const DrawList::Text& text, const Layout& layout, float dx, float dy, bool outline, GeometryBatch& batch) {
    const rt::Rect& r = text.rect;
    float top = r.y;
    if (r.height > 0.f) {
        if (text.vertical == rt::Label::VerticalAlignment::Middle) top = r.y + (r.height - layout.height) * 0.5f;
        else if (text.vertical == rt::Label::VerticalAlignment::Bottom) top = r.yMax() - layout.height;
    } else {
        top = r.y - layout.height * 0.5f; // a world caption centres on its point
    }
    for (const Line& line : layout.lines) {
        float left = r.x;
        // With a width of 0 this centres the line on r.x.
        if (text.horizontal == rt::Label::HorizontalAlignment::Center) left = r.x + (r.width - line.width) * 0.5f;
        else if (text.horizontal == rt::Label::HorizontalAlignment::Right) left = r.xMax() - line.width;
        for (const Piece& p : line.pieces) {
            const float x = std::round(left + p.x + dx);
            // Puts all pieces of a line on one baseline: with a line ascent of 24, a piece of
            // ascent 15 starts 9 pixels lower.
            const float y = std::round(top + line.ascent - p.ascent + dy);
            rt::Color color = p.tagged ? p.color.WithAlpha(p.color.a * text.color.a) : text.color;
            // `outline` may be true only when the text has an outline colour; Draw checks that
            // first.
            if (outline) color = text.outline->WithAlpha(text.outline->a * text.color.a);
            if (p.emoji) {
                if (outline) continue;
                const float h = std::round(p.pixelSize * kEmojiScale);
                if (const auto* level = emoji_.Get(p.text, std::max(p.width, h))) {
                    const SDL_FPoint q[4] = {{x, y}, {x + p.width, y}, {x + p.width, y + h}, {x, y + h}};
                    // White keeps the picture's own colours; only the label's alpha applies, so
                    // emoji fade along with the text.
                    batch.TexturedQuad(level->texture, q, SDL_Color{255, 255, 255, ToSdl(text.color).a});
                }
                continue;
            }
            const TextTextureCache::Entry* e = textures_.Get(p.text, p.pixelSize, p.bold, p.italic);
            if (!e) continue;
            // Uses the texture's own size rather than the measured width, so the letters are not
            // stretched.
            const float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
            const SDL_FPoint q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            batch.TexturedQuad(e->texture, q, ToSdl(color));
        }
        top += line.height;
    }
}

void TextPainter::Draw(const DrawList::Text& text, GeometryBatch& batch) {
    if (!fonts_.hasText()) return;
    const Layout& layout = LayoutFor(text);
    if (text.outline && text.outline->a > 0.f) {
        // One pixel of outline per 18 pixels of text, at least one: 36 pixels give 2.
        const float d = std::max(1.f, std::round(text.fontSize * text.scale / 18.f));
        for (const auto& [ox, oy] : {std::pair{-d, 0.f}, {d, 0.f}, {0.f, -d}, {0.f, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}})
            DrawPieces(text, layout, ox, oy, true, batch);
    }
    // Drawn last, so that the letters cover the inner part of the eight shifted copies.
    DrawPieces(text, layout, 0.f, 0.f, false, batch);
}

TextPainter::Fit TextPainter::Measure(const DrawList::Text& text) {
    const Layout& layout = LayoutFor(text);
    return {std::max(4, static_cast<int>(std::lround(text.fontSize * text.scale * layout.factor))), layout.width, layout.height};
}

// Works in two passes, since the smallest size of a group is known only after all its texts are
// measured. Group 0 means no group.
void TextPainter::ShareSizes(std::vector<DrawList::Text>& texts) {
    std::unordered_map<std::uint64_t, int> smallest;
    for (const DrawList::Text& t : texts)
        if (t.sizeGroup) {
            const int size = Measure(t).pixelSize;
            if (auto [entry, added] = smallest.try_emplace(t.sizeGroup, size); !added) entry->second = std::min(entry->second, size);
        }
    if (smallest.empty()) return;
    for (DrawList::Text& t : texts) {
        if (!t.sizeGroup) continue;
        // Measured sizes include the scale, font sizes do not: 18 pixels at scale 1.5 become a
        // font size of 12.
        const float size = static_cast<float>(smallest[t.sizeGroup]) / t.scale;
        if (size >= t.fontSize) continue;
        t.fontSize = size;
        // Keeps the minimum from ending up above the lowered font size.
        t.minFontSize = std::min(t.minFontSize, size);
    }
}

void TextPainter::EndFrame() {
    ++frame_;
    // A small cache is left alone, however old its layouts are.
    if (layouts_.size() < 256) return;
    std::erase_if(layouts_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

} // namespace myrmica::app
