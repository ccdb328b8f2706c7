/*
 * Opens the dialog for one locked system: the map zooms onto its building while a spotlight fades
 * in, the given groups fade out and a panel with texts and a button slides up from below. The
 * steps share one Dialog record, held by the listeners, so that the close control, a backdrop tap
 * and the button all bring the map back through the same restore. The spotlight fade, the zoom and
 * the panel's slide carry the same tag and can be cancelled together. The table of camera places
 * is mirrored before use; the dialog's own group is mirrored at the end, unless something above it
 * is already.
 */
#include "scene/unlock/lockedDialog.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/display/shapes.hpp"
#include "platform/render/effects.hpp"
#include "scene/unlock/foreshowDialog.hpp"
#include "scene/unlock/lockedDialogParts.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace lockedDialog {

namespace {

constexpr double kZoom = 1.5, kDesignHeight = 1334;
constexpr double kZoomMs = 500, kRestoreMs = 200;
constexpr double kPanelHeight = 340, kPanelSlideMs = 500;
constexpr double kOrnamentDx = 120, kOrnamentBelowTop = 30;
constexpr double kNameWidth = 190, kNameLargest = 30;
constexpr double kRuleBelowName = 30;
constexpr Size kRule{650, 3};
constexpr double kDescribeWidth = 700, kDescribeHeight = 120, kDescribeLargest = 26, kDescribeBelowRule = 10;
constexpr Size kBand{708, 46};
constexpr double kBandBelowRule = 160, kBandAlpha = 0.1, kRuleTextSize = 26;
constexpr double kGoSize = 30, kGoAboveBottom = 50;

constexpr const char* kPanel = "assets/unpack/image9/image15.png";
constexpr const char* kOrnament = "assets/unpack/other/pattern/4.png";
constexpr const char* kRuleLine = "assets/unpack/other/line/line8.png";
constexpr const char* kGoButton = "assets/unpack/button/btn2.png";

/// The dialog's own state, kept on its group.
struct Dialog {
    // A copy, since the table it comes from is local to new_ while the listeners need the row
    // later.
    LockedBuildingRow row;
    Ref<Group> moveTarget;
    std::vector<Ref<Group>> hideObjects;
    // Set once the board exists, and before addPanel, which copies it into the button's handler.
    Ref<gameUI::gameUi::BoardBg> board;
    // Set by the zoom's completion; until then backdrop taps are ignored.
    bool zoomed = false;
    // Makes restore a one-time step, whichever way out is taken first.
    bool restored = false;
};

frame::Client& client() { return ui().client(); }

// Empty references are skipped, so a group that is no longer there does not stop the others from
// fading.
void fadeAll(const std::vector<Ref<Group>>& groups, double alpha, double ms) {
    for (const auto& g : groups)
        if (g) frame::reLib().to(g, {.alpha = alpha, .time = ms});
}

// A second call does nothing. Without the flag, two ways out in quick succession would start the
// map's way back twice.
void restore(Dialog& d) {
    if (d.restored) return;
    d.restored = true;
    restoreMap(d.moveTarget, d.row.recoverX, kRestoreMs);
    fadeAll(d.hideObjects, 1, kRestoreMs);
}

// All places hang from `top`, the panel's upper edge: name at +30, rule at +60, description from
// +70 and at most 120 high, so down to +190. The band is centred at +220 and 46 high, so it starts
// at +197, 7 below the longest description. Raising kDescribeHeight uses up that gap.
void addPanelTexts(Group& panel, const PreviewSysRow& sys, double top) {
    const double half = ui().HALF_W();
    const double nameY = top + kOrnamentBelowTop;
    // The pair stands 120 to either side of the name, the left one flipped to face the other. A
    // name of the full 190 reaches 95 out, 25 short of their centres.
    for (const double dx : {-kOrnamentDx, kOrnamentDx}) {
        auto o = frame::newImage(Parent(panel), kOrnament);
        o->x = half + dx, o->y = nameY;
        if (dx < 0) o->xScale = -1;
    }
    const double nameSize = toolkit::common::reduceFontSize(
        {.label = sys.Name, .size = kNameLargest, .limitWidth = kNameWidth, .limitRow = 1, .reduceNum = 2});
    // The text builder takes a reference-counted parent, so `panel` must already be owned by a
    // shared pointer; shared_from_this would throw otherwise.
    toolkit::txtWgt::newStrokeText({.parent = Ref<Group>(std::static_pointer_cast<Group>(panel.shared_from_this())),
                                    .text = sys.Name,
                                    .x = half,
                                    .y = nameY,
                                    .fontSize = nameSize,
                                    .color2 = 8,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104});
    auto rule = frame::reLib().newImageRect(Parent(panel), kRuleLine, kRule);
    rule->x = half, rule->y = nameY + kRuleBelowName, rule->alpha = 0.5;

    // Limited by height rather than by a row count, so smaller type may use more rows within the
    // same 120.
    const double describeSize = toolkit::common::reduceFontSize({.label = sys.DetailedSysDescribe,
                                                                 .size = kDescribeLargest,
                                                                 .limitWidth = kDescribeWidth,
                                                                 .limitHeight = kDescribeHeight,
                                                                 .reduceNum = 2});
    auto describe = toolkit::common::newText({.parent = Parent(panel),
                                              .text = sys.DetailedSysDescribe,
                                              .size = describeSize,
                                              .width = kDescribeWidth,
                                              .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*describe, 1002);
    toolkit::common::setAnchor(*describe, 0.5, 0);
    describe->x = half, describe->y = rule->y + kDescribeBelowRule;

    auto band = platform::create<platform::Rectangle>(Parent(panel), kBand.width, kBand.height);
    // The same colour id as the rule text on top of it; the low alpha keeps the two apart.
    toolkit::common::setNewFontColorId(*band, 1001);
    band->alpha = kBandAlpha;
    band->x = half, band->y = rule->y + kBandBelowRule;
    auto ruleText = toolkit::translate::createReplaceMulText({.text = sys.UnlockRule,
                                                              .color = 1001,
                                                              .fontSize = kRuleTextSize,
                                                              .specialFont = {.color = toolkit::Colour(1006)}},
                                                             Parent(panel));
    toolkit::common::setAnchor(*ruleText, 0.5, 0.5, true);
    ruleText->x = half, ruleText->y = band->y;
}

void addPanel(const std::shared_ptr<Dialog>& d, Group& board, std::int64_t buildingId) {
    const auto& l = client().layout();
    auto panel = platform::create<Group>(Parent(board));
    // The background grows by the bottom offset while the button moves up by it. At BOTTOM_MOVE_Y
    // = -34 the panel starts at SCREEN_H - 374 and the button sits at SCREEN_H - 84, still 290
    // below the panel's upper edge, as with no offset.
    const double height = kPanelHeight + std::abs(l.BOTTOM_MOVE_Y);
    auto bg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kPanel, .cornerWidth = 32, .cornerHeight = 35, .width = l.SCREEN_W, .height = height},
        Parent(panel));
    bg->x = l.HALF_W, bg->y = l.SCREEN_H - height / 2;  // a nine-patch stands on its centre
    // Covers the panel's area in front of the board's tap layer, so that a touch on the panel
    // meets this layer before the one that closes the dialog.
    toolkit::myUi::createMaskLayer(
        {.y = l.SCREEN_H - height / 2, .height = height, .alpha = 0.01, .parent = Parent(panel)});
    // A system without a preview row still gets the panel and its button, just no texts.
    if (const auto* sys = previewRow(buildingId)) addPanelTexts(*panel, *sys, l.SCREEN_H - height);

