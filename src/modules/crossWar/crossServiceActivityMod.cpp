/*
 * Keeps the client's picture of the cross-server competitions and turns server answers into
 * rankings, awards and names for display. The display checks run over list_, from which
 * getActivityNum picks main_, and the actions send the id of main_ unless 11918 is given another.
 * Answer 11912 fills serverRanking_, and setRankData joins that with the answer of 11913 into
 * rank_, so the two must be asked for in this order. The cache awards_, keyed by competition id,
 * is shared by 11912 and 11918 and decides whether they ask for the award lists again. The last
 * answer of 11918 rests in data_, the default source for the stage.
 */
#include "modules/crossWar/crossServiceActivityMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/translate.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

// Resetting main_ leaves it without an id, so a competition has to be picked again before an
// action that relies on it.
void CrossServiceActivityMod::init() {
    data_.clear();
    list_.clear();
    awards_.clear();
    serverRanking_.clear();
    rank_.reset();
    main_ = Competition{};
}

void CrossServiceActivityMod::fromLoginRecord() {
    // Clearing comes first, so that a login record without the list leaves the module empty
    // instead of showing the previous login's competitions.
    init();
    if (auto list = mod<session::DataMod>().getTbData<std::vector<Competition>>(kListField))
        updateActivity(std::move(*list));
}

void CrossServiceActivityMod::send(std::int64_t id, json::object request,
                                   std::function<void(const json::value&)> onAnswer) {
    mod<session::NetProtocol>().action(id, std::move(request), session::AnswerCallback(std::move(onAnswer), owner()));
}

std::int64_t CrossServiceActivityMod::now() const { return mod<session::DataMod>().getNowTime(); }

// The id is held as JSON, while the award cache and the red point detail are keyed by text.
std::string CrossServiceActivityMod::keyOf(const json::value& id) const { return textOf(id); }

void CrossServiceActivityMod::updateActivity(std::vector<Competition> list) { list_ = std::move(list); }

// Gives 2 while the competition runs, 3 when it has ended but is still on show, and 1 both before
// the start and after it has gone. The ends are exclusive: with times 100, 200 and 300, moment 200
// gives 3 and moment 300 gives 1. Without a record the held data_ is judged.
int CrossServiceActivityMod::getActivityStage(const std::optional<json::object>& record) const {
    const json::value r = record ? json::value(*record) : json::value(data_);
    const auto t = now();
    const auto start = numOf(r, "StartTime"), end = numOf(r, "EndTime"), gone = numOf(r, "DisappearTime");
    if (t < start) return 1;
    if (t < end) return 2;
    if (t < gone) return 3;
    return 1;
}

// Both ends of the window count as displayed, and a competition that lacks either time is not
// shown.
bool CrossServiceActivityMod::displayed(const Competition& c) const {
    if (!c.DisPlayTime || !c.DisappearTime) return false;
    const auto t = now();
    return *c.DisPlayTime <= t && t <= *c.DisappearTime;
}

bool CrossServiceActivityMod::onActivity(std::optional<std::int64_t> kind) const {
    return std::any_of(list_.begin(), list_.end(),
                       [&](const auto& c) { return (!kind || c.ActivityType == *kind) && displayed(c); });
}

// Tests the same kind of window as `displayed`, but a record that carries its time only as
// DisPlayTime is not active here.
bool CrossServiceActivityMod::checkActive(const Competition& record) const {
    const auto t = now();
    return record.DisplayTime && record.DisappearTime && *record.DisplayTime <= t && t <= *record.DisappearTime;
}

json::value CrossServiceActivityMod::subRedPoint(const json::value& competitionId) const {
    const auto& points = mod<session::RedPointMod>();
    const auto* detail = points.getRedPointLsit("CrossCompetitionRankDetail");
    // Once the detail has entries, it alone decides: a competition missing from it gets null, not
    // the general point. The general point serves only while the detail is absent or empty.
    if (detail && detail->is_object() && !detail->get_object().empty()) {
        const auto* v = detail->get_object().if_contains(keyOf(competitionId));
        return v ? *v : json::value();
    }
    return points.getRedPoint("CrossCompetitionRank");
}

// Counting has a side effect: the first displayed competition becomes main_, replacing what
// setMainData had put there. If none is displayed, main_ keeps its old value.
std::int64_t CrossServiceActivityMod::getActivityNum() {
    std::int64_t n = 0;
    for (const auto& c : list_)
        if (displayed(c)) {
            if (n == 0) main_ = c;
            ++n;
        }
    return n;
}

