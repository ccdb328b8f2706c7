// Friends: requests (a scripted player accepts at once and writes a greeting), the friend and black lists, the
// private conversations with their unread counts, and the player cards (11003, 11006) of roles and scripted
// players.

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::social {

namespace {

using game::done;
using game::refused;

// The most messages that conversation returns in one answer; older ones are reached by asking
// again with LastTime.
constexpr std::size_t kPage = 20;

/// The black list's size limit, the design data's `BlackListLimit`.
std::int64_t blackLimit(const Call& call) {
    // The value starts at zero, and a limit of zero makes blackList refuse each player who is not
    // on the list yet, since a size of 0 already reaches it.
    std::int64_t n = 0;
    jsondetail::readInteger(call.tables.constant("BlackListLimit"), n);
    return n;
}

/// A role's circle: Friends, Requests and Black (rid lists), Chats (partner rid -> messages) and Unread.
json::object circleOf(const Call& call, std::int64_t roleId) {
    // The result is a copy, so a change to it is lost unless the caller passes it to saveCircle. A
    // role without saved state starts from an empty object, and the two loops fill in whichever of
    // the five keys is absent, which lets callers index them without a check. takeAsks adds a
    // sixth key, Asked, when it first runs.
    auto state = call.store.featureState(roleId, "friends").value_or(json::object{});
    for (const char* key : {"Friends", "Requests", "Black"})
        if (!state.contains(key)) state[key] = json::array();
    for (const char* key : {"Chats", "Unread"})
        if (!state.contains(key)) state[key] = json::object();
    return state;
}
// Skips scripted players, so code that changes both sides of a friendship can save the other side
// without asking what kind of player it is. The whole circle is replaced: of two copies loaded at
// the same time, the last one saved wins.
void saveCircle(const Call& call, std::int64_t roleId, const json::object& state) {
    if (!scriptedPlayer(roleId)) call.store.setFeatureState(roleId, "friends", state);
}

bool holds(const json::value& list, std::int64_t rid) {
    const auto& arr = list.as_array();
    return std::any_of(arr.begin(), arr.end(),
                       [rid](const json::value& v) { return v.to_number<std::int64_t>() == rid; });
}
// Keeps a rid at most once in a list, so a repeated request or acceptance leaves one entry in its
// first place.
void addTo(json::value& list, std::int64_t rid) {
    if (!holds(list, rid)) list.as_array().push_back(rid);
}
// A rid that is not in the list changes nothing, so callers need not look first.
void dropFrom(json::value& list, std::int64_t rid) {
    auto& arr = list.as_array();
    arr.erase(std::remove_if(arr.begin(), arr.end(),
                             [rid](const json::value& v) { return v.to_number<std::int64_t>() == rid; }),
              arr.end());
}

/// The rid behind a ShowId: a role's ShowId is its rid, as is a scripted player's.
std::int64_t ridOfShowId(const Call& call) { return call.number("ShowId"); }

// A role counts as existing once the store holds its "role" state; a scripted player needs no
// stored state.
bool isPlayer(const Call& call, std::int64_t rid) {
    return scriptedPlayer(rid) || call.store.featureState(rid, "role").has_value();
}

// Builds the same row for friends, requests and the black list. Power and the online mark are
// filled for scripted players, while a role shows 0 for both. LastLoginTime and ReqTime are the
// time of this call, not a stored moment, so they change with each reading.
json::object listRow(const Call& call, std::int64_t rid, std::int64_t serverId) {
    auto sender = senderOf(call, rid, serverId);
    const auto* p = scriptedPlayer(rid);
    return {{"RoleId", rid},
            {"NickName", sender["Nickname"]},
            {"Lv", sender["Lv"]},
            {"VipLv", 0},
            {"ChatAvatar", sender["ChatAvatar"]},
            {"DressList", json::array()},
            {"AvatarList", json::array()},
            {"Power", p ? p->power : 0},
            {"AllianceName", ""},
            {"LastLoginTime", economy::serverDateText(call.now)},
            {"ReqTime", economy::serverDateText(call.now)},
            {"Online", p ? 1 : 0}};
}

json::array rowsOf(const Call& call, const json::value& rids, std::int64_t serverId) {
    json::array out;
    for (const auto& r : rids.as_array()) out.push_back(listRow(call, r.to_number<std::int64_t>(), serverId));
    return out;
}

/// Both sides keep the conversation; the receiver counts it unread.
void keepMessage(const Call& call, std::int64_t owner, std::int64_t partner, const json::object& msg, bool unread) {
    // A scripted player's side is not stored, so the role's side holds the one copy of such a
    // conversation.
    if (scriptedPlayer(owner)) return;
    auto circle = circleOf(call, owner);
    // Conversations are keyed by the partner's rid as text, because JSON object keys are strings.
    // Messages are appended, so the newest is at the back; recentList and conversation depend on
    // that order.
    auto& chat = circle["Chats"].as_object()[std::to_string(partner)];
    if (!chat.is_array()) chat = json::array();
    chat.as_array().push_back(msg);
    auto& count = circle["Unread"].as_object()[std::to_string(partner)];
    // An incoming message raises the count by one, say from 2 to 3. The owner's own message sets
    // it to 0, so answering a partner also marks what that partner wrote as read.
    count = unread ? numberIn(circle["Unread"].as_object(), std::to_string(partner)) + 1 : 0;
    saveCircle(call, owner, circle);
}

/// The face and the figure of a card that match a chat head: "B3" is the third beauty's figure, "C2" the second
/// minister's, a plain number a face.
std::pair<json::value, json::value> lookOfChatHead(const json::value& head) {
    // A head that is not a string is treated as empty text and gets the default pair, face 1 and
    // figure 0. The length tests keep a lone "B" or "C" from being taken for a figure; it ends at
    // the same default. "B3" gives face 1 and figure "B3", "C2" gives face 1 and figure "2", and
    // "12" gives face 12 and figure 0.
    const std::string text = head.is_string() ? std::string(head.as_string()) : std::string();
    if (text.size() > 1 && text.front() == 'B') return {json::value(1), json::value(text)};
    if (text.size() > 1 && text.front() == 'C') return {json::value(1), json::value(text.substr(1))};
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {json::value(std::stoll(text)), json::value(0)};
    return {json::value(1), json::value(0)};
}

json::object card(const Call& call, std::int64_t rid, const Role& viewer) {
    const auto sender = senderOf(call, rid, viewer.serverId);
    const auto* p = scriptedPlayer(rid);
    const auto [face, figure] = lookOfChatHead(sender.contains("ChatAvatar") ? sender.at("ChatAvatar") : json::value());
    // The circle is the viewer's, so IsFriend and IsBlack say how the viewer has filed the player,
    // not the other way round.
    const auto circle = circleOf(call, viewer.roleId);
    // Splits a scripted player's power over four attributes by integer division. Charm takes what
    // is left, so the four add up to the power again: 1003 gives 250 three times and 253 for
    // Charm. A role gets 100 for each.
    const std::int64_t each = p ? p->power / 4 : 100;
    return {{"RoleId", rid},
            {"ShowId", std::to_string(rid)},
            {"Nickname", sender.at("Nickname")},
            {"Lv", sender.contains("Lv") ? sender.at("Lv") : json::value(1)},
            {"Sex", 1},
            {"Avatar", face},
            {"DressList", json::array()},
            {"Figure", figure},
            {"ChatAvatar", sender.contains("ChatAvatar") ? sender.at("ChatAvatar") : json::value("1")},
            {"AllianceName", ""},
            {"AllianceId", 0},
            {"Section", p ? 2315 : 1101},
            {"Force", each},
            {"Intelligence", each},
            {"Politics", each},
            {"Charm", p ? p->power - 3 * each : each},
            {"IsFriend", holds(circle.at("Friends"), rid) ? 1 : 0},
            {"IsBlack", holds(circle.at("Black"), rid) ? 1 : 0}};
}

// 11003 and 11006: a player's card.
json::object playerCard(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    // QueryId names the player first, RoleId stands in when it is absent, and QueryShowId is tried
    // when the result is 0. A ShowId needs no conversion, because card writes it as the plain rid.
    std::int64_t rid = call.number("QueryId", call.number("RoleId"));
    if (rid == 0) rid = call.number("QueryShowId");
    if (!isPlayer(call, rid)) return refused(call, "玩家不存在", "There is no such player.");
    return done(card(call, rid, *role));
}

// 18112: a friend request; a scripted player accepts at once and greets the new friend.
json::object addFriend(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = ridOfShowId(call);
    if (!isPlayer(call, rid) || rid == role->roleId) return refused(call, "玩家不存在", "There is no such player.");
    auto mine = circleOf(call, role->roleId);
    // Friendship is tested before the limit, so a role with a full list still gets 3 and not 8 for
    // a friend it already has.
    if (holds(mine["Friends"], rid)) return done({{"Status", 3}});
    // The limit starts at 20, grows by 10 a level and stops at 200: level 5 allows 70, level 18
    // reaches 200, and level 30 would give 320 but is held at 200.
    const auto limit =
        std::min<std::int64_t>(20 + 10 * numberIn(senderOf(call, role->roleId, role->serverId), "Lv"), 200);
    if (std::int64_t(mine["Friends"].as_array().size()) >= limit) return done({{"Status", 8}});
    if (const auto* p = scriptedPlayer(rid)) {
        addTo(mine["Friends"], rid);
        dropFrom(mine["Black"], rid);
        // The circle has to be saved before the greeting is posted. postPrivate loads the role's
        // circle afresh through keepMessage, adds the message and saves it; saving `mine`
        // afterwards would put the older copy back and lose the greeting with its unread count.
        saveCircle(call, role->roleId, mine);
        postPrivate(call, role->serverId, p->rid, role->roleId,
                    call.say("很高兴结识陛下！", "Delighted to be your friend!"));
        return done({{"Status", 11}});
    }
    // Between roles nothing changes on the asker's side; the request waits in the other role's
    // list for answerRequest. A target that has blacklisted the asker gives 2 and its circle stays
    // as it was. Asking twice gives 1 both times but files one request, as addTo skips duplicates.
    auto theirs = circleOf(call, rid);
    if (holds(theirs["Black"], role->roleId)) return done({{"Status", 2}});
    addTo(theirs["Requests"], role->roleId);
    saveCircle(call, rid, theirs);
    return done({{"Status", 1}});
}

/// The scripted players who ask every role of a server for friendship (a test's control), under the server's key.
constexpr const char* kAsksFeature = "friendAsks";
// A missing state, or an Askers value that is not an array, reads as an empty list. The negated
// server id keeps this shared record apart from those of roles, whose ids are positive.
json::array asksOf(const Call& call, std::int64_t serverId) {
    const auto state = call.store.featureState(-serverId, kAsksFeature).value_or(json::object{});
    const auto* list = state.if_contains("Askers");
    return list && list->is_array() ? list->as_array() : json::array{};
}

/// Files the scripted players' requests that this role has not seen yet among its requests; once filed, a request
/// is the role's own to accept or refuse.
void takeAsks(const Call& call, const Role& role, json::object& circle) {
    // Asked remembers which askers have been filed for this role, apart from Requests, so a
    // request that was answered does not come back at the next call. The changes live in the
    // caller's copy until it saves the circle.
    if (!circle.contains("Asked")) circle["Asked"] = json::array();
    for (const auto& a : asksOf(call, role.serverId)) {
        const auto rid = a.to_number<std::int64_t>();
        if (holds(circle["Asked"], rid)) continue;
        addTo(circle["Asked"], rid);
        // An asker who is a friend or blacklisted is marked as seen but files no request, so
        // ending the friendship later does not bring the old ask up again.
        if (!holds(circle["Friends"], rid) && !holds(circle["Black"], rid)) addTo(circle["Requests"], rid);
    }
}

// 18113: the requests that wait.
json::object requests(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto circle = circleOf(call, role->roleId);
    // Filing comes before the rows are built, so a new ask shows in this very answer.
    takeAsks(call, *role, circle);
    saveCircle(call, role->roleId, circle);
    return done({{"ReqList", rowsOf(call, circle["Requests"], role->serverId)}});
}

// Test control: a scripted player asks every role of a server (every server without one) to be friends.
json::object ask(Call& call) {
    // Without a rid the first scripted player asks. The ask goes to the server's record and not to
    // a role; a role picks it up when requests or answerRequest runs takeAsks, so roles made later
    // see it too.
    const auto* who = scriptedPlayer(call.number("rid", scriptedPlayers().front().rid));
    if (!who) return {{"ok", false}, {"error", "no such scripted player"}};
    for (const auto serverId : controlServers(call)) {
        json::value list = asksOf(call, serverId);
        addTo(list, who->rid);
        call.store.setFeatureState(-serverId, kAsksFeature, json::object{{"Askers", list}});
    }
    return {{"ok", true}};
}

// 18114: accepts (Reject 0) or declines a request.
json::object answerRequest(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("RoleId");
    auto mine = circleOf(call, role->roleId);
    // Asks are taken in first, so a request can be answered even if the role has not fetched its
    // list with 18113. A rid that is not waiting is refused before anything is saved.
    takeAsks(call, *role, mine);
    if (!holds(mine["Requests"], rid)) return refused(call, "申请已失效", "This request is gone.");
    dropFrom(mine["Requests"], rid);
    if (call.number("Reject") == 0) {
        addTo(mine["Friends"], rid);
        // Friendship is kept on both sides, so acceptance writes two circles; for a scripted
        // player the second write does nothing. Declining removes the request and leaves the other
        // side's circle unchanged.
        auto theirs = circleOf(call, rid);
        addTo(theirs["Friends"], role->roleId);
        saveCircle(call, rid, theirs);
    }
    saveCircle(call, role->roleId, mine);
    return done({{"Status", 1}});
}

// 18117: puts a player on the black list (Black 1) or takes them off it.
json::object blackList(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("RoleId");
    auto mine = circleOf(call, role->roleId);
    if (call.number("Black") == 1) {
        // The limit applies to new entries; a player who is on the list already passes, and addTo
        // then changes nothing. With a limit of 50 the fiftieth player still fits and the next one
        // gets 5.
        if (!holds(mine["Black"], rid) && std::int64_t(mine["Black"].as_array().size()) >= blackLimit(call))
            return done({{"Status", 5}});
        addTo(mine["Black"], rid);
        // The friendship ends on this side alone, and taking the player off the black list later
        // does not restore it.
        dropFrom(mine["Friends"], rid);
    } else {
        dropFrom(mine["Black"], rid);
    }
    saveCircle(call, role->roleId, mine);
    return done({{"Status", 1}});
}

// 18115: ends a friendship, on both sides.
json::object deleteFriend(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("RoleId");
    auto mine = circleOf(call, role->roleId);
    dropFrom(mine["Friends"], rid);
    saveCircle(call, role->roleId, mine);
    // The other side is edited when it is a role that exists. Without the isPlayer test, a made-up
    // rid would get a circle of its own in the store.
    if (!scriptedPlayer(rid) && isPlayer(call, rid)) {
        auto theirs = circleOf(call, rid);
        dropFrom(theirs["Friends"], role->roleId);
        saveCircle(call, rid, theirs);
    }
    return done();
}

// 18124: drops a recent contact with its conversation, on the asking side only.
json::object deleteContact(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto key = std::to_string(call.number("RoleId"));
    auto mine = circleOf(call, role->roleId);
    // Both entries go together: unreadCount adds up Unread without looking at Chats, so a count
    // left behind would keep showing for a conversation that is gone.
    mine["Chats"].as_object().erase(key);
    mine["Unread"].as_object().erase(key);
    saveCircle(call, role->roleId, mine);
    return done();
}

json::object blackRows(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"BlackList", rowsOf(call, circleOf(call, role->roleId)["Black"], role->serverId)}});
}