    const int target = d->row.gotoIndex;
    Ref<Group> self = d->board;
    // The restore is started and the board removed before the jump, so the board does not stay
    // over the target. There is no check of `zoomed`: restoring cancels a zoom still under way.
    toolkit::myWidget::newButton({.parent = panel,
                                  .default_ = kGoButton,
                                  .x = l.HALF_W,
                                  .y = l.SCREEN_H - kGoAboveBottom + l.BOTTOM_MOVE_Y,
                                  .text = ui().langFile("Public_Go"),
                                  .fontSize = kGoSize,
                                  .onRelease = [d, self, target] {
                                      restore(*d);
                                      self.remove();
                                      gameUI::skipScene::show(target);
                                  }});
    frame::reLib().from(panel, {.y = kPanelHeight, .time = kPanelSlideMs, .tag = kMoveTag});
}

}  // namespace

// Each row reads x, y, recoverX, buildingId2, gotoIndex, circleX. System 6 zooms to (-1550, -520),
// comes back to x = -930, is building 7 and its button opens 3. Ids that are absent here have no
// dialog.
std::map<std::int64_t, LockedBuildingRow> lockedBuildingCfg() {
    std::map<std::int64_t, LockedBuildingRow> rows{
        {1, {-700, -230, -395, 4, 8, {}}}, {2, {-500, -330, 0, 3, 12, {}}},      {3, {-750, -600, -235, 1, 11, {}}},
        {4, {-70, -720, 0, 6, 3, {}}},     {5, {-650, -920, -330, 11, 3, {}}},   {6, {-1550, -520, -930, 7, 3, {}}},
        {7, {-550, -710, -300, 9, 3, {}}}, {8, {-1950, -360, -1200, 12, 3, {}}}, {11, {-280, 50, -50, 4, 8, {}}},
        {12, {0, -350, 0, 5, 8, 0.3}},     {15, {-550, -710, -300, 8, 3, {}}},
    };
    if (frame::reverseUI::getIsReverse()) {
        const double w = ui().SCREEN_W();
        // A map point p appears at x + 1.5p; mirrored it must appear at w - x - 1.5p, which is the
        // flipped map standing at w - x. At a width of 750, system 6 moves from -1550 to 2300 and
        // recoverX from -930 to 1680.
        for (auto& [id, row] : rows) row.x = w - row.x, row.recoverX = w - row.recoverX;
    }
    return rows;
}

