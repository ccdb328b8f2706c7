// Number roll-ups: two text counters and a counter of digit pictures, each on a per-frame step of its own.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "base/numbers.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/number.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::toolkit {

namespace {

constexpr double kTickMs = 30;  // the simple counter's step

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct ParsedText {
    std::string prefix, suffix;
    double start = 0;
};

// The number in a shown text: the first run of digits (a decimal point ends it), with the text around it.
ParsedText parseShown(const std::string& text) {
    // "Lv.12/20" gives prefix "Lv.", start 12 and suffix "/20"; "x3.5" gives start 3 and suffix
    // ".5". A minus sign goes to the prefix. Text without a digit gives empty parts and 0, so the
    // old text is not kept.
    ParsedText p;
    const auto first = std::find_if(text.begin(), text.end(), isDigit);
    if (first == text.end()) return p;
    const auto end = std::find_if_not(first, text.end(), isDigit);
    p.prefix.assign(text.begin(), first);
    p.suffix.assign(end, text.end());
    parseNumber(std::string(first, end), p.start);
    return p;
}

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
double halfUp(double x) { return std::floor(x + 0.5); }

double readBack(const std::string& text) {
    double v = 0;
    parseNumber(text, v);
    return v;
}

}  // namespace

// Wraps a text object in a getter and a setter, so the counters work alike on either text type.
TextTarget textTarget(const platform::Ref<platform::Text>& text) {
    return {.object = text,
            .getText = [text] { return text->text(); },
            .setText = [text](std::string s) { text->setText(std::move(s)); }};
}

TextTarget textTarget(const platform::Ref<myUi::OutlineText>& text) {
    return {.object = text,
            .getText = [text] { return text->text(); },
            .setText = [text](std::string s) { text->setText(s); }};
}

Color Animations::colorOf(int colorId) const { return services_.color ? services_.color(colorId) : Color{1, 1, 1, 1}; }

// Rounds first, then formats. A zero skips the precision branch and so shows without decimals.
std::string Animations::numberText(const NumEffectOptions& o, double x) const {
    double num = x;
    std::optional<std::string> fixed;  // a text that keeps its trailing zeros when not abbreviated
    if (o.precision > 0 && x != 0) {
        if (o.type_str) {
            num = readBack(frame::number::digit({.num = x, .dis_digit = o.precision, .type_str = *o.type_str}));
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", o.precision, x);
            fixed = buf;
            num = readBack(buf);
        }
        // Drops the kept zeros of a whole value, so 3.00 shows as 3. A value rounded to 0 keeps
        // them, as in 0.00.
        if (o.isIntChange && num != 0 && num == std::trunc(num)) fixed.reset();
    } else if (o.isIntChange) {
        // Read back at 14 digits first, so that thirty steps of 100/30 show 100 and not 99.
        num = std::floor(readBack(formatNumber(x)));
    } else {
        num = readBack(formatNumber(x));
    }
    // The fixed text matters only here; dealNumber below gets the rounded number and formats it
    // itself.
    if (o.notDealNum) return fixed ? *fixed : formatNumber(num);
    static const frame::Dictionaries kNoTexts;
    return frame::number::dealNumber(services_.texts ? *services_.texts : kNoTexts, num);
}

// Counts from the start value to endNum and returns a function that stops the count, leaving the
// text as it is and calling no listener.
std::function<void()> Animations::numEffect(NumEffectOptions o) {
    if (!o.target.object || !o.target.setText) {
        if (services_.log) services_.log("ERROR:CALL[numEffect]: target is nil");
        return [] {};
    }
    ParsedText shown;
    // With beginNum given the shown text isn't parsed, so its prefix and suffix are lost unless
    // the options supply them.
    if (o.beginNum) {
        shown.start = *o.beginNum;
    } else if (o.target.getText) {
        shown = parseShown(o.target.getText());
    }
    if (o.prefix) shown.prefix = *o.prefix;
    if (o.suffix) shown.suffix = *o.suffix;
    struct Count {
        double value = 0, frames = 0, step = 0;
        std::optional<double> t0;
        bool up = true;
        Token token;
    };
    auto c = std::make_shared<Count>();
    c->value = shown.start;
    c->up = o.endNum >= shown.start;
    // A time of 1000 at 30 fps plans 30 steps; from 0 to 100 each adds about 3.33.
    c->frames = o.time * o.fps / 1000;
    c->step = c->frames > 0 ? (o.endNum - shown.start) / c->frames : 0;
    const auto write = [o, shown, this](double v) { o.target.setText(shown.prefix + numberText(o, v) + shown.suffix); };
    c->token = everyFrame(o.target.object, [this, o, c, write](double t) {
        if (!c->t0) c->t0 = t;
        // The clock decides when the count ends, while the value grows once per call. The first
        // call sets t0 and so has n = 0. With a time of 0, n equals frames and the first call
        // writes endNum.
        const double n = o.time > 0 ? (t - *c->t0) / o.time * c->frames : c->frames;
        if (n < c->frames) {
            c->value += c->step;
            // Holds the value at endNum when more calls come than steps were planned; up tells
            // which side to limit.
            c->value = c->up ? std::min(c->value, o.endNum) : std::max(c->value, o.endNum);
            write(c->value);
            if (o.listener) o.listener();
            return;
        }
        scheduler().removeEveryFrame(c->token);
        // Writes the exact end, which covers rounding and steps missed on slow frames.
        write(o.endNum);
        if (o.listener) o.listener();
        if (o.endListener) o.endListener();
        if (o.onEnd) o.onEnd(o.target);
    });
    return [this, alive = life_.owner(), c] {
        if (alive.alive()) scheduler().removeEveryFrame(c->token);
    };
}

