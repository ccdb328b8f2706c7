// The alliance's own boards beside its scene: the trade voyages with the boats of one voyage, the store with its
// cash pack's award dialog, the boss instance with the daily tasks, and the ranking of the server's alliances.

#include <memory>

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceMod;
using modules::alliance::AllianceTradeRow;
using modules::alliance::BossRecord;
using modules::alliance::RankedAlliance;
using modules::alliance::TradeRoute;
using platform::Group;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

std::vector<IconItem> icons(const json::value& pairs) {
    std::vector<IconItem> out;
    for (const auto& p : modules::readAwardPairs(pairs)) out.push_back(IconItem::fromAward(p));
    return out;
}

// The table is read by position, level 1 being its first row, so it must be ordered by level
// without gaps. Level 0 or a level past the end gives null, which callers must test. The pointer
// leads into the table itself; buttons copy the values they need.
const AllianceTradeRow* tradeRow(std::int64_t lv) {
    const auto& rows = frame::mod<session::DataMod>().getTcData<AllianceTradeRow>(modules::alliance::kTradeTable);
    return lv >= 1 && std::size_t(lv) <= rows.size() ? &rows[std::size_t(lv - 1)] : nullptr;
}

// The boats of one voyage, and the ministers the player may send aboard.

void openVoyage(const TradeRoute& route, const Ref<ListBoard>& routes) {
    // Copied out of the route, because the callbacks below outlive the reference.
    const auto tradeId = route.TradeId.value_or(0);
    const auto tradeLv = route.TradeLv;
    const auto* row = tradeRow(tradeLv);
    // The title is empty if the level has no table row. The rows are built from the alliance data
    // at each call, the boats first and the ministers after them, so a refresh is enough to show a
    // new answer.
    auto board =
        openRowsBoard(hostOf(routes), row ? row->Destination : std::string(), [tradeId, tradeLv, routes](ListBoard& b) {
            auto self = b.self();
            std::vector<ListRow> rows;
            const auto& boats = alliance().getBoatData();
            // The player's own boats come first. The list's address tells the two apart when the
            // title is chosen, as the boats themselves carry no such mark here.
            for (const auto* list : {&boats.MyBoat, &boats.OthersBoat})
                for (const auto& boat : *list)
                    rows.push_back({.picture = kBoatPicture,
                                    .title = list == &boats.MyBoat
                                                 ? langFill("AllianceTrade_Row_MyBoat", {{"name", boat.NickName}})
                                                 : boat.NickName,
                                    .text = langFill("AllianceTrade_Row_BoatText",
                                                     {{"value", boat.TradeValue},
                                                      {"num", std::int64_t(boat.CounsellorList.size())}}),
                                    .state = text("AllianceTrade_Txt_Aboard")});
            auto& court = frame::mod<modules::MinisterMod>();
            for (const auto& m : alliance().getMinistersData(1)) {
                // A minister without a setting is titled by his id, so he can still be sent.
                const auto* setting = court.get_minister_setting(m.CounsellorId);
                ListRow r{.title = setting ? setting->Name : std::to_string(m.CounsellorId),
                          .text = langFill("AllianceTrade_Row_MinisterText", {{"power", m.Power}})};
                // A minister already sent shows a state in place of the button and cannot be sent
                // a second time from here.
                if (m.isTrade == 1) {
                    r.state = text("AllianceTrade_Txt_Sent");
                } else {
                    r.buttonText = text("AllianceTrade_Btn_Send");
                    // Both boards are drawn again after the answer: this one for the minister's
                    // new state and the boats, the route list behind it for the voyage's values.
                    r.onButton = [tradeId, tradeLv, id = m.CounsellorId, self, routes] {
                        alliance().action11622(tradeId, id, 0, tradeLv,
                                               {[self, routes] {
                                                    refresh(self);
                                                    refresh(routes);
                                                },
                                                self->owner()});
                    };
                }
                rows.push_back(std::move(r));
            }
            return rows;
        });
    // Asked after the board exists, as the request needs its owner and the answer needs a board to
    // refresh.
    if (auto* b = board.get()) alliance().action11621(tradeId, {[self = board] { refresh(self); }, b->owner()});
}

