#include "scene/crossWarScene/crossWarCards.hpp"

#include <algorithm>

#include "base/json.hpp"
#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/textLink.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene {

using modules::social::ChatMsg;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr std::int64_t kLeader = 4;
constexpr const char* kFeastCardKind = "17";
constexpr const char* kChampionCardKind = "18";

// The wide card: the sender's figure at the top left, clipped to its frame, a strip under it with the position icon
// and the nickname, the title beside the figure, the lines below across the card.
constexpr double kWideWidth = 470, kPlainWidth = 460, kPad = 10;
constexpr double kFigureW = 220, kFigureH = 280, kFigureHigh = 400;
constexpr double kStripY = kPad + kFigureH, kStripH = 44, kPositionIcon = 36;
constexpr double kBesideX = kPad + kFigureW + 14, kBesideW = kWideWidth - kBesideX - kPad;
constexpr double kLinesY = kStripY + kStripH + 10;
constexpr double kLineSize = 20, kLineGap = 8, kLinkSize = 20, kLinkFit = 388;
constexpr double kFeastTextW = 444, kChampionTextW = 344;
constexpr int kFeastRows = 2, kChampionRows = 4;
constexpr double kTitleSize = 32, kFeastTitleSize = 28, kFlagScale = 0.5, kFlagRtlShift = 80;
constexpr int kTitleRows = 2;
constexpr int kTitleColour = 1001, kCountdownColour = 1008, kInkColour = 1004;
// The feast's cards are pale, so that its countdown's dark red reads on them: its title and link are dark too.
constexpr int kFeastTitleColour = 1003, kFeastLinkColour = 1008;

const char* kFigureMask = "assets/unpack/chat/card_figure_mask.jpg";
const char* kPlainBg = "assets/unpack/chat/card_cross_plain.png";
const char* kLeaderBg = "assets/unpack/chat/card_cross_leader.png";
const char* kMemberBg = "assets/unpack/chat/card_cross_member.png";
const char* kChampionBg = "assets/unpack/chat/card_champion.png";

std::string text(std::string_view key) { return toolkit::langText(key); }
bool reverse() { return frame::reverseUI::getIsReverse(); }
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }

const json::object& msgOf(const ChatMsg& msg) {
    static const json::object kEmpty;
    const auto* m = msg.extField("Msg");
    return m && m->is_object() ? m->get_object() : kEmpty;
}

/// The chat dialog that holds the card; nullptr outside one.
chatScene::ChatDialog* dialogOf(Group& card) {
    for (Group* g = &card; g; g = g->parent())
        if (auto* dialog = dynamic_cast<chatScene::ChatDialog*>(g)) return dialog;
    return nullptr;
}

/// Whether the card is drawn on the alliance tab of the chat dialog that holds it.
bool onAllianceTab(Group& parent) {
    const auto* dialog = dialogOf(parent);
    return dialog && dialog->channel() == "a";
}

/// A text whose left edge stands at `x`; in a right-to-left client texts are flipped back as they are made, and their
/// anchor with them.
Ref<platform::Text> line(Group& card, const std::string& s, double x, double y, double size, double width, int rows,
                         std::optional<int> colour = {}) {
    auto t = toolkit::common::newText({.parent = Parent(card), .text = s, .size = size, .width = width});
    if (!t) return t;
    if (rows > 0)
        toolkit::common::adaptText({.textObj = t.get(), .size = size, .width = width, .row = rows, .deviation = 2});
    t->anchorX = reverse() ? 1 : 0, t->anchorY = 0;
    t->x = x, t->y = y;
    toolkit::common::setNewFontColorId(*t, colour.value_or(1));
    return t;
}

/// The card's title: outlined text, as the toolkit outlines its titles, with its left edge at `x`, wrapping at
/// `width`. With `fitFrom`, the size falls from there until the title fits two rows; without, it is `size`.
Ref<toolkit::myUi::OutlineText> title(Group& card, const std::string& s, double x, double y, double size, double width,
                                      bool fit, int colour = kTitleColour) {
    const double fitted =
        fit ? toolkit::common::reduceFontSize(
                  {.label = s, .size = size, .limitWidth = width, .limitRow = kTitleRows, .reduceNum = 2})
            : size;
    auto t = toolkit::myUi::strokeText({.str = s,
                                        .size = fitted,
                                        .color1 = colour,
                                        .width = width,
                                        .align = platform::TextAlign::Left,
                                        .anchorX = 0,
                                        .anchorY = 0},
                                       Parent(card));
    if (t) t->x = x, t->y = y;
    return t;
}

