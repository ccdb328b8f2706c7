/*
 * Runs the government affairs screen: a frame with the rank's progress, and in its panel either an
 * affair with two answers or a countdown to the next one. An answer or a used restore item goes to
 * the server, and updateEvent then lets the gains fly, raises the mask, chooses the view again and
 * sets the clock again. The number of ready affairs in the government module decides the view, and
 * a keyed deadline brings the change when time alone makes an affair ready. Callbacks that may
 * come late are tied to the group's owner, because they use the screen itself.
 */
#include "scene/homeScene/governmentScene.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "scene/homeScene/levyEffects.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

using namespace modules::levy;

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The panel stands at the bottom of the screen; panelTop and the background's height are both
// worked out from this value.
constexpr double kPanelHeight = 450;
constexpr int kPanelGroundColour = 203;  ///< parchment, which the panel's dark texts are written for
/// The main task of government affairs, and the bit of `SysGuid` that records its guide as shown.
constexpr std::int64_t kAffairsTask = 16;
constexpr int kUseGuideBit = 3;
// The item number of experience in a reward list; updateEvent uses it to know when the progress
// bar must follow.
constexpr std::int64_t kExpItem = 5;

// One rank of the upgrade table. Exp is read from the row of the next rank as the goal of the
// progress bar; the two other figures give the rewards of the first and second answers.
struct RankRow {
    std::int64_t Level = 0;
    std::int64_t Exp = 0;
    double GovAchievementRate = 0;
    std::int64_t GovAchievement = 0;
};
JSON_FIELDS(RankRow, Level, Exp, GovAchievementRate, GovAchievement)

const RankRow* rankRow(std::int64_t level) {
    return frame::mod<session::DataMod>().findTcRow<RankRow>("TcLvUpgradeCfg", {{"Level", level}});
}
std::int64_t level() { return frame::mod<session::RoleMod>().number("Lv"); }

// Puts the arguments into the language text by way of the current client, so it needs a running
// client.
std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

// Does nothing when no prompt hook has been set.
void prompt(std::string_view key) {
    if (auto& hook = frame::Client::current()->hooks().common.prompt) hook(ui().langFile(key));
}

modules::GovernmentMod& gov() { return frame::mod<modules::GovernmentMod>(); }
// A missing setting counts as no waiting time.
std::int64_t cooldown() { return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("GovEventCd").value_or(0); }
std::int64_t baseTime() { return frame::mod<session::RoleMod>().number("GovTimeUTC"); }
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }

// Shortened as the screens shorten counts: whole below 10,000,000, else in millions with three decimals.
std::string abbreviate(std::int64_t n) {
    // 9,999,999 stays whole. 12,345,678 gives 12345 thousandths and so 12.345 with the unit; the
    // last digits are cut off, not rounded. The padding to three digits keeps 10,050,000 at
    // 10.050.
    if (n < 10'000'000) return std::to_string(n);
    const std::int64_t thousandths = n / 1000;
    return fmt::format("{}.{:03}{}", thousandths / 1000, thousandths % 1000, ui().langFile("Tools_number_unit_M"));
}

constexpr double kAnswerWidth = 380, kCustodyMs = 300, kCustodyScale = 0.9;
/// The panel's texts start clear of the frame that parts the official's side from theirs, with a margin.
constexpr double kTextInset = -15;
// The no-affair view's line on the decree stands in this height under the countdown strip.
constexpr double kDescriptionHeight = 70;

/// The stamp that plays once on an answer the server has taken, hidden at the right end of its button.
Ref<platform::Object> addCustody(Group& button) {
    // The stamp is made together with the button and kept hidden, so that playing it needs no more
    // than the reference the view holds.
    auto sprite =
        gameUI::gameUi::mySprite().createSprite({.sprName = "gov_custody", .time = kCustodyMs, .loopCount = 1});
    if (auto* s = sprite.get()) {
        button.insert(s->shared_from_this());
        s->xScale = s->yScale = kCustodyScale;
        // The button's origin is its middle, so half the width is its right end.
        s->x = kAnswerWidth / 2;
        s->isVisible = false;
    }
    return sprite;
}

