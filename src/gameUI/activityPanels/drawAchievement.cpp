/*
 * Builds the achievement board: a popup-style screen with one or two scroll lists of achievements,
 * where a row shows its rewards and progress and offers a claim or a look at its stages.
 * `drawAchievement` sets up the frame, the tabs and a `Shared` record; `drawList` then fills the
 * board with a scroll list whose rows come from `drawRow`. A claim tap goes out through the
 * board's `btnListener`, and the claim's `updateListener` comes back into `claimed`, which updates
 * the data, re-sorts it and redraws the list. The list data is held by shared pointer with the
 * caller, so these changes reach the caller's copy too. `listHolder` and `listTop` must be set
 * before the first `drawList`.
 */
#include "gameUI/activityPanels/drawAchievement.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/activities/lanternMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::activityUi {

using modules::ActivityAchievement;
using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

constexpr double kRowWidth = 700, kRowHeight = 180, kRowGap = 12, kNameWidth = 500, kProgressWidth = 180;
// Reward icons stand at x = 70, 166, 262, 358 and 454; a sixth would land at 550, only 40 short of
// the button column at 590, and nothing here wraps or limits the row.
constexpr double kNameTop = 30, kAwardsTop = 110, kAwardLeft = 70, kAwardPitch = 96, kAwardScale = 0.55;
constexpr double kRightX = 590, kProgressY = 140, kButtonY = 80;
// Measured from the top of the title strip, the tab band is centred at 117 and 76 high, so it runs
// from 79 to 155.
constexpr double kTabCentreBelowStrip = 117, kTabStripHeight = 76, kListGap = 14, kNoTabGap = 10;
constexpr double kDetailWidth = 660, kDetailHeight = 820, kDetailRowHeight = 170;

std::string text(const std::string& key) { return ui().langFile(key); }

// Lowers the font size one unit at a time until the text fits, and never enlarges it. It stops
// once the size is 1 or less, so a very long text may still be wider than `width`.
void fitTo(platform::Text& t, double width) {
    while (t.width() > width && t.fontSize() > 1) t.setFontSize(t.fontSize() - 1);
}

// Tab 2 gives the second list and any other number the first. The result is a reference into the
// shared data, so sorting it changes what every later draw sees.
std::vector<ActivityAchievement>& listOf(modules::AchievementLists& data, int tab) {
    return tab == 2 ? data.second : data.first;
}

std::string progressText(std::int64_t have, std::int64_t need) {
    return langFill("Public_Proportion_Type", {{"have", have}, {"need", need}});
}

void addAwards(Group& into, const std::vector<modules::AwardPair>& awards, double left, double y) {
    double x = left;
    for (const auto& pair : awards) {
        auto icon = gameUi::getItemImage(
            {.item = gameUi::IconItem(modules::ItemMod::rewardFormat(pair)), .isShowNum = true, .isShowDetail = true});
        into.insert(icon.lock());
        icon->name = "awardIcon";
        icon->xScale = icon->yScale = kAwardScale;
        icon->x = x, icon->y = y;
        x += kAwardPitch;
    }
}

// Stages count from 1 while the vector counts from 0: with three entries, stage 3 reads index 2,
// and stages 0 and 4 both give null. The pointer leads into `r` and must not be kept beyond the
// life of `r` or a change to its awards.
const std::vector<modules::AwardPair>* stageAwards(const ActivityAchievement& r, std::int64_t stage) {
    if (stage < 1 || std::size_t(stage) > r.tTAwards.size()) return nullptr;
    return &r.tTAwards[std::size_t(stage - 1)];
}

// State common to the board, its lists and their callbacks. `board` is tested before use in the
// callbacks because they can run after the board has gone, and `listTop` is the y at which the
// list starts, which differs with and without tabs.
struct Shared {
    AchievementOptions o;
    Ref<gameUi::BoardBg> board;
    Ref<Group> listHolder;
    double listTop = 0;
};

void drawList(const std::shared_ptr<Shared>& s, int tab);

