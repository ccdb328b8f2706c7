/*
 * Defines the activity buttons of the map's right column and decides for each when it shows and
 * what a tap does. At start-up connectActivities registers the activity kinds, hooks three modules
 * to their configurations, sets rules for those three and adds a builder for each table entry.
 * When a builder runs, it looks up the rule for its kind and falls back to the cached
 * configurations and the table's screen where the rule is silent. The builders hold references to
 * the client and the rules, so both must outlive them.
 */
#include "scene/activities/activityColumn.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/barbarianKingMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
#include "scene/hubActivities/topActivityDialog.hpp"
#include "scene/registries/columnRules.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::scene::activities {

namespace {

// These three names repeat the screens in the table below, because the rules open their screens
// themselves; change both places together.
constexpr const char* kBarbarianKingScene = "scene.barbarianKingScene.barbarianKingScene";
constexpr const char* kKingBossScene = "scene.kingBossScene.kingBossScene";
constexpr const char* kLanternScene = "scene.lanternScene.lanternScene";

// The kind is the key that ties an entry to its rule and its cached configurations, so its
// spelling must match theirs. Entries are registered in this order. An entry without a red key
// gets no red-point name and no hint.
constexpr ColumnButton kButtons[] = {
    {"PirateActivity", "scene.fightPirateScene.fightPirateScene", "Activity_Column_Pirate",
     "assets/unpack/activity/icon/pirate.png", "sea"},
    {"MysteryActivity", "scene.exploreMysteryScene.exploreMysteryScene", "Activity_Column_Mystery",
     "assets/unpack/activity/icon/mystery.png", std::nullopt},
    {"RamadanActivity", "scene.ramadanScene.ramadanScene", "Activity_Column_Ramadan",
     "assets/unpack/activity/icon/ramadan.png", std::nullopt},
    {"BarbarianActivity", "scene.barbarianKingScene.barbarianKingScene", "Activity_Column_Barbarian",
     "assets/unpack/activity/icon/barbarian.png", "Bar"},
    {"KingBossActivity", "scene.kingBossScene.kingBossScene", "Activity_Column_KingBoss",
     "assets/unpack/activity/icon/kingBoss.png", std::nullopt},
    {"HorseRaceActivity", "scene.horseRaceScene.horseRaceScene", "Activity_Column_HorseRace",
     "assets/unpack/activity/icon/horseRace.png", "Hor"},
    {"LampActivity", "scene.lanternScene.lanternScene", "Activity_Column_Lamp", "assets/unpack/activity/icon/lamp.png",
     "lam"},
    {"ValentineActivity", "scene.valentineScene.valentineScene", "Activity_Column_Valentine",
     "assets/unpack/activity/icon/valentine.png", "Val"},
    {"LimitTimeActivity", "scene.limitTimeScene.limitTimeScene", "Activity_Column_LimitTime",
     "assets/unpack/activity/icon/limitTime.png", "timeLimit"},
    {"RankUpActivity", "scene.rankUpScene.rankUpScene", "Activity_Column_RankUp",
     "assets/unpack/activity/icon/rankUp.png", std::nullopt},
    {"MarketingLoginActivity", "scene.holidayMarketingActivity.loginActivity", "Activity_Column_MarketingLogin",
     "assets/unpack/activity/icon/marketingLogin.png", std::nullopt},
    {"MarketingGroupBuyActivity", "scene.holidayMarketingActivity.groupBuyActivity",
     "Activity_Column_MarketingGroupBuy", "assets/unpack/activity/icon/marketingGroupBuy.png", std::nullopt},
    {"MarketingTurntableActivity", "scene.holidayMarketingActivity.turntableActivity",
     "Activity_Column_MarketingTurntable", "assets/unpack/activity/icon/marketingTurntable.png", std::nullopt},
};

// Builds the map's entry from a table row. An empty `open` is replaced by a listener that opens
// the row's own screen, so a rule may set visibility alone.
placeMap::ActivityEntry entryOf(const ColumnButton& b, std::function<bool()> shown, std::function<void()> open) {
    placeMap::ActivityEntry e;
    e.btn_name = std::string(b.kind);
    e.img_url = std::string(b.picture);
    e.isImg = true;
    e.nameTag = std::string(b.label);
    if (b.redKey) {
        // The key is copied into the closure, since `e` is a local that is about to be returned.
        e.red_name = std::string(*b.redKey);
        // A button built after its red point rose starts with it.
        e.getHint = [key = *e.red_name] { return frame::mod<session::RedPointMod>().getRedPoint(key); };
    }
    e.create = std::move(shown);
    if (!open) {
        const std::string screen(b.screen);
        open = [screen] { gameUI::openScreen({.name = screen, .mode = gameUI::ScreenMode::Scene}); };
    }
    e.listener = std::move(open);
    return e;
}

}  // namespace

const ColumnButton* columnButtons(std::size_t& count) {
    count = std::size(kButtons);
    return kButtons;
}