void playCustody(const Ref<platform::Object>& sprite) {
    auto* s = dynamic_cast<platform::Sprite*>(sprite.get());
    if (!s) return;  // the view has gone
    s->isVisible = true;
    s->play();
}

// Makes one answer: its text on the left, the reward's icon in the middle and the amount on the
// right. The button is returned so that the caller can put the stamp on it.
Ref<toolkit::myWidget::Button> answerButton(Group& parent, const std::string& text, const std::string& icon,
                                            std::int64_t reward, double y, std::function<void()> onTap) {
    auto button =
        toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(parent.shared_from_this())),
                                      .default_ = toolkit::myWidget::Face("assets/unpack/image9/image156.png"),
                                      .width = kAnswerWidth,
                                      .height = 90.0,
                                      .cornerWidth = 40,
                                      .cornerHeight = 40,
                                      .y = y,
                                      .onRelease = [onTap = std::move(onTap)] { onTap(); }});
    auto label = toolkit::common::createText(Parent(button), text, -170, 0, 28, 20, 1);
    // Long translations are shrunk in both directions to stay clear of the icon: a label 160 wide
    // is scaled by 0.75 to 120. Shorter ones keep their size.
    if (label->width() > 120) {
        const double f = 120 / label->width();
        label->xScale *= f, label->yScale *= f;
    }
    auto img = frame::reLib().newImageRect(Parent(button), icon, {60, 60});
    img->x = 10;
    auto amount = toolkit::common::createText(
        Parent(button), fill("Public_Plus_Type", frame::TextArg(abbreviate(reward))), 45, 0, 28, 1007, 1);
    // The amount has 110 units, from 45 to 155, which keeps it inside the button's right edge at
    // 190.
    if (amount->width() > 110) {
        const double f = 110 / amount->width();
        amount->xScale *= f, amount->yScale *= f;
    }
    return button;
}

}  // namespace

// Cuts a miracle's gain into equal parts that fly one after another: ten for items 2 to 4, three
// for others. 1,005 of item 3 gives ten parts of 100; the division drops the remaining 5, which
// concerns the flying pieces and not the amount the player holds.
MiracleSplit splitMiracleReward(std::int64_t itemId, std::int64_t num) {
    const int times = itemId >= 2 && itemId <= 4 ? 10 : 3;
    return {itemId, num / times, times};
}

void AffairView::updateEventTime() {
    txtAchieveNum->setText(
        fill("GovernmentScene_GovernmentScene_Content_WatingAffairs",
             frame::TextArgMap{{"govnum", gov().getGovNum()}, {"maxgovnum", gov().get_max_event()}}));
}

// The time left is start plus waiting time minus now: a start of 1000, a wait of 300 and a clock
// of 1100 leave 200.
void NoAffairView::updateCountdownTime() {
    countdown->setText(homeSceneLogic::formatTime(cooldown() + baseTime() - now()));
}

void GovernmentScene::takeParams(const std::any& params) {
    // Each visit has its own parameters: a visit without them must not keep the task of the one before.
    // The jump router hands its own parameters, which carry the main task that the jump was made for.
    if (const auto* jump = std::any_cast<gameUI::skipScene::JumpParams>(&params))
        return void(params_ = GovernmentParams{.mainTaskId = jump->mainTaskId});
    // Parameters of another type, or none, give the defaults.
    const auto* p = std::any_cast<GovernmentParams>(&params);
    params_ = p ? *p : GovernmentParams{};
}

