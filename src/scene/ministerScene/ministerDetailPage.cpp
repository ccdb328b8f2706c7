// The Detail tab of the minister info panel: the four attributes and their total, the level with the bar of the
// silver already paid toward the next level, what the next level (or ten) still needs, the level-ten box and the one
// action button: level up, promote or break.

#include <memory>

#include "frame/client.hpp"
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/figures/attributeDisplays.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/shortage.hpp"
#include "modules/court/ministerMod.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/godTimeAnimation.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Rows of the page, measured up from the screen's bottom edge. The novice guide cuts its holes over this page: the
// details button at (90, SCREEN_H-390), the four attribute boxes 300 x 60 at (190 or 500, SCREEN_H-300 or -220),
// in the order force, intelligence, politics, charm, and the action button at (670, SCREEN_H-105).
constexpr double kTotalRow = 390, kAttrRow1 = 300, kAttrRow2 = 220, kLevelRow = 155, kBarRow = 105, kCostRow = 62;
// The boxes are laid out from their centres: at a width of 290 the left column covers 45 to 335
// and the right one 355 to 645, which leaves 20 between them. The guide holes named above have to
// move with these values.
constexpr double kDetailsX = 90, kAttrX1 = 190, kAttrX2 = 500, kAttrBoxW = 290, kAttrBoxH = 52;
// In each box: the icon, the attribute's name after it and the value at the box's far end.
constexpr double kAttrIconInset = 34, kAttrNameInset = 66, kAttrValueInset = 16, kAttrNameGap = 12;
constexpr double kAttrNameSize = 22, kAttrValueSize = 26;
constexpr double kBarWidth = 550, kBarX = 40, kButtonX = 670, kButtonRow = 105;
constexpr double kUpgradeAbovePanel = 190;
constexpr const char* kExpBarTag = "expBarMove";
constexpr const char* kSilverIcon = "assets/unpack/icon/props/icon/2.png";

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

std::string shortNumber(double n) { return frame::number::dealNumber(ui().client().dictionaries(), n); }

// The god-time burst draws its lights from the sprite registry.
class MinisterGodTime : public frame::Module {
public:
    // Built on the first call and then kept by the module, so later bursts reuse one animation
    // object instead of making one per level-up.
    toolkit::GodTimeAnimation& get() {
        if (!godTime_)
            godTime_ = std::make_unique<toolkit::GodTimeAnimation>(ui().scheduler(), gameUI::gameUi::mySprite());
        return *godTime_;
    }

private:
    std::unique_ptr<toolkit::GodTimeAnimation> godTime_;
};

// Offset 1 asks for the step the minister stands on now; the promotion pop-ups ask for 2 to get
// the following step. The result may be null, so callers test it before they read LvLimit.
const modules::TcPeeragesUpgradeRow* currentStep(const modules::RoleCounsellor& r) {
    return ministers().get_peerages(r, 1);
}

// State 1 shows level up, 4 shows it disabled, 2 shows break and 3 shows the promotion button. The
// tests exclude each other, so at most one of the three stacked buttons is visible; another state
// hides them all.
void refreshButton(MinisterInfo& info) {
    const int state = ministers().getButtonStatusById(info.ministerId);
    if (info.btnUpLever) {
        info.btnUpLever->isVisible = state == 1 || state == 4;
        info.btnUpLever->setDisabled(state == 4);
    }
    if (info.btnBreak) info.btnBreak->isVisible = state == 2;
    if (info.btnKnighted) info.btnKnighted->isVisible = state == 3;
    // The effect is held as a general display object, and play and pause need the sprite type. An
    // empty reference or another type fails the cast and the glow is skipped.
    if (auto* glow = dynamic_cast<platform::Sprite*>(info.btnEffect.get())) {
        glow->isVisible = state == 2 || state == 3;
        if (glow->isVisible)
            glow->play();
        else
            glow->pause();
    }
}

/// The name of box `i` shrinks where a long name would reach its value.
void fitAttributeName(MinisterInfo& info, std::size_t i) {
    auto* name = info.attrNames[i].get();
    auto* value = info.attrTexts[i].get();
    if (!name || !value) return;
    // Start again from the full size; otherwise a name once shrunk for a wide value would stay
    // small after the value became narrower.
    name->setFontSize(kAttrNameSize);
    // The name starts 66 from the left edge and the value ends 16 from the right edge, with 12
    // kept free between them: 290 - 66 - 16 - 12 = 196, less the value's width. A value 60 wide
    // leaves the name 136.
    const double room = kAttrBoxW - kAttrNameInset - kAttrValueInset - kAttrNameGap - value->width();
    toolkit::common::setTextSize(*name, room);
}

