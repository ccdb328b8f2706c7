#include "gameUI/activityPanels/createTopCountdown.hpp"

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "modules/activities/activityMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::activityUi {

using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {
constexpr double kBarWidth = 433, kBarHeight = 36, kBarY = 134;
// The bar fades to nothing at both ends; the line stays on the part of it that is still dark enough to read on.
constexpr double kTextRoom = 0.72 * kBarWidth;
}  // namespace

double TopCountdown::textRoom() { return kTextRoom; }

Ref<TopCountdown> createTopCountdown(TopCountdownOptions options) {
    auto* parent = options.parent.get();
    if (!parent) return {};
    auto strip = platform::create<TopCountdown>(Parent(*parent));
    strip->build(std::move(options));
    return strip;
}

void TopCountdown::build(TopCountdownOptions o) {
    name = "topCountdown";
    o_ = std::move(o);
    auto& u = ui();
    bg = toolkit::myUi::createShadeBar({.width = kBarWidth, .height = kBarHeight, .shadeType = 2}, Parent(*this));
    bg->x = u.HALF_W(), bg->y = kBarY + u.client().layout().TOP_MOVE_Y;
    const int colour = o_.color1.value_or(o_.typ == 1 ? 1006 : 1015);
    std::string labelText;
    if (o_.timeStr) {
        labelText = *o_.timeStr;
    } else if (o_.typ == 0) {
        labelText = u.langFile("Public_Preview_Countdown");
    } else if (o_.typ == 1) {
        const auto [from, to] = frame::mod<modules::ActivityMod>().getDisplayTimeStr(o_.startTime, o_.endTime);
        labelText =
            toolkit::langFill("UniversalActivitiesScene_UniversalActivitiesScene_CreateActivityPanel_Txt_ActiveTime",
                              {{"startDate", from}, {"endDate", to}});
        parenthesised_ = true;
    } else {
        labelText = u.langFile("RankUpActivityScene_SubDialog_CreatLlistGroup_Txt_AwordTime");
    }
    txtLabel = toolkit::common::createText(Parent(*this), labelText, 0, bg->y, o_.fontSize, toolkit::Colour(colour), 1);
    txtLabel->name = "countdownLabel";
    txtTime = toolkit::common::createText(Parent(*this), "", 0, bg->y, o_.fontSize, toolkit::Colour(colour), 1);
    txtTime->name = "countdownTime";
    tick();
    auto self = Ref<TopCountdown>(std::static_pointer_cast<TopCountdown>(shared_from_this()));
    auto& deadlines = frame::Client::current()->timerListener();
    deadlines.addListenerByKey(double(o_.endTime), o_.timerKey,
                               {[self] {
                                    auto* s = self.get();
                                    if (!s || s->ended_) return;
                                    s->ended_ = true;
                                    frame::Client::current()->timerListener().removeListenerByKey(s->o_.timerKey);
                                    if (s->o_.runOutListener) s->o_.runOutListener();
                                },
                                owner()},
                               {[self] {
                                    if (auto* s = self.get()) s->tick();
                                },
                                owner()});
    // The countdown ends with the strip, however it goes.
    owner().onEnd([key = o_.timerKey] {
        if (auto* c = frame::Client::current()) c->timerListener().removeListenerByKey(key);
    });
}

void TopCountdown::tick() {
    const std::int64_t left = o_.endTime - gameUi::panelClock::serverNow();
    const std::string time = gameUi::panelClock::countdownText(left);
    // In parentheses after a blank. A right-to-left line sets the time at the label's left: a right-to-left mark
    // before the blank puts the blank at the time's right end, between the two, and turns the parentheses round.
    const char* opening = ui().isReverse() ? "\u200F (" : " (";
    if (auto* t = txtTime.get()) t->setText(parenthesised_ ? opening + time + ")" : time);
    layout();
    if (o_.monitorListener) o_.monitorListener(left);
}

void TopCountdown::layout() {
    auto* l = txtLabel.get();
    auto* t = txtTime.get();
    auto* b = bg.get();
    if (!l || !t || !b) return;
    // A longer line (Arabic names the period in more words) is set smaller, label and time alike, until it fits.
    platform::Text* const line[] = {l, t};
    toolkit::common::setTextSize(line, kTextRoom);
    const double total = l->width() + t->width();
    // The pair is centred on the bar as a whole; a screen that mirrors itself turns the order round.
    l->x = b->x - total / 2;
    t->x = l->x + l->width();
}

}  // namespace ost::gameUI::activityUi
