#include "scene/activities/activityScreens.hpp"

#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/barbarianKingMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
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

namespace {

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }

std::int64_t num(const json::value* v) {
    std::int64_t out = 0;
    if (v) jsondetail::readInteger(*v, out);
    return out;
}
std::int64_t num(const json::object& o, std::string_view key) { return num(o.if_contains(key)); }

std::vector<IconItem> iconsOf(const std::vector<modules::AwardPair>& pairs) {
    std::vector<IconItem> out;
    for (const auto& p : pairs) out.push_back(IconItem::fromAward(p));
    return out;
}

/// An award list as pairs [[id, num], ...] or as records [{ItemId, Num}, ...].
std::vector<modules::AwardPair> pairsOf(const json::value& list) {
    auto pairs = modules::readAwardPairs(list);
    if (pairs.empty())
        if (const auto* a = list.if_array())
            for (const auto& e : *a)
                if (const auto* o = e.if_object())
                    pairs.push_back({.itemId = num(*o, "ItemId"), .num = num(*o, "Num")});
    return pairs;
}

std::vector<IconItem> iconsOf(const json::value& list) { return iconsOf(pairsOf(list)); }

void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}
void claimed(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->showClaimed();
}
void toast(const std::string& message) { toolkit::common::prompt(message); }
void ended() { toast(text("Public_EventEnd")); }

std::string periodText(bool running) {
    return text(running ? "ActivityScreen_Txt_Running" : "ActivityScreen_Txt_Award");
}

// The lantern festival.

struct LanternView {
    std::shared_ptr<modules::AchievementLists> achievements;
    bool asked = false;
};

modules::LanternMod& lantern() { return frame::mod<modules::LanternMod>(); }

