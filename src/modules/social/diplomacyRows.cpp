// The entries of the social circle's lists and the last messages that they show, made from server rows and chat
// messages.

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/chatNotices.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/diplomacyParts.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules::social {

namespace {

using diplomacyParts::NamedRow;
using diplomacyParts::titleIdOf;
using fields::num;
using fields::textOf;
using fields::valueOf;

}  // namespace

// Drops the colours and joins the runs, so contact lists show the same words as the chat bar.
std::string DiplomacyMod::previewText(const ChatMsg& m) {
    std::string out;
    for (const auto& part : previewParts(m)) out += part.text;
    return out;
}

// Handles the kinds that need a colour of their own, or two runs, and hands the others to
// plainPreview as a single run of colour 1.
std::vector<DiplomacyMod::PreviewPart> DiplomacyMod::previewParts(const ChatMsg& m) {
    const auto& texts = client().dictionaries();
    switch (m.kind()) {
        case 5: {
            // A marriage: the child's degree in green, then the proposal.
            const auto child = m.ext.is_object() ? fromJson<Child>(m.ext) : Child{};
            // A payload that is no object gives a default Child, so the preview is still built.
            return {{"[" + mod<ChildrenMod>().getChildrenFourAttribute(child).degreeName + "]", 7},
                    {std::string(texts.langFile("ChatScene_ChatDialog_ShareText_Marriage")), 1}};
        }
        case 6:
            return {{std::string(texts.langFile("ChatScene_ChatDialog_ShareText_TreasureBox")), 1006}};
        case 14: {
            // Stays 0 when the payload has no StrongholdId; the name is then looked up for 0.
            std::int64_t stronghold = 0;
            if (const auto* msg = m.extField("Msg");
                msg && msg->is_object() && msg->get_object().contains("StrongholdId"))
                jsondetail::readInteger(msg->get_object().at("StrongholdId"), stronghold);
            const frame::TextArgMap args{{"name", mod<InfiniteWarMod>().getStrongholdName(1, stronghold)}};
            return {{frame::sharpReplace(std::string(texts.langFile("ChatScene_ChatDialog_Text_Msg14")), args,
                                         client().langCode(), &client().log()),
                     1006}};
        }
        default:
            return {{plainPreview(m), 1}};
    }
}

// Kinds 5, 6 and 14 are missing here because previewParts answers them itself; called directly
// with one of them, this returns an empty text.
std::string DiplomacyMod::plainPreview(const ChatMsg& m) {
    auto& data = mod<session::DataMod>();
    const auto& texts = client().dictionaries();
    const auto fill = [&](std::string_view key, frame::TextArgs args) {
        return frame::sharpReplace(std::string(texts.langFile(key)), std::move(args), client().langCode(),
                                   &client().log());
    };
    // Reads a text from the message's payload; an absent field gives an empty text, so the
    // sentence is still filled.
    const auto extText = [&](std::string_view key) {
        std::string s;
        if (const auto* v = m.extField(key)) jsondetail::readString(*v, s);
        return s;
    };
    const auto extNumber = [&](std::string_view key) {
        std::int64_t n = 0;
        if (const auto* v = m.extField(key)) jsondetail::readInteger(*v, n);
        return n;
    };
    // Read once for both share kinds below: kind 2 looks it up among the counsellors, kind 3 among
    // the beauties. An id without a row leaves the name empty.
    std::int64_t shareId = 0;
    if (const auto* v = m.extField("ShareId")) jsondetail::readInteger(*v, shareId);
    switch (m.kind()) {
        case 1:
            return m.Text.value_or("");
        case 2: {
            const auto* row = data.findTcRow<NamedRow>("TcCounsellor", {{"CounsellorId", shareId}});
            return fill("ChatScene_ChatDialog_ShareText_MyMinister", frame::TextArg(row ? row->Name : ""));
        }
        case 3: {
            const auto* row = data.findTcRow<NamedRow>("TcBeauty", {{"BeautyId", shareId}});
            return fill("ChatScene_ChatDialog_ShareText_MyWive", frame::TextArg(row ? row->Name : ""));
        }
        case 4:
            return fill("ChatScene_ChatDialog_ShareText_MyChild", frame::TextArg(extText("ChildName")));
        case 7:
            // The presence of a TeamRecord object chooses the variant of the notice.
            return noticeText(m, m.TeamRecord.is_object() ? "t" : "a");
        case 11: {
            std::int64_t type = 0;
            if (const auto* v = m.extField("ActivityType")) jsondetail::readInteger(*v, type);
            const frame::TextArgMap args{{"name", extText("LeaderName")}, {"fleet", extText("TeamName")}};
            // The two activity types share the arguments and differ in the sentence; another type
            // gives an empty preview.
            if (type == 50000) return fill("ChatScene_ChatDialog_Text_InviteFleet", args);
            if (type == 70000) return fill("HorseRaceScene_InviteListDialog_Txt2", args);
            return "";
        }
        case 15: {
            // A feast invitation: an invitation to the player's seat, or the feast's own announcement by type.
            const auto* msg = m.extField("Msg");
            // Stays null when Msg is absent or no object; both types then remain 0 and the last
            // return picks Tip8.
            const auto* o = msg ? msg->if_object() : nullptr;
            std::int64_t type = 0, invite = 0;
            if (o && o->contains("DinnerType")) jsondetail::readInteger(o->at("DinnerType"), type);
            if (o && o->contains("InviteType")) jsondetail::readInteger(o->at("InviteType"), invite);
            const auto* row = mod<FeastMod>().getFeastByType(type);
            const frame::TextArgMap args{{"name", row ? row->Name : std::string()}};
            // The invite type is tested first, so it outranks the feast's type: InviteType 2 with
            // DinnerType 2 gives Tip6, not Tip10.
            if (invite == 2) return fill("ChatScene_ChatDialog_Txt_Msg15_Tip6", args);
            return fill(type == 2 ? "ChatScene_ChatDialog_Txt_Msg15_Tip10" : "ChatScene_ChatDialog_Txt_Msg15_Tip8",
                        args);
        }
        case 17: {
            // The winners' feast: the leader's own announcement, or a member's.
            std::int64_t position = 0;
            // Without a Position the value stays 0, which selects the member's text.
            if (const auto* msg = m.extField("Msg"); msg && msg->is_object() && msg->get_object().contains("Position"))
                jsondetail::readInteger(msg->get_object().at("Position"), position);
            return std::string(texts.langFile(position == 4 ? "ChatScene_ChatDialog_Txt_Msg17_Text1"
                                                            : "ChatScene_ChatDialog_Txt_Msg17_Text2"));
        }
        case 8:
            return fill("ChatScene_ChatDialog_Text_Msg7Tip3", frame::TextArgMap{{"name", extText("NickName")}});
        case 9:
            return fill("ChatScene_ChatDialog_Text_CrusadeNotice",
                        frame::TextArgMap{{"alliance", extText("Alliance")}, {"player", extText("NickName")}});
        case 10: {
            // A cross-server ranking: the ranking's name by its activity, the score and the place.
            const auto typName = mod<LimitTimeMod>().getTempForType(extNumber("ActivityType") == 5 ? 13 : 15).str3;
            return fill(
                "ChatScene_ChatDialog_Text_Msg_CrossRank",
                frame::TextArgMap{{"typName", typName}, {"score", extNumber("Score")}, {"num", extNumber("Place")}});
        }
        case 18:
            return std::string(texts.langFile("CrossWarScene_PosterDialog_RightText2"));
        default:
            return "";
    }
}

// Turns a server row into a list entry. With `online` false the Online and New fields are not
// read, so isOnline and unread stay false.
FriendEntry DiplomacyMod::friendEntry(const json::object& row, bool online) const {
    FriendEntry e;
    e.rid = textOf(row, "RoleId");
    e.lv = num(row, "Lv");
    // Rows spell the key in two ways; NickName wins whenever it is present, even if its text is
    // empty.
    e.name = row.contains("NickName") ? textOf(row, "NickName") : textOf(row, "Nickname");
    e.vipLv = num(row, "VipLv");
    e.avatar = valueOf(row, "ChatAvatar");
    e.dressList = valueOf(row, "DressList");
    e.power = num(row, "Power");
    e.alliance = textOf(row, "AllianceName");
    e.time = textOf(row, "LastLoginTime");
    if (online) {
        e.isOnline = num(row, "Online") == 1;
        e.unread = num(row, "New") == 1;
    }
    e.figure = valueOf(row, "Figure");
    e.avatarList = valueOf(row, "AvatarList");
    return e;
}

// A chat message carries no VIP level, power or alliance here, so those fields keep their
// defaults.
FriendEntry DiplomacyMod::contactEntry(const ChatMsg& m) {
    FriendEntry e;
    e.rid = std::to_string(m.Rid);
    e.lv = m.Lv;
    e.name = m.Nickname;
    e.avatar = m.ChatAvatar;
    e.dressList = m.DressList;
    e.time = shortStamp(m.Time);
    e.text = previewText(m);
    e.ext = m.ext;
    e.figure = m.Figure;
    e.avatarList = m.AvatarList;
    return e;
}

// Builds a team's contact entry from a server row. It has no rid: teams are told apart by teamId,
// which setTeamMsg matches on.
FriendEntry DiplomacyMod::teamEntry(const json::object& row) {
    auto msg = readChatMsg(row);
    // The row holds its payload under "Ext", so it is wrapped again under "ext" for the reader.
    // This must come before previewText, which takes names and ids from the payload.
    if (const auto* ext = row.if_contains("Ext")) msg.ext = readChatMsg(json::object{{"ext", *ext}}).ext;
    FriendEntry e;
    e.player = textOf(row, "NickName");
    e.name = textOf(row, "TeamName");
    e.time = shortStamp(textOf(row, "Time"));
    e.text = previewText(msg);
    e.ext = msg.ext;
    e.unread = num(row, "ReadStatus") == 0;
    e.isTeam = true;
    e.activityType = num(row, "ActivityType");
    e.teamId = num(row, "TeamId");
    // The server's text has no use as a number until its zone is applied; a time that cannot be
    // read gives 0 seconds.
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    e.sec = serverSecondsOfText(textOf(row, "Time"), zone).value_or(0);
    return e;
}

// Appends in the order given, without sorting or looking for duplicates. Titles come from the
// first dress: ItemId 410 gives 410 - 400 + 61 = 71, while 408 gives none.
void DiplomacyMod::setMsg(const std::vector<ChatMsg>& messages) {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    for (const auto& m : messages)
        tMsg_.push_back(
            {.msg = m, .time = serverSecondsOfText(m.Time, zone).value_or(0), .titleId = titleIdOf(m.DressList, true)});
}

// Moves or adds a player's contact below the first entry and the teams. `index` is the contact's
// present position, counted from 1; without a valid one the message becomes a new entry, as no
// search by rid is made.
std::pair<FriendEntry, std::size_t> DiplomacyMod::setRecentMsg(const ChatMsg& message, bool isNew,
                                                               std::optional<std::size_t> index) {
    auto entry = contactEntry(message);
    // A message that is not new leaves the list untouched; the entry is returned with position 2.
    if (!isNew) return {entry, 2};
    // A message from the partner whose conversation is current counts as read at once.
    entry.unread = !tPlayer_.isRole(message.Rid);
    if (index && *index >= 1 && *index <= tRecent_.size()) {
        // The stored entry is copied before the erase and keeps its profile, such as name, power
        // and alliance; text, time and unread state come from the message.
        auto old = tRecent_[*index - 1];
        old.text = entry.text;
        old.time = entry.time;
        old.unread = entry.unread;
        entry = old;
        tRecent_.erase(tRecent_.begin() + std::ptrdiff_t(*index - 1));
    }
    // Counted after the erase, so the position fits the shortened list.
    const auto teams = std::size_t(std::count_if(tRecent_.begin(), tRecent_.end(), [](auto& e) { return e.isTeam; }));
    // With a first entry, two teams, A and B, a message from B (index 5) gives position 4: B is
    // put back at offset 3, ahead of A.
    const std::size_t position = 2 + teams;
    // The clamp keeps the iterator within a list that is shorter than the position asks for.
    tRecent_.insert(tRecent_.begin() + std::ptrdiff_t(std::min(position - 1, tRecent_.size())), entry);
    return {entry, position};
}

// Moves the team's entry to second place, ahead of the other teams, and marks it unread.
void DiplomacyMod::setTeamMsg(const ChatMsg& message, std::function<void(std::optional<std::size_t>)> done) {
    FriendEntry e;
    e.player = message.Nickname;
    e.time = shortStamp(message.Time);
    e.text = previewText(message);
    e.ext = message.ext;
    e.unread = true;
    e.isTeam = true;
    e.teamId = message.TeamId;
    e.activityType = message.ActivityType;
    std::optional<std::size_t> old;
    for (std::size_t i = 0; i < tRecent_.size(); ++i)
        if (tRecent_[i].isTeam && tRecent_[i].teamId == e.teamId) {
            // The message brings no team name, so it is taken from the old entry before that is
            // erased; for a team not yet listed it stays empty.
            e.name = tRecent_[i].name;
            tRecent_.erase(tRecent_.begin() + std::ptrdiff_t(i));
            // Counted from 1 in the list as it was before the move: a team found at i = 2 reports
            // 3.
            old = i + 1;
            break;
        }
    // Offset 1 keeps the first entry in its place; in an empty list the clamp gives 0.
    tRecent_.insert(tRecent_.begin() + std::ptrdiff_t(std::min<std::size_t>(1, tRecent_.size())), e);
    // Called after the insert, so the callback sees the new order; an empty value tells it that
    // the team was not listed before.
    if (done) done(old);
}

}  // namespace ost::modules::social
