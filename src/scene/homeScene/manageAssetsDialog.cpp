/*
 * Builds the three levy cards and runs the single levy, the restore and the collect-all on them.
 * new_ creates the cards, has sceneTimeDataHandler fill in their stock and arm their deadlines,
 * and then checks the guide, which depends on the button states set there. A levy or restore
 * changes the display from its callback, which is tied to the dialog's owner and reads the row's
 * state again. Kinds 1 to 3 index the cards and label timers at kind - 1. Kind 3 also spends food,
 * so the food held is noted before the request goes out.
 */
#include "scene/homeScene/manageAssetsDialog.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "scene/homeScene/levyEffects.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

using namespace modules::levy;

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
namespace logic = homeSceneLogic;

namespace {

constexpr double kCardHeight = 352;
/// The foot panel is darkened from our wood, so that the grey line on it ("unlocks at the rank ...") reads.
constexpr toolkit::Rgb kFootTint{120, 120, 120};

modules::ManageAssetsMod& levies() { return frame::mod<modules::ManageAssetsMod>(); }

/// The bit of `SysGuid` that records the restoring item's guide as shown.
constexpr int kPropsGuideBit = 4;

// The levy row of a main task's type: 12 business, 11 farm, 13 army; 0 for any other task.
int rowOfTask(std::optional<std::int64_t> type) {
    // A dialog opened without a task has no type and so no row. Types 11 and 12 stand in the
    // opposite order to rows 1 and 2, so the row can't be had by subtraction.
    if (!type) return 0;
    switch (*type) {
        case 12:
            return 1;
        case 11:
            return 2;
        case 13:
            return 3;
        default:
            return 0;
    }
}
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }
std::int64_t food() { return frame::mod<session::RoleMod>().getRoleFood(); }
frame::DeadlineList& deadlines() { return frame::Client::current()->timerListener(); }

// Does nothing when the client has no prompt hook, so callers need not check for one.
void prompt(std::string_view key) {
    if (auto& hook = frame::Client::current()->hooks().common.prompt) hook(ui().langFile(key));
}

std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

// Gives handlers a Ref they can test with exists() before use. The dialog must already be held by
// a shared_ptr.
Ref<ManageAssetsDialog> self(ManageAssetsDialog& d) {
    return Ref<ManageAssetsDialog>(std::static_pointer_cast<ManageAssetsDialog>(d.shared_from_this()));
}

// `y` is the top of the card's slot, while the group is placed by its centre: a slot starting at
// 170 puts the card at 170 + 176 = 346. The stock text and the button choice are left for
// sceneTimeDataHandler.
Ref<LevyCard> buildCard(ManageAssetsDialog& dialog, int kind, double y) {
    const auto& k = levyKind(kind);
    auto& u = ui();
    auto card = platform::create<LevyCard>(Parent(dialog));
    card->kind = kind;
    card->x = u.HALF_W(), card->y = y + kCardHeight / 2;
    // Kept on the card because levy() later shows this figure as the gain of rows 1 and 2.
    card->value = logic::power(k.attribute);
    frame::reLib().newImageRect(Parent(card), fmt::format("assets/unpack/card/manage_assets/{}.jpg", kind), {700, 330});
    toolkit::common::createText(Parent(card), u.langFile(k.titleKey), -320, -130, 40, 1001, 1);
    auto attr = toolkit::common::createText(Parent(card), std::to_string(card->value), 300, -130, 28, 11, 2);
    (void)attr;
    // Army levies cost food; this second figure is the cost, the same number as the yield.
    // updataColor recolours it, and finds no foodText on the other cards.
    if (kind == 3) {
        card->foodText = toolkit::common::createText(Parent(card), std::to_string(card->value), 300, -90, 28, 11, 2);
        frame::reLib().newImageRect(Parent(card), "assets/unpack/icon/res/3.png", {40, 40})->x = 200;
    }
    const double bottom = 120;
    auto res =
        frame::reLib().newImageRect(Parent(card), fmt::format("assets/unpack/icon/res/{}.png", k.resIcon), {44, 44});
    res->x = -310, res->y = bottom;
    toolkit::common::createText(Parent(card), fill("Public_Plus_Type", frame::TextArg(card->value)), -280, bottom, 28,
                                1, 1);
    card->txtManageCount = toolkit::common::createText(Parent(card), "", 40, bottom, 28, 1001);
    auto d = self(dialog);
    card->btnManage = toolkit::myWidget::newButton({.parent = card,
                                                    .default_ = "assets/unpack/button/btn2.png",
                                                    .x = 240,
                                                    .y = bottom,
                                                    .defaultScale = 0.86,
                                                    .text = u.langFile("HomeScene_ManageAssetsDialog_Button_Manage"),
                                                    .fontSize = 26,
                                                    .onRelease = [d, kind] {
                                                        if (d.exists()) d->levy(kind);
                                                    }});
    // Sits exactly on top of the levy button, so at most one of the two may be visible. It starts
    // hidden, and sceneTimeDataHandler switches the pair by stock.
    card->btnRecover = toolkit::myWidget::newButton({.parent = card,
                                                     .default_ = "assets/unpack/button/btn43.png",
                                                     .x = 240,
                                                     .y = bottom,
                                                     .defaultScale = 0.86,
                                                     .areaScale = 1.1,
                                                     .text = u.langFile("HomeScene_ManageAssetsDialog_Button_Recover"),
                                                     .fontSize = 26,
                                                     .onRelease = [d, kind] {
                                                         if (d.exists()) d->restore(kind);
                                                     }});
    card->btnRecover->isVisible = false;
    return card;
}

}  // namespace

