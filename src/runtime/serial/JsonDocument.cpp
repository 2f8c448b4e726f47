#include "runtime/serial/JsonDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <new>
#include <vector>

#include "runtime/serial/JsonTree.h"

namespace rt::serial {

// The tape that JsonView reads is laid out as the library's third version lays it out.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3, "JsonView reads the tape of simdjson 3");
// The library counts a container's elements up to 2^24 - 1; a text we take cannot hold more.
static_assert(JsonTree::kMaxInputBytes / 2 < 0xFFFFFF);

namespace {

// One parser a thread, kept from text to text: its buffers are sized for the largest text yet,
// and making them afresh for every save would cost more than the parse.
struct ThreadParser {
    simdjson::dom::parser parser;
    std::vector<char> padded; // the text with the padding the parser reads into
    ThreadParser() {
        if (parser.allocate(0, JsonTree::kMaxDepth)) throw std::bad_alloc();
    }
};

} // namespace

struct JsonDocument::Library {
    simdjson::dom::document document;
};

JsonDocument::JsonDocument() : library_(std::make_unique<Library>()) {}
JsonDocument::~JsonDocument() = default;

bool JsonDocument::Parse(std::string_view text) {
    root_ = {};
    error_.clear();
    if (text.size() > JsonTree::kMaxInputBytes) {
        error_ = "the text is larger than " + std::to_string(JsonTree::kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    thread_local ThreadParser parser;
    // The parser reads whole blocks past the end of the text; they must be ours.
    std::vector<char>& padded = parser.padded;
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), padded.begin());
    std::fill(padded.begin() + static_cast<std::ptrdiff_t>(text.size()), padded.end(), '\0');

    simdjson::dom::document& document = library_->document;
    if (const simdjson::error_code error = parser.parser.parse_into_document(document, padded.data(), text.size(), false).error()) {
        error_ = simdjson::error_message(error);
        return false;
    }
    // The tape opens with a root word; the value follows it.
    root_ = JsonView(document.tape.get(), document.tape.get() + 1, document.string_buf.get());
    return true;
}

const std::uint64_t* JsonDocument::Tape() const { return library_->document.tape.get(); }
const std::uint8_t* JsonDocument::Strings() const { return library_->document.string_buf.get(); }

} // namespace rt::serial
