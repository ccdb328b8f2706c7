// The side modes' share of the archive's sort settings.

#include "modules/campaign/sideModesWiring.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/court/findMod.hpp"
#include "session/registries/rankSortParts.hpp"

namespace ost::modules {

namespace {

/// A stored check flag: 1 when it reads as a number other than 0 or as true, else 0.
int storedFlag(const std::optional<json::value>& stored) {
    if (!stored || stored->is_null()) return 0;
    if (const auto* b = stored->if_bool()) return *b ? 1 : 0;
    return fromJson<std::int64_t>(*stored) != 0 ? 1 : 0;
}

}  // namespace

void connectSideModes(frame::Client& client, session::SessionHooks& hooks) {
    (void)hooks;
    frame::registered<session::RankSortParts>(client).add(
        {.collect =
             [&client](session::RankSort& sort) {
                 sort.checkFlagOneKeyFind = json::value(client.mod<FindMod>().getCheckFlag());
                 sort.instance_signal = client.mod<InstanceMod>().getSortFlag(false);
                 sort.instance_global = client.mod<InstanceMod>().getSortFlag(true);
             },
         .restore =
             [&client](const session::RankSort& sort) {
                 client.mod<FindMod>().setCheckFlag(storedFlag(sort.checkFlagOneKeyFind));
                 client.mod<InstanceMod>().restoreSortFlags(sort.instance_signal, sort.instance_global);
             }});
}

}  // namespace ost::modules
