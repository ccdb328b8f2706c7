#pragma once
// The driver's script language: one command on a line, its arguments separated by blanks. A text argument is written
// in double quotes, with \" for a quote, \\ for a backslash and \n for a line break; a bare word is a text too. A
// line whose first non-blank character is # is a comment, and blank lines are skipped.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.hpp"

namespace ost::drive {

/// A script line that cannot be read: an unknown command, a missing or extra argument, a number that is not one.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long `until` waits when the script gives no limit, in virtual ms.
inline constexpr double kDefaultUntilMs = 10000;

struct Login {
    bool tutorial = false;  ///< `login new`: a new role that starts with the tutorial
    /// `login samples`: the catalogue's sample role, a member of the stand-in's sample alliance for whom the
    /// marketing events run, signed in again so that its login record carries both
    bool samples = false;
};
struct TapText {
    std::string text;
};
struct TapAt {
    Vec2 at;
};
struct Drag {
    Vec2 from, to;
    double ms = 0;
};
struct Type {
    std::string text;
};
struct Back {};
struct Wait {
    double ms = 0;
};
struct Until {
    std::string text;
    double limitMs = kDefaultUntilMs;
    std::optional<Rect> area;  ///< the text's centre must lie in it (`inside`); any place when absent
};
struct Absent {
    std::string text;
    std::optional<Rect> area;  ///< only a text whose centre lies in it counts; any place when absent
};
struct List {};
struct Open {
    std::string name;
};
/// Asks the game's jump router for the screen of a jump id, as a task's Go button or an item's source does.
struct Jump {
    int id = 0;
};
struct Shot {
    std::string file;
};
struct Texts {};
struct Stats {};
struct Monkey {
    std::uint64_t seed = 0;
    int count = 0;
};

/// Sends the web view in front to an address, as a link on its page would.
struct Visit {
    std::string url;
};

/// Turns the driver's own stand-in's misbehaviour on from `seed`, or off without one.
struct ChaosMode {
    std::optional<std::uint64_t> seed;
};

/// Sets the driven role's soldiers on the driver's own stand-in.
struct SetSoldiers {
    std::int64_t count = 0;
};

/// Sets one field of the signed-in role's state on the driver's own stand-in: `path` names it from the top of the
/// feature's record, with dots between the keys ("RoleData.Silver"); `value` is read as JSON, else kept as a text.
struct Seed {
    std::string feature, path, value;
};

/// Posts a test-control request (a JSON object with its "op") to the driver's own stand-in, such as
/// {"op": "chatSay", "text": "..."}; the signed-in role is added as "toRole" when the request holds "private".
struct Control {
    std::string json;
};

/// The client quits and starts again on its stored files; with `server` the driver's own stand-in too, on its store.
struct Restart {
    bool server = false;
};

using Command = std::variant<Login, TapText, TapAt, Drag, Type, Back, Wait, Until, Absent, List, Open, Jump, Shot,
                             Texts, Stats, Monkey, ChaosMode, SetSoldiers, Seed, Visit, Restart, Control>;

/// Splits a line into its words, unquoting quoted ones. Throws ScriptError on an unclosed quote or a bad escape.
std::vector<std::string> splitWords(std::string_view line);

/// Reads one line: nullopt for a blank line or a comment. Throws ScriptError, naming the command, when the line is
/// not a command.
std::optional<Command> parseLine(std::string_view line);

/// `text` in double quotes, escaped so that `splitWords` reads it back.
std::string quoteText(std::string_view text);

/// A usage line for each command, for --help.
std::string_view commandSummary();

}  // namespace ost::drive
