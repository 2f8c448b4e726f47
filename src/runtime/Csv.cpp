/*
 * Splits the text in one pass: characters gather in `field`, a comma moves it into `row`, and a
 * line end moves the row into `rows`. Quoted fields are read by an inner loop that hands back to
 * the outer one at the separator.
 */
#include "runtime/Csv.h"

namespace rt {

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string* problem) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool rowStarted = false; // a row of one empty quoted field still counts
    int line = 1;
    auto fail = [&](const char* why) {
        // The row being read is left out of what is returned; `line` starts at 1 and counts line
        // feeds inside quotes too.
        if (problem) *problem = "line " + std::to_string(line) + ": " + why;
        return rows;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        rowStarted = true;
        if (text[i] == '"') {
            if (!field.empty()) return fail("quote inside an unquoted field");
            ++i;
            for (;;) {
                if (i >= text.size()) return fail("unclosed quote");
                if (text[i] == '"') {
                    // A doubled quote stands for one: "a""b" gives a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') return fail("text after a closing quote");
            continue;
        }
        const char c = text[i++];
        if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
            ++line;
        } else {
            field += c;
        }
    }
    // Only a last line without a line end is left over here: "a\nb" and "a\nb\n" both give two
    // rows, and empty text gives none.
    if (rowStarted) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    if (problem) problem->clear();
    return rows;
}

} // namespace rt
