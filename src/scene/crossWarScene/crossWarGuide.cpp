#include "scene/crossWarScene/crossWarGuide.hpp"

#include <cmath>
#include <vector>

#include "frame/client.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "platform/text/text.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene {

using gameUI::gameUi::ListBoard;
using modules::crossWar::CrossWarMod;
using platform::Ref;

namespace {

/// What a record's hole falls on, on the board as it stands.
enum class Aim {
    None,         ///< the record as the table has it
    TroopButton,  ///< the guided troop's button
    TroopLine,    ///< the guided troop's line: its strength and its march
    BuyButton,    ///< the vitality row's button
    RivalButton,  ///< the first rival troop's attack button
    RanksTab,     ///< the Ranks tab
    ReportsTab,   ///< the Reports tab
    FirstButton,  ///< the first row's button: opening the feast, or visiting its first seat
};

struct AimedRecord {
    std::int64_t index;
    Aim aim;
};

/// A chain, the records whose holes fall on a control of the board, and the archive's field that remembers it. The
/// battlefield's chain places its holes by the field's scroll position, so the board moves that position under each
/// record; the other chains' holes stand where the table puts them on a screen of its own, so the board gives each
/// one its control's place, at the table's size.
struct GuidePlan {
    const char* chain;
    std::vector<AimedRecord> aims;
    const char* field;
    bool byScrollPosition = false;
};

const GuidePlan kDispatch{"crossWarDispatch", {}, "dispatchGuide"};
const GuidePlan kFight{"crossWarFight",
                       {{3, Aim::TroopButton},
                        {4, Aim::TroopLine},
                        {5, Aim::TroopLine},
                        {7, Aim::BuyButton},
                        {12, Aim::RivalButton},
                        {17, Aim::RanksTab}},
                       "fightGuide",
                       true};
const GuidePlan kFight2{"crossWarFight2", {{1, Aim::TroopLine}}, "fightGuide2"};
const GuidePlan kWatch{"crossWarWatch", {{1, Aim::ReportsTab}}, "watchGuide"};
const GuidePlan kFeast{"crossWarFeast", {{1, Aim::FirstButton}}, "feastGuide"};

// A guided troop's row stands this far from the middle of its record's bubble at least, so that its holes stay in
// sight.
constexpr double kClearOfBubble = 150;

CrossWarMod& war() { return frame::mod<CrossWarMod>(); }
gameUI::guide::GuideTable& table() { return frame::mod<gameUI::guide::GuideTable>(); }
std::string text(std::string_view key) { return toolkit::ui().langFile(std::string(key)); }

/// The centre on screen of the first text below `root` that reads `label` with its centre between `top` and
/// `bottom`.
std::optional<Vec2> centreOf(const platform::Object& root, const std::string& label, double top, double bottom) {
    if (label.empty()) return std::nullopt;
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == label) {
            const Vec2 c = t->contentBounds().center();
            if (c.y >= top && c.y <= bottom) return c;
        }
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return std::nullopt;
}

/// The first row (from 1) whose button reads `label`; 0 when none does.
int rowWithButton(const ListBoard& board, const std::string& label) {
    const auto& rows = board.rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].buttonText == label) return int(i) + 1;
    return 0;
}

/// A row's button (or, with `line`, its line of text) on screen; the list stands at its top while a guide shows.
std::optional<Vec2> inRow(const ListBoard& board, int row, bool line) {
    const auto& rows = board.rows();
    const auto* list = board.list.get();
    if (row < 1 || row > int(rows.size()) || !list) return std::nullopt;
    const auto& data = rows[std::size_t(row - 1)];
    const double top = board.contentTop() + (row - 1) * ListBoard::kRowHeight;
    return centreOf(*list, line ? data.text : data.buttonText, top, top + ListBoard::kRowHeight);
}

std::optional<Vec2> tab(const ListBoard& board, int button) {
    const auto* bar = board.tabBar.get();
    if (!bar) return std::nullopt;
    return centreOf(*bar, text("CrossWarScene_Board_Tab" + std::to_string(button)), 0, board.contentTop());
}

/// The guided troop: the first from `troopRow` whose row stands clear of the bubble at `bubbleY`, else the first.
int guidedRow(const ListBoard& board, int troopRow, std::optional<double> bubbleY) {
    if (!bubbleY) return troopRow;
    for (int row = troopRow; row <= int(board.rows().size()); ++row)
        if (std::abs(board.contentTop() + (row - 0.5) * ListBoard::kRowHeight - *bubbleY) >= kClearOfBubble) return row;
    return troopRow;
}