// The reward shown for the first answer. Items 2 to 4 depend on the role's power: a base of 100, a
// rate of 0.5 and a power of 301 make 250.5, floored to 250. Without a row for the rank the rate
// is 0 and the base remains. Other items give 1.
std::int64_t GovernmentScene::firstReward(std::int64_t itemId) {
    if (itemId < 2 || itemId > 4) return 1;
    auto& role = frame::mod<session::RoleMod>();
    role.setRolePower(true);
    const auto* row = rankRow(level());
    const double base =
        double(frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AffairResourceBase").value_or(0));
    return std::int64_t(
        std::floor(base + (row ? row->GovAchievementRate : 0) * double(role.getRolePower(int(itemId)))));
}

// The second answer's reward depends on the rank alone, and is 0 when the table has no row for it.
std::int64_t GovernmentScene::secondReward() {
    const auto* row = rankRow(level());
    return row ? row->GovAchievement : 0;
}

double GovernmentScene::panelTop() const { return ui().SCREEN_H() - kPanelHeight; }

// The frame comes first, as the views are placed in its group and change its background. The flag
// is raised before the refresh so that the first affair appears without a fade.
void GovernmentScene::onCreate(Group& view) {
    group = platform::create<Group>(Parent(view));
    buildFrame();
    firstView_ = true;
    armAffairTimer();
    refreshAffairView();
}

void GovernmentScene::onShow(platform::ScenePhase phase) {
    auto& deadlines = frame::Client::current()->timerListener();
    // While the screen is up it keeps its own clock under another key, so the module's login
    // listener is taken off here; close calls the module's handler for that key again.
    if (phase == platform::ScenePhase::Will) deadlines.removeListenerByKey(modules::GovernmentMod::kLoginKey);
    // The mirroring waits until the screen is shown and then turns the whole group, with the view
    // built in onCreate.
    if (phase == platform::ScenePhase::Did && ui().isReverse()) frame::reverseUI::reverseUI(*group);
    if (phase == platform::ScenePhase::Did) showUseGuide();
}

// Opened for the main task of affairs, the screen shows once how an edict gives one more affair.
void GovernmentScene::showUseGuide() {
    // Both conditions are needed: the visit was made for task 16, and the bit is not yet recorded.
    // The guide's listener sends the bit, so later visits skip it.
    if (params_.mainTaskId != kAffairsTask || frame::mod<session::RoleMod>().judgeIsGuided(kUseGuideBit)) return;
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = "mainTaskGovernmentGuide", .step = 1, .listener = [] {
             frame::mod<modules::WifeCompeteMod>().action18100(kUseGuideBit);
         }});
}

void GovernmentScene::onHide(platform::ScenePhase phase) {
    // The work is done before the screen goes: a mask raised by updateEvent must not stay over
    // what is behind, and the clock must not tick for a hidden screen.
    if (phase != platform::ScenePhase::Will) return;
    frame::Client::current()->globalGroup().hide_mask();
    frame::Client::current()->timerListener().removeListenerByKey(kTimerKey);
}

void GovernmentScene::close() {
    toolkit::common::cleanGroups(miracle, 1);
    // A miracle's flights may still be running, so the repeating timer is cancelled before the
    // overlay goes.
    if (mTimer) frame::reLib().cancel(*mTimer);
    mTimer.reset();
    gov().loginTimeDataHandler(modules::GovernmentMod::kLoginKey);
    frame::Client::current()->timerListener().removeListenerByKey(kTimerKey);
    // The top bar's "upDateInfo" handler stays: the map and its bar are still there and must follow the rank.
    frame::reLib().hideOverlay();
}

