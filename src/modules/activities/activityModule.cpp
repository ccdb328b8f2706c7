/*
 * Turns a configuration into an activity record and a judged state. initData merges the hub's
 * current configuration into the record, runs afterInitData and only then judges, so the hook can
 * still change what the judgement reads. isShowActivity judges afresh on each call, which also
 * updates the stored state. init has to drop the record, or the next initData would merge into the
 * old one.
 */
#include "modules/activities/activityModule.hpp"

#include "frame/client.hpp"

namespace ost::modules {

int ActivityModule::judgeActState() {
    if (!record_) return actState_;
    actState_ = mod<ActivityMod>().judgeActState(&*record_, kind());
    return actState_;
}

bool ActivityModule::isShowActivity() { return shows(judgeActState()); }

const json::value* ActivityModule::getActServerData(std::string_view key) const {
    return record_ ? record_->if_contains(key) : nullptr;
}

void ActivityModule::setActServerData(std::string_view key, json::value value) {
    if (record_) (*record_)[key] = std::move(value);
}

const json::value* ActivityModule::getOtherData(std::string_view key) const { return other_.if_contains(key); }

void ActivityModule::setOtherData(std::string_view key, json::value value) { other_[key] = std::move(value); }

std::pair<std::string, std::string> ActivityModule::getDisplayTimeStr() const {
    if (!record_) return {};
    const auto [start, end] = dateKeys();
    return mod<ActivityMod>().getDisplayTimeStr(cfgSeconds(*record_, start), cfgSeconds(*record_, end));
}

void ActivityModule::initData(const json::object& cfgMap) {
    const auto current = mod<ActivityMod>().getCurActCfg(cfgMap, kind());
    if (!record_) record_ = json::object{{"ActivityType", kind()}};
    if (!current) {
        actState_ = kActHidden;
        const auto& keys = activityTimeKeys(kind());
        const std::int64_t past = now() - 1;
        for (auto key : {keys.display, keys.start, keys.end, keys.disappear}) (*record_)[key] = past;
        return;
    }
    // Fields are overwritten one by one and the record is not replaced, so what setActServerData
    // stored under other keys outlives a second initData.
    for (const auto& kv : current->second) (*record_)[kv.key()] = kv.value();
    afterInitData(current->first);
    judgeActState();
}

void ActivityModule::init() {
    actState_ = kActHidden;
    record_.reset();
    other_.clear();
}

}  // namespace ost::modules
