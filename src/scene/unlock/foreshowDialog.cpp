/*
 * Builds a full-screen board that lists locked systems as picture cards. The ids are read from
 * ForeshowMod once and copied into the list's draw callback, which turns a position into an id and
 * the id into a card by looking up its TcPreviewSys row. A card stacks a picture, a dark band over
 * its lower part and three pieces of text on the band; the requirement line is joined from
 * separately coloured runs, placed by measured widths. Board, list and bottom strips go into one
 * group, which is mirrored last, when everything is in it.
 */
#include "scene/unlock/foreshowDialog.hpp"

#include "base/json.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/shader/roundedRect.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap {

namespace foreshowDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kSeparator = "assets/unpack/other/line/line8.png";
constexpr Size kPicture{708, 388};
constexpr double kPictureRadius = 14, kPictureEdge = 1.6;
// The band is tied to the picture: its centre lies at 388 * 0.8 = 310.4, so it spans 232.4 to
// 388.4 and ends level with the picture's lower edge. Changing either height or kBandAt moves it
// off that edge.
constexpr Size kBand{712, 156};
constexpr double kBandRadius = 10, kBandAlpha = 0.5, kBandAt = 0.8;
// Tops count from the band's upper edge and the left from its left edge. 712 - 40 leaves 672 for
// text, and the three widths below stay under that.
constexpr double kTextLeft = 40, kNameTop = 16, kRequirementTop = 60, kHintTop = 94;
constexpr double kNameWidth = 500, kRequirementWidth = 660, kHintWidth = 650;
constexpr double kNameLargest = 28, kLineLargest = 26;
constexpr double kSeparatorBelowTop = 90, kListGap = 20, kListHeightLess = 120, kCardGap = 25;
constexpr int kBatch = 9;
constexpr double kAllUnlockedSize = 40;
constexpr std::int64_t kLevelKind = 1, kCrossWarId = 16;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }

// Scans from the front, so the first row wins if an ID occurs twice. The result points into the
// rows themselves and must not be kept beyond their lifetime; nullptr means that no row has the
// ID.
const PreviewSysRow* rowOf(std::int64_t id) {
    const auto& rows = frame::mod<session::DataMod>().getTcData<PreviewSysRow>("TcPreviewSys");
    for (const auto& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

double fitSize(const std::string& text, double largest, double width, int rows) {
    return toolkit::common::reduceFontSize(
        {.label = text, .size = largest, .limitWidth = width, .limitRow = rows, .reduceNum = 2});
}

// Anchored at the top left, so `x` and `y` are the text's corner and a neighbour on the same line
// can start at `x` plus the width.
Ref<platform::Text> plain(Group& parent, const std::string& text, double size, int colour, double x, double y,
                          double width = 0) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = text, .size = size, .width = width});
    toolkit::common::setNewFontColorId(*t, colour);
    toolkit::common::setAnchor(*t, 0, 0);
    t->x = x, t->y = y;
    return t;
}

/// One run of a line, starting at `x`; returns where the next run starts. The spaces at the run's ends part it from
/// its neighbours: they are not drawn, since a mirrored line would show them on the far side of the run, but they keep
/// their room.
double addRun(Group& card, const std::string& run, double size, int colour, double x, double top) {
    auto t = plain(card, run, size, colour, x, top);
    // Measured before trimming, so that the outer spaces still count. For " ab " with spaces 6
    // wide and a word 30 wide, full is 42 and lead is 6: the word is drawn at x + 6 and the next
    // run starts at x + 42, which leaves 6 free behind the word.
    const double full = t->width();
    const auto first = run.find_first_not_of(' ');
    // An empty run or one of spaces has nothing to trim, and substr would throw on npos.
    if (first == std::string::npos) return x + full;
    t->setText(run.substr(first));
    const double lead = full - t->width();
    t->setText(run.substr(first, run.find_last_not_of(' ') + 1 - first));
    t->x = x + lead;
    return x + full;
}

