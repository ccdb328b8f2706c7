#pragma once
// What the hot update needs of the layers above the frame: the publishing SDK (its event reports, the retail id, the
// native storage check), the loading layer, the update server's addresses and the launcher's restart. The launcher
// lends them with `client.provide(hooks)`; `missingHooks` names any left empty, and an update run with a hook missing
// goes on as if that call had done nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ost::frame {

class Client;

/// The native storage check's answer.
struct StorageAnswer {
    bool statusCode = false;  ///< enough storage is free
    bool wifi = false;        ///< the device is on Wi-Fi
};

struct UpdaterHooks {
    /// The SDK's milestone report, sent once per installation.
    std::function<void(std::string_view eventId, std::string_view eventName)> ADcustom;
    /// The retail id of the SDK facade.
    std::function<std::int64_t()> getRetailId;
    /// The native storage check for `size`; it answers exactly once.
    std::function<void(std::int64_t size, std::function<void(const StorageAnswer&)> done)> checkStroage;
    /// The loading layer's marks: touches are blocked while one is held.
    std::function<void(std::string_view markName)> applyLoading;
    std::function<void(std::string_view markName)> giveBackLoading;
    /// The update server's base address, ending in "/": the first host without an index, else the host after
    /// `previousIndex` (1 to 3, wrapping).
    std::function<std::string(std::optional<int> previousIndex)> getUpdateUrl;
    /// Starts the game again from the launcher's start; the updater screen comes again.
    std::function<void()> restart;
    /// The device's platform name ("android", "ios", or the desktop's own).
    std::function<std::string()> platform;
};

/// The names of the hooks left empty.
std::vector<std::string> missingHooks(const UpdaterHooks& hooks);

/// The hooks lent to `client`; empty ones when none were lent.
const UpdaterHooks& updaterHooks(Client& client);

}  // namespace ost::frame
