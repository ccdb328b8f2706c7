/*
 * Keeps the server's lasting state as rows in SQLite and turns them into the Account, Server and
 * Role structs and JSON objects. Opening a store creates absent tables and seeds the server list
 * if it is empty; after that the methods read and write through the one connection db_. Ids for
 * accounts and roles are chosen here as the highest existing one plus one. Secrets go in through
 * slowHash or fastHash, so checks hash what the caller presents and compare digests. Optional
 * results are empty when no row matches, while SQL errors and broken constraints come out as
 * exceptions from Sqlite.
 */
#include "standin/store.hpp"

#include <openssl/evp.h>

#include <stdexcept>

#include "base/codings.hpp"
#include "platform/crypto/crypto.hpp"

namespace ost::standin {
namespace {

constexpr std::int64_t kFirstUid = 10001;
constexpr std::int64_t kFirstRoleId = 1000001;
// Stored password hashes do not record the number of rounds, so changing it makes the passwords in
// existing files stop matching.
constexpr int kHashRounds = 10000;
constexpr std::int64_t kCodeLifetime = 600;

// This runs at each opening, and IF NOT EXISTS leaves present tables as they are. A column added
// here therefore does not reach a file that already has the table. The UNIQUE and PRIMARY KEY
// clauses carry rules that the methods rely on: one role per account and server, one code per
// target, and the conflict targets of the upserts.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  uid INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, status INTEGER NOT NULL, device TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', real_name INTEGER NOT NULL DEFAULT 0,
  adult INTEGER NOT NULL DEFAULT 0, delete_at INTEGER NOT NULL DEFAULT 0,
  salt TEXT NOT NULL DEFAULT '', password_hash TEXT NOT NULL DEFAULT '', token_hash TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS accounts_token ON accounts(token_hash);
CREATE TABLE IF NOT EXISTS devices (device TEXT NOT NULL, uid INTEGER NOT NULL, used INTEGER NOT NULL,
  PRIMARY KEY (device, uid));
CREATE TABLE IF NOT EXISTS socials (platform TEXT NOT NULL, third_uid TEXT NOT NULL, uid INTEGER NOT NULL,
  PRIMARY KEY (platform, third_uid));
CREATE TABLE IF NOT EXISTS codes (target TEXT PRIMARY KEY, code_hash TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, at INTEGER NOT NULL,
  entry TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS servers (id INTEGER PRIMARY KEY, name TEXT NOT NULL, state INTEGER NOT NULL,
  priority INTEGER NOT NULL, random INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS roles (role_id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, server_id INTEGER NOT NULL,
  name TEXT NOT NULL, UNIQUE (uid, server_id));
CREATE TABLE IF NOT EXISTS feature_state (role_id INTEGER NOT NULL, feature TEXT NOT NULL, state TEXT NOT NULL,
  PRIMARY KEY (role_id, feature));
)";

// The servers of a fresh store, recommended one first.
const Server kDefaultServers[] = {
    {.id = 2, .name = "S2 Luoyang", .state = 1, .priority = 20},
    {.id = 1, .name = "S1 Chang'an", .state = 1, .priority = 10},
};

// readAccount reads these columns by position, so both must change together, and so must the list
// written out in accountsOfDevice.
const char kAccountColumns[] = "uid, name, status, device, phone, email, real_name, adult, delete_at";

Account readAccount(const SqlRow& row) {
    return {.uid = row.integer(0),
            .name = row.text(1),
            .status = static_cast<AccountStatus>(row.integer(2)),
            .device = row.text(3),
            .phone = row.text(4),
            .email = row.text(5),
            .realName = static_cast<int>(row.integer(6)),
            .adult = static_cast<int>(row.integer(7)),
            .deleteAt = row.integer(8)};
}

// Derives 32 bytes with PBKDF2 and returns them as hex. The salt goes in as its hex text, not as
// decoded bytes, so setPassword and checkPassword must both pass the stored text unchanged.
std::string slowHash(const std::string& secret, const std::string& salt) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), sizeof out, out) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return crypto::toHex(std::string_view(reinterpret_cast<const char*>(out), sizeof out));
}

