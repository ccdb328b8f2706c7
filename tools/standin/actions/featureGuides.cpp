// The feature guides a role has seen (18100): one bit per guide in the role's `SysGuid`, bit n - 1 for guide n.
// The main task board and the map's entry steps mark the beauty guides with it.

#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kFirstGuide = 1, kLastGuide = 63;

json::object markSeen(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const std::int64_t id = call.number("SysId");
    if (id < kFirstGuide || id > kLastGuide) return refused(call, "引导不存在", "There is no such guide.");
    auto record = game::roleRecord(call, *role);
    auto& data = record["RoleData"].as_object();
    std::int64_t bits = 0;
    if (const auto* v = data.if_contains("SysGuid")) jsondetail::readInteger(*v, bits);
    bits |= std::int64_t(1) << (id - 1);
    data["SysGuid"] = bits;
    game::saveRoleRecord(call, *role, record);
    return done({{"SysGuid", bits}});
}

}  // namespace

void featureGuides(Registry& registry) { registry.action(game::kService, "18100", markSeen); }

}  // namespace ost::standin::actions
