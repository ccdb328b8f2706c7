#pragma once
// The bookkeeping of verification codes: the scenes that a code request names, the wait between two requests, and
// the countdowns of the "resend" buttons, which go on while the player is away from their view.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ost::sdks {

/// The scene values of verification-code requests.
struct CaptchaScene {
    int Register = 1;
    int ResetPwd = 2;
    int Binding = 3;
};

/// One countdown, in seconds of the system timer.
struct CountdownRecord {
    double surplusTime = 0;
    double exitTime = 0;
    double enterTime = 0;
};

class Captcha {
public:
    /// `nowSeconds` reads the system timer.
    explicit Captcha(std::function<double()> nowSeconds) : now_(std::move(nowSeconds)) {}

    static CaptchaScene getCaptchScene() { return {}; }
    /// The seconds between two code requests.
    static int getSendCdTime() { return 60; }
    /// Sets one field ("surplusTime" unless named: "exitTime", "enterTime") of the key's countdown.
    void setSurplusCdTimes(const std::string& key, double value, std::string_view field = "surplusTime");
    /// The whole seconds left of the key's countdown, after the time spent away since its `exitTime`.
    int getSurplusCdTimes(const std::string& key);

private:
    std::function<double()> now_;
    std::map<std::string, CountdownRecord> records_;
};

}  // namespace ost::sdks
