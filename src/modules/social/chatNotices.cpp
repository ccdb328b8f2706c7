/*
 * Decides whether a chat message is a notice and builds the notice's text. Both entry points look
 * first at the records nested in the message and then at its own OprType. A team notice picks its
 * sentence by the player's current activity. An alliance notice goes through a table that maps
 * OprType to a language key and a Fill, and the Fill says which record fields go into which
 * placeholders. Nothing is stored here: texts, names and rows are read from the client, the
 * modules and the data tables on each call.
 */
#include "modules/social/chatNotices.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceRecords.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules::social {

namespace {

using fields::num;
using fields::textOf;

// Joined with a kind's ending to give the full language key: "Join" gives
// "ChatScene_ChatDialog_GetUnionAnnouncement_TxtTip_Join".
constexpr std::string_view kAllianceKey = "ChatScene_ChatDialog_GetUnionAnnouncement_TxtTip_";

/// How the text of an alliance notice is made: the ending of its key, and which placeholders it fills.
enum class Fill { None, Name, Bullid, Out, Change, TypName, ChangeName, Level, Leader, Given, Trip, TripExp, Event };

// One row of the table below; `ending` is unused for Fill::Event, whose text comes from a data
// table instead.
struct AllianceNoticeKind {
    std::int64_t oprType;
    const char* ending;
    Fill fill;
};

// The endings are parts of language keys, so their spelling ("Creat", "Bullid") must match the
// language file. Each oprType stands once, and a number that is not listed gives an empty notice.
constexpr AllianceNoticeKind kAllianceNotices[] = {
    {1, "Creat", Fill::Name},
    {2, "Join", Fill::Name},
    {3, "Quit", Fill::Name},
    {4, "Bullid", Fill::Bullid},
    {5, "Out", Fill::Out},
    {6, "Change", Fill::Change},
    {7, "Edit", Fill::TypName},
    {10, "ChangeName", Fill::ChangeName},
    {11, "Open", Fill::TypName},
    {12, "Close", Fill::TypName},
    {13, "Up", Fill::Level},
    {14, "Transfer", Fill::Leader},
    {15, "Given", Fill::Given},
    {17, "OnBeach", Fill::Trip},
    {18, "OffBeach", Fill::Trip},
    {19, "CourseOver", Fill::TripExp},
    {20, "CourseNotOver", Fill::Trip},
    {21, "NoCrew", Fill::Trip},
    {22, "", Fill::Event},
};

// Gives null for anything but an object; JSON texts were already decoded by readChatMsg.
const json::object* objectOf(const json::value& v) { return v.if_object(); }

// Needs a current client, as the pointer is used without a check; the client's language code takes
// part in the replacement.
std::string filled(std::string_view text, frame::TextArgs args) {
    auto& client = *frame::Client::current();
    return frame::sharpReplace(text, args, client.langCode(), &client.log());
}

std::string langText(std::string_view key) {
    return std::string(frame::Client::current()->dictionaries().langFile(key));
}

/// The message as its wire record, when its own fields stand for its notice.
json::object ownRecord(const ChatMsg& msg) {
    auto v = toJson(msg);
    return v.is_object() ? v.get_object() : json::object{};
}

// Gives "" for an OprType other than 1, 2 or 3, and also when the activity has no text under the
// key.
std::string teamNotice(const json::object& team) {
    const auto opr = num(team, "OprType");
    const char* key = opr == 1 ? "tip25" : opr == 2 ? "tip23" : opr == 3 ? "tip24" : nullptr;
    if (!key) return "";
    const auto type = frame::mod<DiplomacyMod>().getPlayer().activityType;
    const auto text = frame::mod<TeamActivityMod>().getTeamTxtByType(type, key);
    if (!text) return "";
    // A creation record names the player in NickName and the team in Name, while joining and
    // leaving records use Name for the player and Fleet for the team.
    const bool created = opr == 1;
    return filled(*text, frame::TextArgMap{{"name", textOf(team, created ? "NickName" : "Name")},
                                           {"fleet", textOf(team, created ? "Name" : "Fleet")}});
}

/// The item and count of the first award pair of a notice's Award (a JSON text of pairs).
std::pair<std::string, std::int64_t> firstAward(const json::object& notice) {
    // A missing Award becomes a JSON null. A text that does not parse stays as it is, and the pair
    // reader decides what to make of it.
    json::value award = notice.contains("Award") ? notice.at("Award") : json::value();
    if (const auto* s = award.if_string())
        if (auto parsed = parseJson(std::string_view(*s))) award = *parsed;
    const auto pairs = readAwardPairs(award);
    if (pairs.empty()) return {"", 0};
    const auto* cfg = frame::mod<ItemMod>().getItemCfg(pairs.front().itemId);
    // An item without a configuration keeps its count and gets an empty name.
    return {cfg ? cfg->Name : std::string(), pairs.front().num};
}

// Works in three steps: find the kind, work out typName (a destination or a position name), then
// fill the kind's text from the record.
std::string allianceNotice(const json::object& notice) {
    using namespace alliance;
    auto& data = frame::mod<session::DataMod>();
    const auto opr = num(notice, "OprType");
    const AllianceNoticeKind* kind = nullptr;
    for (const auto& k : kAllianceNotices)
        if (k.oprType == opr) kind = &k;
    if (!kind) return "";
    std::string typName;
    // Kinds above 16 are about trade voyages, so typName is the destination for the TradeLv, and a
    // Position in such a record is ignored. For lower kinds Position wins over NewPosition when
    // both are there.
    if (opr > 16) {
        const auto* trade = data.findTcRow<AllianceTradeRow>(kTradeTable, {{"Lv", num(notice, "TradeLv")}});
        typName = trade ? trade->Destination : std::string();
    } else if (notice.contains("Position") || notice.contains("NewPosition")) {
        const auto position = notice.contains("Position") ? num(notice, "Position") : num(notice, "NewPosition");
        typName = frame::mod<AllianceMod>().positionName(position);
    }
    const auto name = textOf(notice, "Name");
    // An event's sentence is the Describe of its table row, so no language key is looked up for
    // it.
    const std::string text =
        kind->fill == Fill::Event ? std::string() : langText(std::string(kAllianceKey) + kind->ending);
    switch (kind->fill) {
        case Fill::None:
            return "";
        case Fill::Name:
            return filled(text, frame::TextArg(name));
        case Fill::Bullid: {
            const auto* row = data.findTcRow<AllianceContributionRow>(
                kContributionTable, {{"ContributionType", num(notice, "ContributionType")}});
            return filled(text, frame::TextArgMap{{"name", name},
                                                  {"build", row ? row->Name : std::string()},
                                                  {"exp", num(notice, "AddExp")},
                                                  {"wealth", num(notice, "AddFortune")},
                                                  {"devote", num(notice, "PersonalDonate")}});
        }
        // Here Name is the one who acted and OprName the one it was done to, so `name` is not
        // taken from Name as in most other kinds.
        case Fill::Out:
            return filled(text, frame::TextArgMap{
                                    {"typeName", typName}, {"name", textOf(notice, "OprName")}, {"executor", name}});
        case Fill::Change:
            return filled(text, frame::TextArgMap{{"executor", name}, {"typName", typName}});
        case Fill::TypName:
            return filled(text, frame::TextArgMap{{"typName", typName}, {"name", name}});
        case Fill::ChangeName:
            return filled(
                text, frame::TextArgMap{{"typName", typName}, {"name", name}, {"newName", textOf(notice, "NewName")}});
        case Fill::Level:
            return filled(text, frame::TextArg(num(notice, "AllianceLv")));
        case Fill::Leader:
            return filled(text, frame::TextArg(textOf(notice, "NewLeader")));
        // The `executor` placeholder takes NewLeader here, not Name.
        case Fill::Given:
            return filled(text, frame::TextArgMap{{"name", name}, {"executor", textOf(notice, "NewLeader")}});
        // The `name` placeholder of a voyage text takes the destination held in typName, not a
        // player's name.
        case Fill::Trip:
            return filled(text, frame::TextArgMap{{"name", typName}});
        case Fill::TripExp:
            return filled(text, frame::TextArgMap{{"name", typName}, {"exp", num(notice, "AddExp")}});
        case Fill::Event: {
            const auto* row = data.findTcRow<AllianceTradeEventRow>(
                kTradeEventTable, {{"EventType", 2}, {"EventId", num(notice, "EventId")}});
            // Without a row there is no sentence to fill, so the notice is empty.
            if (!row) return "";
            const auto [item, count] = firstAward(notice);
            return filled(row->Describe, frame::TextArgMap{{"name", name}, {"item", item}, {"num", count}});
        }
    }
    return "";
}

}  // namespace

bool isNoticeRow(const ChatMsg& msg, std::string_view channel) {
    if (objectOf(msg.AllianceRecord)) return true;
    // A team record with OprType 4, or with none, does not settle the question; the message's own
    // OprType is then tested below.
    if (const auto* team = objectOf(msg.TeamRecord); team && team->contains("OprType") && num(*team, "OprType") != 4)
        return true;
    // Without an own OprType the answer is false. An own OprType 4 is a notice on channel "a" but
    // not on "t".
    return msg.OprType && !(*msg.OprType == 4 && channel == "t");
}

std::string noticeText(const ChatMsg& msg, std::string_view channel) {
    // An alliance record wins whatever the channel is, even on "t", in the same order as
    // isNoticeRow tests them.
    if (const auto* notice = objectOf(msg.AllianceRecord)) return allianceNotice(*notice);
    // Without a notice record, the message's own fields (its OprType, Name ...) stand for it.
    if (channel == "t") {
        if (const auto* team = objectOf(msg.TeamRecord)) return teamNotice(*team);
        return teamNotice(ownRecord(msg));
    }
    return allianceNotice(ownRecord(msg));
}

}  // namespace ost::modules::social
