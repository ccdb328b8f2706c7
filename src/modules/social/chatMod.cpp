/*
 * Holds the chat's state on the client and wraps each chat request in a NetProtocol action whose
 * answer is decoded into records. Cooldowns, the flood rule and the cross-chat windows are worked
 * out on demand by comparing stored times with `now()`. The block list is loaded lazily: `isBlock`
 * fetches it through `action12308` when the login record brought none. The shields are read from
 * the local archive on each use instead of being held in a member, so `init` leaves them alone.
 * The last share time is kept as a moment, set from the answers of `action12306` and `action12311`
 * or by the setter.
 */
#include "modules/social/chatMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::social {

namespace {

constexpr const char* kShieldKey = "tChatShield";
constexpr std::int64_t kDayAfterEnd = 86400;

// A null pointer or a value that is not an array gives an empty list.
std::vector<ChatMsg> messagesOf(const json::value* list) {
    std::vector<ChatMsg> out;
    if (const auto* arr = list ? list->if_array() : nullptr)
        for (const auto& m : *arr) out.push_back(readChatMsg(m));
    return out;
}

ChatSendAnswer sendAnswerOf(const json::value& answer) {
    ChatSendAnswer out;
    const auto* obj = answer.if_object();
    if (!obj) return out;
    if (const auto* m = obj->if_contains("Msg"); m && !m->is_null()) out.Msg = readChatMsg(*m);
    // MsgList stays nullopt unless the answer holds an array, so callers can tell "no list" from
    // an empty one.
    if (const auto* l = obj->if_contains("MsgList"); l && l->is_array()) out.MsgList = messagesOf(l);
    return out;
}

using fields::num;

// Returns a reference so that the getter and the setter share one mapping. A key outside the three
// named ones lands on Common, an unknown or empty key included.
std::int64_t& shieldField(session::ChatShield& s, std::string_view key) {
    if (key == "Alliance") return s.Alliance;
    if (key == "Global") return s.Global;
    if (key == "CrossWar") return s.CrossWar;
    return s.Common;
}

}  // namespace

void ChatMod::onCreate() {
    // Read here and not in `init`, so the interval is kept across logins.
    obtainInterval_ = mod<session::DataMod>().getEnvCfg<std::int64_t>("ChatObtainInterval").value_or(0);
    init();
}

void ChatMod::init() {
    // nullopt means not loaded, which makes `isBlock` ask the server; an empty list means loaded
    // with nobody blocked. The two must not be merged.
    blockList_.reset();
    if (auto list = mod<session::DataMod>().getTbData<std::vector<BlockEntry>>("ShieldList")) blockList_ = *list;
    lastShare_.reset();
    systemInfo_.reset();
    windows_.clear();
    marks_[0].reset();
    marks_[1].reset();
    // Clearing the flags is enough: `isCd` skips slots whose flag is false, so old times may stay
    // in `ring_`.
    std::fill(std::begin(ringSet_), std::end(ringSet_), false);
    ringPos_ = 0;
}

std::int64_t ChatMod::now() const { return mod<session::DataMod>().getNowTime(); }

std::string ChatMod::requestTime(std::int64_t seconds) const {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    return serverDateText(seconds, zone) + ".0";
}

std::string ChatMod::deviceId() const { return mod<session::LoginMod>().getData().deviceId; }

// Not a plain query: each call records a send, so call it once per send.
bool ChatMod::isCd() {
    // The position runs 1 to 10 and wraps (10 % 10 + 1 = 1), so the slot written next is the
    // oldest one.
    ringPos_ = ringPos_ % kRing + 1;
    const std::int64_t t = now();
    ring_[ringPos_ - 1] = t;
    ringSet_[ringPos_ - 1] = true;
    int count = 0;
    // The send just recorded counts too. Ten sends one second apart, at 100 to 109, all lie within
    // 10 of 109 and give true; two seconds apart, at 100 to 118, only the six from 108 on count.
    // Fewer than ten sends since `init` can't reach `kRing`.
    for (int i = 0; i < kRing; ++i) count += ringSet_[i] && t - ring_[i] <= kFloodWindow;
    return count == kRing;
}

