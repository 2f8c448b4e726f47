/*
 * Checks a script line's expectation against the running game, and remembers numbers for later
 * lines. A handler takes its data fresh from the save record, the ui dump or the log, and reads
 * the expected value from the raw line, not from the split words. Save paths go through Walk,
 * which collects the nodes they name. Compare then weighs a node against the operand, and Judge
 * turns the verdict into an Outcome: Malformed when the line itself makes no sense, Refused when
 * the game differs. Numbers stored by Let sit in the driver's variables, where Sum finds them for
 * later values and list indexes.
 */
#include "sim/ExpectCommands.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Season.h"
#include "map/TileState.h"
#include "nest/RoomType.h"
#include "persistence/SaveLoad.h"
#include "runtime/Log.h"
#include "runtime/serial/JsonTree.h"
#include "sim/Driver.h"
#include "sim/UiDump.h"

namespace myrmica::sim {

namespace {

using rt::serial::JsonKind;
using rt::serial::JsonNode;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The line after its first `words` words.
std::string_view After(std::string_view line, int words) {
    // With "expect save a = 5" and four words this leaves " 5": the blank before the operand
    // stays, and TextOperand trims it. A line with fewer words gives an empty view.
    std::size_t i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
    }
    return line.substr(i);
}

// A text operand: "quoted" (with \" and \\), or the rest of the line up to a comment.
// Nothing when a quote is left open or words follow the closing one.
std::optional<std::string> TextOperand(std::string_view rest, std::string_view* after = nullptr) {
    rest = Trim(rest);
    if (!rest.starts_with('"')) {
        // A # opens a comment only after a blank, so "a#b # note" gives "a#b". The search starts
        // at 1, which leaves a # at the very front as text.
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (rest[i] == '#' && IsSpace(rest[i - 1])) rest = Trim(rest.substr(0, i));
        // An unquoted text uses up the whole line, so nothing comes after it. Callers that need a
        // quoted text notice a missing quote by this empty rest.
        if (after) *after = {};
        return std::string(rest);
    }
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        // \n becomes a line break, and any other escaped character stands for itself, which is how
        // \" passes without ending the text.
        if (rest[i] == '\\' && i + 1 < rest.size()) {
            text += rest[++i] == 'n' ? '\n' : rest[i];
            continue;
        }
        if (rest[i] != '"') {
            text += rest[i];
            continue;
        }
        const std::string_view tail = Trim(rest.substr(i + 1));
        // A caller that asks for the tail gets it unchecked and must judge it. Without one, only a
        // comment may follow the closing quote.
        if (after) *after = tail;
        else if (!tail.empty() && !tail.starts_with('#')) return std::nullopt;
        return text;
    }
    return std::nullopt;
}

// Puts a text on one line for a message, with line breaks and quotes written as escapes.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
    return out + "\"";
}

// --- numbers: a sum of numbers and remembered names ---

class Sum {
public:
    // Both the text and the names are only referred to, so they must outlive the Sum. It reads
    // forward once from i_, so an object serves for a single Value call.
    Sum(std::string_view text, const std::map<std::string, double>& names) : text_(text), names_(names) {}

