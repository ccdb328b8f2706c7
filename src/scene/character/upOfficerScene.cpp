/*
 * Builds the card that shows the player's role: a dressed figure, name and public id, experience
 * bar, rank title, power and four attributes, and a settings button. onCreate lays four sibling
 * layers under one root and fills them in a fixed order, because the later builders place
 * themselves by the strip that buildCard leaves in imgBlackBg. Positions are worked out in plain,
 * unmirrored coordinates, and onShow hands the finished tree to the mirroring helper. Refresh
 * reads the role again and writes into the objects already built. close tells the map before the
 * overlay is hidden, and defineCharacterScenes registers the scene under its name.
 */
#include "scene/character/upOfficerScene.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/native/clipboard.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::character {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kPanel = 525, kStrip = 90, kShade = 40, kBand = 100, kBandWidth = 700, kBarWidth = 550;
// The first, second and fourth of these distances are measured upwards from the bottom of the
// screen. On a screen 1334 high with no bottom shift, the experience band covers 939 to 1039, the
// power band 1044.5 to 1098.5 and the button band 1224 to 1324. The two attribute rows stand in
// the gap between the last two, so changing one distance means checking its neighbours.
constexpr double kExpBandBottom = 295, kPowerBandCentre = 262.5, kPowerBand = 54, kButtonBandBottom = 10;
constexpr double kPowerPlatePadX = 24, kPowerPlatePadY = 5, kPowerPlateRadius = 20;
constexpr Color kPowerPlate = Color::rgb255(52, 32, 18, 235);
constexpr double kBlockerMs = 500;
// Centred on kBlockerAt, this covers x from 0 to 256 and y from 20 to 150, before TOP_MOVE_Y
// shifts it.
constexpr Size kBlocker{256, 130};
constexpr Vec2 kBlockerAt{128, 85};
constexpr const char* kUpLvChain = "upLv";
constexpr const char* kSettings = "settingScene.settingScene";

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }
const frame::Layout& layout() { return ui().client().layout(); }
double screenH() { return ui().SCREEN_H(); }
double bottomMove() { return layout().BOTTOM_MOVE_Y; }

// Gives null when the table has no row for the level. expRule relies on that to recognise the
// highest rank, so callers must test the pointer before reading through it.
const modules::TcLvUpgradeCfgRow* rank(std::int64_t level) {
    return frame::mod<session::DataMod>().findTcRow<modules::TcLvUpgradeCfgRow>("TcLvUpgradeCfg", {{"Level", level}});
}

// Takes the text for the key in the current language and puts the arguments into its placeholders.
// Argument names such as "have" and "need" must therefore match those used in the language texts.
std::string fill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

// A level without a row yields an empty name, so the title can still be built.
std::string rankName(std::int64_t level) {
    const auto* r = rank(level);
    return r ? r->Name : std::string();
}

std::string abbreviated(std::int64_t n) {
    return frame::number::getAbbreviationNumber(ui().client().dictionaries(), double(n), 9);
}

// The public id, as text whether the record holds it as a number or a text.
std::string showId() {
    // The field is read as a raw json value because its type varies. Integers are tried before
    // double so that a long id is written digit by digit and not in a floating point form. A
    // missing field, or one of another type such as a bool, gives an empty text.
    const auto v = role().getRoleBase<json::value>("ShowId");
    if (!v) return {};
    if (const auto* s = v->if_string()) return std::string(*s);
    if (v->is_int64()) return std::to_string(v->as_int64());
    if (v->is_uint64()) return std::to_string(v->as_uint64());
    if (v->is_double()) return formatNumber(v->as_double());
    return {};
}

void guideStep(std::int64_t step) {
    // Does nothing unless the upLv chain is the one on show, so opening the card in ordinary play
    // starts no guide.
    if (gameUI::guide::isShowing(kUpLvChain))
        gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = kUpLvChain, .step = step});
}

// x and y give the place of the anchor point: the centre by default, the left end of the line with
// anchorX 0, and the top left corner with both anchors 0. The colour is an id, not an rgb value.
Ref<platform::Text> text(Group& parent, const std::string& value, double size, int colour, double x, double y,
                         double anchorX = 0.5, double anchorY = 0.5) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = value, .size = size});
    toolkit::common::setNewFontColorId(*t, toolkit::Colour(colour));
    toolkit::common::setAnchor(*t, anchorX, anchorY);
    t->x = x, t->y = y;
    return t;
}

