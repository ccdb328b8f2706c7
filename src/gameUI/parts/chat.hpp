#pragma once
// The speech bubble: a stretched box with a tail whose text may be one of several lines picked at random, typed out,
// or a rich text with placeholders, and which can pop when tapped.
//
// What callers may rely on:
// - The box is as tall as the text plus `txtY`; a text too tall for `boxHeight` is drawn smaller (down to size 8).
// - The tail is made once and only mirrored by `angleFlip`; tail type 3 overlaps the box by 10.6, every other by 6.
// - The bubble starts at full size; only a tap (or `createEffect`) pops it. Its timers end with it.

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/input/events.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::gameUI::gameUi {

struct ChatBox {
    std::optional<int> boxType;  ///< the frame "assets/unpack/image9/image<boxType>.png"
    std::string imgPath;         ///< used when `boxType` is absent
    double boxWidth = 300;
    double boxHeight = 100;  ///< the most height that the text plus `txtY` may take
    double cornerWidth = 15;
};

struct ChatTail {
    int chatType = 1;  ///< the tail "assets/unpack/other/chat/<chatType>.png"
    double chatX = 0;  ///< horizontal place; 0 is the box's centre
    double chatY = 6;  ///< written by the bubble: the tail's overlap with the box
};

/// The text of a bubble: one line, or lines of which one is picked at random each time it is set.
using ChatText = std::variant<std::string, std::vector<std::string>>;

struct ChatDialogConfig {
    ChatText txt = std::string();
    std::optional<double> txtX;  ///< horizontal room; the text is `boxWidth` - `txtX` wide
    std::optional<double> txtY;  ///< vertical room added to the text's height
    std::optional<toolkit::Colour> txtColor;
    std::optional<double> txtFont;
};

struct ChatRichText {
    std::string text;  ///< with placeholders between two # signs
    std::map<std::string, toolkit::translate::MulValue, std::less<>> value;
    double addTextWidth = 30;
};

struct ChatEffectOptions {
    double xScale = 0.5, yScale = 0.5;
    double time = 80;
    double delay = 0;
    std::function<void()> touchListener;
};

struct ChatOptions {
    ChatBox box;
    ChatTail chat;
    ChatDialogConfig dialogConfig;
    std::function<void(const platform::TouchEvent&)> listener;  ///< at the end of the tap effect
    bool canTouch = false;
    bool isTxtShow = false;  ///< typed out, and no tap handler
    double offsetX = 0;
    bool isFade = false;
    std::optional<ChatRichText> replaceMulText;
    bool angleFlip = false;
    bool btnMusic = false;
    /// After every `setText`, with the index (0-based) of the last random pick; absent when none was made.
    std::function<void(std::optional<int> randomIndex)> musicFunc;
};

class ChatBubble : public platform::Group {
public:
    explicit ChatBubble(platform::Stage& stage) : Group(stage) {}

    /// The group of box, tail and text that the pop effect scales, pivoting where the tail meets the box.
    platform::Ref<platform::Group> chatGroup;
    platform::Ref<platform::Object> tDialog;  ///< the current text
    std::optional<int> randomIndex;           ///< 0-based

    /// Shows a text; each field missing falls back to `dialogConfig`, then to the defaults.
    void setText(const ChatDialogConfig& config);
    void createEffect(ChatEffectOptions options = {});
    /// The tap handler: a new line, the pop, then the sound and the listener.
    void onRelease(const platform::TouchEvent& event);
    /// Reveals a growing tail of the text every 200 ms for as long as `owner` exists.
    void singleTextEffect(const platform::Ref<platform::Object>& owner);

    void build(ChatOptions options);
    const ChatOptions& options() const { return o_; }

private:
    std::string pickText(const ChatText& txt);
    double fitSize(const std::string& text, double size, double width, double txtY) const;
    void rebuildBox(double textHeight, double txtY);
    void placeTail();
    void showPlain(const std::string& text, double size, double width, toolkit::Colour colour);
    void showRich(double size, double width, double txtY, toolkit::Colour colour);
    void showTyped(const std::string& text, double size, double txtX, double txtY, toolkit::Colour colour);
    void singleTextTick(const std::string& text, int count, int p);

    ChatOptions o_;
    platform::Ref<platform::Group> content_;  ///< box, tail and text, offset so that the pivot is chatGroup's origin
    platform::Ref<platform::Object> boxImg_, tail_;
    double boxHeightNow_ = 0;
    std::mt19937 rng_;
    bool blocking_ = false;  ///< the tap's touch blocker is up
};

/// A speech bubble, not inserted anywhere.
platform::Ref<ChatBubble> createChat(ChatOptions options);

}  // namespace ost::gameUI::gameUi
