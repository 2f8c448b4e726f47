#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Reads comma-separated text as RFC 4180 writes it: fields in double quotes may hold commas,
// line breaks and doubled quotes; lines end in LF or CRLF; a byte-order mark is skipped.
// Malformed text (a quote inside an unquoted field, an unclosed quote) gives the rows read so
// far and a description of the fault in `problem`.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string* problem = nullptr);

} // namespace rt
