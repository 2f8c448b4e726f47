/*
 * Splits script lines into words and reads numbers and key=value pairs from them, reporting bad
 * numbers as empty results.
 */
#include "sim/Command.h"

#include <cmath>

#include "runtime/ParseNumber.h"

namespace myrmica::sim {

Command Command::Parse(std::string_view text, int line) {
    Command c;
    c.line = line;
    c.text = std::string(text);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
        // Tested only where a word begins: "a #b" gives the word "a", while "a#b" stays one word.
        if (i >= text.size() || text[i] == '#') break;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n') ++i;
        c.words.emplace_back(text.substr(start, i - start));
    }
    return c;
}

std::map<std::string, std::string> NamedArgs(const Args& args) {
    std::map<std::string, std::string> named;
    for (const auto& word : args) {
        const auto eq = word.find('=');
        // The first "=" splits the word, so "a=b=c" gives key "a" and value "b=c". A repeated key
        // keeps its last value.
        if (eq != std::string::npos) named[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return named;
}

std::optional<int> ParseInt(std::string_view text) { return rt::ParseNumber<int>(text); }

std::optional<double> ParseReal(std::string_view text) {
    const auto value = rt::ParseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace myrmica::sim
