/*
 * Keeps the client's picture of the player's alliance in step with the server: one shared record,
 * a member list and an applicant list. Every request goes out through send(), and where a reply
 * changes local state, it does so before the caller's done runs. Loading, creating and joining all
 * store their answer through storeJoined(), while smaller actions patch single fields or list
 * entries in place. The member and applicant lists stay empty until action11614 and action11606
 * fill them, so the actions that edit them rely on those two. The alliance guid is also kept in
 * the login data, where init() reads it back, so joining and leaving must update both.
 */
#include "modules/alliance/allianceMod.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/alliance/allianceHooks.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/pushMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::alliance {

namespace {

// Gives null both when the key is absent and when its value is not an object, so callers need one
// test. The pointer reaches into v and is good only while v lives.
const json::object* objectAt(const json::value& v, std::string_view key) {
    const auto* o = v.if_object();
    const auto* f = o ? o->if_contains(key) : nullptr;
    return f ? f->if_object() : nullptr;
}
const json::value* fieldAt(const json::value& v, std::string_view key) {
    const auto* o = v.if_object();
    return o ? o->if_contains(key) : nullptr;
}
// An absent key and a value that cannot be read as an integer both come back as nullopt, so a
// malformed field counts as missing.
std::optional<std::int64_t> numAt(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    std::int64_t n = 0;
    if (!v || !jsondetail::readInteger(*v, n)) return std::nullopt;
    return n;
}
// Null is tested before readString, so a null field counts as missing rather than as some text.
std::optional<std::string> textAt(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    std::string s;
    if (!v || v->is_null() || !jsondetail::readString(*v, s)) return std::nullopt;
    return s;
}
// Returns a copy, with JSON null standing for an absent key, so the record can hold it after the
// answer is gone.
json::value valueAt(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? *v : json::value();
}
// For fields an answer may leave out: the old value survives, where a plain assignment of nullopt
// would erase it.
template <class T>
void keepOr(std::optional<T>& field, std::optional<T> value) {
    if (value) field = std::move(value);
}

}  // namespace

// An empty std::function tests false, so each unset hook adds its name. The result is empty when
// all six are set.
std::vector<std::string> missingHooks(const AllianceHooks& hooks) {
    std::vector<std::string> out;
    if (!hooks.getNeedReqPoster) out.emplace_back("getNeedReqPoster");
    if (!hooks.setNeedReqPoster) out.emplace_back("setNeedReqPoster");
    if (!hooks.setWinnerPoster) out.emplace_back("setWinnerPoster");
    if (!hooks.setIsShowPoster) out.emplace_back("setIsShowPoster");
    if (!hooks.isShowCorssWarEnter) out.emplace_back("isShowCorssWarEnter");
    if (!hooks.isBtnWar) out.emplace_back("isBtnWar");
    return out;
}

// The record is set up before the push listener is added, so a push finds it initialised.
void AllianceMod::onCreate() {
    init();
    client().events().addEventListener<frame::Event>(
        "push" + std::to_string(kEventPushType),
        [this](frame::Event& e) {
            // Events under this name that are not a PushEvent carry no data to show and are
            // ignored.
            if (auto* push = dynamic_cast<session::PushEvent*>(&e)) tipDialog(push->data);
        },
        owner());
}

// Starts the record afresh, keeping just the guid from the login data; the other fields stay unset
// until action11601 answers.
void AllianceMod::init() {
    record_ = AllianceRecord{};
    record_.AllianceGuid = mod<session::DataMod>().getTbData<std::string>("AllianceGuid");
    record_.hasLookTrade = false;
    gainAwards_.clear();
    showPack_.reset();
    // The level-up flag belongs to the account that saw it.
    upgradeLv_ = 0;
    contribution_.clear();
    for (const auto& row : mod<session::DataMod>().getTcData<AllianceContributionRow>(kContributionTable))
        contribution_[row.ContributionType] = row;
    bosses_.clear();
    for (const auto& row : mod<session::DataMod>().getTcData<AllianceInstanceRow>(kInstanceTable))
        bosses_[row.Lv] = row;
}

