#include "standin/userCentre.hpp"

#include <cctype>
#include <ctime>

#include "platform/crypto/crypto.hpp"

namespace ost::standin::userCentre {
namespace {

constexpr int kAdultAge = 18;

bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

json::object accepted(json::object fields) {
    fields["Stat"] = 0;
    return fields;
}

json::object refused(const std::string& info, json::object fields) {
    fields["Stat"] = 1;
    fields["Info"] = info;
    return fields;
}

json::object logIn(Call& call, const Account& account) {
    call.store.noteDevice(call.device(), account.uid);
    return accepted({{"Uid", account.uid},
                     {"Token", call.store.issueToken(account.uid)},
                     {"Account", account.name},
                     {"Status", static_cast<int>(account.status)},
                     {"IsAdult", account.adult},
                     {"IsExtraBonus", account.realName},
                     {"CellPhone", account.phone},
                     {"Email", account.email},
                     {"Msg", ""}});
}

Found accountNamed(Call& call, const std::string& name) {
    if (auto account = call.store.accountByName(name)) return {std::move(account), {}};
    return {std::nullopt, refused(call.say("账号不存在", "This account does not exist."))};
}

Found accountOfUid(Call& call) {
    std::int64_t uid = call.number("Uid");
    if (uid == 0) uid = call.number("uid");
    if (auto account = call.store.accountByUid(uid)) return {std::move(account), {}};
    return {std::nullopt, refused(call.say("账号不存在", "This account does not exist."))};
}

std::string freshName(Store& store, char letter) {
    for (;;) {
        std::string name(1, letter);
        for (unsigned char c : crypto::randomBytes(8)) name.push_back(static_cast<char>('0' + c % 10));
        if (!store.nameTaken(name)) return name;
    }
}

bool validName(const std::string& name) {
    if (name.size() < 6 || name.size() > 20) return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name) {
        if (!isAlnum(c)) return false;
    }
    return true;
}

bool validDigest(const std::string& digest) {
    if (digest.size() != 32) return false;
    for (char c : digest) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool proves(Call& call, const Account& account, const std::string& digest) {
    if (call.store.hasPassword(account.uid)) return call.store.checkPassword(account.uid, digest);
    return !account.device.empty() && account.device == call.device();
}

std::optional<int> adulthoodOf(const std::string& nric, const std::string& name, std::int64_t now) {
    if (name.empty() || nric.size() != 18) return std::nullopt;
    for (std::size_t i = 0; i < 17; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(nric[i]))) return std::nullopt;
    }
    if (!std::isdigit(static_cast<unsigned char>(nric[17])) && nric[17] != 'X' && nric[17] != 'x') return std::nullopt;
    const int year = std::stoi(nric.substr(6, 4));
    const int month = std::stoi(nric.substr(10, 2));
    const int day = std::stoi(nric.substr(12, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm today{};
    gmtime_r(&t, &today);
    const int thisYear = today.tm_year + 1900, thisMonth = today.tm_mon + 1;
    int age = thisYear - year;
    if (thisMonth < month || (thisMonth == month && today.tm_mday < day)) --age;
    return age >= kAdultAge ? 1 : 2;
}

}  // namespace ost::standin::userCentre
