/*
 * Sends the numbered ranking requests, turns their answers into records held in memory, and tells
 * from stored worship times whether a rank was worshipped on the current server day. An action
 * changes that state in its answer callback, before the caller's `done` runs. Worship times are
 * held in `worship_`, `rankingData_`, `cross_` and the login record; 11002 updates those that
 * apply to its type, and a later answer can replace a single one. Since 11005 replaces the whole
 * of `cross_`, it has to come before the 11004 calls that fill it per rank type. Server days are
 * compared in the login record's time zone.
 */
#include "modules/social/rankingMod.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::social {

namespace {

// The same key names the worship map in the login record and in the 11001 answer, so `action11002`
// updates both through it.
constexpr const char* kWorshipKey = "RankWorshipTime";

using fields::num;
using fields::textOf;
using fields::valueOf;

/// A flag id as text; 0 (or none) is the default flag "1001".
std::string flagText(const json::object& o) {
    // The number serves just to detect the default; any other id is returned as the text of the
    // field itself.
    const auto id = num(o, "FlagId");
    return id == 0 ? "1001" : textOf(o, "FlagId");
}

/// The row list of a cross rank type in the 11004 answer.
const char* crossListName(int rankType) {
    // These keys are not the worship names of `rankName`: type 2 is "CrossAlliancePower" here and
    // "CrossAlliance" there.
    switch (rankType) {
        case 1:
            return "CrossPower";
        case 2:
            return "CrossAlliancePower";
        case 3:
            return "CrossIntimacy";
        default:
            return "";
    }
}

// One row shape serves all three lists. Whether the Power key is present decides `value3`, not its
// amount: a row with Power 0 and Intimacy 50 gets 0, and Intimacy counts only when Power is
// absent.
CrossRankRow crossRow(const json::object& r) {
    // A Title that is present but null is treated like a missing one, so both end up as an empty
    // array.
    const auto* title = r.if_contains("Title");
    return {.name = textOf(r, "Name"),
            .vip = num(r, "VIP"),
            .value3 = r.contains("Power") ? num(r, "Power") : num(r, "Intimacy"),
            .server = valueOf(r, "ServerId"),
            .tTitle = title && !title->is_null() ? *title : json::value(json::array()),
            .roleId = textOf(r, "RoleId"),
            .lv = num(r, "Lv"),
            .serverName = textOf(r, "ServerName"),
            .flagId = flagText(r),
            .leader = textOf(r, "Leader"),
            .power = num(r, "Power"),
            .guid = textOf(r, "Guid")};
}

// Gives nullopt when the key is missing or holds no object, which lets a reader tell "no top
// player" from a player whose numbers are 0.
std::optional<CrossTopPlayer> topPlayer(const json::object& answer, std::string_view key) {
    const auto* v = answer.if_contains(key);
    if (!v || !v->is_object()) return std::nullopt;
    const auto& t = v->get_object();
    return CrossTopPlayer{.name = textOf(t, "Name"),
                          .power = num(t, "Power"),
                          .lv = num(t, "Lv"),
                          .avatar = valueOf(t, "Avatar"),
                          .dressList = valueOf(t, "Dress"),
                          .figure = valueOf(t, "Figure")};
}

// `totalPower` is not among the JSON fields of the record, so it is summed here once: attributes
// 10, 20, 30 and 40 give 100. A later change to an attribute does not update it.
std::shared_ptr<RoleInformation> cardOf(const json::value& answer) {
    auto card = std::make_shared<RoleInformation>(fromJson<RoleInformation>(answer));
    card->totalPower = card->Force + card->Intelligence + card->Politics + card->Charm;
    return card;
}

// Maps the WorshipType of 11002 to its key in the worship maps. Own ranks are 0 to 2; cross ranks
// are their rank type plus 10, so type 2 is 12, "CrossAlliance". An unknown type gives an empty
// name, which `action11002` takes as "record nothing".
std::string rankName(std::int64_t worshipType) {
    switch (worshipType) {
        case 0:
            return "PowerRank";
        case 1:
            return "SectionRank";
        case 2:
            return "IntimacyRank";
        case 11:
            return "CrossPower";
        case 12:
            return "CrossAlliance";
        case 13:
            return "CrossIntimacy";
        default:
            return "";
    }
}

}  // namespace

