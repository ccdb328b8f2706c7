#include "sdks/file/archiveFile.hpp"

#include <filesystem>
#include <system_error>

#include "platform/files/folders.hpp"
#include "platform/native/native_bridge.hpp"
#include "sdks/configs/sdkState.hpp"

namespace ost::sdks {
namespace {

constexpr std::string_view kAccounts = "accounts";
constexpr std::string_view kOrder = "order";
constexpr std::string_view kRevezar = "revezar";

std::string textOf(const json::value& v) {
    std::string s;
    jsondetail::readString(v, s);
    return s;
}

// `accounts` elements match by their name; elements of other lists match as a whole.
bool matches(const json::value& element, std::string_view key, std::string_view listKey) {
    if (listKey == kAccounts) {
        return element.is_array() && !element.get_array().empty() && textOf(element.get_array()[0]) == key;
    }
    return element.is_string() ? element.get_string() == key : textOf(element) == key;
}

json::array& listAt(json::object& record, std::string_view listKey) {
    auto& slot = record[listKey];
    if (!slot.is_array()) slot = json::array{};
    return slot.get_array();
}

}  // namespace

json::value entryJson(const AccountEntry& entry) {
    json::array a{json::value(entry.account), json::value(entry.password)};
    std::int64_t status = 0;
    if (jsondetail::readInteger(json::value(entry.status), status) && !entry.status.empty())
        a.push_back(status);
    else
        a.push_back(json::value(entry.status));
    return a;
}

AccountEntry accountEntryOf(const json::value& v) {
    AccountEntry entry;
    if (!v.is_array()) return entry;
    const auto& a = v.get_array();
    if (a.size() > 0) entry.account = textOf(a[0]);
    if (a.size() > 1) entry.password = textOf(a[1]);
    if (a.size() > 2) {
        if (a[2].is_string()) {
            entry.status = std::string(a[2].get_string());
        } else {
            std::int64_t n = 0;
            if (jsondetail::readInteger(a[2], n)) entry.status = std::to_string(n);
        }
    }
    return entry;
}

ArchiveFile::ArchiveFile(const platform::Folders& folders, platform::NativeBridge& bridge)
    : folders_(folders), bridge_(bridge) {}

json::object ArchiveFile::fresh() {
    return {{"accounts", json::array{}}, {"servers", json::object{}}, {"order", json::object{}},
            {"isAppActive", 0},          {"isAllAccount", 0},         {"loginPlatform", kRevezar}};
}

std::optional<json::object> ArchiveFile::decode(const std::string& text) const {
    if (auto plain = parseJson(text); plain && plain->is_object()) return plain->get_object();
    if (!bridge_.has("aesDecrypt")) return std::nullopt;
    const auto deciphered = bridge_.aesDecrypt(text);
    if (deciphered.empty()) return std::nullopt;
    if (auto v = parseJson(deciphered); v && v->is_object()) return v->get_object();
    return std::nullopt;
}

void ArchiveFile::keepAside() {
    const auto from = folders_.resolve(kName, platform::BaseDir::Documents);
    if (!from) return;
    std::error_code ec;
    auto to = from->parent_path() / std::string(kDamagedName);
    for (int n = 1; std::filesystem::exists(to, ec); ++n)
        to = from->parent_path() / (std::string(kDamagedName) + "." + std::to_string(n));
    std::filesystem::rename(*from, to, ec);
    keptDamaged_ = !ec;
}

bool ArchiveFile::init() {
    if (record_) return true;
    if (const auto text = folders_.read(kName, platform::BaseDir::Documents)) {
        if (auto record = decode(*text)) {
            record_ = std::move(*record);
            return true;
        }
        keepAside();
    }
    record_ = fresh();
    save();
    return false;
}

const json::object& ArchiveFile::record() const {
    if (!record_) const_cast<ArchiveFile*>(this)->init();
    return *record_;
}

json::object& ArchiveFile::get() {
    init();
    return *record_;
}

bool ArchiveFile::save() {
    const auto& record = get();
    if (!bridge_.has("aesSecurity")) return false;
    const auto cipher = bridge_.aesSecurity(dumpJson(record));
    if (cipher.empty()) return false;
    return folders_.write(kName, cipher, platform::BaseDir::Documents, 0600);
}

void ArchiveFile::set(json::value value, std::string_view key) {
    get()[key] = std::move(value);
    save();
}

void ArchiveFile::add(std::string_view key, json::value value, std::string_view listKey) {
    auto& list = listAt(get(), listKey);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (matches(*it, key, listKey)) {
            list.erase(it);
            break;
        }
    }
    list.insert(list.begin(), std::move(value));
    while (list.size() > kMaxAccounts) list.pop_back();
    save();
}

