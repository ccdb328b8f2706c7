/*
 * Builds and runs the panel of one minister: background, figure, name plate, peerage badge, a bar
 * of tabs with one page under it, and a slide-up strip for changing minister. `newInfo` creates
 * the panel and `build` lays out the board, the background and then the figure with its tabs,
 * ending with the guides or a pending dialog. `ministerId` is the shared state that nearly every
 * method reads, so `switchTo` sets it before redrawing anything. Tabs are numbered from 1 by
 * position while pages have fixed ids; `pages` and `indexOf` translate between the two. Callbacks
 * hold a reference to the panel and check it first, because they may run after `close` has removed
 * it.
 */
#include "scene/ministerScene/ministerInfo.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The bottom panel stands on the screen's bottom edge: tabs at its top, the page below them. The guide's holes fix
// the Culture tab at (280, SCREEN_H - 490).
constexpr double kPanelHeight = 530, kTabsFromBottom = 490, kTabWidth = 182, kCultureTabX = 280;
// `kTopBarBottom` is both the fallback and the upper limit for `bgTop`, and the figure's top is
// measured from it, so changing it moves the background and the figure together.
constexpr double kFigureTop = 110, kTopBarBottom = 125, kNamePlateFromBottom = 575;
constexpr double kStripHeight = 540, kStripCellW = 140, kStripCellH = 160, kStripMs = 200;
// Transitions are started and cancelled by these tags; `close` cancels both, so a new transition
// on the bar or the strip should carry the matching one.
constexpr const char* kExpBarTag = "expBarMove";
constexpr const char* kStripTag = "movtMinisterList";
constexpr const char* kRedDot = "assets/unpack/other/red.png";
/// The tab label of each page, by page id less one.
constexpr const char* kTabKeys[5] = {
    "MinisterScene_MiniSterInfo_Button_CharacterDetail", "MinisterScene_MiniSterInfo_Button_CharacterCulture",
    "MinisterScene_MiniSterInfo_Button_CharacterAword", "MinisterScene_MiniSterInfo_Button_CharacterHalo",
    "MinisterScene_MiniSterInfo_Button_CharacterBeauty"};

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

// Looks through the placement rows for the minister and returns a pointer into the config table,
// or null when there is no row; the caller then uses scale 1 and no offset.
const modules::CounsellorPos* placement(std::int64_t id) {
    const auto& cfg = frame::mod<frame::ConfigTables>().table<modules::MinistersCfg>("ministersCfg");
    for (const auto& p : cfg.counsellorPos)
        if (p.Id == id) return &p;
    return nullptr;
}

// The stop comes first, since after `play` it could cut off the click it has just started.
void stopAndClick() {
    auto& music = frame::mod<session::MusicMod>();
    music.stop(true);
    music.play("common", "button");
}

}  // namespace

// Order matters here, because a page's place in this list is its tab number. A minister with a
// linked beauty but no halo gets {1, 2, 3, 5}, so Beauty (page 5) stands at tab 4. The list is
// worked out anew on each call and can grow when the live records change.
std::vector<int> MinisterInfo::pages() const {
    std::vector<int> out{kDetail, kCulture, kAword};
    const auto* record = ministers().get_minister_info(ministerId);
    // Without a record the halo page is left out; with one, a `CounsellorType` of 2 or more brings
    // it in.
    if (record && record->CounsellorType > 1) out.push_back(kHalo);
    if (linkedBeauty(ministerId)) out.push_back(kBeauty);
    return out;
}

// Adds one to the zero-based position, which leaves 0 free to mean "no such tab"; callers test the
// result as a condition.
int MinisterInfo::indexOf(int page) const {
    const auto list = pages();
    const auto at = std::find(list.begin(), list.end(), page);
    return at == list.end() ? 0 : int(at - list.begin()) + 1;
}

