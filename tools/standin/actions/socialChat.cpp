// Chat: the world channel of each server with its history, the newest message, blocking, reports and
// translations, and the scripted players who live on every server and write on the world channel now and then.
// The alliance channel ("a") keeps each alliance's own lines and pushes them to its members (message type 4); a
// scripted member of the alliance answers a member's line there. The team channel ("t") of the team activities: a
// member writes to the team of its TeamId, every member gets the line by push (MsgType 8, with the team's TeamId
// and ActivityType), and a scripted member of the team answers. The cross-war channel ("w") is kept by the cross
// war's own file; the cross-server channel is refused while its feature is not served.

#include <algorithm>

#include "standin/actions/allianceCash.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/crossWarChat.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/actions/teams.hpp"
#include "standin/game.hpp"

namespace ost::standin::social {

namespace {

using game::done;
using game::refused;

constexpr std::int64_t kFirstId = 1000;
constexpr std::size_t kKept = 200;
constexpr std::size_t kPage = 20;
constexpr std::int64_t kChatterGap = 60;
constexpr std::int64_t kMaxChars = 100;

/// The server-wide chat state lives under the negative server id, where no role can be.
std::int64_t serverKey(std::int64_t serverId) { return -serverId; }

json::object serverState(const Call& call, std::int64_t serverId) {
    auto state = call.store.featureState(serverKey(serverId), "chat").value_or(json::object{});
    if (!state.contains("World")) state["World"] = json::array();
    return state;
}
void saveServerState(const Call& call, std::int64_t serverId, const json::object& state) {
    call.store.setFeatureState(serverKey(serverId), "chat", state);
}

std::size_t utf8Length(const std::string& s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool blocked(const std::vector<std::int64_t>& list, std::int64_t rid) {
    return std::find(list.begin(), list.end(), rid) != list.end();
}

/// The world messages that the role sees: not from blocked players, only its own while the channel is shielded.
std::vector<json::object> visibleWorld(const Call& call, const Role& role, bool shielded) {
    const auto state = serverState(call, role.serverId);
    const auto blockedRids = blockedBy(call, role.roleId);
    std::vector<json::object> out;
    for (const auto& m : state.at("World").as_array()) {
        if (!m.is_object()) continue;
        const auto rid = numberIn(m.get_object(), "Rid");
        if (blocked(blockedRids, rid)) continue;
        if (shielded && rid != role.roleId) continue;
        out.push_back(m.get_object());
    }
    return out;
}

json::object systemInfo(const Call& call) {
    return {{"Title", call.say("公告", "Notice", "إشعار")},
            {"Content",
             call.say("文明聊天，切勿轻信他人索要财物。", "Be courteous, and never hand your goods to strangers.",
                      "كن مهذبًا، ولا تسلّم أغراضك للغرباء.")}};
}

/// A scripted player writes a line on the world channel when the last one is a minute old.
void chatter(Call& call, const Role& role, json::object&) {
    auto state = serverState(call, role.serverId);
    if (const auto* quiet = state.if_contains("ChatterQuiet"); quiet && quiet->is_bool() && quiet->get_bool()) return;
    const auto last = numberIn(state, "LastChatter");
    if (last != 0 && call.now - last < kChatterGap) return;
    const auto turn = numberIn(state, "ChatterTurn");
    state["LastChatter"] = call.now;
    state["ChatterTurn"] = turn + 1;
    saveServerState(call, role.serverId, state);
    if (last == 0) return;  // the first look only starts the clock
    const auto& players = scriptedPlayers();
    const auto& who = players[std::size_t(turn) % players.size()];
    const auto& line = who.lines[std::size_t(turn / std::int64_t(players.size())) % who.lines.size()];
    const auto msg = messageOf(call, nextMessageId(call, role.serverId), who.rid, role.serverId,
                               call.say(line.zh, line.en, line.ar));
    postWorld(call, role.serverId, msg);
}

bool publicChannelRefused(const std::string& channel) {
    return channel != "c" && channel != "a" && channel != "t" && channel != "w";
}

constexpr std::int64_t kTeamKinds[] = {teams::kFleet, teams::kHorseRace};
constexpr std::int64_t kFirstTeamSailor = 890001, kLastTeamSailor = 989999;
constexpr const char* kTeamAnswer[] = {"收到，随时出发！", "Aye, ready when you are!"};

/// The role's team whose id is `teamId`: its kind and its record; nullopt when the role is not in it.
std::optional<std::pair<std::int64_t, json::object>> teamOf(const Call& call, const Role& role, std::int64_t teamId) {
    for (const auto kind : kTeamKinds)
        if (auto team = teams::myTeamOf(call, role, kind); team && numberIn(*team, "TeamId") == teamId)
            return std::pair{kind, std::move(*team)};
    return std::nullopt;
}

json::array& teamLines(json::object& state, std::int64_t teamId) {
    auto& all = state["Teams"];
    if (!all.is_object()) all = json::object{};
    auto& lines = all.as_object()[std::to_string(teamId)];
    if (!lines.is_array()) lines = json::array{};
    return lines.as_array();
}

/// Files a line of a team and pushes it to every member.
void postTeam(const Call& call, std::int64_t serverId, std::int64_t kind, const json::object& team,
              json::object message) {
    const auto teamId = numberIn(team, "TeamId");
    message["TeamId"] = teamId;
    message["ActivityType"] = kind;
    message["TeamName"] = textIn(team, "TeamName");
    auto state = serverState(call, serverId);
    auto& lines = teamLines(state, teamId);
    lines.push_back(message);
    if (lines.size() > kKept) lines.erase(lines.begin());
    saveServerState(call, serverId, state);
    if (const auto* members = team.if_contains("MemberList"); members && members->is_array())
        for (const auto& m : members->as_array())
            if (m.is_object()) pushToRole(call, numberIn(m.get_object(), "Rid"), 8, message);
}

/// The first scripted member of a team answers a member's line.
void teamAnswer(const Call& call, const Role& role, std::int64_t kind, const json::object& team) {
    const auto* members = team.if_contains("MemberList");
    if (!members || !members->is_array()) return;
    for (const auto& m : members->as_array()) {
        if (!m.is_object()) continue;
        const auto& card = m.get_object();
        const auto rid = numberIn(card, "Rid");
        if (rid < kFirstTeamSailor || rid > kLastTeamSailor) continue;
        json::object msg{{"Id", nextMessageId(call, role.serverId)},
                         {"Rid", rid},
                         {"Nickname", textIn(card, "Nickname")},
                         {"Lv", numberIn(card, "Lv")},
                         {"ChatAvatar", textIn(card, "ChatAvatar")},
                         {"AvatarList", json::array()},
                         {"DressList", json::array()},
                         {"ServerId", role.serverId},
                         {"Time", economy::serverDateText(call.now)},
                         {"Text", call.say(kTeamAnswer[0], kTeamAnswer[1])},
                         {"ext", json::object{{"Type", 1}}}};
        postTeam(call, role.serverId, kind, team, std::move(msg));
        return;
    }
}

/// The lines of a team that the role is in; empty for another team.
std::vector<json::object> visibleTeam(const Call& call, const Role& role, std::int64_t teamId) {
    std::vector<json::object> out;
    if (!teamOf(call, role, teamId)) return out;
    auto state = serverState(call, role.serverId);
    for (const auto& m : teamLines(state, teamId))
        if (m.is_object()) out.push_back(m.get_object());
    return out;
}

constexpr std::int64_t kAllianceMsgType = 4;

/// The guid and the member ids of the role's alliance, as the alliance feature keeps them; nullopt outside one.
std::optional<std::pair<std::string, std::vector<std::int64_t>>> allianceOf(const Call& call, const Role& role) {
    const auto state = call.store.featureState(serverKey(role.serverId), "alliance").value_or(json::object{});
    const auto* list = state.if_contains("Alliances");
    if (!list || !list->is_array()) return std::nullopt;
    for (const auto& a : list->get_array()) {
        const auto* o = a.if_object();
        const auto* members = o ? o->if_contains("Members") : nullptr;
        if (!members || !members->is_array()) continue;
        std::vector<std::int64_t> ids;
        for (const auto& m : members->get_array())
            if (m.is_object()) ids.push_back(numberIn(m.get_object(), "RoleId"));
        if (std::find(ids.begin(), ids.end(), role.roleId) != ids.end())
            return std::pair{textIn(*o, "AllianceGuid"), ids};
    }
    return std::nullopt;
}

json::array allianceLines(const Call& call, const Role& role, const std::string& guid) {
    auto state = serverState(call, role.serverId);
    const auto* lines = state["Alliance"].is_object() ? state["Alliance"].get_object().if_contains(guid) : nullptr;
    return lines && lines->is_array() ? lines->get_array() : json::array();
}

/// Keeps a line of the alliance channel and pushes it to every member.
void postAlliance(const Call& call, std::int64_t serverId,
                  const std::pair<std::string, std::vector<std::int64_t>>& alliance, const json::object& message) {
    auto state = serverState(call, serverId);
    if (!state["Alliance"].is_object()) state["Alliance"] = json::object();
    auto& lines = state["Alliance"].get_object()[alliance.first];
    if (!lines.is_array()) lines = json::array();
    lines.get_array().push_back(message);
    if (lines.get_array().size() > kKept) lines.get_array().erase(lines.get_array().begin());
    saveServerState(call, serverId, state);
    for (const auto rid : alliance.second) pushToRole(call, rid, kAllianceMsgType, message);
}

/// A line on the alliance channel, answered by the first scripted member of the alliance.
json::object sendToAlliance(Call& call, const Role& role, const std::string& text) {
    const auto alliance = allianceOf(call, role);
    if (!alliance) return refused(call, "陛下尚未加入联盟", "You are not in an alliance.");
    const auto msg = messageOf(call, nextMessageId(call, role.serverId), role.roleId, role.serverId, text);
    postAlliance(call, role.serverId, *alliance, msg);
    for (const auto rid : alliance->second) {
        const auto* who = scriptedPlayer(rid);
        if (!who || rid == role.roleId) continue;
        postAlliance(call, role.serverId, *alliance,
                     messageOf(call, nextMessageId(call, role.serverId), rid, role.serverId,
                               call.say(who->reply.zh, who->reply.en, who->reply.ar)));
        break;
    }
    return done({{"Msg", msg}});
}

// 12301: a message on a channel.
json::object send(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::string channel = call.text("Channel").empty() ? "c" : call.text("Channel");
    if (publicChannelRefused(channel)) return refused(call, "该频道暂未开放", "This channel is not open.");
    const std::string text = call.text("Text");
    if (text.empty()) return refused(call, "消息不能为空", "The message is empty.");
    if (std::int64_t(utf8Length(text)) > kMaxChars) return refused(call, "消息过长", "The message is too long.");
    if (channel == "a") return sendToAlliance(call, *role, text);
    if (channel == "w") return actions::crossWarChat::send(call, *role, text);
    std::optional<std::pair<std::int64_t, json::object>> team;
    if (channel == "t" && !(team = teamOf(call, *role, call.number("TeamId"))))
        return refused(call, "你不在该队伍中", "You are not in this team.");
    auto msg = messageOf(call, nextMessageId(call, role->serverId), role->roleId, role->serverId, text);
    if (!team) {
        postWorld(call, role->serverId, msg);
        return done({{"Msg", msg}});
    }
    msg["TeamId"] = numberIn(team->second, "TeamId");
    msg["ActivityType"] = team->first;
    postTeam(call, role->serverId, team->first, team->second, msg);
    teamAnswer(call, *role, team->first, team->second);
    return done({{"Msg", msg}});
}

constexpr std::int64_t kShareMinister = 2, kShareWife = 3, kShareChild = 4;
constexpr std::int64_t kShareGap = 600;

/// The name of what the role shares: its child's nickname; empty for a minister or a wife, whose names the client
/// reads from its tables; nullopt when the role holds nothing of that kind and id.
std::optional<std::string> sharedName(const Call& call, const Role& role, std::int64_t type, std::int64_t id) {
    if (type == kShareMinister || type == kShareWife) {
        const auto court = court::courtOf(call, role);
        const bool held = type == kShareMinister ? court.Counsellors.contains(id) : court.Beauties.contains(id);
        return held ? std::optional<std::string>("") : std::nullopt;
    }
    if (type != kShareChild) return std::nullopt;
    const auto nursery = game::stateOf(call, role, "children");
    const auto* children = nursery.if_contains("Children");
    if (!children || !children->is_object()) return std::nullopt;
    for (const auto& [key, child] : children->get_object())
        if (child.is_object() && numberIn(child.get_object(), "ChildId") == id)
            return textIn(child.get_object(), "Nickname");
    return std::nullopt;
}

// 12305: what a shared message shows: the sharer's minister (level and rank), wife (intimacy and charm) or child
// (level and the sum of its four attributes), as the sharer holds it now; a scripted player's share is read from the
// tables, at the first level.
json::object shareDetails(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto chatId = call.number("ChatId");
    std::optional<json::object> msg;
    if (call.text("Channel") == "a") {
        if (const auto alliance = allianceOf(call, *role))
            for (const auto& m : allianceLines(call, *role, alliance->first))
                if (m.is_object() && numberIn(m.get_object(), "Id") == chatId) msg = m.get_object();
    } else {
        msg = worldMessage(call, role->serverId, chatId);
    }
    const auto* ext = msg ? msg->if_contains("ext") : nullptr;
    if (!ext || !ext->is_object()) return refused(call, "分享已失效", "This share is no longer there.");
    const auto type = numberIn(ext->get_object(), "Type");
    const auto id = numberIn(ext->get_object(), "ShareId");
    json::object answer{{"ShareType", type}, {"ShareId", id}, {"Lv", 1}};
    const auto sharer = call.store.roleById(numberIn(*msg, "Rid"));
    if (type == kShareMinister || type == kShareWife) {
        const auto court = sharer ? court::courtOf(call, *sharer) : court::Court{};
        if (type == kShareMinister) {
            const auto it = court.Counsellors.find(id);
            answer["Lv"] = it == court.Counsellors.end() ? 1 : it->second.Lv;
            answer["Peerages"] = it == court.Counsellors.end() ? 1 : it->second.Peerages;
        } else {
            const auto it = court.Beauties.find(id);
            answer["Intimacy"] = it == court.Beauties.end() ? 0 : it->second.Intimacy;
            answer["Charm"] = it == court.Beauties.end() ? 0 : it->second.Charm;
        }
    } else if (type == kShareChild && sharer) {
        const auto nursery = game::stateOf(call, *sharer, "children");
        if (const auto* children = nursery.if_contains("Children"); children && children->is_object())
            for (const auto& [key, child] : children->get_object()) {
                if (!child.is_object() || numberIn(child.get_object(), "ChildId") != id) continue;
                const auto& c = child.get_object();
                answer["Lv"] = numberIn(c, "Lv");
                answer["TotalAttr"] =
                    numberIn(c, "Force") + numberIn(c, "Intelligence") + numberIn(c, "Politics") + numberIn(c, "Charm");
            }
    }
    return done(std::move(answer));
}

// 12306: shares a minister, a wife or a child of the role on a channel, at most once in ten minutes.
json::object share(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* raw = call.data.if_contains("Channel");
    const std::string channel = raw && raw->is_string() ? std::string(raw->get_string()) : "c";
    if (channel != "c" && channel != "a") return refused(call, "该频道暂未开放", "This channel is not open.");
    const auto type = call.number("ShareType");
    const auto id = call.number("ShareId");
    const auto name = sharedName(call, *role, type, id);
    if (!name) return refused(call, "无法分享", "There is nothing of yours to share.");
    auto state = game::stateOf(call, *role, "chatShare");
    if (const auto last = numberIn(state, "LastShare"); last != 0 && call.now < last + kShareGap)
        return refused(call, "分享过于频繁", "You shared a moment ago.");
    auto msg = messageOf(call, nextMessageId(call, role->serverId), role->roleId, role->serverId, "");
    msg.erase("Text");
    json::object ext{{"Type", type}, {"ShareId", id}};
    if (type == kShareChild) ext["ChildName"] = *name;
    msg["ext"] = ext;
    if (channel == "a") {
        const auto alliance = allianceOf(call, *role);
        if (!alliance) return refused(call, "陛下尚未加入联盟", "You are not in an alliance.");
        postAlliance(call, role->serverId, *alliance, msg);
    } else {
        postWorld(call, role->serverId, msg);
    }
    state["LastShare"] = call.now;
    call.store.setFeatureState(role->roleId, "chatShare", state);
    return done({{"Msg", msg}});
}

// 12302: older history of a channel, oldest first.
json::object history(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::string channel = call.text("Channel").empty() ? "c" : call.text("Channel");
    if (publicChannelRefused(channel)) return done({{"MsgList", json::array()}, {"SystemInfo", systemInfo(call)}});
    std::vector<json::object> list;
    if (channel == "a") {
        const auto alliance = allianceOf(call, *role);
        const auto blockedRids = blockedBy(call, role->roleId);
        if (alliance)
            for (const auto& m : allianceLines(call, *role, alliance->first))
                if (m.is_object() && !blocked(blockedRids, numberIn(m.get_object(), "Rid")))
                    list.push_back(m.get_object());
    } else if (channel == "t") {
        list = visibleTeam(call, *role, call.number("TeamId"));
    } else if (channel == "w") {
        list = actions::crossWarChat::lines(call, *role);
    } else {
        list = visibleWorld(call, *role, call.number("IsShield") == 1);
    }
    std::string before = call.text("Time");
    if (auto dot = before.find('.'); dot != std::string::npos) before.resize(dot);
    // Times count whole seconds, and the client asks for what came before the time of its oldest line. The first
    // page takes the messages of the boundary's second too. An older page is the newest page of what came before
    // that second, followed by every message of the second itself: the client has some of them and drops those by
    // their ids, and the others, older than its oldest line within the same second, are not lost.
    const bool first = before.empty() || call.number("IsNew") == 1;
    std::vector<json::object> older, sameSecond;
    for (const auto& m : list) {
        const auto time = textIn(m, "Time");
        if (before.empty() || time < before || (time == before && first))
            older.push_back(m);
        else if (time == before)
            sameSecond.push_back(m);
    }
    json::array page;
    const std::size_t from = older.size() > kPage ? older.size() - kPage : 0;
    for (std::size_t i = from; i < older.size(); ++i) page.push_back(older[i]);
    for (auto& m : sameSecond) page.push_back(std::move(m));
    return done({{"MsgList", std::move(page)},
                 {"SystemInfo", systemInfo(call)},
                 {"HaveCashPack", actions::allianceCash::giftWaits(call, *role)}});
}

// 12311: the newest message of the role's channels.
json::object newest(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto lastShare = numberIn(game::stateOf(call, *role, "chatShare"), "LastShare");
    const auto shareLeft = lastShare == 0 ? 0 : std::max<std::int64_t>(0, lastShare + kShareGap - call.now);
    json::object answer{{"ShareRemainSeconds", shareLeft}};
    const std::string channel = call.text("Channel");
    if (channel == "t") {
        const auto lines = visibleTeam(call, *role, call.number("TeamId"));
        if (!lines.empty())
            answer["NewestMsg"] = json::object{{"MsgType", 8}, {"Channel", "t"}, {"MsgData", dumpJson(lines.back())}};
        return done(answer);
    }
    if (!channel.empty() && channel != "c") return done(answer);
    bool shielded = false;
    if (const auto* map = call.data.if_contains("IsShieldMap"); map && map->is_object())
        shielded = numberIn(map->get_object(), "Common") == 1;
    const auto list = visibleWorld(call, *role, shielded);
    if (!list.empty())
        answer["NewestMsg"] = json::object{{"MsgType", 1}, {"Channel", "c"}, {"MsgData", dumpJson(list.back())}};
    return done(answer);
}

json::object blockState(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "chatBlock");
    if (!state.contains("ShieldList")) state["ShieldList"] = json::array();
    return state;
}

// 12307: blocks a player's chat messages.
json::object block(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("ShieldRid");
    if (rid == 0 || rid == role->roleId) return refused(call, "无法屏蔽该玩家", "This player cannot be blocked.");
    auto state = blockState(call, *role);
    auto& list = state["ShieldList"].as_array();
    const bool held = std::any_of(list.begin(), list.end(), [rid](const json::value& e) {
        return e.is_object() && numberIn(e.get_object(), "Rid") == rid;
    });
    if (!held)
        list.push_back(json::object{{"Rid", rid}, {"Nickname", senderOf(call, rid, role->serverId)["Nickname"]}});
    call.store.setFeatureState(role->roleId, "chatBlock", state);
    return done();
}

// 12308: the block list.
json::object blockList(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"ShieldList", blockState(call, *role)["ShieldList"]}});
}

