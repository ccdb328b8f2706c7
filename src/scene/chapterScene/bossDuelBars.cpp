// The duel's two bars: the boss's blood at the top, and the command bar with its sliding buttons, the shown minister
// and the chooser behind its head.

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/popups/fightMinisters.hpp"
#include "modules/court/ministerMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chapterScene/bossDuelSteps.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using namespace duel;

namespace {

// The chosen minister's gold power stands on a dark plate of its own over the command bar's wood.
constexpr Color kPowerPlate = Color::rgb255(36, 22, 12, 235);
constexpr double kPowerPlatePad = 8, kPowerPlateHeight = 34, kPowerPlateRadius = 10;
// The two buttons of the command bar: their centres this far from their side edge and up from the bottom edge (the
// guide's circles over them stand there), and their labels this far above their centres, inside the circles and
// clear of the guide's finger, whose hand hangs below the point it shows.
constexpr double kButtonInset = 70, kButtonRise = 80, kLabelAbove = 30;

}  // namespace

void BossDuel::buildBossBar() {
    auto& u = ui();
    auto& s = campaign();
    topGroup = platform::create<Group>(Parent(*this));
    std::int64_t img = 0;
    if (s.getIsGuide()) {
        const auto* g = s.getGuideData(2);
        // Without a data row the full blood stays 0; changeHP checks for that before dividing and
        // shows an empty bar.
        fullBlood = g ? g->BossBlood : 0;
        img = g ? g->BossImgId : 0;
    } else if (const auto* row = s.getChapterData(s.getStageData().Chapter)) {
        fullBlood = double(row->BossBlood);
        img = row->BossImgId;
    }
    const double y = 150;
    auto frameImg = frame::newImage(Parent(topGroup), "assets/unpack/progress/progress15.png");
    frameImg->x = u.HALF_W() + 40, frameImg->y = y;
    bloodBar = toolkit::myWidget::newProgress({.parent = topGroup,
                                               .barPath = "assets/unpack/progress/progress11_over.png",
                                               .barWidth = 588,
                                               .cornerWidth = 5,
                                               .bgColorId = 1011});
    // The bar grows from its left end: it is centred in its frame by its own width.
    bloodBar->x = frameImg->x - bloodBar->fullWidth() / 2, bloodBar->y = y;
    // The frame was made first because the bar takes its position from it, so it must be raised to
    // cover the bar's edges. The text and the head are created after this and therefore stay above
    // the frame.
    frameImg->toFront();
    bloodText = toolkit::common::createText(Parent(topGroup), "", frameImg->x, y, 18, 1001);
    auto head = platform::create<Group>(Parent(topGroup));
    head->x = frameImg->x - frameImg->width() / 2 - 20, head->y = y;
    frame::newImage(Parent(head), "assets/unpack/other/head_bg/head_bg_1.png");
    head->insert(gameUI::gameUi::createAvatar({.ctype = "chapter", .cid = img, .maskId = 4}).lock());
    // Called without damage to show the starting blood. It writes to both bloodBar and bloodText,
    // so it has to come after they are built.
    changeHP();
}

// Without `damage` the blood is read from the campaign and the bar jumps to it. With `damage` the
// blow is taken from the duel's own curBlood and the bar glides there in 200 ms, while the text
// shows the new number at once. With 1000 full and 800 left, a blow of 200 leaves 600 and a scale
// of 0.6; a blow of 900 leaves 0.
void BossDuel::changeHP(std::optional<double> damage) {
    auto& s = campaign();
    if (!damage) {
        const auto* g = s.getIsGuide() ? s.getGuideData(2) : nullptr;
        // Outside the guide, or when the guide has no data row, the figure comes from the stage
        // data.
        curBlood = g ? g->CurBlood : s.getStageData().BossBlood;
        bloodBar->setBarScale(fullBlood > 0 ? std::clamp(curBlood / fullBlood, 0.0, 1.0) : 0);
    } else {
        curBlood = bloodAfter(curBlood, *damage);
        bloodBar->playMove(fullBlood > 0 ? std::clamp(curBlood / fullBlood, 0.0, 1.0) : 0, 200, kBlood);
    }
    bloodText->setText(fill("Public_Proportion_Type", frame::TextArgMap{{"have", frame::TextArg(curBlood)},
                                                                        {"need", frame::TextArg(fullBlood)}}));
}