// Unsalted, so the same input gives the same digest and a token or code can be found by comparing
// it in SQL. slowHash cannot serve for that, as its result depends on the row's salt.
std::string fastHash(const std::string& secret) { return crypto::digestHex(crypto::Digest::Sha256, secret); }

}  // namespace

// Two characters come out for each byte, so 16 bytes make a text of 32 characters.
std::string randomHex(std::size_t bytes) { return crypto::toHex(crypto::randomBytes(bytes)); }

Store::Store(const std::filesystem::path& file) : db_(file) { createSchema(); }

void Store::createSchema() {
    db_.script(kSchema);
    bool empty = true;
    db_.query("SELECT 1 FROM servers LIMIT 1", {}, [&](const SqlRow&) { empty = false; });
    // Seeding only an empty table keeps the states written by setServerState when an existing file
    // is opened again.
    if (!empty) return;
    for (const auto& server : kDefaultServers) {
        db_.run("INSERT INTO servers (id, name, state, priority, random) VALUES (?, ?, ?, ?, ?)",
                {server.id, server.name, std::int64_t{server.state}, server.priority, std::int64_t{server.random}});
    }
}

// The condition is pasted into the SQL, so callers pass fixed text there and put values in
// `params`. Should several rows match, the last one read wins; the conditions used here match at
// most one row, by a unique column or by LIMIT 1.
std::optional<Account> Store::oneAccount(std::string_view where, const std::vector<SqlValue>& params) {
    std::optional<Account> found;
    const std::string sql = std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + std::string(where);
    db_.query(sql, params, [&](const SqlRow& row) { found = readAccount(row); });
    return found;
}

std::optional<Account> Store::accountByUid(std::int64_t uid) { return oneAccount("uid = ?", {uid}); }

std::optional<Account> Store::accountByName(const std::string& name) { return oneAccount("name = ?", {name}); }

std::optional<Account> Store::accountOfDevice(const std::string& device) {
    // Accounts without a device store an empty one, so an empty search would find some unrelated
    // account.
    if (device.empty()) return std::nullopt;
    return oneAccount("device = ? ORDER BY uid LIMIT 1", {device});
}

std::optional<Account> Store::accountBySocial(const std::string& platform, const std::string& thirdUid) {
    if (thirdUid.empty()) return std::nullopt;
    // Without a platform, the same third uid may exist on several networks, and LIMIT 1 settles on
    // one of them. When no link matches, the subquery yields NULL, which equals no uid, and the
    // result is empty.
    if (platform.empty()) return oneAccount("uid = (SELECT uid FROM socials WHERE third_uid = ? LIMIT 1)", {thirdUid});
    return oneAccount("uid = (SELECT uid FROM socials WHERE platform = ? AND third_uid = ?)", {platform, thirdUid});
}

bool Store::nameTaken(const std::string& name) { return accountByName(name).has_value(); }

Account Store::createAccount(Account account, const std::optional<std::string>& passwordDigest) {
    std::int64_t uid = kFirstUid;
    db_.query("SELECT MAX(uid) FROM accounts", {}, [&](const SqlRow& row) {
        // MAX over an empty table still returns one row, holding NULL. The first account thus
        // keeps 10001, and the next one gets 10002.
        if (!row.isNull(0)) uid = row.integer(0) + 1;
    });
    account.uid = uid;
    // A name already in use breaks the UNIQUE constraint and makes run() throw. The columns left
    // out, among them the deletion time, password and token, start from their defaults.
    db_.run(
        "INSERT INTO accounts (uid, name, status, device, phone, email, real_name, adult) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {account.uid, account.name, static_cast<std::int64_t>(account.status), account.device, account.phone,
         account.email, std::int64_t{account.realName}, std::int64_t{account.adult}});
    if (passwordDigest) setPassword(uid, *passwordDigest);
    return account;
}