// Rereads the record and rewrites the total, the four values and the level. Each text is tested
// first because it may not exist; without a record the old texts stay.
void refreshAttributes(MinisterInfo& info) {
    const auto* r = ministers().get_minister_info(info.ministerId);
    if (!r) return;
    if (info.totalAttr)
        info.totalAttr->setText(trFill("MinisterScene_MiniSterInfo_GetCharacterAttributel_TxtAttribute",
                                       frame::TextArg(shortNumber(double(r->attributeSum())))));
    for (std::size_t i = 0; i < 4; ++i) {
        // The value has to be set before the name is fitted, because the fit measures the value's
        // new width. Attributes count from 1 and the arrays from 0, hence the + 1.
        if (info.attrTexts[i]) info.attrTexts[i]->setText(std::to_string(r->attribute(int(i) + 1)));
        fitAttributeName(info, i);
    }
    if (info.lvText)
        info.lvText->setText(trFill("MinisterScene_MinisterInfo_GetCharacterAttribute_Txt_Lv", frame::TextArg(r->Lv)));
}

void refreshCost(MinisterInfo& info) {
    if (!info.costText) return;
    const bool upTen = info.gUpTen && info.gUpTen->check_index == 1;
    // An empty answer means there is no record or no cost row for the next level; the text already
    // on screen is then kept rather than blanked.
    if (auto text = detailCostText(info.ministerId, upTen); !text.empty()) info.costText->setText(text);
}

/// The bar after a level-up answer.
void moveBar(MinisterInfo& info) {
    const auto* r = ministers().get_minister_info(info.ministerId);
    if (!r || !info.expBar) return;
    // A second answer can arrive while the bar still moves. Dropping the running transition by its
    // tag keeps the two movements from pulling the bar in different directions.
    frame::reLib().cancelTransitions(std::string(kExpBarTag));
    const auto need = ministers().get_minister_upgrade(r->Lv + 1);
    // With 300 paid toward a cost of 1200 the bar moves to 0.25. Nothing paid counts as 1 here,
    // because after a level-up it means that the level was just completed: the bar runs full first
    // and is reset below. A missing or zero cost also counts as 1, which avoids a division by
    // zero.
    const double ratio = r->NowSilver == 0 ? 1 : need && *need > 0 ? double(r->NowSilver) / double(*need) : 1;
    if (ratio < 1) return info.expBar->playMove(ratio, 100, kExpBarTag);
    auto bar = info.expBar;
    const std::int64_t id = info.ministerId;
    info.expBar->playMove(1, 200, kExpBarTag, [bar, id] {
        // Runs when the bar has reached its end, so the record is read again and the bar is tested
        // for having gone. At the level cap of the current step it stays full, otherwise it drops
        // to empty for the next level.
        const auto* rec = ministers().get_minister_info(id);
        const auto* step = rec ? currentStep(*rec) : nullptr;
        if (auto* b = bar.get()) b->setBarScale(step && rec->Lv >= step->LvLimit ? 1 : 0);
    });
}

void levelUp(MinisterInfo& info) {
    auto& role = frame::mod<session::RoleMod>();
    // There is no comparison with the full cost, since a level can be paid in parts: a player with
    // some silver goes on to the action, and one with none gets the shortage strip.
    if (role.getRoleSilver() <= 0) {
        auto strip = gameUI::gameUi::showShortResDialog();
        info.insert(strip.lock());
        return;
    }
    const auto* r = ministers().get_minister_info(info.ministerId);
    if (!r) return;
    // Taken before the request, because the answer handler reads a record that has moved on.
    // Comparing the two numbers tells whether the level-up changed the picture frame.
    const auto frameBefore = ministers().getBgNumByPeerages(r->Peerages, r->Lv, r->BreakLv);
    const bool upTen = info.gUpTen && info.gUpTen->check_index == 1;
    // The handler below is registered with an owner that lasts forever, so it can run after the
    // panel has closed. That is why it holds this reference and tests it instead of using info.
    auto self = selfOf(info);
    const std::int64_t id = info.ministerId;
    ministers().action10101(
        id, upTen,
        {[self, id, frameBefore](bool miracle, std::int64_t level) {
             // Placed ahead of the panel check, so the novice guide moves on even if the panel has
             // closed in the meantime.
             if (gameUI::guide::hasLayer() && level > 2)
                 gameUI::guide::createGuide(
                     {.guideType = gameUI::guide::kNoviceGuide, .stepName = "minister", .step = 9});
             auto* s = self.get();
             // The panel may be gone, or may show another minister by now; drawing this answer
             // then would put one minister's effects on another's page.
             if (!s || s->ministerId != id) return;
             auto& u = ui();
             // y works out as SCREEN_H - 720, which is 560 on a screen 1280 high. The sprite may
             // come back empty, hence the test before it is placed.
             if (auto up = gameUI::gameUi::playSprite(*s, "ministerUpgrade", 2))
                 up->x = u.HALF_W(), up->y = u.SCREEN_H() - 530 - kUpgradeAbovePanel;
             if (miracle) frame::mod<MinisterGodTime>().get().new_({.parent = selfOf(static_cast<Group&>(*s))});
             moveBar(*s);
             refreshCost(*s);
             refreshAttributes(*s);
             s->updateCard("Lv");
             s->updateCard("Attribute");
             refreshButton(*s);
             frame::mod<session::MusicMod>().play("common", "minister_lv_up");
             const auto* rec = ministers().get_minister_info(id);
             // Frames are redrawn only when their number differs from the one taken before the
             // request, so an ordinary level-up leaves them alone.
             if (rec && ministers().getBgNumByPeerages(rec->Peerages, rec->Lv, rec->BreakLv) != frameBefore)
                 s->updatePeerageFrames();
         },
         Owner::forever()});
}

}  // namespace

