/*
 * Turns an action number and the caller's fields into a request record and passes it to
 * `DataNetMod::callFunc`, which does the sending and calls back. Game actions get their address
 * and common session fields in `buildRequest`, and a development build may answer them from a mock
 * before anything is sent. Distribution requests build their own record without session fields.
 * The handles of polling timers are kept here too, so that one call can cancel them together.
 */
#include "session/net/netProtocol.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netServices.hpp"
#include "session/net/netTestMod.hpp"
#include "session/net/urlTools.hpp"

namespace ost::session {

namespace {

/// A version text as the number the server expects; a text that is not a number stays text.
json::value versionNumber(const std::string& ver) {
    double number = 0;
    if (parseNumber(ver, number)) return number;
    return json::value(ver);
}

}  // namespace

// Writes over the caller's fields of the same names, so a feature module cannot send its own `Ver`
// or `T`. `Sess` and `Token` are removed when the runtime holds none, which keeps a value passed
// in by the caller from going out.
void NetProtocol::addCommonFields(json::object& data, ActionId id) const {
    const auto& hooks = netServices(client()).hooks;
    const NetIdentity me = hooks.identity();
    const auto& rt = client().runtime();
    data["actionid"] = id;
    data["ActId"] = id;
    data["Ver"] = versionNumber(me.ver);
    data["serverId"] = me.sid;
    data["appId"] = me.appId;
    if (rt.Sess)
        data["Sess"] = *rt.Sess;
    else
        data.erase("Sess");
    if (rt.jwt)
        data["Token"] = *rt.jwt;
    else
        data.erase("Token");
    data["Lang"] = me.langCode;
    data["T"] = client().serverClock().getNowTime();
    data["HotVersion"] = me.hotVersion;
    data["RetailId"] = me.retailId;
}

NetRequestPtr NetProtocol::buildRequest(ActionId id, json::object request, AnswerCallback callback,
                                        RefusalCallback errorCallback) {
    auto record = std::make_shared<NetRequest>();
    record->callBackFunc = std::move(callback);
    record->errorCallBackFunc = std::move(errorCallback);
    // Stamps the record with the current login, so that an answer arriving after a later login can
    // be told apart and dropped.
    record->loginCount = client().runtime().loginCount;
    record->data = std::move(request);
    // The notice has its own address and field names and returns before `addCommonFields`, so it
    // carries neither `Sess` nor `Token`.
    if (id == kOutNotice) {
        const NetIdentity me = netServices(client()).hooks.identity();
        record->url = mod<UrlTools>().getNoticeUrl();
        record->data["actionid"] = "outNotice";
        record->data["app_id"] = me.appId;
        record->data["retail_id"] = me.retailId;
        record->data["lang"] = me.langCode;
        return record;
    }
    record->url = mod<UrlTools>().getUrl() + (isSessionAction(id) ? "jwt_action" : "forward");
    addCommonFields(record->data, id);
    return record;
}

void NetProtocol::action(ActionId id, json::object request, AnswerCallback callback, RefusalCallback errorCallback) {
    auto record = buildRequest(id, std::move(request), std::move(callback), std::move(errorCallback));
    if (answerFromMock(record)) return;
    mod<DataNetMod>().callFunc(std::move(record));
}

// Returns true when the mock has taken the request over, and `action` must then not send it.
// False, also when the mock has no answer for this action, lets it go to the real server.
bool NetProtocol::answerFromMock(const NetRequestPtr& record) {
    // Development builds answer requests marked `test` from the mock server, with only the common answer parts.
    if (client().settings().BUILDVER || !record->data.if_contains("test")) return false;
    const auto& hooks = netServices(client()).hooks;
    auto answer = hooks.mockAnswer(requestActionId(*record), record->data);
    if (!answer) return false;
    auto parsed = parseJson(*answer);
    // An answer that is not a JSON object becomes an empty one, since `get_object` below needs an
    // object.
    json::value result = parsed && parsed->is_object() ? *parsed : json::object{};
    // A single run of a zero-delay timer keeps the promise that no callback completes inside
    // `action`.
    client().scheduler().timer(0,
                               [this, record, result] {
                                   // What rides on the answer is applied before the callback, so
                                   // the callback already sees the updated state.
                                   mod<DataNetMod>().serverUpToData(result.get_object());
                                   record->callBackFunc(result);
                               },
                               {.count = 1, .owner = owner()});
    return true;
}

void NetProtocol::actionForDistribute(DistributeParams params) {
    auto& regions = mod<NetTestMod>();
    const int region = params.RegionId.value_or(regions.getInUseRegionIndex());
    json::object inner = std::move(params.data);
    // Set after the caller's data has been moved in, so it replaces any `ActionId` found there.
    inner["ActionId"] = params.actionId;
    const std::int64_t appId = regions.getAppIdByRegionIndex(region);

    auto record = std::make_shared<NetRequest>();
    record->callBackFunc = std::move(params.callBackFunc);
    record->errorCallBackFunc = std::move(params.errorCallBackFunc);
    record->loginCount = client().runtime().loginCount;
    record->url = NetTestMod::getDistributeUrl(regions.getPoolUrlByRegionIndex(region));
    record->isDistribute = true;
    record->actionid = params.actionId;
    // The caller's fields travel as JSON text inside `data`, not as nested objects; the outer
    // fields are for routing. An `appId` of 7 gives the `act_id` "qorn_route_7".
    record->data = json::object{{"isSend", true},
                                {"version", kDistributeVersion},
                                {"app_id", appId},
                                {"data", dumpJson(inner)},
                                {"act_id", "qorn_route_" + std::to_string(appId)},
                                {"actionid", params.actionId},
                                {"Lang", netServices(client()).hooks.identity().langCode}};
    mod<DataNetMod>().callFunc(std::move(record));
}

platform::TimerHandle NetProtocol::actionForLoop(double delayMs, std::function<void()> listener, int iterations) {
    auto& scheduler = client().scheduler();
    // Handles of finished timers are dropped at each new start, which keeps the list from growing
    // over a long session.
    std::erase_if(loops_, [&scheduler](platform::TimerHandle h) { return !scheduler.isActive(h); });
    const auto handle = scheduler.timer(delayMs, std::move(listener), {.count = iterations, .owner = owner()});
    loops_.push_back(handle);
    return handle;
}

void NetProtocol::cancelLoopAction() {
    // The list is emptied before the first cancel, so the loop walks its own copy and `loops_` is
    // ready for new timers.
    auto loops = std::move(loops_);
    loops_.clear();
    for (auto h : loops) client().scheduler().cancel(h);
}

// Asks the scheduler about each handle, because finished timers stay in `loops_` until the next
// `actionForLoop`.
std::size_t NetProtocol::loopTimers() const {
    std::size_t live = 0;
    for (auto h : loops_) live += client().scheduler().isActive(h) ? 1 : 0;
    return live;
}

}  // namespace ost::session