// Channel "p" has its own mark; all other channels share slot 0, so a send in one of them starts
// the cooldown for the rest.
void ChatMod::setCdTime(std::string_view channel) { marks_[channel == "p" ? 1 : 0] = now(); }

std::optional<std::int64_t> ChatMod::getCdTime(std::string_view channel) const {
    const int slot = channel == "p" ? 1 : 0;
    // A slot never marked counts as 10 seconds old, which meets both limits and gives nullopt. If
    // a limit were raised above 10, this value would have to rise with it, or an unused channel
    // would start out in cooldown.
    const std::int64_t elapsed = marks_[slot] ? now() - *marks_[slot] : 10;
    const std::int64_t limit = slot == 0 ? kPublicCd : kPrivateCd;
    // A private send 4 seconds ago leaves 10 - 4 = 6; at exactly 10 seconds the channel is free.
    if (elapsed < limit) return limit - elapsed;
    return std::nullopt;
}

void ChatMod::setCrossChat(std::optional<std::vector<CrossChatWindow>> windows) {
    windows_ = windows ? std::move(*windows) : std::vector<CrossChatWindow>{};
}

// Picks the first window in list order that holds the current time, both ends included. A window
// lacking either bound is skipped, and a result with endTime 0 means none is open.
OpenCrossActivity ChatMod::getOpenCrossAtyData() const {
    const std::int64_t t = now();
    for (const auto& w : windows_) {
        if (!w.StartTime || !w.EndTime) continue;
        if (*w.StartTime <= t && t <= *w.EndTime)
            return {.activityId = w.ActivityId.value_or(0), .startTime = *w.StartTime, .endTime = *w.EndTime};
    }
    return {};
}

bool ChatMod::isCrossChat() const {
    const auto open = getOpenCrossAtyData();
    const std::int64_t t = now();
    // Stricter than the lookup above, which includes both ends: for a window from 100 to 200 the
    // chat is open from 101 to 199. The time left in `getCrossLeftTime` is therefore at least one
    // second while this holds.
    return open.endTime != 0 && open.startTime < t && t < open.endTime;
}

int ChatMod::getCrossState() const {
    const bool c = isCrossChat();
    const auto& poster = mod<crossWar::CrossWarMod>().getPosterData();
    // A missing poster, or one without IsOpenChat, counts as closed.
    const bool w = poster && poster->IsOpenChat.value_or(false);
    return c && w ? 3 : w ? 2 : c ? 1 : 0;
}

std::tuple<std::int64_t, std::string, bool> ChatMod::getCrossLeftTime(int tab) const {
    const int state = getCrossState();
    const std::int64_t t = now();
    // Tab 3 is answered here only while the cross-server chat is open; in states 0 and 2 it falls
    // through to the cross-war end like any other tab.
    if (tab == 3 && (state == 1 || state == 3))
        return {getOpenCrossAtyData().endTime - t, "ChatScene_ChatDialog_Prompt_CrossChatOver", true};
    // The cross-war chat ends with the winners' feast; an end in the past (or none) counts as a day from now.
    const auto& poster = mod<crossWar::CrossWarMod>().getPosterData();
    const std::int64_t end = poster ? poster->DinnerEndTime.value_or(0) : 0;
    // With an end at 500 and the time 440 this gives 60; an end at or before the current time
    // gives 86400, so the count is never zero or negative.
    return {end > t ? end - t : kDayAfterEnd, "CrossWarScene_CrossWarScene_Prompt_StageEnd1", false};
}

// The first read also writes: when the archive holds no shields, the default record is stored and
// saved before the field is returned.
std::int64_t ChatMod::getChatShieldByType(std::string_view key) {
    auto& archive = mod<session::ArchiveMod>();
    auto shield = archive.get<session::ChatShield>(kShieldKey);
    if (!shield) {
        shield = session::ChatShield{};
        archive.set(kShieldKey, toJson(*shield));
        archive.save();
    }
    return shieldField(*shield, key);
}

