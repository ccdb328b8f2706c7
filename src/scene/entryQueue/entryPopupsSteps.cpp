// The steps that the map's entry queue defines beside its lists: the level-up guide (which the lists run), the
// account binding, the relic poster, the beauty guides, the first main task guide, the announcements with the
// notices that follow them, and the visit introduction.

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/guide/guide.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;
using toolkit::ui;
using Next = std::function<void()>;
using Step = frame::Queue::Step;

namespace {

// Numbers 5, 6, 8 and 9 are guide numbers put to `judgeIsGuided`. 6 and 9 are also sent through
// `action18100`, while 5 and 8 are only read here.
constexpr int kBeautySys = 1, kBeautyGuide = 6, kCompetitionShown = 8, kCompetitionMark = 9, kFirstTaskGuide = 5;
constexpr std::int64_t kVisitSys = 4, kFirstTask = 1;
// The same pair of map positions as the minister chain uses; `ui().isReverse()` picks the second.
constexpr double kWifeGuideMapX = -400, kWifeGuideMapXMirrored = 1060;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }

// With nothing lent, the caller gets a static set of empty hooks, so a step tests only the hook it
// needs. Steps call this when they run, not when they are built, so hooks lent in between still
// count.
const EntryPopupHooks& hooks() {
    static const EntryPopupHooks kNone;
    const auto* lent = ui().client().provided<EntryPopupHooks>();
    return lent ? *lent : kNone;
}

void otherGuide(const std::string& chain, std::int64_t step) {
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide, .stepName = chain, .step = step});
}

// The group must already be held by a shared pointer, since `shared_from_this` throws otherwise.
Ref<Group> selfRef(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// Once the dialog is due, `next` is handed to it and this step no longer goes on by itself.
Step bindingStep(Ref<Group> scene) {
    return [scene](Next next) {
        auto* s = scene.get();
        if (!s || !frame::mod<session::BindingMod>().judgeIsNeedPop()) return next();
        bindingDialog::new_(*s, next);
    };
}

// The relic activity has no poster module in this client: the step has nothing to show.
Step relicPosterStep() {
    return [](Next next) { next(); };
}

// Runs when system 1 is unlocked and guide 6 is not yet done. After that `next` is dropped, so the
// queue stays on this step until a start with `isSkip` moves it on.
Step wifeGuideStep(Ref<Group> scene) {
    return [scene](Next next) {
        auto* s = scene.get();
        if (!s || !role().unlockRule(kBeautySys).first || role().judgeIsGuided(kBeautyGuide)) return next();
        frame::mod<modules::WifeCompeteMod>().action18100(kBeautyGuide);
        frame::mod<modules::WivesMod>().setUnlockState(1);
        lockMap(*s);
        moveMap(*s, ui().isReverse() ? kWifeGuideMapXMirrored : kWifeGuideMapX);
        otherGuide("wivesGuide", 1);
    };
}

// Guide 9 is due only when guide 8 is done and 9 is not; in every other combination the queue goes
// on at once.
Step competitionMarkStep() {
    return [](Next next) {
        if (!role().judgeIsGuided(kCompetitionShown) || role().judgeIsGuided(kCompetitionMark)) return next();
        frame::mod<modules::WifeCompeteMod>().action18100(kCompetitionMark);
    };
}

// Due only while the main task is number 1 and guide 5 is still open: with task 2 the queue goes
// on even if the guide was never done.
Step firstTaskGuideStep() {
    return [](Next next) {
        const bool due = frame::mod<modules::MainTaskMod>().getMainTaskSeverData().taskId == kFirstTask &&
                         !role().judgeIsGuided(kFirstTaskGuide);
        if (!due) return next();
        otherGuide("mainTaskFirstGuid", 1);
    };
}

// The announcements show once a login: the flag lives in the role data of the login record, which every login
// renews.
bool noticeShown() { return role().getRoleData<bool>("isShowInAppNotice").value_or(false); }

// Writes into the live record itself. When `RoleData` is not an object nothing is written, and the
// flag stays as it was.
void setNoticeShown() {
    auto& record = frame::mod<session::DataMod>().liveTbData();
    if (auto* data = record["RoleData"].if_object()) (*data)["isShowInAppNotice"] = true;
}

// `isLogin` is fixed when the step is built, so a step built for an ordinary arrival goes on
// without asking the server.
Step announcementStep(Ref<Group> scene, bool isLogin) {
    return [scene, isLogin](Next next) {
        auto* s = scene.get();
        if (!s || !isLogin || noticeShown()) return next();
        // Shown once a login: the flag is set before the answer comes.
        setNoticeShown();
        frame::mod<session::NoticeMod>().action12701({[scene, next](const json::value& answer) {
                                                          // `respond` keeps the whole answer and `data` only
                                                          // its `Data` member. `listener` is this step's own
                                                          // continuation, so whoever uses the record later can
                                                          // move the queue on.
                                                          session::InAppNoticeParams record{
                                                              .parent = scene, .respond = answer, .listener = next};
                                                          if (const auto* o = answer.if_object())
                                                              if (const auto* d = o->if_contains("Data"))
                                                                  record.data = *d;
                                                          // Stored before the choice below, so the notices
                                                          // step finds the record whether or not an
                                                          // announcement is shown.
                                                          frame::mod<session::NoticeMod>().setInAppNoticeParams(record);
                                                          const auto* o = answer.if_object();
                                                          const auto& show = hooks().inAppNotice;
                                                          // Only the key is tested: an empty `Announcements`
                                                          // list still goes to the dialog.
                                                          if (o && o->contains("Announcements") && show)
                                                              show(record);
                                                          else
                                                              next();
                                                      },
                                                      s->owner()});
    };
}

// Null, an empty array and an empty object count as absent. Scalars count as present whatever
// their value, so 0, false and an empty string return true.
bool present(const json::value& v) {
    if (v.is_null()) return false;
    if (const auto* a = v.if_array()) return !a->empty();
    if (const auto* o = v.if_object()) return !o->empty();
    return true;
}

// The notices that the announcements' record asks for: the cash gift, the unverified payment, the leftover items.
Step noticesStep() {
    // At most one notice is shown per run, since the first match returns. Once a record exists,
    // control goes on through its `listener`, and `next` serves only the case without a record.
    return [](Next next) {
        const auto& kept = frame::mod<session::NoticeMod>().getInAppNoticeParams();
        if (!kept) return next();
        // A copy, so the record handed to a dialog stays the same if the stored one is replaced
        // meanwhile.
        auto record = *kept;
        const auto& h = hooks();
        auto& data = frame::mod<session::DataMod>();
        const bool cashView = data.getTbData<std::int64_t>("ShowCashView").value_or(0) == 1;
        if (present(record.respond) && frame::mod<modules::StoreMod>().getGiftOpenState().first && cashView &&
            h.cashGiftDialog) {
            // Cleared before the dialog opens, so a later run does not offer the cash gift again
            // unless the value is set back to 1.
            data.setTbData("ShowCashView", json::value(0));
            frame::mod<modules::StoreMod>().action11103();
            return h.cashGiftDialog(record);
        }
        if (present(record.respond) && h.unverifiedDialog) return h.unverifiedDialog(record);
        if (present(record.data) && h.itemDialog) return h.itemDialog(record);
        if (record.listener) record.listener();
    };
}

Step visitUnlockStep(Ref<Group> scene) {
    return [scene](Next next) {
        auto* s = scene.get();
        const auto& announce = hooks().announceUnlocks;
        if (!s || !announce) return next();
        announce(*s, kVisitSys, next);
    };
}

}  // namespace

