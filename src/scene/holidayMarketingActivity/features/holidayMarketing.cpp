// The holiday marketing activities: the three configurations by name, and their screens.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/holidayMarketingMod.hpp"
#include "scene/holidayMarketingActivity/marketingScreens.hpp"

namespace ost::features {

namespace {

/// The configurations of a kind as the module's setters take them: a list.
json::array listOf(const json::object& cfgs) {
    json::array out;
    for (const auto& kv : cfgs) out.push_back(kv.value());
    return out;
}

}  // namespace

void holidayMarketing(frame::FeatureRegistry& registry) {
    using modules::HolidayMarketingMod;
    auto& client = registry.client();
    const auto connect = [&client](const char* name, void (HolidayMarketingMod::*set)(const json::value&)) {
        modules::connectActivityKind(
            client, name,
            [set](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
                (c.mod<HolidayMarketingMod>().*set)(listOf(cfgs));
            },
            false);
    };
    connect("MarketingLoginActivity", &HolidayMarketingMod::setLoginActivity);
    connect("MarketingGroupBuyActivity", &HolidayMarketingMod::setGroupBuyActivity);
    connect("MarketingTurntableActivity", &HolidayMarketingMod::setTurntableActivity);
    scene::holidayMarketingActivity::defineMarketingScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
