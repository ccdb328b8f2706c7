// The beauties' server actions: calls, favours, skills, items, vigor and the harem's ranks.

#include "frame/client.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/account/afMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

using Empty = session::NoFields;

struct CallRequest {
    // Filled from getCallTimes() when the request is built, so it carries the calls available at
    // that moment.
    std::int64_t cTime = 0;
};
JSON_FIELDS(CallRequest, cTime)

struct CallAnswer {
    std::int64_t BeautyId = 0;
    // The new total, not the gain; the handler subtracts the stored total before it reports to the
    // caller.
    std::int64_t BeautyExp = 0;
    // Null when the call brought no child; birth() then stops at once, even if ChildrenNum is
    // present.
    json::value Children;
    std::optional<std::int64_t> ChildrenNum;
    // When absent, the stored vigor time stays as it is.
    std::optional<std::int64_t> VigorTimeUnix;
    bool MiracleTrigger = false;
};
JSON_FIELDS(CallAnswer, BeautyId, BeautyExp, Children, ChildrenNum, VigorTimeUnix, MiracleTrigger)

struct FavourRequest {
    std::int64_t BeautyId = 0;
    std::int64_t ItemId = 0;
};
JSON_FIELDS(FavourRequest, BeautyId, ItemId)

struct FavourAnswer {
    // Intimacy and Exp are new totals. The answer carries no beauty id, so the handler keeps the
    // one from the request.
    std::int64_t Intimacy = 0;
    std::int64_t Exp = 0;
    json::value Children;
    std::optional<std::int64_t> ChildrenNum;
    bool MiracleTrigger = false;
};
JSON_FIELDS(FavourAnswer, Intimacy, Exp, Children, ChildrenNum, MiracleTrigger)

struct SkillRequest {
    std::int64_t BeautyId = 0;
    // The slot counted from 1, as setWivesInfo expects it, and not a skill id such as StarRequest
    // sends.
    std::int64_t SkillNum = 0;
};
JSON_FIELDS(SkillRequest, BeautyId, SkillNum)

struct SkillAnswer {
    std::int64_t SkillLv = 0;
    std::int64_t BeautyExp = 0;
};
JSON_FIELDS(SkillAnswer, SkillLv, BeautyExp)

struct RewardRequest {
    std::int64_t BeautyId = 0;
    std::int64_t ItemId = 0;
    std::int64_t ItemNum = 0;
};
JSON_FIELDS(RewardRequest, BeautyId, ItemId, ItemNum)

struct RewardAnswer {
    // Charm and Intimacy are totals after the reward; action10404 turns them into gains.
    std::int64_t Charm = 0;
    std::int64_t Intimacy = 0;
};
JSON_FIELDS(RewardAnswer, Charm, Intimacy)

struct VigorAnswer {
    // Serves both 10405 and 10408. The field is optional, so an answer without it leaves the vigor
    // time alone.
    std::optional<std::int64_t> VigorTimeUnix;
};
JSON_FIELDS(VigorAnswer, VigorTimeUnix)

struct RandomFavourAnswer {
    // The member has the same name as its element type, so the type needs the modules:: qualifier.
    std::vector<modules::ChoiceBeauty> ChoiceBeauty;
    std::optional<std::int64_t> VigorTimeUnix;
};
JSON_FIELDS(RandomFavourAnswer, ChoiceBeauty, VigorTimeUnix)

struct PromoteRequest {
    std::int64_t BeautyId = 0;
    std::int64_t Promote = 0;
};
JSON_FIELDS(PromoteRequest, BeautyId, Promote)

struct PositionAnswer {
    PositionTable BeautyList;
};
JSON_FIELDS(PositionAnswer, BeautyList)

struct StarRequest {
    std::int64_t BeautyId = 0;
    std::int64_t SkillId = 0;
};
JSON_FIELDS(StarRequest, BeautyId, SkillId)

struct StarAnswer {
    std::int64_t StarLv = 0;
};
JSON_FIELDS(StarAnswer, StarLv)

}  // namespace

