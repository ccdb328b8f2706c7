// The wife competition's room window, pages, expiry and log texts.

#include "modules/court/wifeCompeteMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kRoomsPerPage = 6;
// The item of a room is this base plus the room type, so type 1 uses item 569 and type 2 item 570.
constexpr std::int64_t kRoomItemBase = 568;
constexpr std::int64_t kProtectItem = 572;
constexpr std::int64_t kSeatItem = 573;

struct RoomRow {
    std::int64_t Type = 0;
    std::int64_t Time = 0;
};
JSON_FIELDS(RoomRow, Type, Time)

struct PositionRow {
    std::int64_t LV = 0;
    std::string PositionName;
};
JSON_FIELDS(PositionRow, LV, PositionName)

std::int64_t pageOf(std::int64_t index) { return index <= 0 ? 0 : (index + kRoomsPerPage - 1) / kRoomsPerPage; }

}  // namespace

void WifeCompeteMod::init() {
    window_ = CompeteWindow{};
    // An empty first page stands ready, because mergeRooms returns at once on an empty batch and
    // would otherwise leave no page at all.
    window_.pageList[1] = {};
    serverData_.clear();
    otherData_.clear();
    setWivesData();
}

void WifeCompeteMod::setWivesData() {
    std::vector<RoleBeauty> wives;
    for (const RoleBeauty* b : mod<WivesMod>().get_wives_unlock()) wives.push_back(*b);
    std::stable_sort(wives.begin(), wives.end(), [](const RoleBeauty& a, const RoleBeauty& b) {
        if (a.position() != b.position()) return a.position() > b.position();
        if (a.intimacy() != b.intimacy()) return a.intimacy() > b.intimacy();
        return a.charm() > b.charm();
    });
    window_.wivesData = std::move(wives);
}

std::optional<json::value> WifeCompeteMod::getServerData(const std::string& key) const {
    const auto it = serverData_.find(key);
    return it == serverData_.end() ? std::nullopt : std::optional<json::value>(it->second);
}

std::optional<json::value> WifeCompeteMod::getOtherData(const std::string& key) const {
    const auto it = otherData_.find(key);
    return it == otherData_.end() ? std::nullopt : std::optional<json::value>(it->second);
}

bool WifeCompeteMod::judgeIsMyRoom(const std::vector<CompeteRoom>& rooms) {
    const std::int64_t me = mod<session::RoleMod>().getRid();
    for (const auto& room : rooms) {
        if (room.RoleId != me) continue;
        // The flag is set here but not cleared when the search finds nothing, so a hit in one
        // batch outlasts later batches without the player's own room.
        window_.haveRoom = true;
        return true;
    }
    return false;
}

std::optional<std::int64_t> WifeCompeteMod::indexOfRoom(std::int64_t id) const {
    for (const auto& [index, room] : window_.roomList)
        if (room.Id == id) return index;
    return std::nullopt;
}

// Pages follow the absolute index, not the start of the window. With rooms 9 to 20 held, pages 2
// to 4 are built: page 2 holds only 9 to 12, page 3 holds 13 to 18 and page 4 holds 19 and 20.
// Gaps in the index are skipped.
void WifeCompeteMod::rebuildPages() {
    auto& w = window_;
    w.pageList.clear();
    w.pageListStartIndex = pageOf(w.roomListStartIndex);
    w.pageListEndIndex = pageOf(w.roomListEndIndex);
    for (std::int64_t p = w.pageListStartIndex; p >= 1 && p <= w.pageListEndIndex; ++p) {
        auto& page = w.pageList[p];
        for (std::int64_t i = (p - 1) * kRoomsPerPage + 1; i <= p * kRoomsPerPage; ++i)
            if (const auto it = w.roomList.find(i); it != w.roomList.end()) page.push_back(it->second);
    }
}

void WifeCompeteMod::mergeRooms(const std::vector<json::value>& batch, std::int64_t s) {
    if (batch.empty()) return;
    auto& w = window_;
    auto& list = w.roomList;
    const std::int64_t limit = w.roomListMaxLimit;
    std::vector<CompeteRoom> rooms;
    for (const auto& raw : batch) {
        CompeteRoom room = fromJson<CompeteRoom>(raw);
        room.raw = raw;
        rooms.push_back(std::move(room));
    }
    auto& start = w.roomListStartIndex;
    auto& end = w.roomListEndIndex;
    // A batch that starts past the current end is appended; one that starts at or before it is
    // taken as lying in front. With the end at 0, a first batch with s = 1 is appended.
    if (end < s) {
        for (auto& room : rooms) {
            // A room already held is refreshed at its place, so an overlap between batches adds no
            // second copy.
            if (const auto at = indexOfRoom(room.Id)) {
                list[*at] = room;
                continue;
            }
            end += 1;
            // Slides the window once it is full. With a limit of 36, the room appended at 37 moves
            // the start to 2, and the erase after the loop then drops room 1.
            start = std::max<std::int64_t>(1, end - limit + 1);
            list[end] = room;
        }
        std::erase_if(list, [&](const auto& e) { return e.first < start || e.first > end; });
    } else {
        // Walked backwards, since each new room goes in front of the one handled before it; new
        // rooms thus end up in the batch's own order.
        for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
            if (const auto at = indexOfRoom(it->Id)) {
                list[*at] = *it;
            } else if (start > 1) {
                start -= 1;
                // The window keeps within its limit by giving up rooms at the far end: with a
                // limit of 36, moving the start from 10 to 9 lowers an end of 45 to 44.
                end = std::min(start + limit - 1, end);
                list[start] = *it;
            } else if (start == 1) {
                end = std::min(limit, end + 1);
                // There is no index below 1, so the rooms move up by one to free it. Running from
                // the top down keeps a room from being overwritten before it is copied; in a full
                // window the last one drops out.
                for (std::int64_t i = end; i >= 2; --i) {
                    if (const auto prev = list.find(i - 1); prev != list.end())
                        list[i] = prev->second;
                    else
                        list.erase(i);
                }
                list[1] = *it;
            }
        }
        std::erase_if(list, [&](const auto& e) { return e.first < start || e.first > start + limit - 1; });
    }
    // With a start of 0 rebuildPages would stop before its first page.
    if (start == 0) start = 1;
    rebuildPages();
}