void GovernmentScene::buildFrame() {
    auto& u = ui();
    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = u.langFile("GovernmentScene_GovernmentScene_Title")},
         .group = group,
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .btnClass = 2,
         .closeListener = [this](const platform::TouchEvent*) { close(); },
         .notAutoDelete = true});
    // The panel's picture is a frame: the ground under it keeps the map from showing through its middle.
    auto ground = platform::create<platform::Rectangle>(Parent(group), u.SCREEN_W(), kPanelHeight);
    toolkit::common::setFillColor(*ground, toolkit::Colour(kPanelGroundColour));
    // Objects are placed by their middle, so half the height is taken from the screen's bottom
    // edge.
    ground->x = u.HALF_W(), ground->y = u.SCREEN_H() - kPanelHeight / 2;
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image3.png",
                                                             .cornerWidth = 90,
                                                             .cornerHeight = 90,
                                                             .width = u.SCREEN_W(),
                                                             .height = kPanelHeight},
                                                            Parent(group));
    panel->x = u.HALF_W(), panel->y = u.SCREEN_H() - kPanelHeight / 2;
    bg1 = panel;
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base2.png",
                                                             .cornerWidth = 12,
                                                             .cornerHeight = 12,
                                                             .width = 760,
                                                             .height = 60},
                                                            Parent(group));
    strip->x = u.HALF_W(), strip->y = panelTop() + 176;
    toolkit::common::setFillColor(*strip, toolkit::Colour(204));
    bg2 = strip;
    auto role = frame::newImage(Parent(group), "assets/unpack/character/goverment/17.png");
    role->x = -20 + role->width() / 2, role->y = u.SCREEN_H() + 30 - role->height() / 2;
    imgRole = role;
    auto l = frame::reLib().newImageRect(Parent(group), "assets/unpack/other/line/line2.png", {u.SCREEN_W(), 4});
    l->x = u.HALF_W(), l->y = panelTop();
    line = l;
    auto track = frame::reLib().newImageRect(Parent(group), "assets/unpack/progress/progress4.png", {720, 26});
    // The track is 720 wide and placed by its middle at 362, so its left edge is at 2. The bar
    // above it is anchored on its left side at the same 2, and scaling it then fills the track
    // from left to right.
    track->x = 2 + 360, track->y = panelTop() - 30;
    auto fillBar = frame::reLib().newImageRect(Parent(group), "assets/unpack/progress/progress4_over.png", {720, 26});
    toolkit::common::setAnchor(*fillBar, 0, 0.5);
    fillBar->x = 2, fillBar->y = track->y;
    imgSlideBar = fillBar;
    expText = toolkit::common::createText(Parent(group), "", track->x, track->y, 24, 1001);
    // Must follow the creation of the bar and its text, which it writes to.
    updateProgress();
    setAffairBackground(1);
}

void GovernmentScene::updateProgress() {
    const std::int64_t exp = frame::mod<session::RoleMod>().number("Exp");
    const auto* next = rankRow(level() + 1);
    // Progress is measured against the next rank's row: 300 of 1,200 scales the bar to 0.25, and
    // experience beyond the goal is held at 1. Without a next row, or with a goal of 0, the rank
    // is shown as the highest with a full bar.
    if (next && next->Exp > 0) {
        expText->setText(fill("GovernmentScene_GovernmentScene_Content_Experience",
                              frame::TextArgMap{{"curexp", exp}, {"maxexp", next->Exp}}));
        imgSlideBar->xScale = std::clamp(double(exp) / double(next->Exp), 0.0, 1.0);
    } else {
        expText->setText(ui().langFile("Public_Max"));
        imgSlideBar->xScale = 1;
    }
}

void GovernmentScene::setAffairBackground(int n) {
    auto& u = ui();
    // The area above the panel, less the 4 units of the dividing line.
    const double height = u.SCREEN_H() - kPanelHeight - 4;
    auto pic = frame::newImage(Parent(group), fmt::format("assets/unpack/bg/goverment/{}.jpg", n));
    // The larger of the two ratios covers the area without gaps. For an area of 640 by 700 and a
    // picture of 640 by 500, it takes 1.4; the extra width hangs over both sides evenly, as the
    // picture is anchored at its top middle.
    const double scale = std::max(height / pic->height(), u.SCREEN_W() / pic->width());
    pic->xScale = pic->yScale = scale;
    toolkit::common::setAnchor(*pic, 0.5, 0);
    pic->x = u.HALF_W(), pic->y = 0;
    // The picture is added after the frame, so it has to be sent behind it or it would cover the
    // panel.
    pic->toBack();
    toolkit::common::cleanGroups(imgBg, 1);
    imgBg = pic;
}

// Chooses between the two views by the number of ready affairs. The first affair of a visit is
// built at once; later ones wait until the old answers have faded and the gains have had time to
// fly. The flag falls with the first affair, so a visit that began with the countdown also shows
// its first affair without delay.
void GovernmentScene::refreshAffairView() {
    if (gov().getGovNum() > 0) {
        const bool first = firstView_;
        firstView_ = false;
        if (first) return createAffairView(true);
        if (achievementView.exists()) frame::reLib().to(achievementView->transGroup, {.alpha = 0, .time = 10});
        frame::reLib().delayedCall(kLaterViewDelayMs, [this] { createAffairView(false); }, {.owner = group->owner()});
        return;
    }
    createNoAffairView();
}