// Both callbacks are wrapped with owner(). Without onRefused the refusal callback stays empty;
// action11609 is the one caller that passes it. What the refusal carries is dropped, so onRefused
// learns only that it happened.
void AllianceMod::send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer,
                       std::function<void()> onRefused) {
    session::RefusalCallback refusal;
    if (onRefused) refusal = session::RefusalCallback([f = std::move(onRefused)](const auto&) { f(); }, owner());
    mod<session::NetProtocol>().action(id, std::move(request), session::AnswerCallback(std::move(onAnswer), owner()),
                                       std::move(refusal));
}

// Common start of the requests made on behalf of the player's own alliance. An unset guid is sent
// as empty text, not left out.
json::object AllianceMod::guidRequest() const { return {{"AllianceGuid", record_.AllianceGuid.value_or("")}}; }

// Day number in the server's time zone, comparable with serverDayOfText; a missing zone counts as
// 0.
std::int64_t AllianceMod::today() const {
    const auto& data = mod<session::DataMod>();
    return serverDayOf(data.getNowTime(), data.record().TimeZone.value_or(0));
}

// Exchange counts hold for one server day. If the last exchange was on day 19 and today is 20,
// they are cleared; on the same day they stay. With no exchange time, or one that cannot be
// parsed, nothing changes. It needs ExchangeItems and LastExchangeTime from the same answer, so
// call it after storeJoined().
void AllianceMod::dayReset() {
    if (!record_.LastExchangeTime) return;
    const auto day = serverDayOfText(*record_.LastExchangeTime);
    if (day && *day < today()) record_.ExchangeItems.clear();
}

// init() takes the guid from this entry, so a join or exit not written here would be undone by the
// next init().
void AllianceMod::setLoginGuid(const std::string& guid) {
    mod<session::DataMod>().setTbData("AllianceGuid", json::value(guid));
}

// Unsets only the guid and id; the name, level and the rest keep their last values. Test the guid
// or id, not those fields, to see whether the player is in an alliance.
void AllianceMod::clearMembership(bool loginRecordToo) {
    record_.AllianceGuid.reset();
    record_.AllianceId.reset();
    if (loginRecordToo) setLoginGuid("");
}

// The record.

void AllianceMod::action11601(Callback<> done) {
    // Without the hook the request carries 0, so the poster is not asked for.
    std::int64_t reqCross = 0;
    if (const auto* hooks = client().provided<AllianceHooks>(); hooks && hooks->getNeedReqPoster)
        reqCross = hooks->getNeedReqPoster();
    send(11601, {{"ReqCrossWar", reqCross}}, [this, done](const json::value& answer) {
        // The empty object stands in for missing parts of the answer. An answer without
        // AllianceData therefore unsets the guid, id and other membership fields, which is how the
        // record comes to show no alliance.
        static const json::object kEmpty;
        const auto* found = objectAt(answer, "AllianceData");
        const json::object& d = found ? *found : kEmpty;
        const auto& top = answer.is_object() ? answer.get_object() : kEmpty;
        auto& r = record_;
        storeJoined(d, top);
        r.HintData = valueAt(top, "HintData");
        r.QuitTime = textAt(d, "QuitTime");
        r.AlliancePower = numAt(d, "AlliancePower");
        r.LastAllianceRecord = valueAt(d, "LastAllianceRecord");
        r.crossStatus = valueAt(d, "cross_status");
        r.ResetPassword = valueAt(d, "ResetPassword");
        const auto* refused = top.if_contains("RefusedList");
        // Anything but an array becomes an empty array, so readers of RefusedList and TradeInfo
        // can iterate without checking the type.
        r.RefusedList = refused && refused->is_array() ? *refused : json::array();
        const auto* trade = top.if_contains("TradeInfo");
        r.TradeInfo = trade && trade->is_array() ? *trade : json::array();
        const auto flag = numAt(d, "FlagId");
        // A FlagId of 0 means no flag has been picked: the free change is granted and the default
        // flag shown. A FlagId of 7 gives no free change and shows 7. A missing FlagId also shows
        // the default, but grants no free change.
        r.freeChanceToChangeFlag = flag && *flag == 0;
        r.FlagId = flag && *flag != 0 ? *flag : kDefaultFlag;
        r.LastDamageRole = valueAt(top, "LastDamageRole");
        r.RemainList = valueAt(top, "RemainList");
        dayReset();
        // The key's presence alone triggers this. The need is set to 0 first, so that later loads
        // need not ask for the poster again. Each hook is tested separately, as the launcher may
        // lend only some of them.
        if (const auto* winner = top.if_contains("WinnerAlliance")) {
            if (const auto* hooks = client().provided<AllianceHooks>()) {
                if (hooks->setNeedReqPoster) hooks->setNeedReqPoster(0);
                if (hooks->setWinnerPoster) hooks->setWinnerPoster(*winner);
                if (hooks->setIsShowPoster) hooks->setIsShowPoster(true);
            }
        }
        r.insideNoticePopUp = valueAt(top, "InsideNoticePopUp");
        done();
    });
}