    // The whole text must be used up: "12 ants" stops at the "a" and gives nothing rather than 12.
    std::optional<double> Value() {
        auto v = Terms();
        Skip();
        if (!v || i_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    void Skip() {
        while (i_ < text_.size() && IsSpace(text_[i_])) ++i_;
    }
    bool Eat(char c) {
        Skip();
        if (i_ < text_.size() && text_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // Works from left to right, so 10-3-2 is 5. A missing or unreadable right side, as in "3+",
    // empties v, which ends the loop and fails the whole sum.
    std::optional<double> Terms() {
        auto v = Factors();
        while (v) {
            if (Eat('+')) {
                auto w = Factors();
                v = w ? std::optional(*v + *w) : std::nullopt;
            } else if (Eat('-')) {
                auto w = Factors();
                v = w ? std::optional(*v - *w) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    // Products are taken below Terms, so they bind tighter than + and -: 17*15+9 is 255+9, or 264.
    std::optional<double> Factors() {
        auto v = Operand();
        while (v && Eat('*')) {
            auto w = Operand();
            v = w ? std::optional(*v * *w) : std::nullopt;
        }
        return v;
    }
    std::optional<double> Operand() {
        // The minus belongs to the next operand alone, and calling Operand again allows brackets
        // or a further minus after it.
        if (Eat('-')) {
            auto v = Operand();
            return v ? std::optional(-*v) : std::nullopt;
        }
        if (Eat('(')) {
            auto v = Terms();
            return v && Eat(')') ? v : std::nullopt;
        }
        Skip();
        const std::size_t start = i_;
        // The cast to unsigned char is needed because the character tests are undefined for
        // negative values, which bytes outside ASCII can have.
        if (i_ < text_.size() && (std::isalpha(static_cast<unsigned char>(text_[i_])) || text_[i_] == '_')) {
            while (i_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[i_])) || text_[i_] == '_')) ++i_;
            // An unknown name fails the sum instead of counting as 0. Compare relies on this to
            // try the text as an enumeration name next.
            const auto found = names_.find(std::string(text_.substr(start, i_ - start)));
            return found == names_.end() ? std::nullopt : std::optional(found->second);
        }
        while (i_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[i_])) || text_[i_] == '.')) ++i_;
        if (start == i_) return std::nullopt;
        const auto v = ParseReal(text_.substr(start, i_ - start));
        return v;
    }

    std::string_view text_;
    const std::map<std::string, double>& names_;
    std::size_t i_ = 0;
};

// Whole values print without decimals, 264 as "264", while 2.5 becomes "2.500000". The 1e15 limit
// keeps the cast within the range of long long.
std::string NumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    return std::to_string(value);
}

// --- enumerations, by the field that holds them ---

using NameOf = std::function<std::string(int)>;

// Gives the number of values and a function that names one of them. The count is an exclusive
// upper bound that callers must check first, since the lookup in winter does no check of its own.
std::optional<std::pair<int, NameOf>> EnumerationOf(std::string_view key) {
    static const std::string_view winter[] = {"None", "Winter", "Freezing", "Frozen"};
    if (key == "tileState") return std::pair{24, NameOf([](int v) { return TileStateName(static_cast<TileState>(v)); })};
    if (key == "winterstate") return std::pair{4, NameOf([](int v) { return std::string(winter[v]); })};
    if (key == "roomType") return std::pair{19, NameOf([](int v) { return RoomTypeName(static_cast<RoomType>(v)); })};
    if (key == "seasons") return std::pair{kSeasonCount, NameOf([](int v) { return std::string(SeasonName(static_cast<Season>(v))); })};
    return std::nullopt;
}

// --- the comparison ---

enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, StartsWith };

std::optional<Op> OpOf(std::string_view word) {
    if (word == "=") return Op::Equal;
    if (word == "!=") return Op::NotEqual;
    if (word == "<") return Op::Less;
    if (word == "<=") return Op::LessOrEqual;
    if (word == ">") return Op::Greater;
    if (word == ">=") return Op::GreaterOrEqual;
    if (word == "^=") return Op::StartsWith;
    return std::nullopt;
}

// The texts are indexed by the enum's value, so they must stay in the order of Op. Equal has no
// words: the message then reads "expected 5".
std::string_view OpText(Op op) {
    static constexpr std::string_view texts[] = {"", "not ", "below ", "at most ", "above ", "at least ", "starting with "};
    return texts[static_cast<int>(op)];
}

template <class T>
bool Holds(Op op, const T& found, const T& expected) {
    switch (op) {
    case Op::Equal: return found == expected;
    case Op::NotEqual: return found != expected;
    case Op::Less: return found < expected;
    case Op::LessOrEqual: return found <= expected;
    case Op::Greater: return found > expected;
    case Op::GreaterOrEqual: return found >= expected;
    // Only texts have a beginning to compare, and Compare deals with that case before it gets
    // here.
    case Op::StartsWith: return false;
    }
    return false;
}

// Whether `node` (at `key`) stands in relation `op` to the operand text; why not in `found`
// and `wanted` when it does not, in `problem` when the operand cannot be compared at all.
struct Verdict {
    // Means something only while `problem` is empty; Judge looks at `problem` first.
    bool holds = false;
    std::string found, wanted, problem;
};