// The requirement line: the label, the rule's own text with its marked parts, then the progress note, all at one
// size, each starting where the one before ends.
void addRequirement(Group& card, const PreviewSysRow& row, double left, double top) {
    const std::string label = ui().langFile("PreviewScene_Requirement_TxtTip");
    const std::string note = progressNote(row);
    // Measured on the three pieces joined, since they share one size and have to fit the width
    // together, not one by one.
    const double size = fitSize(label + row.UnlockRule + note, kLineLargest, kRequirementWidth, 1);
    double x = addRun(card, label, size, 1010, left, top);
    auto rule = toolkit::translate::createReplaceMulText(
        {.text = row.UnlockRule, .color = 1001, .fontSize = size, .specialFont = {.color = toolkit::Colour(1001)}},
        Parent(card));
    toolkit::common::setAnchor(*rule, 0, 0);
    rule->x = x, rule->y = top;
    x += rule->width();
    // The note is empty for the row with ID kCrossWarId; the line then ends with the rule.
    if (!note.empty()) addRun(card, note, size, 1015, x, top);
}

void addHint(Group& card, const PreviewSysRow& row, double left, double top) {
    const std::string label = ui().langFile("PreviewScene_Hint_TxtTip");
    // The label counts twice because the description is wrapped in a column to the right of it, so
    // the label's width is lost on both rows. With a label 80 wide the column is 570, and two rows
    // hold 1140, which is 2 * 650 less 2 * 80.
    const double size = fitSize(label + label + row.RuleDescribe, kLineLargest, kHintWidth, 2);
    const double x = addRun(card, label, size, 1010, left, top);
    plain(card, row.RuleDescribe, size, 1001, x, top, kHintWidth - (x - left));
}

// Lays the card out around `mid`, with y = 0 at the picture's upper edge. An id without a row
// gives an empty group rather than an empty reference, so the list still gets an object for that
// position.
Ref<platform::Object> buildCard(std::int64_t id, double width) {
    auto card = platform::create<Group>(Parent(ui().stage()));
    const auto* row = rowOf(id);
    if (!row) return card;
    const double mid = width / 2;
    // The picture is found by the system's id: id 6 loads 6.jpg from that folder.
    auto picture = frame::reLib().newImageRect(
        Parent(card), "assets/unpack/card/preview_sys/" + std::to_string(id) + ".jpg", kPicture);
    toolkit::common::setAnchor(*picture, 0.5, 0);
    picture->x = mid;
    toolkit::shader::setRoundedRectEffect(
        {.target = Ref<platform::Object>(picture), .radius = kPictureRadius, .wipeWidth = kPictureEdge});

    const double bandCentre = kPicture.height * kBandAt;
    auto band = platform::create<platform::RoundedRect>(Parent(card), kBand.width, kBand.height, kBandRadius);
    band->setFillColor({0, 0, 0, float(kBandAlpha)});
    band->x = mid, band->y = bandCentre;
    // At a width of 750, mid is 375 and the text starts at 375 - 356 + 40 = 59; top is 232.4,
    // which puts the requirement at 292.4 and the hint at 326.4.
    const double top = bandCentre - kBand.height / 2, left = mid - kBand.width / 2 + kTextLeft;

    const double nameSize = fitSize(row->Name, kNameLargest, kNameWidth, 1);
    toolkit::txtWgt::newStrokeText({.parent = card,
                                    .text = row->Name,
                                    .x = left,
                                    .y = top + kNameTop,
                                    .fontSize = nameSize,
                                    .anchorX = 0,
                                    .anchorY = 0,
                                    .color2 = 8,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104,
                                    .difxy = 2});
    addRequirement(*card, *row, left, top + kRequirementTop);
    addHint(*card, *row, left, top + kHintTop);
    return card;
}

}  // namespace

