/*
 * Connects the economy modules to hooks of the network and session layers, and reports which of
 * the economy's own hooks are unset. The connected functions look up their module through the
 * client on each call instead of keeping a reference to it.
 */
#include "modules/economy/economyHooks.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/registries/loginTimeHandlers.hpp"

namespace ost::modules {

// Each hook is tested by hand, so a new field in EconomyHooks needs its own line here or its
// absence goes unnoticed.
std::vector<std::string> missingHooks(const EconomyHooks& hooks) {
    std::vector<std::string> out;
    if (!hooks.promptSensitiveWord) out.emplace_back("promptSensitiveWord");
    if (!hooks.updateInfo) out.emplace_back("updateInfo");
    // Tests only that the function is set; calling it may still give null.
    if (!hooks.sdk) out.emplace_back("sdk");
    if (!hooks.exchangeRedPoint) out.emplace_back("exchangeRedPoint");
    if (!hooks.isInAuditServer) out.emplace_back("isInAuditServer");
    if (!hooks.setChildRefreshTime) out.emplace_back("setChildRefreshTime");
    if (!hooks.createRewardPrompt) out.emplace_back("createRewardPrompt");
    if (!hooks.cashPackAward) out.emplace_back("cashPackAward");
    if (!hooks.flyText) out.emplace_back("flyText");
    if (!hooks.vipUpgrade) out.emplace_back("vipUpgrade");
    return out;
}

void connectEconomy(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks) {
    // The client is captured by reference and must outlive the hooks.
    net.setCurrRewardData = [&client](const std::vector<session::RemainItem>& entries) {
        client.mod<ItemMod>().setCurrRewardData(entries);
    };
    hooks.setUniversalItemBaseUrl = [&client](const std::string& url) {
        client.mod<ItemMod>().setUniversalItemBaseUrl(url);
    };
    hooks.setGovernmentOverTime = [&client](std::int64_t time) { client.mod<GovernmentMod>().setOverTime(time); };
    frame::registered<session::LoginTimeHandlers>(client).add(
        GovernmentMod::kLoginKey,
        [&client](const std::string& key) { client.mod<GovernmentMod>().loginTimeDataHandler(key); });
}

}  // namespace ost::modules
