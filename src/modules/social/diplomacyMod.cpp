#include "modules/social/diplomacyMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::social {

namespace {

std::string textOf(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}
std::int64_t numOf(const json::object& o, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}
json::value valueOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? *v : json::value();
}
const json::array* arrayOf(const json::value& answer, std::string_view key) {
    const auto* o = answer.if_object();
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? v->if_array() : nullptr;
}
std::int64_t statusOf(const json::value& answer) {
    const auto* o = answer.if_object();
    return o ? numOf(*o, "Status") : 0;
}

struct NamedRow {
    std::int64_t CounsellorId = 0;
    std::int64_t BeautyId = 0;
    std::string Name;
};
JSON_FIELDS(NamedRow, CounsellorId, BeautyId, Name)

/// The title of a dress list: the first dress's ItemId - 400 + 61; absent for an empty list.
std::optional<std::int64_t> titleIdOf(const json::value& dressList, bool skip408) {
    const auto* list = dressList.if_array();
    if (!list || list->empty() || !list->front().is_object()) return std::nullopt;
    const std::int64_t item = numOf(list->front().get_object(), "ItemId");
    if (skip408 && item == 408) return std::nullopt;
    return item - 400 + 61;
}

}  // namespace

void DiplomacyMod::init() {
    tFriend_.reset();
    tFriendList_.clear();
    tRequest_.clear();
    tBlack_.clear();
    tRecent_.clear();
    tPrivateList_.clear();
    tMsg_.clear();
    tPlayer_ = tPrePlayer_ = tTeam_ = {};
    tRole1_.clear();
    tRole2_.clear();
    isTeam_ = false;
    unreadNum_.reset();
    friendClose_ = false;
    blackId_.reset();
    ridCur_.reset();
}

void DiplomacyMod::prompt(const std::string& key) const {
    if (const auto& show = session::sessionHooks(client()).promptKey) show(key);
}

std::int64_t DiplomacyMod::ownRid() const { return mod<session::RoleMod>().getRid(); }

std::int64_t DiplomacyMod::friendLimitOf(std::int64_t level) { return std::min(20 + 10 * level, kFriendLimitCap); }

bool DiplomacyMod::getIsFriendUnlock() const {
    const auto unlock = mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
    return mod<session::RoleMod>().number("Lv") >= unlock;
}

bool DiplomacyMod::getIsShowGuide() {
    const bool seen = mod<session::ArchiveMod>().get<bool>("customerServiceGuide").value_or(false);
    return !seen && getIsFriendUnlock() && !client().globalGroup().guideGroup;
}

void DiplomacyMod::setIsShowGuide() {
    auto& archive = mod<session::ArchiveMod>();
    archive.set("customerServiceGuide", true);
    archive.save();
}

bool DiplomacyMod::isCurrentBlack() const { return tPlayer_.rid && blackId_ && *tPlayer_.rid == *blackId_; }

void DiplomacyMod::setTeam(std::optional<std::size_t> listIndex, std::optional<std::size_t> recentIndex) {
    if (!tPlayer_.empty()) tPrePlayer_ = tPlayer_;
    const auto pick = [this](const std::vector<FriendEntry>& list, std::optional<std::size_t> index) {
        if (!index || *index < 1 || *index > list.size()) return;
        const auto& e = list[*index - 1];
        tTeam_ = {.name = e.name,
                  .teamId = e.teamId,
                  .isTeam = true,
                  .activityType = e.activityType,
                  .index = std::int64_t(*index)};
        tPlayer_ = tTeam_;
        isTeam_ = true;
    };
    pick(tPrivateList_, listIndex);
    pick(tRecent_, recentIndex);
}

void DiplomacyMod::deleteRecent(const std::string& rid) {
    auto it = std::find_if(tRecent_.begin(), tRecent_.end(), [&](const FriendEntry& e) { return e.rid == rid; });
    if (it != tRecent_.end()) tRecent_.erase(it);
}