// 12309: unblocks one player, a "-"-separated list, or all.
json::object unblock(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = blockState(call, *role);
    std::vector<std::int64_t> gone{call.number("Rid")};
    const std::string cancel = call.text("CancelList");
    for (std::size_t at = 0; at < cancel.size();) {
        const auto end = std::min(cancel.find('-', at), cancel.size());
        std::int64_t n = 0;
        if (jsondetail::readInteger(json::value(cancel.substr(at, end - at)), n)) gone.push_back(n);
        at = end + 1;
    }
    json::array kept;
    if (call.number("IsAll") != 1)
        for (const auto& e : state["ShieldList"].as_array())
            if (e.is_object() && !blocked(gone, numberIn(e.get_object(), "Rid"))) kept.push_back(e);
    state["ShieldList"] = std::move(kept);
    call.store.setFeatureState(role->roleId, "chatBlock", state);
    return done();
}

// 12303: a report is taken and filed.
json::object report(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    if (call.number("ReasonIndex") < 1 || call.number("ReasonIndex") > 4)
        return refused(call, "请选择举报原因", "Choose a reason.");
    return done();
}

// 12310: the stand-in speaks every language, so a translation is the text itself with the language it is in.
json::object translate(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    const std::string text = call.text("Text");
    const bool cjk = std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c >= 0xE0; });
    return done({{"Message", text}, {"SourceLanguage", cjk ? "zh-cn" : "en"}});
}