void background(Group& card, const char* path, double width, double height) {
    auto bg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = path, .cornerWidth = 20, .cornerHeight = 20, .width = width, .height = height}, Parent(card));
    if (bg) bg->x = width / 2, bg->y = height / 2, bg->toBack();
}

/// An invisible button over a part of the card.
void touchArea(Group& card, double x, double y, double w, double h, std::function<void()> onRelease) {
    auto area = platform::create<platform::Rectangle>(Parent(card), w, h);
    area->anchorX = area->anchorY = 0, area->alpha = 0.01;
    auto self = Ref<Group>(std::static_pointer_cast<Group>(card.shared_from_this()));
    auto button = toolkit::myWidget::newButton({.parent = self,
                                                .default_ = Ref<platform::Object>(area),
                                                .anchorX = 0,
                                                .anchorY = 0,
                                                .actionDisabled = true,
                                                .onRelease = std::move(onRelease)});
    if (button) button->x = x, button->y = y;
}

/// The sender's player card, in the chat dialog that holds the card (its input hidden while the card stands), as a
/// tap on a row's head opens it.
void openPlayerCard(const Ref<Group>& card, const ChatMsg& msg) {
    auto* c = card.get();
    auto* dialog = c ? dialogOf(*c) : nullptr;
    chatScene::RoleInformationOptions o{.rid = std::to_string(msg.Rid), .roleServerId = msg.ServerId};
    if (dialog) {
        auto held =
            Ref<chatScene::ChatDialog>(std::static_pointer_cast<chatScene::ChatDialog>(dialog->shared_from_this()));
        o.parent = held.as<Group>();
        o.closeListener = [held](const modules::social::RoleInformation&) {
            if (auto* d = held.get()) d->setInputVisible(true);
        };
        o.errorListener = [held] {
            if (auto* d = held.get()) d->setInputVisible(true);
        };
        dialog->setInputVisible(false);
    }
    chatScene::showRoleInformation(std::move(o));
}

/// The sender's figure in its frame, a tap on it opening the player card, and the strip under it with the position
/// icon of `position` and the nickname.
void figureAndStrip(Group& card, const ChatMsg& msg, std::int64_t position) {
    auto frameGroup = platform::create<Group>(Parent(card));
    frameGroup->x = kPad + kFigureW / 2, frameGroup->y = kPad + kFigureH / 2;
    if (auto mask = frame::reLib().newMask(kFigureMask)) frameGroup->mask = *mask;
    auto dress = fromJson<std::vector<modules::DressEntry>>(msg.DressList);
    // Another player's figure: what the message leaves out is the default face and figure, not the player's own.
    auto figure = gameUI::gameUi::createRoleAndCloth({.lv = msg.Lv,
                                                      .avatar = msg.Avatar.is_null() ? json::value(1) : msg.Avatar,
                                                      .figure = msg.Figure.is_null() ? json::value("") : msg.Figure,
                                                      .fashionId = std::move(dress)});
    if (figure) {
        frameGroup->insert(figure.lock());
        const double h = figure->height();
        if (h > 0) figure->xScale = figure->yScale = kFigureHigh / h;
        // The head and shoulders show: the figure's top stands at the frame's top.
        const auto b = figure->contentBounds();
        const auto top = frameGroup->contentToLocal({b.xMin, b.yMin}).y;
        figure->y += -kFigureH / 2 - top;
    }
    auto self = Ref<Group>(std::static_pointer_cast<Group>(card.shared_from_this()));
    touchArea(card, kPad, kPad, kFigureW, kFigureH, [self, msg] { openPlayerCard(self, msg); });
    auto strip = platform::create<platform::Rectangle>(Parent(card), kFigureW, kStripH);
    strip->anchorX = strip->anchorY = 0, strip->x = kPad, strip->y = kStripY, strip->alpha = 0.9;
    toolkit::common::setNewFontColorId(*strip, 1003);
    auto icon =
        frame::newImage(Parent(card), "assets/unpack/chat/position_" +
                                          std::to_string(std::clamp<std::int64_t>(position, 1, kLeader)) + ".png");
    if (icon) {
        icon->xScale = icon->yScale = kPositionIcon / std::max(1.0, icon->height());
        icon->x = kPad + 6 + kPositionIcon / 2, icon->y = kStripY + kStripH / 2;
    }
    line(card, msg.Nickname, kPad + 12 + kPositionIcon, kStripY + 10, 22, kFigureW - kPositionIcon - 18, 1);
}

