/*
 * Turns the older feast's server answers into the module's state and hands its store requests to
 * the shared store. `init` fills the two table maps first, because seat layouts and scores are
 * worked out from them. 12400 replaces the hall's list, the player's own feast and the attendance
 * count; 12401, 12405 and 12407 go through `mergeDinnerData`, which rebuilds the current feast
 * and, for the player's own feast, the away summary. In these four actions the state is updated
 * before the caller's callback runs, so the callback can read the new values through the getters.
 */
#include "modules/activities/feastModOld.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

using fields::num;

namespace {

const json::value* field(const json::object& o, std::string_view key) { return o.if_contains(key); }

// Falls back only when the key is absent: a null sent by the server replaces the previous value.
// Passing nullptr as `previous` turns a missing key into a null value.
json::value orKeep(const json::object& o, std::string_view key, const json::value& previous) {
    const auto* v = field(o, key);
    return v ? *v : previous;
}

}  // namespace

// Both maps are cleared first so that rows gone from the tables do not linger; of two rows with
// the same key the later one stays.
void FeastModOld::init() {
    ways_.clear();
    types_.clear();
    auto& data = mod<session::DataMod>();
    for (const auto& r : data.getTcData<OldDinnerAttendRow>("TcDinnerAttendCfg")) ways_[r.AttendDinnerType] = r;
    for (const auto& r : data.getTcData<OldDinnerTypeRow>("TcDinnerCfg")) types_[r.DinnerType] = r;
    other_.clear();
}

json::value FeastModOld::myShowId() const {
    const auto id = mod<session::RoleMod>().getRoleBase<json::value>("ShowId");
    return id ? *id : json::value("");
}

// Compares the ids as integers, so an id that cannot be read as an integer on either side counts
// as not the player's.
bool FeastModOld::isMine(const json::value& showId) const {
    std::int64_t a = 0, b = 0;
    return jsondetail::readInteger(showId, a) && jsondetail::readInteger(myShowId(), b) && a == b;
}

// The daily or total bound comes from the design settings, and a missing setting counts as 0, so
// the result can be negative. `attended_` is set by 12400 and raised by 12405 in between.
std::int64_t FeastModOld::getCanDinnerNum() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("DinnerHavingNum").value_or(0) - attended_;
}

// An unknown type has no seats and gives an empty list. With 3 seats and one guest at seat 2, the
// result is {Seat: 1}, the guest's whole entry, {Seat: 3}; of two guests with one seat the later
// in the list wins.
std::vector<json::object> FeastModOld::getSeatInfo(std::int64_t dinnerType, const json::array& guests) const {
    const auto type = types_.find(dinnerType);
    const std::int64_t seats = type == types_.end() ? 0 : type->second.HavingDinnerNum;
    std::vector<json::object> out;
    for (std::int64_t i = 1; i <= seats; ++i) out.push_back({{"Seat", i}});
    for (const auto& g : guests) {
        const auto* o = g.if_object();
        if (!o) continue;
        const std::int64_t seat = num(*o, "Seat");
        if (seat < 1 || seat > seats) continue;  // a seat this feast does not have
        out[std::size_t(seat - 1)] = *o;
    }
    return out;
}

