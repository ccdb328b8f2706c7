/*
 * Lays two levels of tabs over one list area and turns each pair of choices into a single list
 * index. A main tab rebuilds the sub-tab bar and selects its first entry, and a sub-tab replaces
 * the list group, so drawing always ends in selectSub. SubTabState carries the options, the chosen
 * tabs and the groups between these steps. The board's state owns it and the tab handlers hold it
 * weakly, so it goes when the board goes.
 */
#include "gameUI/activityPanels/drawRankWithSubTab.hpp"

#include <memory>

#include "gameUI/activityPanels/rankParts.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

std::string text(const std::string& key) { return ui().langFile(key); }

// Titles and list lie 70 lower than on the plain tabbed board, to make room for the sub-tabs, and
// the list is 70 shorter, so it still ends at -269 + 710 = 441.
constexpr double kMainStripY = -426, kSubTabY = -356, kTitleY = -289, kListTop = -269, kListHeight = 710;

// `main` and `sub` count from 1, as subTabListIndex expects. `subHolder` stays empty until the
// first main tab is selected.
struct SubTabState {
    RankSubTabOptions o;
    int main = 1, sub = 1;
    Ref<Group> board, body, subHolder;
};

// Relies on `s->main` being up to date, which selectMain sees to before it builds the bar that
// leads here.
void selectSub(const std::shared_ptr<SubTabState>& s, int sub) {
    auto* body = s->body.get();
    auto* board = s->board.get();
    if (!body || !board) return;
    s->sub = sub;
    // Main tab 2 with sub-tab 1 gives 2 * (2 - 1) + 1 = 3, the third list.
    const int k = subTabListIndex(s->main, sub);
    auto& state = rankBoard(*board);
    state.gRankInfo.remove();
    state.gRankInfo = platform::create<Group>(Parent(*body));
    state.gRankInfo->name = "rankInfo";
    rankParts::drawList(*state.gRankInfo, s->o.rank, k,
                        {.titleY = kTitleY,
                         .listTop = kListTop,
                         .listHeight = kListHeight,
                         .shadeWidth = 720,
                         .withServerTitle = s->o.rank.isCrossServer});
    // The listener receives the list index and not the number of the sub-tab: main tab 2 with
    // sub-tab 2 reports 4.
    if (s->o.rank.onTabSelectListener) s->o.rank.onTabSelectListener(k);
}

void selectMain(const std::shared_ptr<SubTabState>& s, int main) {
    auto* body = s->body.get();
    if (!body) return;
    // Stored before the bar is built, because selecting a sub-tab below already reads it to find
    // the list.
    s->main = main;
    // The holder is made once and then reused; just its contents change with the main tab.
    if (!s->subHolder) {
        s->subHolder = platform::create<Group>(Parent(*body));
        s->subHolder->name = "subTabs";
    }
    // Clears out the previous main tab's bar, which would otherwise remain beneath the new one.
    toolkit::common::cleanGroups(s->subHolder, 0);
    std::weak_ptr<SubTabState> weak = s;
    auto bar = toolkit::myWidget::newTab({.parent = s->subHolder,
                                          .x = 0,
                                          .y = kSubTabY,
                                          .labels = *s->o.tSubLabel,
                                          .defaultImagePath = rankParts::kTabImage,
                                          .overImagPath = rankParts::kTabOverImage,
                                          .spaceX = 20,
                                          .tabLevelType = 2,
                                          .tabSizeType = 1,
                                          .selectFunc = [weak](int i) {
                                              if (auto st = weak.lock()) selectSub(st, i);
                                          }});
    // Each change of the main tab starts again at its first list: going from list 2 (main 1, sub
    // 2) to main tab 2 shows list 3, not list 4. This selection also draws the list.
    bar->selectIndex(1);
}

}  // namespace

Ref<Group> drawRankWithSubTab(RankSubTabOptions options) {
    // Refers into `options`, which is moved into the state further down; from there on the options
    // are read through `s->o`.
    auto& rank = options.rank;
    if (!rank.tRankData) rank.tRankData = {{RankRow{.Name = "", .Score = 0}, RankRow{.Name = "", .Score = 0}}};
    if (!rank.tMyRankData)
        rank.tMyRankData = {OwnRankRecord{.Ranking = 100, .Score = 100},
                            OwnRankRecord{.Ranking = 100, .Score = 100, .Name = ""}};
    if (!rank.tLabel) rank.tLabel = {text("Ui_ActivityUi_Text_SingleRank"), text("Ui_ActivityUi_Text_UnionRank")};
    // The index formula gives each main tab two lists, so this should hold two labels. With a
    // third, main tab 1 and sub-tab 3 would show the same list as main tab 2 and sub-tab 1.
    if (!options.tSubLabel)
        options.tSubLabel = {text("Ui_ActivityUi_Text_SingleRank"), text("Ui_ActivityUi_Text_UnionRank")};
    auto chrome = rankParts::buildChrome({.title = rank.title.value_or(text("Ui_ActivityUi_Title_Ranking"))});
    auto s = std::make_shared<SubTabState>();
    s->o = std::move(options);
    s->board = chrome.board;
    rankBoard(*chrome.board).gContent = chrome.content;
    // The state lives as long as the board.
    chrome.board->state<std::shared_ptr<SubTabState>>() = s;
    // The body has to be in the state before the first selection, since selectMain and selectSub
    // return at once without it.
    s->body = platform::create<Group>(ui().stage());
    s->body->name = "rankBody";
    rankParts::insertBody(chrome, s->body);
    auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image22.png",
                                                             .cornerWidth = 38,
                                                             .cornerHeight = 38,
                                                             .width = 718,
                                                             .height = 76},
                                                            Parent(*s->body));
    strip->y = kMainStripY;
    auto titles = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image28.png",
                                                              .cornerWidth = 15,
                                                              .cornerHeight = 15,
                                                              .width = 708,
                                                              .height = 44},
                                                             Parent(*s->body));
    titles->y = kTitleY;
    // The bar is part of the board, whose state holds `s`; a weak handle keeps the handler from
    // prolonging the life of that state.
    std::weak_ptr<SubTabState> weak = s;
    auto bar = toolkit::myWidget::newTab({.parent = s->body,
                                          .x = 0,
                                          .y = kMainStripY,
                                          .labels = *s->o.rank.tLabel,
                                          .defaultImagePath = rankParts::kTabImage,
                                          .overImagPath = rankParts::kTabOverImage,
                                          .spaceX = 20,
                                          .tabLevelType = 2,
                                          .tabSizeType = s->o.rank.tabSizeType,
                                          .selectFunc = [weak](int m) {
                                              if (auto st = weak.lock()) selectMain(st, m);
                                          }});
    bar->name = "mainTabs";
    // Sets off the whole chain: selectMain(1) builds the sub-tabs, their first entry runs
    // selectSub(1), and list 1 is drawn. It comes last because that chain needs the board, the
    // body and the options in place.
    bar->selectIndex(1);
    return chrome.board;
}

}  // namespace ost::gameUI::gameUi
