#pragma once
// The local archive: the player's settings and the small per-device memories of the game, one JSON record in
// "gLocalConfig.data" with a digest side file. It is read once and lives as long as the client, across logouts;
// modules read and change it and call `save`.
//
// The archive keeps, per account and server, the play time of the last visit, the history of servers played and the
// features' sort and check-box flags. It remembers the ids of the last login, so that the end of play and the flags
// land on the account that was playing even after the login state has moved on.
//
// An archive whose digest does not match is not used: it is kept aside as "gLocalConfig.data.rejected" (with its
// side file) and a new archive with the defaults replaces it. Saves go through temporary files, so an interrupted save
// leaves the old or the new archive, never a torn one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::session {

struct ArchiveStore {
    json::object data;
    bool loaded = false;
    std::optional<std::string> rememberedUid, rememberedSid;
};

class ArchiveMod : public frame::Module {
public:
    static constexpr std::string_view kFileName = "gLocalConfig.data";
    static constexpr std::string_view kRejectedSuffix = ".rejected";

    /// The record itself, live and shared.
    json::object& getLocalData();
    /// One value read as T; nullopt when absent.
    template <class T>
    std::optional<T> get(std::string_view key) {
        const auto* v = getLocalData().if_contains(key);
        if (!v) return std::nullopt;
        return fromJson<T>(*v);
    }
    /// One raw value; nullptr when absent.
    const json::value* getLocalDataBykey(std::string_view key) { return getLocalData().if_contains(key); }
    void set(std::string_view key, json::value value) { getLocalData()[key] = std::move(value); }
    /// Writes the record and its side file; false when the write failed (the record in memory stays).
    bool save();

    /// Seconds played in the last visit of the current account to the current server; 0 when unknown or negative.
    std::int64_t getPlayTime();
    /// Kind 2 records the end of play, any other the start; unless `useRemembered`, the current ids are remembered
    /// first.
    void savePlayTime(int kind, bool useRemembered);
    /// Writes the features' flags under the remembered ids.
    void writeRankSort();
    /// Puts [uid, sid, name(, extra)] at the front of the server history, dropping an entry of the same ids.
    void putServerHistory(const std::string& uid, const std::string& sid, const std::string& name,
                          std::optional<json::value> extra = std::nullopt);

    /// The volumes and switches the archive creates.
    double volume() { return get<double>("volume").value_or(1); }
    double vocalVolume() { return get<double>("vocalVolume").value_or(1); }
    double nonVocalVolume() { return get<double>("nonVocalVolume").value_or(1); }

    const std::optional<std::string>& rememberedUid() const { return store().rememberedUid; }
    const std::optional<std::string>& rememberedSid() const { return store().rememberedSid; }

    /// A new archive's record.
    static json::object defaults();

protected:
    void onCreate() override;
    void onLogin(frame::Event& login) override;
    void onLogout() override;

private:
    ArchiveStore& store() const;
    void load();
    void addEventListener();

    /// This session's role logged in: only then are the features' sort flags its own to write at the logout. A
    /// restart makes a fresh session, whose modules would write their defaults over the flags just kept.
    bool heardLogin_ = false;
};

}  // namespace ost::session
