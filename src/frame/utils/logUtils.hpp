#pragma once
// Diagnostic output of the client. Everything goes through one Logger, which the frame's registry owns; when logging is
// switched off (the release default) no operation writes anything, whatever its arguments.
//
// Every operation frames its output with a line naming where it was called:
//     -------- <last 30 characters of the source file>  line:<line> --------
// Values are JSON values, so a call reads `log.print({"download success!", size})`. Texts print as they stand,
// numbers in their shortest form, objects and arrays as JSON.

#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {

class Logger {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// `enabled` is the logging build flag; `sink` receives each line without its line feed (standard error when
    /// empty).
    explicit Logger(bool enabled = false, Sink sink = {});

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    /// Frame line, the values on one line separated by tabs, frame line.
    void print(std::initializer_list<json::value> values, std::source_location where = std::source_location::current());
    /// Frame line, "warning: ", each value on its own line (objects and arrays pretty-printed), frame line.
    void warning(std::initializer_list<json::value> values,
                 std::source_location where = std::source_location::current());
    /// As `warning`, headed "error: ".
    void error(std::initializer_list<json::value> values, std::source_location where = std::source_location::current());
    /// Frame line, the stack of the current call, frame line.
    void printStack(std::source_location where = std::source_location::current());
    /// Frame line, each value dumped as an indented table (a text that is JSON is dumped as its value), frame line.
    void printT(std::initializer_list<json::value> values,
                std::source_location where = std::source_location::current());

    /// One plain line without frame: the platform's own print, also silenced when logging is off.
    void line(std::string_view text);

private:
    void frameLine(const std::source_location& where);
    void valuesOnLines(std::string_view head, std::initializer_list<json::value> values,
                       const std::source_location& where);
    bool enabled_;
    Sink sink_;
};

/// A value as `print` writes it: texts without quotes, numbers shortest, anything else as compact JSON.
std::string logText(const json::value& v);
/// Pretty-printed JSON with two-space indentation.
std::string prettyJson(const json::value& v);
/// The lines of the indented table dump of `printT` for one value.
std::vector<std::string> dumpLines(const json::value& v);

}  // namespace ost::frame
