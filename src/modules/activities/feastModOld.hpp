#pragma once
// The older feast, as it runs against servers whose design tables predate the feast of `FeastMod` (the compatibility
// key "newFeast"): guests take numbered seats by one of four ways of attending, each adding score and points to the
// host's feast; the host sees a summary of what happened while away; an exchange store sells items for feast points.
// The module keeps the hall's lists, the current feast (whose score and points it works out from the attendance
// table), the player's own feast, the away summary's counts and the store. The server decides every outcome.
//
// What callers may rely on:
// - The ways and types are rebuilt, and the client values emptied, when the module is created and on "__login".
// - Only 12404 takes an error callback; every other error answer runs no callback and stores nothing.
// - A guest whose seat lies outside the feast's seats is left out of `getSeatInfo`.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/feastStore.hpp"

namespace ost::modules {

/// A row of `TcDinnerCfg`.
struct OldDinnerTypeRow {
    std::int64_t DinnerType = 0;
    std::string Name;
    std::int64_t HavingDinnerNum = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
};
JSON_FIELDS(OldDinnerTypeRow, DinnerType, Name, HavingDinnerNum, ConsumeItem)

/// A row of `TcDinnerAttendCfg`.
struct OldDinnerAttendRow {
    std::int64_t AttendDinnerType = 0;
    std::string Name;
    std::vector<std::vector<std::int64_t>> ItemCost;
    std::int64_t AddScore = 0, AddPoint = 0;
    json::value ItemGain;
};
JSON_FIELDS(OldDinnerAttendRow, AttendDinnerType, Name, ItemCost, AddScore, AddPoint, ItemGain)

/// The feast on screen.
struct OldFeast {
    std::string nickname;
    json::value show_id, dinner_id;
    std::int64_t start_time = 0;
    std::int64_t dinner_score = 0, dinner_point = 0;
    json::array dinners;
    std::int64_t dinner_way = 0;
    std::int64_t mySeat = 0;
    json::value is_finish, master_info;
    json::array offLineData;
};

class FeastModOld : public frame::Module {
public:
    using Answer = Callback<const json::value&>;

    void init();
    const std::map<std::int64_t, OldDinnerAttendRow>& getJoinFeastTypeData() const { return ways_; }
    const std::map<std::int64_t, OldDinnerTypeRow>& getFeastTypeData() const { return types_; }
    const OldFeast& getNowDinnerData() const { return now_; }
    const json::array& getDinnerList() const { return dinners_; }
    const json::object& getMyDinnerData() const { return mine_; }
    std::int64_t getOffLineTroubleNum() const { return troubles_; }
    std::int64_t getOffLineAddScore() const { return awayScore_; }
    int getIsOnFeast() const { return onFeast_; }
    void setIsOnFeast() { onFeast_ = 1; }
    std::int64_t getCanDinnerNum();
    const json::value* getOtherData(std::string_view key) const { return other_.if_contains(key); }
    void setOtherData(std::string_view key, json::value value) { other_[key] = std::move(value); }
    /// Places 1 to the type's seat count, each `{Seat: i}` or the guest seated there.
    std::vector<json::object> getSeatInfo(std::int64_t dinnerType, const json::array& guests) const;
    /// Rebuilds the current feast from an answer of `feastType` (`dinnerId` when the answer opened a feast).
    void mergeDinnerData(std::int64_t feastType, const json::object& answer, json::value dinnerId = nullptr);

    // The store, as the feast's.
    FeastStoreData getStoreData();
    std::int64_t getDinnerPoint() const { return store_.getDinnerPoint(); }
    std::int64_t getGoldFresh();
    std::int64_t getFreshTime();
    const json::array& getExhangeItemList() const { return store_.getExhangeItemList(); }

    void action12400(Answer done);
    void action12401(std::int64_t dinnerType, Answer done);
    void action12402(Answer done);
    void action12403(Answer done);
    void action12404(const json::value& showId, Answer done, std::function<void()> errorCallback);
    void action12405(const json::value& dinnerId, std::int64_t seat, std::int64_t dinnerType,
                     std::int64_t attendDinnerType, Answer done);
    void action12406(Answer done);
    void action12407(const json::value& dinnerId, std::int64_t dinnerType, Answer done);
    void action12408(Answer done);
    void action12409(std::int64_t itemIndex, Answer done);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void send(std::int64_t id, json::object req, Callback<const json::object&> handle);
    void passOn(std::int64_t id, json::object req, Answer done);
    json::value myShowId() const;
    bool isMine(const json::value& showId) const;

    std::map<std::int64_t, OldDinnerAttendRow> ways_;
    std::map<std::int64_t, OldDinnerTypeRow> types_;
    OldFeast now_;
    json::array dinners_;
    json::object mine_;
    std::int64_t troubles_ = 0, awayScore_ = 0, attended_ = 0;
    int onFeast_ = 0;
    json::object other_;
    FeastStore store_;
};

}  // namespace ost::modules