Verdict Problem(std::string why) {
    Verdict v;
    v.problem = std::move(why);
    return v;
}

// The kind of the node, not the look of the operand, decides how the two are compared and which
// operators are allowed. The key matters only for numbers, where it may select an enumeration.
Verdict Compare(const JsonNode& node, std::string_view key, Op op, std::string_view operand, const Driver& driver) {
    Verdict v;
    const std::optional<std::string> text = TextOperand(operand);
    if (!text) return Problem("the value's quote is not closed");
    switch (node.kind()) {
    case JsonKind::Number: {
        double found = 0;
        node.GetDouble(found);
        v.found = std::string(node.Text());
        // The operand is tried as a sum first, so a remembered name wins over an enumeration value
        // of the same name.
        std::optional<double> wanted = Sum(*text, driver.variables()).Value();
        if (const auto e = EnumerationOf(key)) {
            const int index = static_cast<int>(found);
            // The name is added only for a whole number within the enumeration, which also keeps
            // the lookup in range. A winterstate of 2 compared with Frozen shows as "2
            // (Freezing)", and the loop below turns Frozen into 3.
            if (index >= 0 && index < e->first && found == index) v.found += " (" + e->second(index) + ")";
            for (int i = 0; i < e->first && !wanted; ++i)
                if (e->second(i) == *text) wanted = i;
        }
        if (!wanted || op == Op::StartsWith) return Problem(Quoted(*text) + " is no number to compare " + v.found + " with");
        v.holds = Holds(op, found, *wanted);
        // The operand is shown as written, and a plain number needs nothing more. With ants
        // remembered as 10, "ants+5" is shown as "ants+5 (15)".
        v.wanted = *text;
        // A sum or a name is shown with what it came to.
        if (!ParseReal(*text) && !EnumerationOf(key)) v.wanted += " (" + NumberText(*wanted) + ")";
        return v;
    }
    case JsonKind::Bool:
        v.found = node.BoolValue() ? "true" : "false";
        if ((*text != "true" && *text != "false") || (op != Op::Equal && op != Op::NotEqual))
            return Problem("a yes or no is compared with = or != to true or false");
        v.holds = Holds(op, v.found, *text);
        v.wanted = *text;
        return v;
    case JsonKind::String:
        v.found = Quoted(node.Text());
        v.wanted = Quoted(*text);
        // The prefix test is made here on the bare text, not on the quoted form kept for the
        // message. Less and greater are turned down, as texts are given no order.
        if (op == Op::StartsWith) v.holds = node.Text().starts_with(*text);
        else if (op == Op::Equal || op == Op::NotEqual) v.holds = Holds(op, std::string(node.Text()), *text);
        else return Problem("a text is compared with =, != or ^=");
        return v;
    case JsonKind::Null:
        v.found = "null";
        v.wanted = *text;
        if (op != Op::Equal && op != Op::NotEqual) return Problem("null is compared with = or !=");
        v.holds = Holds(op, std::string("null"), *text);
        return v;
    case JsonKind::Array:
    // Falls out of the switch to the problem below, so a path has to go on to a single value
    // inside.
    case JsonKind::Object: break;
    }
    return Problem("it is a list or a record, not one value");
}

// --- paths into a JSON record ---

const JsonNode* Member(const JsonNode& object, std::string_view key) {
    if (!object.IsObject()) return nullptr;
    for (std::size_t i = 0; i < object.Size(); ++i)
        if (object.MemberKey(i) == key) return &object.MemberValue(i);
    return nullptr;
}

// Every value the path names ([*] names each element in turn), with its path written out and
// the last key on the way; false with why when the path leads nowhere.
struct Found {
    std::string path;
    std::string key;
    // Points into the parsed tree, which must stay alive for as long as the result is used.
    const JsonNode* node;
};

