/*
 * Answers small questions about a request for the rest of the network code: which handling lists
 * hold its action id, which id it carries, and how its JSON looks without credentials. Lookups
 * scan constant arrays and the stripped copy is built fresh, so nothing here keeps state or
 * changes its input.
 */
#include "session/net/netRecords.hpp"

#include <algorithm>
#include <array>

namespace ost::session {

namespace {
constexpr std::array<ActionId, 8> NO_LOADING{12311, 11815, 15000, 9100, 18242, 18220, 19203, 18404};
constexpr std::array<ActionId, 8> NO_PROMPT{12311, 12404, 15000, 9100, 18121, 18129, 18242, 18220};
constexpr std::array<ActionId, 7> NO_RETRY{15000, 12311, 11815, 9100, 18242, 18220, 11661};
constexpr std::array<std::string_view, 4> kCredentials{"Token", "jwt", "Sess", "SK"};

template <std::size_t N>
bool contains(const std::array<ActionId, N>& list, ActionId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

std::string actionText(ActionId id) { return id == kOutNotice ? std::string("outNotice") : std::to_string(id); }

bool inNoLoading(ActionId id) { return contains(NO_LOADING, id); }
bool inNoPrompt(ActionId id) { return contains(NO_PROMPT, id); }
bool inNoRetry(ActionId id) { return contains(NO_RETRY, id); }

// A distribution request is settled first because its `data` is the body to send, not the common
// request table. Otherwise a missing `actionid` falls back to the record's own, and the text
// "outNotice" becomes 0.
ActionId requestActionId(const NetRequest& request) {
    if (request.isDistribute) return request.actionid;
    const auto* id = request.data.if_contains("actionid");
    if (!id) return request.actionid;
    if (id->is_string() && id->get_string() == "outNotice") return kOutNotice;
    return fromJson<ActionId>(*id);
}

json::value withoutCredentials(const json::value& value) {
    if (const auto* obj = value.if_object()) {
        json::object out;
        for (const auto& kv : *obj) {
            // Keys must match exactly, case included: {"a":{"jwt":"x","n":1}} comes back as
            // {"a":{"n":1}}.
            const bool secret = std::find(kCredentials.begin(), kCredentials.end(), kv.key()) != kCredentials.end();
            if (!secret) out[kv.key()] = withoutCredentials(kv.value());
        }
        return out;
    }
    if (const auto* arr = value.if_array()) {
        json::array out;
        for (const auto& e : *arr) out.push_back(withoutCredentials(e));
        return out;
    }
    return value;
}

}  // namespace ost::session
