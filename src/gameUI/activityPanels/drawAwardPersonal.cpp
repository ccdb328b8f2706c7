/*
 * Builds an award board from a vector of AwardRankTab lists, either with two plain tabs or with
 * sub tabs, where each main tab covers two lists. Both forms keep one Shared state on the panel,
 * and their callbacks hold it weakly. A selection ends in drawPage, which draws one list's tiers
 * and the player's strip; a successful claim sets hasGetAward in that same list. In the sub-tab
 * form the later lists may be fetched on first need through withTab2Lists, which appends them.
 * rankInputs turns the same lists into the data of the ranking boards.
 */
#include "gameUI/activityPanels/drawAwardPersonal.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/drawRankWithSubTab.hpp"
#include "gameUI/activityPanels/rankAwardParts.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/teamActivity.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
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

// The sub-tab form: the sub tabs' bar below the main tabs, and the tier list moved down by it.
constexpr double kSubTabBelowMain = 70, kSubBarWidth = 718, kSubBarHeight = 60;

using fields::num;
// Answers may carry ids as numbers or as text, and both come out as text here. A missing value,
// null, boolean, array or object gives an empty string.
std::string str(const json::value* v) {
    if (!v) return {};
    if (v->is_string()) return std::string(v->get_string());
    if (v->is_int64() || v->is_uint64() || v->is_double()) return std::to_string(num(v));
    return {};
}

// Lists, tabs and red-point keys are counted from 1 by the functions below. The vector of lists
// may be shared with the caller, who then sees fetched lists and claim flags in it too.
struct Shared {
    AwardPersonalOptions o;
    rankAward::Chrome chrome;
    Ref<Group> panel, page;
    Ref<toolkit::myWidget::TabBar> tabs;
    // Starts at the chrome's own list top; the sub-tab form moves it 70 further down to make room
    // for its bar.
    double listTop = 0;
    // The sub-tab form.
    decltype(AwardPersonalSubTabOptions::getTab2Data) getTab2Data;
    std::vector<std::string> subNameList, subRankNameList;
    int main = 1;
    Ref<Group> subHolder;
    Ref<toolkit::myWidget::TabBar> subTabs;
};
using SharedPtr = std::shared_ptr<Shared>;

/// A ranking row of the answers as the rank board reads it.
gameUi::RankRow rowOf(const json::value& v, bool alsoRId) {
    gameUi::RankRow r;
    // An array row is read by position as name, score and id, so ["A", 50, "7"] fills Name, Score
    // and Rid. A shorter array leaves the remaining fields unset.
    if (const auto* a = v.if_array()) {
        if (a->size() > 0) r.Name = str(&(*a)[0]);
        if (a->size() > 1) r.Score = num(&(*a)[1]);
        if (a->size() > 2) r.Rid = str(&(*a)[2]);
        return r;
    }
    const auto* o = v.if_object();
    if (!o) return r;
    if (const auto* n = o->if_contains("Name")) r.Name = str(n);
    if (const auto* s = o->if_contains("Score")) r.Score = num(s);
    // RoleId wins when both ids are present. RId counts only when the caller asks for it, as the
    // sub-tab ranking does.
    if (const auto* id = o->if_contains("RoleId"))
        r.Rid = str(id);
    else if (const auto* rid = o->if_contains("RId"); rid && alsoRId)
        r.Rid = str(rid);
    if (const auto* id = o->if_contains("ServerId")) r.ServerId = num(id);
    if (const auto* n = o->if_contains("ServerName")) r.ServerName = str(n);
    if (const auto* f = o->if_contains("AllianceFlagId")) r.AllianceFlagId = num(f);
    return r;
}

// A tier of a single place becomes one rank and a span keeps just its ends: 1 to 1 gives {1}, 4 to
// 10 gives {4, 10}.
std::vector<rankAward::Tier> tiersOf(const std::vector<modules::RankAwardCfg>& list) {
    std::vector<rankAward::Tier> out;
    for (const auto& t : list)
        out.push_back({.Ranks = t.first == t.last ? std::vector<std::int64_t>{t.first}
                                                  : std::vector<std::int64_t>{t.first, t.last},
                       .Awards = t.awards});
    return out;
}

