// The winner's feast: the hall with its seats, the sub-feasts with their guests, blessings and stage awards.

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

namespace {

// Horizontal distance between two pages of seats. scrollTarget turns a seat into a page with
// kSeatsPerPage and then into an offset with this width, so both must match the layout that shows
// the pages.
constexpr double kPageWidth = 750;
constexpr std::int64_t kSeatsPerPage = 4;

// The index is the seat number minus one, so seat 2 is {3245, 3954}. The order carries the
// meaning: an entry put in the middle would shift the seats after it. Seat 1 is the one
// getMainSceneLeaderData reads.
constexpr std::array<std::pair<double, double>, 37> kHallSeats{{
    {4108, 3770}, {3245, 3954}, {3360, 4011}, {3477, 4071}, {3867, 4264}, {3988, 4326}, {3350, 3901}, {3465, 3959},
    {3583, 4017}, {3972, 4212}, {4093, 4273}, {3456, 3847}, {3572, 3905}, {4078, 4159}, {4200, 4220}, {3562, 3794},
    {3678, 3852}, {4185, 4106}, {4306, 4167}, {3770, 3690}, {3885, 3748}, {4392, 4006}, {4514, 4063}, {3879, 3635},
    {3994, 3693}, {4502, 3947}, {4623, 4008}, {3997, 3576}, {4111, 3635}, {4230, 3693}, {4619, 3890}, {4740, 3949},
    {4104, 3522}, {4219, 3580}, {4337, 3640}, {4726, 3834}, {4848, 3895},
}};

struct AllianceLvRow {
    std::int64_t AllianceLv = 0;
    std::int64_t TopMemberLimit = 0;
};
JSON_FIELDS(AllianceLvRow, AllianceLv, TopMemberLimit)

bool truthy(const json::value& v) { return !v.is_null() && v != json::value(false); }

}  // namespace

// Three answers: nullopt while the hall or its winner is not known yet, otherwise true or false. A
// player without an alliance has an empty guid and gets false, so two empty guids never count as a
// match.
std::optional<bool> CrossWarMod::getIsWinner() const {
    if (!hall_ || !hall_->WinnerAlliance) return std::nullopt;
    const auto guid = mod<alliance::AllianceMod>().getAllianceData().AllianceGuid.value_or("");
    return !guid.empty() && hall_->WinnerAlliance->allianceGuid == guid;
}

// An unknown winner counts as no, and a missing Position reads as 0, which is not the required 4.
bool CrossWarMod::getIsWinnerLeader() const {
    return getIsWinner().value_or(false) && mod<alliance::AllianceMod>().getAllianceData().Position.value_or(0) == 4;
}

// Copies the war's alliance into the hall and creates the hall if there is none. Without a war, an
// alliance or a guid it returns early and leaves the hall as it was.
void CrossWarMod::setWinnerAlliance() {
    if (!state_.tWar || !state_.tWar->tAlliance || state_.tWar->tAlliance->allianceGuid.empty()) return;
    if (!hall_) hall_ = FeastHall{};
    hall_->WinnerAlliance = state_.tWar->tAlliance;
}

// Takes the limit of the row with the highest AllianceLv, not the highest limit found. An empty
// table gives 0, and getMainSceneMemberData then returns no seats.
std::int64_t CrossWarMod::getMaxAllianceMember() {
    const auto& rows = mod<session::DataMod>().getTcData<AllianceLvRow>("TcAllianceLvCfg");
    const AllianceLvRow* top = nullptr;
    for (const auto& r : rows)
        if (!top || r.AllianceLv > top->AllianceLv) top = &r;
    return top ? top->TopMemberLimit : 0;
}

FeastGuest CrossWarMod::getMainSceneLeaderData() const {
    if (!hall_) return {};
    const auto at = hall_->GuestList.find(1);
    return at == hall_->GuestList.end() ? FeastGuest{} : at->second;
}

// Starts at 2 because seat 1 belongs to the leader. Vacant seats are included with a default
// guest, so a limit of 30 gives the 29 keys 2 to 30 without gaps.
std::map<std::int64_t, FeastGuest> CrossWarMod::getMainSceneMemberData() {
    std::map<std::int64_t, FeastGuest> out;
    const auto last = getMaxAllianceMember();
    for (std::int64_t seat = 2; seat <= last; ++seat) out[seat] = getCurrentFeastHostData(seat);
    return out;
}

