#include "gameUI/guide/guideRunner.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/story/story.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::guide {

using platform::Group;
using platform::Ref;

namespace {

constexpr std::string_view kOver = "over";

// What follows each chain: the fixed order of the novice chains, and the other chains whose `over` records end the
// guide. The other chains are run with a listener and have no entry.
struct ChainSuccessor {
    std::string_view guideType, chain, successor;
};
constexpr std::array<ChainSuccessor, 21> chainSuccessors{{
    {kNoviceGuide, "collectGuide", "stage"},
    {kNoviceGuide, "stage", "minister"},
    {kNoviceGuide, "minister", "stage2"},
    {kNoviceGuide, "stage2", "task"},
    {kNoviceGuide, "task", "upLv"},
    {kNoviceGuide, "upLv", kOver},
    {kOtherGuide, "mainTaskMinisterBookGuide", kOver},
    {kOtherGuide, "mainTaskPowerUpGuide", kOver},
    {kOtherGuide, "lifanyuanMinisterGetGuide", kOver},
    {kOtherGuide, "allianceWarGuide", kOver},
    {kOtherGuide, "diplomacyGuide", kOver},
    {kOtherGuide, "mainTaskGovernmentGuide", kOver},
    {kOtherGuide, "mainTaskManageAssetsGuide", kOver},
    {kOtherGuide, "wivesGuide", kOver},
    {kOtherGuide, "childrenGuide", kOver},
    {kOtherGuide, "relicGuid", kOver},
    {kOtherGuide, "fightPirateGuide", kOver},
    {kOtherGuide, "infiniteWarGuide", kOver},
    {kOtherGuide, "valentineGuide", kOver},
    {kOtherGuide, "feastGuide", kOver},
    {kOtherGuide, "mainTaskFirstGuid", kOver},
}};

std::string_view successorOf(std::string_view guideType, std::string_view chain) {
    for (const auto& row : chainSuccessors)
        if (row.guideType == guideType && row.chain == chain) return row.successor;
    return {};
}

// The minister detail of a resumed guide asks for the record after the chain's last; it means the last one.
constexpr std::string_view kMinisterChain = "minister";
constexpr std::int64_t kMinisterPastEnd = 10;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }
frame::GlobalGroup& root() { return toolkit::ui().client().globalGroup(); }

bool isTapRecord(const GuideStep& record) { return record.onlyTouch; }

}  // namespace

std::string_view noviceSuccessor(std::string_view chain) { return successorOf(kNoviceGuide, chain); }

Guide& guideMod() { return frame::mod<Guide>(); }

void Guide::onCreate() { chain_ = role().getStatus().first; }

const GuideRequest* Guide::shown() const {
    auto layer = root().guideGroup;
    if (!layer) return nullptr;
    return layer->state<GuideLayerState>().request.get();
}

void Guide::end() {
    auto& r = root();
    r.guideGroup.remove();
    r.guideGroup.reset();
    r.isGuiding = false;
}

void Guide::createGuide(GuideRequest request) { run(std::make_shared<GuideRequest>(std::move(request))); }

void Guide::run(std::shared_ptr<GuideRequest> request) {
    current_ = request;
    root().isGuiding = true;
    auto& r = role();
    if (r.getLoginStatus()) {
        chain_ = r.getStatus().first;
        r.setLoginStatus(false);
    }
    if (request->guideType == kNoviceGuide) {
        const auto next = noviceSuccessor(chain_);
        if (!next.empty() && request->stepName != chain_ && request->stepName != next) {
            client().log().print({"in guide return!!"});
            return;
        }
    }
    chain_ = request->stepName;

    GuideChain* chain = chainOf(*request);
    std::int64_t index = std::max<std::int64_t>(request->step, 1);
    if (chain && request->guideType == kNoviceGuide && request->stepName == kMinisterChain &&
        index == kMinisterPastEnd && chain->size() + 1 == static_cast<std::size_t>(kMinisterPastEnd))
        index = kMinisterPastEnd - 1;
    if (!chain || index > static_cast<std::int64_t>(chain->size())) {
        // Nothing to show: a dark screen that swallows every touch would lock the player in.
        client().log().warning(
            {"guide: no such record", json::value(request->guideType), json::value(request->stepName), index});
        return end();
    }

    auto& rg = root();
    rg.guideGroup.remove();
    auto layer = platform::create<Group>(platform::Parent(rg.group()));
    layer->name = "guideGroup";
    layer->state<GuideLayerState>().request = request;
    rg.guideGroup = layer;

    const std::int64_t stored = role().getStatus().second;
    const auto last = static_cast<std::int64_t>(chain->size());
    while (index < last && (*chain)[index - 1].canSkip && index < stored) ++index;
    auto& record = (*chain)[index - 1];
    if (request->rect) record.rect = request->rect;

    // What completes later works on a copy: the table may be rebuilt meanwhile, and a layer that is gone (replaced
    // by a newer request, or removed) ends the callback with it.
    const Owner layerOwner = layer->owner();
    if (record.story && stored < index) {
        story::story().new_(
            {.dialogConfig = record.story->dialogConfig,
             .configNum = record.story->configNum,
             .listener = Callback<>([this, request, record, index] { finish(request, record, index); }, layerOwner)});
        return;
    }
    finish(request, record, index);
}

GuideChain* Guide::chainOf(GuideRequest& request) {
    return request.config ? &*request.config : client().mod<GuideTable>().chain(request.guideType, request.stepName);
}

// The end of a chain, a save, or the drawing of the record.
void Guide::finish(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index) {
    const auto layer = root().guideGroup;
    if (!layer || layer->state<GuideLayerState>().request != request) return;
    const Owner owner = layer->owner();
    if (record.over) {
        const auto next = successorOf(request->guideType, request->stepName);
        // A chain without a successor is run with a listener and never reaches its end record that way; reached
        // otherwise, it ends here as "over" does, since the empty end record would leave a dark screen that swallows
        // every touch.
        if (request->guideType != kNoviceGuide || next.empty()) return end();
        role().action10018(std::string(next), 0,
                           Callback<>(
                               [this, request, record, index, next] {
                                   if (next == kOver) return end();
                                   draw(request, record, index);
                               },
                               owner));
        return;
    }
    if (record.save) {
        role().action10018(request->stepName, index,
                           Callback<>([this, request, record, index] { draw(request, record, index); }, owner));
        return;
    }
    draw(request, record, index);
}

void Guide::draw(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index) {
    auto layer = root().guideGroup;
    if (!layer) return;
    auto& state = layer->state<GuideLayerState>();
    if (state.request != request) return;
    state.index = index;
    drawStep(*layer, record, [this, request, record, index] { tap(request, record, index); });
}

// A tap record released: the next record, the end of the request, or nothing.
void Guide::tap(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index) {
    const bool advance = bool(request->listener) || bool(request->onlyTouchListener);
    if (record.isContinue && !advance) {
        auto again = *request;
        again.step += 1;
        return createGuide(std::move(again));
    }
    if (!advance) return;
    auto* chain = chainOf(*request);
    const bool nextIsTap = chain && index < static_cast<std::int64_t>(chain->size()) && isTapRecord((*chain)[index]);
    if (nextIsTap) {
        auto again = *request;
        if (auto once = std::exchange(again.onlyTouchListener, nullptr)) once();
        again.step = index + 1;
        return createGuide(std::move(again));
    }
    const auto listener = request->listener;
    end();
    if (listener) listener();
}

}  // namespace ost::gameUI::guide