// Test control: a scripted player says a text on the world channel of a server (every server without one), or
// privately to a role; "ext" and "TeamRecord", when given, make the line a card.
json::object say(Call& call) {
    const auto* who = scriptedPlayer(call.number("rid", scriptedPlayers().front().rid));
    if (!who) return {{"ok", false}, {"error", "no such scripted player"}};
    const std::string text = call.text("text");
    if (const auto to = call.number("toRole"); to != 0) {
        const auto msg = postPrivate(call, call.number("serverId", 0), who->rid, to, text);
        return {{"ok", true}, {"Id", msg.at("Id")}};
    }
    for (const auto serverId : controlServers(call)) {
        auto msg = messageOf(call, nextMessageId(call, serverId), who->rid, serverId, text);
        // A card of another feature: its kind in "ext", a fleet's aid in "TeamRecord".
        for (const char* key : {"ext", "TeamRecord"})
            if (const auto* v = call.data.if_contains(key); v && v->is_object()) msg[key] = *v;
        postWorld(call, serverId, msg);
    }
    return {{"ok", true}};
}

/// Keeps the scripted players silent on every server ({quiet: true}) or lets them talk again ({quiet: false}), so
/// that a test which compares the map from one visit to the next sees no new line in its chat bar.
json::object quiet(Call& call) {
    const bool on = !call.data.contains("quiet") || call.data.at("quiet") == json::value(true);
    for (const auto& s : call.store.servers()) {
        auto state = serverState(call, s.id);
        state["ChatterQuiet"] = on;
        saveServerState(call, s.id, state);
    }
    return {{"ok", true}};
}

