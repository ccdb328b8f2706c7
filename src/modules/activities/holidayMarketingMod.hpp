#pragma once
// The three holiday marketing activities that run side by side: a login check-in that counts the days checked in, a
// group buy of gift packages whose buyers reach numbered stages, and a turntable lottery. The module keeps one
// configuration of each kind ("Login", "GroupBuy", "Turntable"), the records that the server's answers fill, and
// sends the activities' actions. The server decides every outcome; the module stores its records unread.
//
// The two loads ask for the activity's configuration only while none is held, and put the configuration they held
// back into the new record, so an answer without one never loses it.

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

class HolidayMarketingMod : public frame::Module {
public:
    /// The enter logic's test: a configuration is open while the hub judges it running.
    bool isOpenActivity(const json::object& cfg) const;

    void init();
    const json::value* getData(std::string_view key) const;
    const json::value* getData2(std::string_view key, std::string_view field) const;
    void setData(std::string_view key, json::value value);
    void setData2(std::string_view key, std::string_view field, json::value value);

    void setLoginActivity(const json::value& configs) { keep("Login", configs); }
    void setGroupBuyActivity(const json::value& configs) { keep("GroupBuy", configs); }
    void setTurntableActivity(const json::value& configs) { keep("Turntable", configs); }
    /// The kept configuration of "Login", "GroupBuy" or "Turntable"; null when none.
    const json::object* getActivityData(std::string_view kind) const;
    void setActivityData() {}

    void action13200(Callback<> done);
    void action13201(Callback<> done);
    void action13202(bool refresh, Callback<> done);
    void action13203(bool isContinuous, Callback<> done);
    void action13204(Callback<> done);
    void action13208(Callback<> done);
    void action13206(std::int64_t packageId, std::int64_t curRemainNum, Callback<const json::value&> done);
    void action13209(std::int64_t packageId, Callback<const json::value&> done);
    void action13207(std::int64_t packageId, std::int64_t stage, Callback<const json::value&> done);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void keep(const char* kind, const json::value& configs);
    json::object& record(std::string_view key);
    void send(std::int64_t id, json::object request, Callback<const json::value&> done);
    json::object groupBuyRequest() const;
    /// The package of an id in the group-buy list; null when none.
    json::object* package(std::int64_t packageId);

    json::object data_;
};

}  // namespace ost::modules
