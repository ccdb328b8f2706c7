// The infinite war's server actions 18301 to 18305 and 18316 to 18318, and how their answers move the progress.

#include "frame/client.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

using Empty = session::NoFields;

// StrongholdType is the track, 0 or 1, already reduced by trackOf. The stronghold level itself is
// not sent here.
struct TrackRequest {
    std::int64_t StrongholdType = 0;
};
JSON_FIELDS(TrackRequest, StrongholdType)

struct OneKeyRequest {
    std::int64_t StrongholdType = 0;
    std::int64_t AttackNum = 0;
};
JSON_FIELDS(OneKeyRequest, StrongholdType, AttackNum)

struct ProgressRequest {
    // Unlike the attack requests, this one sends the stronghold level as given and does not reduce
    // it to a track.
    std::int64_t StrongholdLv = 0;
    std::int64_t ProgressIndex = 0;
};
JSON_FIELDS(ProgressRequest, StrongholdLv, ProgressIndex)

struct PageRequest {
    // These defaults are repeated in action18316, which fills both fields itself, so a change to
    // the default page has to be made in both places.
    std::int64_t StartIndex = 1;
    std::int64_t ListCount = 10;
};
JSON_FIELDS(PageRequest, StartIndex, ListCount)

struct SpoilsRequest {
    std::int64_t SpoilsId = 0;
};
JSON_FIELDS(SpoilsRequest, SpoilsId)

struct GridRequest {
    std::int64_t SpoilsId = 0;
    std::int64_t GridId = 0;
};
JSON_FIELDS(GridRequest, SpoilsId, GridId)

struct WarAnswer {
    // Parsed form of the 18301 answer. StrongholdInfo is read as doubles because soldier counts
    // can outgrow 64-bit integers, and the stronghold id is cast back to an integer when the pairs
    // are stored.
    std::vector<InfiniteLogEntry> AnnouncementList;
    json::value IsUnlockOneKey;
    json::value TopRole;
    std::vector<std::vector<double>> StrongholdInfo;
    json::value EndTime;
};
JSON_FIELDS(WarAnswer, AnnouncementList, IsUnlockOneKey, TopRole, StrongholdInfo, EndTime)

struct AttackFields {
    // A missing value stays distinct from 0 so that it can be handed on as it came, although
    // action18302 treats both as a taken stronghold.
    std::optional<double> RemainEnemy;
    json::value IsUnlockOneKey;
};
JSON_FIELDS(AttackFields, RemainEnemy, IsUnlockOneKey)

struct ClaimFields {
    std::vector<SpoilsClaim> ClaimRecord;
    std::optional<std::int64_t> GetAwardTimes;
    // Optional so that an answer without Status does not compare equal to 0 and pass for a
    // successful claim.
    std::optional<std::int64_t> Status;
};
JSON_FIELDS(ClaimFields, ClaimRecord, GetAwardTimes, Status)

json::object objectOf(const json::value& v) { return v.is_object() ? v.get_object() : json::object{}; }

// Levels 1 to 3 all share track 1, and level 0 is track 0.
std::int64_t trackOf(std::int64_t strongholdLv) { return strongholdLv > 0 ? 1 : 0; }

// Keeps the order of the list, since a role's position is its place in the ranking. Anything but
// an array gives an empty ranking, and entries that are not objects are dropped, which moves the
// later ones up.
std::vector<InfiniteTopRole> topRolesOf(const json::value& list) {
    std::vector<InfiniteTopRole> out;
    if (!list.is_array()) return out;
    for (const auto& v : list.get_array()) {
        if (!v.is_object()) continue;
        // The whole entry is kept next to the fields read below, so later changes to those fields
        // do not show up in `fields`.
        InfiniteTopRole role{.fields = v.get_object()};
        if (const auto* rid = v.get_object().if_contains("Rid")) jsondetail::readInteger(*rid, role.Rid);
        if (const auto* id = v.get_object().if_contains("StrongholdId"))
            jsondetail::readInteger(*id, role.StrongholdId);
        if (const auto* claimed = v.get_object().if_contains("ProgressAwardStatus"))
            role.ProgressAwardStatus = fromJson<std::vector<std::int64_t>>(*claimed);
        out.push_back(std::move(role));
    }
    return out;
}

}  // namespace