// The result is the ActivityId of the configuration row: 3 servers give variant 2, while 2 servers
// or an empty record give variant 1.
int CrossServiceActivityMod::getActivityTyp(const Competition& record) {
    return !record.empty() && record.ServerNum > 2 ? 2 : 1;
}

const CrossServiceActivityRow* CrossServiceActivityMod::row(std::int64_t kind, std::int64_t variant) {
    return mod<session::DataMod>().findTcRow<CrossServiceActivityRow>(
        kCompetitionTable, {{"ActivityType", kind}, {"ActivityId", variant}});
}

std::int64_t CrossServiceActivityMod::getLogoId() {
    const Competition* only = nullptr;
    int count = 0;
    for (const auto& c : list_)
        if (displayed(c)) only = &c, ++count;
    // A logo stands for a single competition, so none or several on show give 0. A count of 1 also
    // guarantees that the pointer is set.
    if (count != 1) return 0;
    const auto* r = row(only->ActivityType, getActivityTyp(*only));
    return r ? r->IconId : 0;
}

// For two servers the row's title is returned as it stands. Otherwise the title is looked up in
// the language file and the number of servers is put into it.
std::string CrossServiceActivityMod::getActivityName(const Competition& record) {
    if (record.ServerNum == 2) {
        const auto* r = row(record.ActivityType, 1);
        return r ? r->TitleName : "";
    }
    const auto* r = row(record.ActivityType, 2);
    if (!r) return "";
    return frame::sharpReplace(client().dictionaries().langFile(r->TitleName), frame::TextArg(record.ServerNum),
                               client().langCode(), &client().log());
}

// With a key one field is replaced and the rest stays; without one the whole record is exchanged,
// and a value that is no object empties it.
void CrossServiceActivityMod::setActivityData(json::value data, std::optional<std::string> key) {
    if (key) {
        data_[*key] = std::move(data);
        return;
    }
    data_ = data.is_object() ? data.get_object() : json::object{};
}

// Stops at the first entry whose ItemId is 1000 and returns its CounsellorId; a value that is no
// array gives no result.
std::optional<std::int64_t> CrossServiceActivityMod::getRewardId(const json::value& items) {
    if (const auto* list = items.if_array())
        for (const auto& e : *list)
            if (numOf(e, "ItemId") == 1000) return numOf(e, "CounsellorId");
    return std::nullopt;
}

json::value CrossServiceActivityMod::getRuleDialogTag() const { return valueOf(data_, "IsRuleShown"); }

// Joins the held server ranking with the personal one passed in, so serverRanking_ must already
// belong to the same competition.
void CrossServiceActivityMod::setRankData(const json::value& personal) {
    RankData r;
    const json::value server = serverRanking_;
    r.serverList = valueOf(server, "ReturnList");
    r.serverSelf.place = valueOf(server, "ServerRank");
    std::int64_t place = numOf(server, "ServerRank");
    // Places count from 1, so place 3 reads index 2, which fits because 11912 sorted the list by
    // place. A place of 0 or beyond the list leaves name and score null.
    if (const auto* list = r.serverList.if_array(); list && place >= 1 && place <= std::int64_t(list->size())) {
        const auto& entry = (*list)[std::size_t(place - 1)];
        r.serverSelf.serverName = valueOf(entry, "ServerName");
        r.serverSelf.score = valueOf(entry, "ServerScore");
        r.serverSelf.nickName = valueOf(entry, "NickName");
    }
    r.selfList = valueOf(personal, "ReturnList");
    r.selfSelf = {.place = valueOf(personal, "SelfPlace"),
                  .serverName = valueOf(personal, "SelfServerName"),
                  .score = valueOf(personal, "SelfScore"),
                  .nickName = json::value(mod<session::RoleMod>().getNickName())};
    rank_ = std::move(r);
}

json::value CrossServiceActivityMod::getAwardList(const AwardConfig& config, std::int64_t kind,
                                                  const json::value& rankRecord) {
    // Kind 1 uses the server's place as a position in the award list; other kinds look for the
    // range that holds the personal place.
    if (kind == 1) {
        const auto place = numOf(rankRecord, "ServerPlace");
        const auto* list = config.ServerAwardList.if_array();
        if (!list || place < 1 || place > std::int64_t(list->size())) return nullptr;
        return valueOf((*list)[std::size_t(place - 1)], "Award");
    }
    const auto place = numOf(rankRecord, "SelfPlace");
    json::value found;
    if (const auto* list = config.SelfAwardList.if_array())
        for (const auto& e : *list) {
            const auto* range = fieldOf(e, "Rank");
            const auto* r = range ? range->if_array() : nullptr;
            if (!r || r->size() < 2) continue;
            // Both ends of a range belong to it, so [4, 10] covers place 10. The loop runs on, and
            // of overlapping ranges the last one wins; with no match the result stays null.
            if (fromJson<std::int64_t>((*r)[0]) <= place && place <= fromJson<std::int64_t>((*r)[1]))
                found = valueOf(e, "Award");
        }
    return found;
}

