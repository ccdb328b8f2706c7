// The campaign's server actions: fights, the stage load, restorations, stories, city awards, the artillery and the
// one-key push. Each stores what its answer carries before the caller's callback runs.

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "session/account/afMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// Turns the campaign's answers into the state of StageMod: position, artillery, phase, fight sets
// and push preview. Fights go through afterFight, which grades the result against the old position
// and then moves to the new one, while the load, the restoration and the push set the position
// without grading it. The load also decides whether the scripted first battle runs and rebuilds
// the minister list for the boss duel. The preview changes only pushCfg_.
struct FightRequest {
    std::optional<std::int64_t> UseArtillery;
};
JSON_FIELDS(FightRequest, UseArtillery)

struct CounsellorRequest {
    std::optional<std::int64_t> CounsellorId;
};
JSON_FIELDS(CounsellorRequest, CounsellorId)

struct ChapterRequest {
    std::int64_t ChapterId = 0;
};
JSON_FIELDS(ChapterRequest, ChapterId)

struct SilverRequest {
    std::int64_t SilverNum = 0;
};
JSON_FIELDS(SilverRequest, SilverNum)

struct PositionRequest {
    std::int64_t ChapterId = 0;
    std::int64_t SectionId = 0;
    std::int64_t PhaseId = 0;
};
JSON_FIELDS(PositionRequest, ChapterId, SectionId, PhaseId)

struct PushAnswer {
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    std::optional<modules::SectionRecord> SectionRecord;
    std::optional<modules::PhaseCfg> PhaseCfg;
};
JSON_FIELDS(PushAnswer, SectionRecord, PhaseCfg)

struct PreviewAnswer {
    modules::OneKeyPushCfg OneKeyPushCfg;
};
JSON_FIELDS(PreviewAnswer, OneKeyPushCfg)

constexpr std::int64_t kBossSection = 6;

}  // namespace

// Writes the chapter and section into the login data's RoleSection as well as into stage_, so that
// the two agree; the phase goes to stage_ alone. BattleResult and CannonData are left as they are,
// which lets afterFight set the result first.
void StageMod::updatePosition(const SectionRecord& r) {
    auto& record = mod<session::DataMod>().liveTbData();
    auto* held = record.if_contains("RoleSection");
    // A missing RoleSection, or one that is no object, is replaced by an empty object, since
    // as_object below needs one.
    if (!held || !held->is_object()) held = &(record["RoleSection"] = json::object{});
    held->as_object()["ChapterId"] = r.ChapterId;
    held->as_object()["SectionId"] = r.SectionId;
    stage_.Chapter = r.ChapterId;
    stage_.Section = r.SectionId;
    stage_.Phase = r.PhaseId;
    stage_.BossBlood = r.BossBlood;
    stage_.Soldiers = r.Soldiers;
    stage_.PlayAnimation = r.PlayAnimation;
}

void StageMod::updateArtillery(const SectionRecord& r) {
    // The values go in by position, so their order has to match the order of the fields in
    // CannonData.
    stage_.CannonData = CannonData{r.ArtilleryLv, r.ArtilleryAddPr, r.ArtilleryUseNum, r.ArtilleryNowSilver};
}

// "Beyond the last chapter" is tested first: a chapter change past the end is the campaign's end, not a new chapter
// that the map would load without a row.
int StageMod::resultCode(const StageData& before, const SectionRecord& after) const {
    if (after.ChapterId > chapterCount_) return BattleResult::kCampaignComplete;
    // The tests go from the widest step to the narrowest, since a new chapter can bring a new
    // section and phase with it: from 2/6/1 to 3/1/1 must read as a beaten boss and not as a won
    // section.
    if (after.ChapterId != before.Chapter) return BattleResult::kBossBeaten;
    if (after.SectionId != before.Section) {
        // Reaching section 6 with Soldiers at 0 opens the boss section; the same step with 500
        // soldiers is a plain section win.
        return after.SectionId == kBossSection && after.Soldiers == 0 ? BattleResult::kBossSectionOpens
                                                                      : BattleResult::kSectionWon;
    }
    if (after.PhaseId != before.Phase) return BattleResult::kPhaseWon;
    // The position may stand still at the end of the last chapter, so the win is then read from
    // BossBlood at 0.
    if (after.ChapterId == chapterCount_ && after.BossBlood == 0) return BattleResult::kCampaignComplete;
    return BattleResult::kLost;
}