std::optional<Vec2> aimAt(const ListBoard& board, Aim aim, int firstTroop, std::optional<double> bubbleY) {
    const int troopRow = guidedRow(board, firstTroop, bubbleY);
    switch (aim) {
        case Aim::TroopButton:
            return inRow(board, troopRow, false);
        case Aim::TroopLine:
            return inRow(board, troopRow, true);
        case Aim::BuyButton:
            return inRow(board, rowWithButton(board, text("CrossWarScene_Board_Buy")), false);
        case Aim::RivalButton: {
            const int rival = rowWithButton(board, text("CrossWarScene_Board_Attack"));
            return inRow(board, rival > 0 ? rival : troopRow, false);
        }
        case Aim::RanksTab:
            return tab(board, kRankButton);
        case Aim::ReportsTab:
            return tab(board, kReportButton);
        case Aim::FirstButton:
            return inRow(board, 1, false);
        case Aim::None:
            break;
    }
    return std::nullopt;
}

Aim aimOf(const GuidePlan& plan, std::int64_t index) {
    for (const auto& a : plan.aims)
        if (a.index == index) return a.aim;
    return Aim::None;
}

/// The guide layer mirrors itself in a right-to-left client: a place on screen is written in the left-to-right frame.
double inLayerFrame(double x) { return toolkit::ui().isReverse() ? toolkit::ui().SCREEN_W() - x : x; }

/// The chain as the table builds it, the field's scroll position moved so that record `index` has its hole's centre
/// at `at` (the table's holes stand at that position plus an offset of their own).
const gameUI::guide::GuideChain* chainAimedBy(const GuidePlan& plan, std::int64_t index, Vec2 at) {
    war().setScrollPosition(0, 0);
    table().clean();
    const auto* chain = table().chain(gameUI::guide::kOtherGuide, plan.chain);
    if (!chain || std::size_t(index) > chain->size()) return chain;
    const auto& rect = (*chain)[std::size_t(index - 1)].rect;
    if (!rect || rect->size() < 2) return chain;
    war().setScrollPosition(inLayerFrame(at.x) - (*rect)[0], at.y - (*rect)[1]);
    table().clean();
    return table().chain(gameUI::guide::kOtherGuide, plan.chain);
}

/// Shows the chain's records one at a time from `index`, `over` records aside: each request ends with its record, so
/// that the next one finds its control on the board as it stands then.
void runRecord(const Ref<ListBoard>& board, const GuidePlan& plan, std::int64_t index, int troopRow) {
    auto* b = board.get();
    const auto* chain = table().chain(gameUI::guide::kOtherGuide, plan.chain);
    if (!b || !chain) return;
    while (std::size_t(index) <= chain->size() && (*chain)[std::size_t(index - 1)].over) ++index;
    if (index < 1 || std::size_t(index) > chain->size()) return;
    const auto& record = (*chain)[std::size_t(index - 1)];
    const auto at = aimAt(*b, aimOf(plan, index), troopRow, record.txt ? record.txt->y : std::nullopt);
    if (at && plan.byScrollPosition) chain = chainAimedBy(plan, index, *at);
    if (!chain || std::size_t(index) > chain->size()) return;
    gameUI::guide::GuideChain upTo(chain->begin(), chain->begin() + index);
    auto& rect = upTo.back().rect;
    if (at && !plan.byScrollPosition && rect && rect->size() >= 2) (*rect)[0] = inLayerFrame(at->x), (*rect)[1] = at->y;
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide,
         .stepName = plan.chain,
         .step = index,
         .config = std::move(upTo),
         .listener = [board, &plan, index, troopRow] { runRecord(board, plan, index + 1, troopRow); }});
}

const GuidePlan* planOf(int tab) {
    auto& w = war();
    if (!w.getData().tWar) return nullptr;
    if (tab == kLineUpButton && w.getIsShowDispatchGuide()) return &kDispatch;
    if (tab == kFeastButton && w.getIsShowFeastGuide()) return &kFeast;
    if (tab != kFieldButton) return nullptr;
    if (w.getIsShowFightGuide()) return &kFight;
    if (w.getIsShowFight2Guide()) return &kFight2;
    if (w.getIsShowWatchGuide()) return &kWatch;
    return nullptr;
}

}  // namespace

bool crossWarGuideDue(int tab) { return planOf(tab) != nullptr; }

void startCrossWarGuide(const Ref<ListBoard>& board, int tab, int troopRow) {
    auto* b = board.get();
    if (!b || gameUI::guide::hasLayer()) return;
    const auto* plan = planOf(tab);
    if (!plan) return;
    // Shown once: remembered as it begins, so that a guide cut short by a logout does not come back.
    war().markGuide(plan->field);
    runRecord(board, *plan, 1, troopRow);
}

}  // namespace ost::scene::crossWarScene