// Sets the screen's deadline and its tick from the current count and clock, and must be called
// again whenever either changes. At the cap nothing is left to wait for and the listener is
// removed.
void GovernmentScene::armAffairTimer() {
    auto& deadlines = frame::Client::current()->timerListener();
    const std::int64_t cap = gov().get_max_event(), cd = cooldown(), base = baseTime();
    if (gov().getGovNum() >= cap) return deadlines.removeListenerByKey(kTimerKey);
    const Owner owner = group->owner();
    auto tick = [this] {
        // Once the wait is over the count of ready affairs is kept current; before that the
        // countdown is.
        if (now() >= baseTime() + cooldown()) {
            if (achievementView.exists()) achievementView->updateEventTime();
        } else if (noAchievementView.exists()) {
            noAchievementView->updateCountdownTime();
        }
    };
    // Fills the texts right away, without waiting for the first beat of the clock.
    tick();
    const bool waiting = now() < base + cd;
    // With a start of 1000, a wait of 300 and a cap of 5, a clock of 1100 waits for 1300, when the
    // first affair is ready. At 1350 the deadline is 2500, when all five are.
    const double deadline = double(waiting ? base + cd : base + cd * cap);
    deadlines.addListenerByKey(deadline, kTimerKey,
                               owned<>(owner,
                                       [this, waiting] {
                                           // The key is freed first, because the call to
                                           // armAffairTimer below may register it again. The
                                           // deadline of a full count ends here: it changes no
                                           // view and starts no new wait.
                                           frame::Client::current()->timerListener().removeListenerByKey(kTimerKey);
                                           if (!waiting) return;
                                           refreshAffairView();
                                           armAffairTimer();
                                       }),
                               owned<>(owner, tick));
}

void GovernmentScene::createAffairView(bool first) {
    // The call may come from a delay, so the group is checked before anything is built in it.
    if (!group.exists()) return;
    // Either view may be standing, so both are cleared before the new one is made.
    toolkit::common::cleanGroups(achievementView, 1);
    toolkit::common::cleanGroups(noAchievementView, 1);
    const auto id = gov().getGovernmentData().EventId;
    const auto* row = id ? gov().getGovernmentCfg(*id) : nullptr;
    auto view = platform::create<AffairView>(Parent(group));
    achievementView = view;
    auto& u = ui();
    const double right = 330, top = panelTop();
    if (!row) {
        // An affair the design table does not know: say so, and offer nothing to answer.
        toolkit::common::createText(Parent(view), u.langFile("GovernmentScene_GovernmentScene_NoEvent"), right + 200,
                                    top + 90, 30, 1004);
        // This early way out must lower the mask too, or the screen would stay covered with
        // nothing to answer.
        frame::Client::current()->globalGroup().hide_mask();
        return;
    }
    setAffairBackground(row->ImgId <= 2 ? 2 : 3);
    auto text = toolkit::common::newText({.parent = Parent(view), .text = row->EventText, .size = 30, .width = 380});
    toolkit::common::setNewFontColorId(*text, 1004);
    toolkit::common::setAnchor(*text, 0, 0.5);
    text->x = right + kTextInset, text->y = top + 90;
    view->transGroup = platform::create<Group>(Parent(view));
    view->transGroup->x = right + 190;
    // The amounts are worked out once and kept in the view, so the buttons show the same figures
    // that the view holds.
    view->rewards = {firstReward(row->ItemId), secondReward()};
    const std::string icons[2] = {fmt::format("assets/unpack/icon/props/icon/{}.png", row->ItemId),
                                  "assets/unpack/icon/props/icon/5.png"};
    const std::string texts[2] = {row->Option01, row->Option02};
    for (int i = 0; i < 2; ++i) {
        // The loop counts from 0 but the server's options from 1, so the upper button settles
        // option 1 and the lower one, 100 units below, option 2.
        view->answers[i] = answerButton(*view->transGroup, texts[i], icons[i], view->rewards[i], top + 260 + 100 * i,
                                        [this, i] { settle(i + 1); });
        view->custody[i] = addCustody(*view->answers[i]);
    }
    if (!first) {
        // A later affair starts invisible and fades in, the counterpart of the fade-out in
        // refreshAffairView.
        view->transGroup->alpha = 0;
        frame::reLib().to(view->transGroup, {.alpha = 1, .time = 10});
    }
    view->txtAchieveNum = toolkit::common::createText(Parent(view), "", right + 190, top + 176, 30, 1001);
    view->updateEventTime();
    // Lowers the mask that updateEvent raised, now that the new answers are in place.
    frame::Client::current()->globalGroup().hide_mask();
}