// Runs at creation and again at each login. The members are emptied before the record is looked
// at, so a record without a worship map leaves no times of the previous login behind.
void RankingMod::init() {
    worship_.clear();
    rankingData_.clear();
    cross_ = {};
    // Another account may log in next: its cards must not show this account's friends and black list.
    cards_.clear();
    // Bound by reference: the erasures below change the login record itself, not a copy.
    auto& record = mod<session::DataMod>().liveTbData();
    if (auto* map = record.if_contains(kWorshipKey); map && map->is_object()) {
        auto& times = map->as_object();
        // Without this, an old time under one of these four names would hold the red point on
        // until that rank was worshipped again.
        for (const char* key : {"IntimacyRank", "CrossPower", "CrossAlliance", "CrossIntimacy"}) times.erase(key);
        record["IsCrossRankOpen"] = 0;
        // A copy, so a later worship has to be written to both maps, as `action11002` does.
        worship_ = times;
    }
}

// Looks at recorded ranks only: one that has no entry raises nothing. With today as day 100, an
// entry of day 99 gives true, while entries all of day 100 give false.
bool RankingMod::isRedPoint() const {
    // A record without a time zone counts as zone 0.
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    const auto today = serverDayOf(mod<session::DataMod>().getNowTime(), zone);
    for (const auto& [name, when] : worship_) {
        const auto* text = when.if_string();
        if (!text) continue;
        // The stored text is already in server time (11002 writes it with the zone), so no zone is
        // passed here. A text that yields no day is skipped.
        if (auto day = serverDayOfText(std::string_view(*text)); day && *day < today) return true;
    }
    return false;
}

// A rank without an entry, or with one that yields no day, counts as not worshipped. `isRedPoint`
// ignores such a rank, so false here does not imply a red point.
bool RankingMod::worshippedToday(std::string_view rank) const {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    const auto today = serverDayOf(mod<session::DataMod>().getNowTime(), zone);
    const auto* when = worship_.if_contains(rank);
    const auto* text = when ? when->if_string() : nullptr;
    if (!text) return false;
    const auto day = serverDayOfText(std::string_view(*text));
    // With `>=`, a time dated after the day computed here still counts as worshipped.
    return day && *day >= today;
}

bool RankingMod::crossWorshippedToday(int rankType) const {
    // Reads the times of `cross_`, not `worship_`. They are keyed by the plain rank type and
    // emptied by each 11005 answer, so the result is false until 11004 or a worship sets one
    // again.
    const auto it = cross_.tCross.time.find(rankType);
    if (it == cross_.tCross.time.end()) return false;
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    const auto today = serverDayOf(mod<session::DataMod>().getNowTime(), zone);
    const auto day = serverDayOfText(std::string_view(it->second));
    return day && *day >= today;
}

