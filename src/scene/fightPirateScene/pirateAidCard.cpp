/*
 * Draws a chat message's request for aid against a pirate and handles the tap on it. build makes
 * the text and the link from the message's TeamRecord, and open sends the entry action with the
 * message id. Both ask isOver first, which joins the message's own flag with the ids that AidState
 * collected from refused taps. A refusal thus greys the card at once and also counts when the same
 * message is drawn again.
 */
#include "scene/fightPirateScene/pirateAidCard.hpp"

#include <set>

#include "frame/client.hpp"
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/fightPirateMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/fightPirateScene/fightPirateScene.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/textLink.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::fightPirate {

using modules::FightPirateMod;
using modules::social::ChatMsg;
using platform::Group;
using platform::Parent;
using platform::Ref;

namespace {

constexpr double kTextSize = 22, kTextWidth = 430, kLinkSize = 24, kLinkGap = 12;
// The card stands on the chat's dark ground, without a bubble: its line and link are light.
constexpr int kLineColour = 211, kLinkColour = 115;

/// The aids found over during this run, by message id.
class AidState : public frame::Module {
public:
    std::set<std::int64_t> over;
};

// Gives 0 when the record is not an object or lacks the key. A message without IsInvalid therefore
// counts as still open, and an answer without Status passes the test for 0 in open.
std::int64_t numberIn(const json::value& record, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* o = record.if_object())
        if (const auto* v = o->if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}

// Either source is enough: the flag that came with the message, or a refusal met since the client
// started.
bool isOver(const ChatMsg& msg) {
    return numberIn(msg.TeamRecord, "IsInvalid") != 0 || frame::mod<AidState>().over.contains(msg.Id);
}

// Only the areaName of the looked-up texts is used, so NameId is passed as 0. An area without a
// name gives an empty string.
std::string areaName(std::int64_t areaId) {
    auto& fleet = frame::mod<FightPirateMod>();
    const auto values = fleet.getLogTextCfg({{"Type", 9}, {"AreaId", areaId}, {"NameId", 0}});
    const auto it = values.find("areaName");
    return it == values.end() ? std::string() : it->second.text;
}

// Filled in two steps: the formatted blood left and total first become one proportion text, which
// then goes into the full sentence as num.
std::string bloodLine(const ChatMsg& msg) {
    auto& fleet = frame::mod<FightPirateMod>();
    const auto& texts = toolkit::ui().client().dictionaries();
    const auto& r = msg.TeamRecord;
    const std::string num = toolkit::langFill(
        "Public_Proportion_Type",
        frame::TextArgMap{
            {"have", frame::TextArg(frame::number::dealNumber(texts, double(numberIn(r, "RemainBlood"))))},
            {"need", frame::TextArg(frame::number::dealNumber(texts, double(numberIn(r, "TotalBlood"))))}});
    frame::TextArgMap args{{"sea", frame::TextArg(areaName(numberIn(r, "AreaId")))},
                           {"pirate", frame::TextArg(fleet.getPirateName(numberIn(r, "NameId")))},
                           {"quality", frame::TextArg(fleet.getPirateQualityName(numberIn(r, "PirateQuality")))},
                           {"num", frame::TextArg(num)}};
    return toolkit::ui().langFile("ChatScene_ChatDialog_Text_AidFleet") +
           toolkit::langFill("ChatScene_ChatDialog_Text_PirateBlood", args);
}

void greyOut(const Ref<Group>& card) {
    if (auto* c = card.get()) toolkit::common::fillGrey(*c);
}

Ref<Group> build(Group& parent, const ChatMsg& msg) {
    auto card = platform::create<Group>(Parent(parent));
    auto line = toolkit::common::newText(
        {.parent = Parent(card), .text = bloodLine(msg), .size = kTextSize, .width = kTextWidth});
    double y = 0;
    // Without a line y stays 0 and the link moves to the top of the card.
    if (line) {
        // Texts are flipped back as they are made in a right-to-left client, and their anchor with them.
        line->anchorX = frame::reverseUI::getIsReverse() ? 1 : 0, line->anchorY = 0;
        toolkit::common::setNewFontColorId(*line, kLineColour);
        y = line->height() + kLinkGap;
    }
    const bool over = isOver(msg);
    auto link =
        toolkit::myUi::createTextLine({.str = toolkit::ui().langFile(over ? "ChatScene_ChatDialog_Text_AidInvalid"
                                                                          : "ChatScene_ChatDialog_Text_ClickToAid"),
                                       .fontSize = kLinkSize,
                                       .colorId = kLinkColour},
                                      Parent(card));
    if (link) {
        link->x = link->width() / 2, link->y = y + kLinkSize / 2;
        // The card's own touch area answers; the link only shows where to tap.
        if (link->btnTxt) link->btnTxt->isVisible = false;
    }
    if (over) greyOut(card);
    return card;
}

// Refuses without sending anything when the aid is over or the fleet's scene is already the
// current one. Otherwise the answer decides between opening the scene and marking the aid as over.
void open(const ChatMsg& msg, const Ref<Group>& card) {
    if (isOver(msg)) {
        toolkit::common::prompt(toolkit::ui().langFile("ChatScene_ChatDialog_Text_AidInvalid"));
        return;
    }
    const auto* scenes = frame::reLib().scenes();
    if (scenes && scenes->currentName() == kSceneName) {
        toolkit::common::prompt(toolkit::ui().langFile("ChatScene_ChatDialog_Prompt_AlreadySail"));
        return;
    }
    auto& fleet = frame::mod<FightPirateMod>();
    // The id is copied for the callback, since msg is a reference that may no longer be valid when
    // the answer comes.
    const auto id = msg.Id;
    fleet.action13053(false, std::to_string(id),
                      {[id, card](const json::value& answer) {
                           auto& f = frame::mod<FightPirateMod>();
                           // Both conditions are needed. If the activity is no longer shown, the
                           // aid is marked as over just as with a Status other than 0.
                           if (f.isShowActivity() && numberIn(answer, "Status") == 0) {
                               gameUI::openScreen({.name = kSceneName, .mode = gameUI::ScreenMode::Scene});
                               return;
                           }
                           // The set is filled apart from the greying: the card may be gone by
                           // now, and a later build of the message learns from the set that the
                           // aid is over.
                           frame::mod<AidState>().over.insert(id);
                           greyOut(card);
                           toolkit::common::prompt(toolkit::ui().langFile("ChatScene_ChatDialog_Text_AidInvalid"));
                       },
                       fleet.owner()});
}

}  // namespace

gameUI::ChatCards::Handler pirateAidCard() { return {.build = build, .open = open}; }

}  // namespace ost::scene::fightPirate
