#pragma once
// What the error log writes: the stack-trace filter and a dump of a value, one field a line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {

/// A trace through a patched module is cut to its first 100 characters; any other comes back whole.
std::string getStackTrace(std::string_view trace);

/// A dump of `value` for the log, one line a field, each line also handed to `printer`.
std::string createLog(std::optional<std::string_view> title, const json::value& value,
                      const std::function<void(std::string_view)>& printer);

}  // namespace ost::frame
