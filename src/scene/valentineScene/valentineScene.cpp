/*
 * Builds the Valentine festival's screen as a list board of four tabs (wreath, flowers, shop,
 * rank). Nearly everything shown is read afresh from ValentineMod's named records each time the
 * rows or the header are built. Buttons check their conditions locally, send a numbered action,
 * and the answer's callback toasts and refreshes the board, which rebuilds the rows from the
 * updated records. Only small screen state, such as whether the shop was asked for, lives in a
 * ValentineView shared by the callbacks. The festival must be entered with action 12901 before the
 * records that the tabs read are there.
 */
#include "scene/valentineScene/valentineScene.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/showCreditStore.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/valentineMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::valentineScene {

using fields::num;
using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::ValentineMod;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

constexpr const char* kIcon = "assets/unpack/activity/icon/valentine.png";
constexpr const char* kGuideChain = "valentineGuide";
// Counts from 1 because the board passes these numbers to the rows callback; they follow the order
// of the tab titles in newValentineBoard.
enum Tab { kWreathTab = 1, kFlowerTab, kShopTab, kRankTab };
// The guide's four parts, by the tab that opens them, and each part's first record.
constexpr int kGuideTabs[] = {kWreathTab, kFlowerTab, kRankTab, kShopTab};
// Read with the stage minus 1, like kGuideTabs, so both arrays must keep the same order. Stage 3
// opens on kRankTab and starts at record 8, stage 4 on kShopTab at record 13, although the shop
// tab stands before the rank tab.
constexpr std::int64_t kGuideFirstStep[] = {1, 5, 8, 13};
// Sent as the type of action 12903, so the values belong to the protocol and can't be renumbered
// here.
constexpr std::int64_t kSendWreath = 1, kSendBouquet = 2;
constexpr std::int64_t kDemoGrade = 5, kDemoScore = 300;  // the wreath that the guide's first part shows

std::string text(std::string_view key) { return toolkit::langText(key); }
void toast(const std::string& message) { toolkit::common::prompt(message); }

ValentineMod& val() { return frame::mod<ValentineMod>(); }

// Gives a shared empty object when the record is absent or not an object, so callers read fields
// without a null test. Otherwise the reference points into the module's own data; callbacks
// therefore look the record up again and don't keep a reference from before the request.
const json::object& recordOf(std::string_view key) {
    static const json::object empty;
    const auto* v = val().getData(key);
    return v && v->is_object() ? v->get_object() : empty;
}

// A missing field and a field of another type both give an empty string.
std::string str(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

// A missing or non-array field gives an empty list, which callers treat as nothing held or nothing
// for sale. Lists about flowers are indexed by flower index minus 1.
std::vector<std::int64_t> listOf(const json::object& o, std::string_view key) {
    std::vector<std::int64_t> out;
    if (const auto* v = o.if_contains(key); v && v->is_array())
        for (const auto& e : v->get_array()) out.push_back(num(&e));
    return out;
}

// Flower indexes count from 1 and become item ids by adding kFlowerBase. Without an item
// configuration the bare index is shown, so a row still has a title.
std::string flowerName(std::int64_t flowerIndex) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(ValentineMod::kFlowerBase + flowerIndex);
    return cfg ? cfg->Name : std::to_string(flowerIndex);
}

// Names the entered window for the shared activity actions 17101, 17501 and 17502. The id stays
// null until the "params" record holds one.
modules::ActivityMod::ActRef act() {
    const auto& params = recordOf("params");
    return {.ActivityId = params.contains("ActivityId") ? params.at("ActivityId") : json::value(nullptr),
            .ActivityType = ValentineMod::kKind};
}

// Lives as long as the board, since the rows callback holds it by shared pointer. Flags kept here
// start over each time the screen is opened.
struct ValentineView {
    bool shopAsked = false;
    std::int64_t festivalScore = -1;  ///< from 12908; -1 until asked
    bool guideShown[4] = {false, false, false, false};
};

// Callbacks may come back when the board no longer exists; the null test makes such a refresh do
// nothing.
void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

// Guards the actions that change the festival's state. It toasts the reason itself, so a caller
// only has to return on false.
bool running() {
    if (val().isActivityTime()) return true;
    toast(text(val().isDisplayTime() ? "Public_EventNotStart" : "Public_EventEnd"));
    return false;
}