void ArchiveFile::remove(std::string_view key, std::string_view listKey) {
    auto& list = listAt(get(), listKey);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (matches(*it, key, listKey)) {
            list.erase(it);
            break;
        }
    }
    save();
}

namespace {
std::string orderKey(const SdkState& state) {
    const auto& server = state.getServerInfo();
    return state.getTobrinAccount().value_or("") + "_" + (server ? server->id : std::string());
}
}  // namespace

void ArchiveFile::addOrder(const SdkState& state, json::value order) {
    auto& slot = get()[kOrder];
    if (!slot.is_object()) slot = json::object{};
    slot.get_object()[orderKey(state)] = std::move(order);
    save();
}

void ArchiveFile::deleteOrder(const SdkState& state) {
    auto* slot = get().if_contains(kOrder);
    if (!slot || !slot->is_object()) return;
    slot->get_object().erase(orderKey(state));
    save();
}

json::value ArchiveFile::getLocalOrder(const SdkState& state) {
    auto& slot = get()[kOrder];
    if (!slot.is_object()) slot = json::object{};
    if (const auto* order = slot.get_object().if_contains(orderKey(state))) return *order;
    return "";
}

std::int64_t ArchiveFile::integer(std::string_view key, std::int64_t fallback) {
    const auto* v = get().if_contains(key);
    std::int64_t n = fallback;
    if (v) jsondetail::readInteger(*v, n);
    return n;
}

bool ArchiveFile::appStartActive(std::string_view mode) {
    const bool active = integer("isAppActive") == 1;
    if (mode == "get" || active) return active;
    set(1, "isAppActive");
    return false;
}

json::value ArchiveFile::moreAccount() {
    const auto* v = get().if_contains("isAllAccount");
    return v ? *v : json::value(nullptr);
}

std::string ArchiveFile::getLgoinPlatform() { return text("loginPlatform").value_or(std::string(kRevezar)); }

std::optional<std::string> ArchiveFile::text(std::string_view key) const {
    const auto* v = record().if_contains(key);
    if (!v || v->is_null()) return std::nullopt;
    std::string s;
    if (!jsondetail::readString(*v, s)) return std::nullopt;
    return s;
}

void ArchiveFile::setText(std::string_view key, std::string value) { set(json::value(value), key); }

void ArchiveFile::removeKey(std::string_view key) {
    get().erase(key);
    save();
}

std::int64_t ArchiveFile::deviceId() const {
    const auto* v = record().if_contains("deviceID");
    std::int64_t n = 0;
    if (v) jsondetail::readInteger(*v, n);
    return n;
}

void ArchiveFile::setDeviceId(std::int64_t seconds) { set(seconds, "deviceID"); }

bool ArchiveFile::eventSent(std::string_view key) const {
    const auto* v = record().if_contains(key);
    std::int64_t n = 0;
    return v && jsondetail::readInteger(*v, n) && n == 1;
}

void ArchiveFile::markEventSent(std::string_view key) { set(1, key); }

bool ArchiveFile::appStartActive() const {
    const auto* v = record().if_contains("isAppActive");
    std::int64_t n = 0;
    return v && jsondetail::readInteger(*v, n) && n == 1;
}

void ArchiveFile::setAppStartActive() { appStartActive("set"); }

std::vector<AccountEntry> ArchiveFile::accounts() const {
    std::vector<AccountEntry> out;
    if (const auto* list = record().if_contains(kAccounts); list && list->is_array())
        for (const auto& element : list->get_array()) out.push_back(accountEntryOf(element));
    return out;
}

void ArchiveFile::replaceAccounts(std::vector<AccountEntry> accounts) {
    json::array list;
    for (const auto& entry : accounts) list.push_back(entryJson(entry));
    set(std::move(list), kAccounts);
}

void ArchiveFile::setIsAllAccount(std::string value) {
    std::int64_t n = 0;
    if (jsondetail::readInteger(json::value(value), n) && !value.empty())
        set(n, "isAllAccount");
    else
        set(json::value(value), "isAllAccount");
}

void ArchiveFile::clean() {
    auto& record = get();
    record["servers"] = json::object{};
    record[kOrder] = json::object{};
    record.erase("deviceToken");
    save();
}

}  // namespace ost::sdks