// Shows list i, counted from 1. A number beyond the lists held returns before anything is changed,
// so the page already shown stays.
void drawPage(const SharedPtr& s, int i) {
    auto* panel = s->panel.get();
    auto& lists = *s->o.tAwardRankList;
    if (!panel || i < 1 || std::size_t(i) > lists.size()) return;
    awardBoard(*panel).tab = i;
    s->page.remove();
    s->page = platform::create<Group>(Parent(*panel));
    s->page->name = "awardPage";
    const auto& r = lists[std::size_t(i - 1)];
    rankAward::drawTiers(*s->page, tiersOf(r.awardList), s->listTop, s->chrome.stripY - 65);
    rankAward::Strip strip{.rank = r.myRank, .name = r.myName, .score = std::to_string(r.myScore)};
    if (r.isAwardTime) {
        // With tiers down to place 50, rank 50 can claim and rank 51 gets noReach, as does rank 0
        // or below.
        const std::int64_t bound = claimBound(r.awardList);
        strip.claim = r.myRank > 0 && r.myRank <= bound
                          ? (r.hasGetAward ? rankAward::Claim::taken : rankAward::Claim::enabled)
                          : rankAward::Claim::noReach;
    }
    auto holder = std::make_shared<Ref<toolkit::myWidget::Button>>();
    std::weak_ptr<Shared> weak = s;
    strip.onClaim = [weak, i, holder] {
        auto shared = weak.lock();
        if (!shared || !shared->o.ActionListener) return;
        // The list number is captured by value: the answer marks the list the claim came from,
        // whichever tab is open by then.
        shared->o.ActionListener((*shared->o.tAwardRankList)[std::size_t(i - 1)].tVariable,
                                 [weak, i, holder](const json::value& answer) {
                                     auto again = weak.lock();
                                     if (!again || !again->panel) return;
                                     auto& ab = awardBoard(*again->panel);
                                     if (ab.updateTabRedBall) ab.updateTabRedBall();
                                     // The claim's answer is copied into the prompt's listener, so
                                     // awardListener hears of it from the prompt and not at the
                                     // moment the claim succeeds.
                                     auto prompt = gameUi::createRewardPrompt({.listener = [weak, answer] {
                                         auto a = weak.lock();
                                         if (a && a->o.awardListener) a->o.awardListener(answer);
                                     }});
                                     again->panel->insert(prompt.lock());
                                     // The button may have gone with its page; hasGetAward, set
                                     // next, makes a later redraw show the award as taken.
                                     if (auto* b = holder->get()) rankAward::disableClaim(*b);
                                     (*again->o.tAwardRankList)[std::size_t(i - 1)].hasGetAward = true;
                                 });
    };
    *holder = rankAward::drawStrip(*s->page, strip, s->chrome.stripY);
}

/// The rank board's lists, own records, headers and column shifts of every list.
gameUi::RankBoardOptions rankInputs(const SharedPtr& s, bool alsoRId) {
    const auto& lists = *s->o.tAwardRankList;
    std::vector<std::vector<gameUi::RankRow>> data;
    std::vector<gameUi::OwnRankRecord> mine;
    std::vector<std::vector<std::string>> headers;
    bool cross = false;
    for (const auto& r : lists) {
        std::vector<gameUi::RankRow> rows;
        for (const auto& v : r.rankList) {
            rows.push_back(rowOf(v, alsoRId));
            cross = rows.back().ServerName.has_value();
        }
        data.push_back(std::move(rows));
        mine.push_back({.Ranking = r.myRank, .Score = r.myScore, .Name = r.myName});
        headers.push_back(r.rankName.value_or(std::vector<std::string>{
            text("Ui_ActivityUi_Text_Rank"), text("Ui_ActivityUi_Text_Name"), text("Ui_ActivityUi_Text_Integral")}));
    }
    std::vector<std::vector<double>> offsets;
    // Across servers each list gains a server column at the end and a row of four zero shifts, one
    // for each of the three default columns and the new one. Otherwise the shifts stay empty.
    if (cross) {
        for (std::size_t k = 0; k < headers.size(); ++k) {
            // The second list of each pair ranks alliances.
            if (k % 2 == 1 && headers[k].size() > 1) headers[k][1] = text("Ui_ActivityUi_Text_Alliance_Name");
            headers[k].push_back(text("Public_Server"));
            offsets.push_back({0, 0, 0, 0});
        }
    }
    return {.tRankData = std::move(data),
            .tMyRankData = std::move(mine),
            .tListName = std::move(headers),
            .tLabel = s->o.tabRankNameList,
            .offsetX = std::move(offsets),
            .gInfoParent = s->panel,
            .isCrossServer = cross,
            .iconPath = s->o.iconPath};
}

