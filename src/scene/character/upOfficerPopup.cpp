// The promotion popup of the rank overlay: what this rank and the next give, and the promotion itself.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/economy/governmentMod.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "scene/character/upOfficerScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::character {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Builds the popup in which the role is promoted, sends the request and redraws the popup from the
// answer. The rows of a rank come from the config tables, the level from the role module, and
// whether a promotion is possible from `expRule`, asked anew where it is needed instead of being
// kept. The figure and the comparison are removed and rebuilt on each change, while the bar, its
// count and the button stay as long as the popup and are only updated. `openUpgradePopup`
// therefore has to come first.
constexpr double kExpTextInset = 18;
constexpr double kPopupBar = 450, kBarY = 430, kButtonBelowBar = 60, kRowGap = 60, kNameX = 200, kValueX = 250;
constexpr Size kClip{720, 470}, kRowBand{648, 43};
constexpr const char* kUpLvChain = "upLv";

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }
session::DataMod& data() { return frame::mod<session::DataMod>(); }

// Null when the table has no row for the level; for the level after the current one, that is how
// the popup recognises the highest rank.
const modules::TcLvUpgradeCfgRow* rank(std::int64_t level) {
    return data().findTcRow<modules::TcLvUpgradeCfgRow>("TcLvUpgradeCfg", {{"Level", level}});
}

const modules::TcCounsellorRow* minister(std::int64_t id) {
    return data().findTcRow<modules::TcCounsellorRow>("TcCounsellor", {{"CounsellorId", id}});
}

std::string fill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

Ref<platform::Text> label(Group& parent, const std::string& value, double size, int colour, double x, double y) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = value, .size = size});
    toolkit::common::setNewFontColorId(*t, toolkit::Colour(colour));
    t->x = x, t->y = y;
    return t;
}

// Moves the guide on only while its `upLv` chain is showing, so a player who opens the popup
// outside the guide sees no step of it.
void guideStep(std::int64_t step) {
    if (gameUI::guide::isShowing(kUpLvChain))
        gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = kUpLvChain, .step = step});
}

// What the next rank adds, row by row; the friend row only once chat is open.
void comparison(Group& group, std::int64_t level, const modules::TcLvUpgradeCfgRow& now,
                const modules::TcLvUpgradeCfgRow& next) {
    auto arrow = frame::newImage(Parent(group), "assets/unpack/other/arrow/12.png");
    arrow->xScale = arrow->yScale = 0.7;
    label(group, now.Name, 35, 20, -kNameX, 0);
    label(group, next.Name, 35, 21, kNameX, 0);
    // Without the setting the threshold is 0 and the friend row shows. The test takes the current
    // level, not the next: with a threshold of 5, a role at level 4 does not see the row yet.
    const std::int64_t unlock = data().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
    const bool friends = level >= unlock;
    struct Row {
        const char* key;
        std::int64_t before, after;
    };
    // The first three rows read the same column, `GainTimes`, and differ only in their label. In
    // each row colour 20 marks what the role has now and colour 21 what the next rank gives.
    std::vector<Row> rows{{"Character_upOfficerScene_Text_RunBusiness", now.GainTimes, next.GainTimes},
                          {"Character_upOfficerScene_Text_RunFarm", now.GainTimes, next.GainTimes},
                          {"Character_upOfficerScene_Text_RecruitSoldier", now.GainTimes, next.GainTimes}};
    if (friends)
        rows.push_back({"Character_upOfficerScene_Text_FriendsMax", friendLimit(level), friendLimit(level + 1)});
    // Three rows start lower than four, to sit evenly between the two lines of the popup: 145,
    // 205, 265 against 120, 180, 240, 300.
    double y = friends ? 120 : 145;
    for (const auto& row : rows) {
        auto band = platform::create<platform::Rectangle>(Parent(group), kRowBand.width, kRowBand.height);
        band->setFillColor(Color::rgb255(238, 233, 226));
        band->y = y;
        label(group, ui().langFile(row.key), 28, 20, 0, y);
        label(group, std::to_string(row.before), 28, 20, -kValueX, y);
        label(group, std::to_string(row.after), 28, 21, kValueX, y);
        y += kRowGap;
    }
    // Null when the next rank names no minister that the table knows; the name is then left empty.
    const auto* joins = minister(next.UnlockCounsellor);
    label(group, fill("Character_upOfficerScene_Text_MinisterUnlock", frame::TextArg(joins ? joins->ShortName : "")),
          28, 21, 0, 70);
}

