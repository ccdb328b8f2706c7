/*
 * Handles three account matters over NetProtocol: the published notice with its countdown, the
 * account-binding offer, and pre-registration by phone number. The requests wrap the caller's
 * callback where the answer has to be read or kept first. Notice and binding state lives in the
 * modules, while the phone number lives in the client's lasting store and so outlives its module.
 */
#include "session/account/noticeMod.hpp"

#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

constexpr std::int64_t kBindingOfferLevel = 4;

// An answer that is no object, or has no "Status", becomes a JSON null, so callers have to expect
// null beside real status values.
json::value statusOf(const json::value& answer) {
    const auto* obj = answer.if_object();
    const auto* status = obj ? obj->if_contains("Status") : nullptr;
    return status ? *status : json::value(nullptr);
}

}  // namespace

void NoticeMod::requestNotice(Callback<const std::optional<NoticeDocument>&> callback) {
    auto done = [callback](const json::value& answer) {
        const auto* obj = answer.if_object();
        // Any answer that is not an object reaches the caller as nullopt. An object without
        // "status" still gives a document, which isPublished then turns down.
        if (!obj) return callback(std::nullopt);
        NoticeDocument doc;
        doc.raw = *obj;
        if (const auto* s = obj->if_contains("status")) doc.status = fromJson<std::int64_t>(*s);
        if (const auto* d = obj->if_contains("date_time")) doc.date_time = fromJson<std::vector<std::string>>(*d);
        callback(doc);
    };
    mod<NetProtocol>().action<json::value>(kOutNotice, json::value(json::object{}),
                                           Callback<const json::value&>(std::move(done), callback.owner()));
}

// A published notice without `date_time` has no time limit. With one, it needs both ends and the
// date hook, otherwise it stays hidden. Both ends count: for a span of 100 to 200 seconds it shows
// at 100 and at 200, but not at 201.
bool NoticeMod::getIsShow(const std::optional<NoticeDocument>& document) const {
    if (!isPublished(document)) return false;
    if (!document->date_time) return true;
    const auto& span = *document->date_time;
    const auto& toSec = sessionHooks(client()).dateToSec;
    if (span.size() < 2 || !toSec) return false;
    const std::int64_t now = client().clock().wallSeconds();
    return toSec(span[0]) <= now && now <= toSec(span[1]);
}

// The first tick comes a second after the start and is already one lower: with `seconds` 3, onTick
// gets 2, 1, 0 and then -1. A running countdown is stopped first, since both would lower the same
// `left_`.
void NoticeMod::startTime(std::function<void(std::int64_t)> onTick, std::int64_t seconds) {
    stopTime();
    left_ = seconds;
    countdown_ = client().scheduler().timer(1000,
                                            [this, onTick = std::move(onTick)] {
                                                --left_;
                                                if (left_ < 0) stopTime();
                                                onTick(left_);
                                            },
                                            {.count = 0, .owner = owner()});
}

void NoticeMod::stopTime() {
    if (countdown_) client().scheduler().cancel(countdown_);
    // Clearing the handle lets stopTime be called again, or before any start, without cancelling
    // anything.
    countdown_ = {};
}

void NoticeMod::action12701(Callback<const json::value&> callback) {
    mod<NetProtocol>().action<json::value>(12701, json::value(json::object{}), std::move(callback));
}

// Takes the role's present level as the baseline, so only a rise after this point can trigger the
// offer: a player who logs in at level 10 is first asked at 11.
void BindingMod::reset() {
    const auto& role = mod<RoleMod>();
    IsBinding_ = role.getRoleBase<std::int64_t>("IsBinding").value_or(0);
    lv_ = role.number("Lv");
    accountList_ = nullptr;
}

// Asking has a side effect: a true result moves the baseline, so a second call at the same level
// is false. From baseline 2, level 3 gives false and leaves 2, level 4 gives true, and a jump from
// 4 to 7 gives true once.
bool BindingMod::judgeIsNeedPop() {
    const std::int64_t level = mod<RoleMod>().number("Lv");
    if (level <= lv_ || level < kBindingOfferLevel || !isActivity()) return false;
    lv_ = level;
    return true;
}

void BindingMod::netAward(Callback<const json::value&> callback) {
    auto done = [this, callback](const json::value& answer) {
        const auto* obj = answer.if_object();
        // Updated before the caller's callback runs, so isBinding() is already current there. An
        // answer without the field leaves the old value.
        if (const auto* b = obj ? obj->if_contains("IsBinding") : nullptr) IsBinding_ = fromJson<std::int64_t>(*b);
        callback(answer);
    };
    mod<NetProtocol>().action<json::value>(16003, json::value(json::object{}),
                                           Callback<const json::value&>(std::move(done), owner()));
}

void BindingMod::action16004(Callback<> onDone) {
    auto done = [this, onDone](const json::value& answer) {
        const auto* obj = answer.if_object();
        const auto* list = obj ? obj->if_contains("AccountList") : nullptr;
        // An answer without a list clears the previous one. The callback carries no data, so the
        // caller reads accountList() afterwards.
        accountList_ = list ? *list : json::value(nullptr);
        onDone();
    };
    mod<NetProtocol>().action<json::value>(16004, json::value(json::object{}),
                                           Callback<const json::value&>(std::move(done), owner()));
}

const AppointmentState& AppointmentMod::getData() const { return client().lasting<AppointmentState>(); }

void AppointmentMod::init() { client().lasting<AppointmentState>() = {}; }

void AppointmentMod::action10022(std::int64_t phoneNumber, Callback<const json::value&> callback) {
    // The number counts as sent once its answer has come, whatever the status: a registration checks against it.
    auto done = [this, phoneNumber, callback](const json::value& answer) {
        // Stored before the callback, which can therefore already read the new number through
        // getData().
        client().lasting<AppointmentState>().PhoneNumber = phoneNumber;
        callback(statusOf(answer));
    };
    mod<NetProtocol>().action<json::value>(10022, json::value(json::object{{"PhoneNumber", phoneNumber}}),
                                           Callback<const json::value&>(std::move(done), owner()));
}

// Does not compare the number with the one kept by action10022 and stores nothing itself; the
// caller gets just the status.
void AppointmentMod::action10023(std::int64_t phoneNumber, std::int64_t verificationNumber, const std::string& mailbox,
                                 Callback<const json::value&> callback) {
    auto done = [callback](const json::value& answer) { callback(statusOf(answer)); };
    json::object request{
        {"PhoneNumber", phoneNumber}, {"VerificationNumber", verificationNumber}, {"Mailbox", mailbox}};
    mod<NetProtocol>().action<json::value>(10023, json::value(std::move(request)),
                                           Callback<const json::value&>(std::move(done), callback.owner()));
}

}  // namespace ost::session
