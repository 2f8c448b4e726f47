/*
 * Turns marked-up text into runs of plain text with one style each. Parse walks the text from '<'
 * to '<', asks ReadTag whether a known tag starts there, and keeps the open tags on a stack. After
 * each accepted tag the style is rebuilt from the base and that stack, so tags may close in a
 * different order than they opened. Rejected markup stays in the output as ordinary characters,
 * and Strip relies on the same walk.
 */
#include "runtime/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/FloatText.h"

namespace rt {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int v[8] = {};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        v[i] = HexDigit(hex[i]);
        if (v[i] < 0) return std::nullopt;
    }
    // Multiplying by 17 doubles a digit: f becomes 15 * 17 = 255 and 8 becomes 136, the same as 88
    // in the long form.
    if (hex.size() == 3) return Color::Rgb(v[0] * 17, v[1] * 17, v[2] * 17);
    // Alpha is a fraction while the other channels stay 0..255: digits 80 give 128 / 255, about
    // 0.5. Without alpha digits the colour is opaque.
    const float a = hex.size() == 8 ? (v[6] * 16 + v[7]) / 255.f : 1.f;
    return Color::Rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
}

struct NamedColor {
    std::string_view name;
    int r, g, b;
};
// The usual named colours, except green: the usual dark green cannot be read on the game's dark
// cards, so it is the brighter green of good news.
constexpr NamedColor kNamed[] = {
    {"red", 255, 0, 0},      {"green", 84, 190, 64},   {"blue", 0, 0, 255},          {"yellow", 255, 255, 0}, {"white", 255, 255, 255},
    {"black", 0, 0, 0},      {"orange", 255, 165, 0},  {"grey", 128, 128, 128},      {"gray", 128, 128, 128}, {"cyan", 0, 255, 255},
    {"aqua", 0, 255, 255},   {"magenta", 255, 0, 255}, {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},     {"brown", 165, 42, 42},
    {"purple", 128, 0, 128}, {"darkblue", 0, 0, 160},  {"silver", 192, 192, 192},    {"olive", 128, 128, 0},  {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},   {"maroon", 128, 0, 0},
};

std::string_view Unquote(std::string_view v) {
    // Strips one matching pair only. The length check keeps a lone quote from counting as both the
    // opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Entry {
    TagKind kind;
    Color color;
    float size;
};

// A recognised tag: what it opens (or closes) and its length in the text.
struct Tag {
    TagKind kind;
    bool closing;
    Color color;
    float size;
    std::size_t length;
};

std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    bool percent = false;
    if (!v.empty() && v.back() == '%') {
        percent = true;
        v.remove_suffix(1);
    }
    float n = 0.f;
    // Zero, negative and non-finite sizes are refused, which leaves the whole tag visible as text.
    if (!TextToFloat(v, n) || !std::isfinite(n) || n <= 0.f) return std::nullopt;
    // A percentage refers to the size in force where the tag opens: at 36, 50% gives 18, and
    // another 50% nested inside gives 9.
    return percent ? current * n / 100.f : n;
}

// `close` is the first '>' after `at`.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at, std::size_t close, float currentSize) {
    std::string_view body = text.substr(at + 1, close - at - 1);
    // A '<' in the body means that the '>' belongs to a later tag. In "<b <i>x" the first '<' is
    // refused here and becomes text, and Parse then finds <i> on its own.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    const std::size_t length = close - at + 1;
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    const std::size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    const std::string lname = Lower(name);
    const bool hasValue = eq != std::string_view::npos;
    if (closing) {
        // A closing tag takes no value, so </color=red> is plain text.
        if (hasValue) return std::nullopt;
        if (lname == "color") return Tag{TagKind::Color, true, {}, 0, length};
        if (lname == "b") return Tag{TagKind::Bold, true, {}, 0, length};
        if (lname == "i") return Tag{TagKind::Italic, true, {}, 0, length};
        if (lname == "size") return Tag{TagKind::Size, true, {}, 0, length};
        return std::nullopt;
    }
    if (lname == "b" && !hasValue) return Tag{TagKind::Bold, false, {}, 0, length};
    if (lname == "i" && !hasValue) return Tag{TagKind::Italic, false, {}, 0, length};
    if (lname == "color" && hasValue) {
        if (auto c = RichText::ParseColor(Unquote(value))) return Tag{TagKind::Color, false, *c, 0, length};
        return std::nullopt;
    }
    if (lname == "size" && hasValue) {
        if (auto s = ParseSize(value, currentSize)) return Tag{TagKind::Size, false, {}, *s, length};
        return std::nullopt;
    }
    return std::nullopt;
}

// Replays the open tags from the outermost inwards over the base, so the innermost colour or size
// wins and removing any entry brings back what it covered.
RichText::Style StyleOf(const RichText::Style& base, const std::vector<Entry>& stack) {
    RichText::Style s = base;
    for (const Entry& e : stack) {
        switch (e.kind) {
        // Alpha is scaled by the base, not by the enclosing tag: 0.5 in a base of 0.5 gives 0.25,
        // and nested colours do not fade each other further.
        case TagKind::Color: s.color = e.color.WithAlpha(e.color.a * base.color.a); break;
        case TagKind::Bold: s.bold = true; break;
        case TagKind::Italic: s.italic = true; break;
        case TagKind::Size: s.size = e.size; break;
        }
    }
    return s;
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    const std::string lname = Lower(value);
    for (const auto& n : kNamed)
        if (n.name == lname) return Color::Rgb(n.r, n.g, n.b);
    return std::nullopt;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Style& base) {
    std::vector<Run> runs;
    std::vector<Entry> stack;
    Style style = base;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Joining equal styles keeps neighbouring runs different even when tags cancel out:
        // "a<b></b>b" comes back as the single run "ab".
        if (!runs.empty() && runs.back().style == style) runs.back().text.append(piece);
        else runs.push_back({std::string(piece), style});
    };
    std::size_t i = 0;
    std::size_t gt = 0; // the first '>' after the current '<' (searched once per '>', not per '<')
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        // While the known '>' still lies beyond this '<', it is also the first one after it and
        // needs no new search. This keeps text with many '<' from being scanned again and again.
        if (lt != std::string_view::npos && gt <= lt) gt = text.find('>', lt + 1);
        // With no '<' left, or no '>' to end one, no further tag is possible, so the rest is text.
        if (lt == std::string_view::npos || gt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, lt - i));
        const auto tag = ReadTag(text, lt, gt, style.size);
        bool applied = false;
        if (tag && !tag->closing) {
            // The size stored is already absolute, so closing an outer size tag does not rescale
            // an inner percentage that is still open.
            stack.push_back({tag->kind, tag->color, tag->size});
            applied = true;
        } else if (tag) {
            // Closes the latest open tag of its kind; with none open it is plain text.
            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const Entry& e) { return e.kind == tag->kind; });
            if (it != stack.rend()) {
                // erase wants a forward iterator, and the base of the next reverse position points
                // at the very element found. Entries opened later stay: after <b><i></b> the text
                // is still italic.
                stack.erase(std::next(it).base());
                applied = true;
            }
        }
        if (applied) {
            style = StyleOf(base, stack);
            i = lt + tag->length;
        } else {
            // Only the '<' itself is given up, so a valid tag that begins further on in the
            // refused stretch is still recognised, and the loop always moves forward.
            append(text.substr(lt, 1));
            i = lt + 1;
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Run& r : Parse(text, Style{})) out += r.text;
    return out;
}

} // namespace rt