void MinisterInfo::build(InfoOptions o) {
    options = std::move(o);
    // Read from `options`, since `o` has been moved from by now.
    ministerId = options.counsellorId;
    red_list.clear();
    frame::mod<session::MusicMod>().playRandomVoice("servant", ministerId);
    auto self = selfOf(*this);
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = tr("MinisterScene_MiniSterInfo_CharacterDetail_Title")},
         .group = selfOf(*this),
         .isLine = gameUI::gameUi::IsLine::rule,
         .ruleId = gameUI::gameUi::RuleId(std::int64_t(1)),
         .rulePopParent = selfOf(static_cast<Group&>(*this)),  // over the panel, in front of the board
         .maskAlpha = 0.01,
         .closeListener =
             [self](const platform::TouchEvent*) {
                 // The board's close control ends in `close`, which does the whole clean-up;
                 // `notAutoDelete` is set along with it.
                 if (auto* s = self.get()) s->close();
             },
         .notAutoDelete = true});
    // `updateMinisterBg` puts its image into this group and places it at `bgTop`, so both must be
    // set before that call.
    bgGroup = platform::create<Group>(Parent(*this));
    // The panel stands at the screen's origin, so the bar's lower edge on screen is its place here too.
    bgTop = board->titleBg ? board->titleBg->contentBounds().yMax - y : kTopBarBottom;
    // Caps the value at 125: a bar ending at 140 gives 125, one ending at 110 stays 110. The
    // background therefore never starts lower than `kTopBarBottom`.
    bgTop = std::min(bgTop, kTopBarBottom);
    updateMinisterBg(ministerId);
    // Each `toBack` goes behind everything before it, so the mask ends up behind the background
    // and the background behind the rest.
    bgGroup->toBack();
    if (board->maskLayer) board->maskLayer->toBack();
    createMinisterInfoPanle(options.defaultTab);
    // The panel content was created after the board and would cover its top bar. Raising the parts
    // in this order leaves the close button in front of all of them.
    if (board->gTop) board->gTop->toFront();
    if (board->titleBg) board->titleBg->toFront();
    if (board->btnClose) board->btnClose->toFront();
    runGuides();
}

// Runs once, at the end of `build`, when the tabs and the page already exist; `switchTo` does not
// repeat it.
void MinisterInfo::runGuides() {
    namespace guide = gameUI::guide;
    // An open guide layer takes precedence: the method returns from this branch even when no
    // novice guide is shown, so the `popType` dialog does not open over a guide.
    if (guide::hasLayer()) {
        const auto* shown = guide::shownRequest();
        const bool novice = shown && shown->guideType == guide::kNoviceGuide;
        const auto* record = ministers().get_minister_info(ministerId);
        // Minister 1 at level 3 or higher goes straight to step 10. Any other case in the novice
        // guide starts at step 3, whose listener then asks for step 8.
        if (novice && ministerId == 1 && record && record->Lv > 2) {
            guide::createGuide({.guideType = guide::kNoviceGuide, .stepName = "minister", .step = 10});
        } else if (novice) {
            guide::createGuide({.guideType = guide::kNoviceGuide, .stepName = "minister", .step = 3, .listener = [] {
                                    guide::createGuide(
                                        {.guideType = guide::kNoviceGuide, .stepName = "minister", .step = 8});
                                }});
        }
        return;
    }
    // The second test covers a fallback: if the Halo tab was asked for but this minister has none,
    // `currentTab` is Detail and the dialog still opens.
    const bool detailFirst = options.defaultTab.value_or(kDetail) == kDetail || currentTab == kDetail;
    if (detailFirst && (options.popType == "knighted" || options.popType == "break")) openPromotion();
}

// Replaces the image inside `bgGroup` rather than the group, so the group's place in the drawing
// order is not changed by a new picture.
void MinisterInfo::updateMinisterBg(std::int64_t id) {
    auto& u = ui();
    bg.remove();
    bg = frame::newImage(Parent(bgGroup),
                         fmt::format("assets/unpack/bg/minister/{}.jpg", ministers().getSpecialityBg(id)));
    // With the vertical anchor at 0, `y` is the image's top edge, which is what `bgTop` measures.
    bg->anchorY = 0;
    bg->x = u.HALF_W(), bg->y = bgTop;
}