void ChatMod::setChatShieldByType(std::string_view key, std::int64_t value) {
    auto& archive = mod<session::ArchiveMod>();
    // Loads the whole record and changes one field, so the other channels' shields survive the
    // write.
    auto shield = archive.get<session::ChatShield>(kShieldKey).value_or(session::ChatShield{});
    shieldField(shield, key) = value;
    archive.set(kShieldKey, toJson(shield));
}

std::string ChatMod::getSystemInfo() const {
    if (!systemInfo_ || (systemInfo_->Title.empty() && systemInfo_->Content.empty())) return "";
    return "[" + systemInfo_->Title + "]: " + systemInfo_->Content;
}

// `done` runs before this returns when the list is loaded, otherwise after the server's answer, so
// callers must cope with both orders.
void ChatMod::isBlock(std::int64_t rid, Callback<bool> done) {
    const auto answer = [this, rid] {
        return std::any_of(blockList_->begin(), blockList_->end(), [rid](const BlockEntry& e) { return e.Rid == rid; });
    };
    if (blockList_) return done(answer());
    // `answer` dereferences `blockList_`, which holds because `action12308` fills it before it
    // calls back.
    action12308({[answer, done](const std::vector<BlockEntry>&) { done(answer()); }, owner()});
}

// Rebuilt from the role's ChatAvatar on each call, so a value given to `setChatHead` lasts only
// until the next one. The returned reference points at `head_` and changes along with it.
const ChatHead& ChatMod::getChatHead() {
    std::string avatar;
    if (auto v = mod<session::RoleMod>().getRoleBase<json::value>("ChatAvatar")) jsondetail::readString(*v, avatar);
    head_.ChatAvatar = avatar;
    // The first letter picks the type and scale: 'C' and 'B' are drawn at 1.2, anything else, an
    // empty avatar included, is a "user" at 0.7.
    const char first = avatar.empty() ? '\0' : avatar.front();
    head_.cType = first == 'C' ? "minister" : first == 'B' ? "wives" : "user";
    head_.scale = first == 'C' || first == 'B' ? 1.2 : 0.7;
    return head_;
}

// Only channel "t" carries a team; for the others the requests leave TeamId out.
std::optional<std::int64_t> ChatMod::teamIdFor(std::string_view channel) const {
    if (channel != "t") return std::nullopt;
    return mod<DiplomacyMod>().getPlayer().teamId;
}

// TeamId comes from the caller here, not from `teamIdFor`, so a sender on channel "t" has to fill
// it in. Optional fields that are not set are left out of the request.
void ChatMod::action12301(const ChatSend& send, Callback<const ChatSendAnswer&> done) {
    json::object request{{"DeviceId", deviceId()},
                         {"Time", send.time ? *send.time : requestTime(now())},
                         {"Text", send.text},
                         {"Channel", send.channel.value_or("c")}};
    if (send.teamId) request["TeamId"] = *send.teamId;
    if (send.isReceivePack) request["IsReceivePack"] = *send.isReceivePack;
    mod<session::NetProtocol>().action(
        12301, std::move(request),
        session::AnswerCallback([done](const json::value& answer) { done(sendAnswerOf(answer)); }, owner()));
}