// Safe to call again at any time for a row: it reads the state afresh and arms the same key. The
// deadline calls it once more, which carries the row from one unit of stock to the next until it
// is full.
void ManageAssetsDialog::sceneTimeDataHandler(int kind) {
    auto& card = cards[kind - 1];
    if (!card.exists()) return;
    const auto s = logic::levyState(kind);
    const std::int64_t cd = levies().get_stage_cd();
    const std::int64_t base = levies().levyClocks()[std::size_t(kind - 1)];
    card->remainCount = s.count;
    // Used for the first draw and again by the tick below. The clock and period are fixed when the
    // row is armed, while the stock and the time are read on each call, so the countdown moves.
    const auto show = [this, kind, cd, base] {
        auto& c = cards[kind - 1];
        if (!c.exists()) return;
        c->btnManage->isVisible = c->remainCount > 0;
        c->btnRecover->isVisible = c->remainCount <= 0;
        c->txtManageCount->setText(logic::stockText(c->remainCount, levies().get_max_GainTimes(), base + cd - now()));
    };
    show();
    const std::string key(levyKind(kind).deadlineKey);
    // A full row gains nothing more, so an earlier deadline for it is dropped and none is armed.
    if (s.count >= s.max) return deadlines().removeListenerByKey(key);
    // The row's clock marks stock zero, and one unit arrives per period. With a clock of 1000, a
    // period of 60 and 2 in stock, the next unit is due at 1000 + 60 * 3 = 1180.
    deadlines().addListenerByKey(double(base + cd * (s.count + 1)), key,
                                 owned<>(owner(),
                                         [this, kind, key] {
                                             auto& c = cards[kind - 1];
                                             c->remainCount =
                                                 std::min(c->remainCount + 1, levies().get_max_GainTimes());
                                             // Must come before the call below, which may arm the
                                             // next deadline under this same key; the other way
                                             // round it would delete the new one.
                                             deadlines().removeListenerByKey(key);
                                             sceneTimeDataHandler(kind);
                                         }),
                                 owned<>(owner(), [this, kind, show] {
                                     // Redraws just while the row is empty. At stock zero the time
                                     // left shown, clock + period - now, runs to the same moment
                                     // as the deadline.
                                     if (cards[kind - 1].exists() && cards[kind - 1]->remainCount <= 0) show();
                                 }));
}

void ManageAssetsDialog::updataColor() {
    auto& army = cards[2];
    if (!army.exists() || !army->foodText.exists()) return;
    // Reads the food anew, so this has to be called after a change to it. Holding exactly one
    // levy's cost still counts as enough.
    toolkit::common::setNewFontColorId(*army->foodText, food() < logic::power(4) ? 16 : 11);
}

