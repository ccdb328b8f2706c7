/*
 * Draws the festival's chat message as a small group of text lines and opens the festival's board
 * when it is tapped. Both handlers are handed to the chat card registry under one kind. Building
 * reads the message's own record and asks the module for names and the exchange ratio, while
 * opening looks at the module's state at the moment of the tap.
 */
#include "scene/ramadanScene/ramadanCard.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "scene/ramadanScene/ramadanParts.hpp"
#include "scene/ramadanScene/ramadanScene.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ramadanScene {

using modules::RamadanMod;
using platform::Group;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr double kTextSize = 24;
constexpr double kLine = 34;
constexpr double kWidth = 360;

/// The card's record: `ext.Msg` when the message carries one, else `ext` itself.
const json::object& recordOf(const json::value& ext) {
    // Static, so that the reference returned stays valid; the other results point into `ext` and
    // last only as long as the message.
    static const json::object kEmpty;
    const auto* o = ext.if_object();
    if (!o) return kEmpty;
    const auto* m = o->if_contains("Msg");
    return m && m->is_object() ? m->get_object() : *o;
}

Ref<Group> build(Group& parent, const modules::social::ChatMsg& msg) {
    const auto& m = recordOf(msg.ext);
    auto group = platform::create<Group>(platform::Parent(parent));
    auto line = [&](const std::string& s, double y) {
        auto t = toolkit::common::newText(
            {.parent = platform::Parent(*group), .text = s, .size = kTextSize, .width = kWidth});
        // Texts are turned back as they are made under a mirrored host, their anchor with them.
        if (t) t->anchorX = frame::reverseUI::getIsReverse() ? 1 : 0, t->anchorY = 0, t->y = y;
    };
    line(text("RamadanScene_Title"), 0);
    // A `SaleId` marks a market offer with three lines at 0, 34 and 68; without it the card has
    // two, the second being the call to join.
    if (m.contains("SaleId")) {
        const std::int64_t sale = num(m, "SaleId"), target = num(m, "TargetId"), saleNum = num(m, "SaleNum");
        const auto [a, b] = ram().getExchangeRatio(sale, target);
        line(langFill("RamadanMarket_Txt_Offer", {{"name", msg.Nickname}, {"num", saleNum}, {"sale", nameOf(sale)}}),
             kLine);
        // What is asked in return: 6 pieces at a ratio of 2 for 3 give 6 / 2 * 3 = 9. A ratio of 0
        // shows 0 instead of dividing by it.
        line(langFill("RamadanMarket_Txt_For", {{"num", a > 0 ? saleNum / a * b : 0}, {"target", nameOf(target)}}),
             2 * kLine);
    } else {
        line(text("RamadanCard_Txt_Join"), kLine);
    }
    return group;
}

void open(const modules::social::ChatMsg&, const Ref<Group>&) {
    // An old message stays in the chat after the festival, so a tap is answered with a prompt
    // then.
    if (!ram().hasRecord() || !ram().isShowActivity()) {
        toolkit::common::prompt(text("Public_EventEnd"));
        return;
    }
    gameUI::openScreen({.name = kSceneName, .mode = gameUI::ScreenMode::ModalOverlay});
}

}  // namespace

void defineRamadanCard(frame::FeatureRegistry& registry) {
    registry.get<gameUI::ChatCards>().add(kCardKind, {.build = build, .open = open});
}

}  // namespace ost::scene::ramadanScene
