/*
 * Builds the board's frame, puts a body into it and picks one of three forms by the number of
 * lists: a prompt for none, a plain list for one, tabs for more. The options are completed first
 * and then shared with the tab handler, which needs them after drawRank has returned. In the
 * tabbed form each selection throws away the old list group and draws a new one through
 * rankParts::drawList. Lists and tabs are counted from 1, and the board object carries the
 * RankBoard record through which its parts are found.
 */
#include "gameUI/activityPanels/drawRank.hpp"

#include <memory>

#include "gameUI/activityPanels/rankParts.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

std::string text(const std::string& key) { return ui().langFile(key); }

// Both forms end their list at almost the same height: -410 + 850 = 440 for a single list and -339
// + 780 = 441 under tabs. The tabbed form pays for its strip with a shorter list, so a change to a
// top needs the opposite change to its height.
constexpr double kSingleTitleY = -430, kSingleListTop = -410, kSingleListHeight = 850;
constexpr double kTabStripY = -426, kTabTitleY = -359, kTabListTop = -339, kTabListHeight = 780;

// Replaces only options that are absent. A list set that is present but empty stays empty and
// leads drawRank to the prompt.
void fillDefaults(RankBoardOptions& o) {
    if (!o.tRankData) o.tRankData = {{RankRow{.Name = "", .Score = 0}, RankRow{.Name = "", .Score = 0}}};
    // The two records differ in `Name`: the first leaves it absent and the second sets it empty,
    // which OwnRankRecord treats as different cases.
    if (!o.tMyRankData)
        o.tMyRankData = {OwnRankRecord{.Ranking = 100, .Score = 100},
                         OwnRankRecord{.Ranking = 100, .Score = 100, .Name = ""}};
    if (!o.tListName)
        o.tListName = {
            {text("Ui_ActivityUi_Text_Rank"), text("Ui_ActivityUi_Text_Name"), text("Ui_ActivityUi_Text_Integral")},
            {text("Ui_ActivityUi_Text_Rank"), text("Ui_ActivityUi_Text_Alliance_Name"),
             text("Ui_ActivityUi_Text_Integral")}};
    if (!o.tLabel) o.tLabel = {text("Ui_ActivityUi_Text_SingleRank"), text("Ui_ActivityUi_Text_UnionRank")};
}

// Does nothing once the board or its body is gone. `i` counts from 1 and is handed on unchanged to
// drawList and to the listener.
void selectTab(const Ref<Group>& board, const Ref<Group>& content, const std::shared_ptr<RankBoardOptions>& o, int i) {
    auto* c = content.get();
    auto* b = board.get();
    if (!c || !b) return;
    auto& state = rankBoard(*b);
    // The old group goes before the new one is made, so lists never pile up on one another; at the
    // first selection there is no old group yet.
    state.gRankInfo.remove();
    state.gRankInfo = platform::create<Group>(Parent(*c));
    state.gRankInfo->name = "rankInfo";
    rankParts::drawList(*state.gRankInfo, *o, i,
                        {.titleY = kTabTitleY,
                         .listTop = kTabListTop,
                         .listHeight = kTabListHeight,
                         .shadeWidth = 720,
                         .withServerTitle = o->isCrossServer});
    // Called last, so the listener already finds the new list in `gRankInfo` and can add to it.
    if (o->onTabSelectListener) o->onTabSelectListener(i);
}

}  // namespace

// The record lives in the state of the board object itself, so drawRank, selectTab and the caller
// all reach the same one from the board alone.
RankBoard& rankBoard(platform::Object& board) { return board.state<RankBoard>(); }

Ref<Group> drawRank(RankBoardOptions options) {
    fillDefaults(options);
    // Shared because the tab handler goes on reading the options after this function has returned.
    auto o = std::make_shared<RankBoardOptions>(std::move(options));
    auto chrome = rankParts::buildChrome(
        {.title = o->title.value_or(text("Ui_ActivityUi_Title_Ranking")), .onClosed = o->closeListener});
    auto& state = rankBoard(*chrome.board);
    // Set before any tab is selected, so a listener called during the first selection can already
    // use it.
    state.gContent = chrome.content;
    auto body = platform::create<Group>(ui().stage());
    body->name = "rankBody";
    rankParts::insertBody(chrome, body);
    // Counts lists, not players: one list without rows still takes the single-list form and not
    // the prompt.
    const std::size_t lists = o->tRankData->size();
    if (lists == 0) {
        toolkit::promptWgt::newEmptyPrompt({.style = 2,
                                            .textCfg = {.str = text("InstanceScene_InstanceScene_Empty_Tip1")},
                                            .x = 0,
                                            .y = 0,
                                            .parent = body});
    } else if (lists == 1) {
        auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image28.png",
                                                                 .cornerWidth = 15,
                                                                 .cornerHeight = 15,
                                                                 .width = 724,
                                                                 .height = 44},
                                                                Parent(*body));
        strip->y = kSingleTitleY;
        // A single list is drawn straight into the body, so `gRankInfo` stays empty and
        // onTabSelectListener is not called.
        rankParts::drawList(
            *body, *o, 1,
            {.titleY = kSingleTitleY, .listTop = kSingleListTop, .listHeight = kSingleListHeight, .shadeWidth = 710});
    } else {
        auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image22.png",
                                                                 .cornerWidth = 38,
                                                                 .cornerHeight = 38,
                                                                 .width = 718,
                                                                 .height = 76},
                                                                Parent(*body));
        strip->y = kTabStripY;
        auto titles = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image28.png",
                                                                  .cornerWidth = 15,
                                                                  .cornerHeight = 15,
                                                                  .width = 708,
                                                                  .height = 44},
                                                                 Parent(*body));
        titles->y = kTabTitleY;
        const Ref<Group> content = body, board = chrome.board;
        // The tabs come from the labels, not from the number of lists. The default offers two
        // labels, so a caller with three lists has to pass three for each to be reachable.
        auto tabs =
            toolkit::myWidget::newTab({.parent = body,
                                       .x = 0,
                                       .y = kTabStripY,
                                       .labels = *o->tLabel,
                                       .defaultImagePath = std::string(rankParts::kTabImage),
                                       .overImagPath = std::string(rankParts::kTabOverImage),
                                       .spaceX = 20,
                                       .tabLevelType = 2,
                                       .tabSizeType = o->tabSizeType,
                                       .selectFunc = [board, content, o](int i) { selectTab(board, content, o, i); }});
        tabs->name = "rankTabs";
        // Selecting the first tab is what draws the first list; nothing else in this form does, so
        // without it the board would open with bare strips. The tab listener can therefore run
        // before the caller has received the board.
        tabs->selectIndex(1);
    }
    return chrome.board;
}

}  // namespace ost::gameUI::gameUi