// Stands in for `comparison` when there is no next rank: the same gains as plain sentences, in the
// one colour of the current rank. The friend limit is listed here whatever the chat threshold
// says.
void highest(Group& group, std::int64_t level, const modules::TcLvUpgradeCfgRow& now) {
    label(group, now.Name, 35, 20, 0, 0);
    const auto* joined = minister(now.UnlockCounsellor);
    const std::vector<std::string> lines{
        fill("Character_upOfficerScene_Text_MinisterUnlockMax", frame::TextArg(joined ? joined->Name : "")),
        fill("Character_upOfficerScene_Text_RunBusinessMax", frame::TextArg(now.GainTimes)),
        fill("Character_upOfficerScene_Text_RunFarmMax", frame::TextArg(now.GainTimes)),
        fill("Character_upOfficerScene_Text_RecruitSoldierMax", frame::TextArg(now.GainTimes)),
        fill("Character_upOfficerScene_Text_FriendsNum", frame::TextArg(friendLimit(level)))};
    double y = 90;
    for (const auto& line : lines) {
        label(group, line, 30, 20, 0, y);
        y += 50;
    }
}

}  // namespace

void UpOfficerScene::openUpgradePopup() {
    imgPopupBg.remove();
    auto content = platform::create<Group>(Parent(root));
    popupContent = content;
    imgPopupBg = gameUI::gameUi::createPopupBoxBgAdd(
        {.parent = root,
         .bottom_bg = {.bgType = 20, .cornerWidth = 115, .cornerHeight = 112, .width = 740, .height = 1100},
         .other_bg = content,
         .title = ui().langFile("Character_UpOfficerScene_TitleText_Upgrade"),
         .isExtraBg = true,
         .extraBgWidth = 720,
         .extraBgY = 200,
         .isExtraBgBlur = true,
         .isLine = true});
    // From here on `popupContent` is the background's own `otherBox`; the lines, figure, bar and
    // button all go in there, so it must be set before `updateUpgadePopupInfo` draws.
    auto body = Ref<Group>(imgPopupBg->otherBox);
    for (auto [width, y] : {std::pair{650.0, 40.0}, std::pair{702.0, 400.0}}) {
        auto line = platform::create<platform::Rectangle>(Parent(body), width, 2);
        toolkit::common::setFillColor(*line, toolkit::Colour(20));
        line->y = y;
    }
    popupContent = body;
    // The old button belonged to the popup just removed. Clearing it keeps
    // `updateUpgadePopupInfo`, which runs before the new button exists, from greying the old one;
    // at the highest rank the new button is disabled further down.
    btnPromote = nullptr;
    const auto r = expRule();
    updateUpgadePopupInfo(!r.hasNext);
    popupExp = toolkit::myWidget::newProgress({.parent = body,
                                               .barPath = "assets/unpack/progress/progress4_over.png",
                                               .barWidth = kPopupBar,
                                               .bgPath = "assets/unpack/progress/progress4.png",
                                               .cornerWidth = 10});
    popupExp->x = -kPopupBar / 2, popupExp->y = kBarY;
    // The count stands at the bar's end, clear of its middle, where the guide's finger comes down to the point
    // between bar and button (it turns over there to leave the button's word whole).
    popupExpText = toolkit::common::newText({.parent = Parent(body), .text = "", .size = 25});
    popupExpText->y = kBarY;
    updatePopupExperience();
    btnPromote = toolkit::myWidget::newButton({.parent = body,
                                               .default_ = toolkit::myWidget::kBtn2,
                                               .y = kBarY + kButtonBelowBar,
                                               .spriteType = "btn_blue",
                                               .text = ui().langFile("Character_upOfficerScene_ButtonText_Knighted"),
                                               .onRelease = [this] { onPromote(); }});
    // Too little experience takes away only the button's sprite; the button is not disabled, so
    // that a press still reaches `onPromote` and its prompt. Only the highest rank disables it.
    if (!r.canPromote()) btnPromote->setSpriteVisible(false);
    if (!r.hasNext) btnPromote->setDisabled(true);
    guideStep(3);
}

// Needs both the bar and its text, so `openUpgradePopup` calls it after making them. The text is
// set before its place is worked out, since that depends on the width: the right edge stays at 225
// - 18 = 207, so a count 80 wide is centred at 167.
void UpOfficerScene::updatePopupExperience() {
    const auto r = expRule();
    popupExpText->setText(r.hasNext
                              ? fill("Public_Proportion_Type", frame::TextArgMap{{"have", r.exp}, {"need", r.need}})
                              : ui().langFile("Public_Max"));
    // Centred on its own middle, so that a mirrored popup shows it whole at the bar's other end.
    popupExpText->x = kPopupBar / 2 - kExpTextInset - popupExpText->width() / 2;
    // Experience beyond the need is capped at a full bar: 30 of 40 gives 0.75, 50 of 40 gives 1. A
    // need of 0 also fills the bar, without dividing by it.
    popupExp->setBarScale(r.need > 0 ? std::min(1.0, double(r.exp) / double(r.need)) : 1.0);
}