// x and y are the middle of the band. Callers that know its bottom edge pass that edge less half
// the height.
Ref<platform::Rectangle> band(Group& parent, double width, double height, int colour, double x, double y) {
    auto b = platform::create<platform::Rectangle>(Parent(parent), width, height);
    toolkit::common::setFillColor(*b, toolkit::Colour(colour));
    b->x = x, b->y = y;
    return b;
}

Ref<toolkit::myWidget::ProgressBar> expBar(Group& parent, double width) {
    return toolkit::myWidget::newProgress({.parent = gameUI::gameUi::selfOf(parent),
                                           .barPath = "assets/unpack/progress/progress4_over.png",
                                           .barWidth = width,
                                           .bgPath = "assets/unpack/progress/progress4.png",
                                           .cornerWidth = 10});
}

// A view that mirrors itself as it is built (the shared list board) stands here inside the card, which is mirrored
// already: turned twice, it would read back to front.
void unmirrorInMirroredHost(platform::Object& view) {
    // Needs the view to be in its parent already, since the test looks at what stands above it. A
    // view that did not flip itself has a positive xScale and is left alone, as is one in a host
    // that is not mirrored.
    if (!frame::reverseUI::mirroredAbove(view) || view.xScale >= 0) return;
    view.xScale = 1;
    // The flip comes with a sideways shift that brings the view back onto the screen. Once the
    // flip is undone the shift has to go too, or the view would stand off to one side.
    view.x = 0;
}

// Stays at 1 when exp exceeds need: 300 of 1200 gives 0.25, and 1500 of 1200 gives 1. The test on
// need also avoids a division by zero and shows a full bar in that case.
double fraction(const ExpRule& r) { return r.need > 0 ? std::min(1.0, double(r.exp) / double(r.need)) : 1.0; }

}  // namespace

ExpRule expRule() {
    const std::int64_t exp = role().number("Exp");
    // The threshold comes from the row of the next level, not the current one. At the highest rank
    // there is no such row, so need is set to exp: the figures then read the same on both sides,
    // the bar is full, and hasNext is what tells this apart from a real threshold that has just
    // been met.
    const auto* next = rank(role().number("Lv") + 1);
    return {.exp = exp, .need = next ? next->Exp : exp, .hasNext = next != nullptr};
}

std::int64_t friendLimit(std::int64_t level) {
    auto& data = frame::mod<session::DataMod>();
    const auto pair = data.getEnvCfg<std::vector<std::int64_t>>("MaxFriend").value_or(std::vector<std::int64_t>{});
    const std::int64_t unlock = data.getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
    // The setting holds the starting limit and the gain per level, and a missing entry counts as
    // 0. With {20, 2} and an unlock level of 10, level 15 gives 20 + (15 - 10) * 2 = 30.
    const std::int64_t base = pair.empty() ? 0 : pair[0], step = pair.size() > 1 ? pair[1] : 0;
    return base + (level - unlock) * step;
}

// ---- The card

Ref<gameUI::gameUi::RoleFigure> UpOfficerScene::newFigure() {
    // Reads topHeight_ and topBottom_, so buildCard has to measure the title strip first.
    // adaptHeight is the free height between that strip and the panel on this screen, and
    // compareHeight is the same gap on a screen 1334 high. With a strip of 100, a screen of 1334
    // gives 709 for both, while one of 1600 gives 975 against 709.
    auto figure = gameUI::gameUi::createRoleAndCloth({.isSkeleton = true,
                                                      .adaptHeight = screenH() - topHeight_ - kPanel,
                                                      .compareHeight = 1334 - topHeight_ - kPanel,
                                                      .fashionScale = 0.55});
    cardLayer->insert(figure.lock());
    // Has to come before the bounds are taken, because the placing below works from the figure's
    // adapted size.
    figure->setAdapt();
    // Anchored at its top right: the figure's right edge 10 in from the screen's, its top under the title strip.
    const auto fashion = figure->getFasionId();
    // Outfit 414 is pushed further right than the others. With SCREEN_W 750 and HALF_W 375 the
    // offset is 235, so its right edge lands at 975, past the edge of the screen, instead of at
    // 740.
    const double offsetX = fashion == 414 ? ui().HALF_W() - 140 : 0;
    // Measured in the card's own coordinates: a promotion draws the figure again once the card is mirrored.
    const Rect bounds = cardLayer->contentTransform().inverse().apply(figure->contentBounds());
    // Moves the figure by the difference between the wanted edge and the measured one, so the
    // origin inside the figure does not matter. With a wanted edge of 740 and a measured xMax of
    // 500, it moves 240 to the right.
    figure->x += ui().SCREEN_W() - 10 + offsetX - bounds.xMax;
    figure->y += topBottom_ - bounds.yMin;
    return figure;
}