// A vacant seat and a hall that is not loaded both give a default guest; the caller cannot tell
// them apart from the result.
FeastGuest CrossWarMod::getCurrentFeastHostData(std::int64_t seat) const {
    if (!hall_) return {};
    const auto at = hall_->GuestList.find(seat);
    return at == hall_->GuestList.end() ? FeastGuest{} : at->second;
}

bool CrossWarMod::getIsAldOpen() const {
    if (!hall_) return false;
    return std::any_of(hall_->GuestList.begin(), hall_->GuestList.end(),
                       [this](const auto& kv) { return getIsMine(kv.second); });
}

// A null RemainTimes does not block opening; a value that reads as 0 does, and so does a hall that
// is not loaded.
bool CrossWarMod::getCanOpenFeast() const {
    if (!hall_) return false;
    return hall_->RemainTimes.is_null() || fromJson<std::int64_t>(hall_->RemainTimes) != 0;
}

// Reads the hall's seats or those of the current sub-feast. The result has the form that
// action18426 and action18424 take as currentSeats.
std::vector<std::int64_t> CrossWarMod::getCurrentSeats(bool fromHall) const {
    std::vector<std::int64_t> out;
    const SeatMap* seats = fromHall ? (hall_ ? &hall_->GuestList : nullptr) : &feast_.GuestList;
    if (seats)
        for (const auto& [seat, g] : *seats) out.push_back(seat);
    return out;
}

// Works in two ways. With a map it merges those guests by seat, replacing seats already held, and
// ignores the other two arguments. Without one it builds the player's own guest from role,
// alliance, login and item data and puts it at the given seat.
void CrossWarMod::addGuestInMainScene(std::int64_t seat, const SeatMap* map, const json::value& subDinnerId) {
    if (!hall_) hall_ = FeastHall{};
    if (map) {
        for (const auto& [s, g] : *map) hall_->GuestList[s] = g;
        return;
    }
    const auto& role = mod<session::RoleMod>();
    FeastGuest me;
    me.Name = role.getNickName();
    me.Alliance = mod<alliance::AllianceMod>().getAllianceData().AllianceName.value_or("");
    const auto server = mod<session::LoginMod>().getData().getServerInfo;
    me.ServerName = server ? server->name : "";
    me.Avatar = role.getRoleBase<json::value>("Avatar").value_or(nullptr);
    me.Figure = role.getRoleBase<json::value>("Figure").value_or(nullptr);
    me.ChatAvatar = role.getRoleBase<json::value>("ChatAvatar").value_or(nullptr);
    me.Rid = role.getRid();
    me.Lv = role.number("Lv");
    me.DressList = toJson(mod<ItemMod>().getFashionDressList());
    // A feast just opened has no guests; updateJoinGuestInMainScene later writes the real number
    // here.
    me.JoinGuests = 0;
    me.SubDinnerId = subDinnerId;
    hall_->GuestList[seat] = std::move(me);
}

// Takes the number from feast_.GuestList, so that list must be updated before this call, as
// action18422 and action18424 do. A seat missing from the hall is skipped, not created.
void CrossWarMod::updateJoinGuestInMainScene(std::int64_t seat) {
    if (!hall_) return;
    const auto at = hall_->GuestList.find(seat);
    if (at != hall_->GuestList.end()) at->second.JoinGuests = std::int64_t(feast_.GuestList.size());
}

bool CrossWarMod::getIsMine(const FeastGuest& guest) const { return guest.Rid == mod<session::RoleMod>().getRid(); }

bool CrossWarMod::isShowFeastRedPoint(const FeastGuest& guest) const {
    return getIsMine(guest) && mod<session::RedPointMod>().getRedPoint("CrossWarFeastHasReward");
}

// Without a code the whole sub-feast is cleared, guests included. A code outside 1 to 3 clears
// just the status and the line and keeps the guests. Code 2, for example, gives NOT_CLAIM with
// canJoin true, and code 3 gives CLAIMED with canJoin false.
void CrossWarMod::setCurrentFeastData(std::optional<std::int64_t> joinCode) {
    if (!joinCode) {
        feast_ = SubFeast{};
        return;
    }
    const std::int64_t code = *joinCode;
    static constexpr std::array<const char*, 3> kNames{"ALLIANCE_MEMBER", "NOT_CLAIM", "CLAIMED"};
    static constexpr std::array<const char*, 3> kLines{
        "CrossWarScene_FeastDialog_Text8", "CrossWarScene_FeastDialog_Text3", "CrossWarScene_FeastDialog_Text6"};
    if (code < 1 || code > 3) {
        feast_.JoinStatus = {};
        feast_.Line.clear();
        return;
    }
    feast_.JoinStatus = {.status = kNames[std::size_t(code - 1)], .canJoin = code == 1 || code == 2};
    feast_.Line = kLines[std::size_t(code - 1)];
}

