#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/serial/JsonNode.h"

namespace rt::serial {

// A JSON text parsed into a tree of JsonNodes that keeps the members of each object in the
// order of the text. The whole text must be valid UTF-8 with escapes that name whole
// characters, control characters in strings escaped, numbers within 64-bit integers or
// doubles, and nothing nested deeper than kMaxDepth (the game's own files nest five deep),
// which bounds the stack the reading takes. Texts above kMaxInputBytes are refused before parsing (a saved
// game is well under a megabyte), which bounds the memory a damaged or hostile file can take.
// A tree kept for the next text reuses its buffers.
class JsonTree {
public:
    static constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;
    static constexpr std::size_t kMaxDepth = 256;

    JsonTree() = default;
    // Nodes point into the tree's own buffers: a copy would point into the original.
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
    std::vector<JsonNode> nodes_;
    // The decoded strings, which nodes point into; moves keep them in place. Left uninitialised
    // beyond what a text fills: a saved game's strings need half a megabyte.
    std::unique_ptr<char[]> texts_;
    std::size_t textsCapacity_ = 0;
    std::string error_;
};

} // namespace rt::serial