// ---- Cross feast

std::string countdownKey(const ChatMsg& msg, std::int64_t end) {
    return "crossFeast" + std::to_string(msg.Rid) + std::to_string(end);
}

std::string remainText(std::int64_t end) {
    const auto& format = session::sessionHooks(toolkit::ui().client()).formatTime;
    const std::int64_t left = std::max<std::int64_t>(0, end - now());
    return langFill("CrossServiceActivityScene_ActivityInformation_DrawAcitivityTime_TxtTimeOver",
                    {{"time", format ? format(left, 48) : std::to_string(left)}});
}

void greyOut(const Ref<Group>& card) {
    if (auto* c = card.get()) toolkit::common::fillGrey(*c);
}

/// Counts the feast down on the deadline list; at its end the card greys. The countdown goes with the card.
void countDown(const Ref<Group>& card, const Ref<platform::Text>& clock, const ChatMsg& msg, std::int64_t end) {
    auto& deadlines = frame::Client::current()->timerListener();
    const auto key = countdownKey(msg, end);
    auto* c = card.get();
    if (!c) return;
    deadlines.addListenerByKey(double(end), key, {[card] { greyOut(card); }, c->owner()},
                               {[clock, end] {
                                    if (auto* t = clock.get()) t->setText(remainText(end));
                                },
                                c->owner()});
    (void)c->onFinalize([key] {
        if (auto* client = frame::Client::current()) client->timerListener().removeListenerByKey(key);
    });
}

void openFeast(std::int64_t end) {
    if (end <= now()) {
        toolkit::common::prompt(text("ChatScene_ChatDialog_Txt_Msg17_Text6"));
        return;
    }
    const auto* scenes = frame::reLib().scenes();
    if (scenes && scenes->currentName() == kCrossWarSceneName) {
        toolkit::common::prompt(text("ChatScene_ChatDialog_Txt_Msg17_Text7"));
        return;
    }
    gameUI::skipScene::show(gameUI::skipScene::CROSSFEAST_SCENE);
}

Ref<Group> buildFeast(Group& parent, const ChatMsg& msg) {
    const auto& m = msgOf(msg);
    const std::int64_t position = fields::num(m, "Position"), end = fields::num(m, "EndTime");
    const bool wide = !onAllianceTab(parent);
    auto card = platform::create<Group>(Parent(parent));
    const double width = wide ? kWideWidth : kPlainWidth;
    double y = kPad;
    std::string description;
    if (wide) {
        figureAndStrip(*card, msg, position);
        title(
            *card,
            text(position == kLeader ? "ChatScene_ChatDialog_Txt_Msg17_Text1" : "ChatScene_ChatDialog_Txt_Msg17_Text2"),
            kBesideX, kPad + 20, kFeastTitleSize, kBesideW, true, kFeastTitleColour);
        y = kLinesY;
        if (position == kLeader)
            description = langFill("ChatScene_ChatDialog_Txt_Msg17_Text3",
                                   {{"allianceName", fields::textOf(m, "AllianceName")}, {"leaderName", msg.Nickname}});
    }
    if (description.empty())
        description =
            text(position == kLeader ? "ChatScene_ChatDialog_Txt_Msg17_Text5" : "ChatScene_ChatDialog_Txt_Msg17_Text4");
    if (auto d = line(*card, description, kPad, y, kLineSize, kFeastTextW, kFeastRows, kInkColour))
        y += d->height() + kLineGap;
    auto clock = line(*card, remainText(end), kPad, y, kLineSize, kFeastTextW, 1, kCountdownColour);
    if (clock) y += clock->height() + kLineGap;
    auto link = toolkit::myUi::createTextLine(
        {.str = text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Btn_Go"),
         .fontSize = kLinkSize,
         .colorId = kFeastLinkColour,
         .listener = [end] { openFeast(end); }},
        Parent(card));
    if (link) {
        if (link->text) toolkit::common::setTextSize(*link->text, kLinkFit);
        link->x = kPad + link->width() / 2, link->y = y + kLinkSize / 2 + 4;
        y += kLinkSize + 2 * kLineGap;
    }
    background(*card, wide ? (position == kLeader ? kLeaderBg : kMemberBg) : kPlainBg, width, y + 3 * kPad);
    if (end <= now())
        greyOut(card);
    else
        countDown(card, clock, msg, end);
    return card;
}