// Shows the stages of one achievement in a popup over the board. Everything the popup needs is
// copied out of `row` here, so the caller's reference need not outlive the call.
void openDetail(const std::shared_ptr<Shared>& s, const ActivityAchievement& row) {
    auto* board = s->board.get();
    if (!board) return;
    auto content = platform::create<Group>(ui().stage());
    auto box = gameUi::createPopupBoxBgAdd({.parent = s->board.as<Group>(),
                                            .bottom_bg = {.width = kDetailWidth, .height = kDetailHeight},
                                            .other_bg = content,
                                            .title = text("LanternScene_AchievementDialog_Title_DetailsOfAchievement"),
                                            .imgType = gameUi::ImgType::popup});
    box->name = "achievementDetail";
    // The row drawer runs later, when the list asks for a row, so it captures this copy of the
    // stages and not the achievement, which may have been sorted elsewhere by then.
    const auto stages = std::make_shared<std::vector<modules::AchievementStage>>(row.tTDetail);
    const std::int64_t have = row.num1;
    // Positions are relative to the popup's centre: the list spans x from -310 to 310 and y from
    // -350 to 360 in a box that is 660 by 820, which leaves the space above it for the title.
    auto list = toolkit::myWidget::drawScrollList(
        {.top = -kDetailHeight / 2 + 60,
         .left = -kDetailWidth / 2 + 20,
         .width = kDetailWidth - 40,
         .height = kDetailHeight - 110,
         .totalMember = int(stages->size()),
         .drawViewG = [stages, have](int p, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             auto g = platform::create<Group>(Parent(ui().stage()));
             // Rows are numbered from 1; a number outside the list gives an empty group instead of
             // reading past the vector.
             if (p < 1 || std::size_t(p) > stages->size()) return g;
             const auto& e = (*stages)[std::size_t(p - 1)];
             g->name = "detailRow";
             const double w = kDetailWidth - 40;
             auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base2.png",
                                                                   .cornerWidth = 10,
                                                                   .cornerHeight = 10,
                                                                   .width = w,
                                                                   .height = kDetailRowHeight - 10},
                                                                  Parent(*g));
             toolkit::common::setFillColor(*bg, toolkit::Colour(209));
             // The background is 160 high in a row of 170, which leaves a gap of 10 before the
             // next row.
             bg->x = w / 2, bg->y = (kDetailRowHeight - 10) / 2;
             const int colour = e.statusIndex == 0 ? 1011 : 1002;
             auto name = toolkit::common::createText(Parent(*g), e.name, 20, 28, 24, toolkit::Colour(colour), 1);
             fitTo(*name, 360);
             // The same overall count is set against the need of each stage and is not capped:
             // with 30 done, stages needing 10 and 50 are given as 30 of 10 and 30 of 50.
             auto progress = toolkit::common::createText(Parent(*g), progressText(have, e.num2), 400, 28, 22,
                                                         toolkit::Colour(colour), 1);
             fitTo(*progress, 110);
             progress->name = "detailProgress";
             addAwards(*g, e.tTAwards, 60, 100);
             auto status = toolkit::common::createText(
                 Parent(*g), text(e.statusIndex == 0 ? "Public_InProgressing" : "Public_Completed"), w - 100, 100, 24,
                 toolkit::Colour(e.statusIndex == 0 ? 1003 : 1002));
             fitTo(*status, kProgressWidth);
             status->name = "detailStatus";
             return g;
         },
         .rowHeight = kDetailRowHeight,
         .addY = 0,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    list->name = "detailList";
    content->insert(list.lock());
}

// Runs after a successful claim. The row is looked up by id because its position may have changed
// since the tap; if it is no longer in the list, only the tabs' red dots are refreshed. The caller
// must have checked that the board still exists, since it is dereferenced at once.
void claimed(const std::shared_ptr<Shared>& s, int tab, std::int64_t id) {
    auto& b = achievementBoard(*s->board);
    if (!s->o.isNoTab && b.updateTabRedBall) b.updateTabRedBall();
    auto& rows = listOf(*s->o.data, tab);
    auto it =
        std::find_if(rows.begin(), rows.end(), [id](const ActivityAchievement& r) { return r.achievementId == id; });
    if (it == rows.end()) return;
    std::vector<effects::FlyItem> items;
    // The rewards are copied before the row is handed to `lanternAchievement` and before the sort,
    // so the flying items are those of the stage the row names at this moment.
    if (const auto* awards = stageAwards(*it, it->awardNum1))
        for (const auto& a : *awards) items.push_back({.ItemId = a.itemId, .Num = a.num});
    frame::mod<modules::LanternMod>().lanternAchievement(*it);
    // The flight plays over whichever list is on show, even if the player has changed tabs while
    // waiting for the answer.
    if (b.scrollview && !items.empty())
        effects::show_fly_item({.tempAddItem = std::move(items), .group = b.scrollview.as<Group>()});
    // Sorting moves the elements, so `it` no longer stands for the claimed achievement after this.
    modules::sortAchievements(rows);
    // Only the list on show is redrawn. If the other tab is open, `drawList` builds this one from
    // the sorted data when the player returns to it.
    if (b.tab == tab && b.scrollview) b.scrollview->reDrawList(int(rows.size()), false);
}

