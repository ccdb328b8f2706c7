/*
 * Derives the frame to show from a count of steps rather than from elapsed time: each tick raises
 * `steps_`, and the pass number and the position in `order_` are computed from it. `play`
 * registers the tick with the stage and `pause` removes it. Whatever moves the position by hand
 * must therefore set `steps_` to match, or the next tick would jump back.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>
#include <cmath>

namespace ost::platform {

std::vector<int> SpriteSequence::playOrder() const {
    if (!frames.empty()) return frames;
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(start + i);
    return out;
}

Sprite::Sprite(Stage& stage) : Object(stage) {}

std::vector<int> Sprite::framesOf(const SpriteSequence& seq) const {
    std::vector<int> order = seq.playOrder();
    // Positions come from sheet data and sprite tables: those past the sheet are left out, not drawn as another frame.
    const int count = sheet_ ? sheet_->frameCount() : 0;
    std::erase_if(order, [count](int f) { return f < 1 || f > count; });
    return order;
}

Sprite::Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : Object(stage), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    if (sequences_.empty() && sheet_) sequences_.push_back({.name = "", .start = 1, .count = sheet_->frameCount()});
    if (!sequences_.empty()) order_ = framesOf(sequences_.front());
}

std::string Sprite::sequence() const { return sequences_.empty() ? std::string() : sequences_[current_].name; }

// Falls back to sheet frame 1 when no playable frame is left, so that `size` still has a frame to
// measure, although `drawSelf` then draws nothing.
int Sprite::sheetFrame() const { return order_.empty() ? 1 : order_[std::size_t(position_)]; }

void Sprite::setSequence(const std::string& name) {
    auto it = std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s.name == name; });
    if (it == sequences_.end()) return;
    pause();
    current_ = std::size_t(it - sequences_.begin());
    order_ = framesOf(*it);
    position_ = 0;
    steps_ = 0;
    passes_ = 0;
    ended_ = false;
}

void Sprite::play() {
    // Refusing a second call while playing keeps one tick registered, which `pause` can remove by
    // its single token.
    if (playing_ || !exists() || order_.empty()) return;
    if (ended_) {  // a finished sequence starts over
        ended_ = false;
        position_ = 0;
        steps_ = 0;
        passes_ = 0;
    }
    playing_ = true;
    tick_ = stage().everyFrame.add([this](double) { step(); }, owner());
}

void Sprite::pause() {
    if (!playing_) return;
    playing_ = false;
    stage().everyFrame.remove(tick_);
    tick_ = {};
}

void Sprite::setFrame(int n) {
    if (order_.empty()) return;
    position_ = std::clamp(n, 1, numFrames()) - 1;
    if (ended_) passes_ = 0;  // a finished sprite starts its passes over from the frame shown
    // Go on from the start of that frame within the current pass.
    const int per = stepsPerPass();
    // Rounding up lands on the first step that shows the frame: with 4 frames over 30 steps,
    // position 1 gives 7.5, so 8, and `step` computes 8 * 4 / 30 = 1, where 7 would give 0.
    steps_ = (long long)passes_ * per + (long long)std::ceil(double(position_) * per / double(numFrames()));
    ended_ = false;
}

// Callers check first that `order_` is not empty, which also means that a sequence exists. The
// result is at least 1, since `step` divides by it: 5 ms at 60 steps a second is 0.3 and would
// round to 0.
int Sprite::stepsPerPass() const {
    const auto& seq = sequences_[current_];
    if (seq.time <= 0) return numFrames();
    return std::max(1, int(std::lround(seq.time * kFrameRate / 1000.0)));
}

void Sprite::step() {
    if (!playing_ || order_.empty()) return;
    auto keep = shared_from_this();  // a listener may remove the sprite
    const int per = stepsPerPass();
    const int loops = sequences_[current_].loopCount;
    ++steps_;
    passes_ = int(steps_ / per);
    // The state is settled before any listener runs, so one that calls `play` on "ended" starts
    // the sequence over. A sprite already on its last frame sends "ended" without another "next".
    if (loops > 0 && passes_ >= loops) {
        pause();
        ended_ = true;
        passes_ = loops - 1;
        if (position_ != numFrames() - 1) {
            position_ = numFrames() - 1;
            emit("next");
        }
        emit("ended");
        return;
    }
    const int next = int((steps_ % per) * numFrames() / per);
    if (next != position_) {
        position_ = next;
        emit("next");
    }
}

void Sprite::emit(const char* phase) {
    if (!exists()) return;
    listeners_.dispatch(SpriteEvent{phase, this, sequence(), frame()});
}

Token Sprite::addListener(std::function<void(const SpriteEvent&)> fn, Owner owner) {
    return listeners_.add(std::move(fn), std::move(owner));
}

Size Sprite::size() const {
    if (sizeOverride_) return *sizeOverride_;
    return sheet_ ? sheet_->frame(sheetFrame()).sourceSize() : Size{};
}

void Sprite::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    if (!sheet_ || !sheet_->texture() || order_.empty()) return;
    const int f = sheetFrame();
    Vec2 quad[4];
    contentQuad(toContent, quad);
    drawPicture(ctx, sheet_->texture().get(), quad, sheet_->frame(f).innerUnits(), sheet_->uv(f), fill, ctx.alpha(),
                blendMode);
}

}  // namespace ost::platform