// Shared by 10401 and 10402 to record a child. A null child ends the method before anything is
// written, so a ChildrenNum that comes without a child is not stored. Both court hooks are
// optional and are tested before use.
void WivesMod::birth(std::int64_t beautyId, const json::value& child, std::optional<std::int64_t> childrenNum) {
    if (child.is_null()) return;
    if (childrenNum) setWivesInfo(beautyId, "ChildrenNum", *childrenNum);
    const auto& hooks = courtHooks(client());
    if (hooks.addChildrenInfo) hooks.addChildrenInfo(child);
    // Asked for after addChildrenInfo has received the child, so that the event is not sent with a
    // count taken before the birth.
    if (hooks.getChildrenNum) mod<session::AfMod>().setEvent("childrenNum", hooks.getChildrenNum());
}

// The server picks the beauty, so her id comes from the answer. Her experience is stored first,
// then the child and the vigor time, and done runs last so that it sees the updated state.
void WivesMod::action10401(Callback<std::int64_t, std::int64_t, const json::value&, bool> done) {
    mod<session::NetProtocol>().action<CallAnswer>(10401, CallRequest{getCallTimes()},
                                                   {[this, done = std::move(done)](const CallAnswer& a) {
                                                        // The pointer leads to the live record, which
                                                        // setWivesInfo overwrites below, so the old total
                                                        // must be copied out first. With 100 stored and 130
                                                        // in the answer, done gets 30; read after the write,
                                                        // the gain would be 0. For an unknown id the old
                                                        // total counts as 0.
                                                        const auto* before = get_wives_info(a.BeautyId);
                                                        const std::int64_t previous = before ? before->beautyExp() : 0;
                                                        setWivesInfo(a.BeautyId, "BeautyExp", a.BeautyExp);
                                                        birth(a.BeautyId, a.Children, a.ChildrenNum);
                                                        if (a.VigorTimeUnix) setVigorTime(*a.VigorTimeUnix);
                                                        done(a.BeautyId, a.BeautyExp - previous, a.Children,
                                                             a.MiracleTrigger);
                                                    },
                                                    owner()});
}

// Works like action10401 for a beauty chosen by the caller, but reports two gains and touches no
// vigor.
void WivesMod::action10402(std::int64_t beautyId, std::int64_t itemId,
                           Callback<std::int64_t, std::int64_t, const json::value&, bool> done) {
    mod<session::NetProtocol>().action<FavourAnswer>(10402, FavourRequest{beautyId, itemId},
                                                     {[this, beautyId, done = std::move(done)](const FavourAnswer& a) {
                                                          const auto* before = get_wives_info(beautyId);
                                                          // Both old values are copied before the first write,
                                                          // because before points at the record being changed.
                                                          const std::int64_t exp = before ? before->beautyExp() : 0;
                                                          const std::int64_t intimacy = before ? before->intimacy() : 0;
                                                          // This write can do more than store a number:
                                                          // setWivesInfo may unlock her and open skills whose
                                                          // required intimacy is now reached.
                                                          setWivesInfo(beautyId, "Intimacy", a.Intimacy);
                                                          setWivesInfo(beautyId, "BeautyExp", a.Exp);
                                                          birth(beautyId, a.Children, a.ChildrenNum);
                                                          done(a.Exp - exp, a.Intimacy - intimacy, a.Children,
                                                               a.MiracleTrigger);
                                                      },
                                                      owner()});
}

// Stores the answered level and experience total instead of working them out from the upgrade
// cost. A skillNum outside the record's slots leaves the skill unchanged, while the experience is
// still stored.
void WivesMod::action10403(std::int64_t beautyId, int skillNum, Callback<> done) {
    mod<session::NetProtocol>().action<SkillAnswer>(
        10403, SkillRequest{beautyId, skillNum},
        {[this, beautyId, skillNum, done = std::move(done)](const SkillAnswer& a) {
             // Without a sub-index the value goes to the level part of the slot. The same call
             // also makes the linked minister recompute.
             setWivesInfo(beautyId, "Skills", a.SkillLv, skillNum);
             setWivesInfo(beautyId, "BeautyExp", a.BeautyExp);
             done();
         },
         owner()});
}