void StageMod::reportMilestones() {
    // afterFight calls this once the position is new, so 1/1/2 is where winning the first phase
    // leads and 2/1/1 is where beating the first chapter's boss leads.
    if (stage_.Chapter == 1 && stage_.Section == 1 && stage_.Phase == 2) mod<session::AfMod>().setEvent("chapter", 1);
    if (stage_.Chapter == 2 && stage_.Section == 1 && stage_.Phase == 1) mod<session::AfMod>().setEvent("chapter", 2);
}

void StageMod::afterFight(const StageAnswer& answer, bool isBoss) {
    // Without a record nothing is stored, not even a PhaseCfg, and BattleResult keeps the value of
    // the fight before.
    if (!answer.SectionRecord) return;
    const SectionRecord& r = *answer.SectionRecord;
    // Graded before updatePosition, which overwrites the old position; afterwards both sides would
    // be equal and a won phase would read as kLost.
    stage_.BattleResult = resultCode(stage_, r);
    if (isBoss && stage_.BattleResult == BattleResult::kBossBeaten) firstTime_ = true;
    updatePosition(r);
    if (!isBoss) updateArtillery(r);
    if (answer.PhaseCfg) phase_ = *answer.PhaseCfg;
    reportMilestones();
}

void StageMod::action10201(std::optional<std::int64_t> useArtillery, Callback<const StageAnswer&> done,
                           session::RefusalCallback refused) {
    mod<session::NetProtocol>().action<StageAnswer>(10201, FightRequest{useArtillery},
                                                    {[this, done = std::move(done)](const StageAnswer& a) {
                                                         afterFight(a, false);
                                                         done(a);
                                                     },
                                                     owner()},
                                                    std::move(refused));
}

void StageMod::requestStageData(Callback<> done) {
    mod<session::NetProtocol>().action<StageLoadAnswer>(10202, json::value(json::object{}),
                                                        {[this, done = std::move(done)](const StageLoadAnswer& a) {
                                                             if (a.SectionRecord) {
                                                                 updatePosition(*a.SectionRecord);
                                                                 updateArtillery(*a.SectionRecord);
                                                             }
                                                             if (a.PhaseCfg) phase_ = *a.PhaseCfg;
                                                             cityAwardsGot_ = a.CityAwardGet;
                                                             // Needs the position stored above, because it
                                                             // compares it with the campaign's start.
                                                             runGuideState();
                                                             buildMinisterList();
                                                             // Without a record both sets are emptied, so no
                                                             // minister keeps a mark from an earlier load.
                                                             takeFightSets(a.SectionRecord.value_or(SectionRecord{}));
                                                             // In the guide the list stays in the order that
                                                             // buildMinisterList gave it, and BattleState is not
                                                             // worked out.
                                                             if (!guide_) sortMinisters();
                                                             done();
                                                         },
                                                         owner()});
}

void StageMod::runGuideState() {
    auto& root = client().globalGroup();
    // guide_ follows the guide layer: without one the scripted battle is off, whatever status the
    // role holds.
    if (!root.guideGroup) {
        guide_ = false;
        return;
    }
    const auto [kind, number] = mod<session::RoleMod>().getStatus();
    const bool atStart = stage_.Chapter == 1 && stage_.Section == 1 && stage_.Phase == 1;
    // The role's status still says stage 1 although the campaign has moved past 1/1/1, so the
    // guide is reported over with action10018 and taken down here at once, without waiting for the
    // answer.
    if (kind == "stage" && number == 1 && !atStart) {
        mod<session::RoleMod>().action10018("over", 0, {[] {}, owner()});
        guide_ = false;
        root.guideGroup.remove();
        root.guideGroup = {};
        root.isGuiding = false;
        return;
    }
    guide_ = true;
    // Built afresh before the steps below, so a repeated load starts from the untouched castles
    // and then replays the progress.
    resetGuideData();
    // From stage 7 on, and in stage2, the first castle counts as beaten and the boss is the
    // current one.
    if ((kind == "stage" && number >= 7) || kind == "stage2") updateGuide(1);
    if (kind == "stage2") {
        // In stage2 the boss already carries a result, and 29980 of the 40000 blood from
        // resetGuideData is left.
        guideData_.castles[1].BattleResult = BattleResult::kCampaignComplete;
        guideData_.castles[1].CurBlood = 29980;
    }
}

