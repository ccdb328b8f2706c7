/*
 * Blocks the screen while named marks are held and draws a spinner on it once the wait has lasted.
 * applyLoading builds the layer when none stands, giveBackLoading ends in clean once the set is
 * empty. The layer and its one-shot timer start together in createLayer and end together in clean,
 * so a timer from a finished wait cannot draw into a later layer.
 */
#include "toolkit/ui/loading.hpp"

#include "platform/display/shapes.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::uiManager {

namespace {
constexpr double kBlockerAlpha = 0.01;
constexpr double kRingRadius = 40;
constexpr double kRingTurnMs = 1000;
}  // namespace

void Loading::applyLoading(const LoadingMark& mark) {
    if (!gLoading_) createLayer();
    addLoadingMark(mark.markName);
}

void Loading::giveBackLoading(const LoadingMark& mark) {
    removeLoadingMark(mark.markName);
    // With notRemoveLoading the layer can stand without a mark; the next applyLoading then finds
    // gLoading_ set and neither rebuilds it nor restarts the delay.
    if (!mark.notRemoveLoading && isNotOneUse()) clean();
}

void Loading::clean() {
    tLoadingMark_.clear();
    if (loadingTimer_) ui().scheduler().cancel(loadingTimer_);
    loadingTimer_ = {};
    gLoading_.remove();
    gLoading_ = {};
}

void Loading::createLayer() {
    Ui& u = ui();
    gLoading_ = platform::create<platform::Group>(u.root());
    gLoading_->name = "loading";
    myUi::createMaskLayer({.alpha = kBlockerAlpha, .parent = platform::Parent(gLoading_)});
    loadingTimer_ = u.scheduler().timer(kSpinnerDelayMs,
                                        [this] {
                                            // Cleared before drawing, so spinnerPending() turns
                                            // false and clean() has no fired timer to cancel.
                                            loadingTimer_ = {};
                                            if (gLoading_) showSpinner();
                                        },
                                        {.owner = owner()});
}

void Loading::showSpinner() {
    Ui& u = ui();
    platform::Ref<platform::Object> spinner;
    if (createLoding) {
        spinner = createLoding(*gLoading_);
    } else {
        auto ring = platform::create<platform::Circle>(gLoading_, kRingRadius);
        ring->setFillColor({0, 0, 0, 0});
        ring->setStrokeColor({1, 0.84f, 0.4f, 1});
        ring->strokeWidth = 6;
        u.scheduler().to(ring, {.rotation = 360, .time = kRingTurnMs, .iterations = 0});
        spinner = ring;
    }
    spinner->name = "loadingSpinner";
    spinner->x = u.HALF_W();
    spinner->y = u.HALF_H();
}

}  // namespace ost::toolkit::uiManager
