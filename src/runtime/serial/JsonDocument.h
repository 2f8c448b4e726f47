#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/serial/JsonView.h"

namespace rt::serial {

// A JSON text parsed by the library and kept as the library left it, to be read in place in
// text order (JsonView) without a tree of our own: what a large text that is read once, like a
// saved game, costs least as. It takes the texts JsonTree takes, by the same rules and with the
// same errors. A document kept for the next text reuses its buffers; parsing again ends the
// views into the last one.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // False for text that is not exactly one JSON value; error() then says why and root() is null.
    bool Parse(std::string_view text);
    const std::string& error() const { return error_; }
    JsonView root() const { return root_; }

private:
    friend class JsonTree; // builds its nodes from the tape
    const std::uint64_t* Tape() const;
    const std::uint8_t* Strings() const;

    struct Library; // the library's document
    std::unique_ptr<Library> library_;
    JsonView root_;
    std::string error_;
};

} // namespace rt::serial
