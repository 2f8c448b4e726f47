/*
 * Turns cell names into grid coordinates and back, and uses both to find a cell's neighbours in a
 * list of cells. GetNeighbors parses the given cell's name, builds the names of the adjacent cells
 * and searches the list for each. GetDirectionOfNeighbor goes by positions alone and reads no
 * names.
 */
#include "nest/NestHelper.h"

#include <charconv>

#include "runtime/SceneObject.h"

namespace myrmica {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

rt::SceneObject* FindByName(const std::vector<rt::SceneObject*>& cells, const std::string& name) {
    for (rt::SceneObject* c : cells)
        if (c && c->name() == name) return c;
    return nullptr;
}

} // namespace

std::optional<std::pair<int, int>> NestHelper::ParseCellName(std::string_view name) {
    int numbers[2] = {0, 0};
    int found = 0;
    std::size_t i = 0;
    while (found < 2 && i < name.size()) {
        if (!IsDigit(name[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && IsDigit(name[end])) ++end;
        // from_chars fails here only when a run of digits is too large for int, and then the whole
        // name is rejected.
        const auto result = std::from_chars(name.data() + i, name.data() + end, numbers[found]);
        if (result.ec != std::errc()) return std::nullopt;
        ++found;
        i = end;
    }
    if (found < 2) return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

std::string NestHelper::CellName(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::vector<rt::SceneObject*> NestHelper::GetNeighbors(const rt::SceneObject& cell, const std::vector<rt::SceneObject*>& cells) {
    std::vector<rt::SceneObject*> result;
    const auto xy = ParseCellName(cell.name());
    if (!xy) return result;
    const auto [x, y] = *xy;
    const auto add = [&](int nx, int ny) {
        if (rt::SceneObject* n = FindByName(cells, CellName(nx, ny))) result.push_back(n);
    };
    if (x > 0) add(x - 1, y);
    // Column 12 is the last with a right neighbour, 13; column 13 adds none. A name missing from
    // the list is skipped, so the result may be shorter than four.
    if (x <= kColumns - 2) add(x + 1, y);
    if (y > 0) add(x, y - 1);
    if (y <= kRows - 2) add(x, y + 1);
    return result;
}

Direction NestHelper::GetDirectionOfNeighbor(const rt::SceneObject& base, const rt::SceneObject& other) {
    const rt::Vec3 b = base.transform.localPosition;
    const rt::Vec3 o = other.transform.localPosition;
    if (b.y < o.y) return Direction::isUp;
    if (b.y > o.y) return Direction::isDown;
    if (b.x < o.x) return Direction::isLeft;
    if (b.x > o.x) return Direction::isRight;
    return Direction::notANeighbor;
}

} // namespace myrmica