// Sorts in place, highest Position first and then highest TotalPower, and numbers from 1. Members
// given as position/power 3/50, 4/10, 3/80 become 4/10, 3/80, 3/50 with Index 1, 2, 3. Full ties
// keep their former order.
std::vector<AllianceMember>& AllianceMod::sortAllianceMember(std::vector<AllianceMember>& list) {
    std::stable_sort(list.begin(), list.end(), [](const AllianceMember& a, const AllianceMember& b) {
        if (a.Position != b.Position) return a.Position > b.Position;
        return a.TotalPower > b.TotalPower;
    });
    for (std::size_t i = 0; i < list.size(); ++i) list[i].Index = std::int64_t(i + 1);
    return list;
}

// Leaves out Position 4, the rank that action11626 hands over. The copies keep the Index they had
// in the full list, so numbering need not start at 1.
std::vector<AllianceMember> AllianceMod::getMemberData(const std::vector<AllianceMember>& list) {
    std::vector<AllianceMember> out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [](const AllianceMember& m) { return m.Position != 4; });
    return out;
}

// Without a war time there is no fire. Otherwise it ends exactly kWarFireSeconds after that time,
// since the comparison is strict.
bool AllianceMod::isAllianceWarFire() const {
    if (!record_.AllianceWarUTC) return false;
    return mod<session::DataMod>().getNowTime() - *record_.AllianceWarUTC < kWarFireSeconds;
}

bool AllianceMod::judgeAllianceRedPoint() const {
    const auto& points = mod<session::RedPointMod>();
    const auto* hooks = client().provided<AllianceHooks>();
    // The trade point alone is muted once the player has looked at the trade; the others show for
    // as long as their source reports them.
    if (points.getRedPoint("allianceTrade") && !record_.hasLookTrade) return true;
    if (points.getRedPoint("allianceDailyTask")) return true;
    if (hooks && hooks->isBtnWar && hooks->isBtnWar()) return true;
    if (points.getRedPoint("allianceAgreeApply")) return true;
    if (points.getRedPoint("allianceWarVitalityFull")) return true;
    // A hook that is not lent counts as no war, so it adds no red point.
    return hooks && hooks->isShowCorssWarEnter && hooks->isShowCorssWarEnter();
}

// The first row with this PositionLv wins; an unknown position gives empty text.
std::string AllianceMod::positionName(std::int64_t position) {
    const auto& rows = mod<session::DataMod>().getTcData<AlliancePositionRow>(kPositionTable);
    for (const auto& row : rows)
        if (row.PositionLv == position) return row.PositionName;
    return {};
}

