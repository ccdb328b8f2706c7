#include "scene/crossWarScene/crossWarGuide.hpp"

#include <vector>

#include "frame/client.hpp"
#include "gameUI/guide/guide.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene {

using gameUI::gameUi::ListBoard;
using modules::crossWar::CrossWarMod;
using platform::Ref;

namespace {

/// A chain, the first record of each of its parts, and the archive's field that remembers it.
struct GuidePlan {
    const char* chain;
    std::vector<std::int64_t> parts;
    const char* field;
};

const GuidePlan kDispatch{"crossWarDispatch", {1, 5, 7, 9}, "dispatchGuide"};
const GuidePlan kFight{"crossWarFight", {1, 3, 7, 9, 12, 14, 17}, "fightGuide"};
const GuidePlan kFight2{"crossWarFight2", {1}, "fightGuide2"};
const GuidePlan kWatch{"crossWarWatch", {1}, "watchGuide"};
const GuidePlan kFeast{"crossWarFeast", {1}, "feastGuide"};

// The first hole of the battlefield's guide stands 60 above the anchor; a list row's button stands this far from the
// row's right end.
constexpr double kHoleAbove = 60, kButtonFromRight = 115;

CrossWarMod& war() { return frame::mod<CrossWarMod>(); }

void runPart(const Ref<ListBoard>& board, const GuidePlan& plan, std::size_t part) {
    if (part >= plan.parts.size() || !board.get()) return;
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide,
                                .stepName = plan.chain,
                                .step = plan.parts[part],
                                .listener = [board, &plan, part] { runPart(board, plan, part + 1); }});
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

std::pair<double, double> fieldGuideAnchor(const ListBoard& board, int row) {
    const auto& u = toolkit::ui();
    const double right = (u.SCREEN_W() + ListBoard::kRowWidth) / 2;
    const double centre = board.contentTop() + (row - 0.5) * ListBoard::kRowHeight;
    return {right - kButtonFromRight, centre + kHoleAbove};
}

void startCrossWarGuide(const Ref<ListBoard>& board, int tab, int anchorRow) {
    auto* b = board.get();
    if (!b || gameUI::guide::hasLayer()) return;
    const auto* plan = planOf(tab);
    if (!plan) return;
    // Shown once: remembered as it begins, so that a guide cut short by a logout does not come back.
    war().markGuide(plan->field);
    if (plan == &kFight) {
        // The guide's holes follow the battlefield's position; the table is built again to read it.
        const auto [x, y] = fieldGuideAnchor(*b, anchorRow);
        war().setScrollPosition(x, y);
        frame::mod<gameUI::guide::GuideTable>().clean();
    }
    runPart(board, *plan, 0);
}

}  // namespace ost::scene::crossWarScene