// Three outcomes: at the level cap the text that names only the silver held, otherwise held
// against needed, and an empty string when the record or the next level's cost is missing. Callers
// treat the empty string as no change.
std::string detailCostText(std::int64_t id, bool upTen) {
    auto& m = ministers();
    const auto* r = m.get_minister_info(id);
    if (!r) return {};
    m.get_setting_upgrade();
    const auto silver = frame::mod<session::RoleMod>().getRoleSilver();
    const auto* step = currentStep(*r);
    if (step && r->Lv >= step->LvLimit)
        return trFill("MinisterScene_MiniSterInfo_CharacterDetail_MaxUpgradeRequired",
                      frame::TextArg(shortNumber(double(silver))));
    auto next = m.get_minister_upgrade(r->Lv + 1);
    if (!next) return {};
    std::int64_t cost = *next;
    // Ten levels are priced only if the cap leaves room for all ten. At level 90 with a cap of 100
    // the costs of levels 91 to 100 are added up; at level 95 the test fails and the price of one
    // level stays. A level without a cost row adds 0.
    if (upTen && step && step->LvLimit >= r->Lv + 10) {
        cost = 0;
        for (int i = 1; i <= 10; ++i) cost += m.get_minister_upgrade(r->Lv + i).value_or(0);
    }
    return trFill("Public_Proportion_Type", frame::TextArgMap{{"have", shortNumber(double(silver))},
                                                              {"need", shortNumber(double(cost - r->NowSilver))}});
}

// The resting position of the bar when the page opens. Unlike in moveBar, nothing paid gives 0
// here, since no level has just been completed; the cap gives 1, and a missing record or cost
// gives 0.
double detailBarRatio(std::int64_t id) {
    auto& m = ministers();
    const auto* r = m.get_minister_info(id);
    if (!r) return 0;
    m.get_setting_upgrade();
    const auto* step = currentStep(*r);
    if (step && r->Lv >= step->LvLimit) return 1;
    const auto need = m.get_minister_upgrade(r->Lv + 1);
    return need && *need > 0 ? double(r->NowSilver) / double(*need) : 0;
}

