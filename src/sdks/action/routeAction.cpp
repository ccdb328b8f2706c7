/*
 * Fetches the route with its game servers, orders them, and keeps their states up to date. A route
 * for the application itself is stored in the shared SDK state, and its first server becomes the
 * current one; a route asked for by id goes straight to the caller. When own accounts are in use
 * and the archive has none, the account list is fetched before the caller is told. The state
 * queries write into the stored route, so they have an effect on it only once it exists.
 */
#include "sdks/action/routeAction.hpp"

#include <algorithm>

#include "sdks/configs/sdkConfig.hpp"
#include "sdks/configs/sdkState.hpp"
#include "sdks/file/sdkArchive.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkServices.hpp"

namespace ost::sdks {

namespace {

constexpr std::string_view kDataError = "dataError";

struct StateEntry {
    std::string id;
    std::int64_t state = 0;
};
JSON_FIELDS(StateEntry, id, state)

struct StateAnswer {
    std::vector<StateEntry> StateInfo;
};
JSON_FIELDS(StateAnswer, StateInfo)

struct UserEntry {
    std::string Account;
    std::string Status;
};
JSON_FIELDS(UserEntry, Account, Status)

struct AccountListAnswer {
    std::vector<UserEntry> UserList;
    std::optional<json::value> isAllAccount;
};
JSON_FIELDS(AccountListAnswer, UserList, isAllAccount)

std::string infoOf(const json::object& answer) {
    std::string info;
    // An answer without "Info" gives an empty string.
    if (const auto* v = answer.if_contains("Info")) jsondetail::readString(*v, info);
    return info;
}

}  // namespace

void orderServers(std::vector<ServerInfo>& servers, bool hideUnknown, const std::function<std::uint32_t()>& pick) {
    // State 0 is what counts as unknown here.
    if (hideUnknown) std::erase_if(servers, [](const ServerInfo& s) { return s.state == 0; });
    // The sort is stable, so servers of equal priority keep the order in which they were received.
    std::stable_sort(servers.begin(), servers.end(),
                     [](const ServerInfo& a, const ServerInfo& b) { return a.priority > b.priority; });
    // Positions are collected after the removal and the sort, since both would shift them.
    std::vector<std::size_t> randoms;
    for (std::size_t i = 0; i < servers.size(); ++i)
        if (servers[i].random == 1) randoms.push_back(i);
    if (randoms.empty() || !pick) return;
    // With B at priority 9, A and C at 5, and A and C marked random, the sorted list is B, A, C
    // and randoms is {1, 2}. A pick of 7 gives 7 % 2 = 1, thus position 2, and the list becomes C,
    // B, A.
    const auto chosen = randoms[pick() % randoms.size()];
    // Rotating moves the chosen server to the front and shifts those before it by one, keeping
    // their order.
    std::rotate(servers.begin(), servers.begin() + static_cast<std::ptrdiff_t>(chosen),
                servers.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
}

RouteAction::RouteAction(NetModule& net, SdkState& state) : net_(net), state_(state) {}

void RouteAction::getServerList(Callback<const RouteInfo&> done, std::optional<std::int64_t> appId, std::string url) {
    auto& config = net_.config();
    SdkRequest request;
    request.url = std::move(url);
    request.data = {{"ActionId", actionInfo::getRouteActionId},
                    {"RetailId", config.getRetailId()},
                    {"Ver", config.getVersion()},
                    {"AppId", appId.value_or(config.getAppId())}};
    request.isDefErrAlert = true;
    auto& services = net_.services();
    // With the alert set, this listener hears network failures only (an answer that is not JSON among them).
    request.netErrorListener = Callback<const platform::HttpResponse&>(
        [&services, &config](const platform::HttpResponse&) { services.ui.toast(config.texts().text(kDataError)); },
        life_.owner());
    request.successListener = Callback<const json::object&>(
        [this, appId, done](const json::object& answer) {
            auto route = readRoute(answer);
            orderServers(route.Root.servers, net_.config().getIsHideUnknowServer(), net_.services().random);
            // A route requested by id must not replace the stored one or change the current
            // server.
            if (appId) {
                done(route);
                return;
            }
            storeRoute(std::move(route), done);
        },
        life_.owner());
    // The identity has to be added before the request is moved into the call below.
    net_.addIdentity(request);
    net_.proxyRequest_query(std::move(request), net_.userCenterAct(), {}, appId);
}

void RouteAction::storeRoute(RouteInfo route, Callback<const RouteInfo&> done) {
    // The local route is still read below, so it is passed here without a move.
    state_.setRoute(route);
    // With no servers the previous server id and info stay as they were; front() needs at least
    // one element.
    if (!route.Root.servers.empty()) {
        const auto firstId = route.Root.servers.front().id;
        state_.setServerId(firstId);
        // The server info is taken from the stored route, not from the local copy.
        if (auto* server = state_.getServerInfoById(firstId)) state_.setServerInfo(*server);
    }
    const bool ownAccounts = net_.config().getIsTobrinAccount() == 1;
    // An archive that already holds an account skips the query, and done is called at once.
    if (ownAccounts && net_.services().archive.accounts().empty()) {
        fetchAccountList(std::move(done));
        return;
    }
    done(*state_.getRoute());
}

void RouteAction::fetchAccountList(Callback<const RouteInfo&> done) {
    auto& config = net_.config();
    SdkRequest request;
    request.data = {
        {"ActionId", actionInfo::getAccountListActionId}, {"RetailId", config.getRetailId()}, {"isGetAllAccount", 0}};
    request.successListener = Callback<const json::object&>(
        [this, done](const json::object& answer) {
            const auto list = fromJson<AccountListAnswer>(answer);
            std::vector<AccountEntry> accounts;
            // The answer lists no value for the middle field, so it is left empty.
            for (const auto& user : list.UserList) accounts.push_back({user.Account, "", user.Status});
            auto& archive = net_.services().archive;
            // The whole list is replaced, which also happens when the answer names no users.
            archive.replaceAccounts(std::move(accounts));
            // An absent, null or false value leaves the archive's setting alone; anything else is
            // stored as text.
            if (list.isAllAccount && !list.isAllAccount->is_null() && *list.isAllAccount != false) {
                std::string value;
                jsondetail::readString(*list.isAllAccount, value);
                archive.setIsAllAccount(value);
            }
            done(*state_.getRoute());
        },
        life_.owner());
    // Without its account list the start still goes on: the list is fetched again at the next start.
    const auto failed = [this, done] {
        net_.services().ui.toast(net_.config().texts().text(kDataError));
        done(*state_.getRoute());
    };
    request.failListener = Callback<const json::object&>([failed](const json::object&) { failed(); }, life_.owner());
    request.netErrorListener =
        Callback<const platform::HttpResponse&>([failed](const platform::HttpResponse&) { failed(); }, life_.owner());
    net_.sendUserCenter(std::move(request));
}

// A refusal shows the server's own words and ends there, so its callers pass an empty again. A
// network failure hands again to the alert as the way to repeat the query.
void RouteAction::statusFailed(bool refused, const std::string& info, std::function<void()> again) {
    auto& ui = net_.services().ui;
    auto& texts = net_.config().texts();
    ui.toast(texts.text(kDataError));
    if (refused)
        ui.enterAlert(info);
    else
        ui.netAlert(texts.text("appNetError"), Callback<>(std::move(again), life_.owner()));
}

void RouteAction::getServersStatus(int mode, Callback<> done) {
    // Every mode other than 1 takes the single-server path, where done is dropped.
    if (mode == 1)
        allServersStatus(std::move(done));
    else
        currentServerStatus();
}

void RouteAction::TimerListener() { currentServerStatus(); }

void RouteAction::currentServerStatus() {
    SdkRequest request;
    request.noLoading = true;
    request.data = {{"ActionId", actionInfo::getServerStatusActionId}, {"ServerId", state_.getServerId().value_or("")}};
    request.successListener = Callback<const json::object&>(
        [this](const json::object& answer) {
            const auto states = fromJson<StateAnswer>(answer).StateInfo;
            // An answer without states ends the polling and changes nothing.
            if (states.empty()) return;
            const auto& first = states.front();
            // State 3 means maintenance: the query is repeated after 5000 ms and the route is left
            // as it is. Answers of 3, 3 and 1 start two timers, and then 1 is written.
            if (first.state == 3) {
                // The timer may fire after this object is gone, so the owner is checked before
                // this is used.
                net_.services().timers.after(kMaintenancePollMs, [this, alive = life_.owner()] {
                    if (alive.alive()) TimerListener();
                });
                return;
            }
            if (auto* route = state_.route())
                for (auto& server : route->Root.servers)
                    if (server.id == first.id) server.state = first.state;
        },
        life_.owner());
    request.failListener = Callback<const json::object&>(
        [this](const json::object& answer) { statusFailed(true, infoOf(answer), {}); }, life_.owner());
    request.netErrorListener = Callback<const platform::HttpResponse&>(
        [this](const platform::HttpResponse&) { statusFailed(false, {}, [this] { currentServerStatus(); }); },
        life_.owner());
    net_.sendUserCenter(std::move(request));
}

void RouteAction::allServersStatus(Callback<> done) {
    SdkRequest request;
    request.data = {{"ActionId", actionInfo::getServerStatusActionId}};
    request.successListener = Callback<const json::object&>(
        [this, done](const json::object& answer) {
            const auto states = fromJson<StateAnswer>(answer).StateInfo;
            // Servers absent from the answer keep their state, and entries for unknown ids are
            // ignored. If an id occurs twice, the later entry wins. Without a stored route nothing
            // is written, yet done is still called.
            if (auto* route = state_.route())
                for (auto& server : route->Root.servers)
                    for (const auto& entry : states)
                        if (entry.id == server.id) server.state = entry.state;
            done();
        },
        life_.owner());
    request.failListener = Callback<const json::object&>(
        [this](const json::object& answer) { statusFailed(true, infoOf(answer), {}); }, life_.owner());
    request.netErrorListener = Callback<const platform::HttpResponse&>(
        [this, done](const platform::HttpResponse&) {
            // The retry carries done along, so the caller is still answered when a later attempt
            // succeeds.
            statusFailed(false, {}, [this, done] { allServersStatus(done); });
        },
        life_.owner());
    net_.sendUserCenter(std::move(request));
}

}  // namespace ost::sdks
