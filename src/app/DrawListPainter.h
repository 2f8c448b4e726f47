#pragma once
#include <SDL.h>

#include <vector>

#include "app/DrawList.h"
#include "app/EmojiCache.h"
#include "app/GeometryBatch.h"
#include "app/PictureMetrics.h"
#include "app/TextPainter.h"
#include "app/TextTextureCache.h"

namespace rt {
class Log;
}

namespace myrmica::app {

class FontLibrary;
class ImageLibrary;

// Carries out a DrawList on an SDL renderer: shapes through the geometry batch, emoji and
// images from their texture caches, texts through the text painter. It also answers the
// builder's questions about picture shapes, from the same caches.
class DrawListPainter : public PictureMetrics {
public:
    DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts, ImageLibrary& images, rt::Log& log);

    float Aspect(const rt::Picture& picture) override;
    // Draws the list over what the renderer holds (the caller clears).
    void Paint(const DrawList& list);
    // How a text of the list comes out when painted (see TextPainter::Measure).
    TextPainter::Fit MeasureText(const DrawList::Text& text) { return text_.Measure(text); }
    // Lets the caches forget what was not drawn lately.
    void EndFrame();

private:
    void PaintTexture(const DrawList& list, const DrawList::Command& c);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    ImageLibrary& images_;
    GeometryBatch batch_;
    TextTextureCache textTextures_;
    EmojiCache emoji_;
    TextPainter text_;
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_FPoint> uvs_;
};

} // namespace myrmica::app
