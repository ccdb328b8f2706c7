/*
 * Sends server actions and hands each answer on, either as an object or as it came. The wrapping
 * callback takes over the owner of the caller's callback, which has to be read before that one is
 * moved into the lambda.
 */
#include "modules/activities/recordAnswer.hpp"

namespace ost::modules {

void sendForRecord(session::NetProtocol& net, std::int64_t id, json::object request,
                   Callback<const json::object&> handle, session::RefusalCallback onRefused) {
    const Owner who = handle.owner();
    net.action(session::ActionId(id), std::move(request),
               Callback<const json::value&>(
                   [handle = std::move(handle)](const json::value& answer) {
                       // Static, so the reference given to `handle` does not dangle once the
                       // lambda returns.
                       static const json::object empty;
                       const auto* a = answer.if_object();
                       handle(a ? *a : empty);
                   },
                   who),
               std::move(onRefused));
}

void sendPassOn(session::NetProtocol& net, std::int64_t id, json::object request, Callback<const json::value&> done) {
    const Owner who = done.owner();
    net.action(session::ActionId(id), std::move(request),
               Callback<const json::value&>([done = std::move(done)](const json::value& a) { done(a); }, who));
}

}  // namespace ost::modules