void GovernmentScene::createNoAffairView() {
    // The mask is lowered before the check of the group, so it goes even when no view can be
    // built.
    frame::Client::current()->globalGroup().hide_mask();
    if (!group.exists()) return;
    toolkit::common::cleanGroups(achievementView, 1);
    toolkit::common::cleanGroups(noAchievementView, 1);
    auto& u = ui();
    setAffairBackground(5);
    auto view = platform::create<NoAffairView>(Parent(group));
    noAchievementView = view;
    const double top = panelTop(), right = 330;
    view->countdownStrip = platform::create<Group>(Parent(view));
    // Centred over the strip where the official leaves it free, as the ready count of an affair is.
    view->countdownStrip->x = right + 190, view->countdownStrip->y = top + 176;
    toolkit::common::createText(Parent(view->countdownStrip),
                                u.langFile("GovernmentScene_GovernmentScene_Content_AffairsCountdown"), 0, 0, 30, 1001,
                                2);
    view->countdown = toolkit::common::createText(Parent(view->countdownStrip), "", 0, 0, 30, 1001, 1);
    // Without this the strip would stay empty until the next tick.
    view->updateCountdownTime();
    auto desc = toolkit::common::newText({.parent = Parent(view),
                                          .text = u.langFile("GovernmentScene_GovernmentScene_ItemDescription"),
                                          .size = 30,
                                          .width = 350,
                                          .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*desc, 1003);
    toolkit::common::setTextSize(*desc, kDescriptionHeight, true);  // clear of the strip above and the held count below
    desc->x = right + 190, desc->y = top + 250;
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image5.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = 200,
                                                             .height = 60},
                                                            Parent(view));
    strip->x = right + 100, strip->y = top + 340;
    auto icon = frame::newImage(Parent(view), "assets/unpack/icon/props/icon/509.png");
    icon->xScale = icon->yScale = 0.6, icon->x = strip->x - 70, icon->y = strip->y;
    // The count is read as the view is built; the view is made anew after each use of the item,
    // which keeps the figure current.
    const std::int64_t held = frame::mod<modules::ItemMod>().getItemCount(modules::GovernmentMod::kRestoreItem);
    toolkit::common::createText(Parent(view),
                                fill("GovernmentScene_GovernmentScene_Txt_ReaminItemNum", frame::TextArg(held)),
                                strip->x - 20, strip->y, 28, 1004, 1);  // clear of the icon, mirrored too
    view->useButton = toolkit::myWidget::newButton({.parent = view,
                                                    .default_ = "assets/unpack/button/btn2.png",
                                                    .width = 192.0,
                                                    .height = 66.0,
                                                    .x = strip->x + 220,
                                                    .y = strip->y,
                                                    .defaultScale = 0.86,
                                                    .text = u.langFile("Public_Use"),
                                                    .fontSize = 30,
                                                    .onRelease = [this] { useRestoreItem(); }});
    // The item's description is left out when the table does not know the item.
    if (const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(modules::GovernmentMod::kRestoreItem)) {
        auto about =
            toolkit::common::newText({.parent = Parent(view), .text = cfg->Describe, .size = 30, .width = 380});
        toolkit::common::setNewFontColorId(*about, 22);
        toolkit::common::setAnchor(*about, 0, 0.5);
        about->x = right + kTextInset, about->y = top + 80;
    }
}