// Copies track 1's current stronghold into the ranking entry that belongs to the level: level 3
// writes TopRole[0], level 1 writes TopRole[2]. Call it after the pair has moved, or the entry
// gets the old id. Level 0 is track 0 and has no entry.
void InfiniteWarMod::followTopRole(std::int64_t level) {
    if (level < 1 || level > 3) return;
    const auto index = std::size_t(4 - level);
    // The ranking may hold fewer than three roles, in which case a place beyond its end is
    // ignored.
    if (index <= server_.TopRole.size()) server_.TopRole[index - 1].StrongholdId = pairOf(1).id;
}

// An answer without the field leaves the stored count as it was.
void InfiniteWarMod::storeGetAwardTimes(const json::object& answer) {
    if (const auto* v = answer.if_contains("GetAwardTimes")) jsondetail::readInteger(*v, server_.GetAwardTimes);
}

// Loads the progress that the attack actions later move on by themselves. The record is complete
// before `done` runs, so the callback can already use the figures.
void InfiniteWarMod::action18301(Callback<const json::object&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18301, Empty{},
        {[this, done = std::move(done)](const json::value& value) {
             const json::object answer = objectOf(value);
             const auto a = fromJson<WarAnswer>(answer);
             server_.AnnouncementList = a.AnnouncementList;
             server_.IsUnlockOneKey = a.IsUnlockOneKey;
             server_.TopRole = topRolesOf(a.TopRole);
             server_.EndTime = a.EndTime;
             // A track never attacked comes without its pair: it starts at its first stronghold.
             server_.StrongholdInfo.clear();
             // Exactly two pairs are pushed whatever was sent, so index 0 is track 0 and index 1
             // is track 1. For example, [[5, 1200]] gives {5, 1200} for track 0 and stronghold 1
             // with its full soldiers for track 1.
             for (std::int64_t track : {0, 1}) {
                 const auto i = std::size_t(track);
                 // The outer size is tested first, because the inner vector may only be indexed
                 // when it exists.
                 const bool sent = a.StrongholdInfo.size() > i && a.StrongholdInfo[i].size() >= 2;
                 server_.StrongholdInfo.push_back(
                     sent ? StrongholdPair{std::int64_t(a.StrongholdInfo[i][0]), a.StrongholdInfo[i][1]}
                          : StrongholdPair{1, getStrongholdMaxSoldier(track, 1)});
             }
             const std::int64_t me = mod<session::RoleMod>().getRid();
             // Reset first, so that a player who has dropped out of the ranking gets 0. The search
             // needs TopRole from this same answer, hence its place after the assignment above.
             server_.LastRank = 0;
             for (std::size_t i = 0; i < server_.TopRole.size(); ++i)
                 if (server_.TopRole[i].Rid == me) server_.LastRank = std::int64_t(i + 1);
             done(answer);
         },
         owner()});
}

// One attack on the current stronghold of the level's track. The answer tells only how many
// enemies remain, and the move to the next stronghold is worked out here.
void InfiniteWarMod::action18302(std::int64_t strongholdLv, Callback<const InfiniteAttackAnswer&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18302, TrackRequest{trackOf(strongholdLv)},
        {[this, strongholdLv, done = std::move(done)](const json::value& value) {
             const json::object answer = objectOf(value);
             const auto a = fromJson<AttackFields>(answer);
             server_.IsUnlockOneKey = a.IsUnlockOneKey;
             auto& pair = pairOf(strongholdLv);
             // With the pair at stronghold 7, a remainder of 350 stores {7, 350}. A remainder of
             // 0, or none at all, moves to stronghold 8 with its full soldiers.
             if (a.RemainEnemy.value_or(0) > 0) {
                 pair.soldiers = *a.RemainEnemy;
             } else {
                 // The id has to move first, since the next line computes the soldiers of the new
                 // stronghold.
                 ++pair.id;
                 pair.soldiers = getStrongholdMaxSoldier(strongholdLv, pair.id);
             }
             followTopRole(strongholdLv);
             done({.RemainEnemy = a.RemainEnemy, .IsUnlockOneKey = a.IsUnlockOneKey, .answer = answer});
         },
         owner()});
}