// Overwrites all the listed columns, so the caller should pass a complete Account, normally one
// read from the store and then altered. Password and token are not part of it and stay as they
// are. An unknown uid changes nothing.
void Store::updateAccount(const Account& a) {
    db_.run(
        "UPDATE accounts SET name = ?, status = ?, device = ?, phone = ?, email = ?, real_name = ?, adult = ?, "
        "delete_at = ? WHERE uid = ?",
        {a.name, static_cast<std::int64_t>(a.status), a.device, a.phone, a.email, std::int64_t{a.realName},
         std::int64_t{a.adult}, a.deleteAt, a.uid});
}

void Store::setPassword(std::int64_t uid, const std::string& passwordDigest) {
    // A fresh salt for each change means that setting the same password twice stores different
    // hashes. The salt is written in the same statement as the hash, since one is useless without
    // the other.
    const std::string salt = randomHex(16);
    db_.run("UPDATE accounts SET salt = ?, password_hash = ? WHERE uid = ?",
            {salt, slowHash(passwordDigest, salt), uid});
}

bool Store::checkPassword(std::int64_t uid, const std::string& passwordDigest) {
    std::string salt, hash;
    db_.query("SELECT salt, password_hash FROM accounts WHERE uid = ?", {uid}, [&](const SqlRow& row) {
        salt = row.text(0);
        hash = row.text(1);
    });
    // The hash stays empty both for an unknown uid and for an account without a password; either
    // gives false before the slow hash is computed.
    return !hash.empty() && slowHash(passwordDigest, salt) == hash;
}

bool Store::hasPassword(std::int64_t uid) {
    bool has = false;
    db_.query("SELECT 1 FROM accounts WHERE uid = ? AND password_hash <> ''", {uid},
              [&](const SqlRow&) { has = true; });
    return has;
}

void Store::purgeDeleted(std::int64_t now) {
    std::vector<std::int64_t> due;
    // The uids are collected first and dropped once the SELECT is finished, so no rows are deleted
    // from the table while it is being read. Zero means that no deletion is pending and is left
    // out; a deletion set for 500 is carried out at 500 but not at 499.
    db_.query("SELECT uid FROM accounts WHERE delete_at > 0 AND delete_at <= ?", {now},
              [&](const SqlRow& row) { due.push_back(row.integer(0)); });
    for (auto uid : due) dropAccount(uid);
}

void Store::dropAccount(std::int64_t uid) {
    db_.run("DELETE FROM devices WHERE uid = ?", {uid});
    db_.run("DELETE FROM socials WHERE uid = ?", {uid});
    // The states are found through the account's roles, so they must go before the roles do. The
    // accounts row goes last. Links and roles left behind could attach themselves to a later
    // account, because createAccount gives a uid out again when its highest holder was dropped.
    db_.run("DELETE FROM feature_state WHERE role_id IN (SELECT role_id FROM roles WHERE uid = ?)", {uid});
    db_.run("DELETE FROM roles WHERE uid = ?", {uid});
    db_.run("DELETE FROM accounts WHERE uid = ?", {uid});
}

void Store::noteDevice(const std::string& device, std::int64_t uid) {
    if (device.empty()) return;
    // `used` counts logins across all devices, so that the order holds within one second too.
    std::int64_t next = 1;
    db_.query("SELECT MAX(used) FROM devices", {}, [&](const SqlRow& row) {
        if (!row.isNull(0)) next = row.integer(0) + 1;
    });
    // A known pair of device and account gets the new number instead of a second row. If the
    // highest number is 7, this login gets 8 and the account moves to the front of
    // accountsOfDevice.
    db_.run("INSERT INTO devices (device, uid, used) VALUES (?, ?, ?) ON CONFLICT (device, uid) DO UPDATE SET used = ?",
            {device, uid, next, next});
}

void Store::forgetDevice(const std::string& device, std::int64_t uid) {
    db_.run("DELETE FROM devices WHERE device = ? AND uid = ?", {device, uid});
}

