#include "runtime/serial/JsonTree.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/FloatText.h"

namespace rt::serial {

namespace dom = simdjson::dom;

// Copies the library's document into our nodes so that the children of every container are
// contiguous (the reader looks members up by position): a finished container moves its
// children from the work stack to `nodes`. Strings are copied into `texts`, reserved for the
// whole input up front (no decoded string is longer than its text), so that they stay put and
// the tree needs nothing of the parser once built.
struct JsonTreeBuilder {
    std::vector<JsonNode>& nodes;
    std::vector<char>& texts;
    std::vector<JsonNode> pending;

    JsonTreeBuilder(std::vector<JsonNode>& out, std::vector<char>& kept) : nodes(out), texts(kept) {}

    std::string_view Keep(std::string_view text) {
        const std::size_t at = texts.size();
        texts.insert(texts.end(), text.begin(), text.end());
        return std::string_view(texts.data() + at, text.size());
    }

    JsonNode& Push(JsonKind kind) {
        JsonNode& node = pending.emplace_back();
        node.kind_ = kind;
        return node;
    }
    void Close(JsonKind kind, std::size_t start, std::size_t count) {
        JsonNode container;
        container.kind_ = kind;
        container.count_ = static_cast<std::uint32_t>(count);
        container.first_ = static_cast<std::uint32_t>(nodes.size());
        nodes.insert(nodes.end(), pending.begin() + static_cast<std::ptrdiff_t>(start), pending.end());
        pending.resize(start);
        pending.push_back(container);
    }

    // The parser has checked the whole text and bounded its depth (JsonTree::kMaxDepth), so
    // the recursion is bounded too and nothing here can fail.
    void Add(dom::element element) {
        switch (element.type()) {
        case dom::element_type::OBJECT: {
            const std::size_t start = pending.size();
            std::size_t count = 0;
            const dom::object object = element.get_object().value_unsafe();
            for (const dom::key_value_pair member : object) {
                Push(JsonKind::String).text_ = Keep(member.key);
                Add(member.value);
                ++count;
            }
            Close(JsonKind::Object, start, count);
            break;
        }
        case dom::element_type::ARRAY: {
            const std::size_t start = pending.size();
            std::size_t count = 0;
            const dom::array array = element.get_array().value_unsafe();
            for (const dom::element item : array) {
                Add(item);
                ++count;
            }
            Close(JsonKind::Array, start, count);
            break;
        }
        case dom::element_type::STRING: Push(JsonKind::String).text_ = Keep(element.get_string().value_unsafe()); break;
        case dom::element_type::INT64: {
            JsonNode& node = Push(JsonKind::Number);
            node.isInteger_ = true;
            node.integer_ = element.get_int64().value_unsafe();
            break;
        }
        case dom::element_type::UINT64: {
            // Only integers beyond the signed range come as unsigned.
            JsonNode& node = Push(JsonKind::Number);
            node.isInteger_ = true;
            node.integer_ = std::numeric_limits<std::int64_t>::max();
            break;
        }
        case dom::element_type::DOUBLE: Push(JsonKind::Number).double_ = element.get_double().value_unsafe(); break;
        case dom::element_type::BOOL: Push(JsonKind::Bool).boolValue_ = element.get_bool().value_unsafe(); break;
        case dom::element_type::NULL_VALUE: Push(JsonKind::Null); break;
        }
    }
};

namespace {

const JsonNode& NullNode() {
    static const JsonNode null;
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
    texts_.clear();
    texts_.reserve(text.size());
    JsonTreeBuilder builder(nodes_, texts_);
    // A saved game has a value every ten bytes or so; growing from nothing would copy the
    // nodes over and over.
    nodes_.reserve(text.size() / 16);
    builder.pending.reserve(1024);
    builder.Add(root);
    nodes_.push_back(builder.pending.back());
    for (JsonNode& node : nodes_)
        if (node.kind_ == JsonKind::Array || node.kind_ == JsonKind::Object) node.children_ = nodes_.data() + node.first_;
    return true;
}

const JsonNode& JsonTree::root() const { return nodes_.empty() ? NullNode() : nodes_.back(); }

std::string JsonNode::NumberText() const {
    if (kind_ != JsonKind::Number) return {};
    if (isInteger_) return std::to_string(integer_);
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
    if (isInteger_) {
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
    out = isInteger_ ? static_cast<double>(integer_) : double_;
    return true;
}

} // namespace rt::serial
