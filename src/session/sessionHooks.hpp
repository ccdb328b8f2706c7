#pragma once
// What the session's records need of the world around them: services that the launcher lends (the sound service,
// the dictionaries; downloads go through the network's requester) and the calls into the layers above (feature modules,
// the login road, screens).
//
// The launcher fills one `SessionHooks` and lends it to the client (`client.provide(hooks)`); it outlives every
// release, so a module made after a logout sees the same hooks. An empty hook is skipped and reported by
// `missingHooks()`, so that a test can prove that none is left out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "frame/dictionaries.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::platform {
class Audio;
}
namespace ost::frame {
class Client;
}

namespace ost::session {

/// The four attribute totals (force, intelligence, politics, charm) and their sum.
struct AttributeTotals {
    std::int64_t total = 0;
    std::int64_t attrs[4] = {0, 0, 0, 0};
};

/// A feature's sort and check-box flags kept per account and server in the local archive.
struct RankSort {
    std::optional<bool> stage;
    std::optional<bool> instance_signal;
    std::optional<bool> instance_global;
    std::optional<bool> alliance;
    std::optional<bool> stageTransiton;
    std::optional<json::value> exploreMysteryAccountedTime;
    std::optional<json::value> checkFlagOneKeyFind;
    std::optional<json::value> checkFlagUpgradeTen;
    std::optional<json::value> checkFlagOneKeyLove;
    std::optional<json::value> isOneKeyPush;
    std::optional<std::int64_t> ministerSorte;
};
JSON_FIELDS(RankSort, stage, instance_signal, instance_global, alliance, stageTransiton, exploreMysteryAccountedTime,
            checkFlagOneKeyFind, checkFlagUpgradeTen, checkFlagOneKeyLove, isOneKeyPush, ministerSorte)

struct SessionHooks {
    // Services.
    platform::Audio* audio = nullptr;
    const frame::Dictionaries* texts = nullptr;
    /// The injected random source: a number from 0 to n - 1.
    std::function<std::size_t(std::size_t n)> random;

    // The publishing SDK.
    std::function<void(std::int64_t rid)> setErrorLogInfo;
    std::function<void(const std::string& name)> eventTrack;
    /// The native side's social analytics; empty when the platform has none.
    std::function<void(const std::string& name)> FBEvent;
    std::function<std::vector<std::string>()> getSwitchLanguage;

    // The login road.
    std::function<void()> handleLogout;
    /// The red-point poll without continuation.
    std::function<void()> action15000;
    /// The hot update's question on resume: `restart` true when a newer patch restarts the application.
    std::function<void(std::function<void()> goOn)> isHangUpdate;
    /// The servers of the login state's server list, in list order, and the entry of the server in use.
    std::function<std::vector<sdks::ServerInfo>()> serverList;
    std::function<std::optional<sdks::ServerInfo>()> currentServer;
    /// The skeletal-animation switch of the running client.
    std::function<void(bool on)> setSkeletonSwitch;
    /// The chat module's block list.
    std::function<void(const json::value& shieldList)> refreshBlockList;
    /// Loads the interface and story dictionaries of the current language again.
    std::function<void()> loadDictionaries;
    /// The current scene's name.
    std::function<std::string()> currentScene;
    /// Recomputes the time utilities' zone offsets (on every resume).
    std::function<void()> resetTimeZones;
    /// The current user id and server id of the login state, as texts; empty before a login.
    std::function<std::string()> uid;
    std::function<std::string()> sid;

    // Screens.
    std::function<void(const std::string& key)> promptKey;
    std::function<void(const std::string& text)> prompt;
    std::function<bool()> getIsReverse;
    /// The root group's power-up roll from `from` to `to`.
    std::function<void(std::int64_t from, std::int64_t to)> showPower;

    // What features keep in the archive's sort flags, their login-time countdowns, their own red-point checks and
    // the counts of the unlock rules are registered by the features (`session/registries/`).
    /// The anti-addiction clock, started one second after a login.
    std::function<void()> antiAddictTimer;

    // Court, campaign and alliance figures for the power.
    std::function<AttributeTotals()> attributeTotals;
    std::function<void(std::int64_t beautyId)> unlockWife;
    std::function<void(std::int64_t overTime)> setGovernmentOverTime;
    std::function<void(const std::string& baseUrl)> setUniversalItemBaseUrl;
    /// The position (from 1) of a minister ('C') or wife ('B') in their configurations; nullopt when not there.
    std::function<std::optional<std::int64_t>(char kind, std::int64_t id)> portraitPosition;
    /// The start of the server day (midnight in the server's zone) that holds a stamp.
    std::function<std::int64_t(std::int64_t stamp)> getZeroTime;
    /// A date text of the server's zone to seconds (0 for no text).
    std::function<std::int64_t(const std::string& text)> dateToSec;
    /// The server's wall-clock date and time of a stamp, "YYYY-MM-DD HH:MM:SS".
    std::function<std::string(std::int64_t stamp)> secToDate;
    /// A duration as "HH:MM:SS", or days and hours once the hours pass `maxHours`.
    std::function<std::string(std::int64_t seconds, std::int64_t maxHours)> formatTime;
};

/// The hooks lent to `client`; empty ones when none were lent.
const SessionHooks& sessionHooks(const frame::Client& client);

/// The names of the hooks that are empty (the optional `FBEvent` aside).
std::vector<std::string> missingHooks(const SessionHooks& hooks);

}  // namespace ost::session
