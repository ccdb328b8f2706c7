/*
 * Draws the pieces of a ranking-award screen: a board with close and rank buttons, a scrolling
 * list of award tiers, and a strip with the player's own rank, name and score. The board has to be
 * built first, because the heights for the tabs, the list and the strip are worked out from it.
 * The tier list keeps its own copy of the data and asks for rows by index, and a row is laid out
 * downwards before its backing is sized. The strip hands back its claim button so that it can be
 * disabled later.
 */
#include "gameUI/activityPanels/rankAwardParts.hpp"

#include <map>
#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "platform/display/shapes.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/numberImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::activityUi::rankAward {

using gameUi::IconItem;
using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Six icons at a pitch of 100 put the outermost centres 250 from the middle, which leaves 100 to
// either edge of the 700-wide row. A change to the pitch or to the icons per row has to keep that
// sum inside the width.
constexpr double kRowWidth = 700, kRibbonHeight = 56, kIconPitch = 100, kIconScale = 0.62, kLineHeight = 104;
constexpr double kCaptionHeight = 40, kRowGap = 20, kStripHeight = 110, kTabStripHeight = 76;
/// The parchment under the own strip's name and score: it spans both and leaves the rank on the wood.
constexpr double kSheetWidth = 390, kSheetCentreX = 45, kSheetInset = 18, kSheetRadius = 12;
constexpr Color kSheetFill{0.933f, 0.863f, 0.702f, 1};
constexpr int kPerRow = 6;
// The Rank button stands on the title strip's line, small enough that a rank board opened over the screen hangs its
// close button over its frame's corner below it, clear of this one.
constexpr double kRankButtonScale = 0.6, kRankButtonFromRight = 60, kTitleLineInStrip = 42;

std::string text(const std::string& key) { return ui().langFile(key); }

/// Award icons in rows of six, centred on `cx`, from `top`; returns the height used.
double awardRows(Group& row, const std::vector<modules::AwardPair>& awards, double cx, double top) {
    const int n = int(awards.size());
    // Rounds up, so 8 awards take 2 lines. An empty list still counts as one line and reserves 104
    // of blank height.
    const int lines = n == 0 ? 1 : (n + kPerRow - 1) / kPerRow;
    for (int i = 0; i < n; ++i) {
        const int line = i / kPerRow, inLine = i % kPerRow + 1;
        // Only the last line can be short, and it is centred on its own count: with 8 awards the
        // second line has k = 8 - 6 = 2, so its icons sit 50 to the left and right of `cx`.
        const int k = line == lines - 1 ? n - line * kPerRow : kPerRow;
        const auto& pair = awards[std::size_t(i)];
        // A third value names the minister that the award belongs to, which the icon shows.
        auto icon = gameUi::getItemImage({.item = IconItem::fromAward(pair), .isShowNum = true, .isShowDetail = true});
        row.insert(icon.lock());
        icon->name = "tierAward";
        icon->xScale = icon->yScale = kIconScale;
        icon->x = cx + iconOffset(inLine, k) * kIconPitch;
        // The half line puts the icon in the middle of its line: top + 52 for the first, top + 156
        // for the second.
        icon->y = top + (double(line) + 0.5) * kLineHeight;
    }
    return double(lines) * kLineHeight;
}

// Builds one row downwards with `y` as the running height. A tier of 8 awards without the alliance
// split starts at 62, adds 2 * 104 and so gets a backing 280 high.
Ref<Object> tierRow(const Tier& tier) {
    auto row = platform::create<Group>(Parent(ui().stage()));
    row->name = "tierRow";
    const double cx = kRowWidth / 2;
    auto ribbon = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image31.png",
                                                              .cornerWidth = 15,
                                                              .cornerHeight = 15,
                                                              .width = 420,
                                                              .height = kRibbonHeight},
                                                             Parent(*row));
    ribbon->x = cx, ribbon->y = kRibbonHeight / 2;
    toolkit::common::createText(Parent(*row), rankLabel(tier.Ranks), cx, kRibbonHeight / 2, 28, toolkit::Colour(1010))
        ->name = "rankLabel";
    double y = kRibbonHeight + 6;
    if (!tier.alliance) {
        y += awardRows(*row, tier.Awards, cx, y);
    } else {
        // Stands in for an absent list, whose caption then has one blank line under it: an
        // alliance tier with neither list ends at 62 + 2 * (40 + 104) = 350.
        const std::vector<modules::AwardPair> none;
        for (const auto& [caption, list] : {std::pair{text("Public_AllianceOwner"), &tier.leader},
                                            std::pair{text("Ui_ActivityUi_Text_Member"), &tier.member}}) {
            toolkit::common::createText(Parent(*row), caption, cx, y + kCaptionHeight / 2, 24, toolkit::Colour(1004))
                ->name = "tierCaption";
            y += kCaptionHeight;
            y += awardRows(*row, *list ? **list : none, cx, y);
        }
    }
    // The backing needs the final `y`, so it is created after the ribbon and the icons and would
    // cover them without the toBack below.
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base1.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = kRowWidth,
                                                             .height = y + 10},
                                                            Parent(*row));
    plate->x = cx, plate->y = (y + 10) / 2;
    plate->alpha = 0.6;
    plate->toBack();
    // A transparent rectangle of the same size as the plate. Its toBack comes second, so it ends
    // up behind the plate.
    auto sizer = platform::create<platform::Rectangle>(Parent(*row), kRowWidth, y + 10);
    sizer->setFillColor({0, 0, 0, 0});
    sizer->x = cx, sizer->y = (y + 10) / 2;
    sizer->toBack();
    return row;
}

}  // namespace

