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
//
// The software renderer draws each triangle of a call on its own (two that make an upright
// rectangle as one), and one that its clip leaves nothing of costs it nearly as much as one it
// draws: for it, what cannot reach the clip is left out, the call cut in two where it was.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // A filled outline (either winding). With `center`, a fan around it (the outline must be
    // star-shaped around that point, as every convex shape is); without, any simple polygon,
    // cut into triangles by ear clipping.
    void FillPolygon(std::span<const SDL_FPoint> outline, const SDL_FPoint* center, SDL_Color color, bool smoothEdge);
    void FillRect(SDL_FRect rect, SDL_Color color);
    // A line of the given width through the points, with soft sides; rounded joins and ends.
    void StrokePolyline(std::span<const SDL_FPoint> points, float width, SDL_Color color, bool closed);
    // A textured quad: corners top-left, top-right, bottom-right, bottom-left, the whole texture.
    void TexturedQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color);
    // A textured fan: `fan` and `uvs` start with the centre, then the outline.
    void TexturedFan(SDL_Texture* texture, std::span<const SDL_FPoint> fan, std::span<const SDL_FPoint> uvs, SDL_Color color);

    // Sends what is collected; call before any drawing that does not go through the batch.
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

    // While measuring, shapes are made but never reach the renderer: only their bounds count.
    void SetMeasuring(bool measuring);
    // The whole pixels that the shapes made since the last call may touch (empty if none).
    SDL_Rect TakeBounds();

private:
    void Use(SDL_Texture* texture);
    // Sends indices [first, end) with all the vertices.
    void Send(std::size_t first, std::size_t end);
    // Sends what can reach the clip in force, in as few calls as that allows.
    void SendClipped();
    // How many indices the software renderer takes together from `first` on: 6 for two
    // triangles it draws as one rectangle, else 3.
    std::size_t PieceAt(std::size_t first) const;
    // Whether the triangles of indices [first, end) may touch a pixel of `clip`.
    bool Reaches(std::size_t first, std::size_t end, const SDL_Rect& clip) const;

    int AddVertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0});
    void FillCircle(SDL_FPoint center, float radius, SDL_Color color);
    // Appends triangles of a simple polygon whose vertices start at `first`.
    void EarClip(std::span<const SDL_FPoint> outline, int first, float orientation);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> circle_;
    std::vector<int> remaining_;
    int drawCalls_ = 0;
    bool measuring_ = false;
    SDL_FPoint min_{}, max_{};
    bool touched_ = false;
};

} // namespace myrmica::app
