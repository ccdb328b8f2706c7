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

bool Call::chinese() const {
    const std::string lang = text("lang");
    return lang.empty() || lang.rfind("zh", 0) == 0;
}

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
    actions_[{service, action}] = std::move(run);
}

void Registry::page(const std::string& path, Page page) { pages_[path] = std::move(page); }

const Service* Registry::serviceOfAct(const std::string& actName) const {
    const Service* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& service : services_) {
        for (const auto& name : service.actNames) {
            if (name == actName) return &service;
            if (name.empty() || name.back() != '*') continue;
            const std::string_view prefix(name.data(), name.size() - 1);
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
    return it == pages_.end() ? nullptr : &it->second;
}

}  // namespace ost::standin
