#pragma once
// The item-synthesis activity: while its window is open the player turns cost items into targets, each perhaps
// limited to a number of makes. The module picks the running activity, orders its targets (makeable first), counts
// how many times a target can be made from the bag, and makes them (15100).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

/// A target of the activity: {target, shown value, limit (0 none), makes left, sort key, first position}.
using SynthesisRow = std::vector<std::int64_t>;

struct SynthesisActivity {
    std::optional<std::int64_t> ActivityId;  ///< set when it becomes the current one
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;  ///< inclusive
    std::vector<SynthesisRow> Synthesis;
    std::map<std::string, json::value> CostItems;  ///< target id as text -> cost pairs
};
JSON_FIELDS(SynthesisActivity, ActivityId, StartDate, EndDate, Synthesis, CostItems)

class SynthesisMod : public frame::Module {
public:
    void setActivityData(std::map<std::int64_t, SynthesisActivity> activities) { activities_ = std::move(activities); }
    /// Chooses a running activity as the current one; false when none runs.
    bool onActivity();
    const std::optional<SynthesisActivity>& getActivityData() const { return current_; }
    /// The targets in display order, which also becomes the activity's own order.
    std::vector<SynthesisRow> getItemList();
    std::vector<AwardPair> getSubItemList(std::int64_t target) const;
    std::int64_t getSynthesisMinimum(std::int64_t target) const;
    bool isShowTabRed(std::int64_t target) const;
    void action15100(std::int64_t itemId, std::int64_t num, Callback<> done = {});
    void init() {
        activities_.clear();
        current_.reset();
    }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::map<std::int64_t, SynthesisActivity> activities_;
    std::optional<SynthesisActivity> current_;
};

}  // namespace ost::modules