void BossDuel::buildCommandBar() {
    auto& u = ui();
    const double bmy = frame::Client::current()->layout().BOTTOM_MOVE_Y;
    const double bottom = u.SCREEN_H() + bmy;
    auto self = selfOf(*this);
    bottomGroup = platform::create<Group>(Parent(*this));
    auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image38.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = 750,
                                                             .height = 50 + std::abs(bmy)},
                                                            Parent(bottomGroup));
    strip->yScale = -1;
    strip->x = u.HALF_W(), strip->y = u.SCREEN_H() - strip->height() / 2;
    struct Side {
        Ref<Group>* group;
        Ref<toolkit::myWidget::Button>* button;
        double rest, inward;
        const char* action;
        const char* label;
    };
    // `rest` is the group's x when the buttons are out, and btnAppear slides back to the same
    // values, 0 and SCREEN_W, so the two must change together. `inward` is the sign of the inset:
    // the quit button sits at 70 in its group, the fight button at -70, which on a screen 750 wide
    // is 680.
    const Side sides[] = {
        {&gQuit, &btnQuit, 0, 1, "atk_1", "ChapterScene_BossBattleDialog_CreateBottomGroup_Btn_Change"},
        {&gAttack, &btnFight, u.SCREEN_W(), -1, "atk_2",
         "ChapterScene_BossBattleDialog_CreateBottomGroup_Btn_Fighting"},
    };
    for (const auto& side : sides) {
        auto g = platform::create<Group>(Parent(bottomGroup));
        g->x = side.rest;
        // Each button stands centred on the guide's circle over it, so that a tap anywhere in the circle, where the
        // finger points too, lands on the button and not beside it.
        const double x = side.inward * kButtonInset, y = u.SCREEN_H() - kButtonRise + bmy * 0.5;
        auto plate = frame::newImage(Parent(g), "assets/unpack/other/other97.png");
        plate->x = x, plate->y = y + 20;
        if (side.inward < 0) plate->xScale = -1;
        // Taken by value into the release handler, because `side` refers to a local table that is
        // gone by the time a button is pressed.
        const bool quit = side.inward > 0;
        *side.button = toolkit::myWidget::newButton(
            {.parent = g,
             .default_ = Ref<Object>(gameUI::gameUi::getButtonImage(
                 {.action = std::string(side.action), .typ = gameUI::gameUi::FaceTyp::plain})),
             .x = x,
             .y = y,
             .areaScale = 1.2,
             .onRelease = [self, quit] {
                 if (!self.exists()) return;
                 if (quit)
                     self->closeDuel();
                 else
                     self->fight();
             }});
        auto label = toolkit::myUi::strokeText({.str = u.langFile(side.label),
                                                .size = 30,
                                                .color1 = 5,
                                                .difxy = 3,
                                                .gradient = true,
                                                .gradientColor1 = 36,
                                                .gradientColor2 = 3},
                                               Parent(g));
        label->x = x, label->y = y - kLabelAbove;
        *side.group = g;
    }
    auto centre = frame::newImage(Parent(bottomGroup), "assets/unpack/other/other58.png");
    centre->anchorY = 1, centre->x = u.HALF_W(), centre->y = bottom;
    // Everything around the head is stacked upward from the centre image, which is anchored by its
    // bottom edge. With that edge at 1334 and an image 100 tall, the head lies at 1184, the
    // triangle at 1094 and the tip at 1059.
    const double headY = centre->y - centre->height() - 50;
    auto frameImg = frame::newImage(Parent(bottomGroup), "assets/unpack/other/head_bg/head_bg_1.png");
    frameImg->xScale = frameImg->yScale = 1.3;
    frameImg->x = u.HALF_W(), frameImg->y = headY;
    headGroup = platform::create<Group>(Parent(bottomGroup));
    headGroup->x = u.HALF_W(), headGroup->y = headY;
    usedFrame = frame::newImage(Parent(bottomGroup), "assets/unpack/other/head_bg/head_bg_4.png");
    usedFrame->x = u.HALF_W(), usedFrame->y = headY;
    // This nearly transparent square takes the touches for the head, so the touch area keeps its
    // size whichever portrait is shown, or when none is.
    auto square = platform::create<platform::Rectangle>(Parent(bottomGroup), 108, 108);
    square->x = u.HALF_W(), square->y = headY, square->alpha = 0.01;
    toolkit::common::touchDelegate({.target = Ref<Object>(square), .onRelease = [self](const platform::TouchEvent&) {
                                        if (self.exists()) DuelChoreography::openChooser(*self);
                                    }});
    // Kept so that btnDisappear and btnAppear can switch the chooser's touch off and on along with
    // the two buttons.
    squareRef_ = square;
    auto triangle = frame::newImage(Parent(bottomGroup), "assets/unpack/other/triangle.png");
    triangle->x = u.HALF_W(), triangle->y = headY - 90;
    auto tip = toolkit::common::createText(Parent(bottomGroup), u.langFile("ChapterScene_BossBattleDialog_Text_Tips"),
                                           u.HALF_W(), triangle->y - 35, 22, 1001);
    // The plate is sized from the tip, so the tip must exist first; raising the tip afterwards
    // puts it back above its plate.
    auto plate = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = "assets/unpack/image9/base4.png", .width = tip->width() + 20, .height = tip->height() + 10},
        Parent(bottomGroup));
    plate->x = tip->x, plate->y = tip->y, plate->alpha = 0.75;
    toolkit::common::setFillColor(*plate, toolkit::Colour(321));
    tip->toFront();
    // If this minister has already fought, atkMinister stays empty, and outside the guide fight()
    // returns without sending anything until another one is chosen.
    if (const auto* first = firstMinister()) updataMinister(*first);
}