void loginShare(Call& call, const Role& role, json::object& record) {
    record["ShieldList"] = blockState(call, role)["ShieldList"];
}

}  // namespace

json::array teamChatRows(const Call& call, const Role& role) {
    json::array rows;
    for (const auto kind : kTeamKinds) {
        const auto team = teams::myTeamOf(call, role, kind);
        if (!team) continue;
        const auto lines = visibleTeam(call, role, numberIn(*team, "TeamId"));
        rows.push_back(
            json::object{{"TeamId", numberIn(*team, "TeamId")},
                         {"TeamName", textIn(*team, "TeamName")},
                         {"ActivityType", kind},
                         {"Time", lines.empty() ? economy::serverDateText(call.now) : textIn(lines.back(), "Time")}});
    }
    return rows;
}

std::vector<std::int64_t> controlServers(const Call& call) {
    if (call.data.contains("serverId")) return {call.number("serverId")};
    std::vector<std::int64_t> servers;
    for (const auto& s : call.store.servers()) servers.push_back(s.id);
    return servers;
}

const std::vector<ScriptedPlayer>& scriptedPlayers() {
    static const std::vector<ScriptedPlayer> players{
        {.rid = 880001,
         .zh = "温婉儿",
         .en = "Lady Wen",
         .ar = "السيدة ون",
         .lv = 12,
         .chatAvatar = "B3",
         .power = 980000,
         .lines = {{"今日早朝可有大事？", "Any news from court this morning?", "هل من أخبار في البلاط هذا الصباح؟"},
                   {"谁家的门客又升爵了？[3]", "Whose minister was knighted again? [3]",
                    "وزير مَن نال لقبًا جديدًا هذه المرة؟ [3]"},
                   {"收成不错，粮仓满了。", "Good harvest, the granary is full.", "حصاد طيب، والمخزن ممتلئ."}},
         .reply = {"收到陛下来信，甚是欢喜。", "Your letter made my day, Majesty.", "أسعدتني رسالتك يا مولاي."}},
        {.rid = 880002,
         .zh = "李将军",
         .en = "General Li",
         .ar = "القائد لي",
         .lv = 15,
         .chatAvatar = "C2",
         .power = 73540,
         .lines = {{"边关无事，诸位安心。", "The border is quiet, rest easy.", "الحدود هادئة، فاطمئنوا."},
                   {"有人一起打关卡吗？", "Anyone for the next campaign stage?",
                    "من يرافقني إلى مرحلة الحملة التالية؟"}},
         .reply = {"军务在身，稍后再叙。", "Duty calls; we will talk later.", "الواجب يناديني، نتحدث لاحقًا."}},
        {.rid = 880003,
         .zh = "赵掌柜",
         .en = "Merchant Zhao",
         .ar = "التاجر تشاو",
         .lv = 8,
         .chatAvatar = "2",
         .power = 21980,
         .lines = {{"新货到了，欢迎光临！[12]", "New goods in stock, do drop by! [12]",
                    "وصلت بضائع جديدة، تفضلوا بالزيارة! [12]"},
                   {"丝绸价格又涨了。", "Silk prices are up again.", "ارتفعت أسعار الحرير مرة أخرى."}},
         .reply = {"多谢惠顾，改日再来。", "Thank you kindly, come again.", "شكرًا جزيلًا، عودوا إلينا."}}};
    return players;
}

