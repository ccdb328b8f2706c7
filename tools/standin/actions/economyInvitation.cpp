// Invitation and recall. Every role has an invitation code of its own; a new player enters another role's code
// once, which counts a friend for that role. Friend stages and point stages pay out as they are reached. The recall
// event gets simple, well-formed answers.

#include <fmt/format.h>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "invitation";
constexpr std::int64_t kFriendStages = 2, kPointStages = 3;

std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::string codeOf(std::int64_t roleId) { return fmt::format("OST{:06}", roleId); }

json::object stateOf(const Call& call, std::int64_t roleId) {
    auto state = call.store.featureState(roleId, kState).value_or(json::object{});
    if (!state.contains("Point")) {
        json::array flags;
        for (const auto& row : call.tables.rows("TcFBInvitationAward"))
            if (numberIn(row.as_object(), "AwardType") == kPointStages) flags.push_back(0);
        state = {{"Point", 0},          {"RewardData", std::move(flags)},
                 {"IsFirst", 1},        {"IsInvited", 0},
                 {"InvitedFriends", 0}, {"InvitedStage", 0}};
    }
    return state;
}

const json::object* awardRow(const Call& call, std::int64_t type, std::int64_t stage) {
    for (const auto& row : call.tables.rows("TcFBInvitationAward")) {
        const auto& r = row.as_object();
        if (numberIn(r, "AwardType") == type && numberIn(r, "Stage") == stage) return &r;
    }
    return nullptr;
}

// 13101: the invitation record.
json::object fetch(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done(stateOf(call, role->roleId));
}

// 13102: claims a point stage.
json::object claimPoints(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto stage = call.number("AwardStage");
    const auto* row = awardRow(call, kPointStages, stage);
    if (!row) return refused(call, "没有该奖励", "There is no such award.");
    auto state = stateOf(call, role->roleId);
    auto& flags = state["RewardData"].as_array();
    if (stage < 1 || std::size_t(stage) > flags.size() || fromJson<std::int64_t>(flags[std::size_t(stage - 1)]) != 0)
        return refused(call, "奖励已领取", "This award has been claimed.");
    if (numberIn(state, "Point") < numberIn(*row, "RequireNum"))
        return refused(call, "邀请积分不足", "You need more invitation points.");
    flags[std::size_t(stage - 1)] = 1;
    call.store.setFeatureState(role->roleId, kState, state);
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(row->at("AwardItem")), remain);
    return done({{"RemainList", std::move(remain)}});
}

// 13103: claims the next friend stage.
json::object claimFriends(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = stateOf(call, role->roleId);
    const auto next = numberIn(state, "InvitedStage") + 1;
    const auto* row = awardRow(call, kFriendStages, next);
    if (!row) return refused(call, "奖励已全部领取", "Every award has been claimed.");
    if (numberIn(state, "InvitedFriends") < numberIn(*row, "RequireNum"))
        return refused(call, "邀请好友不足", "Invite more friends first.");
    state["InvitedStage"] = next;
    call.store.setFeatureState(role->roleId, kState, state);
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(row->at("AwardItem")), remain);
    return done(
        {{"InvitedStage", next}, {"InvitedFriends", state["InvitedFriends"]}, {"RemainList", std::move(remain)}});
}

// 13104: a new player enters the code of the role that invited it.
json::object enterCode(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = stateOf(call, role->roleId);
    if (numberIn(state, "IsInvited") == 1) return refused(call, "已填写过邀请码", "You have entered a code already.");
    const std::string code = call.text("InvitationCode");
    std::int64_t inviter = 0;
    if (code.size() <= 3 || code.compare(0, 3, "OST") != 0 || !jsondetail::keyToInteger(code.substr(3), inviter) ||
        inviter == role->roleId || codeOf(inviter) != code || !call.store.featureState(inviter, "role"))
        return refused(call, "邀请码无效", "This invitation code is not valid.");
    state["IsInvited"] = 1;
    call.store.setFeatureState(role->roleId, kState, state);
    auto theirs = stateOf(call, inviter);
    theirs["InvitedFriends"] = numberIn(theirs, "InvitedFriends") + 1;
    call.store.setFeatureState(inviter, kState, theirs);
    return done();
}

// 13105: the first look at the invitation is over.
json::object firstSeen(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = stateOf(call, role->roleId);
    state["IsFirst"] = 0;
    call.store.setFeatureState(role->roleId, kState, state);
    return done({{"IsFirst", 0}});
}

void loginShare(Call& call, const Role& role, json::object&) {
    economy::addRoleData(call, role, "InvitationCode", json::value(codeOf(role.roleId)));
}

void pollShare(Call& call, const Role& role, json::object& keys) {
    const auto state = stateOf(call, role.roleId);
    const auto* next = awardRow(call, kFriendStages, numberIn(state, "InvitedStage") + 1);
    if (next && numberIn(state, "InvitedFriends") >= numberIn(*next, "RequireNum")) keys["FbInvitation"] = true;
}

// The recall event: nobody is recalled here.
json::object recallCode(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"RecallCode", fmt::format("RC{:06}", role->roleId)},
                 {"CanClaimRecalledReward", false},
                 {"CanClaimAcceptedReward", false},
                 {"RewardCfg", json::object{{"RecallReward", json::array{json::array{1, 100}}},
                                            {"AcceptReward", json::array{json::array{1, 100}}}}}});
}

json::object recallRefused(Call& call) { return refused(call, "没有可召回的玩家", "There is nobody to recall."); }

json::object recallLamps(Call& call) {
    json::object lamps;
    for (int i = 1; i <= 7; ++i) lamps[std::to_string(i)] = "UNLIGHT";
    return done({{"StartTime", call.now}, {"EndTime", call.now}, {"LightData", std::move(lamps)}});
}

json::object recallBoard(Call&) {
    return done({{"TaskCfg", json::array{}}, {"Countdown", 0}, {"TaskCompleteAward", json::array{}}, {"DartsNum", 0}});
}

json::object recallDarts(Call&) { return done({{"DartsNum", 0}}); }

}  // namespace

void economyInvitation(Registry& registry) {
    registry.loginShare("economyInvitation", loginShare);
    registry.pollShare("economyInvitation", pollShare);
    registry.action(game::kService, "13101", fetch);
    registry.action(game::kService, "13102", claimPoints);
    registry.action(game::kService, "13103", claimFriends);
    registry.action(game::kService, "13104", enterCode);
    registry.action(game::kService, "13105", firstSeen);
    registry.action(game::kService, "18801", recallCode);
    for (const char* id : {"18802", "18803", "18805", "18807", "18809"})
        registry.action(game::kService, id, recallRefused);
    registry.action(game::kService, "18804", recallLamps);
    registry.action(game::kService, "18806", recallBoard);
    registry.action(game::kService, "18808", recallDarts);
}

}  // namespace ost::standin::actions