// Objects are added from back to front: mask, blurred picture, board, figure, panel, strip and
// shade. The figure goes in before the panel and the strip, so these cover whatever part of it
// reaches down to them.
void UpOfficerScene::buildCard() {
    auto& u = ui();
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = Parent(cardLayer)});
    auto bg = frame::newImage(Parent(cardLayer), "assets/unpack/bg/bg256.jpg");
    toolkit::common::setAnchor(*bg, 0.5, 1);
    bg->x = u.HALF_W(), bg->y = screenH();
    toolkit::common::createBlurGaussianBg({.object = bg, .blurSize = 15, .sigma = 5});
    imgBg = bg;
    // The board's own mask is off because the layer already has an opaque one. Its close control
    // goes through close(), which tells the map before the overlay is hidden.
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = u.langFile("Character_UpOfficerScene_Text_TitleInfo")},
         .group = cardLayer,
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener = [this](const platform::TouchEvent*) { close(); },
         .notAutoDelete = true});
    // Must run before newFigure, which uses both numbers for the figure's height and top. If the
    // board has no title strip, the fields keep the values they already hold.
    if (board->gTop) {
        const Rect r = board->gTop->contentBounds();
        topBottom_ = r.yMax, topHeight_ = r.yMax - r.yMin;
    }
    imgRole = newFigure();
    root->state<Ref<gameUI::gameUi::RoleFigure>>() = imgRole;
    // The panel grows by the bottom shift while the bands move by it, so with a negative shift
    // their distance from the panel's top stays the same. At 1334 high and no shift, the panel
    // starts at 809 and the experience band ends at 1039, 230 lower. With a shift of -34 these are
    // 775 and 1005, still 230 apart.
    const double panelHeight = kPanel + std::abs(bottomMove());
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image8.png",
                                                             .cornerWidth = 5,
                                                             .cornerHeight = 5,
                                                             .width = u.SCREEN_W(),
                                                             .height = panelHeight},
                                                            Parent(cardLayer));
    panel->x = u.HALF_W(), panel->y = screenH() - panelHeight / 2;
    imgBottomBg = panel;
    // The strip sits directly on the panel's top edge. With a screen of 1334 and no shift it
    // covers 719 to 809.
    const double stripTop = screenH() - panelHeight - kStrip;
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image22.png",
                                                             .cornerWidth = 10,
                                                             .cornerHeight = 30,
                                                             .width = u.SCREEN_W(),
                                                             .height = kStrip},
                                                            Parent(cardLayer));
    strip->x = u.HALF_W(), strip->y = stripTop + kStrip / 2;
    imgBlackBg = strip;
    auto shade = gameUI::gameUi::newButtomShade(Parent(cardLayer), {.y = stripTop + kShade, .height = kShade});
    shade->yScale = -1;
    // Standing on the bottom edge, the picture must reach the top of the screen whatever its proportions: fitted to
    // the height above the panel (less than the screen's), a wide picture left the top third black.
    gameUI::gameUi::adaptImg(*bg, screenH());
    buildStrip(stripTop);
    buildExperience();
}