void GovernmentScene::settle(int option) {
    // The stamp is taken before the request, since the view may have been replaced when the answer
    // comes; playCustody then finds no sprite and does nothing. The option counts from 1 and the
    // array from 0.
    const auto custody = achievementView.exists() ? achievementView->custody[option - 1] : Ref<platform::Object>{};
    gov().action10701({.OptionNum = option},
                      owned<const modules::GovAnswer&>(group->owner(), [this, custody](const modules::GovAnswer& a) {
                          playCustody(custody);
                          // An answer without a miracle field counts as no miracle.
                          updateEvent(a.RemainList, a.MiracleTrigger.value_or(0) != 0);
                      }));
}

// An edict is refused while an affair is still ready. With none in the bag, the item is asked for
// and the short-item dialog opens; otherwise a popup asks how many to use.
void GovernmentScene::useRestoreItem() {
    if (gov().getGovNum() > 0) return prompt("GovernmentScene_GovernmentScene_Button_Use_ExceedsTheLimit");
    const auto& hooks = homeSceneHooks();
    auto& items = frame::mod<modules::ItemMod>();
    const auto* held = items.getItemInfo(modules::GovernmentMod::kRestoreItem);
    if (!held) {
        items.action10307(modules::GovernmentMod::kRestoreItem);
        if (hooks.showShortItemDialog)
            hooks.showShortItemDialog({.parent = group, .itemId = modules::GovernmentMod::kRestoreItem});
        return;
    }
    if (!hooks.itemUsePopup) return;
    hooks.itemUsePopup({.itemId = modules::GovernmentMod::kRestoreItem,
                        .limite_count = std::min(gov().get_max_event(), held->Num),
                        .parent = group,
                        .otherBoxOffY = 0,
                        .y = ui().HALF_H(),
                        .onConfirm = [this, owner = group->owner()](std::int64_t n) {
                            // The popup may be confirmed after the screen has gone, and the code
                            // below uses the screen.
                            if (!owner.alive()) return;
                            gov().action10702({.RestoreNum = n}, owned<const modules::GovAnswer&>(
                                                                     owner, [this](const modules::GovAnswer& a) {
                                                                         updateEvent(a.RemainList, false);
                                                                     }));
                        }});
}

// Takes over after an accepted answer or a used item. The flying gains come from the item module's
// temporary data; the remain list serves to tell whether experience has changed, by its first
// entry.
void GovernmentScene::updateEvent(const json::value& remainList, bool miracleTrigger) {
    const auto list = fromJson<std::vector<modules::RewardEntry>>(remainList);
    if (!list.empty() && list.front().ItemId == kExpItem) updateProgress();
    const auto& gains = frame::mod<modules::ItemMod>().getTempItemData();
    const auto& fly = homeSceneHooks().show_fly_item;
    // Flights still pending from the last answer are dropped, so two series do not overlap.
    if (mTimer) frame::reLib().cancel(*mTimer);
    if (miracleTrigger && !gains.empty()) {
        auto part = gains.front();
        // In a miracle the first gain flies in parts: 1,000 of item 2 becomes ten flights of 100,
        // one each 200 ms, over two seconds.
        const auto split = splitMiracleReward(part.ItemId, part.Num);
        const int times = split.times;
        part.Num = split.Num;
        toolkit::common::cleanGroups(miracle, 1);
        miracle = showGodTime(*group, {0, -10});
        json::value one = toJson(std::vector<modules::RewardEntry>{part});
        // The callback keeps copies of the part and of the hook, since it runs after this method
        // has returned.
        mTimer = frame::reLib().delayedCall(200,
                                            [this, one, fly] {
                                                if (fly) fly(group, one);
                                            },
                                            {.iterations = times, .owner = group->owner()});
    } else {
        // Without a miracle all gains fly together once. They are turned into a value here, so
        // later changes to the temporary data do not reach the flight.
        json::value all = toJson(gains);
        mTimer = frame::reLib().delayedCall(10,
                                            [this, all, fly] {
                                                if (fly) fly(group, all);
                                            },
                                            {.owner = group->owner()});
    }
    // The mask must go up before the refresh. The countdown view lowers it at once and a later
    // affair after its delay; in the other order the countdown view would leave it standing.
    frame::Client::current()->globalGroup().show_mask();
    refreshAffairView();
    // The answer or the item has changed the count of affairs, so the old deadline no longer fits.
    armAffairTimer();
}

}  // namespace ost::scene::homeScene