std::vector<Account> Store::accountsOfDevice(const std::string& device) {
    std::vector<Account> found;
    // The columns carry the prefix because uid exists in both tables; their order is the one that
    // readAccount expects.
    db_.query(
        "SELECT a.uid, a.name, a.status, a.device, a.phone, a.email, a.real_name, a.adult, a.delete_at "
        "FROM accounts a JOIN devices d ON d.uid = a.uid WHERE d.device = ? ORDER BY d.used DESC",
        {device}, [&](const SqlRow& row) { found.push_back(readAccount(row)); });
    return found;
}

void Store::linkSocial(const std::string& platform, const std::string& thirdUid, std::int64_t uid) {
    // A social identity belongs to one account at a time: linking it again moves it to the new
    // uid. An account may still hold several links.
    db_.run(
        "INSERT INTO socials (platform, third_uid, uid) VALUES (?, ?, ?) "
        "ON CONFLICT (platform, third_uid) DO UPDATE SET uid = ?",
        {platform, thirdUid, uid, uid});
}

std::vector<std::pair<std::string, std::string>> Store::socialsOf(std::int64_t uid) {
    std::vector<std::pair<std::string, std::string>> found;
    db_.query("SELECT platform, third_uid FROM socials WHERE uid = ? ORDER BY platform", {uid},
              [&](const SqlRow& row) { found.emplace_back(row.text(0), row.text(1)); });
    return found;
}

std::string Store::issueToken(std::int64_t uid) {
    const std::string token = randomHex(16);
    // Only the digest is stored, so the token can't be read back later and the caller must pass it
    // on now. Overwriting the column ends the previous token.
    db_.run("UPDATE accounts SET token_hash = ? WHERE uid = ?", {fastHash(token), uid});
    return token;
}

std::optional<std::int64_t> Store::uidOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    std::optional<std::int64_t> uid;
    db_.query("SELECT uid FROM accounts WHERE token_hash = ?", {fastHash(token)},
              [&](const SqlRow& row) { uid = row.integer(0); });
    return uid;
}

std::string Store::issueCode(const std::string& target, std::int64_t now, int digits) {
    std::string code;
    // Each random byte gives one digit by its remainder: 237 becomes '7'. The code is kept as
    // text, so leading zeros survive and the length is always `digits`.
    for (unsigned char c : crypto::randomBytes(static_cast<std::size_t>(digits))) code.push_back('0' + c % 10);
    db_.run(
        "INSERT INTO codes (target, code_hash, expires) VALUES (?, ?, ?) "
        "ON CONFLICT (target) DO UPDATE SET code_hash = ?, expires = ?",
        {target, fastHash(code), now + kCodeLifetime, fastHash(code), now + kCodeLifetime});
    return code;
}

bool Store::takeCode(const std::string& target, const std::string& code, std::int64_t now) {
    bool good = false;
    // The expiry second itself no longer counts: a code issued at 1000 expires at 1600 and is
    // accepted up to 1599. The row is deleted only after a match, so a mistyped code leaves the
    // right one usable.
    db_.query("SELECT 1 FROM codes WHERE target = ? AND code_hash = ? AND expires > ?", {target, fastHash(code), now},
              [&](const SqlRow&) { good = true; });
    if (good) db_.run("DELETE FROM codes WHERE target = ?", {target});
    return good;
}

void Store::forgetCode(const std::string& target) { db_.run("DELETE FROM codes WHERE target = ?", {target}); }

void Store::record(const std::string& kind, std::int64_t now, const json::object& entry) {
    db_.run("INSERT INTO journal (kind, at, entry) VALUES (?, ?, ?)", {kind, now, dumpJson(entry)});
}

std::vector<json::object> Store::records(const std::string& kind) {
    std::vector<json::object> found;
    // Sorting by id gives the order of insertion even for entries recorded within the same second.
    // Text that doesn't parse as a JSON object is skipped.
    db_.query("SELECT entry FROM journal WHERE kind = ? ORDER BY id", {kind}, [&](const SqlRow& row) {
        auto value = parseJson(row.text(0));
        if (value && value->is_object()) found.push_back(value->get_object());
    });
    return found;
}