// Called from buildCard with the strip's top edge. Both texts are anchored at their top left, so
// the id line starts 40 below the top of the name, whatever the name's length.
void UpOfficerScene::buildStrip(double stripTop) {
    auto name = text(*cardLayer, role().getNickName(), 30, 1001, 25, stripTop + 10, 0, 0);
    auto id = text(*cardLayer, fill("Character_upOfficerScene_Text_ID", frame::TextArg(showId())), 24, 1001, 25,
                   name->y + 40, 0, 0);
    auto face = gameUI::gameUi::getButtonImage(
        {.action = std::string("copy"), .typ = gameUI::gameUi::FaceTyp::small, .scale = 0.7});
    auto copy = toolkit::myWidget::newButton(
        {.parent = cardLayer, .default_ = toolkit::myWidget::Face(face), .areaScale = 1.3, .onRelease = [] {
             (void)platform::setClipboardText(showId());
             toolkit::common::prompt(ui().langFile("ChatScene_ChatDialog_Prompt_Copied"));
         }});
    // Placed by the measured width of the id line, as ids differ in length. The button is
    // positioned by its centre, hence the added half width: an id 120 wide and a button 50 wide
    // give 25 + 120 + 30 + 25 = 200.
    copy->x = id->x + id->width() + 30 + copy->width() / 2;
    copy->y = id->y + id->height() / 2;
}

// Needs imgBlackBg for the dividing line, so it runs after the strip has been made.
void UpOfficerScene::buildExperience() {
    auto& u = ui();
    auto line = frame::newImage(Parent(cardLayer), "assets/unpack/other/line/line2.png");
    line->x = u.HALF_W(), line->y = imgBlackBg->y + kStrip / 2;
    const double bandBottom = screenH() - kExpBandBottom + bottomMove();
    band(*cardLayer, kBandWidth, kBand, 30, u.HALF_W(), bandBottom - kBand / 2);
    progressExp = expBar(*cardLayer, kBarWidth);
    progressExp->x = 50, progressExp->y = bandBottom - kBand + 30;
    auto icon = frame::newImage(Parent(cardLayer), "assets/unpack/icon/props/icon/5.png");
    icon->xScale = icon->yScale = 0.4;
    icon->x = progressExp->x, icon->y = progressExp->y;
    // Light on the dark track, so that the figures read.
    txtExp = text(*cardLayer, "", 25, 1001, progressExp->x + icon->width() * 0.4 / 2 + 10, progressExp->y, 0);
    auto faceBtn =
        gameUI::gameUi::getButtonImage({.action = std::string("lv_up"), .color = gameUI::gameUi::FaceColor::purple});
    btnLevelUp = toolkit::myWidget::newButton(
        {.parent = cardLayer, .default_ = toolkit::myWidget::Face(faceBtn), .areaScale = 1.2, .onRelease = [this] {
             openUpgradePopup();
         }});
    btnLevelUp->x = u.SCREEN_W() - 30 - btnLevelUp->width() / 2, btnLevelUp->y = progressExp->y;
    // The effect belongs to the button and moves with it. It may come back empty, which is why
    // both places that change its visibility test it first.
    upgradeEffect = gameUI::gameUi::playSprite(*btnLevelUp, "upgradeEffect", 1, {}, false);
    // The text was created empty and the bar without a value, so this first call fills them. It
    // can only come after both exist.
    updateExperience();
    if (upgradeEffect) upgradeEffect->isVisible = expRule().canPromote();
}

void UpOfficerScene::updateExperience() {
    // One reading serves both the figures and the bar, so they cannot disagree. Past the threshold
    // the text still shows the real amount while the bar stays full.
    const auto r = expRule();
    txtExp->setText(fill("Public_Proportion_Type", frame::TextArgMap{{"have", r.exp}, {"need", r.need}}));
    progressExp->setBarScale(fraction(r));
}

