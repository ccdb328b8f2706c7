#pragma once
// What the features answer of the network's and the session's hooks (`NetHooks`, `SessionHooks`): a feature that
// answers some of them registers how it fills them (and may register its other session entries there, with the
// client at hand). The launcher's wiring runs every connection once, in the order registered, on the hooks that it
// lends the client, after the features have registered and before the first start.

#include <functional>
#include <vector>

namespace ost::frame {
class Client;
}

namespace ost::session {

struct NetHooks;
struct SessionHooks;

class HookConnections {
public:
    using Connect = std::function<void(frame::Client& client, NetHooks& net, SessionHooks& hooks)>;

    void add(Connect connect) { connections_.push_back(std::move(connect)); }
    /// Runs every registered connection on `net` and `hooks`, in the order registered.
    void connect(frame::Client& client, NetHooks& net, SessionHooks& hooks) const {
        for (const auto& c : connections_) c(client, net, hooks);
    }
    std::size_t size() const { return connections_.size(); }

private:
    std::vector<Connect> connections_;
};

}  // namespace ost::session
