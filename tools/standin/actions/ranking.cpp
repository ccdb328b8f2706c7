// The own server's rankings and the daily worship: three ranks (power, campaign stage, intimacy) of the role among
// scripted players, and the day each rank was last worshipped, kept in the feature state "ranking" {Worship: {rank
// name: "YYYY-MM-DD hh:mm:ss"}}. A role that never worshipped counts as having worshipped yesterday. A worship pays
// silver once a server day and rank.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

constexpr std::int64_t kDay = 86400;
constexpr const char* kRanks[] = {"PowerRank", "SectionRank", "IntimacyRank"};
constexpr const char* kLists[] = {"RolePower", "RoleSection", "BeautyIntimacy"};
constexpr std::int64_t kWorshipSilver = 1000;

struct Ranked {
    const char* name;
    std::int64_t power, section, intimacy;
};
constexpr Ranked kPlayers[] = {
    {"Lady Wen", 980000, 5300, 8800}, {"Lord Qin", 760000, 4205, 9100}, {"Duke Zhao", 540000, 3215, 4300}};

json::object worship(const Call& call, const Role& role) {
    const auto st = game::stateOf(call, role, "ranking");
    json::object out;
    if (const auto* w = st.if_contains("Worship"); w && w->is_object()) out = w->get_object();
    const auto yesterday = economy::serverDateText(call.now - kDay);
    for (const char* r : {"PowerRank", "SectionRank"})
        if (!out.contains(r)) out[r] = yesterday;
    return out;
}

void loginShare(Call& call, const Role& role, json::object& record) { record["RankWorshipTime"] = worship(call, role); }

json::array listOf(std::size_t which) {
    json::array out;
    std::int64_t rank = 0;
    for (const auto& p : kPlayers) {
        const std::int64_t value = which == 0 ? p.power : which == 1 ? p.section : p.intimacy;
        out.push_back(json::object{{"Rank", ++rank}, {"NickName", p.name}, {"Value", value}});
    }
    return out;
}

// 11001: the three ranks, the role's places and the worship days.
json::object ranks(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    json::object out;
    for (std::size_t i = 0; i < std::size(kLists); ++i) out[kLists[i]] = listOf(i);
    out["RankSelf"] = json::object{{"PowerRank", 0}, {"SectionRank", 0}, {"IntimacyRank", 0}};
    out["RankWorshipTime"] = worship(call, *role);
    return done(std::move(out));
}

// 11002: worships a rank, once a server day.
json::object worshipRank(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    std::int64_t type = -1;
    if (const auto* v = call.data.if_contains("WorshipType")) jsondetail::readInteger(*v, type);
    if (type < 0 || type >= std::int64_t(std::size(kRanks)))
        return refused(call, "没有这个排行", "There is no such rank.");
    auto times = worship(call, *role);
    const char* name = kRanks[type];
    if (const auto* last = times.if_contains(name);
        last && last->is_string() &&
        economy::serverDayOfText(std::string(last->get_string())) == economy::serverDay(call.now))
        return refused(call, "今天已经膜拜过了", "You have worshipped today.");
    times[name] = economy::serverDateText(call.now);
    auto st = game::stateOf(call, *role, "ranking");
    st["Worship"] = times;
    call.store.setFeatureState(role->roleId, "ranking", st);
    json::array remain;
    economy::grant(call, *role, {{.itemId = 2, .num = kWorshipSilver}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace

void ranking(Registry& registry) {
    registry.loginShare("ranking", loginShare);
    registry.action(game::kService, "11001", ranks);
    registry.action(game::kService, "11002", worshipRank);
}

}  // namespace ost::standin::actions
