// The duel itself: its opening, the arrival of both generals, the hint, the fight button and the closing routine.

#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "scene/chapterScene/battleMap.hpp"
#include "scene/chapterScene/bossDuelSteps.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using namespace duel;

namespace duel {

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

void showGuide(const std::string& chain, std::int64_t step) {
    gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = chain, .step = step});
}

std::string statusKind() { return frame::mod<session::RoleMod>().getStatus().first; }

// Null when the campaign has no ministers. Otherwise it points into the campaign's own list rather
// than at a copy, so code that keeps a record for later copies it, as updataMinister and choose
// do.
const modules::BattleMinister* firstMinister() {
    const auto& list = campaign().getMinisterData();
    return list.empty() ? nullptr : &list.front();
}

const modules::BattleMinister* ministerById(std::int64_t id) {
    for (const auto& m : campaign().getMinisterData())
        if (m.record.CounsellorId == id) return &m;
    return nullptr;
}

// Null both for an empty reference and for an object that is not a FrameSprite, so callers test
// the result before setting onComplete.
toolkit::FrameSprite* frameSprite(const Ref<Object>& o) { return dynamic_cast<toolkit::FrameSprite*>(o.get()); }

Ref<Object> playAt(Group& parent, const std::string& name, Vec2 at, double scale) {
    auto s = gameUI::gameUi::playSprite(parent, name, scale, 1);
    if (auto* p = s.get()) p->x = at.x, p->y = at.y;
    return s;
}

// Callbacks capture this reference instead of `this` and ask exists() first, because a timer, a
// transition or a server answer can outlast the duel.
Ref<BossDuel> selfOf(BossDuel& d) { return Ref<BossDuel>(std::static_pointer_cast<BossDuel>(d.shared_from_this())); }

}  // namespace duel

// `i` counts from 1; 0 would give block 0 and index the origins at -1. For i = 38, block is 2, k
// is 6, rank is 2 and file is 2. The player's soldier then stands at the second block's origin
// plus 32 - 36 = -4 across and 16 + 22 = 38 down.
Vec2 duelSoldierPlace(int i, bool enemySide) {
    const int block = (i + 31) / 32;
    const int k = i - 32 * (block - 1);
    const int rank = (k + 3) / 4;
    const int file = k - 4 * (rank - 1);
    const Vec2 origin = enemySide ? kEnemyBlocks[block - 1] : kOwnBlocks[block - 1];
    const double rx = enemySide ? 36 : -36, ry = enemySide ? -22 : 22;
    return {origin.x + (file - 1) * 32 + (rank - 1) * rx, origin.y + (file - 1) * 16 + (rank - 1) * ry};
}

double bloodAfter(double blood, double damage) { return std::max(0.0, blood - damage); }

int nextGuideResult(int result) {
    if (result == modules::BattleResult::kNotFought) return modules::BattleResult::kLost;
    return modules::BattleResult::kCampaignComplete;
}

void DuelChoreography::arrivalCheck(BossDuel& d) {
    if (!d.gOwnGeneral || !d.gEnemyGeneral) return;
    auto layer = gameUI::guide::layer();
    if (layer && !layer->isVisible) {
        if (statusKind() == "stage")
            showGuide("stage", 8);
        else
            showGuide("stage2", 3);
    }
    // The first general to arrive stops here, and the call that finds both in place goes on. On a
    // later visit setup has already offered the buttons, so barShown keeps them from being offered
    // twice.
    if (!d.gOwnGeneral->isArrive || !d.gEnemyGeneral->isArrive) return;
    if (!d.barShown) offerButtons(d);
    if (d.topGroup) d.topGroup->isVisible = true;
    startHint(d);
}

// Needs the command bar to exist. The hold on the back key is released before the close handler is
// registered, so the key works again from the moment the bar shows.
void DuelChoreography::offerButtons(BossDuel& d) {
    d.hold_.release();
    registerClose(d);
    d.bottomGroup->isVisible = true;
    d.barShown = true;
}

void DuelChoreography::registerClose(BossDuel& d) {
    // The old registration goes first, since btnAppear calls this again after each slide-in and
    // the duel should keep a single back handler.
    ui().back().removeEvent(d.back_);
    auto self = selfOf(d);
    d.back_ = ui().back().addEvent(
        [self] {
            if (self.exists()) self->closeDuel();
        },
        d.owner());
}

