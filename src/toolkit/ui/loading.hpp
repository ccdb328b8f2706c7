#pragma once
// The one loading layer for everything that makes the player wait: requests, the SDK's own waits, the hot update,
// the recharge check. Each waiting party holds a named mark; the layer comes with the first mark and goes with the
// last. It blocks touches at once and shows its spinner only after 300 ms, so a short wait shows nothing.
//
//     auto& loading = ui().client().mod<Loading>();
//     loading.applyLoading({.markName = "hotUpdate"});
//     loading.giveBackLoading({.markName = "hotUpdate"});
//
// Marks are a set, not counters: applying a name twice holds one mark.

#include <functional>
#include <set>
#include <string>

#include "frame/module.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit::uiManager {

/// How long a wait lasts before the spinner shows.
inline constexpr double kSpinnerDelayMs = 300;

struct LoadingMark {
    /// The action id as text, "outNotice", "sdkLoading", "hotUpdate", ...
    std::string markName;
    /// Keeps the layer (and its spinner) even when no mark is left, for a resend that applies the mark again at once.
    bool notRemoveLoading = false;
};

class Loading : public frame::Module {
public:
    /// The spinner of the effect library; the launcher fills it. Empty: a plain turning ring is drawn.
    std::function<platform::Ref<platform::Object>(platform::Group& parent)> createLoding;

    void applyLoading(const LoadingMark& mark);
    void giveBackLoading(const LoadingMark& mark);
    /// Drops every mark, cancels the spinner's timer and removes the layer.
    void clean();

    void addLoadingMark(const std::string& name) { tLoadingMark_.insert(name); }
    void removeLoadingMark(const std::string& name) { tLoadingMark_.erase(name); }
    /// True when no mark is held.
    bool isNotOneUse() const { return tLoadingMark_.empty(); }

    platform::Ref<platform::Group> gLoading() const { return gLoading_; }
    bool spinnerPending() const { return bool(loadingTimer_); }

private:
    void onLogout() override { clean(); }
    void createLayer();
    void showSpinner();

    std::set<std::string> tLoadingMark_;
    platform::Ref<platform::Group> gLoading_;
    platform::TimerHandle loadingTimer_;
};

}  // namespace ost::toolkit::uiManager