// The rank text is made first because the plate and the ornaments take their places from its
// measured width.
void UpOfficerScene::buildTitle() {
    auto& u = ui();
    const double stripBottom = imgBlackBg->y + kStrip / 2;
    txtLv =
        text(*titleLayer,
             fill("TributeScene_TributeScene_Text_CountryLv", frame::TextArgMap{{"Lv", rankName(role().number("Lv"))}}),
             30, 4, u.HALF_W(), stripBottom + 25 + 39.0 / 2);
    // As wide as the text plus 25 on each side. The text's centre was set so that this 39 high
    // plate begins 25 below the strip.
    auto plate = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base4.png",
                                                             .cornerWidth = 18,
                                                             .cornerHeight = 15,
                                                             .width = txtLv->width() + 50,
                                                             .height = 39},
                                                            Parent(titleLayer));
    toolkit::common::setFillColor(*plate, toolkit::Colour(201));
    plate->alpha = 0.15;
    plate->x = txtLv->x, plate->y = txtLv->y;
    // The plate was added after the text and would otherwise be drawn over it. This reorders it
    // within titleLayer only.
    plate->toBack();
    for (double side : {-1.0, 1.0}) {
        auto ornament = frame::newImage(Parent(titleLayer), "assets/unpack/other/pattern/1.png");
        // Each ornament stands 5 outside the plate's end. With a text 200 wide and an ornament 30
        // wide, the centres are 125 + 5 + 15 = 145 from the middle; the left one is flipped so
        // that the pair is symmetrical.
        ornament->x = txtLv->x + side * ((txtLv->width() + 50) / 2 + 5 + ornament->width() / 2);
        ornament->y = txtLv->y;
        if (side < 0) ornament->xScale = -1;
    }
    // Created empty and filled straight away by updateInfoNum, which returns early if this text is
    // not there yet.
    txtMinisters = text(*titleLayer, "", 28, 20, u.HALF_W(), plate->y + 39.0 / 2 + 45);
    updateInfoNum({std::int64_t(frame::mod<modules::MinisterMod>().get_minister_UnLock().size())});
}

void UpOfficerScene::updateInfoNum(const std::vector<std::int64_t>& counts) {
    // An empty list leaves the present line as it is. The minister count is expected at index 0.
    if (counts.empty() || !txtMinisters) return;
    const std::string line = fill("Character_upOfficerScene_Text_Minister", frame::TextArg(counts[0]));
    txtMinisters->setText(line);
    // The size is set back to 28 before the line is fitted to 196, so the result does not depend
    // on a smaller size left by an earlier, longer line.
    txtMinisters->setFontSize(28);
    toolkit::common::adaptText({.textObj = txtMinisters.get(), .width = 196});
}

// Builds the power row first and measures it, then the plate behind it, then the four attribute
// pairs whose positions are counted from the row's centre.
void UpOfficerScene::buildAttributes() {
    auto& u = ui();
    const double centre = screenH() - kPowerBandCentre + bottomMove();
    band(*attributeLayer, u.SCREEN_W(), kPowerBand, 32, u.HALF_W(), centre);
    auto group = platform::create<Group>(Parent(attributeLayer));
    auto icon = frame::newImage(Parent(group), "assets/unpack/icon/res/power.png");
    auto power = toolkit::txtWgt::newStrokeText({.parent = group,
                                                 .text = std::to_string(role().getRolePower()),
                                                 .x = icon->width() / 2 + 30,
                                                 .fontSize = 33,
                                                 .anchorX = 0,
                                                 .color1 = 3,
                                                 .color2 = 8,
                                                 .gradientColor1 = 29,
                                                 .gradientColor2 = 28});
    txtPower = power.group();
    // Measured from the icon's centre, which is the group's origin, to the end of the digits. The
    // icon's left half lies outside it and is added where the plate is sized. With an icon 60 wide
    // and digits 150 wide this is 30 + 30 + 150 = 210, the whole row is 240, and the plate is 240
    // + 48 = 288.
    const double width = icon->width() / 2 + 30 + (power.group() ? power.group()->width() : 0);
    group->x = u.HALF_W() - width / 2 + icon->width() / 2, group->y = centre;
    // The light power reads on a dark plate of its own across the pale band, as wide as the icon and the figures.
    auto plate =
        platform::create<platform::RoundedRect>(Parent(attributeLayer), width + icon->width() / 2 + 2 * kPowerPlatePadX,
                                                kPowerBand - 2 * kPowerPlatePadY, kPowerPlateRadius);
    plate->setFillColor(kPowerPlate);
    // The plate's centre is taken from the row's left end, group->x less half the icon, so the
    // padding is equal on both sides.
    plate->x = group->x - icon->width() / 2 + (width + icon->width() / 2) / 2, plate->y = centre;
    // The plate was created after the group, since its width depends on the digits, so the group
    // has to be lifted above it.
    group->toFront();
    std::map<int, std::string> values;
    // The keys 1 to 4 tie each value to the label and the position with the same key below. The
    // same numbers select the attribute in getRolePower, so all four lists must keep one order.
    for (int i = 1; i <= 4; ++i) values[i] = abbreviated(role().getRolePower(i));
    txtAttri = gameUI::gameUi::createCommaText({.tLeftText = {{1, u.langFile("Public_Force_With_Comma")},
                                                              {2, u.langFile("Public_Intelligence_With_Comma")},
                                                              {3, u.langFile("Public_Politic_WithComma")},
                                                              {4, u.langFile("Public_Charm_With_Comma")}},
                                                .tRightText = values,
                                                .tXY = {{1, {50, centre + 41.5}},
                                                        {2, {50, centre + 91.5}},
                                                        {3, {430, centre + 41.5}},
                                                        {4, {430, centre + 91.5}}},
                                                .space = 260,
                                                .leftText = {.colorId = toolkit::Colour(6)},
                                                .rightText = {.colorId = toolkit::Colour(20)}});
    // The call above is given no parent. Placing the pairs in attributeLayer makes them part of
    // root's tree, so they are mirrored and removed with the rest.
    attributeLayer->insert(txtAttri.lock());
    // The pairs are set as this screen's other texts are, so that they read the right way in a mirrored language.
    for (auto& [row, label] : txtAttri->txtLeft)
        if (label) toolkit::common::setTextAnchorX(*label, 0);
    for (auto& [row, value] : txtAttri->txtRight)
        if (value) toolkit::common::setTextAnchorX(*value, 1);
}

