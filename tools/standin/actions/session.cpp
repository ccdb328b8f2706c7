// The session's own actions: the login and its record, the red-point poll, office promotion (with the minister who
// joins with the office), founding and renaming a role, the avatar card, guide progress, the chat portrait, the
// social-page like, the binding reward, the pre-registration, announcements and the chat block list.

#include <algorithm>
#include <iostream>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kFigureCard = 554;
constexpr std::int64_t kGold = 1;
constexpr std::int64_t kBindingReward = 100;
constexpr const char* kTableVersion = "2";
// Words that no role name may hold.
constexpr std::string_view kForbiddenWords[] = {"admin", "GM", "官方", "客服"};
constexpr AccountStatus kBoundStatuses[] = {AccountStatus::Bound, AccountStatus::Third, AccountStatus::Phone,
                                            AccountStatus::Email};

json::object& dataOf(json::object& record) { return record["RoleData"].as_object(); }
json::object& baseOf(json::object& record) { return record["RoleBase"].as_object(); }

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool bound(const Call& call) {
    const auto account = call.store.accountByUid(call.session->uid);
    return account &&
           std::find(std::begin(kBoundStatuses), std::end(kBoundStatuses), account->status) != std::end(kBoundStatuses);
}

// 0 not bound, 1 bound with the reward waiting, 2 reward claimed.
int bindingOf(const Call& call, const Role& role) {
    if (game::stateOf(call, role, "binding").contains("Claimed")) return 2;
    return bound(call) ? 1 : 0;
}

json::object notYours(const Call& call) { return refused(call, "这不是您的角色", "This is not your role."); }

// The session's share of the login record.
void loginShare(Call& call, const Role& role, json::object& record) {
    auto own = game::roleRecord(call, role);
    baseOf(own)["IsBinding"] = bindingOf(call, role);
    record["RoleData"] = own["RoleData"];
    record["RoleBase"] = own["RoleBase"];
    record["RedPoint"] = call.registry->redPointsOf(call, role);
    record["SysTime"] = call.now;
    // In hours, as a whole number where the zone is one: 8, or 5.5 for India.
    const std::int64_t zone = zoneSeconds();
    record["TimeZone"] = zone % 3600 == 0 ? json::value(zone / 3600) : json::value(double(zone) / 3600);
    // A test may play a server of older tables: the role's state "tables" {TcVersion} names their version.
    const auto tables = game::stateOf(call, role, "tables");
    record["TcVersion"] = tables.contains("TcVersion") ? tables.at("TcVersion") : json::value(kTableVersion);
    record["OpenServerDay"] = 1;
    // The activities' own share lists their configurations in the same record.
    auto& activity = record["Activity"];
    if (!activity.is_object()) activity.emplace_object();
    activity.as_object()["UniversalActivityImgUrl"] = call.baseUrl + "/content/activity/";
    record["MusicUrl"] = call.baseUrl + "/content/";
    record["Stat"] = 0;
    // A freeze is the feature state "freeze" {Frozen, FrozenEndTime}, set by hand or by a test; a role that is not
    // frozen has no such fields.
    const auto freeze = game::stateOf(call, role, "freeze");
    if (numberIn(freeze, "Frozen") != 0) {
        record["Frozen"] = numberIn(freeze, "Frozen");
        record["FrozenEndTime"] = numberIn(freeze, "FrozenEndTime");
    }
}

void redPoints(Call& call, const Role& role, json::object& points) {
    if (bindingOf(call, role) == 1) points["accountBinding"] = 1;
}

// 10000: logs the account in on the session's server, making its role there on the first login.
json::object login(Call& call) {
    if (call.session->serverId == kNoServerId) return refused(call, "请选择服务器", "Choose a server first.");
    auto role = call.store.roleOf(call.session->uid, call.session->serverId);
    if (!role) role = call.store.createRole(call.session->uid, call.session->serverId, "");
    if (!call.store.featureState(role->roleId, "role"))
        game::saveRoleRecord(call, *role, game::roleRecord(call, *role));
    return done(call.registry->loginRecord(call, *role));
}

// 15000: the poll answer's own keys come from the features that hold them.
json::object redPointPoll(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    return done(call.registry->pollOf(call, *role));
}