// Rebuilds everything that belongs to one minister. The shade, name plate, badge, tab bar and page
// all hang under `gCharacter`, so removing that group clears the previous minister in one step;
// the handles to its children are then assigned again below.
void MinisterInfo::createMinisterInfoPanle(std::optional<int> defaultTab) {
    auto& u = ui();
    gCharacter.remove();
    gCharacter = platform::create<Group>(Parent(*this));
    const auto* place = placement(ministerId);
    auto portrait = gameUI::gameUi::draw_minister(
        {.id = ministerId, .isSkeleton = true, .skeletonScale = place ? place->PosScale : 1, .isUnlock = 1});
    gCharacter->insert(portrait.lock());
    portrait->x = u.HALF_W() + (place ? place->PosX : 0);
    // Adding half the height keeps the figure's top at a fixed place whatever its size. With
    // `PosY` 0 and a height of 600, y is 125 + 110 + 300 = 535, and the top is at 235.
    portrait->y = kTopBarBottom + kFigureTop + (place ? place->PosY : 0) + portrait->height() / 2;
    figure = portrait;
    auto self = selfOf(*this);
    // The figure's touch area: a clear rectangle over it (a skeletal figure has no solid face to hit).
    const Rect box = portrait->contentBounds();
    // Measured after the figure has been placed, and at least 120 by 240, so a small figure stays
    // easy to tap: bounds 80 wide give a 120 wide area about the same centre.
    auto hit = platform::create<platform::Rectangle>(Parent(gCharacter), std::max(120.0, box.xMax - box.xMin),
                                                     std::max(240.0, box.yMax - box.yMin));
    hit->x = (box.xMin + box.xMax) / 2, hit->y = (box.yMin + box.yMax) / 2;
    hit->setFillColor({0, 0, 0, 0.01f});
    hit->name = "figure";
    toolkit::common::touchDelegate({.target = hit, .onRelease = [self](const platform::TouchEvent&) {
                                        if (auto* s = self.get()) s->toggleStrip();
                                    }});
    // 60 taller than the panel, so the shade shows above the panel's top edge.
    gameUI::gameUi::newButtomShade(Parent(gCharacter), {.height = kPanelHeight + 60, .colorId = toolkit::Colour(1011)});
    const auto* row = ministers().get_minister_setting(ministerId);
    auto plate = gameUI::gameUi::createNameHaveBg({.text = row ? row->Name : "", .size = 30, .gradient = true},
                                                  Parent(gCharacter));
    plate->x = u.HALF_W(), plate->y = u.SCREEN_H() - kNamePlateFromBottom;
    knightIcon = gameUI::ministerUI::getPeerageIcon(
        {.parent = gCharacter, .x = u.HALF_W() - 230, .y = u.SCREEN_H() - kNamePlateFromBottom - 40, .scale = 0.8});
    updateKnightIcon();

    bottomGroup = platform::create<Group>(Parent(gCharacter));
    auto panel = toolkit::myUi::createMaskLayer({.x = u.HALF_W(),
                                                 .y = u.SCREEN_H() - kPanelHeight / 2,
                                                 .width = u.SCREEN_W(),
                                                 .height = kPanelHeight,
                                                 .alpha = 0.85,
                                                 .parent = Parent(bottomGroup)});
    (void)panel;
    const auto shown = pages();
    const int n = int(shown.size());
    std::vector<std::string> labels;
    // Labels go by page id, not by tab position: for {1, 2, 3, 5} the fourth tab reads entry 4,
    // the beauty label.
    for (int page : shown) labels.push_back(tr(kTabKeys[page - 1]));
    // Tab 2 stands at the guide's hole whatever the number of tabs.
    const double barX = kCultureTabX - (2 - (n + 1) / 2.0) * kTabWidth;
    // The bar's centre moves right by half a tab for each extra one: 280 for three tabs, 371 for
    // four, 462 for five. In each case the second tab's centre stays at 280.
    tabBar = toolkit::myWidget::newTab({.parent = bottomGroup,
                                        .x = barX,
                                        .y = u.SCREEN_H() - kTabsFromBottom,
                                        .labels = labels,
                                        .tabWidth = kTabWidth,
                                        .tabLevelType = 0,
                                        .selectFunc = [self](int i) {
                                            if (auto* s = self.get()) s->selectTab(i);
                                        }});
    // The tab asked for names a page; a page that this minister lacks (the halo of a minister without a halo group)
    // opens the Detail tab.
    const int first = indexOf(defaultTab.value_or(kDetail));
    tabBar->selectIndex(first > 0 ? first : 1);
    // Must follow the creation of `tabBar`, as `updataRed` has no dots to set on the bar without
    // one.
    updataRed();
}

// Takes a tab number from 1, not a page id, and ignores one outside the current tabs. It also
// serves as a refresh: selecting the tab already shown builds its page again from the live
// records.
void MinisterInfo::selectTab(int index) {
    const auto shown = pages();
    if (index < 1 || index > int(shown.size())) return;
    page.remove();
    // The bar's transition is stopped along with the page that is going away, before the new page
    // is built.
    frame::reLib().cancelTransitions(std::string(kExpBarTag));
    // Holds the page id, so comparisons with `kDetail` and the like stay right wherever the tab
    // stands.
    currentTab = shown[std::size_t(index - 1)];
    page = platform::create<Group>(Parent(bottomGroup));
    // These dots belonged to the page just removed; the Culture page supplies new ones.
    red_list.clear();
    switch (currentTab) {
        case kDetail:
            buildDetailPage(*this);
            break;
        case kCulture:
            buildCulturePage(*this);
            // Runs after the page is built, because it sets the dots of the tiles through
            // `red_list`.
            updataRed(2);
            break;
        case kAword:
            buildAwordPage(*this);
            break;
        case kHalo:
            buildHaloPage(*this);
            break;
        default:
            buildBeautyPage(*this);
            break;
    }
}

