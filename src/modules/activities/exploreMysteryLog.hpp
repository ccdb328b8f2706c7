#pragma once
// The relic hunt's announcements as the screens show them: each entry gets a display type (`newType`, 1 to 32), and a
// fight that reaches a kill streak or ends one gets a copy that tells of it, with the winner as the attacker.
//
// Modes: 1 the activity's full log, 2 the player's own log, 3 the log that comes with a grid action, 4 recent
// announcements (and the chat card).

#include <cstdint>
#include <string>
#include <utility>

#include "base/json.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// The streak level of a kill count against the ascending list `kills`: 0 below the first.
int relicStreakLevel(const std::vector<std::int64_t>& kills, std::int64_t count);

/// The display entries of a list of announcement entries, in input order: each entry (when it is kept), then its
/// kill-streak copy, then its shut-down copy. The streak counts are the constants `RelicContinueKill` and
/// `RelicShutDownKill`.
json::array dealAnnouncementList(frame::Client& client, const json::array& list, int mode);
/// The same with the streak counts given.
json::array dealAnnouncementList(const json::array& list, int mode, const std::vector<std::int64_t>& continueKill,
                                 std::int64_t shutDownKill);

/// The placeholder values of a display entry's text ({str, fontFamily {color}}), and its `newType`.
struct LogTextColours {
    std::int64_t color1 = 1015, color2 = 1009;
};
std::pair<json::object, std::int64_t> getLogTextCfg(frame::Client& client, const json::object& entry,
                                                    LogTextColours colours = {});

}  // namespace ost::modules
