#pragma once
// The show of newly gained ministers: for each in turn, first the minister stands under a widening banner and speaks
// its unlock lines one by one; then a congratulation screen presents its figure, name plate and books. The show is
// modal over everything; taps and the back key drive it.
//
// What callers may rely on:
// - One show runs at a time. A call while it runs adds its ministers to the end of the running show; the listener
//   of the first call runs once, after the last minister's Return.
// - A show whose overlay was removed from outside (a logout) counts as ended: the next call starts a new one.
// - The first call of a show sets the "minister" red point; every call recomputes the player's power display.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "frame/module.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::scene::ministerScene {

class MinisterUnlockShow : public frame::Module {
public:
    /// Plays the show of `ids`, or (without ids) the next position of the running one. Returns the overlay, already
    /// in the root group; empty when there is nothing to show.
    platform::Ref<platform::Group> unLockMinisterAnimation(std::optional<std::vector<std::int64_t>> ids = std::nullopt,
                                                           std::function<void()> listener = {});
    /// Moves the show on as a tap does: completes the line being typed, else the next line or the second stage.
    void advance();
    /// The Skip button of the first stage.
    void skip();
    /// The Return button of the second stage.
    void giveBack();

    bool running() const { return bool(overlay_); }
    std::size_t position() const { return index_; }
    const std::vector<std::int64_t>& queued() const { return tMinister_; }
    /// 1 while the minister speaks, 2 on the congratulation screen, 0 idle.
    int stage() const { return stage_; }
    std::size_t lineNumber() const { return line_; }
    platform::Ref<toolkit::myUi::TypewriterText> textDialogue() const { return textDialogue_; }
    platform::Ref<platform::ScrollView> bookView() const { return bookView_; }

private:
    void firstStage();
    void bannerOpened();
    void showLine(std::size_t i);
    void lineFinished();
    void secondStage();
    void clearOverlay();
    void endShow();

    platform::Ref<platform::Group> overlay_, stageGroup_;
    std::function<void()> listener_;
    std::vector<std::int64_t> tMinister_;
    std::size_t index_ = 0, line_ = 0;
    int stage_ = 0;
    bool isFinish_ = false, acceptInput_ = false;
    std::vector<std::string> tDialogue_;
    platform::Ref<toolkit::myUi::TypewriterText> textDialogue_;
    platform::Ref<platform::Object> nameText_, lineImg_, arrow_, skipBtn_, figure_, sheet_;
    platform::Ref<platform::ScrollView> bookView_;
    Token backEntry_;
};

}  // namespace ost::scene::ministerScene
