// The phase battle's two bars: the top bar with both sides' name, force, soldiers and health, and the bottom bar
// with the phase progress and the back, fire and skip buttons.

#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

// Top bar, for the own panel; the enemy panel mirrors it about the screen's centre line. The whole panel, its shade
// and health bar included, stands inside the guide's first hole of the battle, 120 high from the top bar's edge.
constexpr double kShadeTop = 4, kShadeH = 112;
// These positions are written for the own panel. buildPanel() and fillTopBar() turn an x into
// SCREEN_W - x for the enemy, so on a screen 750 wide the enemy's head stands at 688. Move a value
// here and both sides move.
constexpr Vec2 kHead{62, 50};
constexpr double kTextX = 118;
constexpr double kNameY = 22, kForceY = 48, kSoldiersY = 72;
// The track runs from x 16 to 346. The coloured fill is 4 smaller in both directions and starts at
// 18, which leaves a rim of 2 around it. The shade is 24 wider than the track and shares its
// centre, so it covers 4 to 358.
constexpr double kHealthX = 16, kHealthY = 100, kHealthW = 330, kHealthH = 14;
constexpr Color kHealthTrack = Color::rgb255(40, 24, 16, 220);
constexpr Color kOwnHealth = Color::rgb255(60, 120, 230);
constexpr Color kEnemyHealth = Color::rgb255(210, 40, 40);
constexpr Color kPanelShade = Color::rgb255(20, 12, 8);  // opaque: the rolling ground never shows through

// Bottom bar, measured from the screen's bottom.
// The bar and the buttons keep within the screen's lowest 100, which the guide lights when its line (whose middle
// stands 180 above the bottom) tells of them: standing higher, the bar lay under that line.
constexpr double kProgressUp = 88, kButtonsUp = 40, kShadeAbove = 50;
// With a gap of 50 the eight phase marks stand 50 to 400 from the left end, and the last 50 before
// the end mark at 450 stay free. More phases or a wider gap would run into that mark.
constexpr double kProgressLength = 450, kMarkGap = 50, kProgressH = 10;
// The skip button stands beyond the end mark that the progress bar carries at its right end.
constexpr double kBackX = 120, kSkipX = 690;
// Shared by the growing bar and the sliding player marker in moveProgress(), so that the bar's end
// and the marker travel together.
constexpr double kMoveMs = 500;
constexpr int kPhases = 8;

modules::StageMod& stageMod() { return frame::mod<modules::StageMod>(); }
session::DataMod& dataMod() { return frame::mod<session::DataMod>(); }

// Fetches the text for the key and fills in its arguments by the client's language. It
// dereferences the current client, so it may run only while one exists.
std::string text(std::string_view key, const frame::TextArgs& args = {}) {
    auto& client = *frame::Client::current();
    return frame::sharpReplace(toolkit::ui().langFile(key), args, client.langCode(), &client.log());
}

// Reads a number from the environment configuration; the fallback stands in when the key has no
// value. The callers' fallbacks therefore decide what is unlocked without configuration.
std::int64_t env(std::string_view key, std::int64_t fallback) {
    return dataMod().getEnvCfg<std::int64_t>(key).value_or(fallback);
}

// Right-aligned labels hang from their right edge and all others from their left, centred ones
// included. A caller that wants a label centred on its x must set anchorX to 0.5 itself, as the
// shot counter does.
platform::Ref<toolkit::myUi::OutlineText> label(platform::Group& parent, double x, double y, double size,
                                                platform::TextAlign align) {
    auto t = toolkit::myUi::strokeText(
        {.size = size, .align = align, .anchorX = align == platform::TextAlign::Right ? 1.0 : 0.0},
        platform::Parent(parent));
    t->x = x, t->y = y;
    return t;
}