// The minister that joins with a new office. The answer does not tell him: the client unlocks him itself, quietly,
// from the office's row, and shows him later on the map; an unlock item in the answer would announce his power at
// once, over the promotion.
void ministerOfOffice(const Call& call, const Role& role, std::int64_t id) {
    auto court = court::courtOf(call, role);
    if (id <= 0 || !court::unlockMinister(call, court, id)) return;
    court::saveCourt(call, role, court);
}

// 10010
json::object promote(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (game::namesAnotherRole(call, *role)) return notYours(call);
    auto record = game::roleRecord(call, *role);
    const std::int64_t level = numberIn(dataOf(record), "Lv");
    std::int64_t affairsBefore = 0;
    for (const auto& row : call.tables.rows("TcLvUpgradeCfg")) {
        const auto* fields = row.if_object();
        if (fields && numberIn(*fields, "Level") == level) affairsBefore = numberIn(*fields, "GovEventTimes");
        if (!fields || numberIn(*fields, "Level") != level + 1) continue;
        if (numberIn(dataOf(record), "Exp") < numberIn(*fields, "Exp"))
            return refused(call, "政绩不足", "Not enough experience for the next office.");
        dataOf(record)["Lv"] = level + 1;
        // The new office's extra affairs are due at once, as the client reckons them after the promotion.
        std::int64_t cd = 0;
        jsondetail::readInteger(call.tables.constant("GovEventCd"), cd);
        dataOf(record)["GovTimeUTC"] =
            numberIn(dataOf(record), "GovTimeUTC") - cd * (numberIn(*fields, "GovEventTimes") - affairsBefore);
        court::promotedLevies(call, *role, record);
        game::saveRoleRecord(call, *role, record);
        ministerOfOffice(call, *role, numberIn(*fields, "UnlockCounsellor"));
        return done({{"NewLevel", level + 1}, {"GovOverTime", call.now}, {"NewBeautyList", json::array{}}});
    }
    return refused(call, "已是最高官职", "This is the highest office.");
}

std::vector<std::string> forbiddenWordsIn(const std::string& name) {
    std::vector<std::string> found;
    for (auto word : kForbiddenWords) {
        if (name.find(word) != std::string::npos) found.emplace_back(word);
    }
    return found;
}

// A name that a role may take, or the refusal.
std::optional<json::object> nameRefusal(Call& call, const Role& role, const std::string& name) {
    if (!game::validRoleName(name))
        return refused(call, "名字不能为空，不超过12个字，且不能含有#或&",
                       "A name has 1 to 12 characters, without # or &.");
    if (call.store.roleNameTaken(role.serverId, name, role.roleId))
        return refused(call, "该名字已被使用", "This name is taken.");
    return std::nullopt;
}

json::array wordList(const std::vector<std::string>& words) {
    json::array list;
    for (const auto& word : words) list.emplace_back(word);
    return list;
}

// 10011 with Name: founds the role, once.
json::object found(Call& call, const Role& role, json::object record) {
    if (numberIn(baseOf(record), "Avatar") != 0) return refused(call, "角色已创建", "This role has been founded.");
    const std::string name = trimmed(call.text("Name"));
    const std::int64_t avatar = call.number("Avatar");
    if (avatar < 1 || avatar > 5) return refused(call, "请选择头像", "Choose one of the five portraits.");
    if (auto refusal = nameRefusal(call, role, name)) return *refusal;
    if (auto words = forbiddenWordsIn(name); !words.empty()) return done({{"SensitiveWord", wordList(words)}});
    baseOf(record)["Nickname"] = name;
    baseOf(record)["Sex"] = call.number("Sex", 1);
    baseOf(record)["Avatar"] = avatar;
    baseOf(record)["ChatAvatar"] = std::to_string(avatar);
    game::saveRoleRecord(call, role, record);
    call.store.renameRole(role.roleId, name);
    return done({{"Nickname", name}, {"Avatar", avatar}});
}

// 10011 with NewName: renames a founded role; the answer says by its own Stat whether it did.
json::object rename(Call& call, const Role& role, json::object record) {
    const std::string name = trimmed(call.text("NewName"));
    if (numberIn(baseOf(record), "Avatar") == 0)
        return done({{"Stat", 1}, {"Info", call.say("角色尚未创建", "Found the role first.")}});
    if (auto refusal = nameRefusal(call, role, name)) return done({{"Stat", 1}, {"Info", refusal->at("Info")}});
    if (!forbiddenWordsIn(name).empty())
        return done({{"Stat", 1}, {"Info", call.say("名字含有敏感词", "This name holds a forbidden word.")}});
    baseOf(record)["Nickname"] = name;
    game::saveRoleRecord(call, role, record);
    call.store.renameRole(role.roleId, name);
    return done({{"Stat", 0}, {"NewName", name}});
}

