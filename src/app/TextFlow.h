#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/RichText.h"

namespace myrmica::app {

// How a text flows into lines, without fonts: rich-text runs cut into words, spaces, line
// breaks and emoji (drawn from the colour font), then lines filled word by word. The text
// painter measures the tokens; the breaking itself is plain arithmetic and tested as such.
class TextFlow {
public:
    struct Token {
        enum class Kind { Word, Space, Break, Emoji };
        Kind kind = Kind::Word;
        std::string text;
        std::size_t run = 0; // index of the rich-text run it came from
        friend bool operator==(const Token&, const Token&) = default;
    };
    // Tokens [begin, end) of one line, spaces at its ends left out.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };

    static std::vector<Token> Tokenize(const std::vector<rt::RichText::Run>& runs);
    // Fills lines no wider than `maxWidth` (0 or less: no wrapping), breaking only between
    // words; a word wider than the line gets a line of its own. `widths` has one entry per
    // token. An empty text still has one (empty) line.
    static std::vector<Line> Wrap(const std::vector<Token>& tokens, const std::vector<float>& widths, float maxWidth);
    // The same, with `measure` giving the width of tokens [begin, end) as drawn together: a
    // run measured in one piece can be wider than its words measured apart (kerning, rounding).
    static std::vector<Line> Wrap(const std::vector<Token>& tokens, const std::function<float(std::size_t, std::size_t)>& measure,
                                  float maxWidth);
    // The width of a line: its tokens' widths summed.
    static float Width(const Line& line, const std::vector<float>& widths);

    // Whether a code point starts a picture of the emoji font rather than a letter.
    static bool IsEmoji(std::uint32_t codePoint);
};

} // namespace myrmica::app