json::object friendRows(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"FriendList", rowsOf(call, circleOf(call, role->roleId)["Friends"], role->serverId)}});
}

/// The recent contacts: every partner of a conversation, newest first.
json::array recentList(const Call& call, const Role& role) {
    const auto circle = circleOf(call, role.roleId);
    std::vector<json::object> rows;
    for (const auto& [partner, chat] : circle.at("Chats").as_object()) {
        if (!chat.is_array() || chat.as_array().empty()) continue;
        const auto& last = chat.as_array().back().as_object();
        std::int64_t rid = 0;
        jsondetail::readInteger(json::value(std::string(partner)), rid);
        auto sender = senderOf(call, rid, role.serverId);
        rows.push_back({{"RoleId", rid},
                        {"Nickname", sender["Nickname"]},
                        {"Lv", sender["Lv"]},
                        {"ChatAvatar", sender["ChatAvatar"]},
                        {"Time", last.at("Time")},
                        {"Text", last.at("Text")},
                        {"ext", last.at("ext")},
                        {"Unread", numberIn(circle.at("Unread").as_object(), partner) > 0 ? 1 : 0}});
    }
    // Times are compared as text, which gives time order as long as that text runs from the year
    // down. Partners with equal times keep the order in which the loop met them.
    std::stable_sort(rows.begin(), rows.end(), [](const json::object& a, const json::object& b) {
        return textIn(a, "Time") > textIn(b, "Time");
    });
    json::array out;
    for (auto& r : rows) out.push_back(std::move(r));
    return out;
}

