#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace myrmica {

// Reads the little-endian numbers and length-prefixed texts of a binary save, never past its
// end: every read that would go beyond the bytes left raises an NrbfError naming the place.
class NrbfByteCursor {
public:
    explicit NrbfByteCursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return at_; }
    std::size_t Left() const { return bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    std::uint8_t Byte();
    std::int16_t Int16();
    std::uint16_t UInt16();
    std::int32_t Int32();
    std::uint32_t UInt32();
    std::int64_t Int64();
    std::uint64_t UInt64();
    float Single();
    double Double();
    // A text led by its byte count in 7-bit groups; it must be UTF-8.
    std::string LengthPrefixedString();
    // One character in UTF-8 (one to four bytes).
    std::string Utf8Char();
    // A count read as a 32-bit integer, refused when negative or when `bytesEach` times it is
    // more than the bytes left: a file cannot hold more things than it has bytes for.
    std::int32_t Count(std::string_view what, std::size_t bytesEach);

    // Raises the reason with the place it was found at.
    [[noreturn]] void Fail(std::string_view why) const;

private:
    std::string_view Take(std::size_t count);

    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace myrmica