// Works in two ways: an answer with a `DinnerList` array describes a feast with its guests, and
// fields it leaves out are kept from `now_`; an answer without one is taken as a feast the player
// has just opened.
void FeastModOld::mergeDinnerData(std::int64_t feastType, const json::object& a, json::value dinnerId) {
    // Cleared on both paths; only a guest entry with the player's nickname sets it again below.
    onFeast_ = 0;
    auto& role = mod<session::RoleMod>();
    const auto* list = field(a, "DinnerList");
    if (list && list->is_array()) {
        // Built apart from `now_`, since the fallbacks still read the old feast until the move.
        OldFeast f;
        f.nickname = a.contains("Nickname") ? fields::textOf(a, "Nickname") : now_.nickname;
        f.show_id = orKeep(a, "ShowId", now_.show_id);
        f.dinner_id = dinnerId.is_null() ? now_.dinner_id : dinnerId;
        if (const auto* start = field(a, "StartTime")) {
            std::string text;
            jsondetail::readString(*start, text);
            f.start_time = dateSeconds(client(), text);
        } else {
            f.start_time = now_.start_time;
        }
        // The totals are summed afresh from the whole list, so merging the same answer twice does
        // not double them. An entry whose way is not in the table adds nothing.
        std::int64_t score = 0, point = 0;
        for (const auto& e : list->get_array()) {
            const auto* o = e.if_object();
            if (!o) continue;
            const auto way = ways_.find(num(*o, "HavingDinnerWay"));
            if (way == ways_.end()) continue;
            score += way->second.AddScore;
            point += way->second.AddPoint;
        }
        // Only the score is held at 0 or above: ways adding 30 and -50 sum to -20 and are stored
        // as 0, while the points keep their sign.
        f.dinner_score = std::max<std::int64_t>(score, 0);
        f.dinner_point = point;
        f.dinners = list->get_array();
        f.dinner_way = feastType;
        f.mySeat = num(a, "Seat");
        f.is_finish = orKeep(a, "IsFinish", now_.is_finish);
        f.master_info = orKeep(a, "MasterInfo", now_.master_info);
        // The away summary is carried over, so an answer about someone else's feast does not lose
        // it.
        f.offLineData = now_.offLineData;
        now_ = std::move(f);
        // Needs both keys in the answer itself; values kept from the previous feast must not
        // decide whose feast this is or whether it has ended.
        if (a.contains("ShowId") && a.contains("IsFinish") && isMine(a.at("ShowId"))) {
            if (num(a, "IsFinish") == 1) {
                mine_.clear();
            } else {
                // The summary is recounted from zero, after the move above, because it is written
                // straight into `now_`.
                troubles_ = 0;
                awayScore_ = 0;
                now_.offLineData.clear();
                for (const auto& e : list->get_array()) {
                    const auto* o = e.if_object();
                    // Only entries that carry `OffLine` with the value 0 belong to the summary; a
                    // missing key is not read as 0.
                    if (!o || !o->contains("OffLine") || num(*o, "OffLine") != 0) continue;
                    json::object away = *o;
                    const std::int64_t way = num(away, "HavingDinnerWay");
                    const auto row = ways_.find(way);
                    // An entry of an unknown way stays in the summary with 0 score, unlike in the
                    // totals above, where it is skipped.
                    const std::int64_t add = row == ways_.end() ? 0 : row->second.AddScore;
                    if (way == 4) ++troubles_;
                    away["AddScore"] = add;
                    awayScore_ += add;
                    now_.offLineData.push_back(std::move(away));
                }
            }
        }
        // Guests are matched by nickname here, not by `ShowId`.
        const std::string me = role.getNickName();
        for (const auto& e : list->get_array())
            if (const auto* o = e.if_object(); o && fields::textOf(*o, "GuestNickname") == me) onFeast_ = 1;
        return;
    }
    // The opened feast starts now on the client's reckoning, with no guests, score, points or away
    // summary; nothing is kept from the previous feast.
    OldFeast f;
    f.nickname = role.getNickName();
    f.show_id = myShowId();
    f.dinner_id = orKeep(a, "DinnerId", nullptr);
    f.start_time = mod<session::DataMod>().getNowTime();
    f.dinner_way = feastType;
    f.is_finish = 0;
    f.master_info = json::object{{"Lv", role.number("Lv")},
                                 {"Avatar", role.getRoleBase<json::value>("Avatar").value_or(nullptr)},
                                 {"Sex", role.getRoleBase<json::value>("Sex").value_or(nullptr)}};
    now_ = std::move(f);
}

FeastStoreData FeastModOld::getStoreData() { return store_.data(mod<session::DataMod>(), getFreshTime()); }

std::int64_t FeastModOld::getGoldFresh() { return store_.goldFresh(mod<session::DataMod>()); }

std::int64_t FeastModOld::getFreshTime() { return dateSeconds(client(), store_.lastAuthRefreshTime()); }

void FeastModOld::send(std::int64_t id, json::object req, Callback<const json::object&> handle) {
    sendForRecord(mod<session::NetProtocol>(), id, std::move(req), std::move(handle));
}

void FeastModOld::passOn(std::int64_t id, json::object req, Answer done) {
    sendPassOn(mod<session::NetProtocol>(), id, std::move(req), std::move(done));
}