void DiplomacyMod::changeUnreadNum(std::optional<std::int64_t> delta) {
    if (!delta) return action18129();
    unreadNum_ = std::max<std::int64_t>(0, unreadNum_.value_or(0) + *delta);
}

std::optional<std::int64_t> DiplomacyMod::getUnreadNum() {
    if (!customerFlag_ && unreadNum_ && mod<session::RedPointMod>().getRedPoint("customerResponse")) {
        *unreadNum_ += 1;
        customerFlag_ = true;
    }
    return unreadNum_;
}

void DiplomacyMod::setCurrentRid(std::optional<std::string> rid) {
    if (!rid) tPrePlayer_ = tPlayer_;
    ridCur_ = std::move(rid);
}

void DiplomacyMod::resetPalyer() {
    tPlayer_.rid.reset();
    tPlayer_.teamId.reset();
}

void DiplomacyMod::setUnReadFalse(const std::string& rid) {
    if (rid == kCustomerServiceRid) return mod<session::RedPointMod>().setRedPoint("customerResponse", 0);
    for (auto& e : tRecent_)
        if (e.rid == rid) e.unread = false;
}

FriendEntry DiplomacyMod::getCustomerServiceData() const {
    auto& data = mod<session::DataMod>();
    const auto* wife = data.findTcRow<NamedRow>("TcBeauty", {{"BeautyId", 20}});
    FriendEntry e;
    e.rid = kCustomerServiceRid;
    e.name = wife ? wife->Name : "";
    e.avatar = "B20";
    e.figure = 0;
    e.unread = mod<session::RedPointMod>().getRedPoint("customerResponse");
    e.avatarList = json::array();
    e.dressList = json::array();
    e.isOnline = true;
    e.lv = 1;
    e.power = 492;
    e.text = std::string(client().dictionaries().langFile("DiplomacyMod_GetCustomerServiceData_Text2"));
    return e;
}

std::string DiplomacyMod::shortStamp(const std::string& time) const {
    // The screens write the short stamp from the server's text when they draw it.
    return time;
}

std::string DiplomacyMod::previewText(const ChatMsg& m) {
    auto& data = mod<session::DataMod>();
    const auto& texts = client().dictionaries();
    const auto fill = [&](std::string_view key, frame::TextArgs args) {
        return frame::sharpReplace(std::string(texts.langFile(key)), std::move(args), client().langCode(),
                                   &client().log());
    };
    const auto extText = [&](std::string_view key) {
        std::string s;
        if (const auto* v = m.extField(key)) jsondetail::readString(*v, s);
        return s;
    };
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
        case 11: {
            std::int64_t type = 0;
            if (const auto* v = m.extField("ActivityType")) jsondetail::readInteger(*v, type);
            const frame::TextArgMap args{{"name", extText("LeaderName")}, {"fleet", extText("TeamName")}};
            if (type == 50000) return fill("ChatScene_ChatDialog_Text_InviteFleet", args);
            if (type == 70000) return fill("HorseRaceScene_InviteListDialog_Txt2", args);
            return "";
        }
        case 15: {
            // A feast invitation: an invitation to the player's seat, or the feast's own announcement by type.
            const auto* msg = m.extField("Msg");
            const auto* o = msg ? msg->if_object() : nullptr;
            std::int64_t type = 0, invite = 0;
            if (o && o->contains("DinnerType")) jsondetail::readInteger(o->at("DinnerType"), type);
            if (o && o->contains("InviteType")) jsondetail::readInteger(o->at("InviteType"), invite);
            const auto* row = mod<FeastMod>().getFeastByType(type);
            const frame::TextArgMap args{{"name", row ? row->Name : std::string()}};
            if (invite == 2) return fill("ChatScene_ChatDialog_Txt_Msg15_Tip6", args);
            return fill(type == 2 ? "ChatScene_ChatDialog_Txt_Msg15_Tip10" : "ChatScene_ChatDialog_Txt_Msg15_Tip8",
                        args);
        }
        case 17: {
            // The winners' feast: the leader's own announcement, or a member's.
            std::int64_t position = 0;
            if (const auto* msg = m.extField("Msg"); msg && msg->is_object() && msg->get_object().contains("Position"))
                jsondetail::readInteger(msg->get_object().at("Position"), position);
            return std::string(texts.langFile(position == 4 ? "ChatScene_ChatDialog_Txt_Msg17_Text1"
                                                            : "ChatScene_ChatDialog_Txt_Msg17_Text2"));
        }
        case 18:
            return std::string(texts.langFile("CrossWarScene_PosterDialog_RightText2"));
        default:
            return "";
    }
}

