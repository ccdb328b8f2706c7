/*
 * Backs the network layer's transport interfaces with the platform's HTTP and TCP clients and
 * gives access to the services lent to the client. `HttpRequester` keeps the tokens of requests it
 * started, adding one on start and dropping it on answer or cancel, so that `cancelRequest` stops
 * its own requests and leaves others on the same `HttpClient` alone. TCP connections pass straight
 * through without such a list.
 */
#include "session/net/netServices.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "frame/client.hpp"

namespace ost::session {

Token HttpRequester::request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) {
    // The token is known only once the request has started; the answer comes from a later pump, after it is set.
    auto token = std::make_shared<Token>();
    // Taken before `done` is moved into the wrapper, which has to carry the same owner.
    const Owner owner = done.owner();
    *token = http_.request(std::move(request),
                           Callback<const platform::HttpResponse&>(
                               [this, token, done = std::move(done)](const platform::HttpResponse& response) {
                                   // Dropped before `done` runs, so a `cancelRequest` made inside
                                   // it no longer names this request.
                                   std::erase(started_, *token);
                                   done(response);
                               },
                               owner));
    started_.push_back(*token);
    return *token;
}

void HttpRequester::cancel(Token token) {
    std::erase(started_, token);
    http_.cancel(token);
}

void HttpRequester::cancelRequest() {
    // The list is taken out first, so the loop walks a local one that nothing else alters; `clear`
    // is there because a moved-from vector has no guaranteed content.
    auto all = std::move(started_);
    started_.clear();
    for (Token t : all) http_.cancel(t);
}

Token TcpSockets::connect(std::string host, int port, Callback<const platform::TcpEvent&> onEvent) {
    return tcp_.connect(std::move(host), port, std::move(onEvent));
}

NetServices& netServices(const frame::Client& client) {
    auto* services = client.provided<NetServices>();
    if (!services) throw std::logic_error("the network's services were not lent to the client");
    return *services;
}

std::vector<std::string> missingHooks(const NetHooks& h) {
    std::vector<std::string> missing;
    // Generic because the hooks have different signatures; each is only tested for being empty. A
    // hook added to `NetHooks` needs its own line below to be reported.
    const auto check = [&missing](const auto& fn, const char* name) {
        if (!fn) missing.emplace_back(name);
    };
    check(h.identity, "identity");
    check(h.getNewJwt, "getNewJwt");
    check(h.handleLogout, "handleLogout");
    check(h.currentScene, "currentScene");
    check(h.pushAddress, "pushAddress");
    check(h.tChatShield, "tChatShield");
    check(h.serverMusicUrl, "serverMusicUrl");
    check(h.shareFacts, "shareFacts");
    check(h.showLoading, "showLoading");
    check(h.removeLoading, "removeLoading");
    check(h.cleanLoading, "cleanLoading");
    check(h.netErrorBox, "netErrorBox");
    check(h.reLoginPopBox, "reLoginPopBox");
    check(h.prompt, "prompt");
    check(h.promptKey, "promptKey");
    check(h.backKeyDisabled, "backKeyDisabled");
    check(h.netTestWaiting, "netTestWaiting");
    check(h.netTestRetry, "netTestRetry");
    check(h.setCurrRewardData, "setCurrRewardData");
    check(h.refreshRedPoint, "refreshRedPoint");
    check(h.check_red_dot, "check_red_dot");
    check(h.setWivesInfo, "setWivesInfo");
    check(h.checkMainTaskComplete, "checkMainTaskComplete");
    check(h.setMainTaskServerData, "setMainTaskServerData");
    check(h.setOnlineTime, "setOnlineTime");
    check(h.settingsCacheStart, "settingsCacheStart");
    check(h.getUpdateState, "getUpdateState");
    check(h.mockAnswer, "mockAnswer");
    return missing;
}

}  // namespace ost::session