Ref<Group> new_(Options o) {
    const auto rows = lockedBuildingCfg();
    const auto it = rows.find(o.buildingId);
    auto parent = o.parent.lock();
    // Checked before anything is created, so a refused call leaves nothing behind in the parent.
    if (it == rows.end() || !parent) return {};
    auto d = std::make_shared<Dialog>();
    d->row = it->second;
    // When neither a target nor the main map is found, the reference stays empty; zoomMap then
    // just waits out its time, so backdrop taps still come to work.
    d->moveTarget = o.moveTarget ? o.moveTarget : mapGroupOf(o.parent);
    d->hideObjects = std::move(o.hideObjects);

    auto group = platform::create<Group>(Parent(*parent));
    // The board's mask is nearly clear, so that the map stays visible and the darkening is left to
    // the spotlight.
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = ui().langFile("PlaceMap_LockedDialog_Title_Txt")},
         .maskAlpha = 0.01,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener = [d](const platform::TouchEvent*) { restore(*d); }});
    group->insert(board.lock());
    d->board = board;
    const Ref<Group> self = board;
    // Taps on the backdrop close the dialog, once the zoom has brought the building into view.
    auto tapLayer = toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(*board), .maskListener = [d, self] {
                                                        if (!d->zoomed) return;
                                                        restore(*d);
                                                        self.remove();
                                                    }});
    auto light = spotlight(*board, d->row.circleX.value_or(0.5));
    // Just above the board's backdrop (positions count from 1), behind everything else of the board.
    const int above = board->maskLayer ? 2 : 1;
    // Both are children of the board already; inserting them moves them down. With a mask the
    // order from the back is mask 1, tap layer 2, spotlight 3.
    board->insert(above, tapLayer.lock());
    board->insert(above + 1, light.lock());
    frame::reLib().from(light, {.alpha = 0, .time = kZoomMs, .tag = kMoveTag});

    // The callback shares ownership of the record, so setting the flag is valid even if the dialog
    // has gone by then.
    zoomMap(d->moveTarget, d->row, kZoomMs, [d] { d->zoomed = true; });
    fadeAll(d->hideObjects, 0, kZoomMs);
    // Added after the tap layer and spotlight were moved back, so the panel lies in front of both,
    // and before the mirroring below, so it is turned with the rest.
    addPanel(d, *board, o.buildingId);
    // On the map, which is mirrored already, a second turn would read back to front.
    if (!frame::reverseUI::mirroredAbove(*group)) frame::reverseUI::reverseUI(*group);
    return group;
}

}  // namespace lockedDialog

}  // namespace ost::scene::placeMap
