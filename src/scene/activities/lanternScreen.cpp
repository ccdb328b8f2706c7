/*
 * Builds the lantern festival's board with three tabs: the lamp with its reward history, the
 * achievements, and the rank awards. The header changes with the tab and opens further panels over
 * the board: history, credit store, achievements and ranking. Lamp and rank data are read from
 * LanternMod at each drawing, while the achievement lists live in a LanternView shared by the
 * board's callbacks. Answers arrive later, so callbacks hold the board as a Ref and finish with
 * refresh() or claimed(), or look the board up again before adding a panel to it.
 */
#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/showCreditStore.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/barbarianKingMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
#include "scene/activities/activityScreenParts.hpp"
#include "scene/activities/activityScreens.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::activities {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;
using namespace parts;

namespace {

// Passed negated to periodStrip on the lamp tab; the other tabs pass 0.
constexpr double kStripGivesWay = 60;

// The lantern festival.

struct LanternView {
    // Shared with the achievement panel as well as the tab, so new lists are written into this
    // object and the pointer is not replaced. newLanternBoard fills the pointer before any
    // drawing; the code below dereferences it without a null test.
    std::shared_ptr<modules::AchievementLists> achievements;
    bool asked = false;
};

modules::LanternMod& lantern() { return frame::mod<modules::LanternMod>(); }

// The lamp tab has two fixed rows, light and raise, and then a row for each day of the reward
// history. The fixed rows are present outside the activity too, but gray.
std::vector<ListRow> lanternLamp(ListBoard& board) {
    auto self = board.self();
    auto& l = lantern();
    // Taken once per drawing and copied into both buttons, so gray state and press agree with each
    // other until the board is drawn again. The header's period strip is given a refresh callback
    // for that.
    const bool running = l.isInActivityTime();
    std::vector<ListRow> rows;
    ListRow light{.picture = "assets/unpack/activity/icon/lamp.png",
                  .title = text("LanternScene_Row_Light"),
                  .text = text("LanternScene_Row_LightText"),
                  .buttonText = text("LanternScene_Btn_Light"),
                  .buttonGray = !running || num(l.getLanternData(), "CandleNum") < 1};
    // Outside the activity the press ends in ended() and no request is sent.
    light.onButton = [self, running] {
        if (!running) return ended();
        lantern().action12501({[self](const json::value&) { claimed(self); }, self->owner()});
    };
    rows.push_back(std::move(light));
    ListRow raise{.picture = "assets/unpack/activity/icon/lamp.png",
                  .title = text("LanternScene_Row_Raise"),
                  .text = text("LanternScene_Row_RaiseText"),
                  .buttonText = text("LanternScene_Btn_Raise"),
                  .buttonGray = !running};
    raise.onButton = [self, running] {
        if (!running) return ended();
        lantern().action12502({[self](const json::value&) { refresh(self); }, self->owner()});
    };
    rows.push_back(std::move(raise));
    for (const auto& day : l.getHistoryAward()) {
        ListRow row{.title = langFill("LanternScene_Txt_Day", {{"day", day.Time}})};
        // A day's awards can each give several icons, and the row shows them as one flat list:
        // awards of two icons and one icon make three icons in the row.
        for (const auto& award : day.Award)
            for (auto& icon : iconsOf(award)) row.awards.push_back(std::move(icon));
        row.state = text("Public_Rewards");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lists the first achievement list and then the second, each in its stored order. A row shows a
// finished state, a claim button or a state of progress, depending on statusIndex.
std::vector<ListRow> lanternAchievements(ListBoard& board, const std::shared_ptr<LanternView>& view) {
    auto self = board.self();
    if (!view->asked) {
        // Set before the request goes out, so that a drawing while the answer is still under way
        // does not ask again.
        view->asked = true;
        // The answer's lists are copied into the shared object, since the reference is only good
        // for the call, and then the board is drawn again with them.
        lantern().action12503({[self, view](const modules::AchievementLists& lists) {
                                   *view->achievements = lists;
                                   refresh(self);
                               },
                               self->owner()});
    }
    std::vector<ListRow> rows;
    for (auto* list : {&view->achievements->first, &view->achievements->second})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& a = (*list)[i];
            ListRow row{.title = a.name,
                        .text = langFill("Public_Proportion_Type", {{"have", a.num1}, {"need", a.num2}})};
            // awardNum1 counts from 1: a value of 2 picks tTAwards[1]. A value of 0, or one beyond
            // the size, leaves the row without icons and avoids reading outside the list.
            if (a.awardNum1 >= 1 && std::size_t(a.awardNum1) <= a.tTAwards.size())
                row.awards = iconsOf(a.tTAwards[std::size_t(a.awardNum1 - 1)]);
            // Status 3 is finished, 1 can be claimed, and every other value is shown as in
            // progress.
            if (a.statusIndex == 3) {
                row.state = text("Public_Completed");
            } else if (a.statusIndex == 1) {
                row.buttonText = text("LanternScene_Btn_Claim");
                // The list is recognised by its address, and only this flag is kept for the
                // button; the loop's pointer itself would say nothing about which list to look in
                // later.
                const bool server = list == &view->achievements->second;
                // The id is copied instead of the entry's reference or index, because a new answer
                // replaces the lists and sorting moves their entries before the press or its
                // answer comes.
                row.onButton = [self, view, server, id = a.achievementId] {
                    lantern().action12504({{"AchievementId", id}}, {[self, view, server, id] {
                                                                        auto& shown = server
                                                                                          ? view->achievements->second
                                                                                          : view->achievements->first;
                                                                        for (auto& r : shown)
                                                                            if (r.achievementId == id)
                                                                                lantern().lanternAchievement(r);
                                                                        // Sorted after lanternAchievement has dealt with the
                                                                        // claimed entry, so that the order follows the
                                                                        // entry's new state, and before claimed() so that
                                                                        // the board shows that order. Only the list that
                                                                        // held the entry is sorted.
                                                                        modules::sortAchievements(shown);
                                                                        claimed(self);
                                                                    },
                                                                    self->owner()});
                };
            } else {
                row.state = text("Public_InProgressing");
            }
            rows.push_back(std::move(row));
        }
    return rows;
}

// One row per award tier. The tier that matches the player's own rank gets the claim button, and
// the others get a state text. Until the award list has arrived there are no rows.
std::vector<ListRow> lanternRanks(ListBoard& board, const std::shared_ptr<LanternView>& view) {
    auto self = board.self();
    auto& l = lantern();
    if (l.getAwardList().empty() && !view->asked) {
        view->asked = true;
        l.action12505({[self](const json::value&) { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    // These pointers lead into the module's award list and serve this drawing only. What a button
    // needs later, the SortId, is copied into it.
    const auto* tiers = l.getAwardList().if_contains("SingleAwardList");
    const auto* single = l.getAwardList().if_contains("SingleRankList");
    // Any missing step on the way to SelfRank's Rank, or one of the wrong kind, gives rank 0.
    const std::int64_t myRank = single && single->is_object() && single->get_object().if_contains("SelfRank") &&
                                        single->get_object().at("SelfRank").is_object()
                                    ? num(single->get_object().at("SelfRank").get_object(), "Rank")
                                    : 0;
    // The tier's id for the player's rank, to be compared with each SortId below. Zero stands for
    // no tier.
    const std::int64_t mine = tiers ? modules::LanternMod::getAwardId(*tiers, myRank) : 0;
    if (tiers && tiers->is_array())
        for (const auto& t : tiers->get_array()) {
            const auto* o = t.if_object();
            if (!o) continue;
            std::vector<std::int64_t> ranks;
            if (const auto* r = o->if_contains("Ranks")) readJson(*r, ranks);
            // The title needs a first and a last rank, so a tier with fewer than two numbers is
            // left out. Ranks of 4 and 10 give a row from 4 to 10.
            if (ranks.size() < 2) continue;
            ListRow row{.title = langFill("ActivityScreen_Txt_Ranks", {{"first", ranks[0]}, {"last", ranks[1]}})};
            if (const auto* a = o->if_contains("Awards")) row.awards = iconsOf(*a);
            const std::int64_t sortId = num(*o, "SortId");
            // Zero on both sides must not count as a match, or a tier with SortId 0 would offer
            // its claim to a player who has no tier.
            if (sortId == mine && mine != 0) {
                row.buttonText = text("LanternScene_Btn_Claim");
                row.buttonGray = !l.isInReceiveTime();
                row.onButton = [self, sortId] {
                    // Asked again at the press, because the claim time may have begun or ended
                    // since the row was drawn gray or not.
                    if (!lantern().isInReceiveTime()) return toast(text("ActivityScreen_Txt_ClaimAfter"));
                    lantern().action12506(sortId, 1, {[self](const json::value&) { claimed(self); }, self->owner()});
                };
            } else {
                row.state = text("ActivityScreen_Txt_NotRanked");
            }
            rows.push_back(std::move(row));
        }
    return rows;
}

/// The rank rows of a 12505 list {RankList: [{Rank, Nickname, Score, RoleId, ServerId}], SelfRank: {Rank}}.
std::vector<gameUI::gameUi::RankRow> rankRowsOf(const json::value* list) {
    std::vector<gameUI::gameUi::RankRow> rows;
    // A null list, a list that is no object and a RankList that is no array all give an empty
    // result, so callers may pass if_contains results straight in.
    const auto* o = list ? list->if_object() : nullptr;
    const auto* ranked = o ? o->if_contains("RankList") : nullptr;
    if (!ranked || !ranked->is_array()) return rows;
    for (const auto& e : ranked->get_array()) {
        const auto* r = e.if_object();
        if (!r) continue;
        gameUI::gameUi::RankRow row;
        // Fills what the entry has under the row's own field names; the steps below only fill the
        // gaps that this leaves.
        readJson(e, row);
        if (!row.Name)
            if (const auto* n = r->if_contains("Nickname")) row.Name = json::value_to<std::string>(*n);
        // RoleId is a substitute for a row that has neither RId nor Rid, and it does not replace
        // one that was read.
        if (!row.RId && !row.Rid)
            if (const auto* id = r->if_contains("RoleId")) {
                std::string rid;
                jsondetail::readString(*id, rid);
                row.RId = rid;
            }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The player's own line of a ranking. Without a SelfRank object the Ranking is 0 and the Score is
// absent, which differs from a score of 0. The name is handed through as given: no name and an
// empty name are separate values to the caller.
gameUI::gameUi::OwnRankRecord ownRankOf(const json::value* list, std::optional<std::string> name) {
    const auto* o = list ? list->if_object() : nullptr;
    const auto* self = o ? o->if_contains("SelfRank") : nullptr;
    const auto* me = self ? self->if_object() : nullptr;
    return {.Ranking = me ? num(*me, "Rank") : 0,
            .Score = me ? std::optional<std::int64_t>(num(*me, "Score")) : std::nullopt,
            .Name = std::move(name)};
}

void openLanternRanks(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    const auto& lists = lantern().getAwardList();
    const auto* single = lists.if_contains("SingleRankList");
    const auto* alliance = lists.if_contains("AllianceRankList");
    // Rows and own records are parallel lists: the single ranking is first and the alliance
    // ranking second in both. Changing the order in one needs the same change in the other, or a
    // page would show the wrong own rank.
    auto rank = gameUI::gameUi::drawRank(
        {.tRankData = std::vector<std::vector<gameUI::gameUi::RankRow>>{rankRowsOf(single), rankRowsOf(alliance)},
         .tMyRankData = std::vector<gameUI::gameUi::OwnRankRecord>{ownRankOf(single, std::nullopt),
                                                                   ownRankOf(alliance, std::string())},
         .gInfoParent = Ref<platform::Group>(board)});
    b->insert(rank.lock());
}

// The lamp's reward history, one day a row.
void openLanternHistory(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    std::vector<modules::AwardDay> days;
    for (const auto& day : lantern().getHistoryAward()) {
        // The module keeps a day's awards in groups, and the panel takes one flat list of pairs:
        // groups of two pairs and one pair become three. The groups' order is kept.
        modules::AwardDay d{.Time = day.Time};
        for (const auto& award : day.Award)
            for (auto& p : pairsOf(award)) d.Award.push_back(std::move(p));
        days.push_back(std::move(d));
    }
    b->insert(gameUI::activityUi::drawHistoryAward({.tHistory = std::move(days)}).lock());
}

// Names the lantern activity for the requests of the general ActivityMod, from the lantern's own
// configuration. A missing id stays a null value and a missing type stays 0. The id is copied, so
// the result can be kept in callbacks.
modules::ActivityMod::ActRef lanternAct() {
    const auto& cfg = lantern().getActivityData();
    std::int64_t type = 0;
    if (const auto* t = cfg.if_contains("ActivityType")) jsondetail::readInteger(*t, type);
    const auto* id = cfg.if_contains("activityId");
    return {.ActivityId = id ? *id : json::value(), .ActivityType = type};
}

// The credit store: stages open with the lamp's level, goods bought with the lamp's credit.
void openLanternStore(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    // Copied into the callbacks below, so that loading the store and every later purchase name the
    // same activity.
    const auto act = lanternAct();
    // Without ExchangeCfg an empty array is sent along, not null.
    const auto* rows = lantern().getActivityData().if_contains("ExchangeCfg");
    frame::mod<modules::ActivityMod>().action17403(
        act, rows ? *rows : json::value(json::array{}), true,
        [board, act](const json::value&, const std::optional<modules::CreditStoreData>& store) {
            // The answer comes later and the board may be gone by then, so it is looked up again
            // instead of using b. Without a board or store data no panel opens.
            auto* shown = board.get();
            if (!shown || !store) return;
            // The panel gets its own shared copy of the goods, because the store data is only lent
            // for the length of this callback.
            auto goods = std::make_shared<std::vector<std::vector<gameUI::activityUi::CreditGood>>>(store->tItems);
            auto panel = gameUI::activityUi::showCreditStore(
                {.credit = store->credit,
                 .intimacy = store->intimacy,
                 .tStage = store->tStage,
                 .tItems = goods,
                 .actionListener =
                     [board, act](const gameUI::activityUi::CreditBuyRequest& r,
                                  gameUI::activityUi::CreditBuyDone done) {
                         // A purchase happens much later than the opening, so the board is looked
                         // up once more; its owner is needed for the request.
                         auto* open = board.get();
                         if (!open) return;
                         // A request without a count buys one.
                         frame::mod<modules::ActivityMod>().action17404(act, r.itemId, r.itemCount.value_or(1), r.stage,
                                                                        {[done](const json::value& answer) {
                                                                             const auto* a = answer.if_object();
                                                                             // Reports the answer's Score and ExchangeTimes to
                                                                             // the panel. An answer that is no object reports 0
                                                                             // for both.
                                                                             done(a ? num(*a, "Score") : 0,
                                                                                  a ? num(*a, "ExchangeTimes") : 0);
                                                                         },
                                                                         open->owner()});
                     },
                 // The stages open with the lamp's level.
                 .unlockTitle =
                     std::make_pair(text("LanternScene_Txt_StageOpen"), text("LanternScene_Txt_StageLocked"))});
            shown->insert(panel.lock());
        },
        b->owner());
}

// The achievement list panel over the same rows as the tab: personal and everyone's, claimed with 12504.
void openLanternAchievements(const Ref<ListBoard>& board, const std::shared_ptr<LanternView>& view) {
    auto* b = board.get();
    if (!b) return;
    // Taken now, because the claim listener runs later and holds the owner, not the board.
    const auto owner = b->owner();
    // The panel works on the very lists the tab draws. Closing it refreshes the board, so the
    // tab's rows are built again from the lists as they are then.
    auto panel = gameUI::activityUi::drawAchievement(
        {.data = view->achievements,
         .btnListener =
             [owner](const gameUI::activityUi::AchievementClaim& c) {
                 // The panel's update callback runs only from the answer, not at the press, and it
                 // may be empty, hence the test.
                 lantern().action12504({{"AchievementId", c.achievementId}}, {[update = c.updateListener] {
                                                                                  if (update) update();
                                                                              },
                                                                              owner});
             },
         .closeListener = [board](const platform::TouchEvent*) { refresh(board); }});
    b->insert(panel.lock());
}

// Drawn in layers: the lamp's line and the period on every tab, the strip with its dates, and then
// the buttons of the one open tab. The buttons capture the board as a Ref, since they are pressed
// long after this call.
void lanternHeader(ListBoard& board, platform::Group& header, int tab, const std::shared_ptr<LanternView>& view) {
    auto& l = lantern();
    const auto& d = l.getLanternData();
    const std::int64_t lv = num(d, "CurrentLv");
    std::int64_t need = 0;
    // NeedScores has one entry per level, counted from 1: at level 3 with scores 100, 200, 400 the
    // need is 400. Level 0, or a level beyond the list, leaves the need at 0.
    if (const auto* needs = d.if_contains("NeedScores");
        needs && needs->is_array() && lv >= 1 && std::size_t(lv) <= needs->get_array().size())
        jsondetail::readInteger(needs->get_array()[std::size_t(lv - 1)], need);
    board.addHeaderLine(
        header,
        langFill("LanternScene_Txt_Lamp",
                 {{"lv", lv}, {"candles", num(d, "CandleNum")}, {"score", num(d, "CurrentScore")}, {"need", need}}),
        20, 26, 1001);
    const bool running = l.isInActivityTime();
    board.addHeaderLine(header, periodText(running), 62, 22, 1001);
    // The strip starts at StartDate and ends at EndDate while the activity runs, and at
    // DisappearDate otherwise. Its callback refreshes the board, which chooses the date anew.
    const auto& cfg = l.getActivityData();
    // On the lamp tab the credit store's button shares the strip's row at the right: the strip gives way to it, so
    // that a longer text (Arabic's) ends before the button.
    periodStrip(
        header, kLanternName, running, modules::recordSeconds(ui().client(), cfg, "StartDate"),
        modules::recordSeconds(ui().client(), cfg, running ? "EndDate" : "DisappearDate"), 104,
        [b = board.self()] { refresh(b); }, tab == 1 ? -kStripGivesWay : 0);
    // Tabs count from 1. The history button stands at height 24 and the store's at 104, the height
    // passed to the strip above.
    if (tab == 1) {
        auto self = board.self();
        headerButton(header, "historyButton", text("Public_Rewards"), ui().SCREEN_W() - 110, 24, 0.7,
                     [self] { openLanternHistory(self); });
        headerButton(header, "creditStoreButton",
                     text("UniversalActivitiesScene_UniversalActivitiesLimitedPop_CreateActivityPopus_Txt_Shop"),
                     ui().SCREEN_W() - 110, 104, 0.7, [self] { openLanternStore(self); });
    }
    if (tab == 2) {
        auto self = board.self();
        headerButton(header, "achievementPanelButton", text("LanternScene_AchievementDialog_Title_Achievements"),
                     ui().SCREEN_W() - 110, 24, 0.7, [self, view] { openLanternAchievements(self, view); });
    }
    if (tab == 3) {
        auto self = board.self();
        headerButton(header, "rankButton", text("Ui_ActivityUi_Title_Ranking"), ui().SCREEN_W() - 110, 24, 0.7,
                     [self] { openLanternRanks(self); });
    }
}

}  // namespace

Ref<ListBoard> newLanternBoard(std::function<void()> onClose) {
    auto view = std::make_shared<LanternView>();
    // Must be done before the board is created, since the rows callback dereferences it.
    view->achievements = std::make_shared<modules::AchievementLists>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("LanternScene_Title"),
         .tabs = {text("LanternScene_Tab_Lamp"), text("LanternScene_AchievementDialog_Title_Achievements"),
                  text("ActivityScreen_Tab_Ranks")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             // Any tab other than 2 and 3 draws the lamp. No request is sent when the board is
             // made; the tabs for achievements and ranks ask from their own rows.
             if (tab == 2) return lanternAchievements(b, view);
             if (tab == 3) return lanternRanks(b, view);
             return lanternLamp(b);
         },
         .header = [view](ListBoard& b, platform::Group& h, int tab) { lanternHeader(b, h, tab, view); },
         .headerHeight = 140,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kLanternName;
    return board;
}

}  // namespace ost::scene::activities