void ManageAssetsDialog::levy(int kind) {
    // Noted before the request, because the callback works out the army gain from the food held at
    // this point.
    const std::int64_t held = food();
    // Just an empty store refuses the army levy. With some food but less than the full cost it
    // goes ahead for a smaller gain.
    if (kind == 3 && held == 0) return prompt("HomeScene_ManageAssetsDialog_Button_Manage_LackFood");
    levies().collect(kind, owned<bool>(owner(), [this, kind, held](bool miracle) {
                         ui().play("common", levyKind(kind).sound);
                         // Has to run before showTaskGuide, which looks at whether the restore
                         // button is visible.
                         sceneTimeDataHandler(kind);
                         // The guide is considered only if this row is the task's and the task is
                         // still short of its target. Without a RequireNum the target is 0, so a
                         // count of 0 or more shows none.
                         const auto& task = frame::mod<modules::MainTaskMod>().getMainTaskSeverData();
                         if (rowOfTask(option.MainTaskType) == kind && task.taskNum < option.RequireNum.value_or(0))
                             showTaskGuide(false);
                         // The army gain is capped by the food: with a cost of 800 and 500 held
                         // the label shows 500. The gain is passed as last value too, though a
                         // single label doesn't use it.
                         const std::int64_t gain = kind == 3 ? std::min(held, logic::power(4)) : cards[kind - 1]->value;
                         showGain(kind, gain, std::nullopt, gain, miracle);
                         updataColor();
                     }));
}

void ManageAssetsDialog::restore(int kind) {
    const auto& hooks = homeSceneHooks();
    auto& items = frame::mod<modules::ItemMod>();
    const auto* held = items.getItemInfo(kRestoreItem);
    // With none held, the player is sent to the short-item dialog if that hook is lent, and
    // nothing is restored in this call.
    if (!held) {
        items.action10307(kRestoreItem);
        if (hooks.showShortItemDialog) hooks.showShortItemDialog({.parent = self(*this), .itemId = kRestoreItem});
        return;
    }
    if (!hooks.itemUsePopup) return;
    const bool notched = hooks.judgeIsIphoneX && hooks.judgeIsIphoneX();
    // The count offered is limited by both the row's maximum and the number held: a maximum of 5
    // with 3 held allows 3.
    hooks.itemUsePopup({.itemId = kRestoreItem,
                        .limite_count = std::min(levies().get_max_GainTimes(), held->Num),
                        .parent = self(*this),
                        .otherBoxOffY = notched ? 0.0 : -60.0,
                        .y = ui().HALF_H(),
                        .onConfirm = [d = self(*this), kind](std::int64_t n) {
                            // The popup may stay open for a while, so the dialog and its card are
                            // checked again on confirming.
                            if (!d.exists() || !d->cards[kind - 1].exists()) return;
                            // A deadline may have refilled the row while the popup was open; the
                            // item is then not spent.
                            if (d->cards[kind - 1]->remainCount > 0)
                                return prompt("HomeScene_ManageAssetsDialog_Button_Recover_AldUpdate");
                            // The raw pointer is used under the guard of owned(), which drops the
                            // callback once the dialog's owner has ended.
                            levies().recover(kind, n, owned<>(d->owner(), [raw = d.get(), kind] {
                                                 prompt("HomeScene_ManageAssetsDialog_Button_Recover_Success");
                                                 raw->sceneTimeDataHandler(kind);
                                             }));
                        }});
}

void ManageAssetsDialog::oneKeyLevy() {
    std::array<std::int64_t, 3> c{};
    // A snapshot taken before the request: the callback needs the counts that were collected, not
    // what is left afterwards.
    for (int k = 1; k <= 3; ++k) c[k - 1] = logic::levyState(k).count;
    const std::int64_t held = food();
    if (c[0] + c[1] + c[2] == 0) {
        prompt("HomeScene_ManageAssetsDialog_Button_OneKey_LackTime");
    } else if (c[0] <= 0 && c[1] <= 0 && held <= 0) {
        prompt("HomeScene_ManageAssetsDialog_Button_OneKey_LackFood");
    } else {
        levies().collect(modules::Levy::kAll, owned<bool>(owner(), [this, c, held](bool miracle) {
                             updataColor();
                             const std::int64_t p3 = logic::power(3), p4 = logic::power(4);
                             for (int k = 1; k <= 3; ++k) {
                                 std::int64_t count = c[k - 1];
                                 // The same food rule as above, applied to the army row by itself:
                                 // the business row may have let the request through.
                                 if (k == 3 && c[1] <= 0 && held <= 0) count = 0;
                                 // Rows that gave nothing keep their display and their armed
                                 // deadline.
                                 if (count <= 0) continue;
                                 if (k == 3) {
                                     // The plan takes the food held together with the farm row's
                                     // count and yield, since both rows are collected in one
                                     // request. It gives the number of army levies and the value
                                     // of the last one, which may be smaller.
                                     const auto plan = logic::planArmyLevies(held, c[1], p3, count, p4);
                                     const std::int64_t r = std::min(plan.levies, levies().get_max_GainTimes());
                                     if (r > 0) showGain(3, p4, r, plan.lastValue, miracle);
                                 } else {
                                     showGain(k, logic::power(k + 1), count, logic::power(k + 1), miracle);
                                 }
                                 sceneTimeDataHandler(k);
                             }
                             // One sound for the whole collection, in place of the sound per row
                             // that levy() plays.
                             ui().play("common", "one_key_collect");
                         }));
    }
    // Reached after a refusal as well; the callback recolours the figure for itself.
    updataColor();
}

