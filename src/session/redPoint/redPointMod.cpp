/*
 * Keeps the server's and the features' red points in two maps and tells the badges about them
 * through "updateRedBall". A login clears both maps and refills the server's from the login
 * record; a later refresh replaces only the server's, so what a feature set stays until the next
 * login. Server keys pass through nameOf, which decides the name that the badges hear. Values are
 * stored before they are announced, so a listener that asks back reads the new state.
 */
#include "session/redPoint/redPointMod.hpp"

#include <algorithm>
#include <set>

#include "base/utf8.hpp"
#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/redPointChecks.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

const std::vector<std::string>& alwaysShown() {
    static const std::vector<std::string> keys{"vip"};
    return keys;
}

// Only a number equal to 1 passes: 1.0 does, while 2, true, "1" and a missing key (a null pointer)
// read as off.
bool isOne(const json::value* v) {
    double n = 0;
    return v && v->is_number() && jsondetail::readNumber(*v, n) && n == 1;
}

bool contains(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

/// The first three characters (not bytes) of a key.
std::string shortKey(const std::string& key) { return std::string(utf8Prefix(key, 3)); }

}  // namespace

// A listed key keeps its whole name in nameOf and is announced on every refresh, even when the
// server's map lacks it. A longer key that is not listed is cut to three characters, apart from
// the "uni:" ones.
RedPointNames::RedPointNames()
    : fullNames{"dailyTask",
                "achievement",
                "arena",
                "school",
                "marry",
                "visit",
                "boss",
                "accountBinding",
                "recharge",
                "lifanyuan",
                "uni",
                "boa",
                "lam",
                "Bar",
                "Hor",
                "friendReq",
                "friendAdded",
                "TimeLimitSynthesis",
                "Val",
                "Inf",
                "customerResponse",
                "DinnerSelf",
                "CrossWarPersonalDamageRank",
                "CrossWarAllianceScoreRank",
                "CrossWarGateAwardRank",
                "MarketingLuckyDraw",
                "MarketingLogin",
                "MarketingGroupBuy",
                "CrossWarAchievementSingle",
                "CrossWarAchievementAlliance",
                "CrossWarFeastHasReward",
                "CrossWarCheerAward",
                "Ram",
                "Gro"} {}

// These keys drive "RightRed", through getListRedPoint and setRedPoint.
const std::vector<std::string>& RedPointMod::rightList() {
    static const std::vector<std::string> keys{"uni",
                                               "boa",
                                               "lam",
                                               "Bar",
                                               "competitionRank",
                                               "timeLimit",
                                               "MinisterExchange2",
                                               "MinisterExchange3",
                                               "CrossCompetitionRank",
                                               "CrossCompetitionRankDetail",
                                               "Hor",
                                               "TimeLimitSynthesis",
                                               "Val",
                                               "MarketingLuckyDraw",
                                               "MarketingLogin",
                                               "MarketingGroupBuy",
                                               "Ram"};
    return keys;
}

const std::vector<std::string>& RedPointMod::fullNames() const { return client().lasting<RedPointNames>().fullNames; }

void RedPointMod::onCreate() { resetFromLogin(); }

void RedPointMod::onLogin(frame::Event&) { resetFromLogin(); }

void RedPointMod::resetFromLogin() {
    // Both maps go first: a login record without a "RedPoint" object leads to no refresh, and the
    // previous login's points would otherwise remain.
    server_.clear();
    local_.clear();
    const auto& record = mod<DataMod>().getTbData();
    if (const auto* points = record.if_contains("RedPoint"); points && points->is_object())
        refreshRedPoint(points->get_object());
}

bool RedPointMod::getRedPoint(std::string_view key) const {
    const auto find = [key](const Map& m) -> const json::value* {
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    };
    // Either map is enough, so a server 0 does not hide a local 1. getRedPointLsit would return
    // the server's 0 in that case.
    return isOne(find(server_)) || isOne(find(local_));
}