FriendEntry DiplomacyMod::friendEntry(const json::object& row, bool online) const {
    FriendEntry e;
    e.rid = textOf(row, "RoleId");
    e.lv = numOf(row, "Lv");
    e.name = row.contains("NickName") ? textOf(row, "NickName") : textOf(row, "Nickname");
    e.vipLv = numOf(row, "VipLv");
    e.avatar = valueOf(row, "ChatAvatar");
    e.dressList = valueOf(row, "DressList");
    e.power = numOf(row, "Power");
    e.alliance = textOf(row, "AllianceName");
    e.time = textOf(row, "LastLoginTime");
    if (online) {
        e.isOnline = numOf(row, "Online") == 1;
        e.unread = numOf(row, "New") == 1;
    }
    e.figure = valueOf(row, "Figure");
    e.avatarList = valueOf(row, "AvatarList");
    return e;
}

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

FriendEntry DiplomacyMod::teamEntry(const json::object& row) {
    auto msg = readChatMsg(row);
    if (const auto* ext = row.if_contains("Ext")) msg.ext = readChatMsg(json::object{{"ext", *ext}}).ext;
    FriendEntry e;
    e.player = textOf(row, "NickName");
    e.name = textOf(row, "TeamName");
    e.time = shortStamp(textOf(row, "Time"));
    e.text = previewText(msg);
    e.ext = msg.ext;
    e.unread = numOf(row, "ReadStatus") == 0;
    e.isTeam = true;
    e.activityType = numOf(row, "ActivityType");
    e.teamId = numOf(row, "TeamId");
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    e.sec = serverSecondsOfText(textOf(row, "Time"), zone).value_or(0);
    return e;
}

void DiplomacyMod::setMsg(const std::vector<ChatMsg>& messages) {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    for (const auto& m : messages)
        tMsg_.push_back(
            {.msg = m, .time = serverSecondsOfText(m.Time, zone).value_or(0), .titleId = titleIdOf(m.DressList, true)});
}

std::pair<FriendEntry, std::size_t> DiplomacyMod::setRecentMsg(const ChatMsg& message, bool isNew,
                                                               std::optional<std::size_t> index) {
    auto entry = contactEntry(message);
    if (!isNew) return {entry, 2};
    entry.unread = !tPlayer_.rid || entry.rid != *tPlayer_.rid;
    if (index && *index >= 1 && *index <= tRecent_.size()) {
        auto old = tRecent_[*index - 1];
        old.text = entry.text;
        old.time = entry.time;
        old.unread = entry.unread;
        entry = old;
        tRecent_.erase(tRecent_.begin() + std::ptrdiff_t(*index - 1));
    }
    const auto teams = std::size_t(std::count_if(tRecent_.begin(), tRecent_.end(), [](auto& e) { return e.isTeam; }));
    const std::size_t position = 2 + teams;
    tRecent_.insert(tRecent_.begin() + std::ptrdiff_t(std::min(position - 1, tRecent_.size())), entry);
    return {entry, position};
}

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
            e.name = tRecent_[i].name;
            tRecent_.erase(tRecent_.begin() + std::ptrdiff_t(i));
            old = i + 1;
            break;
        }
    tRecent_.insert(tRecent_.begin() + std::ptrdiff_t(std::min<std::size_t>(1, tRecent_.size())), e);
    if (done) done(old);
}