// The guide's part of a tab, the first time the tab opens while its flag is not set. The first part shows the
// demonstration wreath, and the wreath as it was comes back at its end.
void guidePart(const Ref<ListBoard>& board, const std::shared_ptr<ValentineView>& view, int tab) {
    for (int stage = 1; stage <= 4; ++stage) {
        // The tabs in kGuideTabs differ, so at most one stage matches a tab and the loop starts no
        // more than one guide part.
        if (kGuideTabs[stage - 1] != tab || view->guideShown[stage - 1] || !val().isShowGuide(stage)) continue;
        // Set before the refresh and the guide below: building the rows calls guidePart again, and
        // without the flag the same part would start a second time while it is still running.
        view->guideShown[stage - 1] = true;
        std::function<void()> restore = [] {};
        if (stage == 1) {
            const auto& w = recordOf("tWreath");
            const std::int64_t grade = num(w, "grade"), score = num(w, "score");
            const auto* name = w.if_contains("gradeName");
            const std::string gradeName = name && name->is_string() ? std::string(name->get_string()) : "";
            // Holds copies of the three values, not a reference to the record, because
            // setGuideData is about to replace what the record shows.
            restore = [grade, gradeName, score] { val().setGuideData(grade, gradeName, score); };
            const auto* names = val().getData("tGradeName");
            std::string demo;
            // Grades count from 1, so grade 5 takes the name at position 4. With fewer than five
            // names the demonstration grade keeps an empty name.
            if (names && names->is_array() && names->get_array().size() >= std::size_t(kDemoGrade))
                if (const auto* s = names->get_array()[kDemoGrade - 1].if_string()) demo = std::string(*s);
            val().setGuideData(kDemoGrade, demo, kDemoScore);
            refresh(board);
        }
        // Stages 2 to 4 use the same listener with a restore that does nothing.
        gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide,
                                    .stepName = kGuideChain,
                                    .step = kGuideFirstStep[stage - 1],
                                    .listener = [board, stage, restore] {
                                        // The stage is saved before the board is refreshed, so the
                                        // rebuild that follows already sees this part as done; the
                                        // restore comes before the refresh too, so the real wreath
                                        // is what gets drawn.
                                        val().saveGuidStage(stage);
                                        restore();
                                        refresh(board);
                                    }});
        return;
    }
}

// The next flower kind that is held, after the current one.
void nextFlower(const Ref<ListBoard>& board) {
    const auto& w = recordOf("tWreath");
    const auto counts = listOf(w, "tFlowerNum");
    const std::int64_t current = num(w, "fIndex"), kinds = std::int64_t(counts.size());
    // Walks once round the kinds and ends on the current one. With counts 4, 0, 1 and current 2,
    // step 1 tries (2 - 1 + 1) % 3 + 1 = 3, which is held; from 3 the next try wraps to 1. No
    // kinds at all means no step and so no division by zero.
    for (std::int64_t step = 1; step <= kinds; ++step) {
        const std::int64_t f = (current - 1 + step) % kinds + 1;
        if (counts[std::size_t(f - 1)] > 0) {
            // The record is changed through a copy and setData, because recordOf hands it out as
            // const. Only the local record changes here; the chosen index is sent later, with the
            // placement.
            json::object copy = w;
            copy["fIndex"] = f;
            val().setData("tWreath", std::move(copy));
            break;
        }
    }
    // When no kind is held, the choice stays as it was and the board is merely redrawn.
    refresh(board);
}

// Puts the currently chosen flower at a position of the wreath, counted from 1. The choice is not
// an argument: it is the record's fIndex, which nextFlower moves.
void place(const Ref<ListBoard>& board, std::int64_t position) {
    if (!running()) return;
    const auto& w = recordOf("tWreath");
    const std::int64_t f = num(w, "fIndex");
    const auto counts = listOf(w, "tFlowerNum");
    // The range test must come before the lookup, since fIndex may be 0 or beyond the list, for
    // example while the record has no flowers yet.
    if (f < 1 || f > std::int64_t(counts.size()) || counts[std::size_t(f - 1)] <= 0)
        return toast(text("ValentineScene_Prompt_NoFlower"));
    val().action12902(
        {.index = position, .fIndex = f},
        {[board](const json::value& result) {
             // Read again here, because the answer may have changed the record since the request
             // was sent.
             const auto& now = recordOf("tWreath");
             // A result that is not null means that this flower completed the wreath. Otherwise
             // the record's isComment flag decides whether a better grade is announced, and a
             // plain placement shows no toast.
             if (!result.is_null()) {
                 // Composed before setNewWreath, so the grade is still that of the wreath just
                 // completed.
                 toast(langFill("ValentineScene_Prompt_WreathDone", {{"grade", str(now, "gradeNameExtra")}}));
                 val().setNewWreath();
             } else if (const auto* up = now.if_contains("isComment"); up && up->is_bool() && up->get_bool()) {
                 toast(text("ValentineScene_Prompt_GradeUp"));
             }
             refresh(board);
         },
         board->owner()});
}