// Takes one step off the front of the path and calls itself for the rest. "tileList[2].tileState"
// goes through the list's name, its element 2 and the member, while `walked` grows alongside for
// messages. Index steps pass `key` on unchanged, so the elements of a list still count as values
// of the field that holds the list.
bool Walk(const JsonNode& node, std::string_view path, std::string walked, std::string key, const Driver& driver, std::vector<Found>& out,
          std::string& problem) {
    if (path.empty()) {
        out.push_back({walked, key, &node});
        return true;
    }
    if (path.front() == '.') path.remove_prefix(1);
    if (path.front() == '[') {
        const std::size_t close = path.find(']');
        if (close == std::string_view::npos) return (problem = "a [ is not closed"), false;
        const std::string_view index = path.substr(1, close - 1);
        const std::string_view rest = path.substr(close + 1);
        if (!node.IsArray()) return (problem = "the save's " + walked + " is not a list"), false;
        // Each element is followed with the same rest of the path, and the first one that lacks it
        // ends the walk. An empty list succeeds and adds nothing to `out`.
        if (index == "*") {
            for (std::size_t i = 0; i < node.Size(); ++i)
                if (!Walk(node.Element(i), rest, walked + "[" + std::to_string(i) + "]", key, driver, out, problem)) return false;
            return true;
        }
        // An index may be a sum with remembered names: [17*15+9] is element 264. Negative and
        // fractional results are turned away before the cast to an unsigned size.
        const auto value = Sum(index, driver.variables()).Value();
        if (!value || *value < 0 || *value != std::floor(*value))
            return (problem = "[" + std::string(index) + "] is no place in a list"), false;
        const auto i = static_cast<std::size_t>(*value);
        // Indexes count from 0, so index 3 in a list of three is reported as "holds 3, not 4".
        if (i >= node.Size())
            return (problem = "the save's " + walked + " holds " + std::to_string(node.Size()) + ", not " + std::to_string(i + 1)), false;
        return Walk(node.Element(i), rest, walked + "[" + std::to_string(i) + "]", key, driver, out, problem);
    }
    const std::size_t end = path.find_first_of(".[");
    const std::string name(path.substr(0, end));
    const std::string next = walked.empty() ? name : walked + "." + name;
    const JsonNode* child = Member(node, name);
    if (!child) return (problem = "the save has no " + next), false;
    // The rest keeps its leading dot or bracket, by which the next call knows the kind of step.
    return Walk(*child, end == std::string_view::npos ? std::string_view() : path.substr(end), next, name, driver, out, problem);
}

// "save PATH is FOUND, expected [OP]WANTED".
Outcome Judge(std::string_view what, const Verdict& v, Op op) {
    if (!v.problem.empty()) return Outcome::Malformed(std::string(what) + ": " + v.problem);
    if (v.holds) return Outcome::Done();
    return Outcome::Refused(std::string(what) + " is " + v.found + ", expected " + std::string(OpText(op)) + v.wanted);
}

// The raw text of the running command. Operands are read from it because quotes, inner blanks and
// comments matter to TextOperand.
const std::string& Line(const Driver& driver) { return driver.current().text; }

Outcome ExpectSave(Driver& driver, const Args& args) {
    if (args.size() < 3) return Outcome::Malformed("expect save takes a path, a comparison and a value");
    const auto op = OpOf(args[1]);
    if (!op) return Outcome::Malformed(args[1] + " is no comparison (= != < <= > >= ^=)");
    rt::serial::JsonTree tree;
    if (!tree.Parse(SaveLoad::RecordJson(driver.scene()))) return Outcome::Refused("the save record cannot be read: " + tree.error());
    std::vector<Found> found;
    std::string problem;
    if (!Walk(tree.root(), args[0], "", "", driver, found, problem)) return Outcome::Refused(problem);
    // Skips "expect", "save", the path and the operator.
    const std::string_view operand = After(Line(driver), 4);
    std::size_t failures = 0;
    Outcome first = Outcome::Done();
    for (const Found& f : found) {
        const Outcome o = Judge("save " + f.path, Compare(*f.node, f.key, *op, operand, driver), *op);
        // A comparison that makes no sense is the script's mistake and ends the check at once,
        // ahead of any refusal already found.
        if (o.kind == Outcome::Kind::Malformed) return o;
        if (o.kind == Outcome::Kind::Refused && failures++ == 0) first = o;
    }
    // Only the first mismatch is spelled out. If 3 of 10 values fail, its message ends with "(and
    // 2 more of 10)".
    if (failures > 1) first.why += " (and " + std::to_string(failures - 1) + " more of " + std::to_string(found.size()) + ")";
    return first;
}

