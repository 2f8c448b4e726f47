/*
 * Breaks styled text into lines in two steps. Tokenize cuts the runs into words, spaces, emoji and
 * line breaks, each remembering its run; Wrap then packs those tokens into lines no wider than a
 * limit, using widths the caller supplies. Lines are half-open ranges of token indices, so the
 * token list must stay unchanged while they are in use.
 */
#include "app/TextFlow.h"

namespace myrmica::app {

namespace {

// Decodes the code point at `i` and moves `i` past it; broken bytes read as U+FFFD.
std::uint32_t Next(std::string_view s, std::size_t& i) {
    // The caller ensures i < s.size(). The first byte tells how many follow, and each of those
    // adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    std::uint32_t cp = b;
    if (b >= 0xF0) {
        extra = 3;
        cp = b & 0x07u;
    } else if (b >= 0xE0) {
        extra = 2;
        cp = b & 0x0Fu;
    } else if (b >= 0xC0) {
        extra = 1;
        cp = b & 0x1Fu;
    } else if (b >= 0x80) {
        ++i;
        return 0xFFFD;
    }
    ++i;
    for (int k = 0; k < extra; ++k) {
        // `i` stays on the byte that does not fit, so it is read afresh as a start. At least one
        // byte has been consumed by then, which keeps Tokenize's loop moving.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
        ++i;
    }
    return cp;
}

// Code points that belong to the emoji before them: variation selector, skin tones, tags,
// the keycap mark, and a joiner together with what it joins.
bool ExtendsEmoji(std::uint32_t cp) {
    // The joiner 0x200D is not tested here; Tokenize handles it, as it must take the following
    // code point too.
    return cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

} // namespace

// Tests whole ranges, so plain symbols and arrows inside them count as emoji as well.
bool TextFlow::IsEmoji(std::uint32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
           (cp >= 0x2300 && cp <= 0x23FF) || cp == 0x2122 || cp == 0x2139 || (cp >= 0x2194 && cp <= 0x21AA);
}

// "Hi  you\r\n" becomes the word "Hi", one space token of two blanks, the word "you" and one
// break. A word that continues in another run starts a new token, so that each piece keeps its own
// run.
std::vector<TextFlow::Token> TextFlow::Tokenize(const std::vector<rt::RichText::Run>& runs) {
    std::vector<Token> out;
    auto append = [&out](Token::Kind kind, std::string_view piece, std::size_t run) {
        // Words and spaces of one run grow; emoji and breaks always stand alone.
        const bool grows = kind == Token::Kind::Word || kind == Token::Kind::Space;
        if (grows && !out.empty() && out.back().kind == kind && out.back().run == run) {
            out.back().text.append(piece);
            return;
        }
        out.push_back({kind, std::string(piece), run});
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            const std::size_t start = i;
            const std::uint32_t cp = Next(s, i);
            if (cp == '\n') {
                append(Token::Kind::Break, {}, r);
            } else if (cp == '\r') {
                continue;
            } else if (cp == ' ' || cp == '\t') {
                append(Token::Kind::Space, " ", r);
            } else if (IsEmoji(cp)) {
                std::size_t end = i;
                while (end < s.size()) {
                    // Reads ahead on a copy, so a code point that does not belong to the emoji is
                    // left for the next round.
                    std::size_t probe = end;
                    const std::uint32_t next = Next(s, probe);
                    if (ExtendsEmoji(next)) {
                        // The loop goes on after a joined picture, so longer chains stay one
                        // token. A joiner that ends the run is not taken and becomes a word.
                        end = probe;
                    } else if (next == 0x200D && probe < s.size()) {
                        Next(s, probe); // the joined picture
                        end = probe;
                    } else {
                        break;
                    }
                }
                i = end;
                append(Token::Kind::Emoji, s.substr(start, end - start), r);
            } else {
                append(Token::Kind::Word, s.substr(start, i - start), r);
            }
        }
    }
    return out;
}

// `widths` holds one entry per token, in token order; an empty line measures 0.
float TextFlow::Width(const Line& line, const std::vector<float>& widths) {
    float w = 0.f;
    for (std::size_t i = line.begin; i < line.end; ++i) w += widths[i];
    return w;
}

std::vector<TextFlow::Line> TextFlow::Wrap(const std::vector<Token>& tokens, const std::vector<float>& widths, float maxWidth) {
    return Wrap(
        tokens,
        [&widths](std::size_t begin, std::size_t end) {
            return Width({begin, end}, widths);
        },
        maxWidth);
}

// Greedy: each line takes tokens until the next one after a space would not fit. With widths 20,
// 5, 20 and a limit of 40, the third token makes 45, so the lines are {0, 1} and {2, 3}. A limit
// of 0 or less breaks only at Break tokens, and a single word wider than the limit gets a line to
// itself.
std::vector<TextFlow::Line> TextFlow::Wrap(const std::vector<Token>& tokens, const std::function<float(std::size_t, std::size_t)>& measure,
                                           float maxWidth) {
    std::vector<Line> lines;
    Line line{0, 0};
    std::size_t i = 0;
    // Trailing spaces are cut from the line and belong to none, so they do not count in its width.
    auto finish = [&](std::size_t next) {
        while (line.end > line.begin && tokens[line.end - 1].kind == Token::Kind::Space) --line.end;
        lines.push_back(line);
        line = {next, next};
    };
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::Break) {
            finish(i + 1);
            ++i;
            continue;
        }
        if (t.kind == Token::Kind::Space && line.end == line.begin) { // no line starts with a space
            line = {i + 1, i + 1};
            ++i;
            continue;
        }
        // Lines break only at a space, so a word and the spaces before it move on together.
        if (maxWidth > 0.f && t.kind != Token::Kind::Space && line.end > line.begin && tokens[line.end - 1].kind == Token::Kind::Space &&
            measure(line.begin, i + 1) > maxWidth) {
            // `i` stays put: the same token comes round again with an empty line, where this test
            // cannot hold, so it is placed and the loop ends.
            finish(i);
            continue;
        }
        line.end = i + 1;
        ++i;
    }
    // Also runs when nothing is left over, so no tokens give one empty line and a final Break
    // gives an empty last line.
    finish(tokens.size());
    return lines;
}

} // namespace myrmica::app