// Builds one side's panel with empty labels and a full health bar; fillTopBar() writes the
// contents. The shade is created first because the parts made after it have to lie over it.
SidePanel buildPanel(platform::Group& bar, bool enemy) {
    const double w = toolkit::ui().SCREEN_W();
    // Mirrors an x for the enemy side. Text alignment and the health bar's anchor must be switched
    // along with it, or the enemy's parts would reach out past the screen's edge instead of
    // towards the middle.
    const auto at = [&](double x) { return enemy ? w - x : x; };
    const auto align = enemy ? platform::TextAlign::Right : platform::TextAlign::Left;
    SidePanel p;
    p.group = platform::create<platform::Group>(platform::Parent(bar));
    auto shade = platform::create<platform::RoundedRect>(platform::Parent(p.group), kHealthW + 24, kShadeH, 14.0);
    shade->setFillColor(kPanelShade);
    shade->x = at(kHealthX + kHealthW / 2), shade->y = kShadeTop + kShadeH / 2;
    auto track = platform::create<platform::Rectangle>(platform::Parent(p.group), kHealthW, kHealthH);
    track->setFillColor(kHealthTrack);
    track->x = at(kHealthX + kHealthW / 2), track->y = kHealthY;
    p.health = platform::create<platform::Rectangle>(platform::Parent(p.group), kHealthW - 4, kHealthH - 4);
    p.health->setFillColor(enemy ? kEnemyHealth : kOwnHealth);
    // The anchor lies at the outer end of the bar. Since losses are shown through xScale, the own
    // bar shrinks towards the left edge of the screen and the enemy's towards the right one.
    p.health->anchorX = enemy ? 1 : 0;
    p.health->x = at(kHealthX + 2), p.health->y = kHealthY;
    p.name = label(*p.group, at(kTextX), kNameY, 26, align);
    p.force = label(*p.group, at(kTextX), kForceY, 22, align);
    p.soldiers = label(*p.group, at(kTextX), kSoldiersY, 22, align);
    return p;
}

// Replaces the panel's picture: the old one goes first, so refilling the bar for the next phase
// does not stack heads. An empty head leaves the panel without a picture. The position is taken as
// given, so the caller mirrors it for the enemy.
void setHead(SidePanel& p, platform::Ref<platform::Object> head, Vec2 at) {
    p.head.remove();
    p.head = head;
    if (!head) return;
    p.group->insert(head.lock());
    head->x = at.x, head->y = at.y;
}

}  // namespace

void PhaseBattle::buildTopBar() {
    gTopHead.group = platform::create<platform::Group>(platform::Parent(dialog));
    // Below a notch the bar moves down with the guide's hole over it.
    gTopHead.group->y = frame::Client::current()->layout().TOP_MOVE_Y;
    // Both panels must exist before fillTopBar() runs, since it writes straight into their labels
    // and bars. The own head is set once here; the enemy's is chosen anew with each fill.
    gTopHead.own = buildPanel(*gTopHead.group, false);
    gTopHead.enemy = buildPanel(*gTopHead.group, true);
    auto own = gameUI::gameUi::createAvatar({.ctype = "user", .scale = 0.6});
    setHead(gTopHead.own, own, kHead);
    fillTopBar();
}

// Writes names, force and soldiers and sets both health bars back to full. It runs when the bar is
// built and again from afterResult() when the battle goes on to the next phase in the same dialog.
void PhaseBattle::fillTopBar() {
    auto& role = frame::mod<session::RoleMod>();
    auto& own = gTopHead.own;
    auto& enemy = gTopHead.enemy;
    own.health->xScale = enemy.health->xScale = 1;
    gTopHead.progressEnded = false;
    own.name->setText(role.getNickName());
    // The scripted battle shows fixed numbers for the player's army, because its size there does
    // not come from the role's real soldiers.
    const double ownForce = options.isGuide ? kGuideOwnForce : double(role.getRolePower(1));
    const double ownSoldiers = options.isGuide ? kGuideOwnSoldiers : double(role.getRoleSoldier());
    own.force->setText(text("ChapterScene_BattleDialog_Text_Force", frame::TextArg(ownForce)));
    showSoldiers(own, ownSoldiers);
    std::string name;
    double force = 0, soldiers = 0;
    if (options.isGuide) {
        const auto& castle = stageMod().getGuideData().castles[0];
        name = castle.Name, force = castle.Force, soldiers = castle.Soldiers;
    } else {
        const auto phase = stageMod().getPhaseData().value_or(modules::PhaseCfg{});
        // Name and force come from the phase's configuration, but the soldiers come from the stage
        // data. That is the source enemySoldiers() reads too, so the label agrees with the number
        // that updateProgress() scales.
        name = phase.Name, force = phase.Force, soldiers = stageMod().getStageData().Soldiers;
    }
    enemy.name->setText(name);
    enemy.force->setText(text("ChapterScene_BattleDialog_Text_Force", frame::TextArg(force)));
    showSoldiers(enemy, soldiers);
    const std::int64_t phase = stageMod().getStageData().Phase;
    // Phases 7 and 8 show the second head, phases 1 to 6 and the scripted battle the first.
    const std::string head = std::string("enemy_head_") + (!options.isGuide && phase >= 7 ? "2" : "1");
    platform::Ref<platform::Object> picture;
    if (auto cut = toolkit::packImg::create(platform::Parent(gTopHead.enemy.group), "stage", head))
        picture = cut->picture;
    setHead(enemy, picture, {toolkit::ui().SCREEN_W() - kHead.x, kHead.y});
}