std::vector<ListRow> lanternLamp(ListBoard& board) {
    auto self = board.self();
    auto& l = lantern();
    const bool running = l.isInActivityTime();
    std::vector<ListRow> rows;
    ListRow light{.picture = "assets/unpack/activity/icon/lamp.png",
                  .title = text("LanternScene_Row_Light"),
                  .text = text("LanternScene_Row_LightText"),
                  .buttonText = text("LanternScene_Btn_Light"),
                  .buttonGray = !running || num(l.getLanternData(), "CandleNum") < 1};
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
        for (const auto& award : day.Award)
            for (auto& icon : iconsOf(award)) row.awards.push_back(std::move(icon));
        row.state = text("Public_Rewards");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> lanternAchievements(ListBoard& board, const std::shared_ptr<LanternView>& view) {
    auto self = board.self();
    if (!view->asked) {
        view->asked = true;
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
            if (a.awardNum1 >= 1 && std::size_t(a.awardNum1) <= a.tTAwards.size())
                row.awards = iconsOf(a.tTAwards[std::size_t(a.awardNum1 - 1)]);
            if (a.statusIndex == 3) {
                row.state = text("Public_Completed");
            } else if (a.statusIndex == 1) {
                row.buttonText = text("LanternScene_Btn_Claim");
                const bool server = list == &view->achievements->second;
                row.onButton = [self, view, server, id = a.achievementId] {
                    lantern().action12504({{"AchievementId", id}}, {[self, view, server, id] {
                                                                        auto& shown = server
                                                                                          ? view->achievements->second
                                                                                          : view->achievements->first;
                                                                        for (auto& r : shown)
                                                                            if (r.achievementId == id)
                                                                                lantern().lanternAchievement(r);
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

std::vector<ListRow> lanternRanks(ListBoard& board, const std::shared_ptr<LanternView>& view) {
    auto self = board.self();
    auto& l = lantern();
    if (l.getAwardList().empty() && !view->asked) {
        view->asked = true;
        l.action12505({[self](const json::value&) { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    const auto* tiers = l.getAwardList().if_contains("SingleAwardList");
    const auto* single = l.getAwardList().if_contains("SingleRankList");
    const std::int64_t myRank = single && single->is_object() && single->get_object().if_contains("SelfRank") &&
                                        single->get_object().at("SelfRank").is_object()
                                    ? num(single->get_object().at("SelfRank").get_object(), "Rank")
                                    : 0;
    const std::int64_t mine = tiers ? modules::LanternMod::getAwardId(*tiers, myRank) : 0;
    if (tiers && tiers->is_array())
        for (const auto& t : tiers->get_array()) {
            const auto* o = t.if_object();
            if (!o) continue;
            std::vector<std::int64_t> ranks;
            if (const auto* r = o->if_contains("Ranks")) readJson(*r, ranks);
            if (ranks.size() < 2) continue;
            ListRow row{.title = langFill("ActivityScreen_Txt_Ranks", {{"first", ranks[0]}, {"last", ranks[1]}})};
            if (const auto* a = o->if_contains("Awards")) row.awards = iconsOf(*a);
            const std::int64_t sortId = num(*o, "SortId");
            if (sortId == mine && mine != 0) {
                row.buttonText = text("LanternScene_Btn_Claim");
                row.buttonGray = !l.isInReceiveTime();
                row.onButton = [self, sortId] {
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

// The period strip under a header's first line: running to the end, or the award period to its close.

std::int64_t dateOf(const json::object& cfg, std::string_view key) {
    const auto* v = cfg.if_contains(key);
    if (!v) return 0;
    if (v->is_string()) {
        const auto& toSec = session::sessionHooks(ui().client()).dateToSec;
        return toSec ? toSec(std::string(v->get_string())) : 0;
    }
    return num(v);
}

void periodStrip(platform::Group& header, std::string_view key, bool running, std::int64_t start, std::int64_t end,
                 double y, std::function<void()> runOut) {
    auto parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this()));
    auto strip = gameUI::activityUi::createTopCountdown({.parent = parent,
                                                         .startTime = start,
                                                         .endTime = end,
                                                         .timerKey = std::string(key),
                                                         .typ = running ? 1 : 2,
                                                         .runOutListener = std::move(runOut)});
    if (auto* st = strip.get()) st->y = y - (st->bg->y);
}

/// The rank rows of a 12505 list {RankList: [{Rank, Nickname, Score, RoleId, ServerId}], SelfRank: {Rank}}.
std::vector<gameUI::gameUi::RankRow> rankRowsOf(const json::value* list) {
    std::vector<gameUI::gameUi::RankRow> rows;
    const auto* o = list ? list->if_object() : nullptr;
    const auto* ranked = o ? o->if_contains("RankList") : nullptr;
    if (!ranked || !ranked->is_array()) return rows;
    for (const auto& e : ranked->get_array()) {
        const auto* r = e.if_object();
        if (!r) continue;
        gameUI::gameUi::RankRow row;
        readJson(e, row);
        if (!row.Name)
            if (const auto* n = r->if_contains("Nickname")) row.Name = json::value_to<std::string>(*n);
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
        modules::AwardDay d{.Time = day.Time};
        for (const auto& award : day.Award)
            for (auto& p : pairsOf(award)) d.Award.push_back(std::move(p));
        days.push_back(std::move(d));
    }
    b->insert(gameUI::activityUi::drawHistoryAward({.tHistory = std::move(days)}).lock());
}

void lanternHeader(ListBoard& board, platform::Group& header, int tab) {
    auto& l = lantern();
    const auto& d = l.getLanternData();
    const std::int64_t lv = num(d, "CurrentLv");
    std::int64_t need = 0;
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
    const auto& cfg = l.getActivityData();
    periodStrip(header, kLanternName, running, dateOf(cfg, "StartDate"),
                dateOf(cfg, running ? "EndDate" : "DisappearDate"), 104, [b = board.self()] { refresh(b); });
    if (tab == 1) {
        auto self = board.self();
        toolkit::myWidget::newButton(
            {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
             .default_ = "assets/unpack/button/btn2.png",
             .x = ui().SCREEN_W() - 110,
             .y = 24,
             .defaultScale = 0.7,
             .text = text("Public_Rewards"),
             .onRelease = [self] { openLanternHistory(self); }})
            ->name = "historyButton";
    }
    if (tab == 3) {
        auto self = board.self();
        toolkit::myWidget::newButton(
            {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
             .default_ = "assets/unpack/button/btn2.png",
             .x = ui().SCREEN_W() - 110,
             .y = 24,
             .defaultScale = 0.7,
             .text = text("Ui_ActivityUi_Title_Ranking"),
             .onRelease = [self] { openLanternRanks(self); }})
            ->name = "rankButton";
    }
}

// The king boss.

modules::KingBossMod& kingBoss() { return frame::mod<modules::KingBossMod>(); }

std::vector<ListRow> kingBossRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* army = kingBoss().getData2("kingBossSceneData", "ArmyList");
    if (!army || !army->is_array()) return rows;
    std::int64_t pos = 0;
    for (const auto& e : army->get_array()) {
        ++pos;
        const auto* o = e.if_object();
        if (!o) continue;
        ListRow row{
            .picture = "assets/unpack/activity/icon/kingBoss.png",
            .title = langFill("KingBossScene_Txt_Position", {{"pos", pos}}),
            .text = langFill("KingBossScene_Txt_Blood", {{"have", num(*o, "CurBlood")}, {"need", num(*o, "MaxBlood")}}),
            .buttonText = text("KingBossScene_Btn_Attack")};
        row.onButton = [self, pos] {
            kingBoss().action18502(
                pos,
                {[self](const json::value&) {
                     kingBoss().action18503(
                         1, false, true,
                         {[self](const json::value& answer) {
                              const auto* a = answer.if_object();
                              toast(langFill("KingBossScene_Txt_Damage", {{"damage", a ? num(*a, "TotalDamage") : 0}}));
                              refresh(self);
                          },
                          self->owner()});
                 },
                 self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

void kingBossHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(header,
                        langFill("ActivityScreen_Txt_RankScore", {{"rank", num(kingBoss().getData("Rank"))},
                                                                  {"score", num(kingBoss().getData("Score"))}}),
                        20, 26, 1001);
}

// The barbarian king.

modules::BarbarianKingMod& barbarian() { return frame::mod<modules::BarbarianKingMod>(); }

bool barbarianRunning() { return barbarian().judgeActState() == modules::kActRunning; }

std::vector<ListRow> barbarianAttacks(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto& attacks =
        frame::mod<session::DataMod>().getTcData<modules::BarbarianAttack>("TcBarbarianKingAttackCfg");
    const std::int64_t vitality = num(barbarian().getActServerData("Vitality"));
    for (const auto& a : attacks) {
        ListRow row{.picture = "assets/unpack/activity/icon/barbarian.png",
                    .title = text(a.Desc),
                    .text = langFill("BarbarianKingScene_Txt_Cost", {{"vitality", a.Vitality}, {"damage", a.Damage}}),
                    .buttonText = text("BarbarianKingScene_Btn_Attack"),
                    .buttonGray = !barbarianRunning() || vitality < a.Vitality};
        row.onButton = [self, type = a.AttackType] {
            if (!barbarianRunning()) return ended();
            barbarian().action17002(type, {[self] {
                                               if (barbarian().getActServerData("IsViolent") &&
                                                   barbarian().getActServerData("IsViolent")->as_bool())
                                                   toast(text("BarbarianKingScene_Txt_Violent"));
                                               refresh(self);
                                           },
                                           self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> barbarianBoxes(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* stages = barbarian().getActServerData("BossStageAwards");
    if (!stages || !stages->is_object()) return rows;
    const auto status = barbarian().boxAwardStatus();
    const double blood = barbarian().getBossBlood();
    std::int64_t i = 0;
    for (const auto& kv : stages->get_object()) {
        ++i;
        std::int64_t percent = 0;
        jsondetail::keyToInteger(kv.key(), percent);
        ListRow row{.title = langFill("BarbarianKingScene_Txt_Box", {{"percent", percent}}),
                    .awards = iconsOf(kv.value())};
        if (std::size_t(i) <= status.size() && status[std::size_t(i - 1)] == 1) {
            row.state = text("Public_Completed");
        } else {
            row.buttonText = text("LanternScene_Btn_Claim");
            row.buttonGray = blood * 100 > double(percent);
            row.onButton = [self, i] {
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

struct BarbarianView {
    json::value bought = json::array{};
    std::int64_t score = 0;
    bool asked = false;
};

std::vector<ListRow> barbarianShop(ListBoard& board, const std::shared_ptr<BarbarianView>& view) {
    auto self = board.self();
    auto& king = barbarian();
    const auto* id = king.getActServerData("Id");
    const json::value activityId = id ? *id : json::value(nullptr);
    if (!view->asked) {
        view->asked = true;
        king.action17401(activityId, modules::BarbarianKingMod::kKind,
                         {[self, view](const json::value& answer) {
                              if (const auto* a = answer.if_object()) {
                                  view->score = num(*a, "Score");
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
            if (r.left <= 0 || view->score < r.score) return toast(text("ActivityScreen_Txt_CannotExchange"));
            barbarian().action17402(activityId, modules::BarbarianKingMod::kKind, r.itemId, 1,
                                    {[self, view](const json::value&) {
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
    const auto* stages = barbarian().getActServerData("BossStageAwards");
    if (!stages || !stages->is_object()) return;
    std::vector<double> milestones;
    std::vector<json::value> awards;
    for (const auto& kv : stages->get_object()) {
        std::int64_t percent = 0;
        jsondetail::keyToInteger(kv.key(), percent);
        milestones.push_back(double(percent) / 100);
        awards.push_back(kv.value());
    }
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
                 barbarian().action17006(index,
                                         {[self, done] {
                                              done(json::value(nullptr));
                                              barbarian().action17005({[self] { claimed(self); }, self->owner()});
                                          },
                                          self->owner()});
             },
         .showAwardListener =
             [self, awards](int index) {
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
                 if (e.left <= 0 || view->score < e.price * n) return toast(text("ActivityScreen_Txt_CannotExchange"));
                 auto c = Ref<gameUI::gameUi::ShopCell>(
                     std::static_pointer_cast<gameUI::gameUi::ShopCell>(cell.shared_from_this()));
                 barbarian().action17402(activityId, modules::BarbarianKingMod::kKind, e.itemId, n,
                                         {[view, c, e, n, update](const json::value& answer) {
                                              const auto* a = answer.if_object();
                                              view->score = a && a->contains("Score") ? num(*a, "Score")
                                                                                      : view->score - e.price * n;
                                              if (a)
                                                  if (const auto* bl = a->if_contains("BuyList")) view->bought = *bl;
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

// The achievements of the barbarian king: the progress from 17101, merged with the configuration; a claim sends 17102.
void openBarbarianAchievements(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    const auto* id = barbarian().getActServerData("Id");
    const modules::ActivityMod::ActRef act{.ActivityId = id ? *id : json::value(nullptr),
                                           .ActivityType = modules::BarbarianKingMod::kKind};
    const auto owner = b->owner();
    frame::mod<modules::ActivityMod>().action17101(
        act, {[board, act, owner](const json::value& answer) {
                  auto* shown = board.get();
                  if (!shown) return;
                  const auto* cfg = barbarian().getActServerData("AchievementConfigs");
                  auto lists = std::make_shared<modules::AchievementLists>(
                      frame::mod<modules::ActivityMod>().resetAchievementData(
                          answer, cfg ? *cfg : json::value(json::array{}), "TcBarbarianKingActivityAchievement"));
                  using Keys = modules::BarbarianKingMod;
                  auto panel = gameUI::activityUi::drawAchievement(
                      {.data = lists,
                       .tKey = {Keys::kHintKeys[0], Keys::kHintKeys[1]},
                       .btnListener =
                           [act, owner](const gameUI::activityUi::AchievementClaim& c) {
                               frame::mod<modules::ActivityMod>().action17102(
                                   act, c.achievementId, c.isSrv, c.getAward,
                                   {[update = c.updateListener](const json::value&) {
                                        if (update) update();
                                    },
                                    owner});
                           },
                       .closeListener = [board](const platform::TouchEvent*) { refresh(board); }});
                  shown->insert(panel.lock());
              },
              owner});
}

void barbarianHeader(ListBoard& board, platform::Group& header, int tab, const std::shared_ptr<BarbarianView>& view) {
    auto& king = barbarian();
    board.addHeaderLine(
        header,
        langFill("BarbarianKingScene_Txt_State", {{"blood", std::int64_t(king.getBossBlood() * 100 + 0.5)},
                                                  {"vitality", num(king.getActServerData("Vitality"))},
                                                  {"score", num(king.getActServerData("selfScore"))},
                                                  {"rank", num(king.getActServerData("selfRanking"))}}),
        20, 24, 1001);
    const auto [from, to] = king.getDisplayTimeStr();
    board.addHeaderLine(header, periodText(barbarianRunning()) + "  " + from + " - " + to, 62, 22, 1001);
    if (tab == 2) barbarianBoxBar(board, header);
    if (tab == 1) {
        auto self = board.self();
        toolkit::myWidget::newButton(
            {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
             .default_ = "assets/unpack/button/btn2.png",
             .x = ui().HALF_W(),
             .y = 120,
             .defaultScale = 0.8,
             .text = text("LanternScene_AchievementDialog_Title_Achievements"),
             .onRelease = [self] { openBarbarianAchievements(self); }})
            ->name = "achievementButton";
    }
    if (tab == 3) {
        auto self = board.self();
        toolkit::myWidget::newButton(
            {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
             .default_ = "assets/unpack/button/btn2.png",
             .x = ui().HALF_W(),
             .y = 120,
             .defaultScale = 0.8,
             .text = text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Title"),
             .onRelease = [self, view] { openBarbarianShop(self, view); }})
            ->name = "shopButton";
    }
}

}  // namespace

Ref<ListBoard> newLanternBoard(std::function<void()> onClose) {
    auto view = std::make_shared<LanternView>();
    view->achievements = std::make_shared<modules::AchievementLists>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("LanternScene_Title"),
         .tabs = {text("LanternScene_Tab_Lamp"), text("LanternScene_AchievementDialog_Title_Achievements"),
                  text("ActivityScreen_Tab_Ranks")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             if (tab == 2) return lanternAchievements(b, view);
             if (tab == 3) return lanternRanks(b, view);
             return lanternLamp(b);
         },
         .header = lanternHeader,
         .headerHeight = 140,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kLanternName;
    return board;
}

Ref<ListBoard> newKingBossBoard(std::function<void()> onClose) {
    auto board = gameUI::gameUi::newListBoard({.title = text("KingBossScene_Title"),
                                               .rows = [](ListBoard& b, int) { return kingBossRows(b); },
                                               .header = kingBossHeader,
                                               .headerHeight = 70,
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kKingBossName;
    if (kingBoss().hasActivity())
        kingBoss().action18501(false, {[b = board](const json::value&) { refresh(b); }, board->owner()});
    return board;
}

Ref<ListBoard> newBarbarianKingBoard(std::function<void()> onClose) {
    auto view = std::make_shared<BarbarianView>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("BarbarianKingScene_Title"),
         .tabs = {text("BarbarianKingScene_Tab_Attack"), text("BarbarianKingScene_Tab_Boxes"),
                  text("ActivityScreen_Tab_Shop")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             if (tab == 2) return barbarianBoxes(b);
             if (tab == 3) return barbarianShop(b, view);
             return barbarianAttacks(b);
         },
         .header = [view](ListBoard& b, platform::Group& h, int tab) { barbarianHeader(b, h, tab, view); },
         .headerHeight = 210,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kBarbarianKingName;
    if (barbarian().hasRecord()) barbarian().action17005({[b = board] { refresh(b); }, board->owner()});
    return board;
}

void defineActivityScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(scenes, catalogue, kLanternName, frame::ScreenKind::Scene, [](const JumpParams& p) {
        return Ref<platform::Group>(newLanternBoard(p.callBackFunc));
    });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kKingBossName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newKingBossBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kBarbarianKingName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newBarbarianKingBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::activities
