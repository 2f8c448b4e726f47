#include "runtime/serial/JsonTree.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::serial {

namespace dom = simdjson::dom;

// Copies the library's document into our nodes so that the children of every container are
// contiguous (the reader looks members up by position): a finished container moves its
// children from the work stack to `nodes`. Strings point into the parser's own buffer.
struct JsonTreeBuilder {
    std::vector<JsonNode>& nodes;
    std::vector<JsonNode> pending;

    explicit JsonTreeBuilder(std::vector<JsonNode>& out) : nodes(out) {}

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
            for (const dom::key_value_pair member : element.get_object().value_unsafe()) {
                Push(JsonKind::String).text_ = member.key;
                Add(member.value);
                ++count;
            }
            Close(JsonKind::Object, start, count);
            break;
        }
        case dom::element_type::ARRAY: {
            const std::size_t start = pending.size();
            std::size_t count = 0;
            for (const dom::element item : element.get_array().value_unsafe()) {
                Add(item);
                ++count;
            }
            Close(JsonKind::Array, start, count);
            break;
        }
        case dom::element_type::STRING: Push(JsonKind::String).text_ = element.get_string().value_unsafe(); break;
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

struct JsonTree::Parser {
    dom::parser parser;
    Parser() {
        // Allocates nothing yet; the buffers grow with the largest text parsed.
        if (parser.allocate(0, JsonTree::kMaxDepth)) throw std::bad_alloc();
    }
};

JsonTree::JsonTree() : parser_(std::make_unique<Parser>()) {}
JsonTree::JsonTree(JsonTree&&) noexcept = default;
JsonTree& JsonTree::operator=(JsonTree&&) noexcept = default;
JsonTree::~JsonTree() = default;

bool JsonTree::Parse(std::string_view text) {
    nodes_.clear();
    error_.clear();
    if (text.size() > kMaxInputBytes) {
        error_ = "the text is larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    // The parser reads whole blocks past the end of the text; they must be ours.
    buffer_.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), buffer_.begin());
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(text.size()), buffer_.end(), '\0');

    dom::element root;
    if (const simdjson::error_code error = parser_->parser.parse(buffer_.data(), text.size(), false).get(root)) {
        error_ = simdjson::error_message(error);
        return false;
    }
    JsonTreeBuilder builder(nodes_);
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