const ScriptedPlayer* scriptedPlayer(std::int64_t rid) {
    for (const auto& p : scriptedPlayers())
        if (p.rid == rid) return &p;
    return nullptr;
}

std::int64_t nextMessageId(const Call& call, std::int64_t serverId) {
    auto state = serverState(call, serverId);
    const auto id = std::max(kFirstId, numberIn(state, "NextId"));
    state["NextId"] = id + 1;
    saveServerState(call, serverId, state);
    return id;
}

json::object senderOf(const Call& call, std::int64_t rid, std::int64_t serverId) {
    if (const auto* p = scriptedPlayer(rid))
        return {{"Rid", rid},
                {"Nickname", p->nickname(call)},
                {"Lv", p->lv},
                {"ChatAvatar", p->chatAvatar},
                {"AvatarList", json::array()},
                {"DressList", json::array()},
                {"ServerId", serverId},
                {"ServerName", std::to_string(serverId)}};
    // Servers are named by their numbers, as the cross-server war names them.
    json::object out{{"Rid", rid},
                     {"AvatarList", json::array()},
                     {"DressList", json::array()},
                     {"ServerId", serverId},
                     {"ServerName", std::to_string(serverId)}};
    if (auto record = call.store.featureState(rid, "role")) {
        const auto base = record->if_contains("RoleBase");
        const auto data = record->if_contains("RoleData");
        if (base && base->is_object()) {
            out["Nickname"] = textIn(base->get_object(), "Nickname");
            out["ChatAvatar"] = textIn(base->get_object(), "ChatAvatar");
        }
        if (data && data->is_object()) out["Lv"] = numberIn(data->get_object(), "Lv");
    }
    return out;
}

