#pragma once
// The wife competition: the beauty courtyard where players open rooms with one of their beauties. The module keeps
// a window of at most 72 rooms, loaded from the server in batches of 18 and cut into pages of 6, drops rooms whose
// time is over, turns log entries into texts with a colour, and wraps the actions 18104 to 18111. It also carries
// 18100, with which other features report a finished feature introduction.
//
// What callers may rely on:
// - The window covers `roomListStartIndex` to `roomListEndIndex` (from 1) without gaps; both are 0 while it is
//   empty. A room met again is updated in place, never doubled.
// - A forward load keeps the 72 highest indices; a load at the front pushes rooms in ahead and drops them from the
//   back. A batch without rooms changes nothing.
// - Everything is reset on load, on every login and whenever the courtyard is entered (18104).
// - A refused action stores nothing and calls no callback.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/wivesMod.hpp"

namespace ost::modules {

/// A room as the module reads it; `raw` is the whole record for the screens.
struct CompeteRoom {
    std::int64_t Id = 0;
    std::int64_t Type = 1;
    std::int64_t RoleId = 0;
    std::int64_t CreateTime = 0;
    json::value raw;
};
JSON_FIELDS(CompeteRoom, Id, Type, RoleId, CreateTime)

/// A log entry as the module reads it.
struct CompeteLog {
    std::int64_t Id = 0;
    std::int64_t Type = 0;
    std::int64_t RoleId = 0;
    std::int64_t BeautyId = 0;
    std::int64_t Position = 0;
    std::int64_t BeBeautyId = 0;
    std::int64_t BePosition = 0;
    std::optional<std::string> BeNickName;
    std::int64_t ProtectCount = 0;
};
JSON_FIELDS(CompeteLog, Id, Type, RoleId, BeautyId, Position, BeBeautyId, BePosition, BeNickName, ProtectCount)

/// The room window and its pages.
struct CompeteWindow {
    std::map<std::int64_t, CompeteRoom> roomList;               ///< window index -> room
    std::map<std::int64_t, std::vector<CompeteRoom>> pageList;  ///< page number -> up to 6 rooms
    std::int64_t roomListMaxLimit = 72;
    std::int64_t roomListStartIndex = 0;
    std::int64_t roomListEndIndex = 0;
    std::int64_t pageListStartIndex = 0;
    std::int64_t pageListEndIndex = 0;
    bool haveRoom = false;
    std::vector<RoleBeauty> wivesData;  ///< unlocked beauties by position, intimacy and charm, descending
};

/// The answer of 18104 and 18107 as the module reads it; `raw` is the whole answer for the screens.
struct CourtyardAnswer {
    std::optional<std::int64_t> DayBtyVsTimes;
    std::vector<json::value> RoomList;
    std::vector<CompeteLog> LogList;
    json::value raw;
};

/// The text and colour id of a log entry.
struct LogText {
    std::string text;
    int colorId = 0;
};

class WifeCompeteMod : public frame::Module {
public:
    void init();
    void setWivesData();
    const CompeteWindow& window() const { return window_; }
    std::optional<json::value> getServerData(const std::string& key) const;
    void setServerData(const std::string& key, json::value value) { serverData_[key] = std::move(value); }
    std::optional<json::value> getOtherData(const std::string& key) const;
    void setOtherData(const std::string& key, json::value value) { otherData_[key] = std::move(value); }
    /// True, and `haveRoom` set, when one of the rooms is the player's.
    bool judgeIsMyRoom(const std::vector<CompeteRoom>& rooms);
    void cleanAllExpiredRoom();
    /// How long a room of `type` stays open, in seconds (`Time` of `TcBeautyRoom`; 0 for an unknown type).
    std::int64_t roomLifetime(std::int64_t type);
    /// The text of a log entry shown for `room` (type 1 when absent); `popType` 1 or another value.
    std::optional<LogText> getLogTextCfg(const CompeteLog& entry, const std::optional<CompeteRoom>& room,
                                         int popType = 1);
    /// Merges a batch of rooms at window index `start`.
    void mergeRooms(const std::vector<json::value>& batch, std::int64_t start);

    void action18100(std::int64_t SysId, Callback<> done = {});
    void action18104(Callback<const CourtyardAnswer&> done = {});
    void action18105(std::int64_t RoomType, std::int64_t BeautyId, Callback<const json::value&> done = {});
    /// Loads rooms from window index `StartIndex` (from 1).
    void action18106(std::int64_t StartIndex, Callback<> done = {});
    void action18107(std::int64_t RoomId, std::int64_t LogId, bool notLoading, Callback<const CourtyardAnswer&> done);
    void action18108(std::int64_t RoomId, std::int64_t BeautyId, std::int64_t Pos, std::int64_t Method,
                     Callback<const json::value&> done = {});
    void action18109(std::int64_t RoomId, std::int64_t ProCount, Callback<const json::value&> done = {});
    void action18110(std::int64_t RoomId, std::int64_t Pos, Callback<const json::value&> done = {});
    void action18111(std::int64_t ShowId, Callback<const json::value&> done = {});

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void rebuildPages();
    std::optional<std::int64_t> indexOfRoom(std::int64_t id) const;

    CompeteWindow window_;
    std::map<std::string, json::value> serverData_;
    std::map<std::string, json::value> otherData_;
};

}  // namespace ost::modules
