/*
 * Ties the court's modules to the hook tables and registries through which other layers reach
 * them. The connecting functions store lambdas that hold the client by reference and ask it for
 * the module at each call, so nothing is looked up at connection time and the client must outlive
 * the tables. The role's attribute totals take a longer path: they add the ministers' sums to
 * whatever the lent children's hook returns. Lent hooks may be empty one by one, so a caller tests
 * a hook before calling it.
 */
#include "modules/court/courtHooks.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/registries/rankSortParts.hpp"
#include "session/registries/unlockCounts.hpp"

namespace ost::modules {

namespace {

/// The archive's check-box flag: present and not false counts as set.
int checkFlagOf(const std::optional<json::value>& stored) {
    if (!stored || stored->is_null()) return 0;
    if (const auto* b = stored->if_bool()) return *b ? 1 : 0;
    // The archive may hold a number instead of a boolean: 0 gives 0 and any other number, such as
    // 3, gives 1.
    return fromJson<std::int64_t>(*stored) != 0 ? 1 : 0;
}

}  // namespace

const CourtHooks& courtHooks(const frame::Client& client) {
    static const CourtHooks none;  // never written: an empty set of hooks
    // The result refers to the lent object itself, so a hook filled after this call is still seen
    // through the reference.
    const auto* lent = client.provided<CourtHooks>();
    return lent ? *lent : none;
}

// The list is written out by hand: a hook added to the struct needs its own line here, or its
// absence goes unreported.
std::vector<std::string> missingHooks(const CourtHooks& hooks) {
    std::vector<std::string> out;
    if (!hooks.getItemCount) out.emplace_back("getItemCount");
    if (!hooks.getItemCfg) out.emplace_back("getItemCfg");
    if (!hooks.clearFashionDressList) out.emplace_back("clearFashionDressList");
    if (!hooks.resetChildren) out.emplace_back("resetChildren");
    if (!hooks.addChildrenInfo) out.emplace_back("addChildrenInfo");
    if (!hooks.getChildrenNum) out.emplace_back("getChildrenNum");
    if (!hooks.getChildrenAttribute) out.emplace_back("getChildrenAttribute");
    if (!hooks.promptSensitiveWord) out.emplace_back("promptSensitiveWord");
    if (!hooks.firstGainedItem) out.emplace_back("firstGainedItem");
    return out;
}

// Fills four hooks and leaves the others as they were, so the bag's and screens' hooks may be set
// before or after.
void connectChildren(frame::Client& client, CourtHooks& hooks) {
    hooks.resetChildren = [&client] { client.mod<ChildrenMod>().init(); };
    hooks.addChildrenInfo = [&client](const json::value& child) {
        client.mod<ChildrenMod>().add_children_info(fromJson<Child>(child));
    };
    hooks.getChildrenNum = [&client] { return client.mod<ChildrenMod>().getChildrenNum(); };
    hooks.getChildrenAttribute = [&client] { return client.mod<ChildrenMod>().get_children_attribute(); };
}

void connectCourt(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks) {
    net.setWivesInfo = [&client](const std::vector<std::int64_t>& wives) {
        for (std::int64_t id : wives) client.mod<WivesMod>().setWivesInfo(id, "IsUnlock", 1);
    };
    hooks.unlockWife = [&client](std::int64_t id) { client.mod<WivesMod>().setWivesInfo(id, "IsUnlock", 1); };
    hooks.attributeTotals = [&client] {
        const AttributeSums ministers = client.mod<MinisterMod>().get_all_attribute();
        // Read at each call rather than at connection, so hooks lent later still count. Without a
        // children's hook the sum starts from zero totals and holds the ministers alone.
        const auto& children = courtHooks(client).getChildrenAttribute;
        session::AttributeTotals out = children ? children() : session::AttributeTotals{};
        out.total += ministers.total;
        for (int a = 0; a < 4; ++a) out.attrs[a] += ministers.attrs[a];
        return out;
    };
    // A chat portrait names a minister or a wife: its position (from 1) in their configurations.
    hooks.portraitPosition = [&client](char kind, std::int64_t id) -> std::optional<std::int64_t> {
        // The kind picks the list and the index is raised by one: in a list with ids 7 and 9, id 9
        // gives 2. An unknown id or kind falls through to nullopt.
        if (kind == 'C') {
            const auto list = client.mod<MinisterMod>().getCfdMinisterInfo();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].CounsellorId == id) return std::int64_t(i + 1);
        } else if (kind == 'B') {
            const auto list = client.mod<WivesMod>().getcfdWivesInfo();
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].BeautyId == id) return std::int64_t(i + 1);
        }
        return std::nullopt;
    };
    auto& counts = frame::registered<session::UnlockCounts>(client);
    counts.add(2, [&client] { return std::int64_t(client.mod<MinisterMod>().get_minister_UnLock().size()); });
    counts.add(4, [&client] { return std::int64_t(client.mod<WivesMod>().get_wives_unlock().size()); });
    counts.add(5, [&client] { return client.mod<ChildrenMod>().getChildrenNum(); });
    counts.add(6, [&client] { return client.mod<ChildrenMod>().getAdultChildrenNum(); });
    auto& timers = frame::registered<session::LoginTimeHandlers>(client);
    timers.add("login_wivesCall",
               [&client](const std::string& key) { client.mod<WivesMod>().loginTimeDataHandler(key); });
    timers.add("login_children_vitality",
               [&client](const std::string& key) { client.mod<ChildrenMod>().loginTimeDataHandler(key); });
    // Collect and restore mirror each other, so a flag added to one needs its counterpart in the
    // other. On restore, an absent sort condition becomes 1 and absent check flags become 0.
    frame::registered<session::RankSortParts>(client).add(
        {.collect =
             [&client](session::RankSort& sort) {
                 sort.ministerSorte = client.mod<MinisterMod>().getMinistersSortCondition();
                 sort.checkFlagUpgradeTen = json::value(client.mod<MinisterMod>().getCheckFlag());
                 sort.checkFlagOneKeyLove = json::value(client.mod<WivesMod>().getCheckFlag());
             },
         .restore =
             [&client](const session::RankSort& sort) {
                 client.mod<MinisterMod>().setMinistersSortCondition(int(sort.ministerSorte.value_or(1)));
                 client.mod<MinisterMod>().setCheckFlag(checkFlagOf(sort.checkFlagUpgradeTen));
                 client.mod<WivesMod>().setCheckFlag(checkFlagOf(sort.checkFlagOneKeyLove));
             }});
}

}  // namespace ost::modules
