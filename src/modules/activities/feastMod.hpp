#pragma once
// The feast: a player hosts a banquet of one of two types, other players take its seats and choose dishes, and the
// feast's final score grades its awards. The module keeps the feast record that the server's answers fill (the feast
// on screen, its seated guests and logs, the player's own running feast, the hall's lists), builds the seat layout
// from the design tables, and holds the feast's exchange store. The server decides every outcome.
//
// What callers may rely on:
// - The record, the client-side values and the store are emptied when the module is created and on "__login".
// - An error answer stores nothing and the callback does not run; what was done on sending stays done.
// - The seat layout never holds more seats than the type's seat table allows (its VIP row's last position), and a
//   seated guest whose position lies outside the layout is left out of it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/jsonFields.hpp"
#include "frame/module.hpp"
#include "modules/activities/feastStore.hpp"

namespace ost::modules {

/// A row of `TcDinnerRefactorCfg`.
struct DinnerTypeRow {
    std::int64_t DinnerType = 0;
    std::string Name;
    std::int64_t ContinuedSeconds = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
};
JSON_FIELDS(DinnerTypeRow, DinnerType, Name, ContinuedSeconds, ConsumeItem)

/// A row of `TcDinnerRefactorSeatCfg`: the positions of one desk type of a feast type.
struct DinnerSeatRow {
    std::int64_t Id = 0, DinnerType = 0, SeatType = 0, StartIndex = 0, EndIndex = 0;
};
JSON_FIELDS(DinnerSeatRow, Id, DinnerType, SeatType, StartIndex, EndIndex)

/// A row of `TcDinnerRefactorFinishAward`: a grade's score band, both bounds included.
struct DinnerFinishAwardRow {
    std::int64_t Id = 0, DinnerType = 0, BeginScore = 0, EndScore = 0;
    json::value MasterAward, GuestAward;
};
JSON_FIELDS(DinnerFinishAwardRow, Id, DinnerType, BeginScore, EndScore, MasterAward, GuestAward)

/// A row of `TcDinnerRefactorDishCfg`.
struct DinnerDishRow {
    std::int64_t Id = 0, DinnerType = 0, DishType = 0, Point = 0;
    std::string Desc;
};
JSON_FIELDS(DinnerDishRow, Id, DinnerType, DishType, Point, Desc)

/// One seat of the layout: an empty seat, or the seated guest's entry as the server sent it.
struct FeastSeat {
    std::int64_t Position = 0;
    std::int64_t DeskType = 0;  ///< 1 honoured, 2 ordinary, 3 free, 4 VIP
    std::int64_t SortId = 0;
    bool IsAddVip = false;  ///< a VIP seat opened since the layout was built
    json::object entry;     ///< the guest's seat entry; empty on an empty seat
    bool taken() const { return entry.contains("Avatar"); }
};

/// The award preview's rows: each grade's host award and its score band.
struct FeastPreview {
    std::vector<json::value> awards;
    std::vector<std::pair<std::int64_t, std::int64_t>> bands;
};

class FeastMod : public frame::Module {
public:
    static constexpr std::int64_t kSystemId = 5;
    using Answer = Callback<const json::value&>;

    // The record and the client-side values.
    /// The value under `key`; nullptr when none is stored.
    const json::value* getServerData(std::string_view key) const { return server_.if_contains(key); }
    const json::object& getServerData() const { return server_; }
    void setServerData(std::string_view key, json::value value) { server_[key] = std::move(value); }
    void setServerData2(std::string_view key, std::string_view field, json::value value);
    const json::value* getOtherData(std::string_view key) const { return other_.if_contains(key); }
    void setOtherData(std::string_view key, json::value value) { other_[key] = std::move(value); }
    void init();

