#pragma once
// Milestone events for install and campaign tracking: a promotion, a number of wives or children, the first
// marriage, chapters, role creation, a main task, a power and the first VIP level each report their event name.

#include <cstdint>
#include <set>
#include <string>

#include "frame/module.hpp"

namespace ost::session {

/// The `wivesNum` events already sent in this run.
struct MilestonesSent {
    std::set<std::int64_t> wivesNum;
};

class AfMod : public frame::Module {
public:
    /// Sends the event of (kind, value) when there is one; `wivesNum` events once per run.
    void setEvent(const std::string& kind, std::int64_t value);
    /// The event name of (kind, value), or "".
    static std::string eventName(const std::string& kind, std::int64_t value);
};

}  // namespace ost::session
