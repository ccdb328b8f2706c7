#pragma once
// The one door to the game server. Feature modules wrap their numbered actions in small `action<ID>` functions that
// end here; the session uses it for the key exchange (9999) and the token refresh (9998), and the out-of-game notice
// is fetched through it as `kOutNotice`. `actionForDistribute` reaches the region's distribution service without a
// session; `actionForLoop` starts the polling timers that every network clean-up cancels.
//
// Requests and answers are typed at this edge:
//
//     struct Claim { std::int64_t MailId = 0; };   JSON_FIELDS(Claim, MailId)
//     struct Claimed { std::vector<Item> Items; }; JSON_FIELDS(Claimed, Items)
//     mod<NetProtocol>().action<Claimed>(12113, Claim{id}, {[this](const Claimed& c) { ... }, owner()});
//
// The callback runs once, from a later frame, after the status policy and what rides on every answer; the refusal
// callback receives the inner answer of a refusal (Code 1). Callbacks whose owner has ended are not called.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"
#include "platform/time/scheduler.hpp"
#include "session/net/netRecords.hpp"

namespace ost::session {

/// The request of an action that sends no fields of its own.
struct NoFields {};
JSON_FIELDS(NoFields)
inline constexpr NoFields kNoFields{};

struct DistributeParams {
    ActionId actionId = 0;
    json::object data;
    std::optional<int> RegionId;  ///< the region in use when absent (positions count from 1)
    AnswerCallback callBackFunc;
    RefusalCallback errorCallBackFunc;
};

class NetProtocol : public frame::Module {
public:
    static constexpr const char* kDistributeVersion = "1.8";

    /// A numbered action (or `kOutNotice`) with the caller's own fields; the common session fields are added.
    void action(ActionId id, json::object request, AnswerCallback callback, RefusalCallback errorCallback = {});

    /// The typed form: the request is any JSON_FIELDS struct (or json::object), the answer is read leniently.
    template <class Answer, class Request>
    void action(ActionId id, const Request& request, Callback<const Answer&> callback,
                RefusalCallback errorCallback = {}) {
        json::value fields = toJson(request);
        const Owner owner = callback.owner();
        action(id, fields.is_object() ? std::move(fields.get_object()) : json::object{},
               AnswerCallback([cb = std::move(callback)](const json::value& v) { cb(fromJson<Answer>(v)); }, owner),
               std::move(errorCallback));
    }

    void actionForDistribute(DistributeParams params);

    /// A repeating timer for a polling action; every network clean-up cancels it.
    platform::TimerHandle actionForLoop(double delayMs, std::function<void()> listener, int iterations);
    void cancelLoopAction();
    std::size_t loopTimers() const;

    /// The request record that `action` hands on (for the envelope and its tests).
    NetRequestPtr buildRequest(ActionId id, json::object request, AnswerCallback callback,
                               RefusalCallback errorCallback);

private:
    void addCommonFields(json::object& data, ActionId id) const;
    bool answerFromMock(const NetRequestPtr& request);
    std::vector<platform::TimerHandle> loops_;
};

}  // namespace ost::session
