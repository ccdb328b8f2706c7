#pragma once
// The shape that every timed activity's logic module shares: the state last judged, the record of the current
// activity (the fields of its configuration, then what the activity's answers store), and a map of values that the
// client works out or keeps between screens. All three are reset on every login.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/activityMod.hpp"

namespace ost::modules {

class ActivityModule : public frame::Module {
public:
    /// The `ActivityType` that the hub judges this module's configurations with.
    virtual std::int64_t kind() const = 0;

    /// Judges the record again (with no record, the last state) and keeps the result.
    int judgeActState();
    int actState() const { return actState_; }
    /// Whether the activity's entry is offered: judges again, then asks `shows`.
    bool isShowActivity();

    /// A field of the activity record; null with no record or no such field.
    const json::value* getActServerData(std::string_view key) const;
    /// Stores a field; with no record held it does nothing.
    void setActServerData(std::string_view key, json::value value);
    bool hasRecord() const { return record_.has_value(); }
    const json::object* record() const { return record_ ? &*record_ : nullptr; }

    const json::value* getOtherData(std::string_view key) const;
    void setOtherData(std::string_view key, json::value value);

    /// Handles the hint record (`HintData`) that rides on an answer; true when that answer must not be processed
    /// further. A module whose answers carry no hints keeps this answer: nothing to handle.
    virtual std::optional<bool> dealHintData(const json::value* /*hint*/) { return std::nullopt; }
    /// Whether the activity's entry shows a red point.
    virtual bool isRedPoint() const { return false; }

    /// Start and end of the record as month/day texts, from the fields `startKey` and `endKey`.
    std::pair<std::string, std::string> getDisplayTimeStr() const;

    /// Takes the module's configurations: the hub's current one is copied into the record and judged; without one
    /// the record's four instants are set to a second ago, so that it stays hidden.
    virtual void initData(const json::object& cfgMap);
    /// Resets the module: hidden, no record, no client-side values.
    virtual void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

    /// Which judged states show the entry: running and the award period unless a module says otherwise.
    virtual bool shows(int state) const { return state == kActRunning || state == kActAward; }
    /// The fields whose dates `getDisplayTimeStr` writes.
    virtual std::pair<std::string_view, std::string_view> dateKeys() const {
        const auto& keys = activityTimeKeys(kind());
        return {keys.start, keys.end};
    }
    /// Called by `initData` with the chosen configuration, after the record holds it.
    virtual void afterInitData(const std::string& /*key*/) {}

    std::int64_t now() const { return mod<ActivityMod>().now(); }
    std::optional<json::object>& recordSlot() { return record_; }
    void setActState(int state) { actState_ = state; }

private:
    int actState_ = kActHidden;
    std::optional<json::object> record_;
    json::object other_;
};

}  // namespace ost::modules
