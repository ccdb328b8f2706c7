/*
 * Builds a popup on the rank board's chrome whose body holds one scroll list with a row per entry
 * of `listData`. The options move into shared storage, because the tab and row callbacks still
 * read them after the building call has returned. Picking a tab empties the holder group and draws
 * its tip and list again; the feast kind has no tabs and is drawn once. A row joins two sources by
 * band number, its icons from `listData` and its caption from `sources` or a config table, so both
 * must keep the same band order.
 */
#include "gameUI/activityPanels/drawAwardPreviewPop.hpp"

#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Vertical positions in the popup body are measured from the panel's centre, so the top edge is at
// -519 and `-kTop` is the bottom edge.
constexpr double kPanelWidth = 724, kPanelHeight = 1038, kTop = -kPanelHeight / 2;
constexpr double kTabStripBelowTop = 94, kTabbedListBelowTop = 220, kFeastListBelowTop = 120, kTipAbove = 35;
constexpr double kBandGap = 28, kCaptionBelowTop = 40, kAwardsBelowCaption = 35, kAwardPanelWidth = 690;
// Seven icons at this pitch take 630, and with the inset of 37 they end at 667 of the award
// panel's 690.
constexpr double kIconPitch = 90, kIconScale = 76.0 / 154, kIconsInside = 37;
constexpr std::size_t kPerRow = 7;

std::string text(const std::string& key) { return ui().langFile(key); }

// Decides both whether the tab strip is built and how far down the list starts, so the two stay in
// step.
bool tabbed(int typ) { return typ == 1 || typ == 3 || typ == 4; }

// Both `r` and `t` count from 1. The feast kind ignores `t` and reads index 0. A `t` of 0 wraps to
// a huge index and fails the size check, so it gives null too. The pointer refers into
// `o.listData` and is good only while that stays unchanged.
const AwardPairList* awardsOf(const AwardPreviewPopOptions& o, int r, int t) {
    if (r < 1 || std::size_t(r) > o.listData.size()) return nullptr;
    const auto& band = o.listData[std::size_t(r - 1)];
    const std::size_t i = o.typ == 2 ? 0 : std::size_t(t - 1);
    return i < band.size() ? &band[i] : nullptr;
}

// For kind 1 the text key follows the tab: tab 1 reads Text4 and tab 2 reads Text5.
std::string tipOf(const AwardPreviewPopOptions& o, int t) {
    if (o.typ == 1) return text("HorseRaceScene_HorseRaceScene_Text" + std::to_string(3 + t));
    if (o.typ == 2) return text("UniversalActivitiesScene_UniversalActivitiesDetail_StageRewardDialog_Txt_FeastTip");
    return text("RamadanScene_Text108");
}

// Lays out one row from the top down. With 8 awards the panel starts at 75 and is 196 high, and
// the row ends at 299 with the gap included.
Ref<Object> band(const AwardPreviewPopOptions& o, int r, int t) {
    auto g = platform::create<Group>(Parent(ui().stage()));
    g->name = "band";
    // The band's top-left is the list's left edge; the panel's centre line is at half its width.
    const double cx = kPanelWidth / 2;
    auto bar = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image31.png",
                                                           .cornerWidth = 15,
                                                           .cornerHeight = 15,
                                                           .width = 500,
                                                           .height = 50},
                                                          Parent(*g));
    bar->x = cx, bar->y = kCaptionBelowTop;
    // A long caption loses one point of size at a time until it fits 486, inside the bar's 500.
    // The floor of 1 ends the loop even for a text that never fits.
    auto caption = toolkit::common::createText(Parent(*g), awardPreviewCaption(o, r, t), cx, kCaptionBelowTop, 26,
                                               toolkit::Colour(1010));
    caption->name = "caption";
    while (caption->width() > 486 && caption->fontSize() > 1) caption->setFontSize(caption->fontSize() - 1);
    const auto* awards = awardsOf(o, r, t);
    // A missing list counts as an empty one: the band keeps its caption bar and a thin panel
    // without icons.
    const std::size_t n = awards ? awards->size() : 0;
    const double h = awardPanelHeight(n), top = kCaptionBelowTop + kAwardsBelowCaption;
    auto panel = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base1.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = kAwardPanelWidth,
                                                             .height = h},
                                                            Parent(*g));
    toolkit::common::setFillColor(*panel, toolkit::Colour(207));
    panel->x = cx, panel->y = top + h / 2;
    // Rounds up, so 7 awards take one row and 8 take two.
    const std::size_t rows = (n + kPerRow - 1) / kPerRow;
    // Centres the block of icon rows on the panel's middle: two rows in a 196 high panel starting
    // at 75 begin at 173 - 90 = 83.
    const double blockTop = top + h / 2 - double(rows) * kIconPitch / 2;
    for (std::size_t i = 0; i < n; ++i) {
        // A pair that is too short reads as item 0 or count 0 instead of running past its end.
        const auto& pair = (*awards)[i];
        auto icon = getItemImage({.item = IconItem(modules::ItemRecord{.ItemId = pair.empty() ? 0 : pair[0],
                                                                       .Num = pair.size() > 1 ? pair[1] : 0}),
                                  .isShowDetail = true});
        g->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        // A single award stands on the centre line. Several fill from the left: the first is
        // centred at 362 - 345 + 37 + 45 = 99 and the seventh at 639, then the next row starts at
        // 99 again.
        icon->x = n == 1 ? cx : cx - kAwardPanelWidth / 2 + kIconsInside + (double(i % kPerRow) + 0.5) * kIconPitch;
        icon->y = blockTop + (double(i / kPerRow) + 0.5) * kIconPitch;
    }
    // The row's height for the list: caption, panel and the gap to the next band.
    auto sizer = platform::create<platform::Rectangle>(Parent(*g), kPanelWidth, top + h + kBandGap);
    sizer->setFillColor({0, 0, 0, 0});
    // Placed by its centre, the transparent rectangle covers the row from 0 down to its full
    // height.
    sizer->x = cx, sizer->y = (top + h + kBandGap) / 2;
    sizer->toBack();
    return g;
}

