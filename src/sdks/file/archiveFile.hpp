#pragma once
// "tobrin.json", the SDK's one lasting record, kept in the documents folder and enciphered at rest by the native
// side. The record lives in memory once loaded; every change is written at once, through a temporary file and a
// rename, so a crash never leaves half a file. An archive that can be neither read nor deciphered is moved aside
// (never overwritten) before a fresh one replaces it, so a quick account's only password copy survives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "sdks/file/sdkArchive.hpp"

namespace ost::platform {
class NativeBridge;
class Folders;
}  // namespace ost::platform

namespace ost::sdks {

class SdkState;

/// Most remembered own accounts.
inline constexpr std::size_t kMaxAccounts = 20;

class ArchiveFile : public SdkArchive {
public:
    static constexpr std::string_view kName = "tobrin.json";
    /// The name an unreadable archive is moved to (followed by a number when taken).
    static constexpr std::string_view kDamagedName = "tobrin.json.damaged";

    ArchiveFile(const platform::Folders& folders, platform::NativeBridge& bridge);

    /// Loads the record once; true when a stored record was read or the record was in memory already.
    bool init();
    /// The live record; a caller that changes it must `save`.
    json::object& get();
    /// record[key] = value, then saves (value first, as every caller passes it).
    void set(json::value value, std::string_view key);
    /// Enciphers and writes the whole record. False when nothing could be written (the file keeps its old content);
    /// the record is never written in clear text.
    bool save();
    /// In the list at `listKey`: drops the first element matching `key`, puts `value` first, keeps 20, saves.
    void add(std::string_view key, json::value value, std::string_view listKey);
    /// Drops the first element matching `key` from the list at `listKey`, saves.
    void remove(std::string_view key, std::string_view listKey);

    /// The pending purchase of the current account and server ("<account>_<server id>").
    void addOrder(const SdkState& state, json::value order);
    void deleteOrder(const SdkState& state);
    /// The pending order, or "" when there is none.
    json::value getLocalOrder(const SdkState& state);
    /// "get": whether the app-start report was sent. "set": true when it was already, else marks it and saves.
    bool appStartActive(std::string_view mode);
    json::value moreAccount();
    /// The remembered accounts, newest first.
    std::vector<AccountEntry> getLocalAccount() const { return accounts(); }
    std::string getLgoinPlatform();
    /// A field read leniently as an integer; `fallback` when absent.
    std::int64_t integer(std::string_view key, std::int64_t fallback = 0);

    // SdkArchive
    std::optional<std::string> text(std::string_view key) const override;
    void setText(std::string_view key, std::string value) override;
    void removeKey(std::string_view key) override;
    std::int64_t deviceId() const override;
    void setDeviceId(std::int64_t seconds) override;
    bool eventSent(std::string_view key) const override;
    void markEventSent(std::string_view key) override;
    bool appStartActive() const override;
    void setAppStartActive() override;
    std::vector<AccountEntry> accounts() const override;
    void replaceAccounts(std::vector<AccountEntry> accounts) override;
    void setIsAllAccount(std::string value) override;
    void clean() override;

    /// Whether an unreadable archive was moved aside by this load.
    bool keptDamaged() const { return keptDamaged_; }

private:
    static json::object fresh();
    std::optional<json::object> decode(const std::string& text) const;
    void keepAside();
    const json::object& record() const;

    const platform::Folders& folders_;
    platform::NativeBridge& bridge_;
    mutable std::optional<json::object> record_;
    bool keptDamaged_ = false;
};

/// One remembered account as the archive stores it: [name, password, status].
json::value entryJson(const AccountEntry& entry);
AccountEntry accountEntryOf(const json::value& v);

}  // namespace ost::sdks