// A competition of the list names itself whether or not it is on show; only if none has this kind
// does the two-server title step in.
std::string CrossServiceActivityMod::getRankUpTipName(std::int64_t kind) {
    for (const auto& c : list_)
        if (c.ActivityType == kind) return getActivityName(c);
    const auto* r = row(kind, 1);
    return r ? r->TitleName : "";
}

// ---- Actions

void CrossServiceActivityMod::action11911(Callback<const json::value&> done) {
    send(11911, {{"ActivityId", main_.ActivityId}}, [done](const json::value& a) { done(a); });
}

void CrossServiceActivityMod::action11912(Callback<const json::value&> done) {
    // The key is fixed when the request goes out, since main_ may be another competition by the
    // time the answer arrives.
    const auto key = keyOf(main_.ActivityId);
    send(11912, {{"ActivityId", main_.ActivityId}, {"NeedAwardCfg", awards_.contains(key) ? 0 : 1}},
         [this, done, key](const json::value& a) {
             json::object answer = a.is_object() ? a.get_object() : json::object{};
             // A request with NeedAwardCfg 0 relies on the cache for the lists, so they are put
             // into the answer and `done` finds them in one place.
             if (const auto cached = awards_.find(key); cached != awards_.end()) {
                 answer["SelfAwardList"] = cached->second.SelfAwardList;
                 answer["ServerAwardList"] = cached->second.ServerAwardList;
             } else {
                 awards_[key] = {.SelfAwardList = valueOf(a, "SelfAwardList"),
                                 .ServerAwardList = valueOf(a, "ServerAwardList")};
             }
             if (auto* list = answer.if_contains("ReturnList"); list && list->is_array()) {
                 auto& l = list->get_array();
                 std::stable_sort(l.begin(), l.end(), [](const json::value& x, const json::value& y) {
                     return numOf(x, "ServerPlace") < numOf(y, "ServerPlace");
                 });
             }
             // Stored before `done` runs, so the callback may go straight on to 11913.
             serverRanking_ = answer;
             done(json::value(serverRanking_));
         });
}

void CrossServiceActivityMod::action11913(Callback<> done) {
    send(11913, {{"ActivityId", main_.ActivityId}}, [this, done](const json::value& a) {
        setRankData(a);
        done();
    });
}

void CrossServiceActivityMod::action11914(std::int64_t awardType, Callback<const json::value&> done) {
    send(11914, {{"ActivityId", main_.ActivityId}, {"AwardType", awardType}}, [this, done](const json::value& a) {
        // The callback sees the award answer before the login module's follow-up request is sent.
        done(a);
        mod<session::LoginMod>().action15000();
    });
}

void CrossServiceActivityMod::action11915(Callback<const json::value&> done) {
    send(11915, {{"ActivityId", main_.ActivityId}}, [done](const json::value& a) { done(a); });
}

void CrossServiceActivityMod::action11917(Callback<const json::value&> done) {
    send(11917, {}, [this, done](const json::value& a) {
        // The list of current competitions rides on this answer.
        if (const auto* list = fieldOf(a, "ActivityList"); list && list->is_array())
            updateActivity(fromJson<std::vector<Competition>>(*list));
        done(a);
    });
}

void CrossServiceActivityMod::action11918(std::optional<json::value> activityId, Callback<const json::value&> done) {
    const json::value id = activityId ? *activityId : main_.ActivityId;
    const auto key = keyOf(id);
    send(11918, {{"ActivityId", id}, {"NeedAwardCfg", awards_.contains(key) ? 0 : 1}},
         [this, done, key](const json::value& a) {
             // The lists go into the cache only; they are not copied from there into data_, so
             // readers take them from getAwardData.
             if (!awards_.contains(key))
                 awards_[key] = {.SelfAwardList = valueOf(a, "SelfAwardList"),
                                 .ServerAwardList = valueOf(a, "ServerAwardList")};
             // This replaces the whole of data_, so FirstReward has to be added afterwards or it
             // would be lost.
             setActivityData(a);
             json::value first;
             if (const auto* list = fieldOf(a, "FirstAward"); list && list->is_array())
                 for (const auto& e : list->get_array())
                     if (numOf(e, "itemId", numOf(e, "ItemId")) == 1000) first = e;
             if (!first.is_null()) data_["FirstReward"] = first;
             done(json::value(data_));
         });
}

}  // namespace ost::modules::crossWar