// Other kinds than 0, 1 and 2 keep the last `aptitudeRedList` and only refresh the tab dots from
// it.
void MinisterInfo::updataRed(int kind) {
    if (kind == 0 || kind == 1 || kind == 2) aptitudeRedList = ministers().checkAptitudeExp(ministerId);
    if (kind == 2)
        for (auto& [book, dot] : red_list)
            if (dot) dot->isVisible = aptitudeRedList.contains(book);
    if (!tabBar) return;
    // Keys are tab numbers. Tabs 1 and 3 are cleared each time, and tab 2 shows 1 if at least one
    // book can rise, not how many.
    std::map<int, int> counts{{1, 0}, {2, aptitudeRedList.empty() ? 0 : 1}, {3, 0}};
    if (const int halo = indexOf(kHalo)) counts[halo] = ministers().checkHalo(ministerId) ? 1 : 0;
    if (const int beauty = indexOf(kBeauty)) {
        // Dereferencing is valid here because `pages` lists Beauty only when `linkedBeauty`
        // returned a value.
        const auto* record = frame::mod<modules::WivesMod>().get_wives_info(*linkedBeauty(ministerId));
        counts[beauty] = frame::mod<modules::WivesMod>().judge_skill_red(record) ? 1 : 0;
    }
    tabBar->showRedPoint(counts);
}

void MinisterInfo::updateKnightIcon() {
    const auto* record = ministers().get_minister_info(ministerId);
    if (knightIcon && record) knightIcon->update(*record);
}

// Does nothing when the minister has no entry in `ministerBtn` or the card is already gone, so
// callers need no check of their own.
void MinisterInfo::updateCard(const std::string& field) {
    const auto it = options.ministerBtn.find(ministerId);
    if (it != options.ministerBtn.end())
        if (auto* card = it->second.get()) card->updateFunc(field, ministerId);
}

void MinisterInfo::updatePeerageFrames() {
    updateCard("peerages");
    // `charaterList` stays empty until the strip is first opened, so a missing entry is normal.
    const auto it = charaterList.find(ministerId);
    if (it != charaterList.end() && it->second.portrait) it->second.portrait->updatePeerages();
}

void MinisterInfo::openPromotion() {
    auto self = selfOf(*this);
    auto root = selfOf(static_cast<Group&>(*this));
    auto dialog =
        ministerDialog::createPromotKnight({.parent = root, .id = ministerId, .callBack = [self] {
                                                // The dialog's answer may arrive after the panel has
                                                // closed; nothing is drawn then.
                                                auto* s = self.get();
                                                if (!s) return;
                                                // Tab 1 is Detail for every minister, since `pages`
                                                // starts with it. Another page on show is left alone
                                                // and not replaced by Detail.
                                                if (s->currentTab == kDetail) s->selectTab(1);
                                                s->updateKnightIcon();
                                                s->updatePeerageFrames();
                                                auto party = ministerDialog::createPromotSuccess(
                                                    {.parent = selfOf(static_cast<Group&>(*s)), .id = s->ministerId});
                                                s->insert(party.lock());
                                                // Kind 1 recomputes the books and the tab dots but
                                                // leaves the tile dots alone.
                                                s->updataRed(1);
                                            }});
    if (dialog) insert(dialog.lock());
}

