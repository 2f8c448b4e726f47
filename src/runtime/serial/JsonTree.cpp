#include "runtime/serial/JsonTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/FloatText.h"
#include "runtime/serial/JsonDocument.h"

namespace rt::serial {

static_assert(sizeof(JsonNode) == 16, "a node is kept small: a save makes tens of thousands");

// Copies the library's document (its tape, see JsonView) into our nodes so that the children of
// every container are contiguous (the reader looks members up by position): the tape gives each container's size,
// so its children get their block when it is met, each container's after its parent's. The
// strings' buffer is copied whole, so that the tree needs nothing of the parser once built and
// the strings cost one copy, not one each. A container finds its children by their distance
// from it, which holds while the nodes' vector grows.
struct JsonTreeBuilder {
    std::vector<JsonNode>& nodes;
    const char* texts; // where the strings' buffer is copied to

    static constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFF;
    static constexpr std::uint64_t kCount = 0xFFFFFF;

    // Fills the nodes; returns the bytes of the strings' buffer that the tape refers to. The
    // parser has checked the whole text and bounded its depth (JsonTree::kMaxDepth), so nothing
    // here can fail.
    std::size_t Fill(const std::uint64_t* tape, const std::uint8_t* strings) {
        // The next node to fill of each container still open; the first is the root's.
        std::size_t next[JsonTree::kMaxDepth + 1];
        std::size_t depth = 0;
        next[0] = 0;
        nodes.resize(1);
        std::size_t stringsEnd = 0;
        const std::size_t end = (tape[0] & kPayload) - 1; // the root's closing word (the payload is the place after it)
        for (std::size_t i = 1; i < end; ++i) {
            const std::uint64_t word = tape[i];
            const char type = static_cast<char>(word >> 56);
            if (type == '}' || type == ']') {
                --depth;
                continue;
            }
            const std::size_t at = next[depth]++;
            switch (type) {
            case '{':
            case '[': {
                const auto count = static_cast<std::uint32_t>((word >> 32) & kCount);
                const std::size_t first = nodes.size();
                nodes.resize(first + (type == '{' ? 2 * std::size_t{count} : count));
                JsonNode& node = nodes[at];
                node.kind_ = type == '{' ? JsonKind::Object : JsonKind::Array;
                node.count_ = count;
                node.childrenAfter_ = first - at;
                next[++depth] = first;
                break;
            }
            case '"': {
                const std::size_t offset = word & kPayload;
                std::uint32_t length = 0;
                std::memcpy(&length, strings + offset, sizeof length);
                JsonNode& node = nodes[at];
                node.kind_ = JsonKind::String;
                node.text_ = texts + offset + sizeof length;
                node.count_ = length;
                stringsEnd = offset + sizeof length + length + 1;
                break;
            }
            case 'l': {
                JsonNode& node = nodes[at];
                node.kind_ = JsonKind::Number;
                node.flag_ = true;
                std::memcpy(&node.integer_, &tape[++i], sizeof node.integer_);
                break;
            }
            case 'u': {
                // Only integers beyond the signed range come as unsigned.
                JsonNode& node = nodes[at];
                node.kind_ = JsonKind::Number;
                node.flag_ = true;
                node.integer_ = std::numeric_limits<std::int64_t>::max();
                ++i;
                break;
            }
            case 'd': {
                JsonNode& node = nodes[at];
                node.kind_ = JsonKind::Number;
                std::memcpy(&node.double_, &tape[++i], sizeof node.double_);
                break;
            }
            case 't':
            case 'f':
                nodes[at].kind_ = JsonKind::Bool;
                nodes[at].flag_ = type == 't';
                break;
            default: nodes[at].kind_ = JsonKind::Null; break;
            }
        }
        return stringsEnd;
    }
};

namespace {

const JsonNode& NullNode() {
    static const JsonNode null{};
    return null;
}

} // namespace

bool JsonTree::Parse(std::string_view text) {
    nodes_.clear();
    // The library's document is only a step on the way: one a thread serves every tree.
    thread_local JsonDocument document;
    if (!document.Parse(text)) {
        error_ = document.error();
        return false;
    }
    error_.clear();
    // Each string of the text takes its bytes at most, less its two quotes, plus five in the
    // library's buffer; strings stand at least one byte apart. Twice the text always holds them.
    const std::size_t textsNeeded = 2 * text.size() + 8;
    if (textsCapacity_ < textsNeeded) {
        texts_.reset(new char[textsNeeded]);
        textsCapacity_ = textsNeeded;
    }
    // A saved game has a value every ten bytes or so; growing from nothing would copy the
    // nodes over and over.
    nodes_.reserve(text.size() / 8);
    JsonTreeBuilder builder{nodes_, texts_.get()};
    const std::size_t stringsBytes = builder.Fill(document.Tape(), document.Strings());
    std::memcpy(texts_.get(), document.Strings(), stringsBytes);
    return true;
}

const JsonNode& JsonTree::root() const { return nodes_.empty() ? NullNode() : nodes_.front(); }

std::string JsonNode::NumberText() const {
    if (kind_ != JsonKind::Number) return {};
    return flag_ ? std::to_string(integer_) : DoubleText(double_);
}

std::string DoubleText(double value) {
    char text[64];
    return std::string(text, FloatToText(value, text, sizeof text));
}

bool NarrowToFloat(double value, float& out) {
    // Up to half a step above the largest float still rounds to it; from there on a float
    // cannot hold the number (and the conversion would not be defined).
    constexpr double kBeyondFloat = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (!(std::fabs(value) < kBeyondFloat)) return false;
    out = static_cast<float>(value);
    return true;
}

bool JsonNode::GetInteger(std::int64_t& out) const {
    if (!IsInteger()) return false;
    out = integer_;
    return true;
}

bool JsonNode::GetFloat(float& out) const {
    if (kind_ != JsonKind::Number) return false;
    if (flag_) {
        out = static_cast<float>(integer_);
        return true;
    }
    return NarrowToFloat(double_, out);
}

bool JsonNode::GetDouble(double& out) const {
    if (kind_ != JsonKind::Number) return false;
    out = flag_ ? static_cast<double>(integer_) : double_;
    return true;
}

} // namespace rt::serial
