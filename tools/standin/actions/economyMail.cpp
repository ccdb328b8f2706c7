// Mail: a new role finds the welcome mail with attachments and nothing dated before it came to court; a mail is read
// when opened and its attachments are claimed once. A test makes a role that has been at court for a while, with a
// court gazette for each of its days there (already read, enough for more than one page).

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kExpireDays = 30;
constexpr std::int64_t kMaxPageSize = 50;
constexpr std::int64_t kDay = 86400;

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

json::array welcomeAttachment() {
    return {json::array{1, 100}, json::array{2, 5000}, json::array{529, 2}, json::array{303, 1}};
}

/// Issue `issue` of `issues` gazettes, one a day up to yesterday's, the last.
json::object gazette(const Call& call, std::int64_t mailId, std::int64_t issue, std::int64_t issues) {
    const auto n = std::to_string(issue);
    return {{"MailId", mailId},
            {"Title", call.say("朝廷邸报 第" + n + "期", "Court Gazette No. " + n, "جريدة البلاط، العدد " + n)},
            {"Content", call.say("本期邸报：各地收成平稳，边关无事，百官照常上朝。",
                                 "In this issue: the harvest is steady, the borders are quiet and the court sits as "
                                 "usual.",
                                 "في هذا العدد: الحصاد مستقر، والحدود هادئة، والبلاط ينعقد كالمعتاد.")},
            {"TimeUnix", call.now - (issues + 1 - issue) * kDay},
            {"IsRead", 1},
            {"HasAttachment", 0},
            {"IsReceive", 0},
            {"Attachment", json::array{}}};
}

/// The role's mailbox, with the welcome mail in it from the first look on.
json::object mailbox(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "mail");
    if (state.contains("Mails")) return state;
    json::object welcome{
        {"MailId", 1},
        {"Title", call.say("欢迎入朝", "Welcome to court", "مرحبًا بك في البلاط")},
        // Every mail is signed by the keeper of the palace's letters, who writes on the court's behalf.
        {"Content", call.say("陛下初登大宝，臣妾代群臣献上薄礼，愿陛下治国有道。",
                             "Majesty, on behalf of the whole court I bring you these gifts for "
                             "your first day on the throne. May your reign be wise.",
                             "مولاي، أحمل إليك باسم البلاط كله هذه الهدايا في يومك الأول على "
                             "العرش. دام حكمك رشيدًا.")},
        {"TimeUnix", call.now},
        {"IsRead", 0},
        {"HasAttachment", 1},
        {"IsReceive", 0},
        {"Attachment", welcomeAttachment()}};
    state["Mails"] = json::array{welcome};
    call.store.setFeatureState(role.roleId, "mail", state);
    return state;
}

json::array& mailsOf(json::object& state) { return state["Mails"].as_array(); }

json::object* findMail(json::object& state, std::int64_t id) {
    for (auto& m : mailsOf(state))
        if (m.is_object() && numberIn(m.get_object(), "MailId") == id) return &m.as_object();
    return nullptr;
}

json::object listed(const json::object& mail) {
    json::object out;
    for (const char* key : {"MailId", "Title", "TimeUnix", "IsRead", "HasAttachment", "IsReceive"})
        if (const auto* v = mail.if_contains(key)) out[key] = *v;
    return out;
}

// 12111: a page of the mailbox, newest first.
json::object page(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = mailbox(call, *role);
    std::vector<json::object> mails;
    for (const auto& m : mailsOf(state))
        if (m.is_object()) mails.push_back(m.get_object());
    std::stable_sort(mails.begin(), mails.end(), [](const json::object& a, const json::object& b) {
        return numberIn(a, "TimeUnix") > numberIn(b, "TimeUnix");
    });
    const std::int64_t size = std::clamp<std::int64_t>(call.number("PageSize", 16), 1, kMaxPageSize);
    const std::int64_t first = std::max<std::int64_t>(0, call.number("PageIndex")) * size;
    json::array list;
    for (std::int64_t i = first; i < std::int64_t(mails.size()) && i < first + size; ++i)
        list.push_back(listed(mails[std::size_t(i)]));
    return done({{"MailList", std::move(list)}, {"MailExpireDay", kExpireDays}});
}

