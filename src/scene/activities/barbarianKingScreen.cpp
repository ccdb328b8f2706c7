/*
 * Builds the barbarian king's board: tab 1 lists the attacks, tab 2 the boss's boxes and tab 3 the
 * shop, under a header that changes with the tab. newBarbarianKingBoard gives the list board a
 * rows and a header callback, which read the module's present state at each build; handlers send a
 * numbered action and refresh the board once it is answered. One BarbarianView, shared by these
 * callbacks and the windows opened from them, carries the score, the bought list and the vitality
 * strip from one build to the next. Windows that wait for an answer check the board's Ref again
 * before they are added.
 */
#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawActPoster.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/drawEnergy.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/foodShop.hpp"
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

// The barbarian king.

modules::BarbarianKingMod& barbarian() { return frame::mod<modules::BarbarianKingMod>(); }

// The award period counts as not running here: attacks are then gray and answer with the ended
// notice, while claims of boxes and purchases do not ask this.
bool barbarianRunning() { return barbarian().judgeActState() == modules::kActRunning; }

/// The item whose icon stands for the vitality.
constexpr std::int64_t kVitalityItem = 7;

// One row for each configured attack. The vitality is read once per build, so the gray state of
// the buttons is as old as the last refresh.
std::vector<ListRow> barbarianAttacks(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto& attacks =
        frame::mod<session::DataMod>().getTcData<modules::BarbarianAttack>("TcBarbarianKingAttackCfg");
    const std::int64_t vitality = barbarian().state().Vitality;
    for (const auto& a : attacks) {
        // An attack is open when the vitality at least equals its cost: with 12 left, a cost of 12
        // stays lit and a cost of 13 turns gray.
        ListRow row{.picture = "assets/unpack/activity/icon/barbarian.png",
                    .title = text(a.Desc),
                    .text = langFill("BarbarianKingScene_Txt_Cost", {{"vitality", a.Vitality}, {"damage", a.Damage}}),
                    .buttonText = text("BarbarianKingScene_Btn_Attack"),
                    .buttonGray = !barbarianRunning() || vitality < a.Vitality};
        // The type is copied into the handler, as the loop's reference to the configuration row
        // ends with the loop. The period is tested again at the press because the activity can end
        // while the row is on screen.
        row.onButton = [self, type = a.AttackType] {
            if (!barbarianRunning()) return ended();
            // The callback takes no answer; the outcome is read from the module's state. The
            // violent notice is tested there before the refresh rebuilds the rows and the header
            // from that same state.
            barbarian().action17002(type, {[self] {
                                               if (barbarian().state().IsViolent)
                                                   toast(text("BarbarianKingScene_Txt_Violent"));
                                               refresh(self);
                                           },
                                           self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// One row for each stage of the server's BossStageAwards object, whose keys are blood percentages
// and whose values are award lists. Without that object the list is empty and the board can fall
// back on its empty text.
std::vector<ListRow> barbarianBoxes(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* stages = barbarian().getActServerData("BossStageAwards");
    if (!stages || !stages->is_object()) return rows;
    const auto status = barbarian().boxAwardStatus();
    const double blood = barbarian().getBossBlood();
    std::int64_t i = 0;
    for (const auto& kv : stages->get_object()) {
        // Counts the stages from 1 in the order the object holds them. This number, not the
        // percentage, is what the claim sends, and status keeps the same stage at i - 1, so
        // skipping or sorting stages here would claim the wrong box.
        ++i;
        std::int64_t percent = 0;
        jsondetail::keyToInteger(kv.key(), percent);
        ListRow row{.title = langFill("BarbarianKingScene_Txt_Box", {{"percent", percent}}),
                    .awards = iconsOf(kv.value())};
        // A status of 1 marks a claimed box. The size test comes first because status can be
        // shorter than the stage list; a stage beyond its end is treated as not yet claimed.
        if (std::size_t(i) <= status.size() && status[std::size_t(i - 1)] == 1) {
            row.state = text("Public_Completed");
        } else {
            row.buttonText = text("LanternScene_Btn_Claim");
            // The blood is a share from 0 to 1 and the key a whole percentage. For the 50 box,
            // blood of 0.6 gives 60 > 50 and a gray button; at 0.5 the two are equal and the
            // button lights.
            row.buttonGray = blood * 100 > double(percent);
            row.onButton = [self, i] {
                // The claim (17006) is followed by 17005, and the claim effect runs after that
                // second answer, so the rows are not redrawn between the two.
                barbarian().action17006(i, {[self] {
                                                barbarian().action17005({[self] { claimed(self); }, self->owner()});
                                            },
                                            self->owner()});
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// What the module's state does not hold for this board. It is kept behind a shared pointer because
// rows and headers are rebuilt on refresh, while pending answers and open shop windows still need
// the same score and bought list.
struct BarbarianView {
    json::value bought = json::array{};
    std::int64_t score = 0;
    bool asked = false;
    Ref<gameUI::activityUi::EnergyStrip> energy;  ///< the vitality strip of the attack tab
};

// Builds the shop rows at once from what the view holds and asks the server for the rest. Until
// the first answer the score is 0 and the bought list empty, so goods with a price show gray; the
// answer then refreshes the board and the rows are built again.
std::vector<ListRow> barbarianShop(ListBoard& board, const std::shared_ptr<BarbarianView>& view) {
    auto self = board.self();
    auto& king = barbarian();
    const auto* id = king.getActServerData("Id");
    // A missing id becomes a JSON null. The value is copied, so a later purchase names the same
    // activity as the rows it was made from.
    const json::value activityId = id ? *id : json::value(nullptr);
    if (!view->asked) {
        // Set before the request goes out, not in its answer. The answer refreshes the board,
        // which runs this function again; if the flag were still clear, each answer would start
        // another request without end.
        view->asked = true;
        king.action17401(activityId, modules::BarbarianKingMod::kKind,
                         {[self, view](const json::value& answer) {
                              if (const auto* a = answer.if_object()) {
                                  view->score = num(*a, "Score");
                                  // A reply without BuyList leaves the former list in place
                                  // instead of emptying it, which would show the goods as not
                                  // bought.
                                  if (const auto* b = a->if_contains("BuyList")) view->bought = *b;
                              }
                              refresh(self);
                          },
                          self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& r : king.getShopData(view->bought)) {
        ListRow row{.item = IconItem::fromAward({.itemId = r.itemId, .num = 1}),
                    .title = langFill("ActivityScreen_Txt_Price", {{"price", r.score}}),
                    .text = langFill("ActivityScreen_Txt_Left", {{"have", r.left}, {"need", r.limit}}),
                    .buttonText = text("ActivityScreen_Btn_Exchange"),
                    .buttonGray = r.left <= 0 || view->score < r.score};
        row.onButton = [self, view, activityId, r] {
            // The remaining count is the one copied when the row was built, but the score is read
            // from the shared view at the press, so points spent meanwhile in the shop window
            // count here too.
            if (r.left <= 0 || view->score < r.score) return toast(text("ActivityScreen_Txt_CannotExchange"));
            barbarian().action17402(activityId, modules::BarbarianKingMod::kKind, r.itemId, 1,
                                    {[self, view](const json::value&) {
                                         // Cleared before the claim effect, so that the next build
                                         // of the rows fetches the new score and bought list. The
                                         // other way round, a rebuild started by the effect would
                                         // still find the flag set and show the old numbers.
                                         view->asked = false;
                                         claimed(self);
                                     },
                                     self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The boss's blood against its box stages: a box opens as the blood falls to its share.
void barbarianBoxBar(ListBoard& board, platform::Group& header) {
    // Reads the same object in the same order as barbarianBoxes, so box numbers agree between the
    // bar and the rows.
    const auto* stages = barbarian().getActServerData("BossStageAwards");
    if (!stages || !stages->is_object()) return;
    std::vector<double> milestones;
    std::vector<json::value> awards;
    for (const auto& kv : stages->get_object()) {
        std::int64_t percent = 0;
        jsondetail::keyToInteger(kv.key(), percent);
        // Percentages become shares, to match the blood and the bar's maxValue of 1: a key of 70
        // puts its box at 0.7.
        milestones.push_back(double(percent) / 100);
        awards.push_back(kv.value());
    }
    // A copy of the claim status taken for this bar. It does not follow the module; a new header
    // build makes a new bar with a new copy.
    auto status = std::make_shared<std::vector<int>>(barbarian().boxAwardStatus());
    auto self = board.self();
    auto bar = gameUI::gameUi::createBarbarianKingProgessBar(
        {.tCoordinate = milestones,
         .maxValue = 1,
         .initValue = barbarian().getBossBlood(),
         .activityData = status,
         .getAwardDirection = -1,
         .ActionListener =
             [self](int index, gameUI::gameUi::ClaimDone done) {
                 // The index counts from 1, as in the rows, and goes to the server unchanged. The
                 // bar's done callback runs on the claim's own answer, before 17005 is sent, so
                 // the bar need not wait for the second answer.
                 barbarian().action17006(index,
                                         {[self, done] {
                                              done(json::value(nullptr));
                                              barbarian().action17005({[self] { claimed(self); }, self->owner()});
                                          },
                                          self->owner()});
             },
         .showAwardListener =
             [self, awards](int index) {
                 // The awards are captured by value, as the vector is local to this function. The
                 // check rejects 0 and numbers past the end before index - 1 is taken: of three
                 // boxes, 1 to 3 read entries 0 to 2.
                 if (index < 1 || std::size_t(index) > awards.size()) return;
                 gameUI::rewardUI::showAwardPreview(
                     {.parent = Ref<platform::Group>(self),
                      .itemList = modules::readAwardPairs(awards[std::size_t(index - 1)])});
             },
         .progress_x = ui().HALF_W() - 240,
         .progress_y = 120,
         .barPath = "assets/unpack/progress/progress11_over.png",
         .progressWidth = 480});
    bar->name = "bossBoxBar";
    header.insert(bar.lock());
}

// Opens the shop as a window over the board, from the score and bought list the view holds at that
// moment. It sends no 17401 itself and relies on barbarianShop for them, so a window opened before
// that answer starts with a score of 0.
void openBarbarianShop(const Ref<ListBoard>& board, const std::shared_ptr<BarbarianView>& view) {
    auto* b = board.get();
    if (!b) return;
    auto& king = barbarian();
    const auto* id = king.getActServerData("Id");
    const json::value activityId = id ? *id : json::value(nullptr);
    std::vector<gameUI::gameUi::ShopEntry> entries;
    for (const auto& r : king.getShopData(view->bought))
        entries.push_back({.itemId = r.itemId, .limit = r.limit, .price = r.score, .left = r.left});
    auto shop = gameUI::gameUi::createIntegralShop(
        {.dataList = entries,
         .integral = view->score,
         .btnListener =
             [view, activityId](const gameUI::gameUi::ShopEntry& e, gameUI::gameUi::ShopCell& cell, std::int64_t n,
                                std::function<void()> update) {
                 // The price is tested for the whole amount: with a score of 500 and a price of
                 // 120, four cost 480 and pass, five cost 600 and are refused before a request is
                 // sent.
                 if (e.left <= 0 || view->score < e.price * n) return toast(text("ActivityScreen_Txt_CannotExchange"));
                 // The cell arrives as a plain reference, which must not be kept until the answer.
                 // The Ref made here can be tested then, and the request is given the cell's owner
                 // rather than the board's.
                 auto c = Ref<gameUI::gameUi::ShopCell>(
                     std::static_pointer_cast<gameUI::gameUi::ShopCell>(cell.shared_from_this()));
                 barbarian().action17402(activityId, modules::BarbarianKingMod::kKind, e.itemId, n,
                                         {[view, c, e, n, update](const json::value& answer) {
                                              const auto* a = answer.if_object();
                                              // The server's score wins when the answer has one.
                                              // Otherwise the cost is taken off locally: 500 less
                                              // three at 120 leaves 140. The view is written
                                              // before the cell and update() run, since the
                                              // window's getIntegral reads the score from it.
                                              view->score = a && a->contains("Score") ? num(*a, "Score")
                                                                                      : view->score - e.price * n;
                                              if (a)
                                                  if (const auto* bl = a->if_contains("BuyList")) view->bought = *bl;
                                              // The local count is a fallback: from 5 left, buying
                                              // 2 gives 3. If the item is still in the shop data,
                                              // the count worked out from the bought list replaces
                                              // it, so BuyList must be stored before this loop.
                                              std::int64_t left = e.left - n;
                                              for (const auto& r : barbarian().getShopData(view->bought))
                                                  if (r.itemId == e.itemId) left = r.left;
                                              if (auto* cc = c.get()) {
                                                  cc->upDateScore(view->score);
                                                  cc->upDataLimitInfo(left, e.limit);
                                                  cc->upDateBtn(left);
                                              }
                                              update();
                                              view->asked = false;  // the list board asks for the bought list again
                                              gameUI::gameUi::createRewardPrompt();
                                          },
                                          c->owner()});
             },
         .getIntegral = [view] { return view->score; }});
    b->insert(shop.lock());
}

// Names the activity for the shared activity module's actions. The id is looked up at each call
// and is a JSON null while the server data has none.
modules::ActivityMod::ActRef barbarianAct() {
    const auto* id = barbarian().getActServerData("Id");
    return {.ActivityId = id ? *id : json::value(nullptr), .ActivityType = modules::BarbarianKingMod::kKind};
}

// The achievements of the barbarian king: the progress from 17101, merged with the configuration; a claim sends 17102.
// What the activity has paid so far, one day a row, from the server's award records.
void openBarbarianHistory(const Ref<ListBoard>& board) {
    // The board is tested twice: now, for an owner to send the request with, and again in the
    // answer, since it can be gone by the time the days arrive.
    auto* b = board.get();
    if (!b) return;
    frame::mod<modules::ActivityMod>().action17301(
        barbarianAct(), false,
        {[board](const std::vector<modules::AwardDay>& days) {
             auto* shown = board.get();
             if (!shown) return;
             shown->insert(gameUI::activityUi::drawHistoryAward({.tHistory = days}).lock());
         },
         b->owner()});
}

void openBarbarianAchievements(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    const auto act = barbarianAct();
    // Kept by value, as both this request and the claims made later from the panel use it; b
    // itself must not be carried into the callback.
    const auto owner = b->owner();
    frame::mod<modules::ActivityMod>().action17101(
        act, {[board, act, owner](const json::value& answer) {
                  auto* shown = board.get();
                  if (!shown) return;
                  const auto* cfg = barbarian().getActServerData("AchievementConfigs");
                  // Joins the player's progress from the answer with the server's configuration
                  // and the named table. Without a server configuration an empty array is passed,
                  // so the panel still opens. Closing it refreshes the board beneath.
                  auto lists = std::make_shared<modules::AchievementLists>(
                      frame::mod<modules::ActivityMod>().resetAchievementData(
                          answer, cfg ? *cfg : json::value(json::array{}), "TcBarbarianKingActivityAchievement"));
                  using Keys = modules::BarbarianKingMod;
                  auto panel = gameUI::activityUi::drawAchievement(
                      {.data = lists,
                       .tKey = {Keys::kHintKeys[0], Keys::kHintKeys[1]},
                       .btnListener = gameUI::activityUi::hubAchievementClaim(act, owner),
                       .closeListener = [board](const platform::TouchEvent*) { refresh(board); }});
                  shown->insert(panel.lock());
              },
              owner});
}

// The food shop of the vitality: bought with gold or silver, used from the warehouse.
void openFoodShop(const Ref<ListBoard>& board, const std::shared_ptr<BarbarianView>& view) {
    auto& king = barbarian();
    const auto* rows = king.getActServerData("VitalityItemConfs");
    // The callbacks look the module up again at each call instead of capturing the local
    // reference. Missing food configurations are passed as an empty array.
    gameUI::activityUi::foodShop(
        {.parent = Ref<platform::Group>(board),
         .activetyParams = barbarianAct(),
         .foodConfigs = rows ? *rows : json::value(json::array{}),
         .getOtherData = [](std::string_view key) { return barbarian().getOtherData(key); },
         .setOtherData = [](std::string_view key, json::value v) { barbarian().setOtherData(key, std::move(v)); },
         .checkIsOver = [] { return barbarianRunning(); },
         .itemId = kVitalityItem,
         .useItemListener =
             [view](std::int64_t energy) {
                 // The vitality is stored before the strip is updated, because the strip reads it
                 // back through getVitality. The strip is tested first: it belongs to a header,
                 // which can have been rebuilt or removed while the shop was open.
                 barbarian().setVitality(energy);
                 if (auto* strip = view->energy.get()) strip->updateEnergy({.isUseItem = true});
             },
         .closeListener = [board] { refresh(board); }});
}

// Kind 0 is the personal rank, with one award list for each tier; the other kind is the alliance
// rank, where leader and members have separate lists. The field not filled stays empty, so a tier
// must go to the board's list of its own kind.
std::vector<gameUI::activityUi::RankTier> tiersOf(int kind) {
    std::vector<gameUI::activityUi::RankTier> out;
    for (const auto& t : barbarian().rankTiers(kind)) {
        gameUI::activityUi::RankTier tier{.Ranks = {t.first, t.last}};
        if (kind == 0) {
            tier.Awards = t.awards;
        } else {
            tier.leader = t.awards;
            tier.member = t.memberAwards;
        }
        out.push_back(std::move(tier));
    }
    return out;
}

/// The rows of a 17203 list {RankList: [{Name, Score, RoleId}]}.
std::vector<gameUI::gameUi::RankRow> rankRows(const json::value& answer, std::string_view list) {
    // Each level is tested before it is entered, so an answer with a missing or wrongly typed list
    // gives no rows. An entry that is no object is skipped; one that lacks a name or a RoleId
    // still gets a row, with that field left at its default.
    std::vector<gameUI::gameUi::RankRow> rows;
    const auto* a = answer.if_object();
    const auto* l = a ? a->if_contains(list) : nullptr;
    const auto* ranked = l && l->is_object() ? l->get_object().if_contains("RankList") : nullptr;
    if (!ranked || !ranked->is_array()) return rows;
    for (const auto& e : ranked->get_array()) {
        const auto* o = e.if_object();
        if (!o) continue;
        gameUI::gameUi::RankRow row;
        if (const auto* n = o->if_contains("Name"); n && n->is_string()) row.Name = std::string(n->get_string());
        row.Score = num(*o, "Score");
        if (const auto* id = o->if_contains("RoleId")) {
            std::string rid;
            jsondetail::readString(*id, rid);
            row.RId = rid;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

using ActAnswer = modules::ActivityMod::Answer;

/// The alliance's standing (17201) and its claim record (17204), for the rank award board's alliance tab.
void askAllianceStanding(const modules::ActivityMod::ActRef& act, const Owner& owner, const json::value& lists,
                         std::function<void(gameUI::activityUi::AllianceData)> done) {
    // The two requests run one after the other, both with rank type 1, and done is called once,
    // after the second. The first answer is captured by value because it must last until the claim
    // record arrives.
    frame::mod<modules::ActivityMod>().action17201(
        act, 1,
        ActAnswer(
            [act, owner, lists, done](const json::value& mine) {
                frame::mod<modules::ActivityMod>().action17204(
                    act, 1,
                    ActAnswer(
                        [lists, done, mine](const json::value& taken) {
                            const auto* a = mine.if_object();
                            // An answer that is no object counts as place 0, the value for an
                            // unranked alliance, and the module is asked with that place whether
                            // an award is due.
                            const std::int64_t r = a ? num(*a, "Ranking") : 0;
                            std::string name;
                            if (const auto* n = a ? a->if_contains("Name") : nullptr; n && n->is_string())
                                name = std::string(n->get_string());
                            const auto* t = taken.if_object();
                            done({.allianceName = name,
                                  .allianceRank = {.Ranking = r, .Score = a ? num(*a, "Score") : 0},
                                  .allianceRankRows = rankRows(lists, "AllianceRankList"),
                                  .isAchieveAllianceRank = barbarian().judgeCanGetAward(1, r),
                                  .hasGetAllianceAward = t && num(*t, "HasGet") == 1});
                        },
                        owner));
            },
            owner));
}

/// The rank award board over `board`, from the lists, the personal standing and its claim record as answered.
void showRankAwards(const Ref<ListBoard>& board, const modules::ActivityMod::ActRef& act, const Owner& owner,
                    const json::value& lists, const json::value& me, const json::value& got) {
    // Three answers have passed since the button was pressed, and the board can have closed during
    // any of them.
    if (!board.get()) return;
    const auto* m = me.if_object();
    const std::int64_t rank = m ? num(*m, "Ranking") : 0;
    const auto* g = got.if_object();
    // One record for each tab. Their AwardType, 0 personal and 1 alliance, comes back in the claim
    // handler, which sends it with 17202; it must match the kinds given to tiersOf and
    // judgeCanGetAward.
    json::object personal{{"ActivityId", act.ActivityId}, {"AwardType", 0}};
    json::object alliance{{"ActivityId", act.ActivityId}, {"AwardType", 1}};
    gameUI::activityUi::drawAward(
        {.singleAward = tiersOf(0),
         .allianceAward = tiersOf(1),
         .singleRank = rankRows(lists, "SingleRankList"),
         .allianceRank = rankRows(lists, "AllianceRankList"),
         .mySingleRank = std::make_shared<gameUI::gameUi::OwnRankRecord>(
             gameUI::gameUi::OwnRankRecord{.Ranking = rank, .Score = m ? num(*m, "Score") : 0}),
         .isInReceiveTime = barbarian().judgeActState() == modules::kActAward,
         .ActionListener =
             [act, owner](const json::object& v, std::function<void()> onClaimed) {
                 frame::mod<modules::ActivityMod>().action17202(
                     act, num(v, "AwardType"), ActAnswer([onClaimed](const json::value&) { onClaimed(); }, owner));
             },
         .tVariable = {personal, alliance},
         .isAchieveSingleRank = barbarian().judgeCanGetAward(0, rank),
         .hasGetSingleAward = g && num(*g, "HasGet") == 1,
         .tRedKey = {modules::BarbarianKingMod::kHintKeys[2], modules::BarbarianKingMod::kHintKeys[3]},
         .updateRankRedBall = [board](const platform::TouchEvent*) { refresh(board); },
         .isNeedPullAllianceData = true,
         .allianceDataAction =
             [act, owner, lists](std::function<void(gameUI::activityUi::AllianceData)> done) {
                 // The alliance's data is fetched when the award board asks for it, so opening the
                 // board costs no alliance requests. The lists already answered are captured and
                 // used again for its rank rows.
                 askAllianceStanding(act, owner, lists, std::move(done));
             },
         .gParent = Ref<platform::Group>(board)});
}

/// The rank award board: the lists (17203), the personal standing (17201) and its claim record (17204) first; the
/// alliance's standing when its tab or the rankings first show. A claim sends 17202 with the tab's rank type.
void openRankAwards(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    const auto act = barbarianAct();
    const auto owner = b->owner();
    auto& hub = frame::mod<modules::ActivityMod>();
    // Each request is sent from the answer to the one before, and each callback captures the
    // earlier answers by value, so showRankAwards gets all three together. Type 0 asks for the
    // personal standing and record. If one answer fails to come, the board does not open.
    hub.action17203(act, ActAnswer(
                             [board, act, owner](const json::value& lists) {
                                 frame::mod<modules::ActivityMod>().action17201(
                                     act, 0,
                                     ActAnswer(
                                         [board, act, owner, lists](const json::value& me) {
                                             frame::mod<modules::ActivityMod>().action17204(
                                                 act, 0,
                                                 ActAnswer(
                                                     [board, act, owner, lists, me](const json::value& got) {
                                                         showRankAwards(board, act, owner, lists, me, got);
                                                     },
                                                     owner));
                                         },
                                         owner));
                             },
                             owner));
}

/// The poster: the introduction, the display dates and the preview's ordinary and rare items.
void openPoster(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    std::vector<std::vector<std::int64_t>> groups;
    const auto* preview = barbarian().getOtherData("previewItemCfg");
    if (preview && preview->is_array())
        for (const auto& list : preview->get_array()) {
            // One group for each list, in the configured order, and the amounts are dropped as the
            // poster takes item ids: [[7, 2], [9, 1]] becomes 7 and 9. An empty list still makes a
            // group, which keeps the later groups in their places.
            std::vector<std::int64_t> ids;
            for (const auto& p : pairsOf(list)) ids.push_back(p.itemId);
            groups.push_back(std::move(ids));
        }
    const auto [from, to] = barbarian().getDisplayTimeStr();
    b->insert(gameUI::activityUi::drawActPoster({.awardItemCfg = std::move(groups),
                                                 .introductionStr = text("BarbarianKingScene_Txt_Intro"),
                                                 .startDate = from,
                                                 .endDate = to})
                  .lock());
}

/// The vitality as "current/limit", regained on the server clock; the plus opens the food shop.
void energyStrip(ListBoard& board, platform::Group& header, const std::shared_ptr<BarbarianView>& view) {
    auto& env = frame::mod<session::DataMod>();
    auto self = board.self();
    // The strip holds no vitality of its own here: it reads and writes the module through these
    // callbacks, so the header line, the attack rows and the food shop work from the same number.
    // Settings missing from the environment configuration become 0.
    auto strip = gameUI::activityUi::drawEnergy(
        {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
         .timerKey = "barbarianKingEnergy",
         .getLastRecoveryTime = [] { return barbarian().state().LastRecoveryTime; },
         .setLastRecoveryTime = [](std::int64_t t) { barbarian().setLastRecoveryTime(t); },
         .getVitality = [] { return barbarian().state().Vitality; },
         .setVitality = [](std::int64_t v) { barbarian().setVitality(v); },
         .cdTime = env.getEnvCfg<std::int64_t>("BarbarianEnergyRecoverSeconds").value_or(0),
         .energyLimit = env.getEnvCfg<std::int64_t>("BarbarianEnergyLimit").value_or(0),
         .itemId = kVitalityItem,
         .onClickFoodShop = [self, view] { openFoodShop(self, view); }});
    // Replaces the strip of the former header, so the food shop updates the one now on screen. The
    // shop reads this field when food is used, not when it opens.
    view->energy = strip;
    if (auto* s = strip.get()) {
        s->x = ui().HALF_W() + 150, s->y = 120;
        s->updateEnergy();
    }
}

void barbarianHeader(ListBoard& board, platform::Group& header, int tab, const std::shared_ptr<BarbarianView>& view) {
    auto& king = barbarian();
    // Adding 0.5 before the cut to a whole number rounds the blood: 0.456 shows as 46. The boxes
    // compare the unrounded value, so at 0.504 the header says 50 while the 50 box is still gray.
    board.addHeaderLine(
        header,
        langFill("BarbarianKingScene_Txt_State", {{"blood", std::int64_t(king.getBossBlood() * 100 + 0.5)},
                                                  {"vitality", king.state().Vitality},
                                                  {"score", king.state().selfScore},
                                                  {"rank", placeText(king.state().selfRanking)}}),
        20, 24, 1001);
    const auto [from, to] = king.getDisplayTimeStr();
    board.addHeaderLine(header, periodText(barbarianRunning()) + "  " + from + " - " + to, 62, 22, 1001);
    if (tab == 2) {
        barbarianBoxBar(board, header);
        auto self = board.self();
        headerButton(header, "historyButton", text("Public_Rewards"), ui().SCREEN_W() - 110, 24, 0.7,
                     [self] { openBarbarianHistory(self); });
    }
    // The attack tab fills a grid of two by two around the middle: achievements and vitality at
    // height 120, rank awards and poster at 178. A further row would need more than the board's
    // headerHeight of 210.
    if (tab == 1) {
        auto self = board.self();
        headerButton(header, "achievementButton", text("LanternScene_AchievementDialog_Title_Achievements"),
                     ui().HALF_W() - 150, 120, 0.8, [self] { openBarbarianAchievements(self); });
        energyStrip(board, header, view);
        headerButton(header, "rankAwardButton", text("ActivityScreen_Btn_RankAwards"), ui().HALF_W() - 150, 178, 0.8,
                     [self] { openRankAwards(self); });
        headerButton(header, "posterButton", text("BarbarianKingScene_Btn_Poster"), ui().HALF_W() + 150, 178, 0.8,
                     [self] { openPoster(self); });
    }
    if (tab == 3) {
        auto self = board.self();
        headerButton(header, "shopButton",
                     text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Title"),
                     ui().HALF_W(), 120, 0.8, [self, view] { openBarbarianShop(self, view); });
    }
}

}  // namespace

// Creates the board from the state the module already holds, then brings it up to date. Titles and
// tab names are read once here, while rows and header are built again through their callbacks.
Ref<ListBoard> newBarbarianKingBoard(std::function<void()> onClose) {
    // Both callbacks capture this pointer, so the view lives as long as either of them, or a
    // window or request that also holds it.
    auto view = std::make_shared<BarbarianView>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("BarbarianKingScene_Title"),
         .tabs = {text("BarbarianKingScene_Tab_Attack"), text("BarbarianKingScene_Tab_Boxes"),
                  text("ActivityScreen_Tab_Shop")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             // Tabs count from 1 in the order of the names above. A number other than 2 or 3 gives
             // the attacks, so a new tab needs a branch here and in barbarianHeader.
             if (tab == 2) return barbarianBoxes(b);
             if (tab == 3) return barbarianShop(b, view);
             return barbarianAttacks(b);
         },
         .header = [view](ListBoard& b, platform::Group& h, int tab) { barbarianHeader(b, h, tab, view); },
         .headerHeight = 210,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kBarbarianKingName;
    // The request is sent when the module has a record, and its answer redraws the board. It must
    // follow the creation of the board, whose Ref and owner it uses.
    if (barbarian().hasRecord()) barbarian().action17005({[b = board] { refresh(b); }, board->owner()});
    return board;
}

}  // namespace ost::scene::activities
