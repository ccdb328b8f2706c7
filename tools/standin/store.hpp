#pragma once
// The stand-in's lasting state in one SQLite file: user-centre accounts with their devices, social links, tokens and
// verification codes; the game servers; roles and each feature's JSON state of a role.
//
// Passwords arrive as the client's salted digest and are kept only as a slow salted hash of it; tokens and codes are
// kept as digests. Not thread-safe: the server runs one action at a time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "standin/sqlite.hpp"

namespace ost::standin {

/// Register status of an account, as the client's account record names it.
enum class AccountStatus : int { Normal = 1, Quick = 2, Bound = 3, Third = 4, Locked = 5, Phone = 6, Email = 7 };

struct Account {
    std::int64_t uid = 0;
    std::string name;
    AccountStatus status = AccountStatus::Normal;
    std::string device;  ///< the device of a device account, which logs in by that device alone
    std::string phone;
    std::string email;
    int realName = 0;           ///< 1 verified, 0 none (the client's IsExtraBonus)
    int adult = 0;              ///< 1 adult, 2 minor, 0 unverified
    std::int64_t deleteAt = 0;  ///< when a requested deletion takes effect; 0 when none is pending
};

struct Server {
    std::int64_t id = 0;
    std::string name;
    int state = 1;  ///< 1 smooth, 2 full, 3 maintenance
    std::int64_t priority = 0;
    int random = 0;
};

struct Role {
    std::int64_t roleId = 0;
    std::int64_t uid = 0;
    std::int64_t serverId = 0;
    std::string name;
};

class Store {
public:
    /// Opens or creates the store; the file may be ":memory:".
    explicit Store(const std::filesystem::path& file);

    // Accounts
    std::optional<Account> accountByUid(std::int64_t uid);
    std::optional<Account> accountByName(const std::string& name);
    std::optional<Account> accountOfDevice(const std::string& device);  ///< the device account of a device
    /// The account linked to a social network's uid; an empty platform means any network.
    std::optional<Account> accountBySocial(const std::string& platform, const std::string& thirdUid);
    bool nameTaken(const std::string& name);
    /// Creates an account (its uid is chosen here); `passwordDigest` nullopt for one without password.
    Account createAccount(Account account, const std::optional<std::string>& passwordDigest);
    void updateAccount(const Account& account);
    void setPassword(std::int64_t uid, const std::string& passwordDigest);
    /// True when the account has a password and `passwordDigest` is it.
    bool checkPassword(std::int64_t uid, const std::string& passwordDigest);
    bool hasPassword(std::int64_t uid);
    /// Removes the accounts whose deletion fell due by `now`, with everything that hangs on them.
    void purgeDeleted(std::int64_t now);

    // Devices that used an account, newest first.
    void noteDevice(const std::string& device, std::int64_t uid);
    void forgetDevice(const std::string& device, std::int64_t uid);
    std::vector<Account> accountsOfDevice(const std::string& device);

    // Social links
    void linkSocial(const std::string& platform, const std::string& thirdUid, std::int64_t uid);
    /// (platform, third uid) of every link of an account.
    std::vector<std::pair<std::string, std::string>> socialsOf(std::int64_t uid);

    // Tokens: one current token per account; a new one replaces it.
    std::string issueToken(std::int64_t uid);
    /// The account whose current token this is.
    std::optional<std::int64_t> uidOfToken(const std::string& token);

    // Verification codes of `digits` digits, valid for ten minutes; a new code for a target replaces the old one.
    std::string issueCode(const std::string& target, std::int64_t now, int digits = 6);
    /// True when `code` is the target's valid code, which it then uses up.
    bool takeCode(const std::string& target, const std::string& code, std::int64_t now);
    void forgetCode(const std::string& target);

    // A journal of what clients reported (error logs, tracking, push tokens), by kind, oldest first.
    void record(const std::string& kind, std::int64_t now, const json::object& entry);
    std::vector<json::object> records(const std::string& kind);

    // Game servers
    std::vector<Server> servers();
    void setServerState(std::int64_t id, int state);

    // Roles and their per-feature state
    Role createRole(std::int64_t uid, std::int64_t serverId, const std::string& name);
    std::optional<Role> roleOf(std::int64_t uid, std::int64_t serverId);
    std::optional<Role> roleById(std::int64_t roleId);
    void renameRole(std::int64_t roleId, const std::string& name);
    /// True when another role of the server has this name.
    bool roleNameTaken(std::int64_t serverId, const std::string& name, std::int64_t exceptRoleId);
    std::optional<json::object> featureState(std::int64_t roleId, const std::string& feature);
    /// Whether roles start past the tutorial (a test's or the driver's choice); players' roles start with it.
    void setNewRolesPastTutorial(bool past) { newRolesPastTutorial_ = past; }
    bool newRolesPastTutorial() const { return newRolesPastTutorial_; }
    /// Whether the relic hunt and the horse race stay outside their dates until a role's window is set (the driver's
    /// choice, whose scripts set the windows they play); a player's stand-in runs them as its other events.
    void setLateEventsHeld(bool held) { lateEventsHeld_ = held; }
    bool lateEventsHeld() const { return lateEventsHeld_; }
    void setFeatureState(std::int64_t roleId, const std::string& feature, const json::object& state);

private:
    void createSchema();
    std::optional<Account> oneAccount(std::string_view where, const std::vector<SqlValue>& params);
    void dropAccount(std::int64_t uid);

    Sqlite db_;
    bool newRolesPastTutorial_ = false;
    bool lateEventsHeld_ = false;
};

/// A fresh random text of `bytes` random bytes in hex.
std::string randomHex(std::size_t bytes);

}  // namespace ost::standin