json::object home(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"ReadMsg", 0}, {"TeamChat", json::array()}, {"RecentChatList", recentList(call, *role)}});
}

json::object privateTabs(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"TeamChat", teamChatRows(call, *role)}, {"RecentChatList", recentList(call, *role)}});
}

// 18122: a page of a conversation, newest first, older than LastTime; reading it marks it read.
json::object conversation(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("RoleId");
    if (!isPlayer(call, rid)) return refused(call, "玩家不存在", "There is no such player.");
    auto circle = circleOf(call, role->roleId);
    const auto key = std::to_string(rid);
    // The count is read before it is cleared, so the answer can still tell how many messages were
    // new when the conversation was opened.
    const auto unread = numberIn(circle["Unread"].as_object(), key);
    circle["Unread"].as_object()[key] = 0;
    saveCircle(call, role->roleId, circle);
    json::array page;
    const auto* chat = circle["Chats"].as_object().if_contains(key);
    // A LastTime of 0 starts at the newest message. Otherwise messages at or after that time are
    // skipped, so the time of the last row shown leads to the page below it. The bound is put into
    // text because the stored times are strings.
    const std::int64_t before = call.number("LastTime");
    const std::string beforeText = economy::serverDateText(before);
    if (chat && chat->is_array()) {
        const auto& list = chat->as_array();
        // Walks from the back, where the newest message is. Skipped messages do not count against
        // the page size.
        for (auto it = list.rbegin(); it != list.rend() && page.size() < kPage; ++it) {
            const auto& m = it->as_object();
            if (before > 0 && textIn(m, "Time") >= beforeText) continue;
            page.push_back(json::object{{"id", m.at("Id")},
                                        {"role_id", m.at("Rid")},
                                        {"time", m.at("Time")},
                                        {"text", m.at("Text")},
                                        {"ext", m.at("ext")}});
        }
    }
    auto partner = senderOf(call, rid, role->serverId);
    partner["RoleId"] = rid;
    partner["Unread"] = unread;
    return done({{"ChatList", std::move(page)}, {"ChatRoleData", partner}});
}