json::object messageOf(const Call& call, std::int64_t id, std::int64_t rid, std::int64_t serverId,
                       const std::string& text) {
    auto msg = senderOf(call, rid, serverId);
    msg["Id"] = id;
    msg["Time"] = economy::serverDateText(call.now);
    msg["Text"] = text;
    msg["ext"] = json::object{{"Type", 1}};
    return msg;
}

void pushToServer(const Call& call, std::int64_t serverId, std::int64_t msgType, const json::object& message) {
    if (call.pushToServer) call.pushToServer(serverId, {{"MsgType", msgType}, {"MsgData", dumpJson(message)}});
}

void pushToRole(const Call& call, std::int64_t roleId, std::int64_t msgType, const json::object& message) {
    if (call.pushToRole) call.pushToRole(roleId, {{"MsgType", msgType}, {"MsgData", dumpJson(message)}});
}

void postWorld(const Call& call, std::int64_t serverId, const json::object& message) {
    auto state = serverState(call, serverId);
    auto& world = state["World"].as_array();
    world.push_back(message);
    if (world.size() > kKept) world.erase(world.begin());
    saveServerState(call, serverId, state);
    pushToServer(call, serverId, 1, message);
}

std::optional<json::object> worldMessage(const Call& call, std::int64_t serverId, std::int64_t id) {
    const auto state = serverState(call, serverId);
    for (const auto& m : state.at("World").as_array())
        if (m.is_object() && numberIn(m.get_object(), "Id") == id) return m.get_object();
    return std::nullopt;
}