void openRank(const SharedPtr& s, bool closesPanel) {
    auto* panel = s->panel.get();
    if (!panel) return;
    std::weak_ptr<Shared> weak = s;
    auto options = rankInputs(s, false);
    // When the award page is hidden, the panel is only a carrier for the ranking board, so closing
    // that board must also remove the panel; otherwise an empty group would remain. The listener
    // gets nullptr because no touch event is at hand.
    if (closesPanel)
        options.closeListener = [weak] {
            auto shared = weak.lock();
            if (!shared) return;
            if (shared->o.updateRankRedBall) shared->o.updateRankRedBall(nullptr);
            shared->panel.remove();
        };
    auto rank = gameUi::drawRank(std::move(options));
    panel->insert(rank.lock());
}

/// Runs `then` once the second main tab's lists are there, fetching them first when they are missing. A fetch that
/// never answers leaves `then` unrun; the next call asks again.
void withTab2Lists(const SharedPtr& s, std::function<void(const SharedPtr&)> then) {
    // Lists 1 and 2 belong to the first main tab, so a third one shows that the second tab's lists
    // have arrived.
    if (s->o.tAwardRankList->size() >= 3) return then(s);
    if (!s->getTab2Data) return;
    std::weak_ptr<Shared> weak = s;
    s->getTab2Data([weak, then = std::move(then)](std::vector<AwardRankTab> lists) {
        auto shared = weak.lock();
        if (!shared || !shared->panel) return;
        // Appending keeps the numbering: after two held lists, the first one answered becomes list
        // 3. An empty answer still runs `then`, and drawPage ignores a number beyond the lists.
        auto& held = *shared->o.tAwardRankList;
        // A second answer to an earlier ask finds the lists already there.
        if (held.size() < 3)
            for (auto& l : lists) held.push_back(std::move(l));
        then(shared);
    });
}

void selectSub(const SharedPtr& s, int sub) {
    const int k = gameUi::subTabListIndex(s->main, sub);
    // A list that is already held is drawn at once; a missing one is drawn when the answer comes,
    // under the number chosen now.
    if (std::size_t(k) <= s->o.tAwardRankList->size()) return drawPage(s, k);
    withTab2Lists(s, [k](const SharedPtr& shared) { drawPage(shared, k); });
}

void selectMain(const SharedPtr& s, int main) {
    auto* panel = s->panel.get();
    if (!panel) return;
    // Must precede the selection of the sub tab below, because selectSub computes the list number
    // from it.
    s->main = main;
    toolkit::common::cleanGroups(s->subHolder, 0);
    std::weak_ptr<Shared> weak = s;
    s->subTabs = toolkit::myWidget::newTab({.parent = s->subHolder,
                                            .y = s->chrome.tabY + kSubTabBelowMain,
                                            .labels = s->subNameList,
                                            .defaultImagePath = gameUi::rankParts::kTabImage,
                                            .overImagPath = gameUi::rankParts::kTabOverImage,
                                            .spaceX = 20,
                                            .tabLevelType = 2,
                                            .tabSizeType = 1,
                                            .selectFunc = [weak](int i) {
                                                if (auto shared = weak.lock()) selectSub(shared, i);
                                            }});
    s->subTabs->name = "awardSubTabs";
    if (auto* holder = s->subHolder.get()) holder->toFront();
    s->subTabs->selectIndex(1);
    auto& ab = awardBoard(*panel);
    if (ab.updateTabRedBall) ab.updateTabRedBall();
}

