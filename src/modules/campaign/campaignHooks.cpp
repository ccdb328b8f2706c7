/*
 * Connects the campaign's modules to the network and the session by filling hooks and registering
 * callbacks. Nothing is computed while connecting: each callback fetches its module from the
 * client when it runs, and so sees the state of that moment. The callbacks hold the client by
 * reference, so it must outlive them. Screen hooks are also looked up on use, which lets the
 * launcher lend them after connectCampaign has run.
 */
#include "modules/campaign/campaignHooks.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/registries/rankSortParts.hpp"
#include "session/registries/unlockCounts.hpp"

namespace ost::modules {

namespace {

constexpr int kChaptersCleared = 3;
constexpr int kCountriesUnlocked = 7;

/// The archive's check-box flag: present and not false counts as set.
int checkFlagOf(const std::optional<json::value>& stored) {
    // A missing or null value is 0, a boolean stands for itself, and other values are read as an
    // integer, so 2 gives 1 and 0 gives 0.
    if (!stored || stored->is_null()) return 0;
    if (const auto* b = stored->if_bool()) return *b ? 1 : 0;
    return fromJson<std::int64_t>(*stored) != 0 ? 1 : 0;
}

void connectMainTask(frame::Client& client, session::NetHooks& net) {
    net.checkMainTaskComplete = [&client](std::int64_t progress) {
        auto& tasks = client.mod<MainTaskMod>();
        const auto* task = tasks.currentTask();
        const auto& banner = campaignHooks(client).showTaskBanner;
        // Without a current task, a lent banner or enough progress, nothing is shown.
        if (!task || !banner || !tasks.reachesTarget(progress)) return;
        const auto& texts = client.dictionaries();
        banner(std::string(texts.langFile("MainTaskScene_MainTaskCompleteDialog_Tip")),
               std::to_string(task->MainTaskId) + "." + task->Name);
    };
    net.setMainTaskServerData = [&client](const session::AnswerExtra& extra) {
        client.mod<MainTaskMod>().setMainTaskServerData(extra);
    };
}

}  // namespace

const CampaignHooks& campaignHooks(const frame::Client& client) {
    // Static, because callers receive a reference that has to stay valid after the return.
    static const CampaignHooks none;  // never written: an empty set of hooks
    const auto* lent = client.provided<CampaignHooks>();
    return lent ? *lent : none;
}

// The list is kept by hand: a hook added to CampaignHooks needs its own line here to be reported.
std::vector<std::string> missingHooks(const CampaignHooks& hooks) {
    std::vector<std::string> out;
    if (!hooks.showTaskBanner) out.emplace_back("showTaskBanner");
    if (!hooks.showYoungPlayerInfo) out.emplace_back("showYoungPlayerInfo");
    return out;
}

void connectCampaign(frame::Client& client, session::NetHooks& net, session::SessionHooks& /*hooks*/) {
    connectMainTask(client, net);
    auto& counts = frame::registered<session::UnlockCounts>(client);
    // The chapter in progress is not cleared yet, so a first id of 4 counts as 3.
    counts.add(kChaptersCleared, [&client] { return std::get<0>(client.mod<StageMod>().getThreeId()) - 1; });
    counts.add(kCountriesUnlocked, [&client] { return client.mod<TributeMod>().getUnlockCountryNum(); });
    frame::registered<session::LoginTimeHandlers>(client).add(
        ManageAssetsMod::kTimerKey,
        [&client](const std::string& key) { client.mod<ManageAssetsMod>().loginTimeDataHandler(key); });
    frame::registered<session::RankSortParts>(client).add(
        {.collect =
             [&client](session::RankSort& sort) {
                 auto& stage = client.mod<StageMod>();
                 sort.stage = stage.getSortFlag();
                 sort.stageTransiton = stage.getIsFirstTime();
                 sort.isOneKeyPush = json::value(stage.getIsOneKeyPush());
             },
         .restore =
             [&client](const session::RankSort& sort) {
                 auto& stage = client.mod<StageMod>();
                 // An absent stage flag leaves the module's value alone, whereas the two below
                 // fall back to true and 0.
                 if (sort.stage) stage.setSortFlag(*sort.stage);
                 stage.setIsFirstTime(sort.stageTransiton.value_or(true));
                 stage.setIsOneKeyPush(checkFlagOf(sort.isOneKeyPush));
             }});
}

}  // namespace ost::modules
