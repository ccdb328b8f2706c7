#include "sdks/sdkModule/adapters.hpp"

#include <functional>
#include <utility>

#include "sdks/sdkModule/channelAdapters.hpp"
#include "sdks/sdkModule/oneStoreSamsung.hpp"
#include "sdks/sdkModule/sdkQq.hpp"
#include "sdks/sdkModule/sdkRevezar.hpp"
#include "sdks/sdkModule/storeAdapters.hpp"

namespace ost::sdks {
namespace {

using Make = std::unique_ptr<SdkAdapter> (*)(AdapterDeps);

template <class A>
std::unique_ptr<SdkAdapter> make(AdapterDeps deps) {
    return std::make_unique<A>(deps);
}

constexpr std::pair<std::string_view, Make> kAdapters[] = {
    {"sdks.sdkModule.sdk_apple", make<SdkApple>},
    {"sdks.sdkModule.sdk_google", make<SdkGoogle>},
    {"sdks.sdkModule.sdk_bazaar", make<SdkBazaar>},
    {"sdks.sdkModule.sdk_flexion", make<SdkFlexion>},
    {"sdks.sdkModule.sdk_onestore", make<SdkOneStore>},
    {"sdks.sdkModule.sdk_samsung", make<SdkSamsung>},
    {"sdks.sdkModule.sdk_qq", make<SdkQq>},
};

}  // namespace

std::unique_ptr<SdkAdapter> makeAdapter(std::string_view module, AdapterDeps deps) {
    for (const auto& [name, build] : kAdapters)
        if (name == module) return build(deps);
    if (const auto* row = channelRow(module)) return std::make_unique<SdkChannel>(deps, *row);
    return std::make_unique<SdkRevezar>(deps.ctx, deps.ui);
}

}  // namespace ost::sdks
