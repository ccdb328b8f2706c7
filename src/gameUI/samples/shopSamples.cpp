/*
 * Builds the catalogue screens for shortage and purchase dialogs, the speech bubble, the rolling
 * message and the reward and battle effects. A sample paints a plain full-screen rectangle and
 * then starts one display over it. Dialogs and effects that take a parent get the group through
 * screenRef; the others return an object that the sample inserts and, where needed, positions.
 * Data that a display reads later is handed over as a shared pointer or as a function, because the
 * sample itself returns at once.
 */
#include "gameUI/samples/shopSamples.hpp"

#include "frame/tools/translate.hpp"
#include "gameUI/effects/battleEffects.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/parts/chat.hpp"
#include "gameUI/parts/rollingMessage.hpp"
#include "gameUI/popups/buyItemPop1.hpp"
#include "gameUI/popups/shortage.hpp"
#include "modules/activities/activityMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Ref;
using toolkit::ui;
namespace gu = gameUi;
namespace fx = effects;

using toolkit::samples::mirrored;

namespace {

// shared_from_this yields a pointer to a base type, so it is cast back to Group, which the
// parameter type already guarantees. The group must already be owned by a shared pointer.
Ref<Group> screenRef(Group& screen) { return Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this())); }

void ground(Group& screen) {
    auto bg = platform::create<platform::Rectangle>(screen, ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    toolkit::common::setNewFontColorId(*bg, 310);
}

void shortRes(Group& screen) {
    ground(screen);
    // No parent is passed, so the strip belongs to no group until it is inserted. Called without
    // options it shows its default resource; shortSoldiers names another.
    auto strip = gu::showShortResDialog();
    screen.insert(strip.lock());
}

void shortSoldiers(Group& screen) {
    ground(screen);
    auto strip = gu::showShortResDialog({.resType = gu::ResType::soldiers});
    screen.insert(strip.lock());
}

void diamondShortage(Group& screen) {
    ground(screen);
    gu::diamondConsumptionDialog({.parent = screenRef(screen)});
}

void costPrompt(Group& screen) {
    ground(screen);
    // The amount appears twice, as costNum and as the argument put into the text. The text is
    // finished before the call, so the two have to be changed together.
    gu::createCostTipPrompt({.costId = 1,
                             .costNum = 200,
                             .str = frame::sharpReplace(ui().langFile("Ui_GameUi_ConfirmWhetherToUse_TxtTip_Use"),
                                                        frame::TextArg(200), ui().langCode()),
                             .parent = screenRef(screen)});
}

/// The festival's ticket list: three of ten bought, and a row that is not for sale.
void buyList(Group& screen) {
    ground(screen);
    // The title is passed as a language key, not looked up here as the texts of the other samples
    // are.
    BuyListKind kind{.title = "AllianceWarScene_AllianceWarScene_Btn_Store",
                     .offers =
                         [](std::int64_t, const json::value&) {
                             // Both arguments are ignored and a fresh list is returned on each
                             // call, so the rows do not change after a purchase. In the first row
                             // 7 of 10 are left, which makes the three bought.
                             return std::vector<BuyOffer>{
                                 {.ItemId = 20122, .UpperLimit = 10, .Price = {1, 100}, .LimitCount = 7},
                                 {.ItemId = 20122, .UpperLimit = 0, .Price = {-1, 0}, .LimitCount = -1},
                             };
                         },
                     .purchase =
                         [](std::int64_t itemId, Callback<const json::value&> done) {
                             // Buying is not faked: it goes to the activity module's own action
                             // with the chosen item. done is moved along, so it is up to that
                             // action to report the result back to the dialog.
                             frame::mod<modules::ActivityMod>().action17502({.ActivityType = 60000}, itemId, 1,
                                                                            std::move(done));
                         }};
    buyUI::buyItemPop1({.parent = screenRef(screen)}, std::move(kind));
}

void bubble(Group& screen) {
    ground(screen);
    auto chat = gu::createChat(
        {.box = {.imgPath = "assets/unpack/image9/image156.png", .boxWidth = 320, .boxHeight = 120, .cornerWidth = 15},
         .chat = {.chatType = 3, .chatX = -60},
         .dialogConfig = {.txt = std::vector<std::string>{ui().langFile("Tools_Animations_InstanceGlobalEffect01"),
                                                          ui().langFile("Tools_Animations_InstanceGlobalEffect02")},
                          .txtColor = 1004},
         .canTouch = true});
    screen.insert(chat.lock());
    chat->x = ui().HALF_W(), chat->y = ui().HALF_H() - 100;
}

void rollingMessage(Group& screen) {
    ground(screen);
    // Held by a shared pointer, so the entries can outlive this function while the message is
    // still rolling.
    auto data = std::make_shared<gu::RollingEntries>(
        gu::RollingEntries{json::object{{"Name", "Lord Wen"}}, json::object{{"Name", "Lady Mei"}}});
    gu::createRollingMessage(
        {.parent = screenRef(screen), .dataSource = data, .getTextAndValue = [](const json::object& e) {
             // The word between the # signs is the key looked up in value, so #name# becomes Lord
             // Wen for the first entry and Lady Mei for the second. An entry must have a Name that
             // is a string.
             return gu::RollingText{.text = "#name# " + ui().langFile("Tools_Animations_InstanceGlobalEffect03"),
                                    .value = {{"name", {.str = std::string(e.at("Name").as_string())}}}};
         }});
}

void rewardNotices(Group& screen) {
    ground(screen);
    fx::show_fly_item({.tempAddItem = std::vector<fx::FlyItem>{{.ItemId = 1, .Num = 100}, {.ItemId = 2, .Num = 50}},
                       .group = screenRef(screen)});
}

void storeFlight(Group& screen) {
    ground(screen);
    gu::IconItem item;
    item.ItemId = 3, item.Num = 1;
    fx::storeEffect({.resType = item,
                     .parent = screenRef(screen),
                     .startX = 160,
                     .startY = 300,
                     .scale = {0.65, 0.65},
                     .time = 2000,
                     .notChildIndex = true});
}

void skillBand(Group& screen) {
    ground(screen);
    // The band is made without a parent, so it is inserted first and then placed 120 off the
    // middle of the screen.
    auto band = fx::skillEffect({.time = 4000});
    screen.insert(band.lock());
    band->x = ui().HALF_W(), band->y = ui().HALF_H() - 120;
}

void cannonVolley(Group& screen) {
    ground(screen);
    // The listener is an empty function, so nothing follows the volley.
    fx::cannonFireAnimation({.parent = screenRef(screen), .cLv = 20, .listener = [] {}});
}

void bossFireballs(Group& screen) {
    ground(screen);
    // Two starting points share one target. The damage is passed as text, already in the form to
    // be shown.
    fx::globalBossFightEffect({.parent = screenRef(screen),
                               .ourPos = {{100, 1000}, {650, 1000}},
                               .enemyPos = {ui().HALF_W(), 300},
                               .dtTime = 2000,
                               .damage = "12500"});
}

void announcement(Group& screen) {
    ground(screen);
    auto a = fx::instanceGlobalEffect({.typ = 2});
    screen.insert(a.lock());
}

}  // namespace

const std::vector<toolkit::samples::Sample>& shopSamples() {
    // Made once, on the first call, so callers may keep the reference. The order of the entries is
    // the catalogue order.
    static const std::vector<toolkit::samples::Sample> kSamples{
        {"gameUI.showShortResDialog", mirrored<shortRes>},
        {"gameUI.showShortResDialog.soldiers", mirrored<shortSoldiers>},
        {"gameUI.diamondConsumptionDialog", mirrored<diamondShortage>},
        {"gameUI.createCostTipPrompt", mirrored<costPrompt>},
        {"gameUI.buyItemPop1", mirrored<buyList>},
        {"gameUI.createChat", mirrored<bubble>},
        {"gameUI.createRollingMessage", mirrored<rollingMessage>},
        {"gameUI.show_fly_item", mirrored<rewardNotices>},
        {"gameUI.storeEffect", mirrored<storeFlight>},
        {"gameUI.skillEffect", mirrored<skillBand>},
        {"gameUI.cannonFireAnimation", mirrored<cannonVolley>},
        {"gameUI.globalBossFightEffect", mirrored<bossFireballs>},
        {"gameUI.instanceGlobalEffect", mirrored<announcement>},
    };
    return kSamples;
}

}  // namespace ost::gameUI::samples