void ChatMod::action12302(const ChatHistoryQuery& query, Callback<const ChatHistory&> done) {
    const std::string channel = query.channel.value_or("c");
    // The key follows the channel the caller gave, not the default "c": a query without a channel
    // has an empty key and sends IsShield 0.
    const auto key = query.channel ? shieldKeyOfChannel(*query.channel) : std::string_view();
    const bool translate = mod<session::ArchiveMod>().get<bool>("isTranslate").value_or(false);
    json::object request{{"Channel", channel},
                         {"IsBeforeTime", query.IsBeforeTime},
                         {"IsTranslate", translate ? 1 : 0},
                         {"Time", query.time ? *query.time : requestTime(now() + obtainInterval_)},
                         {"IsShield", key.empty() ? 0 : getChatShieldByType(key)}};
    if (query.isNew) request["IsNew"] = *query.isNew;
    if (query.teamId) request["TeamId"] = *query.teamId;
    if (query.notLoading) request["notLoading"] = true;
    mod<session::NetProtocol>().action(12302, std::move(request),
                                       session::AnswerCallback(
                                           [this, done](const json::value& answer) {
                                               ChatHistory history;
                                               if (const auto* obj = answer.if_object()) {
                                                   history.MsgList = messagesOf(obj->if_contains("MsgList"));
                                                   if (const auto* s = obj->if_contains("SystemInfo"))
                                                       history.SystemInfo = fromJson<SystemInfo>(*s);
                                                   // Null and 0 also give true here; only a literal
                                                   // false gives false, and a missing field leaves
                                                   // nullopt.
                                                   if (const auto* v = obj->if_contains("HaveCashPack"))
                                                       history.HaveCashPack = !(v->is_bool() && !v->get_bool());
                                               }
                                               // Replaced even when the answer has no SystemInfo,
                                               // which clears the system line.
                                               systemInfo_ = history.SystemInfo;
                                               // Passed on before `done`, so a screen that redraws
                                               // in its callback already finds the new pack flag in
                                               // the alliance module.
                                               mod<alliance::AllianceMod>().setIsShowPack(history.HaveCashPack);
                                               done(history);
                                           },
                                           owner()));
}