// Membership and management.

namespace {

AllianceMember memberOf(const json::object& o) {
    AllianceMember m;
    m.RoleId = numAt(o, "RoleId").value_or(0);
    // A member sent without a Position gets 1, so that 0, which action11611 uses for removal,
    // never arises from a missing field.
    m.Position = numAt(o, "Position").value_or(1);
    m.TotalPower = numAt(o, "TotalPower").value_or(0);
    m.ContributionNum = numAt(o, "ContributionNum").value_or(0);
    // Accepts both spellings of the key, NickName first; with neither, the name is empty.
    m.NickName = textAt(o, "NickName").value_or(textAt(o, "Nickname").value_or(""));
    return m;
}

AllianceApplicant applicantOf(const json::object& o) {
    AllianceApplicant a;
    a.Rid = numAt(o, "Rid").value_or(0);
    a.NickName = textAt(o, "NickName").value_or(textAt(o, "Nickname").value_or(""));
    a.Lv = numAt(o, "Lv").value_or(0);
    // Power is preferred and TotalPower used only when it is missing or unreadable.
    a.Power = numAt(o, "Power").value_or(numAt(o, "TotalPower").value_or(0));
    return a;
}

}  // namespace

// Shared by load, create and join. Nearly every field is overwritten, and one missing from the
// answer becomes unset, so nothing lingers from a previous alliance. FlagId, AlliancePower and
// QuitTime are not touched here; callers set them as their own answer allows.
void AllianceMod::storeJoined(const json::object& d, const json::object& top) {
    auto& r = record_;
    r.AllianceId = numAt(d, "AllianceId");
    r.AllianceGuid = textAt(d, "AllianceGuid");
    r.FaceBook = textAt(d, "FaceBook");
    r.AllianceName = textAt(d, "AllianceName");
    r.AllianceLv = numAt(d, "AllianceLv");
    r.AllianceLeader = valueAt(d, "AllianceLeader");
    r.AllianceExp = numAt(d, "AllianceExp");
    r.AllianceFortune = numAt(d, "AllianceFortune");
    r.AllianceMenNum = numAt(d, "AllianceMemberNum");
    r.Position = numAt(d, "Position");
    r.ContributionType = numAt(d, "ContributionType");
    r.ContributionTime = valueAt(d, "ContributionTime");
    r.ContributionNum = numAt(d, "ContributionNum");
    r.ContributionTop = numAt(d, "ContributionTop");
    r.InsideNotice = textAt(d, "InsideNotice");
    r.OutsideNotice = textAt(d, "OutsideNotice");
    r.QQGroup = valueAt(d, "QQGroup");
    r.WeChatNum = valueAt(d, "WeChatNum");
    r.IsOpenBoss = valueAt(d, "IsOpenBoss");
    // The exception: an answer without ApplyNum leaves the known count of applicants standing.
    keepOr(r.ApplyNum, numAt(d, "ApplyNum"));
    r.NeedCheck = numAt(d, "NeedCheck");
    // Cleared first, so that an answer without ExchangeItems leaves none from before.
    r.ExchangeItems.clear();
    if (const auto* ex = d.if_contains("ExchangeItems")) readJson(*ex, r.ExchangeItems);
    r.LastExchangeTime = textAt(d, "LastExchangeTime");
    r.AllianceWarOpen = valueAt(top, "AllianceWarOpen");
    r.AllianceWarUTC = numAt(top, "AllianceWarUTC");
    r.NewWar = valueAt(top, "NewWar");
}

