#pragma once
// What the user centre's actions share: the shape of its answers and the account record it hands out.
// An accepted answer has `Stat` 0; a refused one a non-zero `Stat` and the message `Info`.

#include <optional>
#include <string>

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::userCentre {

inline constexpr const char* kService = "userCentre";

json::object accepted(json::object fields = {});
json::object refused(const std::string& info, json::object fields = {});

/// The account record of a login or registration, with a fresh token; notes the device that logged in.
json::object logIn(Call& call, const Account& account);

/// The account of a request's field, refusing with a message when there is none.
struct Found {
    std::optional<Account> account;
    json::object refusal;
};
Found accountNamed(Call& call, const std::string& name);
/// The account that the request names by `Uid` (or `uid`).
Found accountOfUid(Call& call);

/// A new account name that the account rules accept: `letter` and eight digits.
std::string freshName(Store& store, char letter);
/// True when `name` may be an account name: 6 to 20 letters and digits, beginning with a letter.
bool validName(const std::string& name);
/// True when `digest` has the form of the client's salted password digest (32 hex digits).
bool validDigest(const std::string& digest);
/// Proves a named account by its salted password digest. A device account that has no password yet is proved only
/// by its own device.
bool proves(Call& call, const Account& account, const std::string& digest);

/// The real-name state of an identity number: 1 when it has the form of an 18-character identity number, whose
/// birth date then decides adulthood (1 adult, 2 minor); nullopt when it is not such a number.
std::optional<int> adulthoodOf(const std::string& nric, const std::string& name, std::int64_t now);

}  // namespace ost::standin::userCentre