// {1} and {4, 4} give "1" and "4", {4, 10} gives "4 - 10"; an empty list or one of more than two
// values gives an empty text.
std::string rankLabel(const std::vector<std::int64_t>& ranks) {
    if (ranks.size() == 1 || (ranks.size() == 2 && ranks[0] == ranks[1])) return std::to_string(ranks[0]);
    if (ranks.size() == 2) return std::to_string(ranks[0]) + " - " + std::to_string(ranks[1]);
    return {};
}

double iconOffset(int i, int k) { return double(i) - double(k + 1) / 2; }

// Mask, board and rank button are added in this order, and later children are drawn over earlier
// ones, so the button stays visible on the title strip.
Chrome buildChrome(std::function<void(const platform::TouchEvent*)> onClose, std::function<void()> onRank) {
    Chrome out;
    out.board = platform::create<Group>(Parent(ui().stage()));
    out.board->name = "rankAwardBoard";
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = Parent(*out.board)});
    // Captured by the close listener, which removes this whole group and with it the mask and the
    // rank button, not just the board background.
    const Ref<Group> whole = out.board;
    auto bg = gameUi::createBoardBg({.title = gameUi::BoardTitle{.strs = text("Ui_ActivityUi_Title_Ranking")},
                                     .isMask = false,
                                     .isShadow = true,
                                     .isTabBg = true,
                                     .closeListener =
                                         [whole, onClose = std::move(onClose)](const platform::TouchEvent* e) {
                                             // The callback runs before the removal, so the screen
                                             // is still in place while it works. Without a
                                             // callback the screen is removed all the same.
                                             if (onClose) onClose(e);
                                             whole.remove();
                                         },
                                     .notAutoDelete = true});
    out.board->insert(bg.lock());
    // A board without a title group counts as a strip of no height at y = 0.
    const double stripTop = bg->gTop ? bg->gTop->y : 0;
    const double below = stripTop + (bg->gTop ? bg->gTop->height() : 0);
    const Ref<Group> board = out.board;
    auto rank = toolkit::myWidget::newButton(
        {.parent = board,
         .default_ = Ref<Object>(gameUi::getButtonImage(
             {.action = std::string("rank"), .color = gameUi::FaceColor::green, .scale = kRankButtonScale})),
         .x = ui().SCREEN_W() - kRankButtonFromRight,
         .y = stripTop + kTitleLineInStrip,
         .onRelease = [onRank = std::move(onRank)] {
             if (onRank) onRank();
         }});
    rank->name = "rankButton";
    // The tabs stand on the board's tab background, below the title strip.
    out.tabY = bg->imgTabBg ? stripTop + bg->imgTabBg->y
                            : std::max(below, stripTop + 117 - kTabStripHeight / 2) + kTabStripHeight / 2;
    // Without a tab background, a title strip 60 high at y = 0 gives tabY = max(60, 117 - 38) + 38
    // = 117, and the list then starts at 117 + 38 + 14 = 169.
    out.listTop = out.tabY + kTabStripHeight / 2 + 14;
    // This is the strip's centre; its lower edge stays 10 above the bottom of the screen.
    out.stripY = ui().SCREEN_H() - kStripHeight / 2 - 10;
    return out;
}

