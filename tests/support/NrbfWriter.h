#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// Writes records of the binary save format by hand, for the small files the older release
// could never have written (a reference to nothing, an array holding itself, ...).
class NrbfWriter {
public:
    // A member of a record: by reference or record (object), or a 32-bit integer written in place.
    struct Member {
        std::string name;
        bool int32 = false;
    };

    NrbfWriter& Byte(std::uint8_t b) {
        bytes_.push_back(static_cast<char>(b));
        return *this;
    }
    NrbfWriter& Int32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    NrbfWriter& Text(std::string_view text) {
        for (std::size_t n = text.size();; n >>= 7) {
            if (n < 0x80) {
                Byte(static_cast<std::uint8_t>(n));
                break;
            }
            Byte(static_cast<std::uint8_t>(0x80 | (n & 0x7F)));
        }
        bytes_ += text;
        return *this;
    }
    NrbfWriter& Header(std::int32_t root) { return Byte(0).Int32(root).Int32(-1).Int32(1).Int32(0); }
    NrbfWriter& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).Text(name); }
    // A record's class and members; its member values follow.
    NrbfWriter& Record(std::int32_t id, std::string_view type, std::int32_t library, const std::vector<Member>& members) {
        Byte(5).Int32(id).Text(type).Int32(static_cast<std::int32_t>(members.size()));
        for (const Member& m : members) Text(m.name);
        for (const Member& m : members) Byte(m.int32 ? 0 : 2);
        for (const Member& m : members)
            if (m.int32) Byte(8);
        return Int32(library);
    }
    NrbfWriter& String(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }
    NrbfWriter& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    NrbfWriter& Null() { return Byte(10); }
    // An array of objects; its elements follow.
    NrbfWriter& ObjectArray(std::int32_t id, std::int32_t length) { return Byte(16).Int32(id).Int32(length); }
    NrbfWriter& IntArray(std::int32_t id, const std::vector<std::int32_t>& values) {
        Byte(15).Int32(id).Int32(static_cast<std::int32_t>(values.size())).Byte(8);
        for (std::int32_t v : values) Int32(v);
        return *this;
    }
    NrbfWriter& End() { return Byte(11); }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace testsupport