// The reset must come first: setCurrentFeastData(1) writes only the status and line, and a later
// reset would wipe them again.
void CrossWarMod::initCurrentFeastData() {
    feast_ = SubFeast{};
    feast_.AwardStage = 0;
    feast_.GotAward = json::object{};
    setCurrentFeastData(1);
}

// Unlike getCurrentFeastHostData, a vacant seat gives nullopt here and not a default guest.
std::optional<FeastGuest> CrossWarMod::getGuestData(std::int64_t seat) const {
    const auto at = feast_.GuestList.find(seat);
    if (at == feast_.GuestList.end()) return std::nullopt;
    return at->second;
}

std::vector<FeastGuest> CrossWarMod::getHistoryData() const {
    std::vector<FeastGuest> out;
    for (const auto& [seat, g] : feast_.GuestList) out.push_back(g);
    return out;
}

// Merges by seat: a guest in the map replaces the one held at that seat, and the other seats stay.
// The merge is done on a copy that then replaces the list in one step.
void CrossWarMod::addGuestData(const SeatMap& map) {
    auto copy = feast_.GuestList;
    for (const auto& [seat, g] : map) copy[seat] = g;
    feast_.GuestList = std::move(copy);
}

std::vector<std::int64_t> CrossWarMod::getAddSeatId(const SeatMap& map) {
    std::vector<std::int64_t> out;
    for (const auto& [seat, g] : map) out.push_back(seat);
    return out;
}

SeatMap CrossWarMod::handleGuestList(const json::value& answer) {
    return fromJson<SeatMap>(valueOf(answer, "GuestList"));
}

// True when the seat is in the given list, such as the list of added seats that action18424 hands
// to its listeners.
bool CrossWarMod::getIsNewGuest(const std::vector<std::int64_t>& list, std::int64_t seat) {
    return std::find(list.begin(), list.end(), seat) != list.end();
}

// The largest PeopleNum of the type's rows serves as the number of seats, or the largest of the
// whole table without a type. No matching row gives 0, which leaves no pages and no free seat.
std::int64_t CrossWarMod::getMaxJoinNum(std::optional<std::int64_t> type) {
    std::int64_t most = 0;
    for (const auto& r : mod<session::DataMod>().getTcData<CrossWarFeastRow>(kFeastTable))
        if (!type || r.FeastType == *type) most = std::max(most, r.PeopleNum);
    return most;
}

std::vector<std::int64_t> CrossWarMod::getFeastPplNumByType(std::int64_t type) {
    std::vector<std::int64_t> out;
    for (const auto& r : mod<session::DataMod>().getTcData<CrossWarFeastRow>(kFeastTable))
        if (r.FeastType == type) out.push_back(r.PeopleNum);
    return out;
}

// The first row that matches both type and stage wins; no match gives an empty award list.
AwardList CrossWarMod::getFeastAwardByStage(std::int64_t type, std::int64_t stage) {
    for (const auto& r : mod<session::DataMod>().getTcData<CrossWarFeastRow>(kFeastTable))
        if (r.FeastType == type && r.AwardStage == stage) return r.Award;
    return {};
}

// Division rounded up: 10 seats give (10 + 3) / 4 = 3 pages, 8 seats give 2, and 0 seats give 0.
std::int64_t CrossWarMod::getMaxPage(std::optional<std::int64_t> type) {
    const auto seats = getMaxJoinNum(type);
    return (seats + kSeatsPerPage - 1) / kSeatsPerPage;
}

// Picks the lowest free seat, not a random one: with 1, 2 and 4 taken the answer is 3. A full
// feast gives nullopt.
std::optional<std::int64_t> CrossWarMod::getRandomSeat(std::optional<std::int64_t> type) {
    const auto last = getMaxJoinNum(type);
    for (std::int64_t seat = 1; seat <= last; ++seat)
        if (!feast_.GuestList.contains(seat)) return seat;
    return std::nullopt;
}