// Shows a minister in the command bar. One who has fought leaves the portrait and power line
// removed and the used frame raised, and the early return keeps atkMinister and `power` as they
// were. One who can fight gets a new portrait and power line and becomes the attacker.
void BossDuel::updataMinister(const modules::BattleMinister& record) {
    auto& u = ui();
    if (auto* p = portrait.get()) p->removeSelf();
    if (record.BattleState != 0) {
        usedFrame->isVisible = true;
        if (auto* line = powerLine.get()) line->removeSelf();
        usedFrame->toFront();
        return;
    }
    usedFrame->isVisible = false;
    auto head = gameUI::gameUi::createAvatar(
        {.ctype = "minister", .cid = record.record.CounsellorId, .ministerType = "half", .scale = 0.6, .maskId = 12});
    headGroup->insert(head.lock());
    portrait = head;
    // Stored by value, so the choice survives changes to the campaign's list. Its BattleState is a
    // snapshot, which is why fight() looks the minister up again.
    atkMinister = record;
    power = frame::mod<modules::MinisterMod>().get_minister_fight(record.record.CounsellorId);
    if (auto* line = powerLine.get()) line->removeSelf();
    powerLine = platform::create<Group>(Parent(bottomGroup));
    powerLine->x = u.HALF_W(), powerLine->y = headGroup->y + 80;
    auto value = toolkit::common::createText(Parent(powerLine), std::to_string(power), 10, 0, 22, 1001, 1);
    toolkit::myUi::gradientText(*value, 2, 3);
    auto icon = gameUI::gameUi::getMinisterAttriIcon(7);
    powerLine->insert(icon.lock());
    icon->xScale = icon->yScale = 0.6, icon->x = -10;
    // The line can be placed for good only once the number's width is known: a number 60 wide
    // moves it 30 to the left of the middle.
    powerLine->x = u.HALF_W() - value->width() / 2;
    // A text turned for a mirrored screen (a negative scale) reaches from its anchor the other way.
    const double valueFrom = value->x - value->anchorX * value->width() * value->xScale,
                 valueTo = valueFrom + value->width() * value->xScale;
    // The plate spans the outermost edges of icon and number plus 8 on each side. Take an icon 50
    // wide at scale 0.6 and a number 60 wide anchored at its left: the icon covers -25 to 5 and
    // the number 10 to 70, so the plate runs from -33 to 78. With the number's xScale at -1 it
    // covers 10 to -50, and the plate runs from -58 to 18; hence both ends enter both the min and
    // the max.
    const double left = std::min({icon->x - icon->width() * icon->xScale / 2, valueFrom, valueTo}) - kPowerPlatePad,
                 right = std::max({icon->x + icon->width() * icon->xScale / 2, valueFrom, valueTo}) + kPowerPlatePad;
    auto plate =
        platform::create<platform::RoundedRect>(Parent(powerLine), right - left, kPowerPlateHeight, kPowerPlateRadius);
    plate->setFillColor(kPowerPlate);
    plate->x = (left + right) / 2;
    // The plate is made last because it needs the measured sizes, so it has to be sent behind the
    // icon and the number.
    plate->toBack();
}

// Undoes btnDisappear. Nothing is usable during the 500 ms slide: the back key, the buttons and
// the head's touch return in the completion callbacks, when the groups are at rest.
void BossDuel::btnAppear() {
    auto self = selfOf(*this);
    frame::reLib().to(gQuit, {.x = 0, .time = 500, .tag = kStretch, .onComplete = [self] {
                                  if (!self.exists()) return;
                                  // The hold is released before the close handler is registered,
                                  // in the same order as in offerButtons.
                                  self->hold_.release();
                                  DuelChoreography::registerClose(*self);
                                  self->btnQuit->setEnabled(true);
                              }});
    frame::reLib().to(gAttack, {.x = ui().SCREEN_W(), .time = 500, .tag = kStretch, .onComplete = [self] {
                                    if (!self.exists()) return;
                                    self->btnFight->setEnabled(true);
                                    toolkit::common::pressable(*self->squareRef_).enabled = true;
                                }});
}

