#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace myrmica::sim {

// One line of a driver script, split into words.
struct Command {
    int line = 0;
    std::vector<std::string> words;
    // The line as written, for commands that read quoted texts.
    std::string text;

    bool Empty() const { return words.empty(); }

    // Splits a line; "#" at the start of a word begins a comment.
    static Command Parse(std::string_view text, int line);
};

using Args = std::vector<std::string>;
// "key=value" arguments by key; other words are left out.
std::map<std::string, std::string> NamedArgs(const Args& args);

// Whole-number argument; nothing when the text is not an int32.
std::optional<int> ParseInt(std::string_view text);
// Real-number argument; nothing when the text is not a finite number.
std::optional<double> ParseReal(std::string_view text);

} // namespace myrmica::sim
