#pragma once
// A text label that can reveal its text one character at a time, like a typewriter, and be replayed, jumped and
// finished. Made by `Animations::txtShowEffect`; the caller inserts and places it.
//
// What callers rely on: a reveal takes the label's `playTime` for the whole text; `play` refuses (returns true) while
// a reveal runs, when there is no text, or within 3 whole seconds of the label's making or of the last reveal's end,
// unless forced; `onDone` runs 500 ms after the last step but one (at once after the step of a one-character text).
// Removing the label ends its reveal quietly.

#include <functional>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit {

class TypewriterLabel : public platform::Text {
public:
    static constexpr double kReplayGuardSeconds = 3;
    static constexpr double kDoneDelayMs = 500;

    /// A label that never plays (what a removed handle reads).
    explicit TypewriterLabel(platform::Stage& stage) : Text(stage) {}
    TypewriterLabel(platform::Stage& stage, platform::TextOptions options, platform::Scheduler& scheduler,
                    Owner library, double playTime);

    void cancelPlay();
    /// True, changing nothing, for the current text; otherwise stops a reveal and shows the new text whole.
    bool setText(const std::string& text);
    /// Shows the first `i` characters (from 1); an index beyond the text is ignored.
    void setShowTextIndex(std::size_t i);
    void setShowTextAll();
    /// Starts a reveal; true when it was refused.
    bool play(bool force = false, std::function<void()> onDone = {}, std::function<void()> onStep = {});

    /// The timer of the running reveal; empty when none runs.
    platform::TimerHandle playTimer;
    const std::vector<std::string>& steps() const { return steps_; }
    const std::string& currentText() const { return current_; }
    /// Marks now as the time of the last play (the replay guard starts from it).
    void markPlayed();

private:
    double nowSeconds() const;
    platform::TimerHandle timer(double ms, std::function<void()> fn, int count);

    platform::Scheduler* scheduler_ = nullptr;
    Owner library_ = Owner::forever();  ///< a label that never plays has none
    double playTime_ = 0;
    std::vector<std::string> steps_;
    std::string current_;
    double lastPlay_ = 0;
};

}  // namespace ost::toolkit
