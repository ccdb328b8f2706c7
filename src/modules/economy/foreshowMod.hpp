#pragma once
// Previews of the game systems still locked for the player. The systems locked at login are remembered, and each one
// that has unlocked since is reported exactly once, so the hub can play its unlock sequence and lift a building's
// lock mark.

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/module.hpp"

namespace ost::modules {

class ForeshowMod : public frame::Module {
public:
    /// The systems locked now, in table order.
    std::vector<std::int64_t> getShowID();
    std::vector<std::int64_t>& getAllLockedIds() { return locked_; }
    /// True once for a system that was locked at login and is unlocked now.
    bool checkNewSys(std::int64_t id);
    /// The systems unlocked since they were last reported; nullopt when none is (or the counts still agree).
    std::optional<std::vector<std::int64_t>> checkNewSys();
    bool isShow() { return !getShowID().empty(); }
    void init() { locked_ = getShowID(); }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::vector<std::int64_t> locked_;
};

}  // namespace ost::modules