void ManageAssetsDialog::showGain(int kind, std::int64_t value, std::optional<std::int64_t> repeats,
                                  std::int64_t lastValue, bool miracle) {
    auto& card = cards[kind - 1];
    if (!card.exists()) return;
    auto& u = ui();
    // A miracle on the business row shows ten labels for a single levy and nine extra for a
    // collection: a count of 3 becomes 12.
    if (kind == 1 && miracle) {
        showGodTime(*this, {0, -10});
        repeats = repeats ? *repeats + 9 : 10;
    }
    flyResources(*this, kind, {card->x, card->y + 200});
    // Both kinds of timer are stopped, whichever comes next, so labels of an earlier gain on this
    // card don't mix with the new ones. Labels already in flight finish by themselves.
    for (auto* timers : {&singleLabels, &repeatedLabels}) {
        auto& t = (*timers)[kind - 1];
        if (t) frame::reLib().cancel(*t);
        t.reset();
    }
    const double y = card->y + 200;
    if (!repeats) {
        singleLabels[kind - 1] =
            frame::reLib().delayedCall(500,
                                       [this, kind, value, y, &u] {
                                           floatGainLabel(*this, kind, value, {u.HALF_W() + 50, y}, FloatStyle::single);
                                       },
                                       {.owner = owner()});
        return;
    }
    // Shared between the timer's runs and alive after this function returns, so the callback can
    // tell which label it is on.
    auto shown = std::make_shared<std::int64_t>(0);
    // Callers pass a count above zero or none at all; the timer runs exactly this many times, 200
    // ms apart.
    const std::int64_t total = *repeats;
    repeatedLabels[kind - 1] =
        frame::reLib().delayedCall(200,
                                   [this, kind, value, lastValue, total, shown, y, &u] {
                                       ++*shown;
                                       // The last army label shows what the remaining food
                                       // allowed. With 3 labels, a value of 800 and a last value
                                       // of 250, they read 800, 800, 250.
                                       const std::int64_t v = kind == 3 && *shown == total ? lastValue : value;
                                       floatGainLabel(*this, kind, v, {u.HALF_W() + 160, y}, FloatStyle::repeated);
                                   },
                                   {.iterations = int(total), .owner = owner()});
}

// Opened for a levy task whose row has run out, the dialog shows once where the restoring item comes from.
void ManageAssetsDialog::showTaskGuide(bool opening) {
    const int row = rowOfTask(option.MainTaskType);
    // Without a levy task this returns before the removal below, so a guide layer that is open
    // stays, even on opening.
    if (row == 0) return;
    const auto& card = cards[std::size_t(row - 1)];
    // Due while the guide is not yet recorded as shown and the row is empty, which is read from
    // the restore button. The card's stock must therefore be up to date before this call.
    const bool due = !frame::mod<session::RoleMod>().judgeIsGuided(kPropsGuideBit) && card && card->btnRecover &&
                     card->btnRecover->isVisible;
    if (!due) {
        // After a levy the layer is left alone; it is removed just while the dialog opens.
        if (opening) gameUI::guide::removeLayer();
        return;
    }
    // Rows 1, 2 and 3 use steps 1, 3 and 5 of the guide.
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide,
                                .stepName = "mainTaskManageAssetsGuide",
                                .step = 2 * row - 1,
                                .listener = [] {
                                    gameUI::guide::removeLayer();
                                    // Sends the same bit that judgeIsGuided tests above.
                                    frame::mod<modules::WifeCompeteMod>().action18100(kPropsGuideBit);
                                }});
}

void ManageAssetsDialog::close() {
    auto& events = frame::Client::current()->events();
    events.dispatchEvent("manageAssetsClose");
    events.dispatchEvent("updateChat");
    if (option.isWifeMeetGuide) {
        struct SkipEvent : frame::Event {
            bool isSkip = true;
        } e;
        events.dispatchEvent("backToMainScene", e);
    }
    levies().loginTimeDataHandler(modules::ManageAssetsMod::kTimerKey);
    // The keys live in the client's list, not in the dialog, so they have to be removed
    // explicitly.
    for (int k = 1; k <= 3; ++k) deadlines().removeListenerByKey(std::string(levyKind(k).deadlineKey));
    for (auto* timers : {&singleLabels, &repeatedLabels})
        for (auto& t : *timers) {
            if (t) frame::reLib().cancel(*t);
            t.reset();
        }
    // Runs with the keys and label timers already stopped but the group still in place; the group
    // is cleaned last.
    if (option.callBackFunc) option.callBackFunc();
    toolkit::common::cleanGroups(Ref<platform::Object>(shared_from_this()), 1);
}