std::int64_t WifeCompeteMod::roomLifetime(std::int64_t type) {
    for (const auto& row : mod<session::DataMod>().getTcData<RoomRow>("TcBeautyRoom"))
        if (row.Type == type) return row.Time;
    // An unknown type lives 0 seconds, so cleanAllExpiredRoom drops such a room as soon as its
    // CreateTime is reached.
    return 0;
}

void WifeCompeteMod::cleanAllExpiredRoom() {
    auto& w = window_;
    if (w.roomListEndIndex == 0) return;
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    // Runs from the end so that the rooms moved down have already been checked. With rooms 1 to 5
    // and 3 expired, 4 and 5 become 3 and 4 and the end becomes 4; the start stays.
    for (std::int64_t i = w.roomListEndIndex; i >= w.roomListStartIndex && i >= 1; --i) {
        const auto it = w.roomList.find(i);
        if (it == w.roomList.end() || it->second.CreateTime + roomLifetime(it->second.Type) > now) continue;
        for (std::int64_t j = i; j < w.roomListEndIndex; ++j) {
            if (const auto next = w.roomList.find(j + 1); next != w.roomList.end())
                w.roomList[j] = next->second;
            else
                w.roomList.erase(j);
        }
        w.roomList.erase(w.roomListEndIndex);
        w.roomListEndIndex -= 1;
    }
    rebuildPages();
}

std::optional<LogText> WifeCompeteMod::getLogTextCfg(const CompeteLog& entry, const std::optional<CompeteRoom>& room,
                                                     int popType) {
    if (entry.Type < 1 || entry.Type > 6) return std::nullopt;
    const auto& texts = client().dictionaries();
    const std::int64_t t = room ? room->Type : 1;
    const std::string roomText(texts.langFile("WifeCompeteScene_OpenRoomDialog_Txt" + std::to_string(t)));
    const std::string artText(texts.langFile("WifeCompeteScene_RoomDialog_Art" + std::to_string(t)));
    const auto itemName = [this](std::int64_t id) {
        const auto* cfg = mod<ItemMod>().getItemCfg(id);
        return cfg ? cfg->Name : std::string();
    };
    const auto beautyName = [this](std::int64_t id) {
        const auto* row = mod<WivesMod>().get_wives_setting(id == 0 ? 1 : id);
        return row ? row->Name : std::string();
    };
    const auto positionName = [this](std::int64_t rank) {
        const auto& rows = mod<session::DataMod>().getTcData<PositionRow>("TcBeautyPosition");
        for (const auto& row : rows)
            if (row.LV == (rank == 0 ? 1 : rank)) return row.PositionName;
        return rows.empty() ? std::string() : rows.front().PositionName;
    };
    const std::string beNickname = entry.BeNickName.value_or("");
    // Type 6 shares the text of type 4, and both get their arguments in the default case.
    std::string key = "WifeCompeteScene_RoomDialog_Log" + std::to_string(entry.Type == 6 ? 4 : entry.Type);
    frame::TextArgMap args;
    switch (entry.Type) {
        case 1:
            args = {{"name", itemName(kRoomItemBase + t)}, {"room", roomText}, {"art", artText}};
            break;
        case 2:
            args = {{"art", artText}, {"room", roomText}};
            break;
        case 3:
            args = {{"wifename", beautyName(entry.BeautyId)},
                    {"position", positionName(entry.Position)},
                    {"beNickname", beNickname},
                    {"bewifename", beautyName(entry.BeBeautyId)},
                    {"beposition", positionName(entry.BePosition)}};
            break;
        case 5:
            args = {{"name", itemName(kSeatItem)}, {"beNickname", beNickname}, {"room", roomText}};
            break;
        default: {
            const auto* cfg = mod<ItemMod>().getItemCfg(kProtectItem);
            // AddNum is multiplied by the protect count, with a count of 0 taken as one. An AddNum
            // of 1800 and a count of 3 give 5400 seconds, shown as 90 whole minutes.
            const double seconds =
                double(cfg ? cfg->AddNum : 0) * double(std::max<std::int64_t>(entry.ProtectCount, 1));
            args = {{"name", itemName(kProtectItem)}, {"time", std::int64_t(std::floor(seconds / 60))}};
        }
    }
    const bool byOwner = room && entry.RoleId == room->RoleId;
    const bool first = popType == 1;
    // Type 3 has its own colours whoever acted; the other types differ by whether the entry's role
    // owns the room. Without a room byOwner is false.
    const int color = entry.Type == 3 ? (first ? 1015 : 1008) : byOwner ? (first ? 1006 : 1007) : (first ? 1001 : 1004);
    return LogText{frame::sharpReplace(texts.langFile(key), args, client().langCode()), color};
}

}  // namespace ost::modules
