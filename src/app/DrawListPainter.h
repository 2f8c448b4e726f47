#pragma once
#include <SDL.h>

#include <vector>

#include "app/DrawList.h"
#include "app/EmojiCache.h"
#include "app/FrameDamage.h"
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
    // Paints a frame of `size` pixels where it differs from the frame this call painted last,
    // which the target must still hold (as a software renderer's surface does): those parts
    // are cleared and painted anew, pixel for pixel as painting the whole frame would. The
    // first frame, one after Forget and one that changed almost everywhere are painted whole.
    // Whether it painted in pieces (none for a frame like the last).
    bool PaintChanges(const DrawList& list, SDL_Point size);
    // The target no longer holds the last frame (a new window surface).
    void Forget() { remembered_ = false; }
    // How a text of the list comes out when painted (see TextPainter::Measure).
    TextPainter::Fit MeasureText(const DrawList::Text& text) { return text_.Measure(text); }
    // See TextPainter::ShareSizes; before the list is hashed or painted, so a change of one
    // text of a group repaints the others too.
    void ShareTextSizes(std::vector<DrawList::Text>& texts) { text_.ShareSizes(texts); }
    // Lets the caches forget what was not drawn lately.
    void EndFrame();

private:
    // Paints the commands that may touch `region` (all without one), clipped to it.
    void PaintIn(const DrawList& list, const SDL_Rect* region);
    void PaintCommand(const DrawList& list, const DrawList::Command& c);
    void PaintTexture(const DrawList& list, const DrawList::Command& c);
    // Each command's fingerprint and the pixels it may touch, into `out`.
    void Measure(const DrawList& list, SDL_Point size, std::vector<FrameDamage::Command>& out);
    void Clear(const SDL_Rect* region);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    ImageLibrary& images_;
    GeometryBatch batch_;
    TextTextureCache textTextures_;
    EmojiCache emoji_;
    TextPainter text_;
    std::vector<SDL_FPoint> points_;
    std::vector<SDL_FPoint> uvs_;
    // The frame PaintChanges painted last, and the one it paints.
    std::vector<FrameDamage::Command> shown_, painting_;
    SDL_Point shownSize_{};
    bool remembered_ = false;
    FrameDamage damage_;
    std::vector<SDL_Rect> regions_;
};

} // namespace myrmica::app
