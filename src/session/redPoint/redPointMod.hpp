#pragma once
// Red points: the badges that say something waits. The server sends a map of keys to values with the login record
// and with almost every answer, the poll adds more, and features set their own. Every change is announced as
// "updateRedBall" {key, isShow}; badges listen for their key.
//
// A key is on when the server's map or the local map holds exactly 1 for it; other values (a count, a detail record)
// are kept and given raw. The local map holds only what features set, until the next login. The universal-activity
// keys that arrive ("uni:12" is known as "uni12") join the full-name list for the rest of the run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::session {

/// The payload of "updateRedBall": the toolkit's own, so that its badges hear every change.
using RedBallEvent = toolkit::common::RedBallEvent;

/// The full-name list, grown by universal-activity keys; kept for the run.
struct RedPointNames {
    std::vector<std::string> fullNames;
    RedPointNames();
};

class RedPointMod : public frame::Module {
public:
    using Map = std::map<std::string, json::value, std::less<>>;

    bool getRedPoint(std::string_view key) const;
    /// The raw value: the server map's, else the local map's; nullptr when neither has the key.
    const json::value* getRedPointLsit(std::string_view key) const;
    /// True when any key of the right-hand activity list is on.
    bool getListRedPoint() const;
    void setRedPoint(const std::string& key, json::value value);
    /// Takes a new server map (an answer without one passes an empty map).
    void refreshRedPoint(const json::object& serverMap);
    /// The same for the network layer's numeric map.
    void refreshRedPoint(const std::map<std::string, std::int64_t>& serverMap);
    /// Announces every stored key again.
    void updateRedPoint();

    const std::vector<std::string>& fullNames() const;

    static const std::vector<std::string>& rightList();

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override;

private:
    void announce(const std::string& key, bool isShow);
    /// The name a server key is known by: its own for a full-name key, "uni" + id for a universal activity, else
    /// its first three characters.
    std::string nameOf(const std::string& key);
    void resetFromLogin();

    Map server_, local_;
};

}  // namespace ost::session
