#pragma once
// The account dialog's rules: which social platforms the player may bind or switch to, for which device, language
// and retail channel, and the texts of each. Every rule reads the current state when it is called.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ost::scene::accountLogic {

inline constexpr const char* kDevice = "revezar";  ///< the SDK's own (device) account

/// The retail channels with rules of their own.
struct Cfg {
    /// Channels that log their players in with their own accounts: no binding, no switching.
    std::vector<std::int64_t> retailLoginIds{7};
    /// Channels with their own list of platforms on Android.
    std::vector<std::int64_t> retailSocialLoginIds{12};
};
const Cfg& cfg();

/// What the rules depend on.
struct State {
    bool ios = false;
    std::string langCode;
    std::int64_t retailId = 0;
};
/// The state of the running client: the device, the interface language and the retail id of the login.
State currentState();

/// The text key of each platform.
const std::map<std::string, std::string>& getSocialCfg();
/// The channel's own account text; nullopt for a channel without one.
std::optional<std::string> getRetailCfg(std::int64_t retailId);
bool isShowVK(const std::string& langCode);
/// The platforms of channel `retailId` in `langCode`; empty for a channel without a list of its own.
std::vector<std::string> getRetailSocialCfg(std::int64_t retailId, const std::string& langCode);
/// The platforms between which the player may switch.
std::vector<std::string> getChangeList(const State& state);
/// The platforms the player may bind: the change list without the device account.
std::vector<std::string> getPlatformList(const State& state);

/// The switch popup's label of `platform`: its logout text when it is the current login, else its name.
std::string switchLabelKey(const std::string& platform, bool current);
/// The icon of a switch row: the device account's row shows whether it is the current login.
std::string iconPath(const std::string& platform, bool current);

struct RoleInfo {
    std::string roleName, roleId, serverName;
};
struct SocialLoginInfo {
    std::string platformName;
    const std::map<std::string, std::string>* socialCfg = &getSocialCfg();  ///< the platform texts
    bool isHaveVK = false;
    std::vector<std::string> platFormList;
};
struct RetailLoginInfo {
    std::string platformName;  ///< the channel's text key, empty when it has none
    bool isVisitor = false;
};

RoleInfo getRoleInfo();
SocialLoginInfo getSocailLoginInfo();
RetailLoginInfo getRetailLoginInfo();
bool isRetailLogin();
std::optional<std::int64_t> isRetailSocialLogin();
/// Whether the bound-account list holds an entry for `platform`.
bool isBound(const std::string& platform);

}  // namespace ost::scene::accountLogic
