#include "runtime/serial/JsonTree.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "runtime/FloatText.h"
#include "runtime/Utf8.h"

namespace rt::serial {

// Receives the parser's events and lays the nodes out so that the children of every container
// are contiguous: a finished container moves its children from the work stack to `nodes`.
struct JsonTreeBuilder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTreeBuilder> {
    std::vector<JsonNode>& nodes;
    std::deque<std::string>& repaired;
    std::vector<JsonNode> pending;
    std::vector<std::size_t> openContainers; // index into `pending` where each one's children start

    JsonTreeBuilder(std::vector<JsonNode>& out, std::deque<std::string>& repairedTexts) : nodes(out), repaired(repairedTexts) {}

    // A \u escape may name half a surrogate pair, which the parser writes out as ill-formed
    // UTF-8. Such a text is read the way the writer would write it (U+FFFD for each bad
    // sequence), so that reading, writing and reading again gives the same value.
    std::string_view Text(const char* text, rapidjson::SizeType length) {
        const std::string_view raw(text, length);
        if (IsValidUtf8(raw)) return raw;
        return repaired.emplace_back(RepairUtf8(raw));
    }

    bool Push(JsonKind kind, std::string_view text = {}, bool value = false) {
        JsonNode node;
        node.kind_ = kind;
        node.text_ = text;
        node.boolValue_ = value;
        pending.push_back(node);
        return true;
    }
    bool Close(JsonKind kind, rapidjson::SizeType count) {
        const std::size_t start = openContainers.back();
        openContainers.pop_back();
        JsonNode container;
        container.kind_ = kind;
        container.count_ = count;
        container.first_ = static_cast<std::uint32_t>(nodes.size());
        nodes.insert(nodes.end(), pending.begin() + static_cast<std::ptrdiff_t>(start), pending.end());
        pending.resize(start);
        pending.push_back(container);
        return true;
    }

    bool Null() { return Push(JsonKind::Null); }
    bool Bool(bool b) { return Push(JsonKind::Bool, {}, b); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return Push(JsonKind::Number, {text, length}); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return Push(JsonKind::String, Text(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool) { return Push(JsonKind::String, Text(text, length)); }
    bool StartObject() {
        openContainers.push_back(pending.size());
        return true;
    }
    bool EndObject(rapidjson::SizeType members) { return Close(JsonKind::Object, members); }
    bool StartArray() {
        openContainers.push_back(pending.size());
        return true;
    }
    bool EndArray(rapidjson::SizeType elements) { return Close(JsonKind::Array, elements); }
};

namespace {

const JsonNode& NullNode() {
    static const JsonNode null;
    return null;
}

} // namespace

bool JsonTree::Parse(std::string_view text) {
    nodes_.clear();
    repaired_.clear();
    error_.clear();
    if (text.size() > kMaxInputBytes) {
        error_ = "the text is larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    // In-place parsing decodes strings inside our own copy of the text, and the parser reads up
    // to the terminating zero. The encoding check takes all continuation bytes of a sequence
    // before it looks at them, so a text cut off inside a four-byte character makes it read
    // three bytes past the zero: those must be ours too.
    buffer_.assign(text.begin(), text.end());
    buffer_.insert(buffer_.end(), 4, '\0');

    JsonTreeBuilder builder(nodes_, repaired_);
    // A saved game has a value every ten bytes or so; growing from nothing would copy the
    // nodes over and over.
    nodes_.reserve(text.size() / 16);
    builder.pending.reserve(1024);
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(buffer_.data());
    constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag |
                               rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, builder);
    if (result.IsError()) {
        nodes_.clear();
        error_ = std::string(rapidjson::GetParseError_En(result.Code())) + " (at byte " + std::to_string(result.Offset()) + ")";
        return false;
    }
    nodes_.push_back(builder.pending.back());
    for (JsonNode& node : nodes_)
        if (node.kind_ == JsonKind::Array || node.kind_ == JsonKind::Object) node.children_ = nodes_.data() + node.first_;
    return true;
}

const JsonNode& JsonTree::root() const { return nodes_.empty() ? NullNode() : nodes_.back(); }

bool JsonNode::IsInteger() const {
    return kind_ == JsonKind::Number && text_.find_first_of(".eE") == std::string_view::npos;
}

bool JsonNode::GetInteger(std::int64_t& out) const {
    if (!IsInteger()) return false;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = text_.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    else if (ec != std::errc() || end != text_.data() + text_.size())
        return false;
    out = value;
    return true;
}

namespace {

template <class F>
bool ParseFloating(const JsonNode& node, F& out) {
    if (!node.IsNumber()) return false;
    return TextToFloat(node.Text(), out);
}

} // namespace

bool JsonNode::GetFloat(float& out) const { return ParseFloating(*this, out); }
bool JsonNode::GetDouble(double& out) const { return ParseFloating(*this, out); }

} // namespace rt::serial