// Plays the hint once on the duel itself; when that ends, a repeating timer replays it inside
// topGroup. The timer does not stop by itself, so its handle goes into tTimer for cancelHints.
void DuelChoreography::startHint(BossDuel& d) {
    auto first = playAt(d, "wait_attack", {ui().HALF_W(), kHintY}, kHintScale);
    auto* s = frameSprite(first);
    if (!s) return;
    auto self = selfOf(d);
    s->onComplete = [self](const platform::SpriteEvent&) {
        if (!self.exists()) return;
        auto timer = frame::delayedCall(
            kHintRepeatMs,
            [self] {
                if (!self.exists() || !self->topGroup) return;
                self->waitEffect = playAt(*self->topGroup, "wait_attack", {ui().HALF_W(), kHintY}, kHintScale);
                if (auto* w = frameSprite(self->waitEffect))
                    w->onComplete = [self](const platform::SpriteEvent&) {
                        if (self.exists()) self->waitEffect.reset();
                    };
            },
            {.iterations = 0, .owner = self->owner()});
        self->tTimer.push_back(timer);
    };
}

void DuelChoreography::cancelHints(BossDuel& d) {
    for (auto& t : d.tTimer) frame::reLib().cancel(t);
    d.tTimer.clear();
}

void BossDuel::setup(BossDuelOptions options) {
    auto& u = ui();
    auto& s = campaign();
    u.back().holdBack(hold_, *this);
    u.play("common", "boss_sodier_shout");
    successListener = std::move(options.callBack);
    // Copied before the campaign's flag is cleared further down, because the rest of the setup
    // still chooses by it: a first visit marches the armies in, a later one starts with the
    // generals placed and the buttons offered.
    isFirstTime = s.getIsFirstTime();
    toolkit::myUi::createMaskLayer({.alpha = 0.5, .parent = Parent(*this)});
    auto ground = map::new_();
    insert(ground.lock());
    buildArmies();
    buildCommandBar();
    bottomGroup->isVisible = false;
    if (!isFirstTime) {
        DuelChoreography::createBossGeneral(*this);
        const auto* first = firstMinister();
        // If the first minister has already fought, gOwnGeneral stays empty, and choose later
        // brings a general in without a retreat before it.
        if (first && first->BattleState == 0) gOwnGeneral = DuelChoreography::createMyGeneral(*this, false, {}, first);
        DuelChoreography::offerButtons(*this);
        DuelChoreography::startHint(*this);
    }
    buildBossBar();
    topGroup->isVisible = !isFirstTime;
    s.setIsFirstTime(false);
    frame::mod<session::MusicMod>().play(
        {.kind = "bgm", .name = "chapter_boss_battle", .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
    auto guideHook = [] {
        if (!gameUI::guide::hasLayer()) return;
        const auto kind = statusKind();
        if (kind == "stage") showGuide("stage", 8);
        if (kind == "stage2") showGuide("stage2", 3);
    };
    if (!isFirstTime) return guideHook();
    marchIn(0, guideHook);
    marchIn(1, guideHook);
}

void BossDuel::fight() {
    auto& s = campaign();
    if (s.getIsGuide()) return DuelChoreography::guideBlow(*this);
    if (!atkMinister) return;
    // atkMinister is a copy taken when the minister was chosen, so its BattleState may be out of
    // date. The state is read again by id, and a minister who is gone or has fought gets the
    // prompt instead of a request.
    const auto* now = ministerById(atkMinister->record.CounsellorId);
    if (!now || now->BattleState != 0) {
        toolkit::common::prompt(ui().langFile("ChapterScene_BossBattleDialog_CreateBottomGroup_Prompt_Selected"));
        return;
    }
    auto self = selfOf(*this);
    s.action10207(atkMinister->record.CounsellorId, {[self](const modules::StageAnswer&) {
                                                         if (self.exists()) DuelChoreography::blowAnswered(*self);
                                                     },
                                                     owner()});
}

void BossDuel::closeDuel() {
    auto& r = frame::reLib();
    ui().back().removeEvent(back_);
    // The slides and the blood bar are stopped by tag before the duel is removed, as their targets
    // are the duel's own groups.
    for (const char* tag : {kStretch, kShrink, kBlood}) r.cancelTransitions(std::string(tag));
    DuelChoreography::cancelHints(*this);
    for (auto& step : steps_)
        if (step) ui().scheduler().removeEveryFrame(step), step = {};
    if (gameUI::guide::hasLayer()) showGuide("stage", 10);
    frame::mod<session::MusicMod>().play(
        {.kind = "bgm", .name = "chapter_scene", .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
    removeSelf();
}

namespace bossBattleDialog {
Ref<BossDuel> new_(BossDuelOptions options) {
    auto duel = platform::create<BossDuel>(ui().stage());
    // The building happens here and not in the constructor because setup uses shared_from_this,
    // which works only once a shared pointer owns the object.
    duel->setup(std::move(options));
    return duel;
}
}  // namespace bossBattleDialog

}  // namespace ost::scene::chapterScene