// Runs again for each tab selection on the same group, so the former tip and list must go first or
// the new ones would lie over them.
void drawTab(Group& into, const std::shared_ptr<AwardPreviewPopOptions>& o, int t) {
    toolkit::common::cleanGroups(Ref<Object>(std::static_pointer_cast<Object>(into.shared_from_this())), 0);
    // Gives -299 with tabs and -399 for the feast, which has no strip to leave room for.
    const double listTop = kTop + (tabbed(o->typ) ? kTabbedListBelowTop : kFeastListBelowTop);
    auto tip = toolkit::common::newText(
        {.parent = Parent(into), .text = tipOf(*o, t), .size = 26, .width = 550, .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*tip, toolkit::Colour(1001));
    tip->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = tip.get(), .size = 26, .limitWidth = 550, .limitRow = 2, .reduceNum = 1}));
    tip->y = listTop - kTipAbove;
    tip->name = "tip";
    // The list reaches from `listTop` to the panel's bottom edge: 519 + 299 = 818 high with tabs.
    // The row callback holds the shared options and its own copy of `t`, so a row drawn later
    // still belongs to this tab.
    auto list = toolkit::myWidget::drawScrollList(
        {.top = listTop,
         .left = -kPanelWidth / 2,
         .width = kPanelWidth,
         .height = -kTop - listTop,
         .totalMember = int(o->listData.size()),
         .drawViewG = [o, t](int r, platform::ScrollView&, std::optional<int>) { return band(*o, r, t); },
         .addY = 0,
         .rightPadding = 0,
         .bottomPadding = 40});
    list->name = "bands";
    into.insert(list.lock());
}

}  // namespace

double awardPanelHeight(std::size_t n) {
    // The row count becomes a double before 2 is taken off, since the unsigned value would wrap
    // for fewer than two rows. No awards give 16, 1 to 7 give 106, 8 to 14 give 196.
    const std::size_t rows = (n + kPerRow - 1) / kPerRow;
    return 196 + (double(rows) - 2) * kIconPitch;
}

