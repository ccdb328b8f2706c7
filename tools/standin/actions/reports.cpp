// What the client reports and the server only keeps: error logs (checked, then uploaded), install and event
// tracking, and push tokens. Each lands in the store's journal.

#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions {
namespace {

// The log agent answers its check with 1402 and an upload with 1.
json::object logCheck(Call&) { return {{"stat", 1402}}; }

json::object logUpload(Call& call) {
    json::object entry = call.data;
    call.store.record("errorLog", call.now, entry);
    return {{"stat", 1}};
}

// Tracking answers `status` 1, or the client sends the report again.
json::object trackActivation(Call& call) {
    call.store.record("activation", call.now, call.data);
    return {{"status", 1}};
}

json::object trackEvent(Call& call) {
    call.store.record("event", call.now, call.data);
    return {{"status", 1}};
}

json::object pushToken(Call& call) {
    if (call.text("token").empty()) return {{"stat", 0}, {"Info", "no token"}};
    call.store.record("pushToken", call.now, call.data);
    return {{"stat", 1}};
}

}  // namespace

void reports(Registry& registry) {
    registry.action("errorLog", "1402", logCheck);
    registry.action("errorLog", "1400", logUpload);
    registry.action("tracking", "active_event", trackActivation);
    registry.action("tracking", "custom_event", trackEvent);
    registry.action("push", "1432", pushToken);
}

}  // namespace ost::standin::actions
