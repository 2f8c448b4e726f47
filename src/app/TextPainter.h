#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/DrawList.h"

namespace myrmica::app {

class EmojiCache;
class FontLibrary;
class GeometryBatch;
class TextTextureCache;

// Lays out and draws texts: rich-text runs, word wrap, alignment, shrink-to-fit, an optional
// outline, and emoji inside the text drawn in colour from the emoji font. Layouts are cached
// by everything that shapes them, so an unchanged label costs a lookup per frame; pieces are
// drawn from cached textures at whole pixels, so text stays crisp.
class TextPainter {
public:
    TextPainter(FontLibrary& fonts, TextTextureCache& textures, EmojiCache& emoji) : fonts_(fonts), textures_(textures), emoji_(emoji) {}

    void Draw(const DrawList::Text& text, GeometryBatch& batch);
    // How a text comes out when drawn: the pixel size of its letters after shrink-to-fit, and
    // the extent of its lines in pixels.
    struct Fit {
        int pixelSize = 0;
        float width = 0.f;
        float height = 0.f;
    };
    Fit Measure(const DrawList::Text& text);
    // Brings the texts of each size group down to the size the tightest of them fits at.
    void ShareSizes(std::vector<DrawList::Text>& texts);
    // Drops layouts that were not used for a while.
    void EndFrame();

private:
    struct Piece {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        bool italic = false;
        bool emoji = false;
        bool tagged = false; // coloured by a tag rather than by the label
        rt::Color color{};
        float x = 0.f; // from the line's left edge
        float width = 0.f;
        float ascent = 0.f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.f;
        float ascent = 0.f;
        float height = 0.f; // distance to the next line's top
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0.f;  // of the widest line
        float height = 0.f; // of all lines
        float factor = 1.f; // of the text's size, after shrink-to-fit
        std::uint64_t lastUsed = 0;
    };

    // The layout of `text` at `factor` times its size (what shrink-to-fit tries).
    Layout Arrange(const DrawList::Text& text, float factor);
    const Layout& LayoutFor(const DrawList::Text& text);
    // Draws every piece shifted by (dx, dy); `outline` draws the text's outline colour instead.
    void DrawPieces(const DrawList::Text& text, const Layout& layout, float dx, float dy, bool outline, GeometryBatch& batch);

    FontLibrary& fonts_;
    TextTextureCache& textures_;
    EmojiCache& emoji_;
    std::unordered_map<std::string, Layout> layouts_;
    std::uint64_t frame_ = 1;
};

} // namespace myrmica::app
