#pragma once
// What the login road needs of the world around it: the publishing SDK's facade, the native key exchange, the
// session's records, the frame's wrappers and the screens above. Each is a small typed hook.
//
// The launcher fills one `LoginHooks` and lends it to the client (`client.provide(hooks)`); it outlives every
// release. `missingHooks()` names the empty ones, so that a test can prove that none is left out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "sdks/customer/admonitor.hpp"
#include "sdks/sdkRecords.hpp"
#include "session/login/loginRecords.hpp"

namespace ost::platform {
class NativeBridge;
}
namespace ost::frame {
class Client;
}

namespace ost::session {

/// The game's callbacks for the SDK's start; the launcher hands them to the facade's `init` with the version table.
struct SdkStart {
    /// An account is logged in; `isUpdate` is the update state the SDK found, when it found one.
    std::function<void(std::optional<std::int64_t> isUpdate)> loginCallback;
    std::function<void()> logoutCallback;
    std::function<void()> backKeyCallback;
    std::function<void()> createLoding;
    std::function<void()> cancelLoading;
    std::function<void(const std::string& text)> showEnterAlert;
};

/// A scene change of the login road, with the parameters the login's scenes take.
struct SceneRequest {
    std::string name;
    bool isLogin = false;            ///< the hub, entered from a login
    bool isFirstCreateRole = false;  ///< role creation, opened by the login scene
    /// Role creation starts the red-point poll with it once the role is founded.
    std::function<void()> callLoopFunc15000;
    /// The options of the logout that led here (the login scene ignores them).
    std::optional<std::int64_t> isUpdate;
};

struct LoginHooks {
    // The SDK's facade.
    std::function<std::string()> getUid;
    std::function<std::string()> getToken;
    std::function<std::string()> getDeviceId;
    std::function<std::int64_t()> getRetailId;
    std::function<std::int64_t()> getAppId;
    std::function<std::optional<sdks::RouteInfo>()> getRoute;
    /// With an id the route's entry for it; without one the server record in use.
    std::function<std::optional<sdks::ServerInfo>(std::optional<std::string> id)> getServerInfo;
    std::function<void(const std::string& id)> setServerInfo;
    /// 0 when the server is in maintenance, else 1.
    std::function<int(std::optional<std::string> id)> getServerState;
    /// The account record (its `IsAdult`: 2 minor, 1 adult, 0 unverified).
    std::function<std::optional<sdks::AccountInfo>()> getAccountInfo;
    /// "type" the device model, "OS" the system.
    std::function<std::string(std::string_view kind)> getDeviceInfo;
    std::function<std::string()> getLoginPlatform;
    /// "visitor" when the retail channel's account is a visitor's; nullopt when the channel reports none.
    std::function<std::optional<std::string>()> getThirdAccType;
    /// Starts a social login ("login") or a binding ("bind") of `platform`; the outcome comes through the SDK's
    /// login callback, which leads through a logout to a new login.
    std::function<void(const std::string& platform, const std::string& kind, bool isChange)> socialLogin;
    /// Logs out of the social platform and logs the device account in.
    std::function<void()> deviceLogin;
    /// The customer-service contacts of the route (an empty list when it names none).
    std::function<std::vector<std::string>()> getContactInfo;
    std::function<void(SdkStart start)> init;
    std::function<void(const sdks::RoleBasicInfo& role)> roleLogin;
    std::function<void(const sdks::AdCustomEvent& event)> ADcustom;
    /// The SDK's leave-the-game question.
    std::function<void()> exitGame;
    /// Empties the SDK archive's server and order lists (before a move to another region).
    std::function<void()> cleanEnv;
    std::function<bool()> isIphoneOS;
    /// The installation's id for the game server ("X-Client-ID").
    std::function<std::string()> getHeaderUUID;
    /// The hot-update version in force, 0 when none.
    std::function<std::int64_t()> hotVersion;

