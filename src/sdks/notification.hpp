#pragma once
// Registers the device's push token with the publisher for the user-centre uid and the role in play. A token is
// registered once per role; a failed registration changes nothing and is tried again at the next role login.

#include <string>

#include "base/lifetime.hpp"

namespace ost::sdks {

class NetModule;
class SdkState;
class SdkTools;

class Notification {
public:
    static constexpr int kActId = 1432;

    Notification(NetModule& net, SdkState& state, SdkTools& tools) : net_(net), state_(state), tools_(tools) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    /// Asks the native side for the token (now, or later through its callback) and sends a new one.
    void push();

private:
    bool registered(const std::string& token) const;
    void send(const std::string& token);

    NetModule& net_;
    SdkState& state_;
    SdkTools& tools_;
    Lifetime life_;
};

}  // namespace ost::sdks