const json::value* RedPointMod::getRedPointLsit(std::string_view key) const {
    if (auto it = server_.find(key); it != server_.end()) return &it->second;
    if (auto it = local_.find(key); it != local_.end()) return &it->second;
    return nullptr;
}

bool RedPointMod::getListRedPoint() const {
    return std::any_of(rightList().begin(), rightList().end(), [this](const auto& k) { return getRedPoint(k); });
}

void RedPointMod::announce(const std::string& key, bool isShow) {
    RedBallEvent e;
    e.key = key;
    e.isShow = isShow;
    client().events().dispatchEvent("updateRedBall", e);
}

void RedPointMod::setRedPoint(const std::string& key, json::value value) {
    const bool on = isOne(&value);
    // The server copy gives the new value to getRedPointLsit at once; the local copy outlives the
    // next refreshRedPoint.
    server_[key] = value;
    local_[key] = std::move(value);
    announce(key, on);
    if (on && contains(rightList(), key)) announce("RightRed", true);
    // "RightRed" goes off only when no key of the right list is on: with "lam" still on, switching
    // "boa" off announces nothing for it.
    if (!getListRedPoint()) announce("RightRed", false);
}

std::string RedPointMod::nameOf(const std::string& key) {
    auto& names = client().lasting<RedPointNames>().fullNames;
    // This test comes first so that "achievement" is not cut to "ach". It also catches "uni12"
    // once that name has joined the list.
    if (contains(names, key)) return key;
    const std::string brief = shortKey(key);
    const auto colon = key.find(':');
    if (brief == "uni" && colon != std::string::npos) {
        // "uni:12" gives "uni" + "12" = "uni12". The list takes the name once, and from then on
        // every refresh announces it.
        std::string name = "uni" + key.substr(colon + 1);
        if (!contains(names, name)) names.push_back(name);
        return name;
    }
    return brief;
}

void RedPointMod::refreshRedPoint(const json::object& serverMap) {
    std::set<std::string, std::less<>> present;
    server_.clear();
    for (const auto& kv : serverMap) server_[std::string(kv.key())] = kv.value();
    for (const auto& kv : serverMap) {
        const std::string name = nameOf(std::string(kv.key()));
        present.insert(name);
        // The raw key stays in the map beside this name, so getRedPoint answers to both. When two
        // keys shorten to the same name, the later one overwrites the earlier.
        server_[name] = kv.value();
    }
    // A server entry for this key has already filled "Bar" above, by its first three characters.
    // This step therefore matters when the 1 comes from the local map, which the clearing left
    // alone.
    if (getRedPoint("BarbarianKingVitalityFull") && !server_.count("Bar")) {
        present.insert("Bar");
        server_["Bar"] = 1;
    }
    const auto& checks = frame::registered<RedPointChecks>(client());
    const auto names = fullNames();  // a copy: a listener may refresh again while this one walks
    for (const auto& key : names) {
        bool show = present.count(key) > 0;
        // The horse race's and Ramadan's keys are their activities' own: without a check they stay off.
        if (const auto checked = checks.check(key))
            show = *checked;
        else if (key == "Hor" || key == "Ram")
            show = false;
        announce(key == "marry" ? "harem" : key, show);
    }
    // "vip" is not among the built-in full names, so the loop above does not announce it.
    for (const auto& key : alwaysShown())
        if (present.count(key)) announce(key, true);
}

void RedPointMod::refreshRedPoint(const std::map<std::string, std::int64_t>& serverMap) {
    json::object obj;
    for (const auto& [k, v] : serverMap) obj[k] = v;
    refreshRedPoint(obj);
}

void RedPointMod::updateRedPoint() {
    // The merge is a copy, so a listener may set points during the walk. On a key that both maps
    // hold, the local value wins.
    Map merged = server_;
    for (const auto& [k, v] : local_) merged[k] = v;
    const auto& names = fullNames();
    for (const auto& [key, value] : merged) announce(contains(names, key) ? key : shortKey(key), isOne(&value));
}

}  // namespace ost::session