// The result given to done says whether the player was already in an alliance, not whether
// creation worked. In that case the record is left as it was.
void AllianceMod::action11602(const CreateOptions& o, Callback<bool> done) {
    json::object request{{"Name", o.name},
                         {"FaceBook", o.faceBook},
                         {"InsideNotice", o.insideNotice},
                         {"OutsideNotice", o.outsideNotice},
                         {"NeedCheck", o.needCheck},
                         {"Password", o.password}};
    if (record_.FlagId) request["FlagId"] = *record_.FlagId;
    send(11602, std::move(request), [this, done](const json::value& answer) {
        const auto* top = answer.if_object();
        const auto* d = objectAt(answer, "AllianceData");
        const bool alreadyIn = top && numAt(*top, "AlreadyJoin").value_or(0) != 0;
        if (top && d && !alreadyIn) {
            const auto flag = record_.FlagId;
            storeJoined(*d, *top);
            record_.FlagId = flag;
            // The new alliance's power starts as the player's own role power instead of being read
            // from the answer.
            record_.AlliancePower = mod<session::RoleMod>().getRolePower();
            // The password is the server's to keep: the shared record, which the wars copy, never holds it.
            setLoginGuid(record_.AllianceGuid.value_or(""));
        }
        done(alreadyIn);
    });
}

// Blocks while now is less than quit time plus the configured wait. With a quit at second 1000 and
// a wait of 600, second 1599 is blocked and 1600 is free. A missing or unreadable quit time counts
// as 0, a missing wait as 0.
bool AllianceMod::inJoinCooldown() const {
    auto& data = mod<session::DataMod>();
    const double zone = data.record().TimeZone.value_or(0);
    const std::int64_t quit =
        record_.QuitTime ? serverSecondsOfText(*record_.QuitTime, zone).value_or(0) : std::int64_t(0);
    const auto cd = const_cast<session::DataMod&>(data).getEnvCfg<std::int64_t>("AllianceJoinCD").value_or(0);
    return data.getNowTime() < quit + cd;
}

// During the cooldown only a prompt is shown: nothing is sent and done is not called, so callers
// must not wait on it.
void AllianceMod::action11603(std::optional<std::string> allianceGuid, Callback<bool> done) {
    if (inJoinCooldown()) {
        if (const auto& show = session::sessionHooks(client()).promptKey)
            show("AllianceScene_AllianceJoin_Text_AllianceNoJoin");
        return;
    }
    json::object request;
    // Text "0" and nullopt both mean that no particular alliance is named, and the key is then
    // left out.
    if (allianceGuid && *allianceGuid != "0") request["AllianceGuid"] = *allianceGuid;
    send(11603, std::move(request), [this, done](const json::value& answer) {
        const auto* top = answer.if_object();
        if (const auto* d = objectAt(answer, "AllianceData"); top && d) {
            storeJoined(*d, *top);
            record_.AlliancePower = numAt(*d, "AlliancePower");
            record_.FlagId = numAt(*d, "FlagId");
            setLoginGuid(record_.AllianceGuid.value_or(""));
            dayReset();
        }
        // True if the answer has an AllianceData key at all; the record changes only when that
        // value is an object.
        done(top && top->contains("AllianceData"));
    });
}

// The answer carries nothing that is read. The name is captured by value because the reply comes
// after newName may have gone.
void AllianceMod::action11604(const std::string& newName, Callback<> done) {
    auto request = guidRequest();
    request["NewName"] = newName;
    send(11604, std::move(request), [this, newName, done](const json::value&) {
        record_.AllianceName = newName;
        done();
    });
}

void AllianceMod::action11605(const NoticeOptions& o, Callback<bool> done) {
    auto request = guidRequest();
    request["FaceBook"] = o.faceBook;
    request["OutsideNotice"] = o.outsideNotice;
    request["InsideNotice"] = o.insideNotice;
    request["IsFree"] = o.isFree;
    send(11605, std::move(request), [this, o, done](const json::value& answer) {
        record_.FaceBook = o.faceBook;
        record_.OutsideNotice = o.outsideNotice;
        record_.InsideNotice = o.insideNotice;
        bool stop = false;
        handleHint(answer, stop);
        // When handleHint() sets stop, done is not called and the remaining fields of the answer
        // are not read.
        if (stop) return;
        if (const auto* top = answer.if_object()) record_.noticeChangeFreeTimes = numAt(*top, "NoticeChangeFreeTimes");
        const auto* popup = fieldAt(answer, "IsNeedPopup");
        // Only a missing key, null or false means no popup; any other value, even the number 0,
        // counts as yes.
        done(popup && !popup->is_null() && *popup != json::value(false));
    });
}

