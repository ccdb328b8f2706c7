#pragma once
// The SDK's lasting record ("tobrin.json") as the SDK's modules see it. The archive file keeps it enciphered in the
// documents folder; every setter writes the record at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ost::sdks {

/// One remembered own account: name, plain password, status (1 normal, 2 quick, 3 bound; "" when unknown).
struct AccountEntry {
    std::string account;
    std::string password;
    std::string status;
};

class SdkArchive {
public:
    virtual ~SdkArchive() = default;

    /// A text field ("headerUUID", "language", "loginPlatform", "deviceToken", "deviceToken_roleid" ...); nullopt
    /// when absent.
    virtual std::optional<std::string> text(std::string_view key) const = 0;
    virtual void setText(std::string_view key, std::string value) = 0;
    virtual void removeKey(std::string_view key) = 0;

    /// The substitute device id of the desktop, "deviceID"; 0 when absent.
    virtual std::int64_t deviceId() const = 0;
    virtual void setDeviceId(std::int64_t seconds) = 0;

    /// Whether a tracking event's once-only key holds 1, and setting it.
    virtual bool eventSent(std::string_view key) const = 0;
    virtual void markEventSent(std::string_view key) = 0;

    /// The install flag of the app-start report: "get" and "set".
    virtual bool appStartActive() const = 0;
    virtual void setAppStartActive() = 0;

    /// The remembered own accounts, newest first.
    virtual std::vector<AccountEntry> accounts() const = 0;
    /// Replaces the whole list (the user centre's own account list).
    virtual void replaceAccounts(std::vector<AccountEntry> accounts) = 0;
    virtual void setIsAllAccount(std::string value) = 0;

    /// Empties the server and order parts and drops the push token, then saves.
    virtual void clean() = 0;
};

}  // namespace ost::sdks