void FeastModOld::action12400(Answer done) {
    // Taken before `done` is moved into the handler below; the other actions here that wrap `done`
    // do the same.
    const Owner who = done.owner();
    send(12400, {},
         {[this, done = std::move(done)](const json::object& a) {
              attended_ = num(a, "HavingDinnerNum");
              const auto* list = field(a, "Dinners");
              dinners_ = list && list->is_array() ? list->get_array() : json::array{};
              // Only the first entry of `SelfDinner` counts; an empty or missing list leaves
              // `mine_` empty, which stands for no feast of the player's own.
              const auto* self = field(a, "SelfDinner");
              const auto* first =
                  self && self->is_array() && !self->get_array().empty() ? self->get_array()[0].if_object() : nullptr;
              mine_ = first ? *first : json::object{};
              setOtherData("OldDinnerCloseTime", orKeep(a, "OldDinnerCloseTime", nullptr));
              done(json::value(a));
          },
          who});
}

void FeastModOld::action12401(std::int64_t dinnerType, Answer done) {
    const Owner who = done.owner();
    send(12401, {{"DinnerType", dinnerType}},
         {[this, dinnerType, done = std::move(done)](const json::object& a) {
              mergeDinnerData(dinnerType, a);
              // Set after the merge, which may clear `mine_`, and before the callback.
              mine_ = {{"Nickname", mod<session::RoleMod>().getNickName()},
                       {"IsAlliance", 1},
                       {"DinnerWay", dinnerType},
                       {"DinnerId", orKeep(a, "DinnerId", nullptr)},
                       {"ShowId", myShowId()}};
              done(json::value(a));
          },
          who});
}

void FeastModOld::action12402(Answer done) { store_.fetch(mod<session::NetProtocol>(), 12402, std::move(done)); }

void FeastModOld::action12403(Answer done) { passOn(12403, {}, std::move(done)); }

// Stores nothing in the module. The error callback is bound to the same owner as `done` and may be
// empty, which is checked because calling an empty `std::function` throws.
void FeastModOld::action12404(const json::value& showId, Answer done, std::function<void()> errorCallback) {
    const Owner who = done.owner();
    sendForRecord(mod<session::NetProtocol>(), 12404, {{"ShowId", showId}},
                  {[done = std::move(done)](const json::object& a) { done(json::value(a)); }, who},
                  session::RefusalCallback(
                      [errorCallback = std::move(errorCallback)](const session::ResponseBody&) {
                          if (errorCallback) errorCallback();
                      },
                      who));
}

void FeastModOld::action12405(const json::value& dinnerId, std::int64_t seat, std::int64_t dinnerType,
                              std::int64_t attendDinnerType, Answer done) {
    const Owner who = done.owner();
    send(12405, {{"DinnerId", dinnerId}, {"Seat", seat}, {"AttendDinnerType", attendDinnerType}},
         {[this, dinnerType, done = std::move(done)](const json::object& a) {
              mergeDinnerData(dinnerType, a);
              const auto* list = field(a, "DinnerList");
              // The attendance is counted only when the returned list shows the player among the
              // guests, and once per answer however many entries match.
              if (list && list->is_array())
                  for (const auto& e : list->get_array())
                      if (const auto* o = e.if_object(); o && o->contains("ShowId") && isMine(o->at("ShowId"))) {
                          ++attended_;
                          break;
                      }
              done(json::value(a));
          },
          who});
}

void FeastModOld::action12406(Answer done) { passOn(12406, {}, std::move(done)); }

void FeastModOld::action12407(const json::value& dinnerId, std::int64_t dinnerType, Answer done) {
    const Owner who = done.owner();
    send(12407, {{"DinnerId", dinnerId}},
         {[this, dinnerId, dinnerType, done = std::move(done)](const json::object& a) {
              // The requested id is passed along because the merge takes the feast's id from this
              // argument, not from the answer's list; a null id would keep the previous feast's.
              mergeDinnerData(dinnerType, a, dinnerId);
              done(json::value(a));
          },
          who});
}

void FeastModOld::action12408(Answer done) { store_.renew(mod<session::NetProtocol>(), 12408, std::move(done)); }

void FeastModOld::action12409(std::int64_t itemIndex, Answer done) {
    store_.buy(mod<session::NetProtocol>(), mod<session::MusicMod>(), 12409, itemIndex, std::move(done));
}

}  // namespace ost::modules