namespace manageAssetsDialog {

// Creates the group on the stage straight away and gives it back complete, with its deadlines
// armed. The options are stored first, because showTaskGuide reads the task type at the end.
Ref<ManageAssetsDialog> new_(ManageAssetsOptions options) {
    auto& u = ui();
    auto dialog = platform::create<ManageAssetsDialog>(Parent(u.stage()));
    dialog->option = std::move(options);
    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = u.langFile("HomeScene_ManageAssetsDialog_Title")},
         .group = dialog,
         .btnClass = 2,
         .closeListener = [raw = dialog.get()](const platform::TouchEvent*) { raw->close(); }});
    // The panel grows by the layout's bottom shift and keeps its lower edge on the screen's: a
    // shift of -34 gives a height of 145 and a centre 72.5 above the edge.
    const double bottomH = 111 + std::abs(u.client().layout().BOTTOM_MOVE_Y);
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image45.png",
                                                             .cornerWidth = 25,
                                                             .cornerHeight = 25,
                                                             .width = u.SCREEN_W(),
                                                             .height = bottomH},
                                                            Parent(dialog));
    panel->x = u.HALF_W(), panel->y = u.SCREEN_H() - bottomH / 2;
    toolkit::common::setFillColor(*panel, kFootTint);
    frame::mod<session::RoleMod>().setRolePower(true);
    double y = 170;
    for (int k = 1; k <= 3; ++k) {
        dialog->cards[k - 1] = buildCard(*dialog, k, y);
        // The slots start at 170, 532 and 894. The pictures are 330 high in slots of 352, so 32 is
        // left between them.
        y += kCardHeight + 10;
    }
    // Falls back to rank 10 when the setting is absent. At exactly this rank the button is already
    // there.
    const std::int64_t unlock = frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("OneKeyLevyUnlock").value_or(10);
    const std::int64_t level = frame::mod<session::RoleMod>().number("Lv");
    if (level >= unlock) {
        dialog->oneKey = toolkit::myWidget::newButton({.parent = dialog,
                                                       .default_ = "assets/unpack/button/btn43.png",
                                                       .width = 222.0,
                                                       .height = 69.0,
                                                       .x = u.HALF_W(),
                                                       .y = panel->y,
                                                       .areaScale = 1.1,
                                                       .text = u.langFile("HomeScene_ManageAssetsDialog_Btn_AutoLevy"),
                                                       .onRelease = [raw = dialog.get()] { raw->oneKeyLevy(); }});
    } else {
        auto office = frame::mod<session::RoleMod>().getOffice(unlock);
        auto t = toolkit::common::createText(
            Parent(dialog),
            fill("HomeScene_ManageAssetsDialog_OneKey_Condition", frame::TextArgMap{{"office", office}}), 40, panel->y,
            30, 13, 1);
        // Shrunk in steps of 2 until it fits the panel.
        const double natural = t->width();
        // On a screen 750 wide the limit is 670: text 900 wide at size 30 is still 720 at 24 and
        // fits with 660 at 22, so it is scaled by 22 / 30. The size stops at 12 even if the text
        // is still too wide.
        double size = 30;
        while (size > 12 && natural * size / 30 > u.SCREEN_W() - 80) size -= 2;
        t->xScale *= size / 30, t->yScale *= size / 30;
        dialog->oneKeyCondition = t;
    }
    // Fills in the stock, picks the visible button and arms the deadlines; until then the count
    // texts are empty.
    for (int k = 1; k <= 3; ++k) dialog->sceneTimeDataHandler(k);
    dialog->updataColor();
    // Mirrors the dialog once its cards, panel and button or rank text are in place, so that they
    // are turned together.
    if (u.isReverse()) frame::reverseUI::reverseUI(*dialog);
    // Comes after the handlers above, since the guide depends on the restore button's visibility.
    dialog->showTaskGuide(true);
    return dialog;
}

}  // namespace manageAssetsDialog

}  // namespace ost::scene::homeScene