std::string awardPreviewCaption(const AwardPreviewPopOptions& o, int r, int t) {
    if (o.typ == 1) {
        // The source is asked anew for each caption, and an unset one counts as an empty list, so
        // the range check below returns an empty caption.
        const auto meters = o.sources.stageMeters ? o.sources.stageMeters() : std::vector<std::int64_t>();
        if (r < 1 || std::size_t(r) > meters.size()) return {};
        const std::string ranch = text("HorseRaceScene_HorseRaceTrackDialog_Text_Ranch" + std::to_string(r));
        // A stage runs from its own distance to the next one's, and the last is open-ended. With
        // distances 0, 500 and 1200, band 1 reads 0 to 500 and band 3 names 1200 alone.
        if (std::size_t(r) < meters.size())
            return langFill("HorseRaceScene_HorseRaceScene_Text1",
                            {{"typ", ranch}, {"num1", meters[std::size_t(r - 1)]}, {"num2", meters[std::size_t(r)]}});
        return langFill("HorseRaceScene_HorseRaceScene_Text2", {{"typ", ranch}, {"num1", meters[std::size_t(r - 1)]}});
    }
    if (o.typ == 2) {
        const auto ranges = o.sources.feastRanges ? o.sources.feastRanges() : std::vector<FeastScoreRange>();
        if (r < 1 || std::size_t(r) > ranges.size()) return {};
        const auto& range = ranges[std::size_t(r - 1)];
        // The grade is looked up by the range's end score, not its beginning.
        return langFill("UniversalActivitiesScene_UniversalActivitiesDetail_StageRewardDialog_Txt_Grade",
                        {{"num1", range.beginScore},
                         {"num2", range.endScore},
                         {"grade", o.sources.feastGrade ? o.sources.feastGrade(range.endScore) : std::string()}});
    }
    if (o.typ == 3 || o.typ == 4) {
        // Kinds 3 and 4 become places 1 and 2, and the tab serves as the level. Band `r` is then
        // the r-th row the filter returns, so the award lists must follow that order.
        auto& data = frame::mod<session::DataMod>();
        const auto rows = data.filterTcData<RamadanCollectScoreRow>(
            "TcRamadanCollectScoreCfg", json::object{{"CollectPlaces", o.typ - 2}, {"Level", t}});
        if (r < 1 || std::size_t(r) > rows.size()) return {};
        const auto* row = rows[std::size_t(r - 1)];
        return langFill("UniversalActivitiesScene_UniversalActivitiesDetail_StageRewardDialog_Txt_Grade",
                        {{"num1", row->PrepareScoreStart},
                         {"num2", row->PrepareScoreEnd},
                         {"grade", text("ValentineScene_ValentineScene_Text_Grade" + std::to_string(row->Grade))}});
    }
    return {};
}

Ref<Group> drawAwardPreviewPop(AwardPreviewPopOptions options) {
    // Filled in for all kinds, so that reading `*o->tLabel` below is valid; a list the caller
    // passed is kept even when empty.
    if (!options.tLabel)
        options.tLabel = {text("UniversalActivitiesScene_UniversalActivitiesDetail_StageRewardDialog_Txt_Title"),
                          text("HorseRaceScene_HorseRaceScene_Text3")};
    auto o = std::make_shared<AwardPreviewPopOptions>(std::move(options));
    auto chrome = rankParts::buildChrome({.title = o->title.value_or(text("Public_Rewards")),
                                          .panelWidth = kPanelWidth,
                                          .panelHeight = kPanelHeight,
                                          .frameWidth = 728,
                                          .frameHeight = 1046});
    chrome.board->name = "awardPreview";
    rankBoard(*chrome.board).gContent = chrome.content;
    auto body = platform::create<Group>(ui().stage());
    rankParts::insertBody(chrome, body);
    // An unknown kind still returns a usable board with its title, just with nothing in the body.
    if (o->typ < 1 || o->typ > 4) return chrome.board;
    // The lists get a group of their own, so clearing it on a tab change leaves the strip and the
    // tabs in place.
    auto holder = platform::create<Group>(Parent(*body));
    holder->name = "awardList";
    if (tabbed(o->typ)) {
        auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image22.png",
                                                                 .cornerWidth = 38,
                                                                 .cornerHeight = 38,
                                                                 .width = 718,
                                                                 .height = 76},
                                                                Parent(*body));
        strip->y = kTop + kTabStripBelowTop;
        // The callback goes through a reference and tests it, so a selection made when the group
        // is gone draws nothing.
        const Ref<Group> h = holder;
        auto tabs = toolkit::myWidget::newTab({.parent = body,
                                               .x = 0,
                                               .y = kTop + kTabStripBelowTop,
                                               .labels = *o->tLabel,
                                               .defaultImagePath = rankParts::kTabImage,
                                               .overImagPath = rankParts::kTabOverImage,
                                               .spaceX = 20,
                                               .tabLevelType = 2,
                                               .tabSizeType = o->tabSizeType,
                                               .selectFunc = [h, o](int t) {
                                                   if (auto* g = h.get()) drawTab(*g, o, t);
                                               }});
        tabs->name = "previewTabs";
        // This branch draws no list itself: selecting the first tab runs the callback above, which
        // does.
        tabs->selectIndex(1);
    } else {
        // The tab number is a placeholder here, as the feast's lists are read at index 0 whatever
        // it is.
        drawTab(*holder, o, 1);
    }
    return chrome.board;
}

}  // namespace ost::gameUI::gameUi