// Pages count from 1. With 10 seats, page 2 covers seats 5 to 8 and page 3 just 9 and 10. Vacant
// seats are returned too, with their seatId but without haveGuest being set.
std::vector<FeastGuest> CrossWarMod::getGuestDataByPIndex(std::int64_t page, std::optional<std::int64_t> type) {
    std::vector<FeastGuest> out;
    const auto last = getMaxJoinNum(type);
    for (std::int64_t seat = (page - 1) * kSeatsPerPage + 1; seat <= std::min(page * kSeatsPerPage, last); ++seat) {
        FeastGuest g;
        if (const auto at = feast_.GuestList.find(seat); at != feast_.GuestList.end()) {
            g = at->second;
            g.haveGuest = true;
        }
        g.seatId = seat;
        out.push_back(std::move(g));
    }
    return out;
}

std::string CrossWarMod::getLineContentByIndex(std::int64_t index) {
    if (index < 1 || index > 5) return "";
    return "CrossWarMod_FeastLine" + std::to_string(index);
}

// An unknown seat gives {0, 0}, so the caller needs no range check before the table is read.
std::pair<double, double> CrossWarMod::getShowPos(std::int64_t seat) {
    if (seat < 1 || seat > std::int64_t(kHallSeats.size())) return {0, 0};
    return kHallSeats[std::size_t(seat - 1)];
}

// Both return statements give a value, which getIsNeedScroll and getIsNeedScroll2 rely on when
// they dereference the result without a check.
std::optional<double> CrossWarMod::scrollTarget(bool reset) {
    const bool rtl = frame::reverseUI::getIsReverse();
    const auto free = getRandomSeat(feastType);
    // A reset and a full feast both lead to the first page, which lies at 0, or at one page width
    // in the reversed layout.
    if (reset || !free) return rtl ? kPageWidth : 0;
    std::int64_t seat = *free;
    // A player who has already claimed goes to their own seat instead of the next free one.
    if (feast_.JoinStatus.status == "CLAIMED")
        for (const auto& [s, g] : feast_.GuestList)
            if (getIsMine(g)) seat = s;
    // Seat 6 is on page ceil(6 / 4) = 2. That gives -750 in the normal layout and 1500 in the
    // reversed one, where the first page starts at 750.
    const double pages = std::ceil(double(seat) / double(kSeatsPerPage));
    return rtl ? kPageWidth * pages : -kPageWidth * (pages - 1);
}

// Later pages lie at smaller x in the normal layout and at larger x in the reversed one, so the
// comparison flips. From 0 a target of -750 needs a scroll; from -1500 it does not.
bool CrossWarMod::getIsNeedScroll(double viewX, bool reset) {
    const double target = *scrollTarget(reset);
    return frame::reverseUI::getIsReverse() ? target > viewX : target < viewX;
}

// Gives 100 when the target is at most two pages (1500) away, otherwise nullopt. From 0, a target
// of -1500 gives 100 and -2250 gives nothing.
std::optional<double> CrossWarMod::getIsNeedScroll2(double viewX) {
    const double target = *scrollTarget(false);
    if (std::abs(target - viewX) <= 2 * kPageWidth) return 100;
    return std::nullopt;
}

// ---- Actions

void CrossWarMod::feastOver(Callback<> endListener) {
    // The hall is dropped before the request goes out, so until the answer arrives the getters
    // report no hall instead of the finished feast.
    hall_.reset();
    action18421(std::move(endListener));
}

void CrossWarMod::action18421(Callback<> done) {
    send(18421, {}, [this, done](const json::value& answer) {
        FeastHall hall;
        hall.GuestList = handleGuestList(answer);
        hall.RemainTimes = valueOf(answer, "RemainTimes");
        hall.FeastId = valueOf(answer, "FeastId");
        hall.ShowOpenAward = valueOf(answer, "ShowOpenAward");
        hall.Balance = valueOf(answer, "Balance");
        hall.RemainList = valueOf(answer, "RemainList");
        hall_ = std::move(hall);
        // Must follow the assignment above: the new hall is not given a winner from the answer,
        // and a winner set earlier would be overwritten with the old hall.
        setWinnerAlliance();
        if (state_.tWar) {
            state_.tWar->feastEndTime = numOf(answer, "FeastEndTime");
            state_.tWar->hasFeast = state_.tWar->feastEndTime > 0;
        }
        done();
    });
}

void CrossWarMod::action18423(Callback<const json::value&> done) {
    send(18423, {}, [this, done](const json::value& answer) {
        const auto sub = valueOf(answer, "SubDinnerId");
        initCurrentFeastData();
        // The host takes seat 1 of the hall locally, with the new sub-dinner id, so getIsAldOpen
        // turns true without fetching the hall again.
        addGuestInMainScene(1, nullptr, sub);
        if (state_.tWar) {
            state_.tWar->feastEndTime = numOf(answer, "FeastEndTime");
            state_.tWar->hasFeast = state_.tWar->feastEndTime > 0;
        }
        done(sub);
    });
}