void DiplomacyMod::buildFriendSettings() {
    const auto lv = mod<session::RoleMod>().number("Lv");
    const bool guided = mod<session::RoleMod>().judgeIsGuided(2);
    tFriend_ = FriendSettings{
        .friendLimit = friendLimitOf(lv),
        .blackLimit = mod<session::DataMod>().getEnvCfg<std::int64_t>("BlackListLimit").value_or(0),
        .isGuide1 = guided ? 0 : 1,
        .isGuide2 = guided ? 0 : 1,
    };
}

// 18112: the Status of a friend request, prompted; a given status is handled without a request.
void DiplomacyMod::action18112(const std::string& showId, std::optional<std::int64_t> status,
                               Callback<std::int64_t> done) {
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
    if (status) return handle(*status);
    mod<session::NetProtocol>().action(
        18112, json::object{{"IsBlack", 0}, {"ShowId", showId}},
        session::AnswerCallback([handle](const json::value& a) { handle(statusOf(a)); }, owner()));
}

void DiplomacyMod::action18113(Callback<> done) {
    mod<session::NetProtocol>().action(18113, json::object{},
                                       session::AnswerCallback(
                                           [this, done](const json::value& a) {
                                               tRequest_.clear();
                                               if (const auto* l = arrayOf(a, "ReqList"))
                                                   for (const auto& r : *l)
                                                       if (r.is_object()) {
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
    const bool accepting = numOf(request, "Reject") == 0;
    mod<session::NetProtocol>().action(
        18114, std::move(request),
        session::AnswerCallback(
            [this, accepting, done](const json::value& a) {
                const auto s = statusOf(a);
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
                                               if (s == 3) s = 1;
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
                                               if (const auto* l = arrayOf(a, "FriendList"))
                                                   for (const auto& r : *l)
                                                       if (r.is_object())
                                                           tFriendList_.insert(tFriendList_.begin(),
                                                                               friendEntry(r.get_object(), true));
                                               done();
                                           },
                                           owner()));
}

void DiplomacyMod::onHome(const json::value& a) {
    const auto unread = unreadNum_;
    init();
    unreadNum_ = unread;
    buildFriendSettings();
    const auto* obj = a.if_object();
    if (!obj) return;
    if (const auto read = numOf(*obj, "ReadMsg"); read > 0) changeUnreadNum(read);
    std::vector<FriendEntry> teams;
    if (const auto* l = arrayOf(a, "TeamChat"))
        for (const auto& r : *l)
            if (r.is_object()) teams.push_back(teamEntry(r.get_object()));
    std::stable_sort(teams.begin(), teams.end(), [](const auto& x, const auto& y) { return x.sec > y.sec; });
    tRecent_ = teams;
    if (const auto* l = arrayOf(a, "RecentChatList"))
        for (const auto& r : *l) {
            auto m = readChatMsg(r);
            if (m.Rid == 0 && r.is_object()) jsondetail::readInteger(valueOf(r.get_object(), "RoleId"), m.Rid);
            auto entry = setRecentMsg(m, false).first;
            if (r.is_object()) entry.unread = numOf(r.get_object(), "Unread") == 1;
            tRecent_.push_back(entry);
        }
}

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

std::size_t DiplomacyMod::onHistory(const json::value& a, const std::string& roleId, std::int64_t lastTime) {
    isTeam_ = false;
    const auto* list = arrayOf(a, "ChatList");
    if (!list) {
        tMsg_.clear();
        tPrePlayer_ = {};
        tPlayer_ = {};
        return 0;
    }
    const auto* obj = a.if_object();
    if (lastTime == 0) {
        tPrePlayer_ = tPlayer_;
        tMsg_.clear();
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
    if (obj && obj->contains("SelfChatRoleData") && obj->at("SelfChatRoleData").is_object())
        for (const auto& [k, v] : obj->at("SelfChatRoleData").get_object()) tRole1_[k] = v;
    tRole1_["name"] = valueOf(tRole1_, "Nickname");
    const auto me = std::to_string(ownRid());
    std::vector<PrivateMsg> page;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (!it->is_object()) continue;
        const auto& row = it->get_object();
        json::object merged = textOf(row, "role_id") == me ? tRole1_ : tRole2_;
        merged["Id"] = valueOf(row, "id");
        merged["Rid"] = valueOf(row, "role_id");
        merged["Time"] = valueOf(row, "time");
        merged["Text"] = valueOf(row, "text");
        merged["ext"] = valueOf(row, "ext");
        auto msg = readChatMsg(merged);
        const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
        page.push_back({.msg = msg,
                        .time = serverSecondsOfText(msg.Time, zone).value_or(0),
                        .titleId = titleIdOf(msg.DressList, false)});
    }
    page.insert(page.end(), tMsg_.begin(), tMsg_.end());
    tMsg_ = std::move(page);
    tPlayer_ = {
        .name = textOf(tRole2_, "Nickname"), .rid = textOf(tRole2_, "RoleId"), .unreadNum = numOf(tRole2_, "Unread")};
    if (tPlayer_.rid->empty()) tPlayer_.rid = roleId;
    if (tPrePlayer_.empty()) tPrePlayer_ = tPlayer_;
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
    for (const auto& e : tRecent_)
        if (e.unread && !e.isTeam) rids += (rids.empty() ? "" : "-") + e.rid;
    mod<session::NetProtocol>().action(18123, json::object{{"RidListStr", rids}},
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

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
            e.activityType = numOf(row, "ActivityType");
            e.name = textOf(row, "TeamName");
            e.teamId = numOf(row, "TeamId");
            e.time = shortStamp(textOf(row, "Time"));
            const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
            e.sec = serverSecondsOfText(textOf(row, "Time"), zone).value_or(0);
            items.push_back(e);
            const bool match =
                activityType ? *activityType == e.activityType : tPlayer_.teamId && *tPlayer_.teamId == e.teamId;
            if (match) {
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
        if (i == 0 && !selected && items[i].sec > 0) {
            tTeam_ = {.name = items[0].name,
                      .teamId = items[0].teamId,
                      .isTeam = true,
                      .activityType = items[0].activityType,
                      .index = 1};
            selected = true;
        }
        team = true;
    }
    if (const auto* l = arrayOf(a, "RecentChatList"))
        for (const auto& r : *l) {
            if (!r.is_object()) continue;
            const auto& row = r.get_object();
            FriendEntry e;
            e.rid = textOf(row, "RoleId");
            e.name = textOf(row, "Nickname");
            e.unread = numOf(row, "Unread") == 1;
            e.time = shortStamp(textOf(row, "Time"));
            items.push_back(e);
            if (activityType) continue;
            if (tPlayer_.rid && e.rid == *tPlayer_.rid) {
                tPlayer_.index = std::int64_t(items.size());
                team = false;
            }
            const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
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
                if (!tPrivateList_.empty() || isFirst) return done();
                prompt("DiplomacyScene_DiplomacyScene_Prompt_NoRecent");
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void DiplomacyMod::action18126(const std::string& text, Callback<const PrivateSendAnswer&> done) {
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
                                               if (answer.Status > 1) return;
                                               if (const auto* l = arrayOf(a, "MsgList")) {
                                                   for (const auto& m : *l) answer.messages.push_back(readChatMsg(m));
                                               } else if (const auto* o = a.if_object(); o && o->contains("MsgData")) {
                                                   answer.messages.push_back(readChatMsg(o->at("MsgData")));
                                               }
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
                if (obj && numOf(*obj, "Status") == 1) {
                    unreadNum_ = numOf(*obj, "Unread");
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

void DiplomacyMod::actionPlain(std::int64_t id, json::object request, Callback<> done) {
    mod<session::NetProtocol>().action(id, std::move(request),
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

}  // namespace ost::modules::social
