// The feature modules' hooks: what the economy, the court and the campaign need of the layers above. What they answer
// of the session's and the network's hooks, they connect from their own feature files (`session::HookConnections`).

#include "frame/globalGroup.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "launcher/wiring.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerOffers.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "scene/login/antiAddiction.hpp"
#include "session/login/antiAddictionLogic.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"

namespace ost::launcher {

void Wiring::connectFeatures() {
    economy_.promptSensitiveWord = [this](const std::vector<std::string>& words) { login_.promptSensitiveWord(words); };
    economy_.updateInfo = [this] {
        const auto& info = client_.mod<session::LoginMod>().getData().updateInfo;
        return info ? fromJson<modules::UpdateInfo>(toJson(*info)) : modules::UpdateInfo{};
    };
    economy_.sdk = [this] { return sdk_.get(); };
    economy_.isInAuditServer = [this] {
        const auto& root = client_.globalGroup();
        return root.isInIosAuditServer || root.isInAndroidAuditServer;
    };
    // A credited order restarts the vitality clocks of the young children that it names.
    economy_.setChildRefreshTime = [this](std::int64_t childId, std::int64_t refreshTime) {
        for (auto* child : client_.mod<modules::ChildrenMod>().getYoungList())
            if (child && child->ChildId == childId) child->LastRefreshTimeUnix = refreshTime;
    };
    // A store purchase lights a minister exchange's hint while that exchange shows it.
    economy_.exchangeRedPoint = [this](int exchangeType) {
        if (exchangeType == 3) return client_.mod<modules::MarshalMinisterMod>().isRedPoint();
        return client_.mod<modules::PaidMinisterMod>().isRedPoint(exchangeType);
    };
    // A credited order is presented by the shared reward banner and the effects library's flying text, in the root
    // group, so that a logout takes the text away with the session.
    // The banner stands on the stage, above every screen: in a right-to-left language it turns as a screen does,
    // since nothing above it does, so that its texts read as written.
    economy_.createRewardPrompt = [](std::function<void()> next) {
        const auto prompt = gameUI::gameUi::createRewardPrompt({.listener = std::move(next)});
        if (auto* p = prompt.get(); p && !frame::reverseUI::mirroredAbove(*p)) frame::reverseUI::reverseUI(*p);
    };
    economy_.cashPackAward = [](std::function<void()> next) {
        scene::allianceScene::initCashPackAwardDialog(std::move(next));
    };
    economy_.flyText = [this](const std::string& text, std::function<void()> ended) {
        gameUI::gameUi::animations().show_fly_text(
            {.text = text, .group = client_.globalGroup().group(), .listener = std::move(ended)});
    };
    // A raised VIP level is told by a flying line over the screen.
    economy_.vipUpgrade = [this](std::int64_t levelBefore) {
        const auto level = client_.mod<session::RoleMod>().getRoleVIPLv();
        if (level <= levelBefore) return;
        gameUI::gameUi::animations().show_fly_text(
            {.text = toolkit::langFill("RechargeScene_Txt_VipUp", {{"lv", level}}),
             .group = client_.globalGroup().group()});
    };
    client_.provide(economy_);

    court_.getItemCount = [this](std::int64_t id) { return client_.mod<modules::ItemMod>().getItemCount(id); };
    court_.getItemCfg = [this](std::int64_t id) -> std::optional<modules::CourtItemCfg> {
        const auto* cfg = client_.mod<modules::ItemMod>().getItemCfg(id);
        if (!cfg) return std::nullopt;
        return modules::CourtItemCfg{.Name = cfg->Name, .Type2 = cfg->Type2, .AddNum = cfg->AddNum};
    };
    modules::connectChildren(client_, court_);
    court_.promptSensitiveWord = [this](const std::vector<std::string>& words) { login_.promptSensitiveWord(words); };
    court_.firstGainedItem = [this]() -> std::optional<session::RemainItem> {
        const auto& gains = client_.mod<modules::ItemMod>().getTempItemData();
        if (gains.empty()) return std::nullopt;
        return session::RemainItem{.ItemId = gains.front().ItemId, .Num = gains.front().Num};
    };
    client_.provide(court_);

    // The title and the task's numbered name stand on two lines of the lace banner.
    campaign_.showTaskBanner = [](const std::string& title, const std::string& text) {
        toolkit::common::lacePrompt({.title = title, .tips = text});
    };
    // A minor's account sees the anti-addiction information pop-up, unless it shows already.
    campaign_.showYoungPlayerInfo = [this] {
        if (youngInfo_ || !client_.mod<session::AntiAddictionLogic>().getIsYoung()) return;
        youngInfo_ = scene::antiAddiction::createInfoPop();
    };
    client_.provide(campaign_);

    // The alliance's badge asks the alliance war whether its button shows.
    alliance_.isBtnWar = [this] { return client_.mod<modules::alliance::AllianceWarMod>().isBtnWar(); };
    client_.provide(alliance_);
    lendItemHolders();
}

void Wiring::lendItemHolders() {
    holders_.ministerField = [this](std::int64_t id, const std::string& field, std::optional<int> index) {
        return client_.mod<modules::MinisterMod>().ministerField(id, field, index);
    };
    holders_.setMinisterInfo = [this](std::int64_t id, const std::string& field, std::int64_t value,
                                      std::optional<int> index) {
        client_.mod<modules::MinisterMod>().setMinisterInfo(id, field, json::value(value), index);
    };
    holders_.wifeField = [this](std::int64_t id, const std::string& field) -> std::optional<std::int64_t> {
        const auto* record = client_.mod<modules::WivesMod>().get_wives_info(id);
        if (!record) return std::nullopt;
        const auto fields = toJson(*record);
        const auto* value = fields.is_object() ? fields.get_object().if_contains(field) : nullptr;
        if (!value || value->is_null()) return std::nullopt;
        return fromJson<std::int64_t>(*value);
    };
    holders_.setWivesInfo = [this](std::int64_t id, const std::string& field, std::int64_t value) {
        client_.mod<modules::WivesMod>().setWivesInfo(id, field, value);
    };
    client_.provide(holders_);
}

void Wiring::joinCourt() { (void)client_.mod<modules::MinisterMod>(); }

}  // namespace ost::launcher
