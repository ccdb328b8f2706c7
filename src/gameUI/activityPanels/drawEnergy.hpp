#pragma once
// The energy strip of an activity with an energy resource: the energy as "current/limit", one point regained per
// period on the server clock (written back through the owner's accessors), the time to the next point while the
// energy is 0, and a plus button that leads to the food shop. Its countdown lives in the deadline list under the
// strip's key and ends with the strip.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::gameUI::activityUi {

struct EnergyUpdate {
    bool isUseItem = false;
};

struct EnergyOptions {
    platform::Ref<platform::Group> parent;  ///< required
    std::string timerKey;
    std::function<std::int64_t()> getLastRecoveryTime;
    std::function<void(std::int64_t)> setLastRecoveryTime;
    std::function<std::int64_t()> getVitality;
    std::function<void(std::int64_t)> setVitality;
    std::int64_t cdTime = 0;
    std::int64_t energyLimit = 0;
    std::int64_t itemId = 0;
    std::function<void()> onClickFoodShop;
    std::function<void(const EnergyUpdate&)> updateListener;
    bool noAdd = false;  ///< display only: no regained points are credited
};

class EnergyStrip : public platform::Group {
public:
    explicit EnergyStrip(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> textGroup;
    platform::Ref<platform::Text> txtEnergy;

    /// Redraws the energy and restarts the countdown to full recovery.
    void updateEnergy(const EnergyUpdate& update = {});
    void build(EnergyOptions options);

private:
    void tick();
    EnergyOptions o_;
};

/// The strip, already inserted into `parent`; nothing without a parent.
platform::Ref<EnergyStrip> drawEnergy(EnergyOptions options);

}  // namespace ost::gameUI::activityUi