// Replaces the list, skipping entries that are not objects, and then takes ApplyNum from its
// length so that the count and the list agree.
void AllianceMod::action11606(Callback<> done) {
    send(11606, guidRequest(), [this, done](const json::value& answer) {
        applicants_.clear();
        if (const auto* list = fieldAt(answer, "ApplyMember"); list && list->is_array())
            for (const auto& e : list->get_array())
                if (e.is_object()) applicants_.push_back(applicantOf(e.get_object()));
        record_.ApplyNum = std::int64_t(applicants_.size());
        done();
    });
}

// Looks at any alliance by id and leaves the player's own record alone. The detail lives only for
// the duration of the callback, so done must copy what it wants to keep.
void AllianceMod::action11607(std::int64_t allianceId, Callback<const AllianceDetail&> done) {
    send(11607, {{"AllianceId", allianceId}}, [done](const json::value& a) {
        AllianceDetail detail;
        if (objectAt(a, "AllianceData")) detail.AllianceData = fromJson<AllianceListing>(*fieldAt(a, "AllianceData"));
        detail.MemberList = fields::objectsOf<ListedMember>(fieldAt(a, "MemberList"));
        done(detail);
    });
}

void AllianceMod::action11608(std::optional<bool> open, Callback<> done) {
    // The sense is inverted: open true sends 0, no check needed, while false or nullopt sends 1.
    const std::int64_t needCheck = open.value_or(false) ? 0 : 1;
    auto request = guidRequest();
    request["NeedCheck"] = needCheck;
    send(11608, std::move(request), [this, needCheck, done](const json::value&) {
        record_.NeedCheck = needCheck;
        done();
    });
}

void AllianceMod::action11609(std::int64_t checkId, std::int64_t isAgree, Callback<> done, Callback<> errorDone) {
    auto request = guidRequest();
    request["ApplyRid"] = checkId;
    request["IsAgree"] = isAgree;
    // Used on both success and refusal, so an applicant the server will not process also leaves
    // the list instead of being offered again.
    const auto drop = [this, checkId] {
        record_.ApplyNum = record_.ApplyNum.value_or(0) - 1;
        std::erase_if(applicants_, [checkId](const AllianceApplicant& a) { return a.Rid == checkId; });
    };
    send(
        11609, std::move(request),
        [this, drop, isAgree, done](const json::value&) {
            drop();
            // Only agreement, IsAgree 1, adds a member. With 20 members and 3 applicants, agreeing
            // gives 21 and 2; declining gives 20 and 2.
            if (isAgree == 1) record_.AllianceMenNum = record_.AllianceMenNum.value_or(0) + 1;
            done();
        },
        [drop, errorDone] {
            drop();
            errorDone();
        });
}

void AllianceMod::action11610(const json::array& refuseList, Callback<> done) {
    auto request = guidRequest();
    request["RefuseList"] = refuseList;
    send(11610, std::move(request), [this, done](const json::value&) {
        record_.ApplyNum = 0;
        applicants_.clear();
        done();
    });
}