// Creates the strip just below the screen's bottom edge, out of sight; `toggleStrip` slides it in.
// It is called only while `ministersPanel` is empty, so later taps reuse the same items.
void MinisterInfo::getMinisterUnlock() {
    auto& u = ui();
    ministersPanel = platform::create<Group>(Parent(*this));
    ministersPanel->y = u.SCREEN_H();
    auto back = toolkit::myUi::createMaskLayer({.x = u.HALF_W(),
                                                .y = kStripHeight / 2,
                                                .width = u.SCREEN_W(),
                                                .height = kStripHeight,
                                                .alpha = 0.85,
                                                .parent = Parent(ministersPanel)});
    (void)back;
    auto view = platform::create<platform::ScrollView>(Parent(ministersPanel), platform::ScrollViewOptions{
                                                                                   .left = 0,
                                                                                   .top = 10,
                                                                                   .width = u.SCREEN_W(),
                                                                                   .height = kStripHeight - 20,
                                                                                   .horizontalScrollDisabled = true,
                                                                                   .hideBackground = true,
                                                                                   .hideScrollBar = true,
                                                                               });
    const auto list = ministers().get_minister_UnLock(0);
    charaterList.clear();
    auto self = selfOf(*this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int64_t id = list[i].CounsellorId;
        auto item = platform::create<Group>(u.stage());
        // Five items to a row: item 7 is column 2 of row 1, at x = 75 + 280 = 355 and y = 80 + 160
        // = 240.
        item->x = 75 + double(i % 5) * kStripCellW, item->y = 80 + double(i / 5) * kStripCellH;
        auto portrait = gameUI::gameUi::draw_minister(
            {.id = id, .drawType = "half", .isShowBg = true, .isGem = true, .isShowIcon = true});
        toolkit::myWidget::newButton({.parent = item,
                                      .default_ = toolkit::myWidget::Face(portrait),
                                      .defaultScale = 0.6,
                                      .onRelease =
                                          [self, id] {
                                              if (auto* s = self.get()) s->switchTo(id);
                                          },
                                      .view = view,
                                      .musicName = ""});
        auto dot = frame::newImage(Parent(item), kRedDot);
        dot->x = 55, dot->y = -80;
        dot->isVisible = ministers().checkMinisterRed(id);
        view->insert(item.lock());
        // The handles are kept so that `toggleStrip` can reach the dot and `updatePeerageFrames`
        // the portrait without building the strip again.
        charaterList[id] = {item, portrait, dot};
    }
    // Adding 4 before the division rounds up to whole rows: 11 ministers need (11 + 4) / 5 = 3
    // rows, a height of 480; an empty list gives 0.
    view->setScrollHeight(double((list.size() + 4) / 5) * kStripCellH);
}

void MinisterInfo::toggleStrip() {
    if (!ministersPanel) getMinisterUnlock();
    // Only the current minister's dot is refreshed, on showing and on hiding alike; the others
    // keep what they had when the strip was built.
    auto it = charaterList.find(ministerId);
    if (it != charaterList.end() && it->second.redPoint)
        it->second.redPoint->isVisible = ministers().checkMinisterRed(ministerId);
    // The marker of the current minister; the first item when it is not listed.
    selectedMark.remove();
    // The map is sorted by id, so the first entry is the lowest id and not necessarily the top
    // left item. With an empty map `begin` equals `end`, which the next test catches.
    if (it == charaterList.end()) it = charaterList.begin();
    if (it != charaterList.end() && it->second.item) {
        selectedMark = gameUI::gameUi::playSprite(*it->second.item, "minister_selected", 1, std::nullopt, false);
        if (selectedMark) {
            selectedMark->y = 20;
            // Sent behind the portrait and dot of the same item, so the marker does not cover
            // them.
            selectedMark->toBack();
        }
    }
    // Flipped before the target is chosen: the first tap makes it true and the strip rises to 540
    // above the bottom edge.
    stripShown = !stripShown;
    auto& u = ui();
    frame::reLib().to(
        ministersPanel,
        {.y = stripShown ? u.SCREEN_H() - kStripHeight : u.SCREEN_H(), .time = kStripMs, .tag = kStripTag});
}

void MinisterInfo::switchTo(std::int64_t id) {
    // Set first, as the calls below read the member and not `id`.
    ministerId = id;
    auto& music = frame::mod<session::MusicMod>();
    music.stop(true);
    music.play("common", "button");
    music.playRandomVoice("servant", id);
    updateMinisterBg(id);
    bgGroup->toBack();
    createMinisterInfoPanle(kDetail);
    // Records the strip as hidden, so the next tap on the figure shows it again.
    stripShown = false;
    frame::reLib().to(ministersPanel, {.y = ui().SCREEN_H(), .time = kStripMs, .tag = kStripTag});
    // The new `gCharacter` was added last and would cover the strip while it slides away.
    if (ministersPanel) ministersPanel->toFront();
}

// Transitions and the timer are stopped while the panel still exists, then the list is refreshed,
// then the panel is removed and the listener told.
void MinisterInfo::close() {
    frame::reLib().cancelTransitions(std::string(kExpBarTag));
    frame::reLib().cancelTransitions(std::string(kStripTag));
    if (awordAnima) frame::reLib().cancel(awordAnima);
    stopAndClick();
    if (auto* list = options.ministerList.get()) list->updateRed();
    // Copied to a local because `options` goes with the panel; after `remove` no member may be
    // touched.
    const auto listener = options.sceneCloseListener;
    selfOf(*this).remove();
    if (listener) listener();
}

// The panel is fully built on the stage before it is returned, guides and dialogs included; the
// caller then inserts it into its own group.
Ref<MinisterInfo> newInfo(InfoOptions options) {
    auto info = platform::create<MinisterInfo>(ui().stage());
    info->build(std::move(options));
    return info;
}

}  // namespace ost::scene::ministerScene