// Creates the widgets with empty texts, stores them in info and lets the refresh functions at the
// end fill them, so opening the page and answering a level-up share the same code. info.page must
// already exist, as it is dereferenced without a test.
void buildDetailPage(MinisterInfo& info) {
    auto& u = ui();
    auto& page = *info.page;
    const double H = u.SCREEN_H();
    const auto id = info.ministerId;
    auto self = selfOf(info);
    auto root = selfOf(static_cast<Group&>(info));
    auto details = toolkit::myWidget::newButton(
        {.parent = info.page,
         .default_ = toolkit::myWidget::Face(gameUI::gameUi::getButtonImage(
             {.action = std::string("details"), .typ = gameUI::gameUi::FaceTyp::small, .scale = 0.8})),
         .x = kDetailsX,
         .y = H - kTotalRow,
         .onRelease = [root, id] {
             if (root)
                 ministerDialog::createAttrDetailDialog(
                     {.parent = root, .id = id, .posY = ui().SCREEN_H() - 530 + 430});
         }});
    details->name = "details";
    info.totalAttr = toolkit::common::createText(Parent(page), "", u.HALF_W(), H - kTotalRow, 28, 1010);
    for (int i = 0; i < 4; ++i) {
        auto box = platform::create<Group>(Parent(page));
        // Boxes 0 and 1 fill the row at H - 300, boxes 2 and 3 the one at H - 220, left before
        // right. This keeps the attribute order that the guide relies on.
        box->x = i % 2 == 0 ? kAttrX1 : kAttrX2, box->y = H - (i < 2 ? kAttrRow1 : kAttrRow2);
        gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base4.png",
                                                    .cornerWidth = 18,
                                                    .cornerHeight = 15,
                                                    .width = kAttrBoxW,
                                                    .height = kAttrBoxH},
                                                   Parent(box));
        auto icon = gameUI::gameUi::getMinisterAttriIcon(i + 1, id);
        box->insert(icon.lock());
        icon->x = -kAttrBoxW / 2 + kAttrIconInset;
        // Offsets count from the box centre: the value ends at 129, the name begins at -79 and the
        // icon sits at -111. The distance from -79 to 129, less the gap of 12, is the 196 that
        // fitAttributeName starts from.
        info.attrTexts[std::size_t(i)] =
            toolkit::common::createText(Parent(box), "", kAttrBoxW / 2 - kAttrValueInset, 0, kAttrValueSize, 1001, 2);
        info.attrNames[std::size_t(i)] = toolkit::common::createText(
            Parent(box), tr(attributeKey(i + 1)), -kAttrBoxW / 2 + kAttrNameInset, 0, kAttrNameSize, 1010, 1);
        info.attrBoxes[std::size_t(i)] = box;
    }
    info.lvText = toolkit::common::createText(Parent(page), "", 40, H - kLevelRow, 26, 1010, 1);
    // The box opens in the state kept by the minister module, and the listener writes each change
    // back there, so the choice outlives this page.
    info.gUpTen = gameUI::gameUi::createCheckBox(
        {.isCheck = ministers().getCheckFlag() == 1, .listener = [self](int state) {
             auto* s = self.get();
             if (!s) return;
             // refreshCost reads check_index from the box and not the state passed in, so it
             // depends on the box having updated its index before it calls the listener.
             refreshCost(*s);
             if (state == 1) toolkit::common::prompt(tr("MinisterScene_MiniSterInfo_CharacterDetail_TxtTip_UpTen"));
             ministers().setCheckFlag(state);
         }});
    page.insert(info.gUpTen.lock());
    info.gUpTen->x = 300, info.gUpTen->y = H - kLevelRow;
    toolkit::common::createText(Parent(page), tr("MinisterScene_MiniSterInfo_CharacterDetail_TxtTip"), 330,
                                H - kLevelRow, 22, 1001, 1);
    info.expBar = toolkit::myWidget::newProgress(
        {.parent = info.page, .barPath = "assets/unpack/progress/progress1.png", .barWidth = kBarWidth});
    info.expBar->x = kBarX, info.expBar->y = H - kBarRow;
    // Set at once, without the movement that moveBar plays after a level-up.
    info.expBar->setBarScale(detailBarRatio(id));
    auto silver = frame::newImage(Parent(page), kSilverIcon);
    silver->xScale = silver->yScale = 0.4;
    silver->x = 60, silver->y = H - kCostRow;
    info.costText = toolkit::common::createText(Parent(page), "", 90, H - kCostRow, 24, 1001, 1);

    // The glow shares the buttons' place and may come back empty. refreshButton decides whether it
    // shows and plays, so that has to run after this.
    info.btnEffect = gameUI::gameUi::playSprite(page, "minister_rank_up_btn", 1, 0, false);
    if (info.btnEffect) info.btnEffect->x = kButtonX, info.btnEffect->y = H - kButtonRow;
    const auto face = [](const char* action, gameUI::gameUi::FaceColor color) {
        return toolkit::myWidget::Face(gameUI::gameUi::getButtonImage({.action = std::string(action), .color = color}));
    };
    // The three buttons are all created here at the same place and live as long as the page.
    // Switching between them is a matter of visibility alone, so a change of state needs no
    // rebuilding.
    info.btnUpLever = toolkit::myWidget::newButton({.parent = info.page,
                                                    .default_ = face("lv_up", gameUI::gameUi::FaceColor::purple),
                                                    .x = kButtonX,
                                                    .y = H - kButtonRow,
                                                    .onRelease = [self] {
                                                        if (auto* s = self.get()) levelUp(*s);
                                                    }});
    info.btnUpLever->name = "levelUp";
    // Break and promotion share one handler, because the pop-up behind it decides between the two
    // from the minister's level.
    const auto promote = [self] {
        if (auto* s = self.get()) s->openPromotion();
    };
    info.btnBreak = toolkit::myWidget::newButton({.parent = info.page,
                                                  .default_ = face("break", gameUI::gameUi::FaceColor::gold),
                                                  .x = kButtonX,
                                                  .y = H - kButtonRow,
                                                  .onRelease = promote});
    info.btnBreak->name = "break";
    info.btnKnighted = toolkit::myWidget::newButton({.parent = info.page,
                                                     .default_ = face("upgrade", gameUI::gameUi::FaceColor::gold),
                                                     .x = kButtonX,
                                                     .y = H - kButtonRow,
                                                     .onRelease = promote});
    info.btnKnighted->name = "knighted";
    // These come last because they write into the widgets stored above; refreshCost also needs the
    // check box to know whether to price one level or ten.
    refreshAttributes(info);
    refreshCost(info);
    refreshButton(info);
}

}  // namespace ost::scene::ministerScene