void drawTiers(Group& page, const std::vector<Tier>& tiers, double top, double bottom) {
    if (tiers.empty()) return;
    // The row callback can run after this function has returned, so it shares ownership of a copy
    // and does not refer to the caller's vector.
    auto shared = std::make_shared<std::vector<Tier>>(tiers);
    auto list = toolkit::myWidget::drawScrollList(
        {.top = top,
         .left = (ui().SCREEN_W() - kRowWidth) / 2,
         .width = kRowWidth,
         .height = bottom - top,
         .totalMember = int(tiers.size()),
         .drawViewG = [shared](int i, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             return tierRow((*shared)[std::size_t(i - 1)]);
         },
         .addY = kRowGap,
         .delayRow = gameUi::rankParts::kRowsPerBatch - 1,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    list->name = "tierList";
    page.insert(list.lock());
}

// Returns the claim button, greyed or not, and an empty Ref when the strip has none, which is the
// case for `none` and `noReach`. Callers have to check it before use.
Ref<toolkit::myWidget::Button> drawStrip(Group& page, const Strip& s, double y) {
    auto strip = platform::create<Group>(Parent(page));
    strip->name = "ownStrip";
    strip->y = y;
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image35.png",
                                                             .cornerWidth = 10,
                                                             .cornerHeight = 10,
                                                             .width = ui().SCREEN_W() - 20,
                                                             .height = kStripHeight},
                                                            Parent(*strip));
    plate->x = ui().HALF_W();
    const bool button = s.claim != Claim::none;
    // Sheet, name and score all move left by the same 90 to make room at the right edge, while the
    // rank stays at x = 90. `noReach` needs the room too, for its text.
    const double shift = button ? 90 : 0;
    // The player's name and score are in dark ink and the strip is dark wood: they stand on a sheet of parchment
    // laid inside it, from before the name to after the score.
    auto sheet = platform::create<platform::RoundedRect>(Parent(*strip), kSheetWidth, kStripHeight - 2 * kSheetInset,
                                                         kSheetRadius);
    sheet->setFillColor(kSheetFill);
    sheet->x = ui().HALF_W() + kSheetCentreX - shift;
    // A rank of zero or less has no cell to show and is written as "999+".
    if (s.rank > 0) {
        gameUi::rankParts::rankCell(*strip, s.rank, true, 90, 0)->name = "ownRank";
    } else {
        toolkit::common::createText(Parent(*strip), "999+", 90, 0, 30, toolkit::Colour(1001))->name = "ownRank";
    }
    // The font shrinks a step at a time until the name fits 220. With the score held to 135, the
    // name ends at most 50 right of the middle and the score begins no nearer than 72.5, so they
    // never meet.
    auto name =
        toolkit::common::createText(Parent(*strip), s.name, ui().HALF_W() - 60 - shift, 0, 24, toolkit::Colour(1004));
    name->name = "ownName";
    while (name->width() > 220 && name->fontSize() > 1) name->setFontSize(name->fontSize() - 1);
    auto score =
        toolkit::common::createText(Parent(*strip), s.score, ui().HALF_W() + 140 - shift, 0, 24, toolkit::Colour(1004));
    score->name = "ownScore";
    while (score->width() > 135 && score->fontSize() > 1) score->setFontSize(score->fontSize() - 1);
    if (!button) return {};
    const double bx = ui().SCREEN_W() - 110;
    if (s.claim == Claim::noReach) {
        auto t = toolkit::common::createText(Parent(*strip), text("Ui_ActivityUi_Text_NoReach"), bx, 0, 24,
                                             toolkit::Colour(1002));
        t->name = "noReach";
        while (t->width() > 150 && t->fontSize() > 1) t->setFontSize(t->fontSize() - 1);
        return {};
    }
    // A release only calls `onClaim` and leaves the button enabled; disabling it after a claim is
    // up to whoever holds the returned Ref. The callback is copied because `s` may be gone by the
    // time of the release.
    auto claim = toolkit::myWidget::newButton({.parent = Ref<Group>(strip),
                                               .default_ = std::string("assets/unpack/button/btn2.png"),
                                               .x = bx,
                                               .y = 0,
                                               .defaultScale = 0.7,
                                               .text = text("Public_Claim"),
                                               .onRelease = [on = s.onClaim] {
                                                   if (on) on();
                                               }});
    claim->name = "claimButton";
    if (s.claim == Claim::taken) disableClaim(*claim);
    return claim;
}

// Returns a refresh that can be called repeatedly: it reads the red points anew at each call and
// does nothing once the tab bar is gone. Tab 1 goes with the first key and tab 2 with the second;
// a tab without a key gets 0, and keys after the second are ignored.
std::function<void()> tabRedPoints(Ref<toolkit::myWidget::TabBar> tabs, std::vector<std::string> keys) {
    return [tabs = std::move(tabs), keys = std::move(keys)] {
        auto* bar = tabs.get();
        if (!bar) return;
        auto& red = frame::mod<session::RedPointMod>();
        std::map<int, int> counts;
        for (int i = 1; i <= 2; ++i)
            counts[i] = std::size_t(i) <= keys.size() && red.getRedPoint(keys[std::size_t(i - 1)]) ? 1 : 0;
        bar->showRedPoint(counts);
    };
}

// Used for an award already taken when the strip is drawn, and for a button whose award has just
// been claimed. Grey alone changes the look, so the button is also disabled to stop further
// releases.
void disableClaim(toolkit::myWidget::Button& button) {
    button.setGray(true);
    button.setEnabled(false);
}

}  // namespace ost::gameUI::activityUi::rankAward