// Each missing piece means hidden: an unknown kind, a kind with type 0, no cached configurations,
// or no current one among them. Otherwise the hub judges the current configuration, and running
// and award are the two states that show the button.
bool cachedActivityShown(frame::Client& client, std::string_view kind) {
    const auto* info = modules::activityKind(kind);
    if (!info || info->activityType == 0) return false;
    const auto* cfgs = modules::cachedActivityCfgs(client, kind);
    if (!cfgs) return false;
    auto& hub = client.mod<modules::ActivityMod>();
    const auto current = hub.getCurActCfg(*cfgs, info->activityType);
    if (!current) return false;
    // The pointer leads into `current`, so it is valid no longer than this call's local.
    const int state = hub.judgeActState(&current->second, info->activityType);
    return state == modules::kActRunning || state == modules::kActAward;
}

namespace {

// Judges the module's own "loginActCfg" under the hub's default kind instead of the cached
// configurations. Until that value exists and is an object, the button stays hidden.
bool kingBossShown(frame::Client& client) {
    const auto* cfg = client.mod<modules::KingBossMod>().getData("loginActCfg");
    if (!cfg || !cfg->is_object()) return false;
    const int state =
        client.mod<modules::ActivityMod>().judgeActState(&cfg->get_object(), modules::ActivityMod::kDefaultKind);
    return state == modules::kActRunning || state == modules::kActAward;
}

// Shows through two windows, the activity time and the receive time, so the button remains while
// rewards can still be collected.
bool lanternShown(frame::Client& client) {
    auto& lantern = client.mod<modules::LanternMod>();
    return lantern.isInActivityTime() || lantern.isInReceiveTime();
}

void openScene(const char* name) { gameUI::openScreen({.name = name, .mode = gameUI::ScreenMode::Scene}); }

}  // namespace

void connectActivities(frame::FeatureRegistry& registry) {
    auto& client = registry.client();
    // The kinds are registered before anything is connected to them by name below.
    modules::registerActivityKinds(client);
    using modules::connectActivityKind;
    // Each of the three connections hands the configurations to its module and ignores the two
    // further values passed along.
    connectActivityKind(
        client, "BarbarianActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<modules::BarbarianKingMod>().initData(cfgs);
        },
        false);
    connectActivityKind(
        client, "KingBossActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<modules::KingBossMod>().initData(cfgs);
        },
        false);
    connectActivityKind(
        client, "LampActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<modules::LanternMod>().updateActicityData(cfgs);
        },
        false);

    auto& rules = registry.get<ColumnRules>();
    // A rule replaces the cached check entirely for its kind; the two are not combined.
    rules.set("BarbarianActivity",
              {.shown = [&client] { return client.mod<modules::BarbarianKingMod>().isShowActivity(); },
               .open =
                   [&client] {
                       auto& king = client.mod<modules::BarbarianKingMod>();
                       // Visibility is tested again at the tap, because the activity may have
                       // ended while the button was still on the map.
                       if (!king.isShowActivity()) return;
                       // The screen opens from the request's callback, not at the tap itself, so a
                       // request whose callback doesn't run opens nothing.
                       king.action17001({[] { openScene(kBarbarianKingScene); }, king.owner()});
                   }});
    rules.set("KingBossActivity",
              {.shown = [&client] { return kingBossShown(client); }, .open = [] { openScene(kKingBossScene); }});
    rules.set("LampActivity",
              {.shown = [&client] { return lanternShown(client); },
               .open =
                   [&client] {
                       auto& lantern = client.mod<modules::LanternMod>();
                       // Here too the screen waits for the callback; the answer's value is not
                       // used, and there is no second visibility test.
                       lantern.action12500({[](const json::value&) { openScene(kLanternScene); }, lantern.owner()});
                   }});

    // Each button takes its activity's rule when the map is built, whichever feature registered it and when.
    auto& buttons = registry.get<HubButtons>();
    for (const auto& b : kButtons) {
        // Capturing `b` by reference is sound because kButtons has static storage. The lookup
        // stays inside the builder so that a rule set after this loop still counts.
        buttons.add(HubColumn::Right, [&b, &client, &rules](placeMap::TopActivityDialog&) {
            const std::string kind(b.kind);
            const auto* rule = rules.find(kind);
            std::function<bool()> shown;
            // For example, "KingBossActivity" finds the rule set above and uses kingBossShown,
            // while "PirateActivity" uses cachedActivityShown unless some feature has set a rule
            // with `shown` for it.
            if (rule && rule->shown)
                shown = rule->shown;
            else
                shown = [&client, kind] { return cachedActivityShown(client, kind); };
            // With no rule, or a rule without `open`, an empty function goes in and entryOf
            // supplies the default listener.
            return entryOf(b, std::move(shown), rule ? rule->open : std::function<void()>());
        });
    }
}

}  // namespace ost::scene::activities