std::string progressNote(const PreviewSysRow& row) {
    if (row.ID == kCrossWarId) return {};
    // A short UnlockCfg is allowed: missing entries count as 0, and kind 0 takes the have/need
    // branch at the end.
    const std::int64_t kind = row.UnlockCfg.empty() ? 0 : row.UnlockCfg[0];
    const std::int64_t need = row.UnlockCfg.size() > 1 ? row.UnlockCfg[1] : 0;
    const auto lang = ui().langCode();
    // A level rule shows the name of the office for the role's present level; `need` is not used
    // here. For another kind with {3, 20} and a count of 7, the text gets have = 7 and need = 20.
    if (kind == kLevelKind) {
        return frame::sharpReplace(ui().langFile("Public_Colon_WithBrace"),
                                   frame::TextArgMap{{"txt1", ui().langFile("PreviewScene_TxtLevelReached")},
                                                     {"txt2", role().getOffice(role().number("Lv"))}},
                                   lang);
    }
    return frame::sharpReplace(ui().langFile("Public_Proportion_WithBrace"),
                               frame::TextArgMap{{"have", role().unlockRule(row.ID).second}, {"need", need}}, lang);
}

Ref<Group> new_(Group* /*parent*/) {
    auto group = platform::create<Group>(Parent(ui().stage()));
    group->name = std::string(kName);
    // Goes in before the board so that it lies behind it. The board is made without a mask of its
    // own, and closing removes the whole group, so this one goes with it.
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = Parent(group)});
    Ref<Group> self = group;
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = ui().langFile("PreviewScene_TitleName_TxtTip")},
         .isMask = false,
         .isShadow = true,
         .closeListener = [self](const platform::TouchEvent*) { self.remove(); }});
    group->insert(board.lock());

    const auto ids = frame::mod<modules::ForeshowMod>().getShowID();
    // Without a top bar both values fall back to 0 and the layout starts at the screen's upper
    // edge.
    const double topY = board->gTop ? board->gTop->y : 0;
    const double topH = board->gTop ? board->gTop->height() : 0;
    auto line = frame::newImage(Parent(group), kSeparator);
    line->x = ui().HALF_W(), line->y = topY + kSeparatorBelowTop;
    const double screenH = ui().SCREEN_H(), screenW = ui().SCREEN_W();
    if (!ids.empty()) {
        const double listTop = line->y + line->height() / 2 + kListGap;
        auto list = toolkit::myWidget::drawScrollList(
            {.top = listTop,
             .left = 0,
             .width = screenW,
             .height = screenH - topY - kListHeightLess,
             .totalMember = int(ids.size()),
             .drawViewG = [ids, screenW](
                              int position, platform::ScrollView&,
                              std::optional<int>) { return buildCard(ids[std::size_t(position - 1)], screenW); },
             .addY = kCardGap,
             .delayRow = kBatch,
             .backgroundColor = {0, 0, 0, 0}});
        group->insert(list.lock());
    } else {
        auto t = toolkit::common::newText({.parent = Parent(group),
                                           .text = ui().langFile("PreviewScene_AllUnlock_TxtTip"),
                                           .size = kAllUnlockedSize});
        t->x = ui().HALF_W(), t->y = (screenH - topY - topH) / 2;
    }
    // A negative BOTTOM_MOVE_Y marks a strip at the screen's foot. At -34 the black fill is 34
    // high and centred at screenH - 17; added after the list, it covers cards that scroll under
    // it.
    const double notch = -ui().client().layout().BOTTOM_MOVE_Y;
    if (notch > 0) {
        auto fill = platform::create<platform::Rectangle>(Parent(group), screenW, notch);
        fill->setFillColor({0, 0, 0, 1});
        fill->x = ui().HALF_W(), fill->y = screenH - notch / 2;
    }
    gameUI::gameUi::newButtomShade(Parent(group));
    // A right-to-left language reads the whole board mirrored; its texts are flipped back as they are made.
    frame::reverseUI::reverseUI(*group);
    return group;
}

}  // namespace foreshowDialog

}  // namespace ost::scene::placeMap