// Position 0 removes the member; any other value becomes the new rank. The local list changes only
// after the server accepts.
void AllianceMod::action11611(std::int64_t operateId, std::int64_t position, Callback<> done) {
    auto request = guidRequest();
    request["OperateId"] = operateId;
    request["Position"] = position;
    send(11611, std::move(request), [this, operateId, position, done](const json::value&) {
        if (position != 0) {
            for (auto& m : members_)
                if (m.RoleId == operateId) m.Position = position;
        } else {
            const auto before = members_.size();
            std::erase_if(members_, [operateId](const AllianceMember& m) { return m.RoleId == operateId; });
            // The count drops only if the id was really in the list, so removing an unlisted
            // member leaves it alone.
            if (members_.size() != before) record_.AllianceMenNum = record_.AllianceMenNum.value_or(0) - 1;
        }
        // Removal leaves a gap in the numbering, so the rest are numbered again from 1 in their
        // present order.
        for (std::size_t i = 0; i < members_.size(); ++i) members_[i].Index = std::int64_t(i + 1);
        done();
    });
}

void AllianceMod::action11612(const std::string& allianceGuid, Callback<> done) {
    send(11612, {{"AllianceGuid", allianceGuid}}, [this, done](const json::value&) {
        mod<session::MusicMod>().play("common", "quit_alliance");
        clearMembership(true);
        done();
    });
}

void AllianceMod::action11613(const std::string& password, Callback<> done) {
    auto request = guidRequest();
    request["Password"] = password;
    send(11613, std::move(request), [this, done](const json::value&) {
        clearMembership(true);
        const auto& data = mod<session::DataMod>();
        // Recorded locally so that inJoinCooldown() applies at once, without another load. The
        // text is written with the same time zone it is read back with; differing zones would
        // shift the cooldown.
        record_.QuitTime = serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0));
        done();
    });
}

void AllianceMod::action11614(Callback<> done) {
    send(11614, guidRequest(), [this, done](const json::value& answer) {
        static const json::object kEmpty;
        const auto& top = answer.is_object() ? answer.get_object() : kEmpty;
        record_.batchSendingStatus = valueAt(top, "BatchSendingStatus");
        members_.clear();
        if (const auto* list = top.if_contains("MemberList"); list && list->is_array())
            for (const auto& e : list->get_array())
                if (e.is_object()) members_.push_back(memberOf(e.get_object()));
        // Members are numbered in the order the server sent them; no sorting happens here.
        for (std::size_t i = 0; i < members_.size(); ++i) members_[i].Index = std::int64_t(i + 1);
        record_.noticeChangeFreeTimes = numAt(top, "NoticeChangeFreeTimes");
        record_.noticeChangePrice = numAt(top, "NoticeChangePrice");
        done();
    });
}

void AllianceMod::action11617(Callback<const std::vector<AllianceListing>&> done) {
    send(11617, {},
         [done](const json::value& a) { done(fields::objectsOf<AllianceListing>(fieldAt(a, "AllianceList"))); });
}
void AllianceMod::action11618(const std::string& allianceGuid, Callback<const std::vector<AllianceListing>&> done) {
    send(11618, {{"AllianceGuid", allianceGuid}},
         [done](const json::value& a) { done(fields::objectsOf<AllianceListing>(fieldAt(a, "AllianceList"))); });
}
void AllianceMod::action11629(Callback<const std::vector<RankedAlliance>&> done) {
    send(11629, {},
         [done](const json::value& a) { done(fields::objectsOf<RankedAlliance>(fieldAt(a, "AllianceList"))); });
}

void AllianceMod::action11626(std::int64_t transferRid, const std::string& password, Callback<> done) {
    auto request = guidRequest();
    request["TransferRid"] = transferRid;
    request["Password"] = password;
    send(11626, std::move(request), [this, transferRid, done](const json::value& answer) {
        // Exactly one member should hold Position 4, so the former holder steps down to 3 in the
        // same pass. If A has 4 and B has 2, handing over to B leaves A with 3 and B with 4.
        for (auto& m : members_)
            if (m.RoleId == transferRid)
                m.Position = 4;
            else if (m.Position == 4)
                m.Position = 3;
        // The player's own rank comes from the answer, not from the list; if it is missing, the
        // old one stays.
        if (const auto* top = answer.if_object()) keepOr(record_.Position, numAt(*top, "Position"));
        done();
    });
}