// Turns the answered totals into gains for the caller. With charm 40 stored and 55 answered, done
// gets 15 as its first argument.
void WivesMod::action10404(std::int64_t beautyId, std::int64_t itemId, std::int64_t itemNum,
                           Callback<std::int64_t, std::int64_t> done) {
    mod<session::NetProtocol>().action<RewardAnswer>(10404, RewardRequest{beautyId, itemId, itemNum},
                                                     {[this, beautyId, done = std::move(done)](const RewardAnswer& a) {
                                                          const auto* before = get_wives_info(beautyId);
                                                          const std::int64_t charm = before ? before->charm() : 0;
                                                          const std::int64_t intimacy = before ? before->intimacy() : 0;
                                                          // Intimacy goes through the setter as well, so a
                                                          // reward can open skills just as a favour can.
                                                          setWivesInfo(beautyId, "Intimacy", a.Intimacy);
                                                          setWivesInfo(beautyId, "Charm", a.Charm);
                                                          done(a.Charm - charm, a.Intimacy - intimacy);
                                                      },
                                                      owner()});
}

// Differs from action10408 only in the request number and in the sound played on success.
void WivesMod::action10405(Callback<> done) {
    mod<session::NetProtocol>().action<VigorAnswer>(10405, Empty{},
                                                    {[this, done = std::move(done)](const VigorAnswer& a) {
                                                         mod<session::MusicMod>().play("common", "use_recover_item");
                                                         if (a.VigorTimeUnix) setVigorTime(*a.VigorTimeUnix);
                                                         done();
                                                     },
                                                     owner()});
}

// Handles several beauties in one answer: fills in each gain, stores each new total and counts the
// miracles before done runs once.
void WivesMod::action10406(Callback<const std::vector<ChoiceBeauty>&, std::int64_t> done) {
    mod<session::NetProtocol>().action<RandomFavourAnswer>(
        10406, Empty{},
        {[this, done = std::move(done)](const RandomFavourAnswer& a) {
             // The answer is const, so the gains are written into a copy, and that copy is what
             // done receives.
             auto chosen = a.ChoiceBeauty;
             std::int64_t miracles = 0;
             for (auto& entry : chosen) {
                 const auto* before = get_wives_info(entry.BeautyId);
                 // The gain must be computed before the write in the next step. As each total is
                 // stored inside the loop, a beauty listed twice is measured against her previous
                 // entry: with 100 stored, entries of 110 and 125 give gains of 10 and 15.
                 entry.increaseExp = entry.Exp - (before ? before->beautyExp() : 0);
                 setWivesInfo(entry.BeautyId, "BeautyExp", entry.Exp);
                 if (entry.MiracleTrigger) ++miracles;
             }
             if (a.VigorTimeUnix) setVigorTime(*a.VigorTimeUnix);
             done(chosen, miracles);
         },
         owner()});
}

void WivesMod::action10408(Callback<> done) {
    mod<session::NetProtocol>().action<VigorAnswer>(10408, Empty{},
                                                    {[this, done = std::move(done)](const VigorAnswer& a) {
                                                         if (a.VigorTimeUnix) setVigorTime(*a.VigorTimeUnix);
                                                         done();
                                                     },
                                                     owner()});
}

// Hands the whole answer to the caller and writes neither the records nor positions_ here.
void WivesMod::action10409(std::int64_t beautyId, std::int64_t promote, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(
        10409, PromoteRequest{beautyId, promote},
        {[done = std::move(done)](const json::value& a) { done(a); }, owner()});
}

void WivesMod::action10410(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(10410, Empty{},
                                                    {[this, done = std::move(done)](const json::value& a) {
                                                         // Replaces the whole table instead of merging, so
                                                         // levels missing from the answer disappear. It is
                                                         // set before done, which can therefore already read
                                                         // the new ranks. The answer is taken as raw JSON
                                                         // because done wants all of it.
                                                         positions_ = fromJson<PositionAnswer>(a).BeautyList;
                                                         done(a);
                                                     },
                                                     owner()});
}

// The server is given skillId, while the local record is found by skillNum, so the caller must
// pass an id and a slot that belong together.
void WivesMod::action10411(std::int64_t wiveId, std::int64_t skillId, int skillNum, Callback<std::int64_t> done) {
    mod<session::NetProtocol>().action<StarAnswer>(
        10411, StarRequest{wiveId, skillId},
        {[this, wiveId, skillNum, done = std::move(done)](const StarAnswer& a) {
             // Sub-index 3 selects the star, the third entry of the slot. Leaving it out would
             // overwrite the level with the star.
             setWivesInfo(wiveId, "Skills", a.StarLv, skillNum, 3);
             done(a.StarLv);
         },
         owner()});
}

}  // namespace ost::modules