// Turns the number of figures still in a side's list into health and soldiers. With 40 figures
// created and 30 left, health is 0.75; a side of 1001 soldiers then shows 751 if it is the
// player's and 750 if it is the enemy's.
void PhaseBattle::updateProgress(const std::string& camp) {
    if (gTopHead.progressEnded || gameOver) return;
    const bool mine = camp == kMine;
    const int created = mine ? gArmy->myArmyNum : gArmy->enemyNum;
    const auto& list = mine ? gArmy->army : gArmy->data;
    // Before a side has any figures there is no share to compute, and the division below would
    // have zero as its divisor.
    if (created <= 0) return;
    // A side without a list counts as having lost all its figures.
    int lost = created - (list ? int(list->size()) : 0);
    double health = 1 - double(lost) / created;
    if (health < 0) {
        lost = 0;
        health = 1;
        gTopHead.progressEnded = true;
    }
    auto& panel = mine ? gTopHead.own : gTopHead.enemy;
    panel.health->xScale = health;
    // The two sides round differently, as the shipped battle always has.
    showSoldiers(panel, mine ? std::ceil(ownShown * health) : std::floor(enemyShown * health));
}

void PhaseBattle::showSoldiers(SidePanel& panel, double soldiers) {
    panel.soldiers->setText(text("ChapterScene_BattleDialog_Text_Soldiers", frame::TextArg(soldiers)));
}