/// Main tab m's dot shows either of its two lists' keys; the sub tabs show the keys of the current main tab's lists.
std::function<void()> subTabRedPoints(const std::weak_ptr<Shared>& weak) {
    return [weak] {
        auto s = weak.lock();
        if (!s) return;
        auto& red = frame::mod<session::RedPointMod>();
        const auto& keys = s->o.tRedKey;
        // A key number beyond tRedKey counts as no dot, so the list may hold fewer than four keys.
        auto on = [&](int k) { return std::size_t(k) <= keys.size() && red.getRedPoint(keys[std::size_t(k - 1)]); };
        if (auto* bar = s->tabs.get()) bar->showRedPoint({{1, on(1) || on(2) ? 1 : 0}, {2, on(3) || on(4) ? 1 : 0}});
        // With main tab 2 open, the sub tabs use 2 x 2 - 1 = 3 and 2 x 2 = 4, the same keys that
        // light the second main tab.
        if (auto* bar = s->subTabs.get())
            bar->showRedPoint({{1, on(2 * s->main - 1) ? 1 : 0}, {2, on(2 * s->main) ? 1 : 0}});
    };
}

void openSubTabRank(const SharedPtr& s) {
    // The ranking shows the lists of both main tabs, so it opens only once the second tab's lists
    // are there.
    withTab2Lists(s, [](const SharedPtr& shared) {
        auto* panel = shared->panel.get();
        if (!panel) return;
        auto rank =
            gameUi::drawRankWithSubTab({.rank = rankInputs(shared, true), .tSubLabel = shared->subRankNameList});
        panel->insert(rank.lock());
    });
}

/// The board of both panels: its back button and key report to `updateRankRedBall`, its Rank button opens `onRank`.
void buildPanel(const SharedPtr& s, void (*onRank)(const SharedPtr&)) {
    std::weak_ptr<Shared> weak = s;
    s->chrome = rankAward::buildChrome(
        [weak](const platform::TouchEvent* e) {
            auto shared = weak.lock();
            if (shared && shared->o.updateRankRedBall) shared->o.updateRankRedBall(e);
        },
        [weak, onRank] {
            if (auto shared = weak.lock()) onRank(shared);
        });
    s->panel = s->chrome.board;
    s->panel->name = "rankAwardPanel";
    // The panel holds the lasting strong reference; the callbacks lock weak ones, and without this
    // line they would find nothing once the building function has returned.
    s->panel->state<SharedPtr>() = s;
}

}  // namespace

// The last place that may claim, taken from the final tier, so the tiers must run from the best
// place down. Tiers 1 to 1 and 2 to 10 give 10; a final tier with first 5 and last 0 gives 5.
// Without tiers the bound is 0 and drawPage offers no claim.
std::int64_t claimBound(const std::vector<modules::RankAwardCfg>& tiers) {
    if (tiers.empty()) return 0;
    return std::max(tiers.back().first, tiers.back().last);
}

