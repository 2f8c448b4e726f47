#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/serial/JsonNode.h"

namespace rt::serial {

// A JSON text parsed into a tree of JsonNodes that keeps the members of each object in the
// order of the text. Parsing is iterative, so no nesting depth can exhaust the stack; strings
// must be valid UTF-8. Texts above kMaxInputBytes are refused before parsing (a saved game is
// well under a megabyte), which bounds the memory a damaged or hostile file can take.
class JsonTree {
public:
    static constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;

    JsonTree() = default;
    // Nodes point into the tree's own buffer: a copy would point into the original.
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;
    JsonTree(JsonTree&&) noexcept = default;
    JsonTree& operator=(JsonTree&&) noexcept = default;

    // False for text that is not exactly one JSON value; error() then says why and where, and
    // root() is null.
    bool Parse(std::string_view text);
    const std::string& error() const { return error_; }
    const JsonNode& root() const;

private:
    std::vector<char> buffer_; // the text, decoded in place; nodes point into it
    std::vector<JsonNode> nodes_;
    std::deque<std::string> repaired_; // texts that had to be mended; nodes point into them
    std::string error_;
};

} // namespace rt::serial