// Draws row `p`, counted from 1, in one of three states: already claimed with a check mark,
// reached with a claim button, or still running with a button that opens the stages. `isCheck` is
// tested first, so a claimed row stays claimed whatever its counts say.
Ref<Object> drawRow(const std::shared_ptr<Shared>& s, int tab, int p, platform::ScrollView& view) {
    auto g = platform::create<Group>(Parent(ui().stage()));
    auto& rows = listOf(*s->o.data, tab);
    if (p < 1 || std::size_t(p) > rows.size()) return g;
    // A copy and not a reference: the button callbacks below keep it, and the vector may be
    // re-sorted before they run.
    const ActivityAchievement row = rows[std::size_t(p - 1)];
    g->name = "achievementRow";
    auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/listRow.png",
                                                          .cornerWidth = 15,
                                                          .cornerHeight = 15,
                                                          .width = kRowWidth,
                                                          .height = kRowHeight},
                                                         Parent(*g));
    bg->x = kRowWidth / 2, bg->y = kRowHeight / 2;
    auto name = toolkit::common::createText(Parent(*g), row.name, 30, kNameTop, 28, toolkit::Colour(1004), 1);
    fitTo(*name, kNameWidth);
    name->name = "achievementName";
    // `awardNum1` picks the stage whose rewards are shown; when it is out of range the row simply
    // has no icons.
    if (const auto* awards = stageAwards(row, row.awardNum1)) addAwards(*g, *awards, kAwardLeft, kAwardsTop);
    const bool reached = row.num1 >= row.num2;
    auto progress = toolkit::common::createText(
        Parent(*g),
        row.isCheck ? text("AchieveScene_AchieveScene_Text_ProgressCompleted") : progressText(row.num1, row.num2),
        kRightX, kProgressY, 24,
        toolkit::Colour(row.isCheck ? 1012
                        : reached   ? 1007
                                    : 1009));
    fitTo(*progress, kProgressWidth);
    progress->name = "achievementProgress";
    const Ref<Object> viewRef(std::static_pointer_cast<Object>(view.shared_from_this()));
    if (row.isCheck) {
        auto check = frame::newImage(Parent(*g), "assets/unpack/other/check1.png");
        check->x = kRightX, check->y = kButtonY;
        check->name = "achievementDone";
    } else if (row.num2 <= row.num1) {
        std::weak_ptr<Shared> weak = s;
        auto button = toolkit::myWidget::newButton(
            {.parent = g,
             .default_ = Ref<Object>(gameUi::getButtonImage(
                 {.action = std::string("reward"), .color = gameUi::FaceColor::yellow, .scale = 0.8})),
             .x = kRightX,
             .y = kButtonY,
             .onRelease =
                 [weak, tab, row] {
                     auto shared = weak.lock();
                     if (!shared || !shared->board) return;
                     // The claim carries the achievement's id, not the row number, so that
                     // `claimed` finds the right entry after a reorder.
                     const std::int64_t id = row.achievementId;
                     AchievementClaim claim{.achievementId = id, .getAward = row.awardNum1, .isSrv = row.isSrv};
                     // The answer can arrive after the board has closed, so both the state and the
                     // board are checked again here and not only at the tap.
                     claim.updateListener = [weak, tab, id] {
                         if (auto again = weak.lock(); again && again->board) claimed(again, tab, id);
                     };
                     // The listener is read from the board at the moment of the tap, so one that
                     // is set on the board later takes effect without redrawing the rows.
                     if (auto& listener = achievementBoard(*shared->board).btnListener) listener(claim);
                 },
             .view = viewRef});
        button->name = "achievementClaim";
    } else {
        std::weak_ptr<Shared> weak = s;
        auto button = toolkit::myWidget::newButton(
            {.parent = g,
             .default_ = Ref<Object>(gameUi::getButtonImage(
                 {.action = std::string("progressing"), .color = gameUi::FaceColor::green, .scale = 0.8})),
             .x = kRightX,
             .y = kButtonY,
             .onRelease =
                 [weak, tab, p, row] {
                     auto shared = weak.lock();
                     if (!shared) return;
                     // With this option the popup shows the entry that is in the list now, not the
                     // one copied when the row was drawn. It is found by row number, so this
                     // relies on the list being redrawn after a reorder; if the number is out of
                     // range, the copy is used.
                     if (shared->o.isNeedLoadOriData) {
                         auto& now = listOf(*shared->o.data, tab);
                         if (p >= 1 && std::size_t(p) <= now.size()) return openDetail(shared, now[std::size_t(p - 1)]);
                     }
                     openDetail(shared, row);
                 },
             .view = viewRef});
        button->name = "achievementProgressing";
    }
    // The row's height for the list, with the gap to the next one.
    auto sizer = platform::create<platform::Rectangle>(Parent(*g), kRowWidth, kRowHeight + kRowGap);
    // Invisible, since it only gives the group its extent: 180 for the row and 12 for the gap make
    // 192, centred at 96. The detail list passes a `rowHeight` instead, and this list does not.
    sizer->setFillColor({0, 0, 0, 0});
    sizer->x = kRowWidth / 2, sizer->y = (kRowHeight + kRowGap) / 2;
    sizer->toBack();
    return g;
}

