#include "runtime/serial/JsonTree.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/FloatText.h"

namespace rt::serial {

namespace dom = simdjson::dom;

// Copies the library's document into our nodes so that the children of every container are
// contiguous (the reader looks members up by position): the library knows each container's
// size, so its children get their block at once and are filled in place, each container's
// below its own. Strings are copied into `texts`, sized for the whole input up front (the
// decoded strings together are never longer than the text), so that they stay put and the
// tree needs nothing of the parser once built. A container finds its children by their
// distance from it, which holds while the nodes' vector grows.
// The library counts a container's elements up to 2^24 - 1; a text we take cannot hold more.
static_assert(JsonTree::kMaxInputBytes / 2 < 0xFFFFFF);
static_assert(sizeof(JsonNode) == 16, "a node is kept small: a save makes tens of thousands");

struct JsonTreeBuilder {
    std::vector<JsonNode>& nodes;
    std::vector<char>& texts;

    std::size_t kept = 0; // bytes of `texts` in use

    void Keep(JsonNode& node, std::string_view text) {
        char* const at = texts.data() + kept;
        std::memcpy(at, text.data(), text.size());
        kept += text.size();
        node.kind_ = JsonKind::String;
        node.text_ = at;
        node.count_ = static_cast<std::uint32_t>(text.size());
    }

    std::size_t Block(std::size_t count) {
        const std::size_t first = nodes.size();
        nodes.resize(first + count);
        return first;
    }

    // The parser has checked the whole text and bounded its depth (JsonTree::kMaxDepth), so
    // the recursion is bounded too and nothing here can fail.
    void Fill(std::size_t at, dom::element element) {
        switch (element.type()) {
        case dom::element_type::OBJECT: {
            const dom::object object = element.get_object().value_unsafe();
            const std::size_t count = object.size();
            std::size_t child = Block(2 * count);
            nodes[at].kind_ = JsonKind::Object;
            nodes[at].count_ = static_cast<std::uint32_t>(count);
            nodes[at].childrenAfter_ = child - at;
            for (const dom::key_value_pair member : object) {
                Keep(nodes[child], member.key);
                Fill(child + 1, member.value);
                child += 2;
            }
            break;
        }
        case dom::element_type::ARRAY: {
            const dom::array array = element.get_array().value_unsafe();
            const std::size_t count = array.size();
            std::size_t child = Block(count);
            nodes[at].kind_ = JsonKind::Array;
            nodes[at].count_ = static_cast<std::uint32_t>(count);
            nodes[at].childrenAfter_ = child - at;
            for (const dom::element item : array) Fill(child++, item);
            break;
        }
        case dom::element_type::STRING: Keep(nodes[at], element.get_string().value_unsafe()); break;
        case dom::element_type::INT64:
            nodes[at].kind_ = JsonKind::Number;
            nodes[at].flag_ = true;
            nodes[at].integer_ = element.get_int64().value_unsafe();
            break;
        case dom::element_type::UINT64:
            // Only integers beyond the signed range come as unsigned.
            nodes[at].kind_ = JsonKind::Number;
            nodes[at].flag_ = true;
            nodes[at].integer_ = std::numeric_limits<std::int64_t>::max();
            break;
        case dom::element_type::DOUBLE:
            nodes[at].kind_ = JsonKind::Number;
            nodes[at].double_ = element.get_double().value_unsafe();
            break;
        case dom::element_type::BOOL:
            nodes[at].kind_ = JsonKind::Bool;
            nodes[at].flag_ = element.get_bool().value_unsafe();
            break;
        case dom::element_type::NULL_VALUE: nodes[at].kind_ = JsonKind::Null; break;
        }
    }
};

namespace {

const JsonNode& NullNode() {
    static const JsonNode null{};
    return null;
}

} // namespace

// One parser a thread, kept from text to text: its buffers are sized for the largest text yet,
// and making them afresh for every save would cost more than the parse.
struct ThreadParser {
    dom::parser parser;
    std::vector<char> padded; // the text with the padding the parser reads into
    ThreadParser() {
        if (parser.allocate(0, JsonTree::kMaxDepth)) throw std::bad_alloc();
    }
};

bool JsonTree::Parse(std::string_view text) {
    nodes_.clear();
    error_.clear();
    if (text.size() > kMaxInputBytes) {
        error_ = "the text is larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    thread_local ThreadParser parser;
    // The parser reads whole blocks past the end of the text; they must be ours.
    std::vector<char>& padded = parser.padded;
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), padded.begin());
    std::fill(padded.begin() + static_cast<std::ptrdiff_t>(text.size()), padded.end(), '\0');

    dom::element root;
    if (const simdjson::error_code error = parser.parser.parse(padded.data(), text.size(), false).get(root)) {
        error_ = simdjson::error_message(error);
        return false;
    }
    texts_.resize(text.size());
    // A saved game has a value every ten bytes or so; growing from nothing would copy the
    // nodes over and over.
    nodes_.reserve(text.size() / 8);
    JsonTreeBuilder builder{nodes_, texts_};
    builder.Block(1);
    builder.Fill(0, root);
    return true;
}

const JsonNode& JsonTree::root() const { return nodes_.empty() ? NullNode() : nodes_.front(); }

std::string JsonNode::NumberText() const {
    if (kind_ != JsonKind::Number) return {};
    if (flag_) return std::to_string(integer_);
    char text[64];
    return std::string(text, FloatToText(double_, text, sizeof text));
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
    // Up to half a step above the largest float still rounds to it; from there on a float
    // cannot hold the number (and the conversion would not be defined).
    constexpr double kBeyondFloat = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (!(std::fabs(double_) < kBeyondFloat)) return false;
    out = static_cast<float>(double_);
    return true;
}

bool JsonNode::GetDouble(double& out) const {
    if (kind_ != JsonKind::Number) return false;
    out = flag_ ? static_cast<double>(integer_) : double_;
    return true;
}

} // namespace rt::serial
