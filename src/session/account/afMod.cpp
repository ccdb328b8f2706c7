/*
 * Turns a game milestone, given as a kind and a value, into a fixed event name and passes it to
 * the session's tracking hooks. setEvent looks the name up through eventName, drops repeats of
 * `wivesNum`, and then calls whichever hooks are set.
 */
#include "session/account/afMod.hpp"

#include <array>
#include <string_view>

#include "frame/client.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

struct Milestone {
    std::string_view kind;
    std::int64_t value;
    std::string_view name;
};

// Matching is exact on both fields: ("levelUp", 5) gives "young_marovia05", while ("levelUp", 3)
// gives nothing.
constexpr std::array<Milestone, 16> kMilestones{{
    {"levelUp", 2, "level02"},
    {"levelUp", 5, "young_marovia05"},
    {"levelUp", 6, "master_marovia01"},
    {"levelUp", 7, "master_marovia02"},
    {"levelUp", 8, "master_marovia03"},
    {"wivesNum", 4, "consort04"},
    {"wivesNum", 6, "consort06"},
    {"childrenNum", 4, "heirs04"},
    {"childrenNum", 6, "heirs06"},
    {"marriage", 1, "marriages"},
    {"chapter", 1, "chapter01"},
    {"chapter", 2, "Campaign boss_01"},
    {"role", 1, "role"},
    {"mainTask", 11, "Quests_11"},
    {"power", 600, "Power_600"},
    {"vip", 1, "vip1"},
}};

}  // namespace

std::string AfMod::eventName(const std::string& kind, std::int64_t value) {
    for (const auto& m : kMilestones)
        if (m.kind == kind && m.value == value) return std::string(m.name);
    return {};
}

void AfMod::setEvent(const std::string& kind, std::int64_t value) {
    const std::string name = eventName(kind, value);
    if (name.empty()) return;
    // This runs after the name check, so a number without an event is never remembered.
    if (kind == "wivesNum" && !client().lasting<MilestonesSent>().wivesNum.insert(value).second) return;
    const auto& hooks = sessionHooks(client());
    if (hooks.eventTrack) hooks.eventTrack(name);
    if (hooks.FBEvent) hooks.FBEvent(name);
}

}  // namespace ost::session