// Takes the controls away while the chooser is open. The back key, both buttons and the head's
// touch go off before the slide starts, so a tap on a moving button does nothing. Each call needs
// a later btnAppear, or the player is left without a way to quit.
void BossDuel::btnDisappear() {
    ui().back().removeEvent(back_);
    // Cleared so that the next registerClose does not try to remove a token that is already spent.
    back_ = {};
    ui().back().holdBack(hold_, *this);
    btnQuit->setEnabled(false);
    btnFight->setEnabled(false);
    if (auto* sq = squareRef_.get()) toolkit::common::pressable(*sq).enabled = false;
    // Moving the group to -200 takes the quit button's centre from 70 to -130, past the left edge;
    // the fight group goes equally far past the right one.
    frame::reLib().to(gQuit, {.x = -200, .time = 500, .tag = kShrink});
    frame::reLib().to(gAttack, {.x = ui().SCREEN_W() + 200, .time = 500, .tag = kShrink});
}

void DuelChoreography::openChooser(BossDuel& d) {
    auto self = selfOf(d);
    d.btnDisappear();
    // Turns campaign records into the chooser's own type. BattleState is cast by number, so the
    // values on both sides have to keep matching.
    auto toFight = [](const std::vector<modules::BattleMinister>& list) {
        std::vector<gameUI::gameUi::FightMinister> out;
        for (const auto& m : list)
            out.push_back({.CounsellorId = m.record.CounsellorId,
                           .Lv = m.record.Lv,
                           .state = gameUI::gameUi::BattleState(m.BattleState)});
        return out;
    };
    // Empty until a minister who can fight has been shown, so the chooser may open with nobody
    // marked as dispatched.
    std::optional<gameUI::gameUi::FightMinister> dispatched;
    if (d.atkMinister)
        dispatched = gameUI::gameUi::FightMinister{.CounsellorId = d.atkMinister->record.CounsellorId,
                                                   .Lv = d.atkMinister->record.Lv};
    auto dialog = gameUI::gameUi::craeteFightMinistersDialog(
        {.counsellors = toFight(campaign().getMinisterData()),
         .counsellorDispatched = dispatched,
         .sortFlag = campaign().getSortFlag(),
         .sortListener =
             [toFight](bool flag) {
                 // The flag is stored before the list is read, so the list handed back is fetched
                 // under the new setting, and the next chooser opens with it too.
                 campaign().setSortFlag(flag);
                 return std::optional(toFight(campaign().getMinisterData()));
             },
         .battleListener =
             [self](const gameUI::gameUi::FightMinister& chosen) {
                 if (!self.exists()) return;
                 // The chooser hands back its own reduced type, while choose needs the campaign's
                 // full record, so it is looked up by id. An id no longer in the list changes
                 // nothing.
                 if (const auto* m = ministerById(chosen.CounsellorId)) choose(*self, *m);
             },
         .recoverListener =
             [self](std::int64_t id, std::function<void()> done) {
                 // The chooser's `done` runs when the answer arrives, not when the request is
                 // sent, and it may be empty.
                 campaign().action10203(id, {[done](const modules::StageAnswer&) {
                                                 if (done) done();
                                             },
                                             self->owner()});
             },
         .closeListener =
             [self] {
                 if (self.exists()) self->btnAppear();
             },
         .systemTyp = true,
         .parent = self});
    // The chooser is the duel's: it goes with the duel however that ends.
    if (auto* dl = dialog.get()) d.insert(dl->shared_from_this()), dl->toFront();
}

// Switches the attacker: the command bar changes at once, then the general on the field is
// replaced. With a general present, the new one enters from a callback given to quit; with none,
// it enters immediately. In both cases the buttons come back when the newcomer's callback runs.
void DuelChoreography::choose(BossDuel& d, const modules::BattleMinister& record) {
    auto self = selfOf(d);
    d.updataMinister(record);
    // The record belongs to the campaign's list, and `enter` may run much later, after a retreat,
    // so it works from a copy that the callback keeps alive.
    const auto copy = std::make_shared<modules::BattleMinister>(record);
    auto enter = [self, copy]() -> Ref<DuelGeneral> {
        if (!self.exists()) return {};
        // The callback needs the very general that createMyGeneral has not returned yet. Both
        // share this box, which is filled on return and read when the callback runs.
        auto replacement = std::make_shared<Ref<DuelGeneral>>();
        *replacement = createMyGeneral(
            *self, true,
            [self, replacement] {
                if (!self.exists()) return;
                self->btnAppear();
                // On the path through quit the result of `enter` is dropped, so this assignment is
                // what makes the newcomer the duel's general.
                self->gOwnGeneral = *replacement;
            },
            copy.get());
        return *replacement;
    };
    if (d.gOwnGeneral)
        return quit(
            d, d.gOwnGeneral, [] {}, [enter] { enter(); });
    d.gOwnGeneral = enter();
}

}  // namespace ost::scene::chapterScene