Outcome ExpectUi(Driver& driver, const Args& args) {
    rt::serial::JsonTree tree;
    if (!tree.Parse(DumpUi(driver.scene()))) return Outcome::Refused("the ui cannot be read: " + tree.error());
    const bool place = !args.empty() && (args[0] == "screen" || args[0] == "popup" || args[0] == "panel");
    // The operator follows the place directly, but a control has its property in between.
    const std::size_t opAt = place ? 1 : 2;
    if (args.size() < opAt + 2)
        return Outcome::Malformed(
            "expect ui takes screen, popup or panel, or a control and shown, interactable or text; then a comparison and a value");
    const auto op = OpOf(args[opAt]);
    if (!op) return Outcome::Malformed(args[opAt] + " is no comparison (= != < <= > >= ^=)");
    // The 3 covers "expect", "ui" and the operator itself: four words are skipped for "expect ui
    // screen =", five when a control and its property are named.
    const std::string_view operand = After(Line(driver), static_cast<int>(opAt) + 3);
    if (place) return Judge("ui " + args[0], Compare(*Member(tree.root(), args[0]), args[0], *op, operand, driver), *op);
    const JsonNode* control = Member(*Member(tree.root(), "controls"), args[0]);
    // A control missing from the dump is a matter of the game's state and is refused, while an
    // unknown property below is a mistake in the line.
    if (!control) return Outcome::Refused("the ui shows no control " + args[0]);
    const JsonNode* property = Member(*control, args[1]);
    if (!property) return Outcome::Malformed("a control has shown, interactable and text, not " + args[1]);
    return Judge("ui " + args[0] + " " + args[1], Compare(*property, args[1], *op, operand, driver), *op);
}

// The log lines written since `from`, as "dump log" prints them.
std::vector<std::string> LogLines(Driver& driver, std::size_t from) {
    const auto& entries = driver.services().log().Entries();
    std::vector<std::string> lines;
    for (std::size_t i = from; i < entries.size(); ++i) lines.push_back(rt::FormatLogLine(entries[i]));
    return lines;
}

std::string LastOrder(const Driver& driver) {
    return driver.lastOrder().empty() ? std::string("the start")
                                      : "\"" + driver.lastOrder() + "\" (line " + std::to_string(driver.lastOrderLine()) + ")";
}

Outcome ExpectLog(Driver& driver, const Args& args) {
    if (!args.empty() && args[0] == "count") {
        std::string_view rest;
        const auto text = TextOperand(After(Line(driver), 3), &rest);
        // An empty rest means that the text had no quotes or that nothing followed it; either way
        // there is no comparison to make.
        if (!text || rest.empty()) return Outcome::Malformed("expect log count takes a \"quoted\" text, a comparison and a number");
        const std::string_view opWord = rest.substr(0, rest.find_first_of(" \t"));
        const auto op = OpOf(opWord);
        if (!op) return Outcome::Malformed(std::string(opWord) + " is no comparison (= != < <= > >=)");
        int count = 0;
        // Adds one for each line that contains the text, however often it occurs there, over the
        // whole log and not just since the last order.
        for (const std::string& line : LogLines(driver, 0)) count += line.find(*text) != std::string::npos;
        // The count is wrapped in a JSON number so that Compare can treat it like a saved value,
        // with sums and remembered names allowed. The empty key keeps enumerations out of it.
        rt::serial::JsonTree number;
        number.Parse(std::to_string(count));
        return Judge("the count of log lines with " + Quoted(*text), Compare(number.root(), "", *op, After(rest, 1), driver), *op);
    }
    const auto text = TextOperand(After(Line(driver), 2));
    // An empty text would be found in any line and prove nothing.
    if (!text || text->empty()) return Outcome::Malformed("expect log takes a \"quoted\" text");
    const auto lines = LogLines(driver, driver.lastOrderLog());
    for (const std::string& line : lines)
        if (line.find(*text) != std::string::npos) return Outcome::Done();
    return Outcome::Refused("none of the " + std::to_string(lines.size()) + " log lines since " + LastOrder(driver) + " contains " +
                            Quoted(*text) + (lines.empty() ? std::string() : "; the last is " + Quoted(lines.back())));
}

