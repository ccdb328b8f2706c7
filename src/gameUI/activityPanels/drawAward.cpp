/*
 * Runs a two-tab award board from one Shared state, which the board keeps and the callbacks reach
 * through weak pointers. Selecting a tab redraws the page from that state with drawTab; a claim
 * goes out through ActionListener, and its success marks the award as taken there. Alliance values
 * may be missing at first, so the alliance tab and the ranking lists pass through
 * withAllianceData, which fetches them when needed. drawAward fills in absent tiers, rankings and
 * own records beforehand, because the drawing code dereferences them without a check.
 */
#include "gameUI/activityPanels/drawAward.hpp"

#include "frame/client.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::activityUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

std::string text(const std::string& key) { return ui().langFile(key); }

struct Shared {
    RankBoardData o;
    rankAward::Chrome chrome;
    Ref<Group> page;
    Ref<toolkit::myWidget::TabBar> tabs;
};
using SharedPtr = std::shared_ptr<Shared>;

std::string allianceShownName(const std::string& name) { return name.empty() ? text("Ui_ActivityUi_Text_None") : name; }

// Clears the pull flag, so later calls use the stored values. The own record is overwritten in
// place, and the caller may hold the same one; its Name is set after that because the assignment
// replaces the whole record.
void take(Shared& s, AllianceData d) {
    s.o.isNeedPullAllianceData = false;
    s.o.myAllianceName = d.allianceName;
    *s.o.myAllianceRank = std::move(d.allianceRank);
    s.o.myAllianceRank->Name = allianceShownName(s.o.myAllianceName);
    s.o.allianceRank = std::move(d.allianceRankRows);
    s.o.isAchieveAllianceRank = d.isAchieveAllianceRank;
    s.o.hasGetAllianceAward = d.hasGetAllianceAward;
}

/// Runs `then` once the alliance values are there, fetching them first when they are still missing.
void withAllianceData(const SharedPtr& s, std::function<void()> then) {
    // Without a pending pull `then` runs at once, inside this call. With one pending but no
    // allianceDataAction it never runs, and the page shown stays.
    if (!s->o.isNeedPullAllianceData) return then();
    if (!s->o.allianceDataAction) return;
    std::weak_ptr<Shared> weak = s;
    s->o.allianceDataAction([weak, then = std::move(then)](AllianceData d) {
        auto shared = weak.lock();
        if (!shared || !shared->chrome.board) return;
        take(*shared, std::move(d));
        then();
    });
}

void drawTab(const SharedPtr& s, int tab) {
    auto* board = s->chrome.board.get();
    if (!board) return;
    awardBoard(*board).tab = tab;
    s->page.remove();
    s->page = platform::create<Group>(Parent(*board));
    s->page->name = "awardPage";
    const auto& tiers = tab == 1 ? *s->o.singleAward : *s->o.allianceAward;
    rankAward::drawTiers(*s->page, tiers, s->chrome.listTop, s->chrome.stripY - 65);
    const auto& mine = tab == 1 ? *s->o.mySingleRank : *s->o.myAllianceRank;
    rankAward::Strip strip{
        .rank = mine.Ranking, .name = mine.Name.value_or(""), .score = std::to_string(mine.Score.value_or(0))};
    // Not having reached a rewarded rank comes before the taken flag: unreached and taken still
    // shows noReach. Outside the award period the claim state isn't set here.
    if (s->o.isInReceiveTime) {
        const bool reached = tab == 1 ? s->o.isAchieveSingleRank : s->o.isAchieveAllianceRank;
        const bool taken = tab == 1 ? s->o.hasGetSingleAward : s->o.hasGetAllianceAward;
        strip.claim = !reached ? rankAward::Claim::noReach
                      : taken  ? rankAward::Claim::taken
                               : rankAward::Claim::enabled;
    }
    // The button exists only once drawStrip returns, yet the claim callback is made before that.
    // The shared holder lets the callback find the button that is stored in it at the end.
    auto holder = std::make_shared<Ref<toolkit::myWidget::Button>>();
    std::weak_ptr<Shared> weak = s;
    strip.onClaim = [weak, tab, holder] {
        auto shared = weak.lock();
        if (!shared || !shared->o.ActionListener) return;
        // The tab is captured by value, so a claim sent from tab 2 uses tVariable[1] and marks the
        // alliance award even if the player has changed tabs before the answer.
        shared->o.ActionListener(shared->o.tVariable[std::size_t(tab - 1)], [weak, tab, holder] {
            auto again = weak.lock();
            if (!again || !again->chrome.board) return;
            auto& ab = awardBoard(*again->chrome.board);
            if (ab.updateTabRedBall) ab.updateTabRedBall();
            again->chrome.board->insert(gameUi::createRewardPrompt().lock());
            // The page with this button may have been replaced by now; the flag set next is what a
            // later redraw reads to show the award as taken.
            if (auto* b = holder->get()) rankAward::disableClaim(*b);
            (tab == 1 ? again->o.hasGetSingleAward : again->o.hasGetAllianceAward) = true;
        });
    };
    *holder = rankAward::drawStrip(*s->page, strip, s->chrome.stripY);
}