Ref<Group> drawAwardPersonal(AwardPersonalOptions options) {
    auto s = std::make_shared<Shared>();
    s->o = std::move(options);
    if (!s->o.tAwardRankList) s->o.tAwardRankList = std::make_shared<std::vector<AwardRankTab>>();
    auto& lists = *s->o.tAwardRankList;
    // The first list's ActivityType picks the team texts for the second tab's default labels; with
    // no lists the type is 0, and a text that isn't found leaves the label empty.
    const std::int64_t type = lists.empty() ? 0 : num(lists.front().tVariable.if_contains("ActivityType"));
    auto& teams = frame::mod<modules::TeamActivityMod>();
    if (!s->o.tabNameList)
        s->o.tabNameList = {text("Ui_ActivityUi_Text_Reward"), teams.getTeamTxtByType(type, "tip27").value_or("")};
    if (!s->o.tabRankNameList)
        s->o.tabRankNameList = {text("Ui_ActivityUi_Text_SingleRank"),
                                teams.getTeamTxtByType(type, "tip28").value_or("")};
    std::weak_ptr<Shared> weak = s;
    // Here just the ranking is shown: the panel is a bare group without chrome or tabs. It and its
    // state must be set before openRank, which returns at once without a panel.
    if (s->o.isHideAward) {
        s->panel = platform::create<Group>(Parent(ui().stage()));
        s->panel->name = "rankAwardPanel";
        s->panel->state<SharedPtr>() = s;
        openRank(s, true);
        return s->panel;
    }
    buildPanel(s, [](const SharedPtr& shared) { openRank(shared, false); });
    s->listTop = s->chrome.listTop;
    auto& ab = awardBoard(*s->panel);
    s->tabs = toolkit::myWidget::newTab(
        {.parent = s->panel, .y = s->chrome.tabY, .labels = *s->o.tabNameList, .selectFunc = [weak](int i) {
             if (auto shared = weak.lock()) drawPage(shared, i);
         }});
    s->tabs->name = "awardTabs";
    ab.updateTabRedBall = rankAward::tabRedPoints(s->tabs, s->o.tRedKey);
    s->tabs->selectIndex(1);
    ab.updateTabRedBall();
    return s->panel;
}

Ref<Group> drawAwardPersonalWithSubTab(AwardPersonalSubTabOptions options) {
    auto s = std::make_shared<Shared>();
    s->o = {.tAwardRankList = options.tAwardRankList ? std::move(options.tAwardRankList)
                                                     : std::make_shared<std::vector<AwardRankTab>>(),
            .tabNameList = options.tabNameList.value_or(
                std::vector<std::string>{text("RamadanScene_Title14"), text("RamadanScene_Title15")}),
            .tabRankNameList = options.tabRankNameList.value_or(
                std::vector<std::string>{text("RamadanScene_Title16"), text("RamadanScene_Title17")}),
            .ActionListener = std::move(options.ActionListener),
            .awardListener = std::move(options.awardListener),
            .tRedKey = std::move(options.tRedKey),
            .updateRankRedBall = std::move(options.updateRankRedBall),
            .iconPath = std::move(options.iconPath)};
    s->getTab2Data = std::move(options.getTab2Data);
    s->subNameList = options.subNameList.value_or(
        std::vector<std::string>{text("Ui_ActivityUi_Text_Reward"), text("Ui_ActivityUi_Text_Union")});
    s->subRankNameList = options.subRankNameList.value_or(
        std::vector<std::string>{text("Ui_ActivityUi_Text_SingleRank"), text("Ui_ActivityUi_Text_UnionRank")});
    std::weak_ptr<Shared> weak = s;
    buildPanel(s, openSubTabRank);
    s->listTop = s->chrome.listTop + kSubTabBelowMain;
    // The bar is created before the holder of the sub tabs, so it lies beneath them at the same
    // height.
    auto bar = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image22.png",
                                                           .cornerWidth = 38,
                                                           .cornerHeight = 38,
                                                           .width = kSubBarWidth,
                                                           .height = kSubBarHeight},
                                                          Parent(*s->panel));
    bar->x = ui().HALF_W(), bar->y = s->chrome.tabY + kSubTabBelowMain;
    s->subHolder = platform::create<Group>(Parent(*s->panel));
    s->subHolder->name = "subTabHolder";
    s->tabs = toolkit::myWidget::newTab(
        {.parent = s->panel, .y = s->chrome.tabY, .labels = *s->o.tabNameList, .selectFunc = [weak](int m) {
             if (auto shared = weak.lock()) selectMain(shared, m);
         }});
    s->tabs->name = "awardTabs";
    // Set before the selection below, since selectMain calls it to show the dots; that is also why
    // no separate call follows.
    awardBoard(*s->panel).updateTabRedBall = subTabRedPoints(weak);
    s->tabs->selectIndex(1);
    return s->panel;
}

}  // namespace ost::gameUI::activityUi