// Ends the wreath early, at the player's wish. It goes through the same action as a placement,
// with isFinish in place of a position and a flower; an empty wreath is refused before anything is
// sent.
void finishWreath(const Ref<ListBoard>& board) {
    if (!running()) return;
    if (num(recordOf("tWreath"), "flowerNum") == 0) return toast(text("ValentineScene_Prompt_EmptyWreath"));
    val().action12902({.isFinish = true}, {[board](const json::value&) {
                                               toast(text("ValentineScene_Prompt_WreathFinished"));
                                               val().setNewWreath();
                                               refresh(board);
                                           },
                                           board->owner()});
}

// Wreaths and bouquets share one path; the type picks the counter to check, the refusal text and
// what is sent.
void sendGift(const Ref<ListBoard>& board, std::int64_t type) {
    if (!running()) return;
    const auto& m = recordOf("tMain");
    if (num(m, type == kSendWreath ? "wreathNum" : "bouquetNum") <= 0)
        return toast(text(type == kSendWreath ? "ValentineScene_Prompt_NoWreath" : "ValentineScene_Prompt_NoBouquet"));
    val().action12903(type,
                      {[board] {
                           // The score gained is taken from tMain once the answer is there, as the
                           // callback itself carries no value.
                           toast(langFill("ValentineScene_Prompt_Sent", {{"num", num(recordOf("tMain"), "addScore")}}));
                           refresh(board);
                       },
                       board->owner()});
}

// Binds one bouquet out of flowers of a single kind. The price in flowers comes from the wreath
// record: with bouquetFlowerNum at 9, a player holding 8 gets a toast naming 9 and nothing is
// sent.
void bind(const Ref<ListBoard>& board, std::int64_t flowerIndex) {
    if (!running()) return;
    const auto& w = recordOf("tWreath");
    const auto counts = listOf(w, "tFlowerNum");
    const std::int64_t need = num(w, "bouquetFlowerNum");
    // The size test comes first, so a kind that the counts don't cover is refused as not held. The
    // index is expected to start at 1, as flowerRows passes it.
    if (flowerIndex > std::int64_t(counts.size()) || counts[std::size_t(flowerIndex - 1)] < need)
        return toast(langFill("ValentineScene_Prompt_BindNeed", {{"num", need}}));
    val().action12904(ValentineMod::kFlowerBase + flowerIndex, 1,
                      {[board] {
                           toast(text("ValentineScene_Prompt_Bound"));
                           refresh(board);
                       },
                       board->owner()});
}

void askShop(const Ref<ListBoard>& board, const std::shared_ptr<ValentineView>& view) {
    // Set before the answer comes. The answer refreshes the board, which runs shopRows again; if
    // the flag were still false, every rebuild of the tab would send another request.
    view->shopAsked = true;
    frame::mod<modules::ActivityMod>().action17501(act(), {[board](const json::value& a) {
                                                               val().setShopData(a);
                                                               refresh(board);
                                                           },
                                                           board->owner()});
}

