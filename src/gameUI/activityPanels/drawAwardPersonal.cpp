#include "gameUI/activityPanels/drawAwardPersonal.hpp"

#include "frame/client.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/rankAwardParts.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/teamActivity.hpp"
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

std::int64_t num(const json::value* v) {
    std::int64_t out = 0;
    if (v) jsondetail::readInteger(*v, out);
    return out;
}
std::string str(const json::value* v) {
    if (!v) return {};
    if (v->is_string()) return std::string(v->get_string());
    if (v->is_int64() || v->is_uint64() || v->is_double()) return std::to_string(num(v));
    return {};
}

struct Shared {
    AwardPersonalOptions o;
    rankAward::Chrome chrome;
    Ref<Group> panel, page;
    Ref<toolkit::myWidget::TabBar> tabs;
};
using SharedPtr = std::shared_ptr<Shared>;

/// A ranking row of the answers as the rank board reads it.
gameUi::RankRow rowOf(const json::value& v) {
    gameUi::RankRow r;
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
    if (const auto* id = o->if_contains("RoleId")) r.Rid = str(id);
    if (const auto* id = o->if_contains("ServerId")) r.ServerId = num(id);
    if (const auto* n = o->if_contains("ServerName")) r.ServerName = str(n);
    if (const auto* f = o->if_contains("AllianceFlagId")) r.AllianceFlagId = num(f);
    return r;
}

std::vector<rankAward::Tier> tiersOf(const std::vector<modules::RankAwardCfg>& list) {
    std::vector<rankAward::Tier> out;
    for (const auto& t : list)
        out.push_back({.Ranks = t.first == t.last ? std::vector<std::int64_t>{t.first}
                                                  : std::vector<std::int64_t>{t.first, t.last},
                       .Awards = t.awards});
    return out;
}

void drawPage(const SharedPtr& s, int i) {
    auto* panel = s->panel.get();
    auto& lists = *s->o.tAwardRankList;
    if (!panel || i < 1 || std::size_t(i) > lists.size()) return;
    awardBoard(*panel).tab = i;
    s->page.remove();
    s->page = platform::create<Group>(Parent(*panel));
    s->page->name = "awardPage";
    const auto& r = lists[std::size_t(i - 1)];
    rankAward::drawTiers(*s->page, tiersOf(r.awardList), s->chrome.listTop, s->chrome.stripY - 65);
    rankAward::Strip strip{.rank = r.myRank, .name = r.myName, .score = std::to_string(r.myScore)};
    if (r.isAwardTime) {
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
        shared->o.ActionListener((*shared->o.tAwardRankList)[std::size_t(i - 1)].tVariable,
                                 [weak, i, holder](const json::value& answer) {
                                     auto again = weak.lock();
                                     if (!again || !again->panel) return;
                                     auto& ab = awardBoard(*again->panel);
                                     if (ab.updateTabRedBall) ab.updateTabRedBall();
                                     auto prompt = gameUi::createRewardPrompt({.listener = [weak, answer] {
                                         auto a = weak.lock();
                                         if (a && a->o.awardListener) a->o.awardListener(answer);
                                     }});
                                     again->panel->insert(prompt.lock());
                                     if (auto* b = holder->get()) rankAward::disableClaim(*b);
                                     (*again->o.tAwardRankList)[std::size_t(i - 1)].hasGetAward = true;
                                 });
    };
    *holder = rankAward::drawStrip(*s->page, strip, s->chrome.stripY);
}

void openRank(const SharedPtr& s, bool closesPanel) {
    auto* panel = s->panel.get();
    if (!panel) return;
    const auto& lists = *s->o.tAwardRankList;
    std::vector<std::vector<gameUi::RankRow>> data;
    std::vector<gameUi::OwnRankRecord> mine;
    std::vector<std::vector<std::string>> headers;
    bool cross = false;
    for (const auto& r : lists) {
        std::vector<gameUi::RankRow> rows;
        for (const auto& v : r.rankList) {
            rows.push_back(rowOf(v));
            cross = rows.back().ServerName.has_value();
        }
        data.push_back(std::move(rows));
        mine.push_back({.Ranking = r.myRank, .Score = r.myScore, .Name = r.myName});
        headers.push_back(r.rankName.value_or(std::vector<std::string>{
            text("Ui_ActivityUi_Text_Rank"), text("Ui_ActivityUi_Text_Name"), text("Ui_ActivityUi_Text_Integral")}));
    }
    std::vector<std::vector<double>> offsets;
    if (cross) {
        for (std::size_t k = 0; k < headers.size(); ++k) {
            if (k == 1 && headers[k].size() > 1) headers[k][1] = text("Ui_ActivityUi_Text_Alliance_Name");
            headers[k].push_back(text("Public_Server"));
            offsets.push_back({0, 0, 0, 0});
        }
    }
    std::weak_ptr<Shared> weak = s;
    gameUi::RankBoardOptions options{.tRankData = std::move(data),
                                     .tMyRankData = std::move(mine),
                                     .tListName = std::move(headers),
                                     .tLabel = s->o.tabRankNameList,
                                     .offsetX = std::move(offsets),
                                     .gInfoParent = s->panel,
                                     .isCrossServer = cross,
                                     .iconPath = s->o.iconPath};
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

}  // namespace

std::int64_t claimBound(const std::vector<modules::RankAwardCfg>& tiers) {
    if (tiers.empty()) return 0;
    return std::max(tiers.back().first, tiers.back().last);
}

Ref<Group> drawAwardPersonal(AwardPersonalOptions options) {
    auto s = std::make_shared<Shared>();
    s->o = std::move(options);
    if (!s->o.tAwardRankList) s->o.tAwardRankList = std::make_shared<std::vector<AwardRankTab>>();
    auto& lists = *s->o.tAwardRankList;
    const std::int64_t type = lists.empty() ? 0 : num(lists.front().tVariable.if_contains("ActivityType"));
    auto& teams = frame::mod<modules::TeamActivityMod>();
    if (!s->o.tabNameList)
        s->o.tabNameList = {text("Ui_ActivityUi_Text_Reward"), teams.getTeamTxtByType(type, "tip27").value_or("")};
    if (!s->o.tabRankNameList)
        s->o.tabRankNameList = {text("Ui_ActivityUi_Text_SingleRank"),
                                teams.getTeamTxtByType(type, "tip28").value_or("")};
    std::weak_ptr<Shared> weak = s;
    if (s->o.isHideAward) {
        s->panel = platform::create<Group>(Parent(ui().stage()));
        s->panel->name = "rankAwardPanel";
        s->panel->state<SharedPtr>() = s;
        openRank(s, true);
        return s->panel;
    }
    s->chrome = rankAward::buildChrome(
        [weak](const platform::TouchEvent* e) {
            auto shared = weak.lock();
            if (shared && shared->o.updateRankRedBall) shared->o.updateRankRedBall(e);
        },
        [weak] {
            if (auto shared = weak.lock()) openRank(shared, false);
        });
    s->panel = s->chrome.board;
    s->panel->name = "rankAwardPanel";
    s->panel->state<SharedPtr>() = s;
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

}  // namespace ost::gameUI::activityUi