// Collects in two steps: 11623 takes the awards, and its answer asks for the routes again with
// 11619. The list is refreshed only after the second answer, since until then the module may still
// hold the finished voyage.
void collectVoyage(std::int64_t tradeId, const Ref<ListBoard>& routes) {
    auto* b = routes.get();
    if (!b) return;
    alliance().action11623(tradeId, {[routes] {
                                         // The board may have been closed while the request was
                                         // under way; then neither the claim is shown nor the
                                         // routes asked for.
                                         auto* board = routes.get();
                                         if (!board) return;
                                         board->showClaimed();
                                         alliance().action11619({[routes] { refresh(routes); }, board->owner()}, true);
                                     },
                                     b->owner()});
}

// One row per route from sortOpenTable, in its order. A route without a TradeId is free and offers
// opening; one with a TradeId is under way and offers its view, and collecting too when its points
// are full.
std::vector<ListRow> tradeRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    // Alliance data without a fortune counts as 0, so routes that need some are gray.
    const std::int64_t fortune = alliance().getAllianceData().AllianceFortune.value_or(0);
    for (const auto& route : alliance().sortOpenTable()) {
        const auto* row = tradeRow(route.TradeLv);
        // A level the table does not know has no name, cost or awards to show, so the route is
        // left out.
        if (!row) continue;
        ListRow r{.picture = kBoatPicture,
                  .title = langFill("AllianceTrade_Row_Route", {{"name", row->Destination}, {"lv", route.TradeLv}}),
                  .awards = icons(row->CompleteAwards)};
        if (!route.TradeId) {
            r.text = langFill("AllianceTrade_Row_OpenText", {{"fortune", row->NeedFortune}, {"gold", row->NeedGold}});
            r.buttonText = text("AllianceTrade_Btn_Open");
            r.buttonGray = fortune < row->NeedFortune;
            // Fortune and need are copied at drawing, so the press decides just as the gray state
            // did. With 50 of 80 needed the button is gray and the press only gives the prompt; 80
            // of 80 is enough.
            r.onButton = [lv = route.TradeLv, self, fortune, need = row->NeedFortune] {
                if (fortune < need) return toast(text("AllianceTrade_Prompt_NoFortune"));
                alliance().action11620(lv, 0, {[self] { refresh(self); }, self->owner()});
            };
        } else {
            r.text = langFill("AllianceTrade_Row_VoyageText", {{"value", route.TradeValue.value_or(0)},
                                                               {"target", row->TargetTradeValue},
                                                               {"point", route.Point},
                                                               {"max", row->PointNum}});
            r.buttonText = text("AllianceTrade_Btn_View");
            // The whole route is copied, because the loop's reference ends with this drawing and
            // openVoyage runs at the press.
            r.onButton = [route, self] { openVoyage(route, self); };
            // A voyage whose points are full is back in port: its awards are collected, and the route is free.
            if (route.Point >= row->PointNum) {
                r.button2Text = text("AllianceTrade_Btn_Collect");
                // The id exists in this branch, which is entered only with a TradeId, so it is
                // read without a fallback.
                r.onButton2 = [id = *route.TradeId, self] { collectVoyage(id, self); };
            }
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// The store.

/// A pack's detail: each award by name and count, its limit and its level; the store tells the server which entry
/// of its list is shown (11649, the entry's place in the list).
void openPackDetail(const modules::alliance::AllianceStorePack& pack, std::size_t index, int kind,
                    const Ref<ListBoard>& store) {
    // Kind 1 is the cash pack, as in storeRows, and every other kind takes the plain pack's title.
    const auto title =
        langFill(kind == 1 ? "AllianceStore_Row_CashPack" : "AllianceStore_Row_Pack", {{"price", pack.Price}});
    // The pack is copied into the board, which may outlive the store's list. The number bought is
    // not copied; it is read again at each drawing.
    auto board = openRowsBoard(hostOf(store), title, [pack, kind](ListBoard&) {
        std::vector<ListRow> rows;
        for (const auto& a : modules::readAwardPairs(pack.Award)) {
            // An item without a configuration is titled by its id.
            const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(a.itemId);
            rows.push_back({.item = IconItem::fromAward(a),
                            .title = cfg ? cfg->Name : std::to_string(a.itemId),
                            .text = langFill("AllianceStore_Row_AwardText", {{"num", a.num}})});
        }
        rows.push_back(
            {.picture = kPackPicture,
             .title = text("AllianceStore_Row_Terms"),
             .text = langFill("AllianceStore_Row_PackText", {{"num", alliance().getCurrentPuchaseNum(kind, pack.Id)},
                                                             {"max", pack.PurchaseLimit},
                                                             {"lv", pack.AllianceLvLimit}})});
        return rows;
    });
    // The place counts from 1, as storeRows passes it. The answer changes nothing on the board, so
    // its callback is empty.
    if (auto* b = board.get()) alliance().action11649(std::int64_t(index), {[] {}, b->owner()});
}

// Draws one tab of the store. Both tabs share the asked flag, so the store data is requested once
// per board, whichever tab is drawn first. The limits and rights are worked out anew for each pack
// at every drawing.
std::vector<ListRow> storeRows(ListBoard& board, int tab, const std::shared_ptr<bool>& asked) {
    auto self = board.self();
    // The flag is set before sending, so a refresh does not ask again. Outside an alliance it
    // stays false, and a drawing after joining can still ask.
    if (!*asked && alliance().getAllianceData().inAlliance()) {
        *asked = true;
        alliance().action11648({[self] { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    // Until the configuration is there the list is empty; the callback of 11648 draws it again.
    if (!alliance().getStoreCfg()) return rows;
    // The tab's number and the pack's kind run opposite ways: tab 1 shows kind 2, the packs, and
    // tab 2 shows kind 1, the cash packs.
    const int kind = tab == 2 ? 1 : 2;
    const auto& packs = alliance().getStorePackCfg(kind);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const auto& p = packs[i];
        const auto bought = alliance().getCurrentPuchaseNum(kind, p.Id);
        ListRow r{.picture = kPackPicture,
                  .title = langFill(kind == 1 ? "AllianceStore_Row_CashPack" : "AllianceStore_Row_Pack",
                                    {{"price", p.Price}}),
                  .text = langFill("AllianceStore_Row_PackText",
                                   {{"num", bought}, {"max", p.PurchaseLimit}, {"lv", p.AllianceLvLimit}}),
                  .awards = icons(p.Award)};
        if (kind == 1) {
            // A cash pack is bought with money through the recharge flow, as the product row the store names; the
            // credited order comes back with the pack's id and its award dialog.
            const bool can = alliance().getCanBuy(p, kind, p.Id);
            r.buttonText = text("AllianceStore_Txt_Recharge");
            r.buttonGray = !can;
            // The copied result decides at the press, so a sold out pack does not reach the
            // payment until a new drawing finds it can be bought.
            r.onButton = [self, pack = p, can] {
                if (!can) return toast(text("AllianceStore_Prompt_SoldOut"));
                const auto name = langFill("AllianceStore_Row_CashPack", {{"price", pack.Price}});
                // The pack's id travels with the payment as text, beside the price and the
                // IapIndex.
                frame::mod<modules::RechargeMod>().pay(
                    double(pack.Price), pack.IapIndex, name, std::to_string(pack.Id),
                    {[self](const modules::RechargeResult&) {
                         // A payment can take long, and the player may have left the store. With
                         // the board still there, 11648 is asked again, so that the count bought
                         // comes from the server and is not counted up here.
                         if (!self.get()) return;
                         alliance().action11648({[self] { refresh(self); }, self->owner()});
                     },
                     self->owner()});
            };
        } else {
            // Three conditions must all hold: the player's position in the alliance, the unlocking
            // of this place in the list, and the pack's own limit. The unlocking goes by place
            // counted from 1, hence i + 1, while the limit goes by the pack's id.
            const bool can = alliance().getCanBuyByPosition() && alliance().getIsUnlockAlliancePack(i + 1, kind) &&
                             alliance().getCanBuy(p, kind, p.Id);
            r.buttonText = text("AllianceStore_Btn_Buy");
            r.buttonGray = !can;
            // The conditions are asked again at the press, since they may have changed after the
            // drawing. They are taken one by one so that the prompt names the first that fails:
            // position before level, level before sold out.
            r.onButton = [id = p.Id, index = i + 1, kind, self, pack = p] {
                if (!alliance().getCanBuyByPosition()) return toast(text("AllianceStore_Prompt_Leaders"));
                if (!alliance().getIsUnlockAlliancePack(index, kind)) return toast(text("AllianceStore_Prompt_Level"));
                if (!alliance().getCanBuy(pack, kind, id)) return toast(text("AllianceStore_Prompt_SoldOut"));
                alliance().action11647(id, {[self](const std::string&) {
                                                if (auto* b = self.get()) b->showClaimed();
                                            },
                                            self->owner()});
            };
        }
        r.button2Text = text("AllianceStore_Btn_Details");
        // Hands over the place counted from 1, which openPackDetail sends to the server unchanged.
        r.onButton2 = [pack = p, index = i + 1, kind, self] { openPackDetail(pack, index, kind, self); };
        rows.push_back(std::move(r));
    }
    return rows;
}

// The boss instance and the daily tasks.

struct BossView {
    // Keeps a refresh of the tasks tab from sending 11640 again. It belongs to one board, so a
    // newly opened board asks anew.
    bool askedTasks = false;
    // Empty until the player presses the detail button and 11642 is answered; till then the detail
    // row has no text.
    std::optional<modules::alliance::TaskDetail> detail;
};

/// A boss's records (11625): who fought it, with the damage dealt.
void openBossRecords(std::int64_t lv, const std::string& name, const Ref<ListBoard>& bosses) {
    // Shared by the rows callback and the answer, because the board is drawn before the records
    // are there: it starts with the empty text, and the answer fills this list and refreshes.
    auto records = std::make_shared<std::vector<BossRecord>>();
    auto board = openRowsBoard(
        hostOf(bosses), langFill("AllianceBoss_Row_Boss", {{"name", name}, {"lv", lv}}),
        [records](ListBoard&) {
            std::vector<ListRow> rows;
            for (const auto& r : *records)
                rows.push_back(
                    {.picture = kMemberPicture,
                     .title = r.NickName,
                     .text = langFill("AllianceBoss_Row_RecordText", {{"damage", r.Damage}, {"time", r.Time}})});
            return rows;
        },
        text("AllianceBoss_Txt_NoRecords"));
    auto* b = board.get();
    // Without a board there is neither an owner for the request nor a place for its records.
    if (!b) return;
    alliance().action11625(lv, {[records, board](const std::vector<BossRecord>& list) {
                                    *records = list;
                                    refresh(board);
                                },
                                b->owner()});
}

std::vector<ListRow> bossRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& boss : alliance().getAllianceInstanceData()) {
        ListRow r{.picture = kBossPicture,
                  .title = langFill("AllianceBoss_Row_Boss", {{"name", boss.Name}, {"lv", boss.Lv}}),
                  .text = langFill("AllianceBoss_Row_BossText",
                                   {{"blood", boss.Blood}, {"fortune", boss.NeedFortune}, {"gold", boss.NeedGold}}),
                  .buttonText = text("AllianceBoss_Btn_State")};
        r.button2Text = text("AllianceBoss_Btn_Records");
        // Level and name are copied, as the boss is only a reference into the list being drawn.
        r.onButton2 = [lv = boss.Lv, name = boss.Name, self] { openBossRecords(lv, name, self); };
        // The state is asked at the press and shown as a prompt; the row itself is not changed by
        // it. An IsOpen other than 1 is told as closed.
        r.onButton = [lv = boss.Lv, self] {
            alliance().action11624(
                lv, {[](const modules::alliance::BossState& s) {
                         toast(text(s.IsOpen == 1 ? "AllianceBoss_Prompt_Open" : "AllianceBoss_Prompt_Closed"));
                     },
                     self->owner()});
        };
        rows.push_back(std::move(r));
    }
    return rows;
}

// One stage of a daily task from the configuration table. Stages of the same task share a
// TaskType, and RequireNum is the count at which a stage can be claimed.
struct TaskRow {
    std::int64_t TaskType = 0, TaskStage = 0, RequireNum = 0;
    std::string TaskName;
    json::value AwardItem;
};
// The table's rows are read through the fields named here, so a new member has to be added to this
// list as well.
JSON_FIELDS(TaskRow, TaskType, TaskStage, RequireNum, TaskName, AwardItem)

std::vector<ListRow> taskRows(ListBoard& board, const std::shared_ptr<BossView>& view) {
    auto self = board.self();
    if (!view->askedTasks && alliance().getAllianceData().inAlliance()) {
        view->askedTasks = true;
        alliance().action11640({[self] { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    const auto& info = alliance().getAllianceData().AllianceTaskInfo;
    // Without task info the type of the task is unknown, so there are no stages and no detail row
    // either.
    if (info.empty()) return rows;
    // The first entry alone decides which task is shown and how far it has come.
    const auto type = info.front().TaskType, done = info.front().Num;
    const auto& cfg = frame::mod<session::DataMod>().getTcData<TaskRow>("TcAllianceDailyTaskCfg");
    for (const auto& t : cfg) {
        // The table holds the stages of other task types too; only those of the current one are
        // listed, in the table's order. With 3 done, a stage needing 2 can be claimed and one
        // needing 5 is gray.
        if (t.TaskType != type) continue;
        ListRow r{.picture = kTaskPicture,
                  // The stage and its count lead; the task's long name takes the two lines below.
                  .title = langFill("AllianceBoss_Row_Stage",
                                    {{"stage", t.TaskStage}, {"have", done}, {"need", t.RequireNum}}),
                  .text = t.TaskName,
                  .awards = icons(t.AwardItem),
                  .buttonText = text("AllianceBoss_Btn_Claim"),
                  .buttonGray = done < t.RequireNum};
        r.onButton = [stage = t.TaskStage, self] {
            alliance().action11641(stage, {[self] {
                                               if (auto* b = self.get()) b->showClaimed();
                                           },
                                           self->owner()});
        };
        rows.push_back(std::move(r));
    }
    // The detail row stands after the stages and is added even if the table has no stage of this
    // type.
    ListRow who{.title = text("AllianceBoss_Row_Detail"),
                .text = view->detail ? langFill("AllianceBoss_Row_DetailText", {{"num", view->detail->totalNum}})
                                     : std::string(),
                .buttonText = text("AllianceBoss_Btn_Detail")};
    // The detail is kept in the shared view and not in the row, because the refresh builds all
    // rows again and reads it from there.
    who.onButton = [view, self] {
        alliance().action11642({[view, self](const modules::alliance::TaskDetail& d) {
                                    view->detail = d;
                                    refresh(self);
                                },
                                self->owner()});
    };
    rows.push_back(std::move(who));
    return rows;
}

// The alliances' ranking (11629): every alliance of the server, and those under the player's own flag.

std::vector<ListRow> rankRows(const std::vector<RankedAlliance>& ranked) {
    std::vector<ListRow> rows;
    // Places are counted here from the list's order and not read from the alliances. The list must
    // come sorted, and a list filtered by flag is numbered from 1 again: places 2 and 5 of the
    // server become 1 and 2.
    std::int64_t place = 0;
    for (const auto& a : ranked)
        rows.push_back(
            {.picture = kFlagPicture,
             .title = langFill("AllianceScene_Row_Ranked",
                               {{"rank", ++place}, {"name", a.AllianceName}, {"lv", a.AllianceLv}}),
             .text = langFill("AllianceScene_Row_RankedText",
                              {{"power", a.AlliancePower}, {"num", a.AllianceMemberNum}, {"flag", a.FlagId}})});
    return rows;
}

}  // namespace

Ref<ListBoard> newTradeBoard(std::function<void()> onClose) {
    // Marked as soon as the board is made, before any voyage has been loaded or looked at.
    alliance().record().hasLookTrade = true;
    // Rows and header both take the fortune from the alliance data at drawing, so one refresh
    // brings them to the same state.
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("AllianceTrade_Title"),
         .rows = [](ListBoard& b, int) { return tradeRows(b); },
         .header =
             [](ListBoard& b, Group& header, int) {
                 b.addHeaderLine(header,
                                 langFill("AllianceTrade_Header",
                                          {{"fortune", alliance().getAllianceData().AllianceFortune.value_or(0)},
                                           {"num", alliance().getTradeOpenNum()}}),
                                 35, 26, 1001);
             },
         .headerHeight = 70,
         .emptyText = text("AllianceScene_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kTradeSceneName;
    // Outside an alliance (the catalogue's sample) there is nothing to ask.
    if (alliance().getAllianceData().inAlliance())
        alliance().action11619({[self = board] { refresh(self); }, board->owner()});
    return board;
}

Ref<ListBoard> newStoreBoard(std::function<void()> onClose) {
    // One flag per board, held by its rows callback: drawing again or changing the tab does not
    // ask a second time, but opening the store anew does.
    auto asked = std::make_shared<bool>(false);
    auto board =
        gameUI::gameUi::newListBoard({.title = text("AllianceStore_Title"),
                                      .tabs = {text("AllianceStore_Tab_Packs"), text("AllianceStore_Tab_Cash")},
                                      .rows = [asked](ListBoard& b, int tab) { return storeRows(b, tab, asked); },
                                      .emptyText = text("AllianceScene_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kStoreName;
    return board;
}

Ref<ListBoard> newBossBoard(std::function<void()> onClose) {
    // Lives as long as the board's rows callback or a pending answer holds it, so the tasks keep
    // their detail while the player changes tabs.
    auto view = std::make_shared<BossView>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("AllianceBoss_Title"),
         .tabs = {text("AllianceBoss_Tab_Boss"), text("AllianceBoss_Tab_Tasks")},
         .rows = [view](ListBoard& b, int tab) { return tab == 2 ? taskRows(b, view) : bossRows(b); },
         .emptyText = text("AllianceScene_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kBossName;
    return board;
}

Ref<ListBoard> newRankBoard(std::function<void()> onClose) {
    // One list serves both tabs. It is empty until the answer to 11629, which writes into it and
    // draws the board again, so changing the tab needs no request.
    auto list = std::make_shared<std::vector<RankedAlliance>>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Row_Ranking"),
         .tabs = {text("AllianceScene_Tab_AllAlliances"), text("AllianceScene_Tab_OurFlag")},
         .rows =
             [list](ListBoard&, int tab) {
                 // The second tab filters the full list at each drawing. A player whose alliance
                 // data has no flag sees the alliances of kDefaultFlag.
                 if (tab != 2) return rankRows(*list);
                 return rankRows(AllianceMod::getAllianceRankByFlag(
                     *list, alliance().getAllianceData().FlagId.value_or(AllianceMod::kDefaultFlag)));
             },
         .emptyText = text("AllianceScene_Txt_NoAlliances"),
         .onClose = std::move(onClose)});
    // Asked right away, whether or not the player is in an alliance, because the ranking covers
    // the whole server.
    alliance().action11629({[list, self = board](const std::vector<RankedAlliance>& ranked) {
                                *list = ranked;
                                refresh(self);
                            },
                            board->owner()});
    return board;
}

void initCashPackAwardDialog(std::function<void()> next) {
    // The gains of the credited order, under the pack's own title; it stands above every screen, and in a
    // right-to-left language it turns as a screen does, since nothing above it does.
    const auto dialog = gameUI::gameUi::createRewardPrompt({.titleText = text("AllianceStore_CashPackAward_Title"),
                                                            .description = text("AllianceStore_CashPackAward_Text"),
                                                            .listener = std::move(next)});
    // Turned only if nothing above the dialog is mirrored already, since it would otherwise be
    // turned twice. The dialog is tested first, as it may be null.
    if (auto* d = dialog.get(); d && !frame::reverseUI::mirroredAbove(*d)) frame::reverseUI::reverseUI(*d);
}

}  // namespace ost::scene::allianceScene
