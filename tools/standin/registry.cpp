/*
 * Reads request fields for the actions and keeps the tables in which features register their
 * services, actions, pages and shares. Registering under a name already in use replaces the
 * earlier entry. Lookups give pointers into these tables, or null when nothing matches, so
 * registration belongs before the lookups: adding a service can move the others in memory. The
 * shares run one after another over a single record, in the order of the feature names.
 */
#include "standin/registry.hpp"

namespace ost::standin {

std::string Call::text(std::string_view key) const {
    std::string out;
    if (const auto* v = data.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

std::int64_t Call::number(std::string_view key, std::int64_t fallback) const {
    std::int64_t out = fallback;
    if (const auto* v = data.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::string Call::device() const {
    std::string id = text("SdkDeviceId");
    return id.empty() ? text("DeviceId") : id;
}

namespace {

/// The language that a request names: the user centre's requests name it `lang`, the game server's `Lang`.
std::string languageOf(const Call& call) {
    std::string lang = call.text("lang");
    return lang.empty() ? call.text("Lang") : lang;
}

}  // namespace

bool Call::chinese() const {
    const std::string lang = languageOf(*this);
    // A request that names no language counts as Chinese. The prefix test also takes regional
    // forms such as "zh-CN", while arabic() accepts exactly "ar"; whatever is neither is answered
    // in English.
    return lang.empty() || lang.rfind("zh", 0) == 0;
}

bool Call::arabic() const { return languageOf(*this) == "ar"; }

// A plain string is returned as it stands. For an object the client's language is tried, then
// "en"; a missing name, another type or an object without either form gives an empty string.
std::string Call::nameIn(const json::object& record, std::string_view key) const {
    const auto* name = record.if_contains(key);
    if (!name) return {};
    if (name->is_string()) return std::string(name->get_string());
    if (!name->is_object()) return {};
    const auto& forms = name->get_object();
    const auto form = [&](std::string_view lang) -> const json::string* {
        const auto* text = forms.if_contains(lang);
        return text && text->is_string() ? &text->get_string() : nullptr;
    };
    const auto* wanted = form(chinese() ? "zh" : arabic() ? "ar" : "en");
    if (!wanted) wanted = form("en");
    return wanted ? std::string(*wanted) : std::string();
}

// A replaced service keeps its place in the list, which matters because serviceOfAct() settles
// ties by that order.
void Registry::service(Service service) {
    for (auto& known : services_) {
        if (known.name == service.name) {
            known = std::move(service);
            return;
        }
    }
    services_.push_back(std::move(service));
}

void Registry::action(const std::string& service, const std::string& action, Action run) {
    // The key is the pair of names and the service is not looked up, which is why an action may be
    // declared before its service.
    actions_[{service, action}] = std::move(run);
}

void Registry::actions(const std::string& service, std::initializer_list<std::pair<const char*, Action>> list) {
    for (const auto& [id, run] : list) action(service, id, run);
}

void Registry::page(const std::string& path, Page page) { pages_[path] = std::move(page); }

void Registry::loginShare(const std::string& feature, LoginShare share) { loginShares_[feature] = std::move(share); }

void Registry::redPoints(const std::string& feature, RedPointsOf points) { redPoints_[feature] = std::move(points); }

json::object Registry::loginRecord(Call& call, const Role& role) const {
    json::object record;
    // Every share writes into the same record, so a later feature sees the fields of the earlier
    // ones and could overwrite them.
    for (const auto& [feature, share] : loginShares_) share(call, role, record);
    return record;
}

void Registry::pollShare(const std::string& feature, RedPointsOf keys) { pollShares_[feature] = std::move(keys); }

json::object Registry::pollOf(Call& call, const Role& role) const {
    json::object keys;
    for (const auto& [feature, add] : pollShares_) add(call, role, keys);
    return keys;
}

void Registry::answerShare(const std::string& feature, AnswerShare share) { answerShares_[feature] = std::move(share); }

void Registry::addAnswerShares(Call& call, const Role& role, json::object& data) const {
    for (const auto& [feature, add] : answerShares_) add(call, role, data);
}

json::object Registry::redPointsOf(Call& call, const Role& role) const {
    json::object points;
    for (const auto& [feature, add] : redPoints_) add(call, role, points);
    return points;
}

// An exact name returns at once, even when a pattern matched before it. Among patterns the longest
// prefix wins: for "abc", "ab*" beats "a*" in whichever order they were registered, and of two
// equal prefixes the first stays.
const Service* Registry::serviceOfAct(const std::string& actName) const {
    const Service* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& service : services_) {
        for (const auto& name : service.actNames) {
            if (name == actName) return &service;
            if (name.empty() || name.back() != '*') continue;
            const std::string_view prefix(name.data(), name.size() - 1);
            // The null test lets a bare "*" match: its prefix has length 0, which is never greater
            // than bestLength, so it serves as the last resort.
            if (actName.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
                best = &service;
                bestLength = prefix.size();
            }
        }
    }
    return best;
}

const Action* Registry::findAction(const std::string& service, const std::string& action) const {
    auto it = actions_.find({service, action});
    return it == actions_.end() ? nullptr : &it->second;
}

const Page* Registry::findPage(const std::string& path) const {
    auto it = pages_.find(path);
    if (it != pages_.end()) return &it->second;
    // A page registered as "<folder>/*" answers every path below the folder.
    for (const auto& [key, page] : pages_)
        if (key.ends_with("/*") && path.starts_with(std::string_view(key).substr(0, key.size() - 1))) return &page;
    return nullptr;
}

void Registry::controlOp(const std::string& op, Action run) { controlOps_[op] = std::move(run); }

const Action* Registry::findControlOp(const std::string& op) const {
    const auto it = controlOps_.find(op);
    return it == controlOps_.end() ? nullptr : &it->second;
}

}  // namespace ost::standin
