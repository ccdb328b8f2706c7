#pragma once
// Frame sprites: pictures that step through the frames of an image sheet by named sequences.
//
// Time is counted in steps of the game's fixed frame rate: one pass of a sequence lasts time x 60 / 1000 steps
// (500 ms is 30 steps), and its frames share the pass evenly. A sprite advances once per stage frame while it plays,
// through a per-frame listener that ends with the sprite. It tells its listeners "next" each time it shows another
// frame, and "ended" once after the last pass of a finite sequence, when it stops on the sequence's last frame.
// Nothing moves before `play`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/listeners.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/object.hpp"
#include "platform/display/paint.hpp"
#include "platform/time/clock.hpp"

namespace ost::platform {

struct SpriteSequence {
    std::string name;
    /// The sheet's frames in play order, 1-based; a frame may occur several times. When empty, `count` frames from
    /// `start` are played. Positions that the sheet lacks are left out.
    std::vector<int> frames;
    int start = 1;
    int count = 0;
    /// Milliseconds of one pass over all frames; 0 or less shows one frame per step.
    double time = 0;
    /// Number of passes; 0 plays without end.
    int loopCount = 0;

    /// The frames in play order, whichever way they were given.
    std::vector<int> playOrder() const;
};

class Sprite;

struct SpriteEvent {
    std::string phase;  ///< "next" or "ended"
    Sprite* target = nullptr;
    std::string sequence;  ///< the sequence's name
    int frame = 1;         ///< the position in the sequence now shown, 1-based
};

class Sprite : public Object {
public:
    explicit Sprite(Stage& stage);
    /// A stopped sprite showing the first frame of the first sequence. Without sequences it plays every frame of
    /// the sheet once per step, without end.
    Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences);

    /// Selects a sequence by name, stopped, on its first frame. A name the sprite lacks changes nothing.
    void setSequence(const std::string& name);
    void play();
    void pause();
    /// Shows the sequence's frame `n` (1-based, clamped); a playing sprite goes on from there, a finished one plays
    /// all its passes again from there when started.
    void setFrame(int n);

    bool isPlaying() const { return playing_; }
    std::string sequence() const;
    /// The position in the current sequence, 1-based.
    int frame() const { return position_ + 1; }
    int numFrames() const { return int(order_.size()); }
    /// The sheet frame now shown.
    int sheetFrame() const;
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }

    /// "next" and "ended" events, with the owner of whoever listens.
    Token addListener(std::function<void(const SpriteEvent&)> fn, Owner owner);
    void removeListener(Token token) { listeners_.remove(token); }

    /// The current frame's untrimmed size unless a size was set.
    Size size() const override;
    void setSize(Size s) override { sizeOverride_ = s; }

    Fill fill;
    void setFillColor(Color c) { fill = Fill::solid(c); }

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    std::vector<int> framesOf(const SpriteSequence& seq) const;
    void step();
    int stepsPerPass() const;
    void emit(const char* phase);

    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t current_ = 0;
    std::vector<int> order_;
    int position_ = 0;     ///< index into order_
    long long steps_ = 0;  ///< steps since the sequence started
    int passes_ = 0;       ///< whole passes done
    bool playing_ = false;
    bool ended_ = false;
    Token tick_;
    std::optional<Size> sizeOverride_;
    ListenerList<const SpriteEvent&> listeners_;
};

}  // namespace ost::platform
