/*
 * Small building blocks shared by activity screens: text lookups, award lists turned into icons,
 * board updates, and the header's countdown strip and buttons. Award data passes through pairsOf,
 * which accepts two list shapes, and then becomes icons. The header helpers add to a group the
 * caller owns, and headerButton also adjusts text already there, so the order in which a header is
 * filled matters.
 */
#include "scene/activities/activityScreenParts.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/client.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::activities::parts {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using platform::Ref;
using toolkit::ui;

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }

std::vector<IconItem> iconsOf(const std::vector<modules::AwardPair>& pairs) {
    std::vector<IconItem> out;
    for (const auto& p : pairs) out.push_back(IconItem::fromAward(p));
    return out;
}

/// An award list as pairs [[id, num], ...] or as records [{ItemId, Num}, ...].
std::vector<modules::AwardPair> pairsOf(const json::value& list) {
    // The pair form is tried first, and the record form only if it yields nothing: [{"ItemId": 5,
    // "Num": 3}] becomes one pair with itemId 5 and num 3. Elements that aren't objects are
    // skipped, and a value that isn't an array gives an empty result.
    auto pairs = modules::readAwardPairs(list);
    if (pairs.empty())
        if (const auto* a = list.if_array())
            for (const auto& e : *a)
                if (const auto* o = e.if_object())
                    pairs.push_back({.itemId = num(*o, "ItemId"), .num = num(*o, "Num")});
    return pairs;
}

std::vector<IconItem> iconsOf(const json::value& list) { return iconsOf(pairsOf(list)); }

void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}
void claimed(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->showClaimed();
}
void toast(const std::string& message) { toolkit::common::prompt(message); }
void ended() { toast(text("Public_EventEnd")); }

std::string periodText(bool running) {
    return text(running ? "ActivityScreen_Txt_Running" : "ActivityScreen_Txt_Award");
}

// Places count from 1, so 3 gives "3", while 0 and negative values give the unranked text.
std::string placeText(std::int64_t place) {
    return place > 0 ? std::to_string(place) : text("ActivityScreen_Txt_Unranked");
}

void periodStrip(platform::Group& header, std::string_view key, bool running, std::int64_t start, std::int64_t end,
                 double y, std::function<void()> runOut, double shift) {
    auto parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this()));
    auto strip = gameUI::activityUi::createTopCountdown({.parent = parent,
                                                         .startTime = start,
                                                         .endTime = end,
                                                         .timerKey = std::string(key),
                                                         .typ = running ? 1 : 2,
                                                         .runOutListener = std::move(runOut)});
    // Subtracting the background's own offset puts the background, not the strip's origin, at `y`.
    // `shift` is added to the x the strip was created with. Both assignments belong to the `if`.
    if (auto* st = strip.get()) st->y = y - (st->bg->y), st->x += shift;
}

void headerButton(platform::Group& header, const std::string& name, const std::string& label, double x, double y,
                  double scale, std::function<void()> onRelease) {
    // The face widens for a label longer than it holds ("Achievements", "Rank rewards"), so that the label keeps its
    // size instead of shrinking to a scrawl: up to half again the picture's width.
    constexpr double kFaceWidth = 192, kFaceCornerWidth = 40, kFaceCornerHeight = 24, kLabelMargin = 30,
                     kLabelSize = 28, kMostWider = 1.5;
    // Dividing by the scale turns the on-screen need into the picture's unscaled units. A label
    // 150 wide at scale 0.8 needs (150 + 30) / 0.8 = 225, so the face becomes 225 wide; at scale 1
    // a label of 300 needs 330 and is capped at 288. Up to 192 the width stays unset.
    const double needed = (toolkit::measureText(label, kLabelSize).width + kLabelMargin) / scale;
    std::optional<double> width;
    if (needed > kFaceWidth) width = std::min(needed, kFaceWidth * kMostWider);
    auto button = toolkit::myWidget::newButton(
        {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(header.shared_from_this())),
         .default_ = "assets/unpack/button/btn2.png",
         .width = width,
         .cornerWidth = kFaceCornerWidth,
         .cornerHeight = kFaceCornerHeight,
         .x = x,
         .y = y,
         .defaultScale = scale,
         .text = label,
         .fontSize = kLabelSize,
         .onRelease = std::move(onRelease)});
    button->name = name;
    // A line centred on the header that shares the button's row ends short of it: a longer line (Arabic's) is set
    // smaller until it does, on either side of the middle.
    constexpr double kRowTolerance = 20, kGap = 12;
    const double middle = toolkit::ui().HALF_W();
    const double face = button->_default ? button->_default->width() * scale / 2 : 0;
    // A centred line grows equally to both sides, hence the doubling: with the button 300 from the
    // middle and half a face of 96, the line may take 2 * (300 - 96 - 12) = 384.
    const double room = 2 * (std::abs(x - middle) - face - kGap);
    // A button that reaches the middle leaves no width to fit a line into, so the texts stay as
    // they are.
    if (room <= 0) return;
    // Checks the header's direct children present at this moment, so a centred line must be added
    // before the button to be fitted. Centred means within 1 of the middle; the same row means
    // within 20 of the button's y.
    for (const auto& child : header.children())
        if (auto* line = dynamic_cast<platform::Text*>(child.get());
            line && std::abs(line->y - y) < kRowTolerance && std::abs(line->x - middle) < 1)
            toolkit::common::setTextSize(*line, room);
}

}  // namespace ost::scene::activities::parts
