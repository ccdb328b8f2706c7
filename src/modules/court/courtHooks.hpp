#pragma once
// What the court needs of its neighbours, and what it gives the layers below.
//
// `CourtHooks` are the calls into features that the court does not own (the bag, worn dresses, the children): the
// launcher fills one and lends it to the client (`client.provide(hooks)`); an empty hook leaves its part out (no item
// is held, no child exists), and `missingHooks` names the empty ones so that a test can prove none is left out.
//
// `connectCourt` fills the session's and the network's hooks that the court answers: the attribute totals of the
// role's power, the unlock counts of ministers and beauties, and the beauties that an answer unlocks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "session/net/netServices.hpp"
#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// What the court reads of an item's configuration.
struct CourtItemCfg {
    std::string Name;
    std::int64_t Type2 = 0;
    std::int64_t AddNum = 0;
};

struct CourtHooks {
    // The bag.
    /// The count held of an item; 0 for one not held.
    std::function<std::int64_t(std::int64_t itemId)> getItemCount;
    /// The item's configuration; nullopt for an item without one.
    std::function<std::optional<CourtItemCfg>(std::int64_t itemId)> getItemCfg;
    /// Replaces the list of worn dresses with an empty one (a minister lending its figure takes them off).
    std::function<void()> clearFashionDressList;

    // The children, whose records the court's login order reaches and whose attributes count in the power.
    /// Rebuilds the children's records from the login record; runs after the ministers' and before the power.
    std::function<void()> resetChildren;
    /// Hands a child born to a beauty to the children's records.
    std::function<void(const json::value& child)> addChildrenInfo;
    std::function<std::int64_t()> getChildrenNum;
    /// The children's attribute totals, added to the ministers' in the role's power.
    std::function<session::AttributeTotals()> getChildrenAttribute;

    // The screens' and the bag's services that the children's answers use.
    /// Tells the player which words of a name are refused.
    std::function<void(const std::vector<std::string>& words)> promptSensitiveWord;
    /// The first item gained with the last answer; nullopt when it brought none.
    std::function<std::optional<session::RemainItem>()> firstGainedItem;
};

/// Fills the children's hooks from the court's own children module.
void connectChildren(frame::Client& client, CourtHooks& hooks);

/// The hooks lent to `client`; empty ones when none were lent.
const CourtHooks& courtHooks(const frame::Client& client);

/// The names of the hooks that are empty.
std::vector<std::string> missingHooks(const CourtHooks& hooks);

/// Fills `attributeTotals`, `unlockWife` and `portraitPosition` of the session and `setWivesInfo` of the network,
/// and registers with the client the unlock counts of kinds 2, 4, 5 and 6, the login-time handlers of the beauties
/// and the children and the court's part of the archive's sort flags. Each reaches the module of the session in
/// force.
void connectCourt(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks);

}  // namespace ost::modules