// The reverse of ExpectLog over the same stretch of the log, so it also holds when nothing was
// logged since the last order.
Outcome ExpectNoLog(Driver& driver, const Args& args) {
    if (args.empty() || args[0] != "log") return Outcome::Malformed("expect no takes log and a \"quoted\" text");
    const auto text = TextOperand(After(Line(driver), 3));
    if (!text || text->empty()) return Outcome::Malformed("expect no log takes a \"quoted\" text");
    for (const std::string& line : LogLines(driver, driver.lastOrderLog()))
        if (line.find(*text) != std::string::npos) return Outcome::Refused("since " + LastOrder(driver) + " the log has " + Quoted(line));
    return Outcome::Done();
}

// Runs the rest of the line as a command of its own and turns its result round: a fitting refusal
// is Done. The command really runs, so if it succeeds its effects remain although this line is
// refused.
Outcome ExpectRefused(Driver& driver, const Args&) {
    std::string_view rest;
    const auto reason = TextOperand(After(Line(driver), 2), &rest);
    // The tail is asked for above because a command must follow the quoted reason; a comment in
    // its place does not count.
    if (!reason || Trim(rest).empty() || Trim(rest).starts_with('#'))
        return Outcome::Malformed("expect refused takes a \"quoted\" reason and a command");
    Command order = Command::Parse(rest, driver.current().line);
    order.text = std::string(rest);
    driver.NoteOrder(order);
    const Outcome outcome = driver.commands().Run(driver, order);
    const std::string name = std::string(Trim(rest.substr(0, rest.find('#'))));
    // Passed on as it is, so that a misspelt command cannot pass for the expected refusal.
    if (outcome.kind == Outcome::Kind::Malformed) return outcome;
    if (outcome.kind == Outcome::Kind::Done) return Outcome::Refused(Quoted(name) + " was done, expected a refusal for " + Quoted(*reason));
    if (outcome.why.find(*reason) == std::string::npos)
        return Outcome::Refused(Quoted(name) + " was refused for " + Quoted(outcome.why) + ", expected for " + Quoted(*reason));
    return Outcome::Done();
}

Outcome Let(Driver& driver, const Args& args) {
    if (args.size() != 4 || args[1] != "=" || args[2] != "save") return Outcome::Malformed("let takes a name, =, save and a path");
    const std::string& name = args[0];
    // Sum takes an operand for a name by its first character, so a name that began with a digit
    // could not be read back.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return Outcome::Malformed(name + " is no name");
    rt::serial::JsonTree tree;
    if (!tree.Parse(SaveLoad::RecordJson(driver.scene()))) return Outcome::Refused("the save record cannot be read: " + tree.error());
    std::vector<Found> found;
    std::string problem;
    if (!Walk(tree.root(), args[3], "", "", driver, found, problem)) return Outcome::Refused(problem);
    double value = 0;
    // A path with [*] is accepted only if it comes to exactly one value, and that value must be a
    // number.
    if (found.size() != 1 || !found[0].node->GetDouble(value)) return Outcome::Malformed("save " + args[3] + " is not one number");
    // Keeps the number as it is now, replacing an earlier one of the same name; later changes in
    // the game do not touch it.
    driver.variables()[name] = value;
    return Outcome::Done();
}

} // namespace

// The handlers skip a fixed number of words in the raw line, and those counts include the words of
// the names given here. Renaming a command to more or fewer words means changing its After calls
// too.
void AddExpectCommands(CommandRegistry& registry) {
    registry.Add("expect save", "PATH OP VALUE", ExpectSave);
    registry.Add("expect ui", "CONTROL shown|interactable|text OP VALUE | screen|popup|panel OP VALUE", ExpectUi);
    registry.Add("expect log", "\"TEXT\" | count \"TEXT\" OP N", ExpectLog);
    registry.Add("expect no", "log \"TEXT\"", ExpectNoLog);
    registry.Add("expect refused", "\"TEXT\" COMMAND", ExpectRefused);
    registry.Add("let", "NAME = save PATH", Let);
}

} // namespace myrmica::sim