    /// The native side of the key exchange (release builds).
    platform::NativeBridge* native = nullptr;

    // The session's records.
    /// Stores the login record (the role id and the logged-in flag follow it).
    std::function<void(const json::object& record)> storeLoginRecord;
    /// True when the server's tables are older than the feature `key` needs.
    std::function<bool(std::string_view key)> getIsCompatible;
    std::function<void(const std::string& url)> setDownloadUrl;
    /// Seconds played in the last visit of this account to this server.
    std::function<std::int64_t()> getPlayTime;
    /// Records the end of play under the ids of the last login.
    std::function<void()> savePlayTime;
    /// The archive's server history, newest first; an archive without one gains an empty one and is saved.
    std::function<std::vector<ServerHistoryEntry>()> serverHistory;
    /// `Avatar` of the role's RoleBase (0: the role waits for its founding).
    std::function<std::int64_t()> roleAvatar;
    std::function<std::int64_t()> getRid;
    /// Writes a founded role's portrait (also as chat portrait), sex and name into RoleBase.
    std::function<void(const std::string& nickname, std::int64_t avatar, std::int64_t sex)> setFoundedRole;
    /// A milestone event ("role" 1 when a role is founded).
    std::function<void(const std::string& kind, std::int64_t value)> setEvent;
    std::function<void(const std::string& key, std::int64_t value)> setRedPoint;
    std::function<void()> after_login_initdata;
    std::function<void(std::optional<double> hours)> resetServerTimeDiff;
    /// Fetches the out-of-game notice; `done(published)` with whether a current document was found.
    std::function<void(std::function<void(bool published)> done)> requestNotice;
    /// Whether the notice fetched is to be shown.
    std::function<bool()> getIsShow;
    /// Opens the notice dialog; `leave` runs when the player leaves it.
    std::function<void(std::function<void()> leave)> showNotice;

    // The frame's wrappers and the root group.
    /// Cancels every recorded timer and every transition and empties the per-frame list.
    std::function<void()> cancelTimersAndTransitions;
    /// Removes every per-frame listener registered with the platform, newest first.
    std::function<void()> removeFrameListeners;
    /// Empties the root group (keeping it) and removes its guide layer.
    std::function<void()> cleanRootGroup;
    std::function<void()> playSkeleton;
    std::function<void()> removeBgGroup;
    /// Marks the open boards as uncountable until the hub opens.
    std::function<void()> setBoardCountInfinite;
    /// The device back key: true when the newest back-key listener ran (none runs during a guide).
    std::function<bool()> backKeyEvent;
    /// Relaunches the application onto the region in use.
    std::function<void()> relaunch;
    /// The root group's review-server flags, set by every server list.
    std::function<void(bool isInIos, bool isInAndroid)> setAuditServerFlags;
    std::function<void(std::optional<std::int64_t> lastRegionId)> setLastRegionId;
    /// Marks the relaunch onto the review server, so that the login scene logs in without a tap.
    std::function<void()> setAutoChangeAduitServer;

    // Screens.
    std::function<void(const SceneRequest& scene)> gotoScene;
    std::function<void(bool show)> sdkLoading;
    std::function<void(const std::string& text)> showConfirmBox;
    std::function<void(const json::object& record)> frozenDialog;
    /// The maintenance toast: no server can take a login now.
    std::function<void()> showMaintenance;
    std::function<void(const VersionInfo& info, std::optional<std::int64_t> isUpdate)> createUpdateView;
    /// Checks a player-given role name; on failure shows its own prompt and gives the message.
    std::function<std::optional<std::string>(const std::string& name)> checkNickname;
    std::function<void(const std::vector<std::string>& words)> promptSensitiveWord;
};

/// The hooks lent to `client`; throws when the launcher lent none (a wiring fault).
const LoginHooks& loginHooks(const frame::Client& client);

/// The names of the hooks that are empty.
std::vector<std::string> missingHooks(const LoginHooks& hooks);

}  // namespace ost::session
