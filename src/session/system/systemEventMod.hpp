#pragma once
// The application's life cycle in the game: the platform's suspend, resume and exit notices become the system events
// "__applicationSuspend", "__applicationResume" and "__applicationExit", and a session that stayed 360 seconds or
// more in the background is logged out; a shorter pause polls the red points.
//
// A resume is paired with the suspend before it. A resume without one (the platform may send it at start) counts as
// no pause. The bookkeeping lives as long as the client.

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/module.hpp"

namespace ost::platform {
class Platform;
}
namespace ost::frame {
class Client;
}

namespace ost::session {

struct SuspendBook {
    std::optional<std::int64_t> suspendedAt;  ///< device seconds of the suspend not yet resumed
    std::int64_t lastPause = 0;
    std::int64_t total = 0;
};

class SystemEventMod : public frame::Module {
public:
    static constexpr std::int64_t kBackgroundLimit = 360;

    /// One notice of the platform: "applicationSuspend", "applicationResume" or "applicationExit".
    void onSystemEvent(std::string_view type);
    /// Seconds spent suspended since start.
    std::int64_t getSuspendTime() const;
    std::int64_t lastPause() const;

private:
    void suspend();
    void resume();
    void afterUpdateCheck();
};

/// Hands the platform's system events to the system-event module of whichever session is current; called once at
/// start, it lasts as long as the platform.
void addSystemEventListener(platform::Platform& platform, frame::Client& client);

}  // namespace ost::session
