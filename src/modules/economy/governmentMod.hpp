#pragma once
// Government affairs of the residence: one affair falls due every `GovEventCd` seconds after the base time
// `GovTimeUTC`, up to the cap of the role's rank. The player settles the current affair (10701) or restores affairs
// with an item (10702); a promotion moves the base time back so that the new rank's extra affairs are due at once.
// The residence red point ("home", sub-key 2) is announced by `loginTimeDataHandler`, which keeps a deadline
// running to the next change.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules {

struct GovEventRow {
    std::int64_t Id = 0;
    std::string EventText;
    std::string Option01;
    std::string Option02;
    std::int64_t ItemId = 0;
    std::int64_t ImgId = 0;
    std::int64_t Weight = 0;
};
JSON_FIELDS(GovEventRow, Id, EventText, Option01, Option02, ItemId, ImgId, Weight)

/// A row of the office levels as the affairs read it.
struct GovLevelRow {
    std::int64_t Level = 0;
    std::int64_t GovEventTimes = 0;
};
JSON_FIELDS(GovLevelRow, Level, GovEventTimes)

struct GovernmentRecord {
    std::optional<std::int64_t> EventId;
    std::optional<std::int64_t> OverTime;
};

/// What both answers carry; the screen reads the rest (`RemainList`, `MiracleTrigger`).
struct GovAnswer {
    std::optional<std::int64_t> EventId;
    std::optional<std::int64_t> OverTime;
    std::int64_t GovTimeUTC = 0;
    std::optional<std::int64_t> MiracleTrigger;
    json::value RemainList;
};
JSON_FIELDS(GovAnswer, EventId, OverTime, GovTimeUTC, MiracleTrigger, RemainList)

struct SettleRequest {
    std::int64_t OptionNum = 0;
};
JSON_FIELDS(SettleRequest, OptionNum)

struct RestoreRequest {
    std::int64_t RestoreNum = 0;
};
JSON_FIELDS(RestoreRequest, RestoreNum)

class GovernmentMod : public frame::Module {
public:
    static constexpr const char* kLoginKey = "login_governmentCall";
    static constexpr std::int64_t kRestoreItem = 509;

    /// The cap of affairs for the role's level.
    std::int64_t get_max_event();
    /// Affairs due now: never below 0, never above the cap.
    std::int64_t getGovNum();
    void action10701(const SettleRequest& request, Callback<const GovAnswer&> done = {});
    void action10702(const RestoreRequest& request, Callback<const GovAnswer&> done = {});
    GovernmentRecord& getGovernmentData() { return record_; }
    void setOverTime(std::int64_t time) { record_.OverTime = time; }
    void setGovernmentCfg();
    const GovEventRow* getGovernmentCfg(std::int64_t id) const;
    bool getGovernmentAllCd() const { return allDue_; }
    bool getGovernmentSingleCd() const { return oneDue_; }
    void loginTimeDataHandler(const std::string& key);
    void update_goverment_upgrade();
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::int64_t baseTime() const;
    std::int64_t cooldown();
    void announce();

    GovernmentRecord record_;
    std::map<std::int64_t, GovEventRow> events_;
    bool allDue_ = false;
    bool oneDue_ = false;
};

}  // namespace ost::modules