// Redraws the figure and what the rank gives, for the level the role has at that moment. Either
// `isMax` or a missing next row leads to the text of the highest rank; without a row for the
// current level, the figure stands alone.
void UpOfficerScene::updateUpgadePopupInfo(bool isMax) {
    if (!popupContent) return;
    popupFigure.remove();
    auto clip = platform::create<platform::Container>(Parent(popupContent), kClip.width, kClip.height);
    clip->y = -285;
    auto figure = gameUI::gameUi::createRoleAndCloth(
        {.lv = role().number("Lv"), .isSkeleton = true, .imgScale = 0.85, .fashionScale = 0.55});
    clip->insert(figure.lock());
    // The figure takes its kind's scale from the figure table, as on the card, and the popup's own on top of it.
    figure->setAdapt();
    // With the anchor at the bottom middle, `y` places the feet, so figures of different heights
    // stand on the same line.
    toolkit::common::setAnchor(*figure, 0.5, 1);
    figure->y = 350;
    // Keeping the clip rather than the figure lets the next redraw remove both at once.
    popupFigure = clip;
    popupCompare.remove();
    popupCompare = platform::create<Group>(Parent(popupContent));
    const std::int64_t level = role().number("Lv");
    const auto* now = rank(level);
    const auto* next = rank(level + 1);
    if (!now) return;
    if (isMax || !next) {
        if (btnPromote) btnPromote->setGray(true);
        highest(*popupCompare, level, *now);
    } else {
        comparison(*popupCompare, level, *now, *next);
    }
}

// Asks the rule again, because the button can be pressed while no promotion is possible.
// Experience equal to the need is enough: 40 of 40 sends the request, 39 of 40 only brings the
// prompt.
void UpOfficerScene::onPromote() {
    const auto r = expRule();
    if (!r.hasNext) {
        btnPromote->setSpriteVisible(false);
        btnPromote->setDisabled(true);
        return;
    }
    if (r.exp < r.need) {
        btnPromote->setSpriteVisible(false);
        toolkit::common::prompt(ui().langFile("Character_upOfficerScene_Text_LackExpTips"));
        return;
    }
    role().upOfficeRequist({[this] {
                                frame::mod<session::MusicMod>().play("common", "role_lv_up");
                                guideStep(4);
                                // Read inside the answer, where the role is taken to hold its new
                                // level already: after a promotion from 4 to 5 this is 5, and the
                                // popup goes on to compare 5 with 6.
                                const std::int64_t level = role().number("Lv");
                                updateUpgadePopupInfo(rank(level + 1) == nullptr);
                                updatePopupExperience();
                                if (popupContent) {
                                    auto effect = gameUI::gameUi::playSprite(*popupContent, "up_officer", 0.8, 1);
                                    if (effect) effect->y = -260;
                                }
                                frame::mod<modules::ManageAssetsMod>().update_count_upgrade();
                                frame::mod<modules::GovernmentMod>().update_goverment_upgrade();
                                // The minister comes from the row of the rank just reached, the
                                // same one that the comparison announced as the next rank's. An id
                                // of 0 means that the rank unlocks nobody.
                                if (const auto* now = rank(level); now && now->UnlockCounsellor) {
                                    auto& ministers = frame::mod<modules::MinisterMod>();
                                    ministers.setMinisterInfo(now->UnlockCounsellor, "IsLock", json::value(0), {},
                                                              true);
                                    ministers.newUnLock_add(now->UnlockCounsellor);
                                }
                                session::RoleFieldEvent e;
                                e.field = "Lv";
                                ui().client().events().dispatchEvent("upDateInfo", e);
                                role().setRolePower(true);
                                Refresh();
                                // The rule is asked once more after the promotion, since need and
                                // experience are now those of the new rank: the sprite stays if
                                // another promotion is already possible, and reaching the last
                                // rank disables the button.
                                const auto after = expRule();
                                if (btnPromote) btnPromote->setSpriteVisible(after.canPromote());
                                if (btnPromote && !after.hasNext) btnPromote->setDisabled(true);
                            },
                            root->owner()});
}

}  // namespace ost::scene::character