json::object markRead(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto circle = circleOf(call, role->roleId);
    const std::string rids = call.text("RidListStr");
    // Splits the rids at the dashes. For "12-34" the first round takes "12" and moves to position
    // 3; the second finds no dash, takes "34" up to the end and moves to 6, which is past the size
    // and ends the loop.
    for (std::size_t at = 0; at < rids.size();) {
        const auto end = std::min(rids.find('-', at), rids.size());
        circle["Unread"].as_object()[rids.substr(at, end - at)] = 0;
        at = end + 1;
    }
    saveCircle(call, role->roleId, circle);
    return done();
}

// 18126: a private message; a scripted player answers it.
json::object sendPrivate(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto rid = call.number("ChatRoleId");
    if (!isPlayer(call, rid) || rid == role->roleId) return refused(call, "玩家不存在", "There is no such player.");
    if (call.text("Text").empty()) return refused(call, "消息不能为空", "The message is empty.");
    // The role's own black list is tested before the partner's, so when each has blocked the other
    // the answer is 2.
    if (holds(circleOf(call, role->roleId)["Black"], rid)) return done({{"Status", 2}});
    if (!scriptedPlayer(rid) && holds(circleOf(call, rid)["Black"], role->roleId)) return done({{"Status", 3}});
    // The role's message is posted first, so a scripted answer follows it in the conversation.
    // That answer is not part of MsgList: it reaches the role as a push from postPrivate and
    // counts as unread.
    const auto msg = postPrivate(call, role->serverId, role->roleId, rid, call.text("Text"));
    if (const auto* p = scriptedPlayer(rid))
        postPrivate(call, role->serverId, p->rid, role->roleId, call.say(p->reply.zh, p->reply.en, p->reply.ar));
    return done({{"Status", 1}, {"MsgList", json::array{msg}}});
}