json::object nameRole(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (game::namesAnotherRole(call, *role)) return notYours(call);
    auto record = game::roleRecord(call, *role);
    if (call.data.contains("NewName")) return rename(call, *role, std::move(record));
    return found(call, *role, std::move(record));
}

// 10013: a new portrait for a founded role, for one figure card.
json::object changeAvatar(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (game::namesAnotherRole(call, *role)) return notYours(call);
    auto record = game::roleRecord(call, *role);
    const std::int64_t avatar = call.number("Avatar");
    if (numberIn(baseOf(record), "Avatar") == 0) return refused(call, "角色尚未创建", "Found the role first.");
    if (avatar < 1 || avatar > 5) return refused(call, "请选择头像", "Choose one of the five portraits.");
    const std::int64_t cards = game::itemCount(call, *role, kFigureCard);
    if (cards < 1) return refused(call, "形象卡不足", "You have no figure card.");
    baseOf(record)["Avatar"] = avatar;
    baseOf(record)["Sex"] = call.number("Sex", 1);
    game::saveRoleRecord(call, *role, record);
    return done(
        {{"Avatar", avatar}, {"RemainList", json::array{game::setItemCount(call, *role, kFigureCard, cards - 1)}}});
}

// The experience that the next office asks for; nullopt at the highest office.
std::optional<std::int64_t> nextOfficeExp(const Call& call, std::int64_t level) {
    for (const auto& row : call.tables.rows("TcLvUpgradeCfg"))
        if (const auto* fields = row.if_object(); fields && numberIn(*fields, "Level") == level + 1)
            return numberIn(*fields, "Exp");
    return std::nullopt;
}

// The tutorial's battles are scripted and fought without the server, so their merit is credited when the tutorial
// comes to its promotion: a role still in its first office then holds at least the experience of the second.
json::array creditTutorialMerit(const Call& call, const Role& role, const json::object& record) {
    constexpr std::int64_t kExp = 5, kFirstOffice = 1;
    if (numberIn(record.at("RoleData").as_object(), "Lv") != kFirstOffice) return {};
    const auto need = nextOfficeExp(call, kFirstOffice);
    if (!need || game::itemCount(call, role, kExp) >= *need) return {};
    return {game::setItemCount(call, role, kExp, *need)};
}

// 10018: StatusStr is a kind, "-" and a step number.
json::object guideProgress(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const std::string status = call.text("StatusStr");
    const auto dash = status.rfind('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == status.size() ||
        status.find_first_not_of("0123456789", dash + 1) != std::string::npos)
        return refused(call, "进度无效", "The guide progress is not valid.");
    auto record = game::roleRecord(call, *role);
    dataOf(record)["LastStatus"] = status;
    game::saveRoleRecord(call, *role, record);
    if (status != "upLv-0") return done();
    return done({{"RemainList", creditTutorialMerit(call, *role, record)}});
}

// 10019: the chat portrait: the own portrait (ChooseType 0), a minister's ("C" and its id) or a wife's ("B").
json::object chatAvatar(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const std::string id = call.text("ChatAvatar");
    const std::int64_t kind = call.number("ChooseType");
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || kind < 0 || kind > 2)
        return refused(call, "头像无效", "This portrait cannot be chosen.");
    const std::string portrait = (kind == 1 ? "C" : kind == 2 ? "B" : "") + id;
    auto record = game::roleRecord(call, *role);
    baseOf(record)["ChatAvatar"] = portrait;
    game::saveRoleRecord(call, *role, record);
    return done({{"NewHeadImg", portrait}});
}

// 16001 reads the like state, 16002 likes the page for the account that the request names.
json::object likeState(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    auto record = game::roleRecord(call, *role);
    return done({{"Status", numberIn(dataOf(record), "Status")}});
}

json::object like(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (call.number("Uid") != call.session->uid) return refused(call, "账号不符", "This is not your account.");
    auto record = game::roleRecord(call, *role);
    dataOf(record)["Status"] = 1;
    game::saveRoleRecord(call, *role, record);
    return done({{"Status", 1}});
}

