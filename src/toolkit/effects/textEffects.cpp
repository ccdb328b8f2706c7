// The typewriter label and the barrage messages that cross the screen.

#include <cmath>
#include <memory>

#include "frame/utils/stringUtils.hpp"
#include "platform/display/image.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"
#include "toolkit/effects/typewriterLabel.hpp"

namespace ost::toolkit {

using platform::Tween;

// ---- The typewriter

TypewriterLabel::TypewriterLabel(platform::Stage& stage, platform::TextOptions options, platform::Scheduler& scheduler,
                                 Owner library, double playTime)
    : Text(stage, std::move(options)), scheduler_(&scheduler), library_(std::move(library)), playTime_(playTime) {}

// Whole seconds, so the guard in play can open a little early: a play marked at 10.9 s counts as
// 10, and at 13.0 s the difference is 3, which is enough.
double TypewriterLabel::nowSeconds() const { return scheduler_ ? std::floor(scheduler_->now() / 1000) : 0; }

void TypewriterLabel::markPlayed() { lastPlay_ = nowSeconds(); }

// Bound to the label, so that a removed label ends its reveal; and to the library, which may go first.
platform::TimerHandle TypewriterLabel::timer(double ms, std::function<void()> fn, int count) {
    if (!scheduler_) return {};
    return scheduler_->timer(ms,
                             [alive = library_, fn = std::move(fn)] {
                                 if (alive.alive()) fn();
                             },
                             {.count = count, .owner = owner()});
}

// Clearing the handle lets play start again. The time of the last play stays as it was, and an
// onDone timer already set is not held in playTimer, so this does not stop it.
void TypewriterLabel::cancelPlay() {
    if (playTimer && scheduler_) scheduler_->cancel(playTimer);
    playTimer = {};
}

// Builds one step per character, each holding the text so far: "abc" gives "a", "ab" and "abc",
// which play then picks by index. An empty text has no steps, so setting it twice returns false
// both times.
bool TypewriterLabel::setText(const std::string& text) {
    if (text == current_ && !steps_.empty()) return true;
    cancelPlay();
    steps_.clear();
    std::string shown;
    for (const auto& c : frame::stringUtils::cut(text, 1)) steps_.push_back(shown += c);
    Text::setText(text);
    current_ = text;
    return false;
}

void TypewriterLabel::setShowTextIndex(std::size_t i) {
    if (i >= 1 && i <= steps_.size()) Text::setText(steps_[i - 1]);
}

void TypewriterLabel::setShowTextAll() {
    cancelPlay();
    if (!steps_.empty()) Text::setText(steps_.back());
}

bool TypewriterLabel::play(bool force, std::function<void()> onDone, std::function<void()> onStep) {
    if (playTimer || steps_.empty() || !scheduler_) return true;
    if (!force && nowSeconds() - lastPlay_ < kReplayGuardSeconds) return true;
    const std::size_t n = steps_.size();
    // Goes to the base class, which blanks the label but leaves steps_ alone; the label's own
    // setText would rebuild them from the empty text.
    Text::setText("");
    auto index = std::make_shared<std::size_t>(1);
    // The steps share playTime evenly: 4 characters in 1000 ms make a tick every 250 ms.
    playTimer = timer(
        playTime_ / double(n),
        [this, n, index, onDone = std::move(onDone), onStep = std::move(onStep)] {
            if (onStep) onStep();
            setShowTextIndex(*index);
            // With n = 4 the third tick brings the index to 4 and marks the finish; the fourth
            // still shows the whole text but leaves the index at 5, so it marks nothing.
            ++*index;
            // The finish mark comes right after the last step but one; a single step is its own last.
            if (*index == n || n == 1) {
                markPlayed();
                playTimer = {};
                // An empty onDone is replaced by a lambda that does nothing, since calling an
                // empty std::function throws.
                timer(
                    kDoneDelayMs, onDone ? onDone : [] {}, 1);
            }
        },
        int(n));
    return false;
}

platform::Ref<TypewriterLabel> Animations::txtShowEffect(TxtShowEffectOptions o) {
    auto label = platform::create<TypewriterLabel>(stage(), platform::TextOptions{.text = o.text, .size = o.size},
                                                   scheduler(), life_.owner(), o.playTime);
    label->setFillColor(colorOf(o.colorId));
    std::string text = o.text;
    if (o.width) {
        // Measured a character at a time; the character that crosses the width ends its line.
        text.clear();
        double sum = 0;
        for (const auto& c : frame::stringUtils::cut(o.text, 1)) {
            label->Text::setText(c);
            sum += label->width();
            text += c;
            // With width 50 and characters 20 wide the sum runs 20, 40, 60, so the third one still
            // joins its line, which can exceed the width by up to one character.
            if (sum > *o.width) text += "\n", sum = 0;
        }
    }
    // Lines broken by hand end at the right from right to left, as a wrapped text's do.
    if (services_.isReverse && services_.isReverse()) label->setAlign(platform::TextAlign::Right);
    label->setText(text);
    label->markPlayed();
    return label;
}

// ---- Barrage messages

namespace {

constexpr double kHeadScale = 0.8, kBubblePadding = 70, kBubbleTextInset = 30;
constexpr double kBarrageFontSize = 22;
constexpr int kBubbleTextColour[] = {12, 3, 20};

bool isWoman(int masterId) { return masterId == 3 || masterId == 4 || masterId == 7; }

}  // namespace

void Animations::barrageEffect(BarrageOptions o) {
    const auto parent = o.parent ? o.parent : root();
    // The clamp guards more than the picture's name: box - 1 is also the index into the three text
    // colours.
    const int box = std::clamp(o.boxImgId.value_or(random(1, 3)), 1, 3);
    const double time = o.time.value_or(100.0 * random(45, 70));
    const double delay = o.delay.value_or(250.0 * random(0, 20));
    std::optional<std::string> text = o.strMsg;
    if (!text && !o.showG) {
        const auto list = services_.barrageMsg ? services_.barrageMsg(isWoman(o.masterId)) : std::vector<std::string>{};
        // The draw runs from 1 to the list's size, hence the minus one; an empty list has nothing
        // to draw from and gives an empty message.
        text = list.empty() ? std::string() : list[std::size_t(random(1, int(list.size())) - 1)];
    }

    auto group = platform::create<platform::Group>(parent);
    group->isVisible = false;
    ObjectRef head = services_.head ? services_.head(o.masterId) : ObjectRef{};
    if (auto h = head.lock()) {
        group->insert(h);
        head->x = head->width() / 2, head->y = head->height() / 2;
        head->xScale = head->yScale = kHeadScale;
    }
    auto bubble = platform::create<platform::Image>(group, "assets/unpack/box/text_bg_" + std::to_string(box) + ".png");
    bubble->anchorX = 0, bubble->anchorY = 0.5;
    bubble->x = head->x + 15, bubble->y = head->y + 20;
    // The bubble was added after the head and would otherwise cover it.
    head->toFront();
    const Vec2 at{bubble->x + kBubbleTextInset, bubble->y + 1};
    if (text) {
        auto label = platform::create<platform::Text>(
            group, platform::TextOptions{.text = *text, .size = kBarrageFontSize + services_.addTxtSize});
        label->setFillColor(colorOf(kBubbleTextColour[box - 1]));
        standUpright(*label, 0);
        label->anchorY = 0.5;
        label->x = at.x, label->y = at.y;
        // Only widens: a 200 wide label in a 250 wide bubble exceeds 180, so the bubble grows to
        // 270. A shown group sets the width either way.
        if (label->width() > bubble->width() - kBubblePadding) bubble->setWidth(label->width() + kBubblePadding);
    } else if (auto shown = o.showG.lock()) {
        group->insert(shown);
        if (auto g = o.showG.as<platform::Group>()) g->anchorChildren = true;
        o.showG->anchorX = 0, o.showG->anchorY = 0.5;
        o.showG->x = at.x, o.showG->y = at.y;
        bubble->setWidth(o.showG->width() + kBubblePadding);
    }
    group->x = screenWidth() + 100;
    group->y = random(100, 900);

    const auto show = [group] {
        group->isVisible = true;
        group->toFront();
    };
    // Measured after the bubble has its final width, because both ways of crossing use it to clear
    // the left edge.
    const double width = group->width();
    std::vector<ChainStage> stages;
    // Unless noPause is set, one message in six slides to the middle, waits 1000 ms and then
    // leaves. This way has fixed leg times and does not use time.
    if (random(1, 6) == 6 && !o.noPause) {
        Tween in = timed(700, platform::ease::outBack, delay + 800);
        in.x = screenWidth() / 2 - width / 2;
        in.onStart = show;
        Tween out = timed(1000, platform::ease::outExpo, 1000);
        out.x = -(width + 50);
        stages = {chainStage([in] { return in; }), chainStage([out] { return out; })};
    } else {
        Tween across = timed(time, {}, delay);
        across.x = -width;
        across.onStart = show;
        stages = {chainStage([across] { return across; })};
    }
    chain(group, std::move(stages), {.tag = o.tag, .before = [group] { group.remove(); }, .listener = o.listener});
}

}  // namespace ost::toolkit
