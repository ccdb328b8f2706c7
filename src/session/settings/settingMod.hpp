#pragma once
// The logic behind the settings screen: the skeletal-animation switch, the server list in pages of ten, the chat
// block list, action 14301 and the history entry of a server.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::session {

/// One page of the server list: positions from 1.
struct ServerPage {
    std::pair<std::size_t, std::size_t> index;
    std::map<std::size_t, sdks::ServerInfo> data;
};

class SettingMod : public frame::Module {
public:
    void setSkeletonOn(bool flag);
    bool getSkeletonOn();
    std::optional<sdks::ServerInfo> getCurrentServer() const;
    std::optional<std::int64_t> getSysTime() const;
    std::vector<sdks::ServerInfo> getTotalsServerDatas() const;
    std::map<std::int64_t, sdks::ServerInfo> getServerDataMapById() const;
    /// The page labels, last page first: 25 servers give "21-25", "11-20" and "1-10".
    std::vector<std::string> getServerLabels();
    /// The page of the label at `index` (from 1) of the last labels; nullopt for an index without label.
    std::optional<ServerPage> getDatasForLabels(std::size_t index = 1) const;

    void action12308(Callback<> onDone);
    const json::value& getBlockDatas() const { return blockList_; }
    struct CancelBlock {
        std::optional<std::int64_t> rid;
        std::optional<std::int64_t> isAll;
        json::value cancelList;
    };
    void action12309(const CancelBlock& params, Callback<const json::value&> callback);
    void action14301(Callback<const json::value&> callback);
    /// Puts [uid, serverId, "", extra] at the front of the archive's server history and saves it.
    void setSeverDatatoLocal(const std::string& serverId, json::value extra);
    void setSysTime(std::int64_t t) { sysTime_ = t; }

private:
    json::value blockList_;
    std::vector<std::pair<std::size_t, std::size_t>> labels_;
    std::int64_t sysTime_ = 0;
};

}  // namespace ost::session
