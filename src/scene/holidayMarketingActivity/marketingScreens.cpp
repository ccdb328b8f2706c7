/*
 * Builds three list boards over the marketing module and registers them as scenes. Each board's
 * row function reads the module's records when it is called, and the buttons send requests whose
 * answers refresh the board or show what was claimed. On opening, a board whose activity has a
 * configuration asks for its pictures and its record; without one it shows whatever the module
 * holds, or the empty text.
 */
#include "scene/holidayMarketingActivity/marketingScreens.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/activities/holidayMarketingMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "scene/holidayMarketingActivity/marketingPictures.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::holidayMarketingActivity {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

using fields::num;
using fields::on;

namespace {

std::string text(std::string_view key) { return toolkit::langText(key); }

modules::HolidayMarketingMod& marketing() { return frame::mod<modules::HolidayMarketingMod>(); }

// Returns a reference, so the fallback is a static object that outlives the call. Missing and
// wrongly typed records both read as empty, which spares the callers a null check.
const json::object& recordOf(std::string_view key) {
    static const json::object kEmpty;
    const auto* v = marketing().getData(key);
    return v && v->is_object() ? v->get_object() : kEmpty;
}

// An entry without Award gives an empty list, and the row then simply has no icons.
std::vector<IconItem> icons(const json::object& o) {
    std::vector<IconItem> out;
    if (const auto* award = o.if_contains("Award"))
        for (const auto& pair : modules::readAwardPairs(*award)) out.push_back(IconItem::fromAward(pair));
    return out;
}

// Runs without a message on failure and without a finish listener, so the board is neither
// interrupted nor redrawn by the download. A configuration refused for its names also fails the
// check and ends quietly in handleImgData. Needs a current client.
void fetchPictures(std::string_view kind) {
    auto& client = *frame::Client::current();
    const auto* cfg = marketing().getActivityData(kind);
    if (cfg && !checkIconImage(client, kind)) handleImgData(client, {.data = *cfg, .notPrompt = true});
}

// The check-in.

std::vector<ListRow> loginRows(ListBoard& board) {
    const auto& r = recordOf("tLoginActivity");
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* cfg = r.if_contains("AwardCfg");
    // Until the record has arrived there are no days to list, and the board falls back to its
    // empty text.
    if (!cfg || !cfg->is_array()) return rows;
    const std::int64_t days = num(r, "CheckInDay");
    const bool today = on(r, "IsCheckIn");
    for (const auto& d : cfg->get_array()) {
        const auto* day = d.if_object();
        if (!day) continue;
        const std::int64_t n = num(*day, "Day");
        ListRow row{.title = langFill("MarketingScreen_Txt_Day", {{"day", n}}), .awards = icons(*day)};
        // CheckInDay counts the days already taken. With 3 taken and today still open, days 1 to 3
        // are completed, day 4 has the button and day 5 has neither. Once today is taken the count
        // is 4, so day 4 is completed and day 5 waits without a button.
        if (n <= days) {
            row.state = text("Public_Completed");
        } else if (n == days + 1 && !today) {
            row.buttonText = text("MarketingScreen_Btn_CheckIn");
            // The request carries the board's owner along with the callback, tying the answer to
            // the board's life.
            row.onButton = [self] { marketing().action13201({[self] { self->showClaimed(); }, self->owner()}); };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads the record itself, so before the first answer it shows the count that num gives for a
// missing field.
void loginHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(
        header, langFill("MarketingScreen_Txt_CheckedIn", {{"num", num(recordOf("tLoginActivity"), "CheckInDay")}}), 30,
        24, 1001);
}

Ref<ListBoard> newLoginBoard(std::function<void()> onClose) {
    auto board = gameUI::gameUi::newListBoard({.title = text("Activity_Column_MarketingLogin"),
                                               .rows = [](ListBoard& b, int) { return loginRows(b); },
                                               .header = loginHeader,
                                               .headerHeight = 80,
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kLoginName;
    // The name is set and the board is complete before the request goes out, because the refresher
    // handed over redraws this very board when the record comes.
    if (marketing().getActivityData("Login")) {
        fetchPictures("Login");
        marketing().action13200(board->refresher());
    }
    return board;
}

// The group buy.

std::vector<ListRow> groupBuyRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* list = marketing().getData("tMarketingGroupBuy");
    if (!list || !list->is_array()) return rows;
    for (const auto& p : list->get_array()) {
        const auto* pack = p.if_object();
        if (!pack) continue;
        // Both values are copied into the handlers below; the pack pointer belongs to the module's
        // record, which a later answer may replace.
        const std::int64_t id = num(*pack, "PackageId"), left = num(*pack, "RemainTimes");
        ListRow row{.title = langFill("MarketingScreen_Txt_Package", {{"id", id}}),
                    .text = langFill("MarketingScreen_Txt_Bought",
                                     {{"num", num(*pack, "NowBuyNum")}, {"next", num(*pack, "NextStageNum")}}),
                    .awards = icons(*pack)};
        // A reached stage takes the place of the purchase: while its reward waits, the pack's
        // single button claims it, and the buy button comes back when the flag is cleared in the
        // record.
        if (on(*pack, "IsStageReward")) {
            row.buttonText = text("MarketingScreen_Btn_Stage");
            // The stage is fixed when the row is built, so the claim names the stage that the
            // player saw.
            row.onButton = [self, id, stage = num(*pack, "Stage")] {
                marketing().action13207(id, stage,
                                        {[self](const json::value&) {
                                             // The package record is asked for again after the
                                             // claim, as the stage flag decides which button the
                                             // row has.
                                             marketing().action13208(self->refresher());
                                             self->showClaimed();
                                         },
                                         self->owner()});
            };
        } else {
            row.buttonText = text("MarketingScreen_Btn_Buy");
            row.buttonGray = left <= 0;
            row.onButton = [self, id, left] {
                // The handler checks the count itself and does not rely on the grey look to stop a
                // tap.
                if (left <= 0) return;
                marketing().action13206(id, left, {[self](const json::value&) { self->showClaimed(); }, self->owner()});
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Ref<ListBoard> newGroupBuyBoard(std::function<void()> onClose) {
    auto board = gameUI::gameUi::newListBoard({.title = text("Activity_Column_MarketingGroupBuy"),
                                               .rows = [](ListBoard& b, int) { return groupBuyRows(b); },
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kGroupBuyName;
    if (marketing().getActivityData("GroupBuy")) {
        fetchPictures("GroupBuy");
        marketing().action13208(board->refresher());
    }
    return board;
}

// The turntable.

std::vector<ListRow> turntableRows(ListBoard& board) {
    auto self = board.self();
    const auto& r = recordOf("tTurntableLottery");
    // An empty record means that nothing has been loaded yet; without this return the board would
    // offer a draw with zero counts instead of the empty text.
    if (r.empty()) return {};
    // Either kind of draw is enough: with 0 free and 2 left the button is live, and it turns grey
    // when both are 0.
    const bool free = num(r, "FreeTimes") > 0, left = num(r, "RemainTimes") > 0;
    std::vector<ListRow> rows;
    ListRow draw{
        .picture = "assets/unpack/activity/icon/marketingTurntable.png",
        .title = text("MarketingScreen_Row_Draw"),
        .text = langFill("MarketingScreen_Txt_Draws", {{"free", num(r, "FreeTimes")}, {"left", num(r, "RemainTimes")}}),
        .buttonText = text("MarketingScreen_Btn_Draw"),
        .buttonGray = !free && !left};
    // The permission is worked out with the row and holds until the rows are built again.
    draw.onButton = [self, can = free || left] {
        if (!can) return;
        marketing().action13203(false, {[self] { self->showClaimed(); }, self->owner()});
    };
    rows.push_back(std::move(draw));
    // The grade is shown as at least 1, so a record with 0 or no grade reads as the first. The
    // upgrade button has no local check of the VIP experience; the row shows the amounts and the
    // request goes out on each tap.
    ListRow upgrade{
        .picture = "assets/unpack/activity/icon/marketingTurntable.png",
        .title = langFill("MarketingScreen_Txt_Grade", {{"grade", std::max<std::int64_t>(1, num(r, "NowGrade"))}}),
        .text = langFill("MarketingScreen_Txt_Vip",
                         {{"have", num(r, "HaveVipExp")}, {"need", num(r, "LotteryNeedVipExp")}}),
        .buttonText = text("MarketingScreen_Btn_Upgrade")};
    upgrade.onButton = [self] { marketing().action13204({[self] { self->refresh(); }, self->owner()}); };
    rows.push_back(std::move(upgrade));
    // Rewards already drawn follow the two action rows, in the order of the record; entries that
    // are not objects are passed over.
    if (const auto* got = r.if_contains("LotteryList"); got && got->is_array())
        for (const auto& g : got->get_array())
            if (const auto* o = g.if_object())
                rows.push_back(
                    {.title = text("Public_Rewards"), .awards = icons(*o), .state = text("Public_Completed")});
    return rows;
}

Ref<ListBoard> newTurntableBoard(std::function<void()> onClose) {
    auto board = gameUI::gameUi::newListBoard({.title = text("Activity_Column_MarketingTurntable"),
                                               .rows = [](ListBoard& b, int) { return turntableRows(b); },
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kTurntableName;
    if (marketing().getActivityData("Turntable")) {
        fetchPictures("Turntable");
        // Loads the lottery record that the rows are made from; until the answer the board has
        // what was kept from before.
        marketing().action13202(false, board->refresher());
    }
    return board;
}

}  // namespace

// Each factory makes a new board when its scene is opened and passes the jump's callback on as the
// close handler, so the caller is told when the player leaves.
void defineMarketingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(scenes, catalogue, kLoginName, frame::ScreenKind::Scene, [](const JumpParams& p) {
        return Ref<platform::Group>(newLoginBoard(p.callBackFunc));
    });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kGroupBuyName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newGroupBuyBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kTurntableName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newTurntableBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::holidayMarketingActivity