void RankingMod::action11001(Callback<> done, Callback<> onError) {
    mod<session::NetProtocol>().action(
        11001, json::object{},
        session::AnswerCallback(
            [this, done](const json::value& answer) {
                // The old data goes as a whole, so a key that the new answer lacks does not
                // survive from the last one. A refusal leaves everything as it was.
                rankingData_.clear();
                if (const auto* o = answer.if_object())
                    for (const char* key :
                         {"RankSelf", "RolePower", "RoleSection", "BeautyIntimacy", "RankWorshipTime"})
                        if (const auto* v = o->if_contains(key)) rankingData_[key] = *v;
                // The next `action11003` for any player then asks the server again instead of
                // showing a card older than these ranks.
                cards_.clear();
                done();
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11004(int rankType, Callback<> done, Callback<> onError) {
    // The request counts cross ranks from 11, as WorshipType does: rank type 3 is sent as 13. The
    // answer is stored under the plain 3.
    mod<session::NetProtocol>().action(
        11004, json::object{{"RankType", rankType + 10}},
        session::AnswerCallback(
            [this, rankType, done](const json::value& answer) {
                const auto* o = answer.if_object();
                // An answer that is no object still completes the call, and the rows and times
                // held so far stay.
                if (!o) return done();
                auto& self = cross_.tCross;
                self.time[rankType] = textOf(*o, "RankWorshipTime");
                self.rank[rankType] = num(*o, "SelfRank");
                // The alliance fields are shared by all rank types and change only when an answer
                // brings them; otherwise those of an earlier 11004 remain until 11005 resets them.
                if (const auto* a = o->if_contains("SelfAlliance"); a && a->is_object()) {
                    const auto& al = a->get_object();
                    self.flagId = flagText(al);
                    self.lv = num(al, "Lv");
                    self.position = num(al, "Pos");
                    self.powerAlliance = num(al, "Power");
                    self.nameAlliance = textOf(al, "Name");
                    self.server = valueOf(al, "ServerId");
                    self.guid = textOf(al, "Guid");
                }
                // Collected apart and then moved in, so a missing list replaces the old rows with
                // none instead of leaving them. Entries that are no objects are dropped.
                std::vector<CrossRankRow> rows;
                if (const auto* l = o->if_contains(crossListName(rankType)); l && l->is_array())
                    for (const auto& r : l->get_array())
                        if (r.is_object()) rows.push_back(crossRow(r.get_object()));
                cross_.tRank[rankType] = std::move(rows);
                done();
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11005(Callback<> done) {
    mod<session::NetProtocol>().action(11005, json::object{},
                                       session::AnswerCallback(
                                           [this, done](const json::value& answer) {
                                               const auto* o = answer.if_object();
                                               auto& role = mod<session::RoleMod>();
                                               std::int64_t intimacy = 0;
                                               // The own intimacy is summed from the unlocked
                                               // wives, not read from the answer; 120, unset and 30
                                               // make 150.
                                               for (const auto* wife : mod<WivesMod>().get_wives_unlock())
                                                   intimacy += wife->Intimacy.value_or(0);
                                               // Drops the rows, times and places of every rank
                                               // type, along with any alliance data, before the own
                                               // line is filled again.
                                               cross_ = {};
                                               cross_.tCross = {
                                                   .name = role.getNickName(),
                                                   .vip = role.getRoleVIPLv(),
                                                   .power = role.number("power"),
                                                   .intimacy = intimacy,
                                                   .isCrossRankOpen = o && num(*o, "IsCrossRankOpen") == 1};
                                               // Without an object the own line above still stands,
                                               // and both top players stay nullopt.
                                               if (o) {
                                                   cross_.tPlayer[0] = topPlayer(*o, "Top1");
                                                   cross_.tPlayer[1] = topPlayer(*o, "CrossTop1");
                                               }
                                               done();
                                           },
                                           owner()));
}

void RankingMod::action11002(std::int64_t worshipType, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(
        11002, json::object{{"WorshipType", worshipType}},
        session::AnswerCallback(
            [this, worshipType, done](const json::value& answer) {
                const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
                // The time is taken when the answer arrives, in the zone that the day checks use,
                // so `worshippedToday` is true for the rank straight away.
                const auto t = serverDateText(mod<session::DataMod>().getNowTime(), zone);
                const auto name = rankName(worshipType);
                if (!name.empty()) {
                    // Back to the plain rank type: WorshipType 12 sets `time[2]`, which
                    // `crossWorshippedToday(2)` reads.
                    if (worshipType > 10) cross_.tCross.time[int(worshipType - 10)] = t;
                    if (worshipType <= 2) {
                        // The index creates a null entry when 11001 has not filled the key, hence
                        // the change to an object before writing.
                        auto& times = rankingData_[kWorshipKey];
                        if (!times.is_object()) times = json::object{};
                        times.as_object()[name] = t;
                    }
                    // This entry ends the rank's share in the red point.
                    worship_[name] = t;
                    auto& record = mod<session::DataMod>().liveTbData();
                    // The login record is updated only where it already has a worship map; none is
                    // added to it.
                    if (auto* map = record.if_contains(kWorshipKey); map && map->is_object())
                        map->as_object()[name] = t;
                }
                const auto* o = answer.if_object();
                const auto* trigger = o ? o->if_contains("MiracleTrigger") : nullptr;
                // The caller gets null when the answer has no MiracleTrigger, also for a type
                // without a name.
                done(trigger ? *trigger : json::value());
            },
            owner()));
}

void RankingMod::action11003(const std::string& queryId, const std::string& queryShowId,
                             Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError) {
    // On a hit `done` runs before this method returns, and no request is sent. A query by show id
    // alone never finds a cached card.
    if (!queryId.empty())
        if (auto it = cards_.find(queryId); it != cards_.end()) return done(it->second);
    json::object request;
    if (!queryId.empty()) request["QueryId"] = queryId;
    if (!queryShowId.empty()) request["QueryShowId"] = queryShowId;
    mod<session::NetProtocol>().action(
        11003, std::move(request),
        session::AnswerCallback(
            [this, queryId, done](const json::value& answer) {
                auto card = cardOf(answer);
                // Filed under the id that was asked for, not the RoleId in the answer, because the
                // lookup above uses that same id. Cache and caller share one record.
                if (!queryId.empty()) cards_[queryId] = card;
                done(card);
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11006(const std::string& roleId, std::int64_t serverId,
                             Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError) {
    mod<session::NetProtocol>().action(
        11006, json::object{{"RoleId", roleId}, {"QueryServerId", serverId}},
        session::AnswerCallback([done](const json::value& answer) { done(cardOf(answer)); }, owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

// The query is sent just as the caller built it. An answer that is no object still reaches `done`,
// as a card of empty texts and zeros.
void RankingMod::action11007(json::object query, Callback<const AllianceCard&> done) {
    mod<session::NetProtocol>().action(11007, std::move(query),
                                       session::AnswerCallback(
                                           [done](const json::value& answer) {
                                               AllianceCard card;
                                               if (const auto* o = answer.if_object()) {
                                                   const auto text = [o](const char* k) {
                                                       std::string s;
                                                       if (const auto* v = o->if_contains(k))
                                                           jsondetail::readString(*v, s);
                                                       return s;
                                                   };
                                                   const auto num = [o](const char* k) {
                                                       std::int64_t n = 0;
                                                       if (const auto* v = o->if_contains(k))
                                                           jsondetail::readInteger(*v, n);
                                                       return n;
                                                   };
                                                   // Filled by position, so the order must match the
                                                   // fields of `AllianceCard`, whose names partly
                                                   // differ: MemNum lands in `AllianceMenNum`, Notice
                                                   // in `OutsideNotice`.
                                                   card = {text("Name"),     num("Lv"),     num("FlagId"),
                                                           num("MemNum"),    num("Power"),  text("AllianceId"),
                                                           text("FaceBook"), text("Notice")};
                                               }
                                               done(card);
                                           },
                                           owner()));
}

std::string RankingMod::getOffice(std::int64_t level) { return mod<session::RoleMod>().getOffice(level); }

std::map<std::int64_t, ChapterRow> RankingMod::setChapterName() {
    std::map<std::int64_t, ChapterRow> out;
    for (const auto& row : mod<session::DataMod>().getTcData<ChapterRow>("TcChapterCfg"))
        out.emplace(row.ChapterId, row);
    return out;
}

// Rebuilds the whole chapter map for one lookup, so a caller that needs many names does better to
// hold one `setChapterName` result. An unknown chapter gives an empty text.
std::string RankingMod::getChapterName(std::int64_t chapter) {
    const auto chapters = setChapterName();
    const auto it = chapters.find(chapter);
    return it != chapters.end() ? it->second.Name : "";
}

const std::vector<CrossRankRow>& RankingMod::getCrossRank(int k) const {
    // Static, so that the returned reference stays valid when the type has no rows; `find` also
    // avoids adding an entry for it.
    static const std::vector<CrossRankRow> kNone;
    const auto it = cross_.tRank.find(k);
    return it != cross_.tRank.end() ? it->second : kNone;
}

std::string RankingMod::formattingSection(std::int64_t chapter, std::int64_t section) {
    // The section label is the digit itself, so that 0 and 9, which the labels 1 to 8 leave out, still read.
    return std::to_string(chapter) + ".(" + std::to_string(section) + ")";
}

std::optional<std::string> RankingMod::get_section(std::int64_t n) {
    // The thousands are the chapter and the hundreds digit the section: 3215 gives 3 and 215, then
    // 215 / 100 = 2. 3000 has no rest and 215 no chapter, so both give nullopt, while 3050 gives
    // "3.(0)".
    const std::int64_t chapter = n / 1000;
    const std::int64_t rest = n - chapter * 1000;
    if (chapter == 0 || rest == 0) return std::nullopt;
    return formattingSection(chapter, rest / 100);
}

}  // namespace ost::modules::social