bool postToAlliance(const Call& call, const Role& role, const json::object& ext, const std::string& text) {
    const auto alliance = allianceOf(call, role);
    if (!alliance) return false;
    auto msg = messageOf(call, nextMessageId(call, role.serverId), role.roleId, role.serverId, text);
    msg["ext"] = ext;
    postAlliance(call, role.serverId, *alliance, msg);
    return true;
}

namespace {

/// A notice line: no sender, the notice record under `field` with the time, the notice kind (7), and an empty text,
/// which makes the chat bars preview it as they preview a line.
json::object noticeMessage(const Call& call, std::int64_t serverId, const char* field, json::object notice) {
    const auto now = economy::serverDateText(call.now);
    notice["Time"] = now;
    return {{"Id", nextMessageId(call, serverId)},
            {"ServerId", serverId},
            {"ServerName", std::to_string(serverId)},
            {"Time", now},
            {"Text", ""},
            {field, std::move(notice)},
            {"ext", json::object{{"Type", 7}}}};
}

}  // namespace

void postAllianceNotice(const Call& call, std::int64_t serverId, const json::object& alliance, json::object notice) {
    std::vector<std::int64_t> ids;
    if (const auto* members = alliance.if_contains("Members"); members && members->is_array())
        for (const auto& m : members->get_array())
            if (m.is_object()) ids.push_back(numberIn(m.get_object(), "RoleId"));
    postAlliance(call, serverId, {textIn(alliance, "AllianceGuid"), ids},
                 noticeMessage(call, serverId, "AllianceRecord", std::move(notice)));
}