// Buys flowers of one kind, singly or by the batch, through the shared activity shop. The count is
// compared with the remaining stock first: with 3 left, a batch of 5 is refused as a whole and not
// cut down to 3.
void buy(const Ref<ListBoard>& board, const std::shared_ptr<ValentineView>& view, std::int64_t flowerIndex,
         std::int64_t count) {
    if (!running()) return;
    const auto left = listOf(recordOf("tShop"), "tNum");
    if (flowerIndex > std::int64_t(left.size()) || left[std::size_t(flowerIndex - 1)] < count)
        return toast(text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Prompt_Limit"));
    frame::mod<modules::ActivityMod>().action17502(act(), ValentineMod::kFlowerBase + flowerIndex, count,
                                                   {[board, view, flowerIndex](const json::value& a) {
                                                        const auto* o = a.if_object();
                                                        // The new holding is written only if the answer
                                                        // carries it, so an answer without ItemNum doesn't
                                                        // reset the count to zero.
                                                        if (o && o->contains("ItemNum"))
                                                            val().updateFlowerNum(flowerIndex, num(*o, "ItemNum"));
                                                        toast(text("ValentineScene_Prompt_Bought"));
                                                        // Asks again whatever shopAsked says, because the
                                                        // purchase changed the stock that the rows show.
                                                        askShop(board, view);
                                                    },
                                                    board->owner()});
}

// The panel is built in the answer's callback, since its credit, stages and goods come from the
// store that action 12906 fills.
void openCreditStore(const Ref<ListBoard>& board) {
    val().action12906(
        {[board] {
             auto* b = board.get();
             // The board may be gone by the time of the answer, and the panel needs it as its
             // parent.
             if (!b) return;
             const auto store = val().creditStore();
             // The store is local to this callback, so its goods are copied into a shared list
             // that the panel can go on using after the callback has returned.
             auto goods = std::make_shared<std::vector<std::vector<modules::CreditGood>>>(store.tItems);
             // A missing, zero or negative batch size falls back to 5 in the panel's parameters
             // below.
             const std::int64_t batch = num(val().getData("batchNum"));
             auto panel = gameUI::activityUi::showCreditStore(
                 {.credit = store.credit,
                  // The stages unlock with the beauty's likability.
                  .intimacy = num(recordOf("tMain"), "likability1"),
                  .tStage = store.tStage,
                  .tItems = goods,
                  .batchNum = batch > 0 ? batch : 5,
                  .actionListener =
                      [board](const gameUI::activityUi::CreditBuyRequest& r, gameUI::activityUi::CreditBuyDone done) {
                          // The panel hands over its own completion with each purchase; it gets
                          // the remaining credit and stock from the answer, so the panel updates
                          // without a refresh of the board.
                          val().action12907(r.stage, r.itemId, r.itemCount,
                                            {[done](std::int64_t credit, std::int64_t left) {
                                                 if (done) done(credit, left);
                                             },
                                             board->owner()});
                      },
                  .unlockTitle =
                      std::make_pair(text("ValentineScene_Txt_StageOpen"), text("ValentineScene_Txt_StageLocked"))});
             b->insert(panel.lock());
         },
         board->owner()});
}

// Kind 0 gives the personal tiers and any other kind the alliance tiers. An alliance tier carries
// two award lists, one for the leader and one for the members, where a personal tier fills only
// Awards.
std::vector<gameUI::activityUi::RankTier> tiersOf(int kind) {
    std::vector<gameUI::activityUi::RankTier> out;
    for (const auto& t : val().rankTiers(kind)) {
        gameUI::activityUi::RankTier tier{.Ranks = {t.first, t.last}};
        if (kind == 0) {
            tier.Awards = t.awards;
        } else {
            tier.alliance = true;
            tier.leader = t.awards;
            tier.member = t.memberAwards;
        }
        out.push_back(std::move(tier));
    }
    return out;
}

// Entries that are not objects are skipped, so the rows keep their order but may be fewer than the
// list's entries. A missing list gives no rows.
std::vector<gameUI::gameUi::RankRow> rankRows(const json::object& rank, std::string_view key) {
    std::vector<gameUI::gameUi::RankRow> rows;
    const auto* list = rank.if_contains(key);
    if (!list || !list->is_array()) return rows;
    for (const auto& e : list->get_array()) {
        const auto* o = e.if_object();
        if (!o) continue;
        gameUI::gameUi::RankRow row;
        if (const auto* n = o->if_contains("Name"); n && n->is_string()) row.Name = std::string(n->get_string());
        row.Score = num(*o, "Score");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Never returns null: without a record of the player's own, the result keeps its default values.
std::shared_ptr<gameUI::gameUi::OwnRankRecord> ownRank(const json::object& rank, std::string_view key) {
    const auto* mine = rank.if_contains(key);
    const auto* o = mine ? mine->if_object() : nullptr;
    auto out = std::make_shared<gameUI::gameUi::OwnRankRecord>();
    if (!o) return out;
    out->Ranking = num(*o, "Ranking");
    out->Score = num(*o, "Score");
    // An empty name counts as no name, and the record's default stays.
    if (const auto* n = o->if_contains("Name"); n && n->is_string() && !n->get_string().empty())
        out->Name = std::string(n->get_string());
    return out;
}

// Asks for the ranking first and opens the award panel on the answer, so the panel starts with a
// current rank record.
void openRankAwards(const Ref<ListBoard>& board) {
    val().action12905({[board] {
                           auto* b = board.get();
                           if (!b) return;
                           const auto& rank = recordOf("tRank");
                           // Two slots, one for each ranking. A shorter list leaves the rest as
                           // empty objects, and entries past the second are ignored.
                           std::array<json::object, 2> variables;
                           if (const auto* v = rank.if_contains("tVariable"); v && v->is_array())
                               for (std::size_t i = 0; i < 2 && i < v->get_array().size(); ++i)
                                   if (const auto* o = v->get_array()[i].if_object()) variables[i] = *o;
                           const auto* alliance = rank.if_contains("myAllianceName");
                           // The two isAchieve flags are true as soon as their key is in the
                           // record, whatever its value, while the hasGet flags need a value other
                           // than zero.
                           auto award = gameUI::activityUi::drawAward(
                               {.singleAward = tiersOf(0),
                                .allianceAward = tiersOf(1),
                                .singleRank = rankRows(rank, "singleRank"),
                                .allianceRank = rankRows(rank, "allianceRank"),
                                .mySingleRank = ownRank(rank, "mySingleRank"),
                                .myAllianceRank = ownRank(rank, "myAllianceRank"),
                                .myAllianceName = alliance && alliance->is_string()
                                                      ? std::string(alliance->get_string())
                                                      : std::string(),
                                .isInReceiveTime = val().isAwardTime(),
                                .ActionListener =
                                    [board](const json::object& claim, std::function<void()> onClaimed) {
                                        // The claim is marked by the board; the rank record is asked for again.
                                        val().action12909(claim, {[onClaimed] {
                                                                      if (onClaimed) onClaimed();
                                                                      // Belongs to the module's owner and not to the
                                                                      // board's, so the record's update doesn't depend on
                                                                      // the board still being open. The callback is empty
                                                                      // because the request serves only to renew the
                                                                      // record.
                                                                      val().action12905({[] {}, val().owner()});
                                                                  },
                                                                  board->owner()});
                                    },
                                .tVariable = variables,
                                .isAchieveSingleRank = rank.contains("isAchieveSingleRank"),
                                .isAchieveAllianceRank = rank.contains("isAchieveAllianceRank"),
                                .hasGetSingleAward = num(rank, "hasGetSingleAward") != 0,
                                .hasGetAllianceAward = num(rank, "hasGetAllianceAward") != 0,
                                .tRedKey = {ValentineMod::kRedKey, ValentineMod::kRedKey},
                                .updateRankRedBall = [board](const platform::TouchEvent*) { refresh(board); }});
                           b->insert(award.lock());
                       },
                       board->owner()});
}

// The festival's configured achievements, from the configuration of the entered window.
json::value achievementConfigs() {
    // The configurations cover several windows of the festival, keyed by entry; the entered one is
    // found by comparing ActivityId as a number.
    const auto* cfgs = modules::cachedActivityCfgs(ui().client(), "ValentineActivity");
    const auto id = act().ActivityId;
    if (cfgs)
        for (const auto& kv : *cfgs) {
            const auto* o = kv.value().if_object();
            if (!o || !o->contains("ActivityId") || num(&o->at("ActivityId")) != num(&id)) continue;
            // A matching window without the list doesn't end the search. If none has it, the
            // caller gets an empty array and not null.
            if (const auto* list = o->if_contains("AchievementConfigs")) return *list;
        }
    return json::array{};
}

// The achievements: the progress (17101) over the configuration and `TcValentineAchievementCfg`; a claim sends 17102.
void openAchievements(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    // The activity and the owner are taken now and copied into the callback, so the answer and
    // later claims refer to the same window as the request.
    const auto activity = act();
    const auto owner = b->owner();
    auto& hub = frame::mod<modules::ActivityMod>();
    hub.action17101(activity, {[board, activity, owner](const json::value& answer) {
                                   auto* shown = board.get();
                                   if (!shown) return;
                                   // The table's texts are dictionary keys: a copy of its rows takes their texts.
                                   auto descs = frame::mod<session::DataMod>().getTcData<modules::AchievementDesc>(
                                       "TcValentineAchievementCfg");
                                   // Done on every opening, so the texts follow the language that
                                   // is current at that moment.
                                   for (auto& d : descs) d.Desc = text(d.Desc);
                                   auto lists =
                                       std::make_shared<modules::AchievementLists>(modules::resetAchievementData(
                                           answer, achievementConfigs(), descs, std::string(ui().langCode())));
                                   auto panel = gameUI::activityUi::drawAchievement(
                                       {.data = lists,
                                        .tKey = {ValentineMod::kRedKey, ValentineMod::kRedKey},
                                        .btnListener = gameUI::activityUi::hubAchievementClaim(activity, owner),
                                        .closeListener = [board](const platform::TouchEvent*) { refresh(board); }});
                                   shown->insert(panel.lock());
                               },
                               owner});
}

// Rows of the tabs.

std::vector<ListRow> wreathRows(const Ref<ListBoard>& self) {
    std::vector<ListRow> rows;
    const auto& w = recordOf("tWreath");
    // Until the wreath record arrives there are no rows at all, and the board can show its empty
    // text.
    if (w.empty()) return rows;
    const auto* name = w.if_contains("gradeName");
    const std::string grade = name && name->is_string() ? std::string(name->get_string()) : "";
    const std::int64_t f = num(w, "fIndex");
    const auto counts = listOf(w, "tFlowerNum");
    // An index outside the list counts as none held, so the head row can be drawn before a flower
    // is chosen.
    const std::int64_t held = f >= 1 && f <= std::int64_t(counts.size()) ? counts[std::size_t(f - 1)] : 0;
    // The score shown is the base plus the extra: a score of 120 with a scoreExtra of 30 reads
    // 150. A wreath without a grade shows a dash.
    ListRow head{.picture = kIcon,
                 .title = langFill("ValentineScene_Txt_Wreath", {{"score", num(w, "score") + num(w, "scoreExtra")},
                                                                 {"grade", grade.empty() ? "-" : grade}}),
                 .text = langFill("ValentineScene_Txt_Current", {{"flower", flowerName(f)}, {"num", held}}),
                 .buttonText = text("ValentineScene_Btn_NextFlower"),
                 .button2Text = text("ValentineScene_Btn_Finish")};
    head.onButton = [self] { nextFlower(self); };
    head.onButton2 = [self] { finishWreath(self); };
    rows.push_back(std::move(head));

    const auto& m = recordOf("tMain");
    const auto* wife = m.if_contains("wifeName");
    ListRow gifts{.picture = kIcon,
                  .title = langFill("ValentineScene_Txt_Gifts",
                                    {{"name", wife && wife->is_string() ? std::string(wife->get_string()) : ""}}),
                  .text = langFill("ValentineScene_Txt_Held",
                                   {{"wreaths", num(m, "wreathNum")}, {"bouquets", num(m, "bouquetNum")}}),
                  .buttonText = text("ValentineScene_Btn_SendWreath"),
                  .button2Text = text("ValentineScene_Btn_SendBouquet")};
    gifts.onButton = [self] { sendGift(self, kSendWreath); };
    gifts.onButton2 = [self] { sendGift(self, kSendBouquet); };
    rows.push_back(std::move(gifts));

    const auto positions = listOf(w, "tIndex");
    // Each entry of tIndex is the flower index at that position, and 0 or less means that the
    // position is free. The position itself is the entry's place plus 1, both in the title and in
    // what place sends.
    for (std::size_t p = 0; p < positions.size(); ++p) {
        const std::int64_t at = positions[p];
        ListRow row{.title = langFill("ValentineScene_Txt_Position", {{"num", std::int64_t(p + 1)}}),
                    .text = at > 0 ? flowerName(at) : text("ValentineScene_Txt_Empty"),
                    .buttonText = text("ValentineScene_Btn_Place")};
        // A filled position shows the flower as an item, a free one the festival's icon. The place
        // button is there in both cases.
        if (at > 0)
            row.item = IconItem::fromAward({.itemId = ValentineMod::kFlowerBase + at, .num = 1});
        else
            row.picture = kIcon;
        row.onButton = [self, position = std::int64_t(p + 1)] { place(self, position); };
        rows.push_back(std::move(row));
    }
    return rows;
}

// One row per flower kind, including kinds with none held; bind does the refusing.
std::vector<ListRow> flowerRows(const Ref<ListBoard>& self) {
    std::vector<ListRow> rows;
    const auto& w = recordOf("tWreath");
    const auto counts = listOf(w, "tFlowerNum");
    const auto scores = listOf(w, "tFlowerScore");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::int64_t f = std::int64_t(i + 1);
        // The two lists are read side by side, and a kind without a configured score shows 0
        // instead of reading past the end.
        ListRow row{.item = IconItem::fromAward({.itemId = ValentineMod::kFlowerBase + f, .num = counts[i]}),
                    .title = flowerName(f),
                    .text = langFill("ValentineScene_Txt_Flower",
                                     {{"num", counts[i]}, {"score", i < scores.size() ? scores[i] : 0}}),
                    .buttonText = text("ValentineScene_Btn_Bind")};
        row.onButton = [self, f] { bind(self, f); };
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> shopRows(const Ref<ListBoard>& self, const std::shared_ptr<ValentineView>& view) {
    // Sends the request on the tab's first showing and carries on without waiting. The credit
    // store's row is there at once; the flowers join it when the answer refreshes the board.
    if (!view->shopAsked) askShop(self, view);
    std::vector<ListRow> rows;
    ListRow credit{.picture = kIcon,
                   .title = text("ValentineScene_Txt_CreditStore"),
                   .text = text("ValentineScene_Txt_CreditStoreText"),
                   .buttonText = text("ValentineScene_Btn_Open")};
    credit.onButton = [self] { openCreditStore(self); };
    rows.push_back(std::move(credit));
    const auto& shop = recordOf("tShop");
    const auto prices = listOf(shop, "tPrice"), left = listOf(shop, "tNum");
    const std::int64_t batch = num(shop, "batchNum");
    // Stops at the shorter of the two lists, so a flower is offered only if both its price and its
    // stock are known.
    for (std::size_t i = 0; i < prices.size() && i < left.size(); ++i) {
        const std::int64_t f = std::int64_t(i + 1);
        ListRow row{.item = IconItem::fromAward({.itemId = ValentineMod::kFlowerBase + f, .num = 1}),
                    .title = flowerName(f),
                    .text = langFill("ValentineScene_Txt_Price", {{"price", prices[i]}, {"left", left[i]}}),
                    .buttonText = text("ValentineScene_Btn_Buy")};
        row.onButton = [self, view, f] { buy(self, view, f, 1); };
        // With a batch of 1 or none given, the second button would be pointless or a copy of the
        // first, so it is left out.
        if (batch > 1) {
            row.button2Text = langFill("ValentineScene_Btn_BuyBatch", {{"num", batch}});
            row.onButton2 = [self, view, f, batch] { buy(self, view, f, batch); };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Three fixed rows: the rank awards, the festival score and the achievements. Each opens or asks
// for its data only when its button is pressed.
std::vector<ListRow> rankRowsOfTab(const Ref<ListBoard>& self, const std::shared_ptr<ValentineView>& view) {
    std::vector<ListRow> rows;
    ListRow awards{.picture = kIcon,
                   .title = text("ValentineScene_Txt_RankAwards"),
                   .text = langFill("ValentineScene_Txt_MyRank", {{"rank", num(recordOf("tMain"), "rank")}}),
                   .buttonText = text("ValentineScene_Btn_Open")};
    awards.onButton = [self] { openRankAwards(self); };
    rows.push_back(std::move(awards));
    // The score is unknown until the player asks for it. Zero is a real score, which is why the
    // test is for a negative value.
    ListRow score{.picture = kIcon,
                  .title = text("ValentineScene_Txt_FestivalScore"),
                  .text = view->festivalScore < 0
                              ? text("ValentineScene_Txt_ScoreUnknown")
                              : langFill("ValentineScene_Txt_Score", {{"score", view->festivalScore}}),
                  .buttonText = text("ValentineScene_Btn_Refresh")};
    score.onButton = [self, view] {
        val().action12908({[self, view](std::int64_t s) {
                               // Kept in the shared view, because the refresh builds new rows and
                               // a value held by this row would be lost.
                               view->festivalScore = s;
                               refresh(self);
                           },
                           self->owner()});
    };
    rows.push_back(std::move(score));
    ListRow deeds{.picture = kIcon,
                  .title = text("ValentineScene_Txt_Achievements"),
                  .text = text("ValentineScene_Txt_AchievementsText"),
                  .buttonText = text("ValentineScene_Btn_See")};
    deeds.onButton = [self] { openAchievements(self); };
    rows.push_back(std::move(deeds));
    return rows;
}

// Drawn above the tabs with the same content for each of them: the likability and the boxes, then
// the festival's state.
void header(ListBoard& board, platform::Group& group) {
    const auto& m = recordOf("tMain");
    board.addHeaderLine(
        group,
        langFill("ValentineScene_Txt_Header",
                 {{"like", num(m, "likability1")}, {"need", num(m, "likability2")}, {"boxes", num(m, "awardNum")}}),
        20, 24, 1001);
    // The order decides when windows overlap: the activity time wins over the award time, and the
    // preview text appears only when neither applies.
    const char* state = val().isActivityTime()  ? "ActivityScreen_Txt_Running"
                        : val().isAwardTime()   ? "ActivityScreen_Txt_Award"
                        : val().isDisplayTime() ? "ValentineScene_Txt_Preview"
                                                : "ActivityScreen_Txt_NoEvent";
    board.addHeaderLine(group, text(state), 62, 22, 1001);
}

}  // namespace

// Creates the board with its shared view. The rows callback holds the view, so it lasts through
// every rebuild and is dropped with the board.
Ref<ListBoard> newValentineBoard(std::function<void()> onClose) {
    auto view = std::make_shared<ValentineView>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("ValentineScene_Title"),
                                      .tabs = {text("ValentineScene_Tab_Wreath"), text("ValentineScene_Tab_Flowers"),
                                               text("ValentineScene_Tab_Shop"), text("ValentineScene_Tab_Rank")},
                                      .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
                                          auto self = b.self();
                                          // The guide waits until the festival has been entered.
                                          // Its first part swaps the wreath's values and puts them
                                          // back afterwards, which would make no sense on records
                                          // that haven't arrived.
                                          if (!recordOf("tMain").empty()) guidePart(self, view, tab);
                                          switch (tab) {
                                              case kFlowerTab:
                                                  return flowerRows(self);
                                              case kShopTab:
                                                  return shopRows(self, view);
                                              case kRankTab:
                                                  return rankRowsOfTab(self, view);
                                              // Takes kWreathTab, and any number outside the other
                                              // tabs as well.
                                              default:
                                                  return wreathRows(self);
                                          }
                                      },
                                      .header = [](ListBoard& b, platform::Group& g, int) { header(b, g); },
                                      .headerHeight = 100,
                                      .emptyText = text("ActivityScreen_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kSceneName;
    // Opened without an entry (a notice, the catalogue): the festival is entered here.
    if (recordOf("tMain").empty() && val().getActivity())
        val().action12901({[self = board->self()](const json::value&) { refresh(self); }, board->owner()});
    return board;
}

// Enters the festival first and opens the screen only on the answer, so that the board normally
// finds tMain filled and doesn't enter a second time. The listener becomes the screen's close
// callback.
void openValentine(std::function<void()> listener) {
    auto& mod = val();
    mod.action12901({[listener](const json::value&) {
                         // There is no board yet at this point, so the request is tied to the
                         // module's owner.
                         gameUI::openScreen(
                             {.name = kSceneName, .mode = gameUI::ScreenMode::ModalOverlay, .onClose = listener});
                     },
                     mod.owner()});
}

void defineValentineScene(frame::FeatureRegistry& registry) {
    using gameUI::skipScene::JumpParams;
    // Registers the screen under kSceneName, the name that openValentine opens. Each opening
    // builds a new board and passes the jump's callBackFunc on as its close callback.
    gameUI::gameUi::defineViewScene(
        registry.scenes(), registry.catalogue(), kSceneName, frame::ScreenKind::Overlay,
        [](const JumpParams& p) { return Ref<platform::Group>(newValentineBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::valentineScene
