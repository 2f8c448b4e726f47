/*
 * Compares the command lists of two frames and gathers what differs into rectangles. Compare skips
 * the common head and tail, has Mark set the tiles under the old and new bounds of the changed
 * commands between them, and joins marked tiles into rectangles cut to the frame size. Mark relies
 * on the grid that Compare sets up anew on each call.
 */
#include "app/FrameDamage.h"

#include <algorithm>

namespace myrmica::app {

namespace {
// Beyond this share of the frame, painting it all costs less than painting it in pieces.
constexpr int kMostPercent = 60;

bool Same(const FrameDamage::Command& a, const FrameDamage::Command& b) {
    return a.fingerprint == b.fingerprint && SDL_RectEquals(&a.bounds, &b.bounds);
}
} // namespace

void FrameDamage::Mark(const SDL_Rect& bounds) {
    if (bounds.w <= 0 || bounds.h <= 0) return;
    // The start rounds down and the end rounds up, so partly covered tiles count: x = 30 with
    // width 10 marks columns 0 and 1. Negative edges become 0 first, which leaves nothing to mark
    // for bounds wholly left of or above the frame.
    const int x0 = std::max(bounds.x, 0) / kTile, y0 = std::max(bounds.y, 0) / kTile;
    const int x1 = std::min((std::max(bounds.x + bounds.w, 0) + kTile - 1) / kTile, columns_);
    const int y1 = std::min((std::max(bounds.y + bounds.h, 0) + kTile - 1) / kTile, rows_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) tiles_[static_cast<std::size_t>(y * columns_ + x)] = 1;
}

bool FrameDamage::Compare(const std::vector<Command>& before, const std::vector<Command>& after, SDL_Point size,
                          std::vector<SDL_Rect>& rects) {
    rects.clear();
    columns_ = (std::max(size.x, 0) + kTile - 1) / kTile;
    rows_ = (std::max(size.y, 0) + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns_ * rows_), 0);

    std::size_t head = 0;
    while (head < before.size() && head < after.size() && Same(before[head], after[head])) ++head;
    std::size_t tail = 0;
    // The tail may not reach into the head, or a command would count twice: for A against A, A the
    // head takes one and the second A stays as new.
    while (tail < before.size() - head && tail < after.size() - head &&
           Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const std::size_t oldEnd = before.size() - tail, newEnd = after.size() - tail;
    if (oldEnd - head == newEnd - head) {
        // The same number of commands between: each one stands where it stood.
        for (std::size_t i = head; i < oldEnd; ++i)
            if (!Same(before[i], after[i])) {
                Mark(before[i].bounds);
                Mark(after[i].bounds);
            }
    } else {
        // With unequal counts the places no longer correspond, so everything between head and tail
        // is marked, old and new.
        for (std::size_t i = head; i < oldEnd; ++i) Mark(before[i].bounds);
        for (std::size_t i = head; i < newEnd; ++i) Mark(after[i].bounds);
    }

    const auto marked = std::count(tiles_.begin(), tiles_.end(), std::uint8_t{1});
    // With 100 tiles, 60 marked ones are still painted in pieces and 61 are not; rects is empty
    // when this returns false.
    if (marked * 100 > static_cast<std::ptrdiff_t>(tiles_.size()) * kMostPercent) return false;
    // Runs of marked tiles in each row; a run below one of the same width extends it.
    std::vector<std::size_t> open; // rects that reach the row above
    for (int y = 0; y < rows_; ++y) {
        std::vector<std::size_t> reaching;
        for (int x = 0; x < columns_;) {
            if (!tiles_[static_cast<std::size_t>(y * columns_ + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns_ && tiles_[static_cast<std::size_t>(y * columns_ + x)]) ++x;
            // The last column and row are cut to the frame: at a width of 100 the fourth tile
            // starts at 96 and is 4 wide.
            const SDL_Rect run{start * kTile, y * kTile, std::min(x * kTile, size.x) - start * kTile, std::min(kTile, size.y - y * kTile)};
            // Only rectangles that reach the row above are candidates, so one that grows has no
            // gap in it.
            const auto above =
                std::find_if(open.begin(), open.end(), [&](std::size_t i) { return rects[i].x == run.x && rects[i].w == run.w; });
            if (above != open.end()) {
                rects[*above].h += run.h;
                reaching.push_back(*above);
            } else {
                reaching.push_back(rects.size());
                rects.push_back(run);
            }
        }
        // A rectangle this row did not extend drops out here and is finished.
        open.swap(reaching);
    }
    return true;
}

} // namespace myrmica::app
