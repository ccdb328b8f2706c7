/*
 * Runs a strip of messages that take turns without end. textMove fades a new message in, holds it,
 * lets it rise and then calls itself for the next, while makeMessage picks the entry and draws it.
 * The message that has risen stays in previous_ until its successor has been held, so two can be
 * on screen together. The callbacks hold a Ref to the strip and stop when it is gone.
 */
#include "gameUI/teamPanels/pollMessage.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "platform/display/image.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::teamPanels {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

// The strip must already be held by a shared pointer, so this cannot be used from its constructor;
// createPollMessage calls build only after creating it.
Ref<PollMessage> selfOf(PollMessage& strip) {
    return Ref<PollMessage>(std::static_pointer_cast<PollMessage>(strip.shared_from_this()));
}

}  // namespace

void PollMessage::build(PollMessageOptions options) {
    o_ = std::move(options);
    textMove();
}

Ref<Group> PollMessage::makeMessage() {
    auto message = platform::create<Group>(platform::Parent(*this));
    message->alpha = 0;
    // Returns before the modulo below, which would divide by zero. The bare group still goes
    // through the whole cycle, so a list set later by resetData is picked up.
    if (o_.dataList.empty()) return message;
    // number_ counts from 1 and wraps: with three entries 0 gives 1, 1 gives 2, 2 gives 3 and 3
    // gives 1 again.
    number_ = number_ % o_.dataList.size() + 1;
    auto plate = platform::create<platform::Image>(platform::Parent(message), kPlate, Size{kPlateW, kPlateH});
    plate->x = ui().HALF_W();
    const auto t = o_.getTextAndValue ? o_.getTextAndValue(o_.dataList[number_ - 1]) : gameUi::RollingText{};
    auto text = toolkit::translate::createReplaceMulText({.text = t.text,
                                                          .tValue = t.value,
                                                          .txtWidth = kTextW,
                                                          .color = toolkit::Colour(1001),
                                                          .fontSize = kTextSize,
                                                          .row = 2},
                                                         platform::Parent(message));
    text->anchorChildren = true;
    text->anchorX = text->anchorY = 0.5;
    text->x = plate->x, text->y = plate->y;
    return message;
}

void PollMessage::textMove() {
    const double top = ui().client().layout().TOP_MOVE_Y;
    current_ = makeMessage();
    current_->y = kEnterY + top;
    const Ref<PollMessage> self = selfOf(*this);
    ui().scheduler().to(current_, {.alpha = 1, .time = kFadeInMs, .tag = kTag});
    // The delay starts together with the fade, so it includes the fade's time and the hold comes
    // after it.
    frame::reLib().delayedCall(
        kFadeInMs + kHoldMs,
        [self, top] {
            auto* s = self.get();
            if (!s) return;
            s->previous_.remove();
            ui().scheduler().to(
                s->current_,
                {.y = kRiseY + top, .alpha = kRiseAlpha, .time = kRiseMs, .tag = kTag, .onComplete = [self] {
                     auto* strip = self.get();
                     if (!strip) return;
                     strip->previous_ = strip->current_;
                     strip->textMove();
                 }});
        },
        {.owner = owner()});
}

// Leaves the message on screen alone; the next turn starts at the first entry of the new list.
void PollMessage::resetData(std::vector<json::object> list) {
    o_.dataList = std::move(list);
    number_ = 0;
}

Ref<PollMessage> createPollMessage(PollMessageOptions options) {
    auto strip = platform::create<PollMessage>(options.parent ? platform::Parent(options.parent)
                                                              : platform::Parent(ui().stage()));
    strip->name = "pollMessage";
    // The options are moved only here, after the parent has been read from them.
    strip->build(std::move(options));
    return strip;
}

}  // namespace ost::gameUI::teamPanels