void ChatMod::action12303(ChatReport report, Callback<> done) {
    auto request = toJson(report).as_object();
    // A report on channel "t" gets the player's current team, since ChatReport has no field for
    // it.
    if (auto team = teamIdFor(report.Channel)) request["TeamId"] = *team;
    request["DeviceId"] = deviceId();
    mod<session::NetProtocol>().action(12303, std::move(request),
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

void ChatMod::action12305(std::string channel, std::int64_t chatId, Callback<const json::object&> done) {
    json::object request{{"Channel", channel}, {"ChatId", chatId}};
    if (auto team = teamIdFor(channel)) request["TeamId"] = *team;
    mod<session::NetProtocol>().action(12305, std::move(request),
                                       session::AnswerCallback(
                                           [done](const json::value& answer) {
                                               // Gives `done` an object to refer to when the answer
                                               // is not one. Being static, it outlives the
                                               // callback.
                                               static const json::object empty;
                                               const auto* obj = answer.if_object();
                                               done(obj ? *obj : empty);
                                           },
                                           owner()));
}

void ChatMod::action12306(std::int64_t shareId, std::optional<std::string> channel, std::int64_t shareType,
                          std::optional<std::string> time, Callback<const ChatSendAnswer&> done) {
    json::object request{{"ShareId", shareId}, {"DeviceId", deviceId()}, {"ShareType", shareType}};
    // Without a channel the request carries the number 1, not a channel letter, and no TeamId. A
    // missing time is left out as well instead of defaulting to now as in `action12301`.
    if (channel)
        request["Channel"] = *channel;
    else
        request["Channel"] = 1;
    if (time) request["Time"] = *time;
    if (channel)
        if (auto team = teamIdFor(*channel)) request["TeamId"] = *team;
    mod<session::NetProtocol>().action(
        12306, std::move(request),
        session::AnswerCallback(
            [this, done](const json::value& answer) {
                const auto sent = sendAnswerOf(answer);
                // The share gap starts from the posted message's own server time, read in the
                // server's zone; the local reading of now serves only when that text can't be
                // parsed. An answer without Msg leaves the last share time as it was.
                if (sent.Msg) {
                    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
                    lastShare_ = serverSecondsOfText(sent.Msg->Time, zone).value_or(now());
                }
                done(sent);
            },
            owner()));
}

void ChatMod::action12307(std::int64_t shieldRid, Callback<> done) {
    mod<session::NetProtocol>().action(12307, json::object{{"ShieldRid", shieldRid}},
                                       session::AnswerCallback(
                                           [this, shieldRid, done](const json::value&) {
                                               // Added only to a loaded list. Starting a list here
                                               // would make this one entry look like the full set,
                                               // and `isBlock` would stop asking the server. The
                                               // new entry has no nickname.
                                               if (blockList_) blockList_->push_back({shieldRid});
                                               done();
                                           },
                                           owner()));
}

void ChatMod::action12308(Callback<const std::vector<BlockEntry>&> done) {
    mod<session::NetProtocol>().action(12308, json::object{{"notLoading", true}},
                                       session::AnswerCallback(
                                           [this, done](const json::value& answer) {
                                               const auto* obj = answer.if_object();
                                               const auto* list = obj ? obj->if_contains("ShieldList") : nullptr;
                                               // An answer without ShieldList still counts as
                                               // loaded, so `isBlock` does not ask again. The
                                               // assignment must come before `done`, which gets a
                                               // reference to the member and may read the list
                                               // through `isBlock`.
                                               blockList_ = list ? fromJson<std::vector<BlockEntry>>(*list)
                                                                 : std::vector<BlockEntry>{};
                                               done(*blockList_);
                                           },
                                           owner()));
}

// Leaves `blockList_` untouched; `refreshBlockList` or `action12308` puts the new list in place.
void ChatMod::action12309(std::int64_t rid, std::int64_t isAll, std::string cancelList, Callback<> done) {
    mod<session::NetProtocol>().action(12309, json::object{{"Rid", rid}, {"IsAll", isAll}, {"CancelList", cancelList}},
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

void ChatMod::action12310(std::int64_t chatId, std::string channel, std::string text,
                          Callback<const ChatTranslation&> done) {
    mod<session::NetProtocol>().action(
        12310, json::object{{"ChatId", chatId}, {"Channel", channel}, {"Text", text}},
        session::AnswerCallback([done](const json::value& answer) { done(fromJson<ChatTranslation>(answer)); },
                                owner()));
}

void ChatMod::action12311(std::optional<std::string> channel, std::optional<std::int64_t> teamId,
                          Callback<const std::optional<ChatRecord>&> done) {
    // Sends the shields of all channels at once. Unlike `getChatShieldByType`, a missing record is
    // only defaulted for the request and not written to the archive.
    const auto shield = mod<session::ArchiveMod>().get<session::ChatShield>(kShieldKey).value_or(session::ChatShield{});
    json::object request{{"IsShieldMap", toJson(shield)}};
    if (channel) request["Channel"] = *channel;
    if (teamId) request["TeamId"] = *teamId;
    mod<session::NetProtocol>().action(12311, std::move(request),
                                       session::AnswerCallback(
                                           [this, done](const json::value& answer) {
                                               std::optional<ChatRecord> newest;
                                               std::int64_t remain = 0;
                                               if (const auto* obj = answer.if_object()) {
                                                   if (const auto* n = obj->if_contains("NewestMsg");
                                                       n && n->is_object())
                                                       newest = readChatRecord(*n);
                                                   remain = num(*obj, "ShareRemainSeconds");
                                               }
                                               // Turns the remaining wait back into a share moment:
                                               // at 10000 with 120 seconds left this stores 10000 -
                                               // 600 + 120 = 9520, and 9520 + 600 is 120 seconds
                                               // from now. With nothing left it stores 9400, a gap
                                               // that has just run out.
                                               lastShare_ = now() - kShareGap + remain;
                                               done(newest);
                                           },
                                           owner()));
}

void ChatMod::action10019(std::int64_t chatAvatar, int chooseType, Callback<> done) {
    json::object request{{"ChatAvatar", chatAvatar}, {"ChooseType", chooseType}, {"IsCounsellorId", chooseType == 1}};
    const bool hasCallback = bool(done);
    mod<session::NetProtocol>().action(10019, std::move(request),
                                       session::AnswerCallback(
                                           [this, hasCallback, done](const json::value& answer) {
                                               // Without a callback the answer is dropped whole,
                                               // and the role's ChatAvatar is not updated either.
                                               if (!hasCallback) return;
                                               const auto* obj = answer.if_object();
                                               // Stored before `done`, so a `getChatHead` inside
                                               // the callback already gives the new head. An answer
                                               // without NewHeadImg keeps the old one and still
                                               // calls back.
                                               if (const auto* h = obj ? obj->if_contains("NewHeadImg") : nullptr)
                                                   mod<session::RoleMod>().setRoleBase("ChatAvatar", *h);
                                               done();
                                           },
                                           owner()));
}

}  // namespace ost::modules::social
