/*
 * Holds the rules that go beyond plain storing: the adult mark and the server defaults are both
 * taken from the stored route. The route should therefore be set first, since `setRoute` does not
 * revisit an account record or server stored earlier.
 */
#include "sdks/configs/sdkState.hpp"

namespace ost::sdks {

namespace {
constexpr int kAdultSwitch = 7;
}

void SdkState::setTobrinAccountInfo(AccountInfo info) {
    if (getSwitchValue(kAdultSwitch) == 0) info.IsAdult = 1;
    accountInfo_ = std::move(info);
}

// The two slots can differ: with switch digit 7 at 0, a value of 2 leaves the record at 1 while
// `getIsAdult` returns 2.
void SdkState::setIsAdult(std::int64_t value) {
    if (accountInfo_) accountInfo_->IsAdult = getSwitchValue(kAdultSwitch) == 0 ? 1 : value;
    isAdult_ = value;
}

int SdkState::getSwitchValue(int position) const {
    if (!route_ || position < 1) return 0;
    const auto& text = route_->Root.switch_;
    if (static_cast<std::size_t>(position) > text.size()) return 0;
    const char c = text[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void SdkState::setServerInfo(ServerInfo& info) {
    if (route_) {
        const auto& root = route_->Root;
        // An absent optional stays absent; a field is filled when it is present but empty, or 0
        // for the port.
        if (info.http && info.http->empty()) info.http = root.serhttp;
        if (info.NoticeUrl && info.NoticeUrl->empty()) info.NoticeUrl = root.sernoticeurl;
        if (info.socket) {
            if (info.socket->server && info.socket->server->empty()) info.socket->server = root.sersocketip;
            if (info.socket->port && *info.socket->port == 0) info.socket->port = root.sersocketport;
        }
    }
    serverInfo_ = info;
}

ServerInfo* SdkState::getServerInfoById(std::string_view id) {
    if (!route_ || route_->Root.servers.empty()) return nullptr;
    auto& servers = route_->Root.servers;
    for (auto& server : servers)
        if (server.id == id) return &server;
    ServerInfo* merged = nullptr;
    for (auto& server : servers) {
        const auto ids = fromJsonText<std::vector<std::string>>(server.mergeIds);
        for (const auto& m : ids)
            if (m == id) merged = &server;  // a later match wins
    }
    // A non-null result does not prove a match. The pointer leads into the stored route, so don't
    // keep it across `setRoute`.
    return merged ? merged : &servers.back();
}

std::string SdkState::getOperateUrl(std::string_view operation, std::int64_t appId, std::int64_t retailId) const {
    return getTransactionUrl() + "/" + std::string(operation) + "/" + std::to_string(appId) + "/" +
           std::to_string(retailId);
}

}  // namespace ost::sdks