void UpOfficerScene::updateAttribute(const std::vector<std::string>& values, std::optional<std::int64_t> power) {
    std::map<int, std::string> rows;
    // The list counts from 0 and the rows from 1, so values[0] goes to row 1. Entries after the
    // fourth are ignored.
    for (std::size_t i = 0; i < values.size() && i < 4; ++i) rows[int(i) + 1] = values[i];
    if (txtAttri) txtAttri->updateRightText(rows);
    // Without a power value the number on show stays unchanged, which lets a caller update the
    // attributes alone.
    if (power && txtPower) txtPower->setText(std::to_string(*power));
}

// The button is anchored at its bottom edge and shares that edge with the band, so the two stay
// aligned whatever the height of the button picture.
void UpOfficerScene::buildButtons() {
    auto& u = ui();
    const double bottom = screenH() - kButtonBandBottom + bottomMove();
    band(*buttonLayer, kBandWidth, kBand, 30, u.HALF_W(), bottom - kBand / 2);
    auto button =
        toolkit::myWidget::newButton({.parent = buttonLayer,
                                      .default_ = "assets/unpack/system/role_info/btn1.png",
                                      .anchorY = 1,
                                      .x = u.HALF_W(),
                                      .y = bottom,
                                      .text = u.langFile("Character_UpOfficerScene_BtnTitle_Setting"),
                                      .fontSize = 30,
                                      .isStroke = true,
                                      .color1 = 5,
                                      .onRelease = [this] {
                                          // The settings view goes into the overlay when its screen folder lends it;
                                          // else the shared board.
                                          const auto* views = ui().client().provided<gameUI::skipScene::JumpViews>();
                                          // Looked up at each tap and not when the card is built,
                                          // so a view provided later is still found.
                                          const auto* build = views ? views->find(kSettings) : nullptr;
                                          if (build) {
                                              if (auto view = (*build)({})) {
                                                  // Insert before unmirroring: the helper has to see
                                                  // the mirrored root above the view.
                                                  root->insert(view.lock());
                                                  unmirrorInMirroredHost(*view);
                                              }
                                              // Once a builder is found the shared board is not
                                              // opened as well, even if the builder gave no view.
                                              return;
                                          }
                                          gameUI::openScreen({.name = kSettings, .mode = gameUI::ScreenMode::Overlay});
                                      }});
    // The gradient applies only when the label is a plain platform text. For another kind the cast
    // gives null and the label keeps its given colour.
    if (auto* label = dynamic_cast<platform::Text*>(button->text.get()))
        label->setFillGradient({Color::rgb255(251, 246, 204), Color::rgb255(255, 192, 5)});
}

