/*
 * Turns one chat message into a stack of cards. `build` reads the announcement out of the message,
 * lets `dealAnnouncementList` split it into entries and hands those that carry `newType` to
 * `subCard`, which adds the background, the figure, the header and the line in that order. The
 * display type decides the background, the layout and the text key. The small JSON readers answer
 * a missing or wrongly shaped field with an empty value, so an incomplete message costs a card
 * some of its content, and one without an announcement gives no card.
 */
#include "scene/exploreMysteryScene/exploreLogCard.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "modules/activities/exploreMysteryLog.hpp"
#include "platform/display/container.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::scene::exploreMysteryScene {

using fields::num;
using fields::textOf;
using modules::social::ChatMsg;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using toolkit::translate::MulStyle;
using toolkit::translate::MulValue;

namespace {

// The card height and `kLogCardStep` belong together: 266 less 256 leaves a gap of 10 between two
// cards, so a change to one needs a look at the other.
constexpr double kCardW = 580, kCardH = 256;
constexpr double kPad = 18;
constexpr double kTextSize = 24, kTextWidth = 450, kTextRows = 3;
constexpr double kHeaderSize = 28, kHeaderWidth = 450;
constexpr double kBossSize = 28, kBossWidth = 588;
constexpr double kFigureHeight = 400;
constexpr int kSpecialColour = 1007, kPlainColour = 1004;
// The last display type told with a header and a figure; the types after it (a boss that appeared) are one line.
constexpr std::int64_t kLastFigureType = 12;
constexpr const char* kPlainCard = "assets/unpack/exploreMystery/chat_card1.png";
constexpr const char* kStreakCard = "assets/unpack/exploreMystery/chat_card2.png";

/// The announcement entry of the message: `ext.Msg`, as a record or as JSON text.
json::object entryOf(const ChatMsg& msg) {
    // Text that does not parse, or parses to something other than an object, ends in the same
    // empty object as a missing field, and `build` takes that as no card.
    const auto* v = msg.extField("Msg");
    if (!v) return {};
    if (v->is_object()) return v->get_object();
    if (v->is_string())
        if (auto parsed = parseJson(v->get_string()); parsed && parsed->is_object()) return parsed->get_object();
    return {};
}

// Gives a reference into `entry`, which must outlive it, or the shared empty object when the key
// is missing or holds no object. Callers can thus read fields from the result without a check.
const json::object& playerOf(const json::object& entry, std::string_view key) {
    static const json::object kNone;
    const auto* v = entry.if_contains(key);
    return v && v->is_object() ? v->get_object() : kNone;
}

/// The placeholder values of an entry's line: each in its own colour when it names one, else in the special colour.
std::map<std::string, MulValue, std::less<>> valuesOf(const json::object& values) {
    // A value that is not an object is skipped, so its placeholder gets no entry in the map.
    std::map<std::string, MulValue, std::less<>> out;
    for (const auto& kv : values) {
        const auto* o = kv.value().if_object();
        if (!o) continue;
        // For example `{"str": "Ann", "fontFamily": {"color": 1003}}` is drawn in 1003, and the
        // same value without `fontFamily`, or with one that has no `color`, in 1007.
        std::int64_t colour = kSpecialColour;
        if (const auto* font = o->if_contains("fontFamily"); font && font->is_object())
            if (font->get_object().contains("color")) colour = num(font->get_object(), "color");
        out.insert_or_assign(std::string(kv.key()), MulValue{.str = textOf(*o, "str"),
                                                             .fontFamily = MulStyle{.color = toolkit::Colour(colour)}});
    }
    return out;
}

std::string strOf(const json::object& values, std::string_view key) {
    const auto* v = values.if_contains(key);
    return v && v->is_object() ? textOf(v->get_object(), "str") : std::string();
}

/// The winner of the announcement, whose figure the card shows: the attacker, or the defender that held.
const json::object& winnerOf(const json::object& announcement) {
    // Only an explicit 0 picks the defender. An announcement without `IsAttackWin` counts as the
    // attacker's, which is why the field's presence is tested before its number.
    const bool defenderHeld = announcement.contains("IsAttackWin") && num(announcement, "IsAttackWin") == 0;
    return playerOf(announcement, defenderHeld ? "DefendPlayer" : "AttackPlayer");
}

// A missing or wrongly shaped `DressList` means no dress, and list elements that are not objects
// are passed over.
std::vector<modules::DressEntry> dressOf(const json::object& player) {
    std::vector<modules::DressEntry> out;
    const auto* list = player.if_contains("DressList");
    if (!list || !list->is_array()) return out;
    for (const auto& d : list->get_array())
        if (d.is_object()) out.push_back({.ItemId = num(d.get_object(), "ItemId")});
    return out;
}

void addFigure(Group& card, const json::object& entry, const json::object& winner) {
    // A figure taller than the card is cut off at the card's edges.
    auto clip = platform::create<platform::Container>(Parent(card), kCardW, kCardH);
    clip->anchorX = clip->anchorY = 0;
    // The entry's own avatar goes before the winner's. When neither has one, the number 1 is
    // passed, and a missing or zero level is likewise raised to 1.
    const auto* avatar = entry.if_contains("Avatar");
    if (!avatar) avatar = winner.if_contains("Avatar");
    gameUI::gameUi::RoleFigureOptions options{.lv = std::max<std::int64_t>(1, num(winner, "Lv")),
                                              .avatar = avatar ? *avatar : json::value(1),
                                              .figure = winner.contains("Figure") ? winner.at("Figure") : json::value(),
                                              .fashionId = dressOf(winner),
                                              .adaptHeight = kFigureHeight};
    auto figure = gameUI::gameUi::createRoleAndCloth(std::move(options));
    if (!figure) return;
    clip->insert(figure.lock());
    // This places the figure at x 490 and y 230.4, near the lower right corner. At 400 high it is
    // taller than the card's 256, hence the clip it was put into.
    figure->x = kCardW - 90, figure->y = kCardH * 0.9;
}

Ref<Group> subCard(Group& parent, const ChatMsg& msg, const json::object& announcement, const json::object& entry) {
    const auto [values, type] = modules::getLogTextCfg(ui().client(), entry);
    auto card = platform::create<Group>(Parent(parent));
    // Type 3 takes the plain card, 4 to 11 the streak card, and 12 the plain one again, still with
    // figure and header. From 13 on the card is plain and holds one centred line.
    const bool streak = type >= 4 && type <= 11;
    auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = streak ? kStreakCard : kPlainCard,
                                                          .cornerWidth = 24,
                                                          .cornerHeight = 24,
                                                          .width = kCardW,
                                                          .height = kCardH},
                                                         Parent(card));
    if (bg) bg->x = kCardW / 2, bg->y = kCardH / 2;
    // These types share one text key whatever their number, and return before a winner or a header
    // is looked for.
    if (type > kLastFigureType) {
        auto line = toolkit::translate::createReplaceMulText(
            {.text = ui().langFile("ExploreMysteryScene_ExploreMysteryComponent_Log13"),
             .tValue = valuesOf(values),
             .txtWidth = kBossWidth,
             .color = kPlainColour,
             .fontSize = kBossSize},
            Parent(card));
        if (line) {
            toolkit::common::setAnchor(*line, 0.5, 0.5, true);
            line->x = kCardW / 2, line->y = kCardH / 2;
        }
        return card;
    }
    const auto& winner = winnerOf(announcement);
    addFigure(*card, entry, winner);
    // The server is read from the entry's attacker. The message's own `ServerName` fills in when
    // that is empty, so that the header does not lose its first part.
    const auto& attacker = playerOf(entry, "AttackPlayer");
    std::string server = textOf(attacker, "ServerName");
    if (server.empty()) server = msg.ServerName;
    const std::string headerText =
        toolkit::langFill("Public_Sname_Nname_Aname", {{"serverName1", server},
                                                       {"nickname1", strOf(values, "nickname1")},
                                                       {"allianceName1", strOf(values, "allianceName1")}});
    // A long server, nickname and alliance together could run past the width of 450, so the size
    // is fitted to the finished text before the header is made.
    const double headerSize =
        toolkit::common::reduceFontSize({.label = headerText, .size = kHeaderSize, .limitWidth = kHeaderWidth});
    auto header = toolkit::myUi::strokeText(
        {.str = headerText, .size = headerSize, .anchorX = 0, .anchorY = 0, .gradient = true}, Parent(card));
    // The line follows the header's real height: a header 34 high puts it at 18 + 34 + 10 = 62,
    // and without a header it starts at the padding of 18.
    double y = kPad;
    if (header) {
        header->x = kPad, header->y = y;
        y += header->height() + 10;
    }
    auto line = toolkit::translate::createReplaceMulText(
        {.text = ui().langFile("ExploreMysteryScene_ExploreMysteryComponent_Chat" + std::to_string(type)),
         .tValue = valuesOf(values),
         .txtWidth = kTextWidth,
         .color = kPlainColour,
         .fontSize = kTextSize,
         .row = int(kTextRows)},
        Parent(card));
    if (line) {
        toolkit::common::setAnchor(*line, 0, 0, true);
        line->x = kPad, line->y = y;
    }
    return card;
}

Ref<Group> build(Group& parent, const ChatMsg& msg) {
    const auto announcement = entryOf(msg);
    if (announcement.empty()) return {};
    // The function takes a list, so the single announcement is wrapped in an array; the result may
    // hold more entries than went in.
    const auto entries = modules::dealAnnouncementList(ui().client(), json::array{json::value(announcement)}, 4);
    auto group = platform::create<Group>(Parent(parent));
    // Besides the position, `y` records whether a card was made at all. Three cards stand at 0,
    // 266 and 532; a skipped entry does not advance it and so leaves no hole in the stack.
    double y = 0;
    for (const auto& e : entries) {
        if (!e.is_object() || !e.get_object().contains("newType")) continue;
        auto card = subCard(*group, msg, announcement, e.get_object());
        if (!card) continue;
        card->y = y;
        y += kLogCardStep;
    }
    // Still 0 means that no entry gave a card. The group is already on the parent by then and has
    // to be taken off before the empty result is returned.
    if (y == 0) {
        group.remove();
        return {};
    }
    return group;
}

}  // namespace

gameUI::ChatCards::Handler exploreLogCard() { return {.build = build, .open = {}}; }

}  // namespace ost::scene::exploreMysteryScene