// ---- Cross-war champion

Ref<Group> buildChampion(Group& parent, const ChatMsg& msg) {
    const auto& m = msgOf(msg);
    auto card = platform::create<Group>(Parent(parent));
    const auto alliance = fields::textOf(m, "AllianceName");
    // A tap anywhere on the card hails the champion; the figure opens the player card above it.
    touchArea(*card, 0, 0, kWideWidth, kLinesY, [alliance] {
        toolkit::common::prompt(langFill("ChatScene_ChatDialog_Txt_Msg18_Text2", {{"name", alliance}}));
    });
    figureAndStrip(*card, msg, fields::num(m, "Position"));
    auto heading =
        title(*card, text("CrossWarScene_PosterDialog_RightText2"), kBesideX, kPad + 10, kTitleSize, kBesideW, false);
    if (auto flag = toolkit::packImg::create(Parent(*card), "union", fields::textOf(m, "AllianceFlagId"), true);
        flag && flag->picture) {
        flag->picture->xScale = flag->picture->yScale = kFlagScale;
        flag->picture->x = kBesideX + kBesideW / 2 + (reverse() ? kFlagRtlShift : 0);
        flag->picture->y = kPad + (heading ? heading->height() : 40) + 70;
    }
    double y = kLinesY;
    if (auto d = line(
            *card, langFill("ChatScene_ChatDialog_Txt_Msg18_Text3", {{"name1", alliance}, {"name2", msg.ServerName}}),
            kPad, y, kLineSize, kChampionTextW, kChampionRows))
        y += d->height() + kLineGap;
    if (auto d = line(
            *card, langFill("ChatScene_ChatDialog_Txt_Msg18_Text4", {{"name", fields::textOf(m, "HighestDamageName")}}),
            kPad, y, kLineSize, kChampionTextW, 1, kTitleColour))
        y += d->height() + kLineGap;
    touchArea(*card, 0, kLinesY, kWideWidth, y - kLinesY, [alliance] {
        toolkit::common::prompt(langFill("ChatScene_ChatDialog_Txt_Msg18_Text2", {{"name", alliance}}));
    });
    background(*card, kChampionBg, kWideWidth, y + kPad);
    return card;
}

// ---- The catalogue's sample: both cards on the world tab, from a leader of another server.

using toolkit::samples::say;

// The alliance carries the name that the stand-in gives the rival, in the player's language.
void sampleCards(Group& screen) {
    auto bar =
        chatScene::newChatBar({.sceneGroup = Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this()))});
    screen.insert(bar.lock());
    ChatMsg champion{.Id = 2001,
                     .Rid = 880002,
                     .Nickname = say("李将军", "General Li", "القائد لي"),
                     .Lv = 15,
                     .ChatAvatar = "C2",
                     .ServerId = 12,
                     .ServerName = "12",
                     .Time = "2026-12-29 20:00:00",
                     .Text = "",
                     .Position = kLeader};
    champion.ext = json::object{{"Type", 18},
                                {"Msg", json::object{{"Position", kLeader},
                                                     {"AllianceFlagId", 3},
                                                     {"AllianceName", say("青龙盟", "Azure Dragons", "التنانين الزرق")},
                                                     {"HighestDamageName", say("温婉儿", "Lady Wen", "السيدة ون")}}}};
    auto feast = champion;
    feast.Id = 2002, feast.Time = "2026-12-29 20:01:00";
    feast.ext = json::object{{"Type", 17},
                             {"Msg", json::object{{"Position", kLeader},
                                                  {"AllianceName", say("青龙盟", "Azure Dragons", "التنانين الزرق")},
                                                  {"EndTime", now() + 3000}}}};
    if (auto dialog = chatScene::showChatDialog(chatScene::kWorldTab)) dialog->refreshSendAnswer({champion, feast});
}

struct Sample {
    std::string_view name;
    void (*build)(Group& screen);
};

}  // namespace

void defineCrossWarCards(frame::FeatureRegistry& registry) {
    // Both cards answer their own touches: the figure, the link, the card's face.
    registry.get<gameUI::ChatCards>().add(kFeastCardKind, {.build = buildFeast});
    registry.get<gameUI::ChatCards>().add(kChampionCardKind, {.build = buildChampion});
    static const std::vector<Sample> samples{{"crossWarScene.chatCards", sampleCards}};
    registry.catalogue().addSamples(registry.scenes(), samples);
}

}  // namespace ost::scene::crossWarScene
