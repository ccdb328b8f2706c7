#pragma once
// The king boss: army positions that each hold a boss; the player opens a position's boss and attacks it, a number
// of attacks at a time under the current buff, for score and rank. One record holds the activity's data.

#include <cstdint>
#include <string_view>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// An attack type of `TcKingBossAttack`.
struct KingBossAttack {
    std::int64_t Id = 0, Attack = 0, Vitality = 0, RankScore = 0, Score = 0, Duration = 0;
    std::string Desc;
};
JSON_FIELDS(KingBossAttack, Id, Attack, Vitality, RankScore, Score, Duration, Desc)

class KingBossMod : public frame::Module {
public:
    void setData(std::string_view key, json::value value) { record_[key] = std::move(value); }
    /// Null when the record has no such field.
    const json::value* getData(std::string_view key) const { return record_.if_contains(key); }
    void setData2(std::string_view key, std::string_view subKey, json::value value);
    const json::value* getData2(std::string_view key, std::string_view subKey) const;

    /// Keeps the current configuration as "loginActCfg".
    void initData(const json::object& cfgMap);
    void init();
    /// Whether a configuration was chosen (every action needs its `ActivityId`).
    bool hasActivity() const { return record_.contains("loginActCfg"); }

    void action18501(bool isNeedCfg, Callback<const json::value&> done);
    void action18502(std::int64_t posId, Callback<const json::value&> done);
    /// `isClose` false: the request shows no loading mark.
    void action18503(std::int64_t attackCount, bool isBuffOver, bool isClose, Callback<const json::value&> done);

    const json::object& record() const { return record_; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    json::value activityId() const;
    void keepRankFields(const json::object& answer);
    json::object record_;
};

}  // namespace ost::modules
