#pragma once
// The out-of-game notice (fetched before the account logs in), its show rule and countdown, and the in-game
// announcements.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::session {

/// The out-of-game notice document; the dialog reads its content fields from `raw`.
struct NoticeDocument {
    std::optional<std::int64_t> status;
    std::optional<std::vector<std::string>> date_time;
    json::object raw;
};

/// A notice was published: a document came and its `status` is 1 (0, another value or none is no notice).
inline bool isPublished(const std::optional<NoticeDocument>& document) { return document && document->status == 1; }

/// What the main hub keeps here for its announcement dialog.
struct InAppNoticeParams {
    platform::Ref<platform::Group> parent;
    json::value respond;
    json::value data;
    std::function<void()> listener;
};

class NoticeMod : public frame::Module {
public:
    /// The document when one came; nullopt when the fetch failed.
    void requestNotice(Callback<const std::optional<NoticeDocument>&> callback);
    /// Published (`status` 1) and current by the device clock.
    bool getIsShow(const std::optional<NoticeDocument>& document) const;
    /// Counts `seconds` down once a second; the last call gets -1, then the countdown stops.
    void startTime(std::function<void(std::int64_t)> onTick, std::int64_t seconds);
    void stopTime();
    void action12701(Callback<const json::value&> callback);
    void setInAppNoticeParams(InAppNoticeParams params) { inApp_ = std::move(params); }
    const std::optional<InAppNoticeParams>& getInAppNoticeParams() const { return inApp_; }

protected:
    void onLogin(frame::Event&) override { inApp_.reset(); }

private:
    std::optional<InAppNoticeParams> inApp_;
    platform::TimerHandle countdown_;
    std::int64_t left_ = 0;
};

/// The reward for binding the account, and when to offer it.
class BindingMod : public frame::Module {
public:
    bool getIsHint() const { return IsBinding_ == 1; }
    bool isActivity() const { return IsBinding_ < 2; }
    /// True once per level rise to 4 or more while binding is open.
    bool judgeIsNeedPop();
    void netAward(Callback<const json::value&> callback);
    void action16004(Callback<> onDone);
    std::int64_t isBinding() const { return IsBinding_; }
    std::int64_t lv() const { return lv_; }
    const json::value& accountList() const { return accountList_; }

protected:
    void onCreate() override { reset(); }
    void onLogin(frame::Event&) override { reset(); }

private:
    void reset();
    std::int64_t IsBinding_ = 0;
    std::int64_t lv_ = 0;
    json::value accountList_;
};

/// Pre-registration by phone number; the number sent is kept for the run.
struct AppointmentState {
    std::optional<std::int64_t> PhoneNumber;
};

class AppointmentMod : public frame::Module {
public:
    void action10022(std::int64_t phoneNumber, Callback<const json::value&> callback);
    void action10023(std::int64_t phoneNumber, std::int64_t verificationNumber, const std::string& mailbox,
                     Callback<const json::value&> callback);
    const AppointmentState& getData() const;
    void init();
};

}  // namespace ost::session
