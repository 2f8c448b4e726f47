/*
 * Turns a byte view into numbers and texts while one position moves forward through it. Reads go
 * through Take, which checks the length and then advances; the number readers pass its view to
 * LittleEndian, and the text readers check for UTF-8 before they return. Because the position
 * moves as soon as bytes are taken, a value refused after its read is reported at the byte behind
 * it, not at its start.
 */
#include "persistence/nrbf/NrbfByteCursor.h"

#include <cstring>

#include "persistence/nrbf/NrbfError.h"
#include "runtime/Utf8.h"

namespace myrmica {

namespace {

// The value whose bytes are `bits` (std::bit_cast, which the browser build's library lacks).
template <class T, class U>
T BitsAs(U bits) {
    static_assert(sizeof(T) == sizeof(U));
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Builds the value by shifts, so the host's byte order plays no part: the bytes 01 02 give 0x0201,
// or 513. `raw` must hold at least sizeof(T) bytes.
template <class T>
T LittleEndian(std::string_view raw) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
    if constexpr (sizeof(T) == 8) return BitsAs<T>(bits);
    else if constexpr (sizeof(T) == 4) return BitsAs<T>(static_cast<std::uint32_t>(bits));
    else if constexpr (sizeof(T) == 2) return BitsAs<T>(static_cast<std::uint16_t>(bits));
    else return static_cast<T>(bits);
}

} // namespace

void NrbfByteCursor::Fail(std::string_view why) const { throw NrbfError("at byte " + std::to_string(at_) + ": " + std::string(why)); }

// Comparing with Left() instead of adding to `at_` first cannot overflow. The view returned points
// into the caller's buffer.
std::string_view NrbfByteCursor::Take(std::size_t count) {
    if (count > Left()) Fail("the file ends in the middle of a record");
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
}

std::uint8_t NrbfByteCursor::Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
std::int16_t NrbfByteCursor::Int16() { return LittleEndian<std::int16_t>(Take(2)); }
std::uint16_t NrbfByteCursor::UInt16() { return LittleEndian<std::uint16_t>(Take(2)); }
std::int32_t NrbfByteCursor::Int32() { return LittleEndian<std::int32_t>(Take(4)); }
std::uint32_t NrbfByteCursor::UInt32() { return LittleEndian<std::uint32_t>(Take(4)); }
std::int64_t NrbfByteCursor::Int64() { return LittleEndian<std::int64_t>(Take(8)); }
std::uint64_t NrbfByteCursor::UInt64() { return LittleEndian<std::uint64_t>(Take(8)); }
float NrbfByteCursor::Single() { return LittleEndian<float>(Take(4)); }
double NrbfByteCursor::Double() { return LittleEndian<double>(Take(8)); }

std::string NrbfByteCursor::LengthPrefixedString() {
    // At most five groups of seven bits; the fifth may add only the top bits of 31.
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        const std::uint8_t part = Byte();
        // Four groups fill bits 0 to 27, leaving bits 28 to 30 for the fifth. A set continuation
        // bit also exceeds 0x07, so the loop ends here at the latest.
        if (group == 4 && part > 0x07) Fail("a text length beyond 2^31 - 1");
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= std::uint32_t{part & 0x7Fu} << (7 * group);
        if (!(part & 0x80)) break;
    }
    if (length > Left()) Fail("a text longer than the bytes left");
    std::string text(Take(length));
    if (!rt::IsValidUtf8(text)) Fail("a text that is not UTF-8");
    return text;
}

std::string NrbfByteCursor::Utf8Char() {
    const std::uint8_t lead = Byte();
    // How many bytes follow, told by the lead's top bits: 0xE2 gives 2. The 4 marks a byte that
    // cannot lead, such as 0x80.
    const std::size_t more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 4;
    if (more == 4) Fail("a character that is not UTF-8");
    std::string text(1, static_cast<char>(lead));
    text += Take(more);
    if (!rt::IsValidUtf8(text)) Fail("a character that is not UTF-8");
    return text;
}

std::int32_t NrbfByteCursor::Count(std::string_view what, std::size_t bytesEach) {
    const std::int32_t count = Int32();
    if (count < 0) Fail("a negative " + std::string(what));
    if (static_cast<std::uint64_t>(count) * bytesEach > Left())
        Fail("a " + std::string(what) + " of " + std::to_string(count) + ", more than the file has bytes for");
    return count;
}

} // namespace myrmica
