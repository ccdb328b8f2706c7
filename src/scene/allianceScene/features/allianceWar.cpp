// The alliance war's card of the alliance chat: a member's crusade, with a link that opens the war on the battlefield
// of the card's group.

#include "base/jsonFields.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::features {

namespace {

using modules::alliance::AllianceMod;
using modules::alliance::AllianceWarMod;

constexpr int kCrusadeColour = 1015;
constexpr double kNoticeSize = 30, kNoticeWidth = 440, kLinkSize = 26, kLinkGap = 14;

/// The card's fields: in the message's Msg, or in the ext itself.
const json::object& cardOf(const json::value& ext) {
    static const json::object kNone;
    const auto* o = ext.if_object();
    if (!o) return kNone;
    if (const auto* msg = o->if_contains("Msg"); msg && msg->is_object()) return msg->get_object();
    return *o;
}

using fields::num;
using fields::textOf;

platform::Ref<platform::Group> buildCard(platform::Group& parent, const modules::social::ChatMsg& msg) {
    const auto& card = cardOf(msg.ext);
    auto group = platform::create<platform::Group>(platform::Parent(parent));
    auto notice = toolkit::common::newText(
        {.parent = platform::Parent(*group),
         .text = toolkit::langFill("ChatScene_ChatDialog_Text_CrusadeNotice",
                                   {{"alliance", textOf(card, "Alliance")}, {"player", textOf(card, "NickName")}}),
         .size = kNoticeSize,
         .width = kNoticeWidth});
    if (!notice) return {};
    // Texts are turned back as they are made under a mirrored host, their anchor with them.
    const double startX = frame::reverseUI::getIsReverse() ? 1 : 0;
    notice->anchorX = startX, notice->anchorY = 0;
    toolkit::common::setNewFontColorId(*notice, kCrusadeColour);
    auto link =
        toolkit::common::newText({.parent = platform::Parent(*group),
                                  .text = toolkit::ui().langFile("ChatScene_ChatDialog_Text_ClickToBattlefield"),
                                  .size = kLinkSize});
    if (link) {
        link->anchorX = startX, link->anchorY = 0;
        link->y = notice->height() + kLinkGap;
        toolkit::common::setNewFontColorId(*link, 1);
    }
    return group;
}

/// Refreshes the alliance and the war; between stages and in the settling window the war opens plainly, else on the
/// battlefield of the card's group (for a player outside the war) or of his own.
void openCard(const modules::social::ChatMsg& msg, const platform::Ref<platform::Group>&) {
    auto& alliance = frame::mod<AllianceMod>();
    const auto& guid = alliance.getAllianceData().AllianceGuid;
    if (!guid || guid->empty()) {
        toolkit::common::prompt(toolkit::ui().langFile("ChatScene_ChatDialog_Prompt_NoUnionNoWatch"));
        return;
    }
    const auto card = cardOf(msg.ext);
    alliance.action11601({[card] {
                              auto& war = frame::mod<AllianceWarMod>();
                              war.action11651(
                                  {[card] {
                                       auto& w = frame::mod<AllianceWarMod>();
                                       const auto* state = w.getWarData();
                                       if (!state) return;
                                       const auto open = [](bool battlefield) {
                                           gameUI::skipScene::JumpParams params;
                                           if (battlefield) params.isBattlefield = true;
                                           gameUI::openScreen({.name = scene::allianceScene::kAllianceWarSceneName,
                                                               .mode = gameUI::ScreenMode::Scene,
                                                               .params = params});
                                       };
                                       if (state->period == 1 || state->period == 6 || state->isBtn4Cd || state->isOver)
                                           return open(false);
                                       std::optional<std::int64_t> group;
                                       if (state->notIn)
                                           group = state->stage == num(card, "stage") ? num(card, "Group") : 1;
                                       w.action11661(group, false, {[open] { open(true); }, w.owner()});
                                   },
                                   war.owner()});
                          },
                          alliance.owner()});
}

}  // namespace

void allianceWar(frame::FeatureRegistry& registry) {
    registry.get<gameUI::ChatCards>().add("9", {.build = buildCard, .open = openCard});
}

}  // namespace ost::features