void openRank(const SharedPtr& s) {
    std::weak_ptr<Shared> weak = s;
    // Both rankings open in one board, so even a look at the personal one waits for the alliance
    // values.
    withAllianceData(s, [weak] {
        auto shared = weak.lock();
        if (!shared || !shared->chrome.board) return;
        auto rank = gameUi::drawRank(
            {.tRankData = std::vector<std::vector<gameUi::RankRow>>{*shared->o.singleRank, *shared->o.allianceRank},
             .tMyRankData = std::vector<gameUi::OwnRankRecord>{*shared->o.mySingleRank, *shared->o.myAllianceRank},
             .tListName = shared->o.tListName,
             .gInfoParent = shared->o.gParent});
        shared->chrome.board->insert(rank.lock());
    });
}

}  // namespace

AwardBoard& awardBoard(Object& board) { return board.state<AwardBoard>(); }

Ref<Group> drawAward(RankBoardData options) {
    auto s = std::make_shared<Shared>();
    s->o = std::move(options);
    auto& o = s->o;
    const RankTier one{.Ranks = {1}};
    if (!o.singleAward) o.singleAward = std::vector<RankTier>{one};
    if (!o.allianceAward) {
        RankTier alliance = one;
        alliance.alliance = true;
        o.allianceAward = std::vector<RankTier>{alliance};
    }
    for (auto& t : *o.allianceAward) t.alliance = true;
    const std::vector<gameUi::RankRow> emptyRow{gameUi::RankRow{.Name = "", .Score = 0}};
    if (!o.singleRank) o.singleRank = emptyRow;
    if (!o.allianceRank) o.allianceRank = emptyRow;
    if (!o.mySingleRank) o.mySingleRank = std::make_shared<gameUi::OwnRankRecord>(gameUi::OwnRankRecord{.Score = 0});
    if (!o.myAllianceRank)
        o.myAllianceRank = std::make_shared<gameUi::OwnRankRecord>(gameUi::OwnRankRecord{.Score = 0});
    o.mySingleRank->Name = frame::mod<session::RoleMod>().getRoleBase<std::string>("Nickname").value_or("");
    // While a pull is pending the name is left alone, since take sets it from the answer.
    if (!o.isNeedPullAllianceData) o.myAllianceRank->Name = allianceShownName(o.myAllianceName);

    std::weak_ptr<Shared> weak = s;
    s->chrome = rankAward::buildChrome(
        [weak](const platform::TouchEvent* e) {
            auto shared = weak.lock();
            if (shared && shared->o.updateRankRedBall) shared->o.updateRankRedBall(e);
        },
        [weak] {
            if (auto shared = weak.lock()) openRank(shared);
        });
    auto& board = *s->chrome.board;
    // This is the lasting strong reference: without it the state would end when this function
    // returns, and the callbacks would find their weak pointers empty.
    board.state<SharedPtr>() = s;
    if (auto* p = o.gParent.get()) p->insert(s->chrome.board.lock());
    auto& ab = awardBoard(board);
    s->tabs =
        toolkit::myWidget::newTab({.parent = s->chrome.board,
                                   .y = s->chrome.tabY,
                                   .labels = {text("Ui_ActivityUi_Text_Reward"), text("Ui_ActivityUi_Text_Union")},
                                   .selectFunc = [weak](int tab) {
                                       auto shared = weak.lock();
                                       if (!shared) return;
                                       // The alliance page is drawn from the answer; until then
                                       // the previous page and the recorded tab stay as they are.
                                       if (tab == 2 && shared->o.isNeedPullAllianceData) {
                                           std::weak_ptr<Shared> w = shared;
                                           return withAllianceData(shared, [w] {
                                               if (auto again = w.lock()) drawTab(again, 2);
                                           });
                                       }
                                       drawTab(shared, tab);
                                   }});
    s->tabs->name = "awardTabs";
    ab.updateTabRedBall = rankAward::tabRedPoints(s->tabs, {o.tRedKey[0], o.tRedKey[1]});
    // The first page is drawn through this selection; no direct drawTab call is made.
    s->tabs->selectIndex(1);
    ab.updateTabRedBall();
    return s->chrome.board;
}

}  // namespace ost::gameUI::activityUi
