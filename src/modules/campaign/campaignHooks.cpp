#include "modules/campaign/campaignHooks.hpp"

#include "frame/client.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "modules/court/manageAssetsMod.hpp"

namespace ost::modules {

namespace {

constexpr int kChaptersCleared = 3;
constexpr int kCountriesUnlocked = 7;

/// The archive's check-box flag: present and not false counts as set.
int checkFlagOf(const std::optional<json::value>& stored) {
    if (!stored || stored->is_null()) return 0;
    if (const auto* b = stored->if_bool()) return *b ? 1 : 0;
    return fromJson<std::int64_t>(*stored) != 0 ? 1 : 0;
}

void connectMainTask(frame::Client& client, session::NetHooks& net) {
    net.checkMainTaskComplete = [&client](std::int64_t progress) {
        auto& tasks = client.mod<MainTaskMod>();
        const auto* task = tasks.currentTask();
        const auto& banner = campaignHooks(client).showTaskBanner;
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
    static const CampaignHooks none;  // never written: an empty set of hooks
    const auto* lent = client.provided<CampaignHooks>();
    return lent ? *lent : none;
}

std::vector<std::string> missingHooks(const CampaignHooks& hooks) {
    std::vector<std::string> out;
    if (!hooks.showTaskBanner) out.emplace_back("showTaskBanner");
    if (!hooks.showYoungPlayerInfo) out.emplace_back("showYoungPlayerInfo");
    return out;
}

void connectCampaign(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks) {
    connectMainTask(client, net);
    hooks.unlockValue = [&client, before = hooks.unlockValue](int kind) -> std::int64_t {
        if (kind == kChaptersCleared) return std::get<0>(client.mod<StageMod>().getThreeId()) - 1;
        if (kind == kCountriesUnlocked) return client.mod<TributeMod>().getUnlockCountryNum();
        return before ? before(kind) : 0;
    };
    hooks.loginTimeDataHandler = [&client, before = hooks.loginTimeDataHandler](const std::string& key) {
        if (key == ManageAssetsMod::kTimerKey)
            client.mod<ManageAssetsMod>().loginTimeDataHandler(key);
        else if (before)
            before(key);
    };
    hooks.collectRankSort = [&client, before = hooks.collectRankSort] {
        session::RankSort sort = before ? before() : session::RankSort{};
        auto& stage = client.mod<StageMod>();
        sort.stage = stage.getSortFlag();
        sort.stageTransiton = stage.getIsFirstTime();
        sort.isOneKeyPush = json::value(stage.getIsOneKeyPush());
        return sort;
    };
    hooks.restoreRankSort = [&client, before = hooks.restoreRankSort](const session::RankSort& sort) {
        if (before) before(sort);
        auto& stage = client.mod<StageMod>();
        if (sort.stage) stage.setSortFlag(*sort.stage);
        stage.setIsFirstTime(sort.stageTransiton.value_or(true));
        stage.setIsOneKeyPush(checkFlagOf(sort.isOneKeyPush));
    };
}

}  // namespace ost::modules
