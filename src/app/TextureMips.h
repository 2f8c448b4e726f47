#pragma once
#include <SDL.h>

#include <vector>

namespace myrmica::app {

// A picture as a chain of textures, each half the size of the one before, down to about 16
// pixels. Drawing picks the smallest copy that is still at least as large as the target, so
// small icons stay sharp without the shimmer of sampling a large texture sparsely.
class TextureMips {
public:
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextureMips() = default;
    // Takes a copy of `surface` (any format); the caller keeps and frees it.
    TextureMips(SDL_Renderer* renderer, SDL_Surface* surface);
    ~TextureMips();
    TextureMips(TextureMips&& other) noexcept : levels_(std::move(other.levels_)) { other.levels_.clear(); }
    TextureMips& operator=(TextureMips&& other) noexcept;
    TextureMips(const TextureMips&) = delete;
    TextureMips& operator=(const TextureMips&) = delete;

    bool empty() const { return levels_.empty(); }
    // The copy for drawing at about `pixels` across the larger side; nullptr when empty.
    const Level* Pick(float pixels) const;
    // Width over height of the picture.
    float aspect() const;

    // Halves a 32-bit ARGB surface with a 2x2 box filter, averaging in premultiplied alpha so
    // that transparent neighbours do not darken the edges.
    static SDL_Surface* Halve(SDL_Surface* argb);

private:
    void Release();
    std::vector<Level> levels_; // largest first
};

} // namespace myrmica::app