void StageMod::action10203(std::optional<std::int64_t> counsellorId, Callback<const StageAnswer&> done) {
    mod<session::NetProtocol>().action<StageAnswer>(
        10203, CounsellorRequest{counsellorId},
        {[this, counsellorId, done = std::move(done)](const StageAnswer& a) {
             if (a.SectionRecord) updatePosition(*a.SectionRecord);
             // The fight sets change only when a minister was named; otherwise marks and order
             // stay.
             if (counsellorId && a.SectionRecord) {
                 takeFightSets(*a.SectionRecord);
                 sortMinisters();
             }
             done(a);
         },
         owner()});
}

void StageMod::action10204(Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(10204, json::value(json::object{}),
                                                    {[this, done = std::move(done)](const json::value&) {
                                                         stage_.PlayAnimation = 1;
                                                         done();
                                                     },
                                                     owner()});
}

void StageMod::action10205(std::int64_t chapterId, Callback<const CityAwardAnswer&> done) {
    mod<session::NetProtocol>().action<CityAwardAnswer>(
        10205, ChapterRequest{chapterId},
        {[this, done = std::move(done)](const CityAwardAnswer& a) {
             if (!a.UnlockCountry.empty()) {
                 auto& tribute = mod<TributeMod>();
                 tribute.setUnlockCountryNum(tribute.getUnlockCountryNum() + 1);
             }
             done(a);
         },
         owner()});
}

void StageMod::action10206(std::int64_t silverNum, Callback<const ArtilleryAnswer&> done) {
    mod<session::NetProtocol>().action<ArtilleryAnswer>(10206, SilverRequest{silverNum},
                                                        {[this, done = std::move(done)](const ArtilleryAnswer& a) {
                                                             // Without CannonData there is nothing to update. A
                                                             // number missing from the answer is stored as 0,
                                                             // while ArtilleryUseNum, which is not set here,
                                                             // stays.
                                                             if (stage_.CannonData) {
                                                                 auto& c = *stage_.CannonData;
                                                                 c.ArtilleryLv = a.ArtilleryLv.value_or(0);
                                                                 c.ArtilleryNowSilver =
                                                                     a.ArtilleryNowSilver.value_or(0);
                                                                 c.ArtilleryAddPr = a.ArtilleryAddPr.value_or(0);
                                                             }
                                                             done(a);
                                                         },
                                                         owner()});
}

void StageMod::action10207(std::optional<std::int64_t> counsellorId, Callback<const StageAnswer&> done) {
    mod<session::NetProtocol>().action<StageAnswer>(
        10207, CounsellorRequest{counsellorId},
        {[this, counsellorId, done = std::move(done)](const StageAnswer& a) {
             afterFight(a, true);
             if (counsellorId && a.SectionRecord) {
                 takeFightSets(*a.SectionRecord);
                 sortMinisters();
             }
             done(a);
         },
         owner()});
}

void StageMod::action10208(Callback<> done) {
    mod<session::NetProtocol>().action<PushAnswer>(10208, json::value(json::object{}),
                                                   {[this, done = std::move(done)](const PushAnswer& a) {
                                                        // A push is not graded and reports no milestone, so
                                                        // BattleResult still tells of the last fight.
                                                        if (a.SectionRecord) {
                                                            updatePosition(*a.SectionRecord);
                                                            updateArtillery(*a.SectionRecord);
                                                        }
                                                        if (a.PhaseCfg) phase_ = *a.PhaseCfg;
                                                        done();
                                                    },
                                                    owner()});
}

void StageMod::action10209(Callback<const OneKeyPushCfg&> done) {
    const PositionRequest at{stage_.Chapter, stage_.Section, stage_.Phase};
    mod<session::NetProtocol>().action<PreviewAnswer>(10209, at,
                                                      {[this, done = std::move(done)](const PreviewAnswer& a) {
                                                           // Kept for getPower, getDamage and getSoldier, which
                                                           // show it while getIsCheckClick holds.
                                                           pushCfg_ = a.OneKeyPushCfg;
                                                           done(a.OneKeyPushCfg);
                                                       },
                                                       owner()});
}

}  // namespace ost::modules