// The layers are created in drawing order, with the card at the back. buildCard must come first,
// because buildTitle reads the strip it makes.
void UpOfficerScene::onCreate(Group& view) {
    root = platform::create<Group>(Parent(view));
    cardLayer = platform::create<Group>(Parent(root));
    attributeLayer = platform::create<Group>(Parent(root));
    titleLayer = platform::create<Group>(Parent(root));
    buttonLayer = platform::create<Group>(Parent(root));
    buildCard();
    // The handle is kept for onHide, and the listener is also tied to root's owner. The callback
    // tests imgRole because the figure can be absent when the event arrives.
    skeletonListener_ = ui().client().events().addEventListener(
        "updateRoleSkeletonState",
        [this] {
            if (imgRole) imgRole->resetSkeletonState();
        },
        root->owner());
    buildTitle();
    buildAttributes();
    buildButtons();
    // The close control and the map's head lie under the top left; a tap that opened the overlay must not go on
    // to close it.
    auto blocker = toolkit::myUi::createMaskLayer({.x = kBlockerAt.x,
                                                   .y = kBlockerAt.y + layout().TOP_MOVE_Y,
                                                   .width = kBlocker.width,
                                                   .height = kBlocker.height,
                                                   .alpha = 0.01,
                                                   .parent = Parent(root)});
    // The timer belongs to root, so it is bound to the card's lifetime. The lambda is mutable
    // because remove() changes the captured reference.
    frame::reLib().delayedCall(kBlockerMs, [blocker]() mutable { blocker.remove(); }, {.owner = root->owner()});
    // Comes last, when the parts of the card are already in place for the guide to point at.
    guideStep(2);
}

void UpOfficerScene::onShow(platform::ScenePhase phase) {
    // Done after onCreate has placed everything in plain coordinates. Whatever joins root later,
    // such as the settings view or a redrawn figure, enters a tree that may already be mirrored
    // and has to allow for it.
    if (phase == platform::ScenePhase::Did) frame::reverseUI::reverseUI(*root);
}

void UpOfficerScene::onHide(platform::ScenePhase phase) {
    // Waits for the end of the hiding, so the figure still answers skeleton events while the card
    // is leaving.
    if (phase == platform::ScenePhase::Did)
        ui().client().events().removeEventListener("updateRoleSkeletonState", skeletonListener_);
}

void UpOfficerScene::close() {
    // The map hears this first: hiding the overlay removes its board at once, and the last board's removal tells the
    // map too, without isSkip. Heard first, that one would start the entry queue, and this one would then drop the
    // step that holds it (the new minister's show stayed on screen under the visits' story).
    placeMap::BackToMainSceneEvent e;
    e.isSkip = true;
    ui().client().events().dispatchEvent("backToMainScene", e);
    frame::reLib().hideOverlay();
}

// Works on objects made by onCreate, so it must not be called before that. It reads the role and
// the modules again and keeps nothing from the earlier state.
void UpOfficerScene::Refresh() {
    // The old figure has to be taken out first: the next line overwrites the reference, and the
    // old figure would otherwise stay in the card beside the new one.
    imgRole.remove();
    imgRole = newFigure();
    const auto level = role().number("Lv");
    txtLv->setText(rankName(level));
    // Promotion changes both the experience and the next threshold, so the effect is hidden once
    // the new figures no longer allow another step.
    if (upgradeEffect && !expRule().canPromote()) upgradeEffect->isVisible = false;
    updateExperience();
    const std::int64_t power = role().getRolePower();
    std::vector<std::string> values;
    // Filled in the order 1 to 4, which updateAttribute turns back into the row numbers used by
    // buildAttributes.
    for (int i = 1; i <= 4; ++i) values.push_back(abbreviated(role().getRolePower(i)));
    updateAttribute(values, power);
    updateInfoNum({std::int64_t(frame::mod<modules::MinisterMod>().get_minister_UnLock().size()),
                   std::int64_t(frame::mod<modules::ChildrenMod>().getAllChildren().size()),
                   std::int64_t(frame::mod<modules::WivesMod>().get_wives_unlock().size())});
}

// The scene manager gets the factory, which makes a new scene object on each call, and the
// catalogue gets the way it is shown. Both entries must use the same name. It is listed as an
// overlay, which is what close() relies on when it calls hideOverlay.
void defineCharacterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define(UpOfficerScene::kName, [] { return std::make_unique<UpOfficerScene>(); });
    catalogue.add<gameUI::skipScene::JumpParams>(UpOfficerScene::kName, frame::ScreenKind::Overlay,
                                                 [] { return gameUI::skipScene::JumpParams{.openType = 2}; });
}

}  // namespace ost::scene::character