std::vector<Server> Store::servers() {
    std::vector<Server> found;
    // The highest priority comes first, and equal priorities fall back to the id so that the order
    // is stable.
    db_.query("SELECT id, name, state, priority, random FROM servers ORDER BY priority DESC, id", {},
              [&](const SqlRow& row) {
                  found.push_back({.id = row.integer(0),
                                   .name = row.text(1),
                                   .state = static_cast<int>(row.integer(2)),
                                   .priority = row.integer(3),
                                   .random = static_cast<int>(row.integer(4))});
              });
    return found;
}

void Store::setServerState(std::int64_t id, int state) {
    db_.run("UPDATE servers SET state = ? WHERE id = ?", {std::int64_t{state}, id});
}

Role Store::createRole(std::int64_t uid, std::int64_t serverId, const std::string& name) {
    // Numbered like the accounts, over all servers together: the first role gets 1000001. A second
    // role for the same account and server breaks the UNIQUE constraint, so run() throws; callers
    // can ask roleOf first.
    std::int64_t roleId = kFirstRoleId;
    db_.query("SELECT MAX(role_id) FROM roles", {}, [&](const SqlRow& row) {
        if (!row.isNull(0)) roleId = row.integer(0) + 1;
    });
    db_.run("INSERT INTO roles (role_id, uid, server_id, name) VALUES (?, ?, ?, ?)", {roleId, uid, serverId, name});
    return {.roleId = roleId, .uid = uid, .serverId = serverId, .name = name};
}

std::optional<Role> Store::roleOf(std::int64_t uid, std::int64_t serverId) {
    std::optional<Role> found;
    db_.query("SELECT role_id, name FROM roles WHERE uid = ? AND server_id = ?", {uid, serverId},
              [&](const SqlRow& row) {
                  found = Role{.roleId = row.integer(0), .uid = uid, .serverId = serverId, .name = row.text(1)};
              });
    return found;
}

std::optional<Role> Store::roleById(std::int64_t roleId) {
    std::optional<Role> found;
    db_.query("SELECT uid, server_id, name FROM roles WHERE role_id = ?", {roleId}, [&](const SqlRow& row) {
        found = Role{.roleId = roleId, .uid = row.integer(0), .serverId = row.integer(1), .name = row.text(2)};
    });
    return found;
}

void Store::renameRole(std::int64_t roleId, const std::string& name) {
    db_.run("UPDATE roles SET name = ? WHERE role_id = ?", {name, roleId});
}

bool Store::roleNameTaken(std::int64_t serverId, const std::string& name, std::int64_t exceptRoleId) {
    bool taken = false;
    // The excepted id lets a role keep its own name when renaming. Ids start at 1000001, so
    // passing 0 excludes no role, which suits a check made before the role exists.
    db_.query("SELECT 1 FROM roles WHERE server_id = ? AND name = ? AND role_id <> ?", {serverId, name, exceptRoleId},
              [&](const SqlRow&) { taken = true; });
    return taken;
}

std::optional<json::object> Store::featureState(std::int64_t roleId, const std::string& feature) {
    std::optional<json::object> found;
    db_.query("SELECT state FROM feature_state WHERE role_id = ? AND feature = ?", {roleId, feature},
              [&](const SqlRow& row) {
                  auto value = parseJson(row.text(0));
                  // A stored text that isn't a JSON object leaves the result empty, so the caller
                  // sees the same as for a role that has no state yet.
                  if (value && value->is_object()) found = value->get_object();
              });
    return found;
}

void Store::setFeatureState(std::int64_t roleId, const std::string& feature, const json::object& state) {
    // Serialized once because it is bound twice, for the insert and for the update on conflict.
    // The new state replaces the old one whole; nothing is merged.
    const std::string text = dumpJson(state);
    db_.run(
        "INSERT INTO feature_state (role_id, feature, state) VALUES (?, ?, ?) "
        "ON CONFLICT (role_id, feature) DO UPDATE SET state = ?",
        {roleId, feature, text, text});
}

}  // namespace ost::standin