// Replaces the list on show with that of `tab`. It records the tab first, which `claimed` later
// compares to decide whether to redraw.
void drawList(const std::shared_ptr<Shared>& s, int tab) {
    auto* board = s->board.get();
    if (!board) return;
    auto& b = achievementBoard(*board);
    b.tab = tab;
    // The old list has to go before the reference is overwritten, or it would stay in the holder
    // beneath the new one.
    b.scrollview.remove();
    const auto& rows = listOf(*s->o.data, tab);
    std::weak_ptr<Shared> weak = s;
    // The list is centred across the screen and reaches down to its lower edge: on a screen 750
    // wide, `left` is (750 - 700) / 2 = 25.
    b.scrollview = toolkit::myWidget::drawScrollList(
        {.top = s->listTop,
         .left = (ui().SCREEN_W() - kRowWidth) / 2,
         .width = kRowWidth,
         .height = ui().SCREEN_H() - s->listTop,
         .totalMember = int(rows.size()),
         .drawViewG = [weak, tab](int p, platform::ScrollView& view, std::optional<int>) -> Ref<Object> {
             if (auto shared = weak.lock()) return drawRow(shared, tab, p, view);
             return platform::create<Group>(Parent(ui().stage()));
         },
         .addY = 0,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    b.scrollview->name = "achievementList";
    s->listHolder->insert(b.scrollview.lock());
}

}  // namespace

// The fields live as typed state on the board object itself, and each call returns a reference to
// them. What `drawAchievement` stores there is therefore what the rows and `claimed` read later.
AchievementBoard& achievementBoard(platform::Object& board) { return board.state<AchievementBoard>(); }

// Creates the board and draws its first list before returning. The geometry comes first, then the
// tabs or the single list, because drawing a list needs both the holder and `listTop`.
Ref<gameUi::BoardBg> drawAchievement(AchievementOptions options) {
    // Without data the board works on two empty lists, so the code below can dereference `data`
    // without testing it.
    if (!options.data) options.data = std::make_shared<modules::AchievementLists>();
    auto s = std::make_shared<Shared>();
    s->o = std::move(options);
    const bool tabs = !s->o.isNoTab;
    std::weak_ptr<Shared> weak = s;
    s->board = gameUi::createBoardBg(
        {.title = gameUi::BoardTitle{.strs = text("LanternScene_AchievementDialog_Title_Achievements")},
         .isTabBg = tabs,
         .closeListener = [weak](const platform::TouchEvent* e) {
             auto shared = weak.lock();
             if (!shared) return;
             // The red dots are refreshed before the caller's close handler runs; either callback
             // may be absent.
             if (shared->o.updateRedBall) shared->o.updateRedBall(e);
             if (shared->o.closeListener) shared->o.closeListener(e);
         }});
    auto& board = *s->board;
    board.name = "achievementBoard";
    auto& b = achievementBoard(board);
    b.btnListener = s->o.btnListener;
    // The board keeps its own state alive; the rows and buttons hold it weakly.
    board.state<std::shared_ptr<Shared>>() = s;
    // A board without a top strip counts as starting at 0 with no height.
    const double stripTop = board.gTop ? board.gTop->y : 0;
    const double below = stripTop + (board.gTop ? board.gTop->height() : 0);
    s->listHolder = platform::create<Group>(Parent(board));
    s->listHolder->name = "achievementHolder";
    if (tabs) {
        const Ref<Group> boardGroup = s->board.as<Group>();
        const double tabY = stripTop + kTabCentreBelowStrip;
        for (const double y : {tabY - kTabStripHeight / 2, tabY + kTabStripHeight / 2}) {
            auto line = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image28.png",
                                                                    .cornerWidth = 15,
                                                                    .cornerHeight = 15,
                                                                    .width = ui().SCREEN_W(),
                                                                    .height = 4},
                                                                   Parent(board));
            line->x = ui().HALF_W(), line->y = y;
        }
        // The list starts under the lower of the title strip and the tab band. With the strip at 0
        // and 100 high, that is max(100, 155) + 14 = 169.
        s->listTop = std::max(below, tabY + kTabStripHeight / 2) + kListGap;
        b.tabs = toolkit::myWidget::newTab({.parent = boardGroup,
                                            .y = tabY,
                                            .labels = s->o.tTabName.value_or(std::vector<std::string>{
                                                text("LanternScene_AchievementDialog_Tab_PersonalReward"),
                                                text("LanternScene_AchievementDialog_Tab_EveryoneReward")}),
                                            .selectFunc = [weak](int i) {
                                                if (auto shared = weak.lock()) drawList(shared, i);
                                            }});
        b.tabs->name = "achievementTabs";
        // Gives each of the two tabs a count of 1 or 0 from the red point of its key. A tab
        // without a key gets 0, so a `tKey` with one entry can only mark the first tab. It runs
        // once at opening and again after a claim.
        b.updateTabRedBall = [weak] {
            auto shared = weak.lock();
            if (!shared || !shared->board) return;
            auto& bb = achievementBoard(*shared->board);
            if (!bb.tabs) return;
            auto& red = frame::mod<session::RedPointMod>();
            std::map<int, int> counts;
            for (int i = 1; i <= 2; ++i)
                counts[i] =
                    std::size_t(i) <= shared->o.tKey.size() && red.getRedPoint(shared->o.tKey[std::size_t(i - 1)]) ? 1
                                                                                                                   : 0;
            bb.tabs->showRedPoint(counts);
        };
        // Selecting the first tab is what draws the first list, through `selectFunc`, as this
        // branch does not call `drawList` itself. It therefore has to follow the setting of
        // `listTop`.
        b.tabs->selectIndex(1);
        b.updateTabRedBall();
    } else {
        s->listTop = below + kNoTabGap;
        // Without tabs only the first of the two lists is ever shown.
        drawList(s, 1);
    }
    return s->board;
}

// Makes a claim handler that fits `btnListener` and sends the claim through `action17102`. The
// answer's contents are dropped: its arrival alone triggers `updateListener`, if there is one.
// `owner` is handed over with the callback, and `act` is kept inside the handler, so it can serve
// any number of claims.
std::function<void(const AchievementClaim&)> hubAchievementClaim(modules::ActivityMod::ActRef act, Owner owner) {
    return [act = std::move(act), owner](const AchievementClaim& c) {
        frame::mod<modules::ActivityMod>().action17102(act, c.achievementId, c.isSrv, c.getAward,
                                                       {[update = c.updateListener](const json::value&) {
                                                            if (update) update();
                                                        },
                                                        owner});
    };
}

}  // namespace ost::gameUI::activityUi
