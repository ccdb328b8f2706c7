#pragma once
// What the court's files of actions share: a role's ministers and beauties, kept as the feature state "court" in the
// shape that the login record carries them, and the design tables they are grown by.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::court {

struct Minister {
    std::int64_t CounsellorId = 0;
    std::int64_t Lv = 1;
    std::int64_t NowSilver = 0;
    std::int64_t Peerages = 1;
    std::optional<std::int64_t> BreakLv;
    std::int64_t AptitudeExp = 0;
    std::int64_t SkillExp = 0;
    std::int64_t SkillLv = 1;
    std::vector<std::vector<std::int64_t>> Talent;  ///< {talent id, level}
    std::int64_t HaloLv = 0;
    std::int64_t HaloBreakLv = 0;
    std::vector<std::int64_t> PillAdd{0, 0, 0, 0};
};
JSON_FIELDS(Minister, CounsellorId, Lv, NowSilver, Peerages, BreakLv, AptitudeExp, SkillExp, SkillLv, Talent, HaloLv,
            HaloBreakLv, PillAdd)

struct Beauty {
    std::int64_t BeautyId = 0;
    std::int64_t Intimacy = 0;
    std::int64_t Charm = 0;
    std::int64_t Position = 1;
    std::int64_t BeautyExp = 0;
    std::int64_t ChildrenNum = 0;
    std::int64_t Favor = 0;
    std::int64_t IsUnlock = 1;
    std::vector<std::vector<std::int64_t>> Skills;  ///< {skill id, level, star}
};
JSON_FIELDS(Beauty, BeautyId, Intimacy, Charm, Position, BeautyExp, ChildrenNum, Favor, IsUnlock, Skills)

/// A role's court: the unlocked ministers and beauties, by id.
struct Court {
    std::map<std::int64_t, Minister> Counsellors;
    std::map<std::int64_t, Beauty> Beauties;
};
JSON_FIELDS(Court, Counsellors, Beauties)

/// Counter kinds of what a role did at court, which the main and daily tasks read.
inline constexpr const char* kLevySilver = "levySilver";
inline constexpr const char* kLevyFood = "levyFood";
inline constexpr const char* kLevySoldiers = "levySoldiers";
inline constexpr const char* kMinisterLevels = "ministerLevel";  ///< levels gained by ministers
inline constexpr const char* kScrollsUsed = "scrollsUsed";       ///< book items and scrolls spent on books

/// The role's court, made with the starting ministers and beauty on first use.
Court courtOf(const Call& call, const Role& role);
void saveCourt(const Call& call, const Role& role, const Court& court);

/// Adds a minister of `TcCounsellor` to the court, as a new one; false when there is no such row or it is held.
bool unlockMinister(const Call& call, Court& court, std::int64_t id);

/// After a promotion written into `record` (its new `Lv`), moves the levy clocks there back so that the counts that
/// the new office adds are ready at once, as the client reckons them.
void promotedLevies(const Call& call, const Role& role, json::object& record);

/// A request's role with its court, and the record of the court that the request names.
template <class Record>
struct Target {
    std::optional<Role> role;
    Court court;
    Record* record = nullptr;
    std::optional<json::object> refusal;  ///< set when the request comes before the login or names no record
};

/// The record of `records` under the request's number `key`; the refusal (`zh`, `en`) when the role has none.
template <class Record>
Target<Record> targetOf(Call& call, std::map<std::int64_t, Record> Court::*records, std::string_view key,
                        std::string_view zh, std::string_view en) {
    Target<Record> t;
    t.role = game::roleOf(call);
    if (!t.role) {
        t.refusal = economy::notLoggedIn(call);
        return t;
    }
    t.court = courtOf(call, *t.role);
    auto& held = t.court.*records;
    auto it = held.find(call.number(key));
    if (it == held.end())
        t.refusal = game::refused(call, zh, en);
    else
        t.record = &it->second;
    return t;
}

/// A request's role with the stored state of one of its features.
template <class State>
struct FeatureContext {
    Role role;
    State state;
};

/// The role and its `feature` state read as `State`; nothing (and `refusal` set) when the request comes before the
/// login.
template <class State>
std::optional<FeatureContext<State>> featureOf(Call& call, const std::string& feature, json::object& refusal) {
    const auto role = game::roleOf(call);
    if (!role) {
        refusal = economy::notLoggedIn(call);
        return std::nullopt;
    }
    return FeatureContext<State>{*role, fromJson<State>(game::stateOf(call, *role, feature))};
}

/// Stores the feature state of the context's role.
template <class State>
void saveFeature(Call& call, const std::string& feature, const FeatureContext<State>& c) {
    call.store.setFeatureState(c.role.roleId, feature, toJson(c.state).as_object());
}

/// The whole number under `key`, 0 when absent or not a number.
std::int64_t numberOf(const json::object& o, std::string_view key);
/// A cool-down constant of the design tables in seconds, at least 1 so that nothing divides by 0.
std::int64_t cooldownOf(const Call& call, std::string_view constant);

/// A newly met minister, with its books at level 1; nullopt for an id without a row.
std::optional<Minister> recruit(const Call& call, std::int64_t counsellorId);

/// A child born to the beauty when a growth seat is free: its record as the answers carry it; nullopt when every
/// seat is taken.
std::optional<json::object> bearChild(const Call& call, const Role& role, std::int64_t beautyId);

}  // namespace ost::standin::court
