#pragma once
// The SDK's start: the route and server list, then how the player is logged in (resuming the social network of
// the last login, the device account, or the adapter's own login). Every successful login of any road ends in the
// login completion, which stores the account, shows the floating button, passes through the cutscene and then
// tells the game whether an update is offered.

#include <functional>
#include <string>

#include "base/callback.hpp"
#include "base/lifetime.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

struct SdkContext;
class TobrinAction;
class SdkAction;
class SocialModules;

/// The game's login callback.
using GameLoginCallback = Callback<const LoginResult&>;

/// How long after the cutscene has shown the game is called.
inline constexpr double kCutsceneDelayMs = 10;

class AppMain {
public:
    AppMain(SdkContext& ctx, TobrinAction& accounts, SdkAction& action, SocialModules& social)
        : ctx_(ctx), accounts_(accounts), action_(action), social_(social) {}
    AppMain(const AppMain&) = delete;
    AppMain& operator=(const AppMain&) = delete;

    /// Runs the start sequence; `adapterStart` when neither a social resume nor the device login applies.
    void init(std::function<void()> adapterStart);
    void clean() {}

    /// The completion that every login road calls, wrapped around the game's callback.
    Callback<const AccountInfo&> loginCompletion(GameLoginCallback game);
    /// The device's own account: the quick registration, then the login completion.
    void deviceLogin();

private:
    void afterRoute(const std::function<void()>& adapterStart);
    void storedSocial(const std::string& platform, const std::function<void()>& adapterStart);
    void socialResume(const std::string& platform, const std::function<void()>& adapterStart);
    void choose(const std::string& platform, const std::function<void()>& adapterStart);
    void complete(const AccountInfo& info, const GameLoginCallback& game);
    int updateState() const;

    SdkContext& ctx_;
    TobrinAction& accounts_;
    SdkAction& action_;
    SocialModules& social_;
    Lifetime life_;
};

}  // namespace ost::sdks