// 16003: the reward for a bound account, once.
json::object bindingReward(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const int binding = bindingOf(call, *role);
    if (binding != 1)
        return refused(call, binding == 2 ? "奖励已领取" : "请先绑定账号",
                       binding == 2 ? "The reward has been claimed." : "Bind your account first.");
    call.store.setFeatureState(role->roleId, "binding", {{"Claimed", call.now}});
    const std::int64_t gold = game::itemCount(call, *role, kGold) + kBindingReward;
    return done({{"IsBinding", 2}, {"RemainList", json::array{game::setItemCount(call, *role, kGold, gold)}}});
}

// 16004: the account's bindings by platform.
json::object boundAccounts(Call& call) {
    json::object list;
    for (const auto& [platform, thirdUid] : call.store.socialsOf(call.session->uid)) list[platform] = thirdUid;
    if (const auto account = call.store.accountByUid(call.session->uid)) {
        if (!account->phone.empty()) list["phone"] = account->phone;
        if (!account->email.empty()) list["email"] = account->email;
    }
    return done({{"AccountList", std::move(list)}});
}

std::string appointmentTarget(std::int64_t phone) { return "appointment:" + std::to_string(phone); }

// 10022: sends a code to an 11-digit phone number; nothing is really sent, the code is printed.
json::object appointmentCode(Call& call) {
    const std::int64_t phone = call.number("PhoneNumber");
    if (std::to_string(phone).size() != 11) return done({{"Status", -1}});
    const std::string code = call.store.issueCode(appointmentTarget(phone), call.now);
    std::cerr << "standin: the pre-registration code for " << phone << " is " << code << "\n";
    return done({{"Status", 1}});
}

// 10023: the code arrives as a number, so its leading zeros are gone.
json::object appointment(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const std::int64_t phone = call.number("PhoneNumber");
    if (std::to_string(phone).size() != 11) return done({{"Status", -1}});
    std::string code = std::to_string(call.number("VerificationNumber", -1));
    if (code.size() < 6) code.insert(0, 6 - code.size(), '0');
    if (!call.store.takeCode(appointmentTarget(phone), code, call.now)) return done({{"Status", -2}});
    call.store.setFeatureState(role->roleId, "appointment",
                               {{"PhoneNumber", phone}, {"Mailbox", call.text("Mailbox")}});
    return done({{"Status", 1}});
}

// 12308 and 12309: the chat block list; players are put on it by chat.
json::object blockList(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const auto state = game::stateOf(call, *role, "blockList");
    const auto* list = state.if_contains("ShieldList");
    return done({{"ShieldList", list && list->is_array() ? *list : json::array{}}});
}

json::object unblock(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    auto state = game::stateOf(call, *role, "blockList");
    json::array kept;
    if (call.number("IsAll") != 1) {
        std::vector<std::int64_t> lifted{call.number("Rid")};
        if (const auto* cancel = call.data.if_contains("CancelList"); cancel && cancel->is_array()) {
            for (const auto& rid : cancel->get_array()) lifted.push_back(fromJson<std::int64_t>(rid));
        }
        if (const auto* list = state.if_contains("ShieldList"); list && list->is_array()) {
            for (const auto& entry : list->get_array()) {
                const auto* fields = entry.if_object();
                const std::int64_t rid = fields ? numberIn(*fields, "Rid") : 0;
                if (std::find(lifted.begin(), lifted.end(), rid) == lifted.end()) kept.push_back(entry);
            }
        }
    }
    state["ShieldList"] = kept;
    call.store.setFeatureState(role->roleId, "blockList", state);
    return done({{"ShieldList", std::move(kept)}});
}

// An action whose answer carries only what rides on every answer: 14301.
json::object nothingMore(Call& call) {
    if (!game::roleOf(call)) return refused(call, "请先登录", "Log in first.");
    return done();
}

}  // namespace

void session(Registry& registry) {
    registry.loginShare("session", loginShare);
    registry.redPoints("session", redPoints);
    registry.actions(game::kService, {{"10000", login},
                                      {"15000", redPointPoll},
                                      {"10010", promote},
                                      {"10011", nameRole},
                                      {"10013", changeAvatar},
                                      {"10018", guideProgress},
                                      {"10019", chatAvatar},
                                      {"16001", likeState},
                                      {"16002", like},
                                      {"16003", bindingReward},
                                      {"16004", boundAccounts},
                                      {"10022", appointmentCode},
                                      {"10023", appointment},
                                      {"12308", blockList},
                                      {"12309", unblock},
                                      {"14301", nothingMore}});
}

}  // namespace ost::standin::actions