// Builds the bar from back to front: shade, track, fill, marks, then buttons. The starting state
// is set at the end, because moveProgress() and setButtonEnable() work on the parts created here.
void PhaseBattle::buildBottomBar() {
    const auto& u = toolkit::ui();
    gBottom.group = platform::create<platform::Group>(platform::Parent(dialog));
    auto& g = *gBottom.group;
    const double y = u.SCREEN_H() - kProgressUp;
    const double start = u.HALF_W() - kProgressLength / 2;
    // A shade under the bar and the buttons, as under the top panels, keeps them clear of the rolling ground.
    auto shade = platform::create<platform::Rectangle>(platform::Parent(g), u.SCREEN_W(), kProgressUp + kShadeAbove);
    shade->setFillColor(kPanelShade);
    // Anchored at its lower edge on the screen's bottom, the shade reaches 138 upwards: 88 to the
    // progress line and 50 above it.
    shade->anchorY = 1;
    shade->x = u.HALF_W(), shade->y = u.SCREEN_H();
    auto track = platform::create<platform::Rectangle>(platform::Parent(g), kProgressLength, kProgressH);
    track->setFillColor(kHealthTrack);
    track->x = u.HALF_W(), track->y = y;
    // The fill starts 1 wide and is anchored at its left end, so that the width tween in
    // moveProgress() extends it to the right.
    gBottom.bar = platform::create<platform::Rectangle>(platform::Parent(g), 1.0, kProgressH - 4);
    gBottom.bar->setFillColor(Color::rgb255(230, 180, 60));
    gBottom.bar->anchorX = 0;
    gBottom.bar->x = start, gBottom.bar->y = y;
    if (auto end = toolkit::packImg::create(platform::Parent(g), "stage", "icon_6")) {
        gBottom.endMark = end->picture;
        end->picture->x = start + kProgressLength, end->picture->y = y;
    }
    // The scripted battle has a single phase. moveProgress() likewise takes phase 1 for it, so the
    // mark and the target agree.
    const int marks = options.isGuide ? 1 : kPhases;
    for (int i = 1; i <= marks; ++i) {
        platform::Ref<platform::Object> mark, fight;
        if (auto cut = toolkit::packImg::create(platform::Parent(g), "stage", "icon_5_1")) mark = cut->picture;
        if (auto cut = toolkit::packImg::create(platform::Parent(g), "stage", "icon_7")) fight = cut->picture;
        mark->x = fight->x = start + i * kMarkGap;
        mark->y = y, fight->y = y - 40;
        mark->xScale = mark->yScale = fight->xScale = fight->yScale = 0.45;
        // The fight mark stays hidden until the player's marker has arrived in front of its phase.
        fight->isVisible = false;
        // Both lists are filled in step, so index i - 1 belongs to phase i in each of them.
        // moveProgress() relies on this.
        gBottom.enemyMarks.push_back(mark);
        gBottom.fightMarks.push_back(fight);
    }
    if (auto cut = toolkit::packImg::create(platform::Parent(g), "stage", "icon_5_2")) {
        gBottom.ownMark = cut->picture;
        gBottom.ownMark->x = start, gBottom.ownMark->y = y;
        gBottom.ownMark->xScale = gBottom.ownMark->yScale = 0.5;
    }
    const double by = u.SCREEN_H() - kButtonsUp;
    gBottom.back = toolkit::myWidget::newButton({.parent = gBottom.group,
                                                 .default_ = toolkit::myWidget::kBtn2,
                                                 .x = kBackX,
                                                 .y = by,
                                                 .text = u.langFile("ChapterScene_BattleDialog_ButtonText_Back"),
                                                 .onRelease = [this] { close(); }});
    // The chapter must lie beyond the configured one: with the fallback of 1 the cannon opens from
    // chapter 2. setButtonEnable() makes the same test, and the two must stay alike, or the
    // button's picture and its state would disagree.
    const bool cannon = stageMod().getStageData().Chapter > env("ArtilleryUnlockChapter", 1);
    gBottom.fire = toolkit::myWidget::newButton({.parent = gBottom.group,
                                                 .default_ = toolkit::myWidget::kBtn4,
                                                 .x = u.HALF_W(),
                                                 .y = by,
                                                 .spriteType = cannon ? "cannon_button" : "",
                                                 .text = u.langFile("ChapterScene_BattleDialog_ButtonText_Fire"),
                                                 .onRelease = [this] { pressFire(); }});
    if (cannon) {
        gBottom.shotsLeft = label(*gBottom.group, u.HALF_W() + 135, by, 24, platform::TextAlign::Center);
        gBottom.shotsLeft->anchorX = 0.5;
    }
    updateShotsLeft();
    auto& role = frame::mod<session::RoleMod>();
    // Either the level or the VIP level is enough to skip. The scripted battle has no skip button,
    // which is why the other methods test gBottom.skip before using it.
    const bool skip = !options.isGuide && (role.number("Lv") >= env("UnlockSkipStageFightLevel", 0) ||
                                           role.getRoleVIPLv() >= env("UnlockSkipStageFightVip", 0));
    if (skip) {
        gBottom.skip = toolkit::myWidget::newButton({.parent = gBottom.group,
                                                     .default_ = "assets/unpack/button/combination/jump.png",
                                                     .x = kSkipX,
                                                     .y = by,
                                                     .onRelease = [this] { pressSkip(); }});
    }
    moveProgress();
    setButtonEnable(true);
    // setButtonEnable(true) has just switched skip on as well, so it is turned off after that
    // call. afterHorn() turns it on once the phase listens for gameOver; a skip pressed earlier
    // would go unheard.
    if (gBottom.skip) {
        gBottom.skip->setGray(true);
        gBottom.skip->setEnabled(false);
    }
}