    // Types, seats and identity.
    const DinnerTypeRow* getFeastByType(std::int64_t dinnerType);
    std::int64_t getFeastEndTime(std::int64_t startTime, std::int64_t dinnerType);
    std::int64_t getFeastSeatNum();
    std::int64_t getGuestNum(std::int64_t dinnerType);
    std::int64_t getRemainVipNum();
    std::int64_t getFeastTypByPosition(std::int64_t position);
    void setSeatInfo(const json::object& answer);
    const std::vector<FeastSeat>& getSeatInfo() const { return seats_; }
    void addVipSeat(std::int64_t count);
    std::int64_t vipSeatNum() const { return fields::num(getOtherData("vipSeatNum")); }
    bool isRemainSeat() const;
    bool isAttendFeast();
    json::object getSeatInfoInFeast();
    /// (free seats taken, common seats taken) of an answer's `SeatList`.
    static std::pair<std::int64_t, std::int64_t> getSeatTypNum(const json::value& answer);
    bool getIsMyFeast(const json::value& showId);
    bool isMySelfByRid(const json::value& rid);

    // Grades, awards, guests and dishes.
    std::string getGradeByScore(std::int64_t dinnerType, std::int64_t score);
    FeastPreview getPreviewAwardData();
    std::int64_t getFullSeatRemainTime();
    static std::string getStrName(const json::value& names);
    std::vector<json::object> getFeastLogList() const;
    std::optional<json::object> getGrabSeatData();
    static std::vector<json::object> getSortRecord(const std::vector<json::object>& records);
    static std::vector<json::object>& getSortJoinFeastList(std::vector<json::object>& list);
    /// DishType -> the record, for records that carry a `DishId`.
    std::vector<std::pair<std::int64_t, json::object>> getSortDishes(const std::vector<json::object>& list);
    static bool isChooseFood(const json::object* entry);
    bool isOverSelesctTime(std::int64_t deadline) const;
    /// The dishes offered for a type and kind (1 main, 2 dessert), in table order.
    std::vector<const DinnerDishRow*> dishesOf(std::int64_t dinnerType, std::int64_t dishType);

    // Guide and red point.
    void setGuideData(bool clear);
    bool getIsShowFeastGuide();
    void setFeastGuide();
    bool judgeFeastRedPoint() const;

    // Server actions.
    void action12450(Callback<> done);
    void action12451(json::object request, Answer done);
    void action12452(Answer done);
    void action12453(Answer done);
    void action12455(Callback<> done);
    void action12456(json::object request, Answer done);
    void action12457(const json::value& dinnerId, Answer done);
    void action12458(const json::value& showId, Answer done);
    void action12459(const json::value& isUnionPush, const json::value& isServerPush, Answer done);
    void action12460(Answer done);
    void action12461(std::int64_t openNum, Answer done);
    void action12462(const json::value& dinnerId, const json::value& isMasterAward, Answer done);
    void action12463(const json::value& dinnerId, Answer done);
    /// `dishes`: the places (1 to 3) of the main dish and, for a type-2 feast, of the dessert.
    void action12467(const std::vector<std::int64_t>& dishes, Answer done);
    void action12820(std::int64_t inviteType, const json::value& inviteId, std::optional<std::int64_t> tabIndex,
                     Answer done);
    void action12821(const json::value& inviteType, const json::value& inviteId, const json::value& iRoleId,
                     const json::value& relation, Answer done);

    // The exchange store.
    void action12464(Callback<const json::value&> done);
    void action12465(Answer done);
    void action12466(std::int64_t itemIndex, Answer done);
    FeastStoreData getStoreData();
    std::int64_t getDinnerPoint() const { return store_.getDinnerPoint(); }
    std::int64_t getGoldFresh();
    std::int64_t getFreshTime();
    const json::array& getExhangeItemList() const { return store_.getExhangeItemList(); }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    const json::object& host() const;
    std::int64_t hostNum(std::string_view key) const;
    std::vector<const DinnerSeatRow*> seatRows(std::int64_t dinnerType);
    const DinnerSeatRow* seatRow(std::int64_t dinnerType, std::int64_t seatType);
    std::int64_t seatLimit(std::int64_t dinnerType);
    void sortSeats();
    void storeSeatsAndLogs(const json::object& answer);
    void send(std::int64_t id, json::object req, Callback<const json::object&> handle);
    void passOn(std::int64_t id, json::object req, Answer done);
    json::value myShowId() const;

    json::object server_;
    json::object other_;
    std::vector<FeastSeat> seats_;
    FeastStore store_;
};

}  // namespace ost::modules