void CrossWarMod::action18426(std::int64_t addSeat, const std::vector<std::int64_t>& currentSeats,
                              Callback<const json::value&> listener, Callback<> occupiedListener,
                              Callback<> endListener) {
    json::array seats(currentSeats.begin(), currentSeats.end());
    const json::value feastId = hall_ ? hall_->FeastId : json::value();
    send(18426, {{"FeastId", feastId}, {"AddSeat", addSeat}, {"CurrentSeats", seats}},
         [this, listener, occupiedListener, endListener](const json::value& answer) {
             // Feasts added meanwhile are merged before the status is looked at, so the hall is up
             // to date even when the chosen seat turns out to be occupied. With a map given, the
             // seat argument 0 is not used.
             const auto added = fromJson<SeatMap>(valueOf(answer, "OpenConditionAdd"));
             if (!added.empty()) addGuestInMainScene(0, &added, nullptr);
             // Status 0 starts a new sub-feast and passes on its id, 1 reports the seat as
             // occupied, and 2 reloads the hall before endListener runs. Other values call no
             // listener.
             switch (numOf(answer, "OpenStatus")) {
                 case 0:
                     initCurrentFeastData();
                     return listener(valueOf(answer, "SubDinnerId"));
                 case 1:
                     return occupiedListener();
                 case 2:
                     return feastOver(endListener);
                 default:
                     return;
             }
         });
}

void CrossWarMod::action18422(const json::value& subDinnerId, std::int64_t mainSceneSeatId, Callback<> success,
                              Callback<> onEnd) {
    send(18422, {{"SubDinnerId", subDinnerId}}, [this, success, onEnd, mainSceneSeatId](const json::value& answer) {
        feast_.GuestList = handleGuestList(answer);
        feast_.AwardClaimedRecord = valueOf(answer, "AwardClaimedRecord");
        feast_.GotAward = valueOf(answer, "GotAward");
        // A missing JoinStatus is taken as 1, so joining stays possible.
        setCurrentFeastData(numOf(answer, "JoinStatus", 1));
        // Must come after the guest list is replaced, because the number of guests is taken from
        // it.
        updateJoinGuestInMainScene(mainSceneSeatId);
        const auto status = numOf(answer, "Status");
        if (status == 0) return success();
        if (status == 2) return feastOver(onEnd);
    });
}

void CrossWarMod::action18424(const std::vector<std::int64_t>& currentSeats, std::int64_t addSeat,
                              std::int64_t blessWordId, std::int64_t randChooseSeat, const json::value& subDinnerId,
                              std::int64_t mainSceneSeatId, SeatListeners listeners) {
    json::array seats(currentSeats.begin(), currentSeats.end());
    send(18424,
         {{"CurrentSeats", seats},
          {"AddSeat", addSeat},
          {"BlessWordId", blessWordId},
          {"RandChooseSeat", randChooseSeat},
          {"SubDinnerId", subDinnerId}},
         [this, listeners, mainSceneSeatId](const json::value& answer) {
             std::vector<std::int64_t> fresh;
             // Null or false means that no seats were added; it is tested before fromJson so that
             // such a value is not read as a seat map.
             if (const auto* add = fieldOf(answer, "OpenConditionAdd"); add && truthy(*add)) {
                 const auto map = fromJson<SeatMap>(*add);
                 addGuestData(map);
                 fresh = getAddSeatId(map);
             }
             updateJoinGuestInMainScene(mainSceneSeatId);
             // Just status 0 marks the player as CLAIMED. Statuses 1 and 3 share the occupied
             // path, which also receives the fresh seats, since those guests are already merged by
             // then.
             switch (numOf(answer, "OpenStatus")) {
                 case 0:
                     setCurrentFeastData(3);
                     return listeners.listener(fresh);
                 case 1:
                 case 3:
                     return listeners.occupiedListener(fresh);
                 case 2:
                     return feastOver(listeners.endListener);
                 default:
                     return;
             }
         });
}

// Replaces the claim record alone; GotAward keeps the value from action18422.
void CrossWarMod::action18425(const json::value& subDinnerId, std::int64_t stage, Callback<> done) {
    send(18425, {{"SubDinnerId", subDinnerId}, {"Stage", stage}}, [this, done](const json::value& answer) {
        feast_.AwardClaimedRecord = valueOf(answer, "AwardClaimedRecord");
        done();
    });
}

}  // namespace ost::modules::crossWar