// Compares the role's `Exp` with that of the next rank, and reaching it exactly is enough: if rank
// 2 asks for 100, a level 1 role starts at 100 but not at 99. Without a next rank nothing starts.
// A step other than 0 means the chain has already moved on, so it is not started again here.
bool startLevelUpGuide() {
    auto& r = role();
    const auto* next = r.getOffcierCfg(r.number("Lv") + 1);
    const auto [status, step] = r.getStatus();
    if (!next || next->Exp > r.number("Exp") || status != "upLv" || step != 0) return false;
    gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = "upLv", .step = 0});
    return true;
}

Step levelUpGuideStep() {
    return [](Next next) {
        if (!startLevelUpGuide()) next();
    };
}

// Building the map runs no step. The steps hold a reference to the scene that they check when run,
// so they go on quietly if it has gone. The map sorts by name, so its order is not a running
// order: "notices" needs the record that "announcements" stores, and must be queued after it.
std::map<std::string, Step> furtherSteps(Group& scene, bool isLogin) {
    const auto self = selfRef(scene);
    return {{"levelUpGuide", levelUpGuideStep()},
            {"binding", bindingStep(self)},
            {"relicPoster", relicPosterStep()},
            {"wifeGuide", wifeGuideStep(self)},
            {"wifeCompetitionMark", competitionMarkStep()},
            {"firstMainTaskGuide", firstTaskGuideStep()},
            {"announcements", announcementStep(self, isLogin)},
            {"notices", noticesStep()},
            {"visitUnlock", visitUnlockStep(self)}};
}

}  // namespace ost::scene::placeMap