void AllianceMod::action11628(bool flag, const std::string& oldPassword, const std::string& newPassword,
                              Callback<> done) {
    auto request = guidRequest();
    // With flag true the old password is not sent at all, not even as empty text.
    if (!flag) request["OldPassword"] = oldPassword;
    request["NewPassword"] = newPassword;
    send(11628, std::move(request), [done](const json::value&) { done(); });
}

void AllianceMod::action11631(std::int64_t flagId, Callback<> done) {
    auto request = guidRequest();
    request["FlagId"] = flagId;
    send(11631, std::move(request), [this, flagId, done](const json::value&) {
        record_.FlagId = flagId;
        done();
    });
}

// Sends the same fields as action11631 under another action number, and likewise stores the flag
// only once the server has accepted it.
void AllianceMod::action11632(std::int64_t flagId, Callback<> done) {
    auto request = guidRequest();
    request["FlagId"] = flagId;
    send(11632, std::move(request), [this, flagId, done](const json::value&) {
        record_.FlagId = flagId;
        done();
    });
}

void AllianceMod::action11635(const std::string& text, Callback<> done) {
    auto request = guidRequest();
    request["DeviceId"] = mod<session::LoginMod>().getData().deviceId;
    request["Text"] = text;
    send(11635, std::move(request), [this, done](const json::value& answer) {
        // An answer without the status keeps the one already held, unlike action11614, which sets
        // it to null.
        if (const auto* v = fieldAt(answer, "BatchSendingStatus")) record_.batchSendingStatus = *v;
        done();
    });
}

// Texts must come in the order FaceBook, outside notice, inside notice. A shorter list compares
// only what it has, and entries past the third are ignored. An unset field equals empty text, so
// leaving it blank is no change.
bool AllianceMod::getIsChangedNotice(const std::vector<std::string>& texts) const {
    const std::optional<std::string>* held[] = {&record_.FaceBook, &record_.OutsideNotice, &record_.InsideNotice};
    for (std::size_t i = 0; i < texts.size() && i < 3; ++i)
        if (texts[i] != held[i]->value_or("")) return true;
    return false;
}

// The compatibility switch skips the price check. Otherwise the player's gold must cover the
// price: 200 against 200 passes, against 199 fails. Until action11614 has brought a price, it
// counts as 0.
bool AllianceMod::getCanChangeNotice() {
    if (mod<session::CompatibleMod>().getIsCompatible("allianceNotice")) return true;
    return record_.noticeChangePrice.value_or(0) <= mod<session::RoleMod>().getRoleGold();
}

bool AllianceMod::getIdOverLen(const std::optional<std::string>& text) {
    if (!text) return false;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes of the form 10xxxxxx. The
    // two bytes C3 A9 of "é" count once, because A9 & C0 is 80. Thus 99 characters fit and 100 are
    // too long.
    const auto chars = std::count_if(text->begin(), text->end(), [](char c) { return (c & 0xC0) != 0x80; });
    return chars >= 100;
}

// Works on a copy, so the caller's list keeps its order. Higher power comes first, then higher
// level, then higher id: power/level/id of 500/3/8 precedes 500/3/2, and both precede 400/9/9.
std::vector<RankedAlliance> AllianceMod::getAllianceRankByFlag(const std::vector<RankedAlliance>& list,
                                                               std::int64_t flagId) {
    std::vector<RankedAlliance> picked;
    std::copy_if(list.begin(), list.end(), std::back_inserter(picked),
                 [flagId](const RankedAlliance& a) { return a.FlagId == flagId; });
    std::stable_sort(picked.begin(), picked.end(), [](const RankedAlliance& a, const RankedAlliance& b) {
        return std::tie(a.AlliancePower, a.AllianceLv, a.AllianceId) >
               std::tie(b.AlliancePower, b.AllianceLv, b.AllianceId);
    });
    return picked;
}

}  // namespace ost::modules::alliance
