#pragma once
// The whole life of a request between its record and the caller's callback, one policy for every action: the
// loading mark and the back key, sending, dropping answers of an earlier login, the network log, the outer status,
// the retry ladder, the token refresh with held-back requests, deciphering and unpacking, the inner answer code,
// what rides on every answer, and the hand-over. When the session cannot go on, `reLoginBox` stops all network
// activity and offers a fresh login.
//
// What callers may rely on:
// - Nothing completes inside `callFunc`: the earliest answer, refusal or failure comes from a later frame.
// - The callback receives `Data` of a success, the whole inner answer of an unknown code, or the outer envelope for
//   the key exchange, the token refresh and the notice; the refusal callback receives the inner answer of Code 1.
// - Answers and inner texts are capped (`kMaxAnswerBytes`, `kMaxInnerBytes`); an excess counts as a failed request.
// - Logs never hold `Token`, `jwt`, `Sess` or the session key.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "platform/net/http.hpp"
#include "session/net/netRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::session {

/// Unpacked inner answers larger than this count as a failed request.
inline constexpr std::size_t kMaxInnerBytes = std::size_t(32) << 20;
/// The failure counter stops one above the last retry.
inline constexpr int kMaxFailures = 6;

class DataNetMod : public frame::Module {
public:
    /// Sends a record and handles its answer; also resends the same record.
    void callFunc(NetRequestPtr request);
    /// A request with loading: no `notLoading` and an action outside `NO_LOADING`.
    bool getLoadingFlag(const NetRequest& request) const;
    /// True when the answer is to be read on; false when the status policy has taken over. Writes the status back
    /// into the envelope as a number.
    bool connecttionCodeJudge(json::object& envelope, const NetRequestPtr& request);
    /// The retry ladder for one failed request.
    void reRequest(NetRequestPtr request);
    /// Ends the session with the relogin box showing `code`.
    void reLoginBox(std::string code);
    /// Stops the push channel, every request in flight, the loop timers and the loading marks.
    void cleanNetWork();
    /// Applies `RemainList`, `RedPoint` and `Extra` of a result record.
    void serverUpToData(const json::object& result);

    int failureCount() const { return failures_; }
    bool refreshing() const { return refreshing_; }
    std::size_t heldBack() const { return held_.size(); }
    const json::array& pendingCfgCodes() const { return pendingCfgCodes_; }

protected:
    void onLogout() override;

private:
    struct Answer;
    NetServices& services() const;
    const NetHooks& hooks() const { return services().hooks; }
    void send(const NetRequestPtr& request, double startMs);
    /// Runs `fn` on the next frame, unless this module has been released by then.
    void nextFrame(std::function<void()> fn);
    void onAnswer(const NetRequestPtr& request, double startMs, const platform::HttpResponse& response);
    void onTransportFailure(const NetRequestPtr& request, double elapsed, const platform::HttpResponse& response);
    void onTokenExpired(const NetRequestPtr& request, std::int64_t stat);
    void onNewJwt(bool gotToken);
    /// The inner answer text, deciphered and unpacked as the build sends it; nullopt when it cannot be read.
    enum class Inner { Ok, Unreadable, TooLarge };
    Inner innerText(const NetRequest& request, const json::object& envelope, std::string& out) const;
    /// Picks the result by the inner code; nullopt when the answer ends here.
    std::optional<json::value> chooseResult(const NetRequestPtr& request, const json::object& envelope,
                                            const std::string& inner);
    bool forcedUpdateDue(const json::object& result) const;
    void applyClockAndOnlineTime(const json::value& result);
    void handOver(const NetRequestPtr& request, json::value result);
    void addPendingCodes(const json::object& cfgs);
    void logLine(ActionId id, std::string_view what, double elapsed, const json::value& detail) const;

    int failures_ = 0;
    /// Requests with loading sent and not yet answered: each holds the back key until its answer.
    int loadingUnderWay_ = 0;
    bool refreshing_ = false;
    std::map<std::string, NetRequestPtr> held_;
    json::array pendingCfgCodes_;
};

}  // namespace ost::session
