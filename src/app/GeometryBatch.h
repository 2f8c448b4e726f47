#pragma once
#include <SDL.h>

#include <span>
#include <vector>

namespace myrmica::app {

// Collects triangles for SDL_RenderGeometry and sends them in as few calls as the drawing order
// allows: consecutive shapes with the same texture (or none) go out together.
//
// Filled shapes get a one-pixel soft ring along their outline, which keeps edges smooth without
// multisampling (the software renderer has none).
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A convex (or star-shaped around its first point's centroid) outline, counter-clockwise
    // or clockwise, in pixels.
    void FillPolygon(std::span<const SDL_FPoint> outline, SDL_Color color, bool smoothEdge = true);
    void FillRect(SDL_FRect rect, SDL_Color color);
    void FillRoundedRect(SDL_FRect rect, float radius, SDL_Color color);
    void FillCircle(SDL_FPoint center, float radius, SDL_Color color);
    // A regular polygon (six sides: a hexagon); `rotationDegrees` 0 puts a corner on the right.
    void FillRegularPolygon(SDL_FPoint center, float radius, int sides, float rotationDegrees, SDL_Color color);
    // A line of the given width through the points, with soft sides; rounded joins and ends.
    void StrokePolyline(std::span<const SDL_FPoint> points, float width, SDL_Color color, bool closed);
    // A textured quad: corners in the order top-left, top-right, bottom-right, bottom-left,
    // with the texture region u0..u1, v0..v1, tinted by `color`.
    void TexturedQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv, SDL_Color color);
    // A textured fan around `center`: `uvs` hold the texture coordinates of center then outline.
    void TexturedFan(SDL_Texture* texture, std::span<const SDL_FPoint> fan, std::span<const SDL_FPoint> uvs,
                     SDL_Color color);

    // Sends what is collected; call before any drawing that does not go through the batch.
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

    // Points of a rounded rectangle outline, clockwise from the top left; shared with fills of
    // textured panels.
    static void RoundedRectOutline(SDL_FRect rect, float radius, float pixelsPerSegment, std::vector<SDL_FPoint>& out);

private:
    void Use(SDL_Texture* texture);
    int AddVertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0});

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> scratch_;
    int drawCalls_ = 0;
};

} // namespace myrmica::app
