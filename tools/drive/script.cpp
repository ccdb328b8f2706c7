/*
 * Turns a script line into a typed command: the line is split into words, the first word picks an
 * entry of the syntax table, the number of arguments is checked and the entry's `make` converts
 * them. Bad input is reported by throwing `ScriptError`, while a blank or comment line gives no
 * command. The usage summary is built from the same table, so an entry there is both parsed and
 * listed. `quoteText` goes the other way and writes text in the quoted form that `splitWords`
 * reads.
 */
#include "tools/drive/script.hpp"

#include <charconv>
#include <cmath>
#include <functional>

namespace ost::drive {

namespace {

using Words = std::vector<std::string>;

// The whole word must be used up, so "12px" and an empty word are refused. The finite check is
// needed because `from_chars` also accepts "inf" and "nan".
double number(const std::string& command, const std::string& word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw ScriptError(command + ": \"" + word + "\" is not a number");
    return value;
}

// Zero is allowed.
double duration(const std::string& command, const std::string& word) {
    const double ms = number(command, word);
    if (ms < 0) throw ScriptError(command + ": a time cannot be negative, not " + word);
    return ms;
}

// Parses straight into `T`, so a value too large for it is an error and does not wrap. "3.5" fails
// because parsing stops at the point, and "-1" fails for an unsigned `T`, where no minus sign is
// accepted.
template <class T>
T whole(const std::string& command, const std::string& word, T least) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < least)
        throw ScriptError(command + ": \"" + word + "\" is not a whole number of at least " + std::to_string(least));
    return value;
}

// The argument limits are inclusive and leave out the command's name. `parseLine` checks them
// before it calls `make`, so `make` may index the first `minArgs` words unchecked.
struct Syntax {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs, maxArgs;
    std::function<Command(const std::string&, const Words&)> make;
};

// The number of words decides the meaning, as the quotes are gone by now: `tap 5` and `tap "5"`
// both look for the text "5".
Command makeTap(const std::string& c, const Words& a) {
    if (a.size() == 1) return TapText{a[0]};
    if (a.size() == 2) return TapAt{{number(c, a[0]), number(c, a[1])}};
    throw ScriptError("tap: wants \"text\" or X Y");
}

// Built once, on the first call, and then shared. The order of the entries is the order in the
// usage summary.
const std::vector<Syntax>& syntaxes() {
    static const std::vector<Syntax> table{
        {"login", "login [new|samples]", 0, 1,
         [](auto& c, auto& a) -> Command {
             if (a.empty()) return Login{};
             if (a[0] == "samples") return Login{.samples = true};
             if (a[0] != "new") throw ScriptError(c + ": wants nothing, \"new\" or \"samples\"");
             return Login{.tutorial = true};
         }},
        {"tap", "tap \"text\" | tap X Y", 1, 2, makeTap},
        {"drag", "drag X1 Y1 X2 Y2 MS", 5, 5,
         [](auto& c, auto& a) -> Command {
             return Drag{{number(c, a[0]), number(c, a[1])}, {number(c, a[2]), number(c, a[3])}, duration(c, a[4])};
         }},
        {"type", "type \"text\"", 1, 1, [](auto&, auto& a) -> Command { return Type{a[0]}; }},
        {"back", "back", 0, 0, [](auto&, auto&) -> Command { return Back{}; }},
        {"wait", "wait MS", 1, 1, [](auto& c, auto& a) -> Command { return Wait{duration(c, a[0])}; }},
        {"until", "until \"text\" [MS]", 1, 2,
         [](auto& c, auto& a) -> Command {
             return Until{a[0], a.size() > 1 ? duration(c, a[1]) : kDefaultUntilMs};
         }},
        {"inside", "inside \"text\" X1 Y1 X2 Y2 [MS]", 5, 6,
         [](auto& c, auto& a) -> Command {
             const Rect area{number(c, a[1]), number(c, a[2]), number(c, a[3]), number(c, a[4])};
             if (area.empty()) throw ScriptError(c + ": wants X1 <= X2 and Y1 <= Y2");
             // `inside` yields the same command as `until`, told apart by the area it carries.
             return Until{a[0], a.size() > 5 ? duration(c, a[5]) : kDefaultUntilMs, area};
         }},
        {"absent", "absent \"text\" [X1 Y1 X2 Y2]", 1, 5,
         [](auto& c, auto& a) -> Command {
             if (a.size() == 1) return Absent{a[0]};
             // The table's limits of 1 to 5 would let two to four words through, which is an
             // incomplete rectangle.
             if (a.size() != 5) throw ScriptError(c + ": wants absent \"text\" [X1 Y1 X2 Y2]");
             const Rect area{number(c, a[1]), number(c, a[2]), number(c, a[3]), number(c, a[4])};
             if (area.empty()) throw ScriptError(c + ": wants X1 <= X2 and Y1 <= Y2");
             return Absent{a[0], area};
         }},
        {"list", "list", 0, 0, [](auto&, auto&) -> Command { return List{}; }},
        {"open", "open NAME", 1, 1, [](auto&, auto& a) -> Command { return Open{a[0]}; }},
        {"jump", "jump ID", 1, 1, [](auto& c, auto& a) -> Command { return Jump{whole<int>(c, a[0], 1)}; }},
        {"visit", "visit URL|/PATH", 1, 1, [](auto&, auto& a) -> Command { return Visit{a[0]}; }},
        {"control", "control JSON", 1, 1, [](auto&, auto& a) -> Command { return Control{a[0]}; }},
        {"shot", "shot FILE.png", 1, 1, [](auto&, auto& a) -> Command { return Shot{a[0]}; }},
        {"texts", "texts", 0, 0, [](auto&, auto&) -> Command { return Texts{}; }},
        {"stats", "stats", 0, 0, [](auto&, auto&) -> Command { return Stats{}; }},
        {"monkey", "monkey SEED COUNT", 2, 2,
         [](auto& c, auto& a) -> Command {
             return Monkey{whole<std::uint64_t>(c, a[0], 0), whole<int>(c, a[1], 0)};
         }},
        {"chaos", "chaos SEED | chaos off", 1, 1,
         [](auto& c, auto& a) -> Command {
             // Tested before the number is parsed, since `whole` would refuse "off".
             if (a[0] == "off") return ChaosMode{};
             return ChaosMode{whole<std::uint64_t>(c, a[0], 0)};
         }},
        {"soldiers", "soldiers COUNT", 1, 1,
         [](auto& c, auto& a) -> Command { return SetSoldiers{whole<std::int64_t>(c, a[0], 0)}; }},
        {"seed", "seed FEATURE PATH VALUE", 3, 3,
         [](auto&, auto& a) -> Command {
             return Seed{a[0], a[1], a[2]};
         }},
        {"restart", "restart [server]", 0, 1,
         [](auto& c, auto& a) -> Command {
             if (a.empty()) return Restart{};
             if (a[0] != "server") throw ScriptError(c + ": wants nothing or \"server\"");
             return Restart{.server = true};
         }},
    };
    return table;
}

