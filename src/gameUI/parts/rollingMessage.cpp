/*
 * Scrolls messages across the strip, each moved by its own frame step. refresh calls play when the
 * strip is idle, showEntry creates a text, step moves it and starts the next entry, and clean
 * takes it away. When a list shown once is through, clean fades the band out and cancel then hides
 * the strip. The moving texts share the 1-based index_, so each of them may advance it only once.
 */
#include "gameUI/parts/rollingMessage.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/parts/frames.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kStripBelowTop = 163;
constexpr double kBandW = 750, kBandH = 40;
constexpr double kGap = 50;  // between a message's right end and the next one's start
constexpr double kFadeMs = 500;

template <class T>
Ref<T> selfRef(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace

/// One moving text: its frame step, and whether it already started its follower.
struct RollingMessage::Mover {
    Ref<platform::Object> text;
    Token frame;
    // Set when this text has moved index_ on, which keeps step and clean from both doing it.
    bool advanced = false;
    // Set when this text has started the next entry, so that clean does not start it a second
    // time.
    bool followed = false;
};

void RollingMessage::build(RollingMessageOptions options) {
    o_ = std::move(options);
    if (!o_.dataSource) o_.dataSource = std::make_shared<RollingEntries>();
    auto& u = ui();
    y = u.client().layout().TOP_MOVE_Y + kStripBelowTop;
    isVisible = false;
    band_ =
        createGradientBg({.width = kBandW, .height = kBandH, .lineHeight = o_.lineHeight, .imgPath = o_.borderPattern},
                         platform::Parent(*this));
    band_->x = u.HALF_W();
    band_->alpha = 0;
    // The argument is the strip's own list, so skipAppend keeps it from being added to itself. The
    // band has to exist by now, because entries already listed start play at once.
    refresh(*o_.dataSource, true);
}

void RollingMessage::refresh(const RollingEntries& list, bool skipAppend) {
    auto& data = *o_.dataSource;
    if (!skipAppend) {
        const auto listed = [&](const json::object& entry) {
            if (!o_.checkRepetitionKey) return false;
            const auto* v = entry.if_contains(*o_.checkRepetitionKey);
            return v && std::ranges::any_of(data, [&](const json::object& old) {
                       const auto* w = old.if_contains(*o_.checkRepetitionKey);
                       return w && *w == *v;
                   });
        };
        // Collected first and appended together, as `data` must not grow while it is searched. New
        // entries are compared with the listed ones, not with each other, and one without the key
        // field is kept.
        RollingEntries fresh;
        for (const auto& entry : list)
            if (!listed(entry)) fresh.push_back(entry);
        data.insert(data.end(), fresh.begin(), fresh.end());
    }
    if (data.empty()) return;
    if (!playing_) play();
}

void RollingMessage::play() {
    playing_ = true;
    isVisible = true;
    fadeBand(1, {});
    showEntry();
}

void RollingMessage::fadeBand(double to, std::function<void()> then) {
    platform::Tween t;
    t.alpha = to, t.time = kFadeMs;
    if (then) t.onComplete = std::move(then);
    frame::reLib().to(band_, std::move(t));
}

void RollingMessage::showEntry() {
    if (!exists()) return;
    const auto& data = *o_.dataSource;
    // The owner can empty the shared list while the strip runs; index 1 is then past a size of 0
    // and the strip hides.
    if (index_ < 1 || index_ > data.size()) {
        resetData();
        cancel();
        return;
    }
    const RollingText t = o_.getTextAndValue(data[index_ - 1]);
    auto text = toolkit::translate::createReplaceMulText(
        {.text = t.text, .tValue = t.value, .color = toolkit::Colour(1010), .fontSize = 22}, platform::Parent(*this));
    text->anchorChildren = true;
    text->anchorX = 0, text->anchorY = 0.5;
    text->x = ui().SCREEN_W();
    text->y = 0;
    auto m = std::make_shared<Mover>();
    m->text = text;
    const auto self = selfRef(*this);
    m->frame = ui().scheduler().everyFrame(
        [self, m](double) {
            if (auto* strip = self.get())
                strip->step(m);
            else
                m->text.remove();
        },
        owner());
    // When the strip goes, its texts go with it; the frame step ends with the strip's lifetime.
}

void RollingMessage::step(const std::shared_ptr<Mover>& m) {
    auto* text = m->text.get();
    if (!text) return clean(m);
    text->x -= o_.speed;
    const double width = text->contentBounds().xMax - text->contentBounds().xMin;
    // The follower starts with its left end at the screen's right edge, so this waits until the
    // gap is free: on a screen 750 wide, a text 200 wide passes once x is below 500, its right end
    // then being below 700.
    if (!m->advanced && text->x < ui().SCREEN_W() - width - kGap) {
        m->advanced = true;
        ++index_;
        if (index_ <= o_.dataSource->size()) {
            m->followed = true;
            showEntry();
        } else if (!o_.notLoop) {
            index_ = 1;
            m->followed = true;
            showEntry();
        }
    }
    if (text->x + width < 0) clean(m);
}

void RollingMessage::clean(const std::shared_ptr<Mover>& m) {
    ui().scheduler().removeEveryFrame(m->frame);
    m->text.remove();
    if (!m->advanced) {
        m->advanced = true;
        ++index_;
    }
    if (index_ > o_.dataSource->size() && o_.notLoop) {
        resetData();
        const auto self = selfRef(*this);
        fadeBand(0, [self] {
            // An entry appended after the last text had advanced found no follower started. With
            // three entries index_ is then 4; a fourth one appended meanwhile is shown from here.
            if (auto* strip = self.get()) strip->cancel();
        });
    } else if (index_ <= o_.dataSource->size() && !m->followed) {
        m->followed = true;
        showEntry();
    }
}

// The running fade is cancelled before alpha is set, or it would go on changing it. The list and
// index_ are kept; resetData clears those.
void RollingMessage::cancel() {
    playing_ = false;
    frame::reLib().cancelTransitions(Ref<platform::Object>(band_));
    if (auto* band = band_.get()) band->alpha = 0;
    isVisible = false;
}

// Empties the shared list in place, so its owner sees it empty too.
void RollingMessage::resetData() {
    index_ = 1;
    o_.dataSource->clear();
}

Ref<RollingMessage> createRollingMessage(RollingMessageOptions options) {
    auto strip = platform::create<RollingMessage>(options.parent ? platform::Parent(options.parent)
                                                                 : platform::Parent(ui().stage()));
    strip->build(std::move(options));
    return strip;
}

}  // namespace ost::gameUI::gameUi