// A simpler counter with a step each 30 ms and fractions cut off. An allTime of 0 or less does
// nothing at all: the text stays and endListener isn't called.
std::function<void()> Animations::newNumEffect(NewNumEffectOptions o) {
    if (!o.target.object || !o.target.setText || o.allTime <= 0) return [] {};
    struct Count {
        double value = 0, elapsed = 0, last = 0;
        int steps = 0;
        Token token;
    };
    auto c = std::make_shared<Count>();
    c->value = o.beginNum;
    c->last = scheduler().now();
    // From 0 to 100 in 300 ms this is 100 / 10 = 10 per step.
    const double step = (o.endNum - o.beginNum) / (o.allTime / kTickMs);
    c->token = everyFrame(o.target.object, [this, o, c, step](double now) {
        c->elapsed += now - c->last;
        c->last = now;
        if (c->elapsed < o.allTime) {
            // Takes at most one step per call. After a slow frame later calls catch up, and the
            // final write covers what is left.
            if (c->elapsed >= kTickMs * (c->steps + 1)) {
                c->value += step;
                ++c->steps;
                o.target.setText(formatNumber(std::trunc(c->value)) + o.suf);
            }
            return;
        }
        scheduler().removeEveryFrame(c->token);
        o.target.setText(formatNumber(std::trunc(o.endNum)) + o.suf);
        if (o.endListener) o.endListener();
    });
    return [this, alive = life_.owner(), c] {
        if (alive.alive()) scheduler().removeEveryFrame(c->token);
    };
}

namespace {

// The digit pictures of one image counter: ten per slot, each shown for the digits of the value on show.
struct DigitBoard {
    std::vector<std::vector<ObjectRef>> images;  // [digit][slot]
    double low = 0, high = 0, shown = 0;
    std::size_t slots = 0;

    void set(double v, bool on) {
        const std::string digits = formatNumber(std::int64_t(v));
        // Digits are aligned right: with three slots, 42 fills slots 1 and 2. The size test keeps
        // the unsigned slots - digits.size() from wrapping round. A minus sign takes up a slot but
        // has no picture.
        for (std::size_t j = 0; j < digits.size() && digits.size() <= slots; ++j) {
            const int d = digits[j] - '0';
            if (d < 0 || d > 9) continue;
            images[std::size_t(d)][slots - digits.size() + j]->isVisible = on;
        }
    }
    void show(double v) {
        v = halfUp(v);
        if (v < low || v > high) return;
        // The old digits are hidden before the new ones are shown; the other way round, a digit
        // both share in the same slot would vanish.
        if (v != shown) set(shown, false), shown = v;
        set(v, true);
    }
};

}  // namespace

platform::Ref<platform::Group> Animations::imgNumEffect(ImgNumEffectOptions o) {
    const double b = halfUp(o.beginNum), e = halfUp(o.endNum);
    auto group = platform::create<platform::Group>(stage());
    // Equal ends give back an empty group, with no digits and no call of onEnd.
    if (b == e) return group;
    auto board = std::make_shared<DigitBoard>();
    // The wider end sets the slot count, so every value between the two fits.
    board->slots = std::max(formatNumber(std::int64_t(b)).size(), formatNumber(std::int64_t(e)).size());
    board->low = std::min(b, e), board->high = std::max(b, e), board->shown = b;
    const int frames = int(std::floor(o.time / 1000 * o.fps));
    const double step = frames > 0 ? (e - b) / frames : 0;
    board->images.resize(10);
    for (int d = 0; d < 10; ++d) {
        for (std::size_t slot = 0; slot < board->slots; ++slot) {
            const auto name = "num" + std::to_string(o.numTyp) + "_" + std::to_string(d);
            ObjectRef img = services_.packImage ? services_.packImage(group, "num", name) : ObjectRef{};
            // A plain image fills the gap when no picture is found, because DigitBoard::set
            // indexes every digit and slot without a check.
            if (!img) img = platform::create<platform::Image>(group);
            img->x = double(slot) * o.spaceX, img->y = 0;
            img->isVisible = false;
            board->images[std::size_t(d)].push_back(img);
        }
    }
    auto k = std::make_shared<int>(0);
    auto token = std::make_shared<Token>();
    *token = everyFrame(group, [this, board, k, token, frames, step, b, onEnd = o.onEnd](double) {
        // k runs from 0 to frames inclusive, so the start value is shown too, and onEnd comes one
        // call after the last value.
        if (*k > frames) {
            scheduler().removeEveryFrame(*token);
            if (onEnd) onEnd();
            return;
        }
        // Multiplied from the start instead of summed, so errors don't build up; show rounds
        // before its range check.
        board->show(b + step * *k);
        ++*k;
    });
    const double width = double(board->slots) * o.spaceX;
    // Only ever shrinks: five slots at 40 make 200, and a maxWidth of 150 gives a scale of 0.75.
    if (width > o.maxWidth) group->xScale = group->yScale = o.maxWidth / width;
    return group;
}

}  // namespace ost::toolkit