// Takes attackNum strongholds in one go. The progress moves by the number requested, not by a
// figure from the answer, and RemainEnemy and IsUnlockOneKey stay unset in what the callback
// receives.
void InfiniteWarMod::action18303(std::int64_t strongholdLv, std::int64_t attackNum,
                                 Callback<const InfiniteAttackAnswer&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18303, OneKeyRequest{trackOf(strongholdLv), attackNum},
        {[this, strongholdLv, attackNum, done = std::move(done)](const json::value& value) {
             const json::object answer = objectOf(value);
             auto& pair = pairOf(strongholdLv);
             pair.id += attackNum;
             pair.soldiers = getStrongholdMaxSoldier(strongholdLv, pair.id);
             followTopRole(strongholdLv);
             InfiniteAttackAnswer out{.answer = answer};
             // The strongholds just taken run from the old id up to the one before the new id.
             // From 10 with attackNum 5 these are 10 to 14, so with a box every 5 strongholds only
             // number 10 counts. The map key is the spoils row's number from 1.
             if (strongholdLv > 0)
                 for (std::int64_t n = pair.id - attackNum; n < pair.id; ++n)
                     if (judgeIsHaveSpoils(n)) ++out.tSpoils[std::int64_t(getStrongholdSpoilsCfg(n).second)];
             done(out);
         },
         owner()});
}

// Stores nothing in the module: the answer goes straight to the callback, as an empty object if it
// was not an object.
void InfiniteWarMod::action18304(Callback<const json::object&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18304, Empty{}, {[done = std::move(done)](const json::value& value) { done(objectOf(value)); }, owner()});
}

void InfiniteWarMod::action18305(std::int64_t strongholdLv, std::int64_t progressIndex,
                                 Callback<const json::object&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18305, ProgressRequest{strongholdLv, progressIndex},
        {[this, strongholdLv, progressIndex, done = std::move(done)](const json::value& value) {
             const json::object answer = objectOf(value);
             // The subtraction can leave the valid places, or wrap for levels above 4, so the
             // index is used only after the range check on the next line.
             const auto index = std::size_t(4 - strongholdLv);
             // Marks the progress award as claimed in the local ranking, so it shows without
             // another 18301. Level 2, for instance, adds progressIndex to the second entry.
             if (strongholdLv >= 1 && strongholdLv <= 3 && index <= server_.TopRole.size())
                 server_.TopRole[index - 1].ProgressAwardStatus.push_back(progressIndex);
             done(answer);
         },
         owner()});
}

void InfiniteWarMod::action18316(std::optional<std::int64_t> startIndex, std::optional<std::int64_t> listCount,
                                 Callback<const json::object&> done) {
    // Positions left out by the caller become the first page: start 1, count 10.
    mod<session::NetProtocol>().action<json::value>(18316, PageRequest{startIndex.value_or(1), listCount.value_or(10)},
                                                    {[this, done = std::move(done)](const json::value& value) {
                                                         const json::object answer = objectOf(value);
                                                         storeGetAwardTimes(answer);
                                                         done(answer);
                                                     },
                                                     owner()});
}

// The box is moved into the callback and comes back completed. Its StrongholdId must be set by the
// caller, because fillClaims finds the spoils row through it.
void InfiniteWarMod::action18317(std::int64_t spoilsId, SpoilsRenderData renderData,
                                 Callback<const json::object&, const SpoilsRenderData&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18317, SpoilsRequest{spoilsId},
        {[this, box = std::move(renderData), done = std::move(done)](const json::value& value) mutable {
             const json::object answer = objectOf(value);
             fillClaims(box, fromJson<ClaimFields>(answer).ClaimRecord);
             storeGetAwardTimes(answer);
             done(answer, box);
         },
         owner()});
}

void InfiniteWarMod::action18318(std::int64_t spoilsId, std::int64_t gridId, SpoilsRenderData renderData,
                                 Callback<const json::object&, const SpoilsRenderData&> done) {
    mod<session::NetProtocol>().action<json::value>(
        18318, GridRequest{spoilsId, gridId},
        {[this, box = std::move(renderData), done = std::move(done)](const json::value& value) mutable {
             const json::object answer = objectOf(value);
             const auto a = fromJson<ClaimFields>(answer);
             // This must come before the Status check: fillClaims resets IsHaveClaimed and would
             // wipe out the 1 set below.
             fillClaims(box, a.ClaimRecord);
             // On success the player counts as a claimer even if the returned claims do not list
             // them, and the award count is raised here instead of being read from the answer.
             if (a.Status == 0) {
                 box.IsHaveClaimed = 1;
                 ++server_.GetAwardTimes;
             }
             done(answer, box);
         },
         owner()});
}

}  // namespace ost::modules