// An unknown escape is an error, not a literal, so a mistyped one does not slip into the text
// unnoticed.
char unescape(char c) {
    switch (c) {
        case '"':
        case '\\':
            return c;
        case 'n':
            return '\n';
        case 't':
            return '\t';
        default:
            throw ScriptError(std::string("unknown escape \\") + c + " in a quoted text");
    }
}

// The carriage return counts as a blank so that lines ending in CR LF do not leave one stuck to
// their last word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
    Words words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Blanks are skipped first, so trailing ones add no empty word; an empty argument has to
        // be written as `""`.
        if (i == line.size()) return words;
        std::string word;
        // A quote opens a quoted text only at the start of a word. Within a bare word it is an
        // ordinary character, so `{"a":1}` is read unchanged, while JSON with blanks needs quoting
        // and escapes.
        if (line[i] != '"') {
            while (i < line.size() && !isBlank(line[i])) word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        // Starts past the opening quote and stops on the closing one, which is stepped over
        // afterwards. An escaped quote does not end the text: `"a\"b"` gives `a"b`.
        for (++i;; ++i) {
            if (i >= line.size()) throw ScriptError("a quoted text is not closed");
            if (line[i] == '"') break;
            if (line[i] == '\\') {
                if (++i >= line.size()) throw ScriptError("a quoted text ends in a backslash");
                word += unescape(line[i]);
            } else {
                word += line[i];
            }
        }
        ++i;
        // Without this check, `"a"b` would pass as two words.
        if (i < line.size() && !isBlank(line[i])) throw ScriptError("a quoted text must be followed by a blank");
        words.push_back(std::move(word));
    }
}

std::optional<Command> parseLine(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    // A `#` starts a comment only as the first character after any blanks. In `wait 5 # x` it is
    // an argument like the others, and the line fails for having too many.
    if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
    Words words = splitWords(line);
    // Copied, because the erase below shifts the arguments over the first word. The check above
    // guarantees that there is a first word.
    const std::string name = words.front();
    words.erase(words.begin());
    for (const auto& s : syntaxes()) {
        if (s.name != name) continue;
        if (words.size() < s.minArgs || words.size() > s.maxArgs)
            throw ScriptError(name + ": wants " + std::string(s.usage));
        return s.make(name, words);
    }
    throw ScriptError("unknown command \"" + name + "\"");
}

// Line breaks are escaped because a command has to fit on one line. Reading the result back with
// `splitWords` gives the original text.
std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Adds just the backslash; the character itself follows at the end of the loop.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + '"';
}

std::string_view commandSummary() {
    // The string is static because the function returns a view of it, which must stay valid after
    // the call.
    static const std::string summary = [] {
        std::string s;
        for (const auto& syntax : syntaxes()) s += "  " + std::string(syntax.usage) + "\n";
        return s;
    }();
    return summary;
}

}  // namespace ost::drive