json::object unreadCount(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    std::int64_t n = 0;
    auto circle = circleOf(call, role->roleId);  // held here: the loop walks a member of it
    for (const auto& [partner, count] : circle["Unread"].as_object())
        n += count.is_int64() && count.as_int64() > 0 ? count.as_int64() : 0;
    return done({{"Status", 1}, {"Unread", n}});
}

// Acknowledges a call from a logged-in role and stores nothing.
json::object accepted(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return done();
}

}  // namespace

json::object postPrivate(const Call& call, std::int64_t serverId, std::int64_t from, std::int64_t to,
                         const std::string& text) {
    // One message object with one id is stored for both sides, so the copies match. The push goes
    // out after the message is stored. A caller that holds a changed circle of either role must
    // save it before this call, since keepMessage loads and saves circles itself.
    const auto msg = messageOf(call, nextMessageId(call, serverId), from, serverId, text);
    keepMessage(call, from, to, msg, false);
    keepMessage(call, to, from, msg, true);
    if (!scriptedPlayer(to)) pushToRole(call, to, 5, msg);
    return msg;
}

}  // namespace ost::standin::social

namespace ost::standin::actions {

// The handlers are bound to their action ids here; friendAsk is a control operation and not a
// client action.
void socialFriends(Registry& registry) {
    using namespace social;
    registry.action(game::kService, "11003", playerCard);
    registry.action(game::kService, "11006", playerCard);
    registry.action(game::kService, "18112", addFriend);
    registry.action(game::kService, "18113", requests);
    registry.action(game::kService, "18114", answerRequest);
    registry.action(game::kService, "18117", blackList);
    registry.action(game::kService, "18119", blackRows);
    registry.action(game::kService, "18120", friendRows);
    registry.action(game::kService, "18121", home);
    registry.action(game::kService, "18122", conversation);
    registry.action(game::kService, "18123", markRead);
    registry.action(game::kService, "18125", privateTabs);
    registry.action(game::kService, "18126", sendPrivate);
    registry.action(game::kService, "18129", unreadCount);
    registry.action(game::kService, "18115", deleteFriend);
    registry.controlOp("friendAsk", ask);
    registry.action(game::kService, "18124", deleteContact);
    for (const char* id : {"18116", "18118", "18127"}) registry.action(game::kService, id, accepted);
}

}  // namespace ost::standin::actions
