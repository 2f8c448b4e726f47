#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Vector.h"

namespace rt {

// The markup of labels and world texts: <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA>
// (also #RGB) closed by </color>, <b>...</b>, <i>...</i> and <size=N>...</size>, nested in
// any order. Tag names and colour names ignore case; a value may be quoted. Anything that is
// not a well-formed known tag, and a closing tag with nothing open to close, is plain text.
class RichText {
public:
    struct Style {
        Color color{};
        bool bold = false;
        bool italic = false;
        float size = 36.f;
        friend bool operator==(const Style&, const Style&) = default;
    };
    struct Run {
        std::string text;
        Style style;
        friend bool operator==(const Run&, const Run&) = default;
    };

    // Splits the text into runs of one style each, adjacent runs differing in style. A tag
    // colour's alpha is multiplied by the base colour's alpha.
    static std::vector<Run> Parse(std::string_view text, const Style& base);
    // The text without its tags, as it reads on screen.
    static std::string Strip(std::string_view text);
    // A colour by name ("red", "lightblue", ...) or "#RGB", "#RRGGBB", "#RRGGBBAA".
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace rt