void postTeamNotice(const Call& call, std::int64_t serverId, std::int64_t kind, const json::object& team,
                    json::object notice) {
    postTeam(call, serverId, kind, team, noticeMessage(call, serverId, "TeamRecord", std::move(notice)));
}

std::vector<std::int64_t> blockedBy(const Call& call, std::int64_t roleId) {
    std::vector<std::int64_t> out;
    const auto state = call.store.featureState(roleId, "chatBlock");
    const auto* list = state ? state->if_contains("ShieldList") : nullptr;
    if (list && list->is_array())
        for (const auto& e : list->as_array())
            if (e.is_object()) out.push_back(numberIn(e.get_object(), "Rid"));
    return out;
}

}  // namespace ost::standin::social

namespace ost::standin::actions {

void socialChat(Registry& registry) {
    using namespace social;
    registry.loginShare("socialChat", loginShare);
    registry.answerShare("socialChat", chatter);
    registry.controlOp("chatSay", say);
    registry.controlOp("chatQuiet", quiet);
    registry.action(game::kService, "12301", send);
    registry.action(game::kService, "12302", history);
    registry.action(game::kService, "12303", report);
    registry.action(game::kService, "12305", shareDetails);
    registry.action(game::kService, "12306", share);
    registry.action(game::kService, "12307", block);
    registry.action(game::kService, "12308", blockList);
    registry.action(game::kService, "12309", unblock);
    registry.action(game::kService, "12310", translate);
    registry.action(game::kService, "12311", newest);
}

}  // namespace ost::standin::actions