// Shows the marks from the current phase on and moves the player 20 short of the current one. In
// phase 3 marks 3 to 8 are visible, the third stands at 150, and bar and marker stop at 130.
void PhaseBattle::moveProgress() {
    const auto& u = toolkit::ui();
    const int phase = options.isGuide ? 1 : int(stageMod().getStageData().Phase);
    for (int i = 1; i <= int(gBottom.enemyMarks.size()); ++i) {
        gBottom.enemyMarks[i - 1]->isVisible = i >= phase;
        gBottom.fightMarks[i - 1]->isVisible = false;
    }
    const double start = u.HALF_W() - kProgressLength / 2;
    const double reach = phase * kMarkGap - 20;
    platform::Tween grow;
    // finish() cancels both tweens by this tag. The completion handler below uses the battle, so a
    // tween added here needs the same tag.
    grow.width = reach, grow.time = kMoveMs, grow.tag = "progressMove";
    frame::reLib().to(gBottom.bar, std::move(grow));
    platform::Tween slide;
    slide.x = start + reach, slide.time = kMoveMs, slide.tag = "progressMove";
    slide.onComplete = [this, phase] {
        if (phase >= 1 && phase <= int(gBottom.fightMarks.size())) gBottom.fightMarks[phase - 1]->isVisible = true;
    };
    frame::reLib().to(gBottom.ownMark, std::move(slide));
}

// Shows the shots left, taking both the stored count and this battle's own shots off the limit:
// with a limit of 5, 2 used and 1 more fired here, it shows 2. The result does not fall below 0.
void PhaseBattle::updateShotsLeft() {
    if (!gBottom.shotsLeft) return;
    const std::int64_t limit = env("ArtilleryUseNumLimit", 0);
    const std::int64_t used = stageMod().getStageData().CannonData.value_or(modules::CannonData{}).ArtilleryUseNum;
    gBottom.shotsLeft->setText(formatNumber(std::max<std::int64_t>(0, limit - (used + artilleryUseNum.value_or(0)))));
}

// Switches back, fire and the back key together. Skip is only ever turned on here, not off: during
// a replay it has to stay usable while the others are locked, so callers that want it off do that
// themselves.
void PhaseBattle::setButtonEnable(bool enable) {
    buttonsEnabled = enable;
    const std::int64_t limit = env("ArtilleryUseNumLimit", 0);
    const auto cannon = stageMod().getStageData().CannonData.value_or(modules::CannonData{});
    const bool unlocked = stageMod().getStageData().Chapter > env("ArtilleryUnlockChapter", 1);
    auto& back = toolkit::ui().back();
    if (enable) {
        gBottom.back->setGray(false);
        gBottom.back->setEnabled(true);
        if (gBottom.skip) {
            gBottom.skip->setGray(false);
            gBottom.skip->setEnabled(true);
        }
        const bool fire = unlocked && cannon.ArtilleryUseNum < limit;
        gBottom.fire->setGray(!fire);
        gBottom.fire->setEnabled(fire);
        gBottom.fire->setSpriteVisible(fire);
        // The earlier handler is removed first, because this branch runs repeatedly, for example
        // for each new phase, and every run adds a handler.
        back.removeEvent(backToken_);
        // The fight's answer turns the back key on again in mid-replay: the close runs only while the buttons are.
        backToken_ = back.addEvent(
            [this] {
                if (buttonsEnabled && !requested) close();
            },
            owner());
        hold_.release();
        return;
    }
    gBottom.back->setGray(true);
    gBottom.back->setEnabled(false);
    gBottom.fire->setGray(true);
    gBottom.fire->setEnabled(false);
    gBottom.fire->setSpriteVisible(false);
    // Holds the back key while a fight is asked for or replayed. The hold ends with the next
    // setButtonEnable(true) or in finish().
    back.holdBack(hold_, dialog);
}

// Ends the fight early in one of two ways. Before the fight is requested, it asks the server and
// sends gameOver once the answer is there; afterwards the result is already known and gameOver
// goes out at once.
void PhaseBattle::pressSkip() {
    auto& physics = frame::mod<ArmyLayoutMod>().physics();
    physics.start();
    // Set before the request, so that an army arriving meanwhile does not make battleStart() ask
    // for a second fight. A refusal clears it in requestBattle().
    skipping = true;
    setButtonEnable(false);
    gBottom.skip->setGray(true);
    gBottom.skip->setEnabled(false);
    GameOverEvent skipped;
    skipped.isSkip = true;
    if (!requested) {
        requestBattle([this, skipped](const modules::StageAnswer&) mutable {
            frame::Client::current()->events().dispatchEvent("gameOver", skipped);
        });
        return;
    }
    if (stageMod().getStageData().Phase == kPhases) isSkipGameover = true;
    frame::Client::current()->events().dispatchEvent("gameOver", skipped);
}

}  // namespace ost::scene::chapterScene
