// The social circle's requests to the server (18112 to 18129) and what their answers leave in the module.

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/diplomacyParts.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::social {

namespace {

using diplomacyParts::titleIdOf;
using fields::num;
using fields::textOf;
using fields::valueOf;

// Gives null when the answer is no object, the key is missing or its value is no array, so callers
// treat all three as no list.
const json::array* arrayOf(const json::value& answer, std::string_view key) {
    const auto* o = answer.if_object();
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? v->if_array() : nullptr;
}
// An answer that is no object counts as status 0, which none of the prompts below react to.
std::int64_t statusOf(const json::value& answer) {
    const auto* o = answer.if_object();
    return o ? num(*o, "Status") : 0;
}

}  // namespace

// 18112: the Status of a friend request, prompted; a given status is handled without a request.
void DiplomacyMod::action18112(const std::string& showId, std::optional<std::int64_t> status,
                               Callback<std::int64_t> done) {
    // Shared by both paths: it prompts for the known statuses and then passes the status on
    // unchanged. Statuses without a case, such as 0, 4 or 6, reach `done` without a prompt.
    auto handle = [this, done](std::int64_t s) {
        switch (s) {
            case 1:
            case 5:
            case 7:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_AlreadySendRequest");
                break;
            case 2:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_HeBlockRequest");
                break;
            case 3:
            case 11:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_SuccessfullyFriends");
                break;
            case 8:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_YourFriendLimit");
                break;
            case 9:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_HisFriendLimit");
                break;
            case 10:
                prompt("DiplomacyScene_DiplomacyScene_Prompt_HisFriendLocked");
                break;
            default:
                break;
        }
        done(s);
    };
    // With a given status `done` runs before this method returns; otherwise it runs when the
    // answer arrives.
    if (status) return handle(*status);
    mod<session::NetProtocol>().action(
        18112, json::object{{"IsBlack", 0}, {"ShowId", showId}},
        session::AnswerCallback([handle](const json::value& a) { handle(statusOf(a)); }, owner()));
}

void DiplomacyMod::action18113(Callback<> done) {
    mod<session::NetProtocol>().action(18113, json::object{},
                                       session::AnswerCallback(
                                           [this, done](const json::value& a) {
                                               // Cleared before the list is looked for, so an
                                               // answer without ReqList leaves no requests.
                                               tRequest_.clear();
                                               if (const auto* l = arrayOf(a, "ReqList"))
                                                   for (const auto& r : *l)
                                                       if (r.is_object()) {
                                                           // The name and time set by friendEntry are replaced,
                                                           // since a request row carries them as NickName and
                                                           // ReqTime. The time stays the server's full text.
                                                           auto e = friendEntry(r.get_object(), false);
                                                           e.name = textOf(r.get_object(), "NickName");
                                                           e.time = textOf(r.get_object(), "ReqTime");
                                                           tRequest_.push_back(e);
                                                       }
                                               done();
                                           },
                                           owner()));
}

void DiplomacyMod::action18114(json::object request, Callback<std::int64_t> done) {
    // Must be read before the request is moved into the call below; afterwards its fields can no
    // longer be relied on.
    const bool accepting = num(request, "Reject") == 0;
    mod<session::NetProtocol>().action(
        18114, std::move(request),
        session::AnswerCallback(
            [this, accepting, done](const json::value& a) {
                const auto s = statusOf(a);
                // Turning a request down shows no prompt, but `done` still gets the status.
                if (accepting) {
                    if (s == 1) prompt("DiplomacyScene_DiplomacyScene_Prompt_SuccessfullyFriends");
                    if (s == 5) prompt("DiplomacyScene_DiplomacyScene_Prompt_InHisBlacklist");
                    if (s == 6) prompt("DiplomacyScene_DiplomacyScene_Prompt_YourFriendLimit");
                    if (s == 7) prompt("DiplomacyScene_DiplomacyScene_Prompt_HisFriendLimit");
                }
                done(s);
            },
            owner()));
}

void DiplomacyMod::action18117(std::int64_t black, const std::string& roleId, bool isPrompt,
                               Callback<std::int64_t> done) {
    mod<session::NetProtocol>().action(18117, json::object{{"Black", black}, {"RoleId", roleId}},
                                       session::AnswerCallback(
                                           [this, black, isPrompt, done](const json::value& a) {
                                               auto s = statusOf(a);
                                               // Status 3 is folded into 1, so it prompts like a
                                               // success and the caller sees 1.
                                               if (s == 3) s = 1;
                                               // Adding to the blacklist prompts on every success,
                                               // removing only when isPrompt is set. With black 0,
                                               // isPrompt false and status 3, nothing is shown and
                                               // `done` gets 1.
                                               if (s == 1 && (isPrompt || black == 1))
                                                   prompt(black == 1
                                                              ? "DiplomacyScene_DiplomacyScene_Prompt_AlreadyAddBlack"
                                                              : "DiplomacyScene_DiplomacyScene_Prompt_BlackRemoved");
                                               if (s == 5)
                                                   prompt("DiplomacyScene_DiplomacyScene_Prompt_ReachBlackLimit");
                                               done(s);
                                           },
                                           owner()));
}

void DiplomacyMod::action18119(Callback<> done) {
    mod<session::NetProtocol>().action(18119, json::object{},
                                       session::AnswerCallback(
                                           [this, done](const json::value& a) {
                                               // The answer replaces the whole list; without a
                                               // BlackList it ends up empty.
                                               tBlack_.clear();
                                               if (const auto* l = arrayOf(a, "BlackList"))
                                                   for (const auto& r : *l)
                                                       if (r.is_object())
                                                           tBlack_.push_back(friendEntry(r.get_object(), false));
                                               done();
                                           },
                                           owner()));
}

void DiplomacyMod::action18120(Callback<> done) {
    mod<session::NetProtocol>().action(18120, json::object{},
                                       session::AnswerCallback(
                                           [this, done](const json::value& a) {
                                               tFriendList_.clear();
                                               // Each row is inserted at the front, which reverses
                                               // the server's order: A, B, C is kept as C, B, A.
                                               if (const auto* l = arrayOf(a, "FriendList"))
                                                   for (const auto& r : *l)
                                                       if (r.is_object())
                                                           tFriendList_.insert(tFriendList_.begin(),
                                                                               friendEntry(r.get_object(), true));
                                               done();
                                           },
                                           owner()));
}

// Rebuilds the module's state from the answer to 18121: settings, unread count and the recent
// list, with teams placed before private chats.
void DiplomacyMod::onHome(const json::value& a) {
    // The unread count is saved and put back around init(), so it comes through the reset whatever
    // init() does to it.
    const auto unread = unreadNum_;
    init();
    unreadNum_ = unread;
    buildFriendSettings();
    const auto* obj = a.if_object();
    // An answer that is no object still leaves the module initialised, with its settings built.
    if (!obj) return;
    if (const auto read = num(*obj, "ReadMsg"); read > 0) changeUnreadNum(read);
    std::vector<FriendEntry> teams;
    if (const auto* l = arrayOf(a, "TeamChat"))
        for (const auto& r : *l)
            if (r.is_object()) teams.push_back(teamEntry(r.get_object()));
    // Newest team first; teams with equal times keep the server's order, so times 50, 90, 90
    // become 90, 90, 50 with the two 90s unswapped.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& x, const auto& y) { return x.sec > y.sec; });
    // Replaces the old recent list; the private chats are appended after it in the order the
    // server sent them.
    tRecent_ = teams;
    if (const auto* l = arrayOf(a, "RecentChatList"))
        for (const auto& r : *l) {
            auto m = readChatMsg(r);
            // A recent chat row may name the other player in RoleId instead of Rid, so a zero Rid
            // is filled from there before the entry is made.
            if (m.Rid == 0 && r.is_object()) jsondetail::readInteger(valueOf(r.get_object(), "RoleId"), m.Rid);
            auto entry = setRecentMsg(m, false).first;
            // The row's own Unread flag overrides what setRecentMsg put in the entry.
            if (r.is_object()) entry.unread = num(r.get_object(), "Unread") == 1;
            tRecent_.push_back(entry);
        }
}

// `done` runs after the state is rebuilt. A refusal changes nothing in this module and calls
// onError instead.
void DiplomacyMod::action18121(Callback<> done, Callback<> onError) {
    mod<session::NetProtocol>().action(
        18121, json::object{},
        session::AnswerCallback(
            [this, done](const json::value& a) {
                onHome(a);
                done();
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

// Takes in one page of a private chat. A lastTime of 0 starts the chat afresh, while another value
// puts the page in front of the messages already held. Returns the number of rows the server sent.
std::size_t DiplomacyMod::onHistory(const json::value& a, const std::string& roleId, std::int64_t lastTime) {
    isTeam_ = false;
    const auto* list = arrayOf(a, "ChatList");
    // Without a list the chat is closed whatever lastTime is: the messages and both the current
    // and previous player are reset.
    if (!list) {
        tMsg_.clear();
        tPrePlayer_ = {};
        tPlayer_ = {};
        return 0;
    }
    const auto* obj = a.if_object();
    if (lastTime == 0) {
        // Remembers the player shown until now, before tPlayer_ is overwritten further down.
        tPrePlayer_ = tPlayer_;
        tMsg_.clear();
        // The other player's data is taken on the first page; later pages reuse it, so it must not
        // be cleared between them.
        tRole2_ = obj && obj->contains("ChatRoleData") && obj->at("ChatRoleData").is_object()
                      ? obj->at("ChatRoleData").get_object()
                      : json::object{};
        tRole2_["name"] = valueOf(tRole2_, "Nickname");
        if (auto t = titleIdOf(valueOf(tRole2_, "DressList"), false)) tRole2_["titleId"] = *t;
    }
    auto& role = mod<session::RoleMod>();
    tRole1_ = {{"ChatAvatar", role.getRoleBase<json::value>("ChatAvatar").value_or(json::value())},
               {"Nickname", role.getNickName()},
               {"VipLv", role.getRoleVIPLv()},
               {"Lv", role.number("Lv")}};
    // The server's fields overwrite the local ones of the same key. The `name` below is set after
    // this, so it follows the Nickname that won.
    if (obj && obj->contains("SelfChatRoleData") && obj->at("SelfChatRoleData").is_object())
        for (const auto& [k, v] : obj->at("SelfChatRoleData").get_object()) tRole1_[k] = v;
    tRole1_["name"] = valueOf(tRole1_, "Nickname");
    const auto me = std::to_string(ownRid());
    std::vector<PrivateMsg> page;
    // Walked backwards and then put before the held messages: rows 9, 8, 7 with 10, 11 held give
    // 7, 8, 9, 10, 11.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (!it->is_object()) continue;
        const auto& row = it->get_object();
        // Each row starts as a copy of its sender's role data, and the row's own fields are laid
        // over it. The ids are compared as text, and a row not sent by this player counts as the
        // other one's.
        json::object merged = textOf(row, "role_id") == me ? tRole1_ : tRole2_;
        merged["Id"] = valueOf(row, "id");
        merged["Rid"] = valueOf(row, "role_id");
        merged["Time"] = valueOf(row, "time");
        merged["Text"] = valueOf(row, "text");
        merged["ext"] = valueOf(row, "ext");
        auto msg = readChatMsg(merged);
        const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
        // A time text that cannot be read gives 0.
        page.push_back({.msg = msg,
                        .time = serverSecondsOfText(msg.Time, zone).value_or(0),
                        .titleId = titleIdOf(msg.DressList, false)});
    }
    page.insert(page.end(), tMsg_.begin(), tMsg_.end());
    tMsg_ = std::move(page);
    // The whole selection is replaced, so a team id, activity type or index from an earlier choice
    // does not remain.
    tPlayer_ = {
        .name = textOf(tRole2_, "Nickname"), .rid = textOf(tRole2_, "RoleId"), .unreadNum = num(tRole2_, "Unread")};
    // The id just set is empty when the role data has no RoleId; the requested id then stands in,
    // so that 18126 has someone to send to.
    if (tPlayer_.rid->empty()) tPlayer_.rid = roleId;
    // On the first chat there was no earlier player, so the current one is used for both.
    if (tPrePlayer_.empty()) tPrePlayer_ = tPlayer_;
    // Counts every row sent, including rows that were skipped for not being objects.
    return list->size();
}

void DiplomacyMod::action18122(const std::string& roleId, std::int64_t lastTime, Callback<std::size_t> done) {
    mod<session::NetProtocol>().action(
        18122, json::object{{"RoleId", roleId}, {"LastTime", lastTime}},
        session::AnswerCallback(
            [this, roleId, lastTime, done](const json::value& a) { done(onHistory(a, roleId, lastTime)); }, owner()));
}

void DiplomacyMod::action18123(Callback<> done) {
    std::string rids;
    // Joins the ids of unread private chats with "-": unread 12 and 40 give "12-40". Teams are
    // left out, and with nothing unread the request still goes out with an empty string.
    for (const auto& e : tRecent_)
        if (e.unread && !e.isTeam) rids += (rids.empty() ? "" : "-") + e.rid;
    mod<session::NetProtocol>().action(18123, json::object{{"RidListStr", rids}},
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

// Builds the private list, teams first, and settles whether a team or a private chat is selected.
// During the loops tPlayer_ still holds the earlier selection, which the new rows are compared
// with; a chosen team replaces it at the end.
void DiplomacyMod::onPrivateList(const json::value& a, bool isFirst, std::optional<std::int64_t> activityType) {
    std::vector<FriendEntry> items;
    bool team = false;
    bool selected = false;
    std::int64_t newest = 0;
    if (const auto* l = arrayOf(a, "TeamChat"))
        for (const auto& r : *l) {
            if (!r.is_object()) continue;
            const auto& row = r.get_object();
            FriendEntry e;
            e.isTeam = true;
            e.activityType = num(row, "ActivityType");
            e.name = textOf(row, "TeamName");
            e.teamId = num(row, "TeamId");
            e.time = shortStamp(textOf(row, "Time"));
            const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
            e.sec = serverSecondsOfText(textOf(row, "Time"), zone).value_or(0);
            items.push_back(e);
            // A given activityType decides the match alone; otherwise the team selected before is
            // looked for by its id.
            const bool match =
                activityType ? *activityType == e.activityType : tPlayer_.teamId && *tPlayer_.teamId == e.teamId;
            if (match) {
                // The index counts from 1, because the entry has already been added. If several
                // teams match, the last one is kept.
                tTeam_ = {.name = e.name,
                          .teamId = e.teamId,
                          .isTeam = true,
                          .activityType = e.activityType,
                          .index = std::int64_t(items.size())};
                team = selected = true;
            }
        }
    for (std::size_t i = 0; i < items.size(); ++i) {
        newest = std::max(newest, items[i].sec);
        // When no team matched, the first one becomes the choice, provided it has a readable time
        // above 0.
        if (i == 0 && !selected && items[i].sec > 0) {
            tTeam_ = {.name = items[0].name,
                      .teamId = items[0].teamId,
                      .isTeam = true,
                      .activityType = items[0].activityType,
                      .index = 1};
            selected = true;
        }
        // Any team at all makes the team view the starting assumption; the private chats below may
        // still overturn it.
        team = true;
    }
    if (const auto* l = arrayOf(a, "RecentChatList"))
        for (const auto& r : *l) {
            if (!r.is_object()) continue;
            const auto& row = r.get_object();
            FriendEntry e;
            e.rid = textOf(row, "RoleId");
            e.name = textOf(row, "Nickname");
            e.unread = num(row, "Unread") == 1;
            e.time = shortStamp(textOf(row, "Time"));
            items.push_back(e);
            // When an activity was asked for, private chats are listed but cannot take the
            // selection away from the team.
            if (activityType) continue;
            // The private chat selected before is in the list again, so it stays selected with its
            // new position.
            if (tPlayer_.rid && e.rid == *tPlayer_.rid) {
                tPlayer_.index = std::int64_t(items.size());
                team = false;
            }
            const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
            // If no team was selected before, a private chat newer than every team wins. With the
            // newest team at 500, a chat at 620 switches to private, while one at 500 leaves the
            // team.
            if (!tPlayer_.teamId && serverSecondsOfText(textOf(row, "Time"), zone).value_or(0) > newest) team = false;
        }
    tPrivateList_ = std::move(items);
    isTeam_ = team;
    if (team) tPlayer_ = tTeam_;
    (void)isFirst;
}

void DiplomacyMod::action18125(bool isFirst, std::optional<std::int64_t> activityType, Callback<> done,
                               Callback<> onError) {
    mod<session::NetProtocol>().action(
        18125, json::object{},
        session::AnswerCallback(
            [this, isFirst, activityType, done](const json::value& a) {
                onPrivateList(a, isFirst, activityType);
                // An empty list counts as done only on the first call; on later calls the player
                // gets a prompt and `done` is not called.
                if (!tPrivateList_.empty() || isFirst) return done();
                prompt("DiplomacyScene_DiplomacyScene_Prompt_NoRecent");
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void DiplomacyMod::action18126(const std::string& text, Callback<const PrivateSendAnswer&> done) {
    // The receiver is the current selection, so a private chat must be selected first; without an
    // rid the request carries an empty one.
    json::object request{{"Text", text},
                         {"ChatRoleId", tPlayer_.rid.value_or("")},
                         {"DeviceId", mod<session::LoginMod>().getData().deviceId}};
    mod<session::NetProtocol>().action(18126, std::move(request),
                                       session::AnswerCallback(
                                           [this, done](const json::value& a) {
                                               PrivateSendAnswer answer{.Status = statusOf(a)};
                                               if (answer.Status == 2)
                                                   prompt("DiplomacyScene_DiplomacyScene_Prompt_InYourBlacklist");
                                               if (answer.Status == 3)
                                                   prompt("DiplomacyScene_DiplomacyScene_Prompt_StrangerBeenBlocked");
                                               // Any status above 1 ends here, even one without a
                                               // prompt such as 4: no message is stored and `done`
                                               // is not called.
                                               if (answer.Status > 1) return;
                                               // Several messages come as MsgList, a single one as
                                               // MsgData. When both are there, MsgList is used.
                                               if (const auto* l = arrayOf(a, "MsgList")) {
                                                   for (const auto& m : *l) answer.messages.push_back(readChatMsg(m));
                                               } else if (const auto* o = a.if_object(); o && o->contains("MsgData")) {
                                                   answer.messages.push_back(readChatMsg(o->at("MsgData")));
                                               }
                                               // Stored before `done` runs, so the caller already
                                               // finds the new messages in the module.
                                               setMsg(answer.messages);
                                               done(answer);
                                           },
                                           owner()));
}

void DiplomacyMod::action18129(Callback<> done) {
    mod<session::NetProtocol>().action(
        18129, json::object{{"Login", 1}},
        session::AnswerCallback(
            [this, done](const json::value& a) {
                const auto* obj = a.if_object();
                // Another status leaves the unread count and the customer flag as they were, but
                // `done` is still called.
                if (obj && num(*obj, "Status") == 1) {
                    unreadNum_ = num(*obj, "Unread");
                    // A waiting customer response counts as one more unread message: Unread 3
                    // becomes 4.
                    if (mod<session::RedPointMod>().getRedPoint("customerResponse")) {
                        *unreadNum_ += 1;
                        customerFlag_ = true;
                    }
                }
                done();
            },
            owner()),
        session::RefusalCallback([this](const session::ResponseBody&) { friendClose_ = true; }, owner()));
}

// For requests whose answer holds nothing to keep: the content is ignored and `done` just signals
// that it came. No refusal callback is passed.
void DiplomacyMod::actionPlain(std::int64_t id, json::object request, Callback<> done) {
    mod<session::NetProtocol>().action(id, std::move(request),
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

}  // namespace ost::modules::social