// 12112: opens a mail, which marks it read.
json::object open(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = mailbox(call, *role);
    json::object* mail = findMail(state, call.number("MailId"));
    if (!mail) return refused(call, "邮件不存在", "There is no such mail.");
    (*mail)["IsRead"] = 1;
    const json::object answer{{"Content", (*mail)["Content"]}, {"Attachment", (*mail)["Attachment"]}};
    call.store.setFeatureState(role->roleId, "mail", state);
    return done(answer);
}

// 12113: claims a mail's attachments, once.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = mailbox(call, *role);
    json::object* mail = findMail(state, call.number("MailId"));
    if (!mail) return refused(call, "邮件不存在", "There is no such mail.");
    if (numberIn(*mail, "HasAttachment") != 1) return refused(call, "该邮件没有附件", "This mail has no attachments.");
    if (numberIn(*mail, "IsReceive") == 1) return refused(call, "附件已领取", "The attachments have been claimed.");
    (*mail)["IsReceive"] = 1;
    (*mail)["IsRead"] = 1;
    json::array remain;
    economy::grant(call, *role, economy::awardsOf((*mail)["Attachment"]), remain);
    call.store.setFeatureState(role->roleId, "mail", state);
    economy::countDone(call, *role, economy::kMailClaimed);
    return done({{"RemainList", std::move(remain)}});
}

/// Mails that wait: unread, or with attachments to claim.
std::int64_t waiting(const Call& call, const Role& role) {
    auto state = mailbox(call, role);
    std::int64_t n = 0;
    for (const auto& m : mailsOf(state)) {
        const auto& mail = m.as_object();
        n +=
            numberIn(mail, "IsRead") == 0 || (numberIn(mail, "HasAttachment") == 1 && numberIn(mail, "IsReceive") == 0);
    }
    return n;
}

/// The highest mail id of a mailbox.
std::int64_t lastMailId(json::object& state) {
    std::int64_t last = 0;
    for (const auto& m : mailsOf(state))
        if (m.is_object()) last = std::max(last, numberIn(m.get_object(), "MailId"));
    return last;
}

// Test control {toRole, issues}: the role has been at court for `issues` days and has read the court gazette of
// each, issue 1 the oldest; a mailbox of many mails, for paging through.
json::object gazettes(Call& call) {
    const auto role = call.store.roleById(call.number("toRole"));
    const std::int64_t issues = call.number("issues");
    if (!role || issues < 1 || issues > 400) return {{"ok", false}};
    auto state = mailbox(call, *role);
    const std::int64_t first = lastMailId(state) + 1;
    for (std::int64_t i = 1; i <= issues; ++i) mailsOf(state).push_back(gazette(call, first + i - 1, i, issues));
    call.store.setFeatureState(role->roleId, "mail", state);
    return {{"ok", true}};
}

void poll(Call& call, const Role& role, json::object& keys) { keys["NewMailNum"] = waiting(call, role); }

void redPoints(Call& call, const Role& role, json::object& points) {
    if (waiting(call, role) > 0) points["mail"] = 1;
}

}  // namespace

void economyMail(Registry& registry) {
    registry.pollShare("economyMail", poll);
    registry.redPoints("economyMail", redPoints);
    registry.action(game::kService, "12111", page);
    registry.action(game::kService, "12112", open);
    registry.action(game::kService, "12113", claim);
    registry.controlOp("mailGazettes", gazettes);
}

}  // namespace ost::standin::actions

namespace ost::standin::economy {

void deliverMail(const Call& call, const Role& role, const std::string& title, const std::string& content) {
    auto state = actions::mailbox(call, role);
    actions::mailsOf(state).push_back(json::object{{"MailId", actions::lastMailId(state) + 1},
                                                   {"Title", title},
                                                   {"Content", content},
                                                   {"TimeUnix", call.now},
                                                   {"IsRead", 0},
                                                   {"HasAttachment", 0},
                                                   {"IsReceive", 0},
                                                   {"Attachment", json::array{}}});
    call.store.setFeatureState(role.roleId, "mail", state);
}

}  // namespace ost::standin::economy
