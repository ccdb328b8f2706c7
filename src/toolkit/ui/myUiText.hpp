#pragma once
// The toolkit's dressed-up texts: the outlined text (four offset copies in the outline colour behind the face), the
// vertical gradient fill, outlined lines of text, the outlined line, text in several colours on one line, lines with
// a fixed gap, text written top to bottom, the embossed title and the typewriter text that reveals itself character
// by character.
//
// Lines wrap at any character in "zh-cn", "zh-tw", "ja" and "th" and at spaces elsewhere.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::myUi {

/// Colours the text with a gradient from `colour1` near the top (30 % of its height) to `colour2` near the bottom
/// (80 %), both read along the right edge of its box.
platform::Text& gradientText(platform::Text& text, Colour colour1 = 101, Colour colour2 = 102);

struct StrokeTextOptions {
    std::string str;
    double size = 20;
    Colour color1 = Rgb{255, 255, 255};  ///< the face
    Colour color2 = Rgb{0, 0, 0};        ///< the outline
    double difxy = 1.2;
    double width = 0;
    platform::TextAlign align = platform::TextAlign::Center;
    double anchorX = 0.5, anchorY = 0.5;
    bool gradient = false;
    Colour gradientColor1 = 101, gradientColor2 = 102;
};

/// Five copies of one text: at (+d, 0), (-d, 0), (0, +d), (0, -d) in the outline colour, and the face at (0, 0) in
/// front.
class OutlineText : public platform::Group {
public:
    explicit OutlineText(platform::Stage& stage) : Group(stage) {}
    void build(const StrokeTextOptions& options);

    void setFontColor(const Colour& fill, const Colour& outline);
    void setText(const std::string& text);
    void setSize(double size);
    std::string text() const;
    double fontSize() const;
    /// The copies in child order; the last is the face.
    const std::vector<platform::Ref<platform::Text>>& copies() const { return copies_; }
    platform::Ref<platform::Text> face() const { return copies_.empty() ? nullptr : copies_.back(); }

private:
    std::vector<platform::Ref<platform::Text>> copies_;
    bool gradient_ = false;
};

platform::Ref<OutlineText> strokeText(const StrokeTextOptions& options, platform::Parent parent);

struct MultipleStrokeTextOptions {
    StrokeTextOptions text{.size = 26};
    double rowDistance = 0;
    std::optional<double> multipleSize;
};
/// Outlined lines stacked under one another; one line, or a width of 0, gives one outlined text moved down by 8.
platform::Ref<platform::Group> multipleStrokeText(MultipleStrokeTextOptions options, platform::Parent parent);

struct StrokeLineOptions {
    double x1 = 0, y1 = 0;
    std::optional<double> x2, y2;
    Colour color1 = Rgb{251, 251, 251}, color2 = Rgb{0, 0, 0};
    double difxy = 1.2, strokeWidth = 2;
};
class StrokeLine : public platform::Group {
public:
    explicit StrokeLine(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Line> lineBg, line;
    void setFontColor(const platform::Ref<platform::Line>& which, const Colour& colour);
};
platform::Ref<StrokeLine> strokeLine(const StrokeLineOptions& options, platform::Parent parent);

struct RowDistanceTextOptions {
    std::optional<platform::Parent> parent;
    std::string text;
    double startY = 0, rowDistance = 23;
    Colour color = 1;
    std::optional<double> width;  ///< absent: the content width
    double fontSize = 24;
    platform::Font font;
    platform::TextAlign align = platform::TextAlign::Left;
};
/// Lines with a fixed gap. `disY` is half the height of the rows above the last one (0 for one line), so that a
/// caller can centre the block.
class RowDistanceText : public platform::Group {
public:
    explicit RowDistanceText(platform::Stage& stage) : Group(stage) {}
    double disY = 0;
    std::vector<platform::Ref<platform::Text>> lines;
};
platform::Ref<RowDistanceText> rowDistanceText(const RowDistanceTextOptions& options);

struct MulColorTextOptions {
    std::vector<std::string> strs;
    std::vector<Colour> colors;  ///< by segment; colour id 1 when absent
    std::variant<double, std::vector<double>> size = 24.0;
    double anchorX = 0;
    std::optional<double> width;
    std::optional<int> preRowNum;
    double yOffset = 30;
    std::optional<int> lineNum;
};
/// Segments of several colours on one line, wrapping at `width` or every `preRowNum` characters.
class MulColorText : public platform::Group {
public:
    explicit MulColorText(platform::Stage& stage) : Group(stage) {}
    /// Per segment, the last text object drawn for it.
    std::vector<platform::Ref<platform::Text>> strTxt;
    void setTextProps(std::size_t index, std::string_view property, const std::variant<std::string, double>& value);
};
platform::Ref<MulColorText> mulColorText(const MulColorTextOptions& options, platform::Parent parent);

struct VerticalTextOptions {
    std::string str;
    std::vector<std::string> tStr;
    Colour colorId = 1;
    double fontSize = 24, intervalY = 21;
};
class VerticalText : public platform::Group {
public:
    explicit VerticalText(platform::Stage& stage) : Group(stage) {}
    void updateText(const std::string& text, const std::vector<std::string>& pieces = {});
    VerticalTextOptions options;
};
platform::Ref<VerticalText> verticalText(const VerticalTextOptions& options, platform::Parent parent);

struct EmbossTextOptions {
    std::string text;
    double fontSize = 20;
    platform::Font font;
    std::variant<int, Rgba> textColor = Rgba{0, 0, 0, 1};  ///< an id, or 0-255 channels in r, g, b
    double embossOffsetX = 0, embossOffsetY = 7;
    Rgb ShadowColor{0, 0, 0}, labelHighlight{255, 255, 255};
    double HighlightAlpha = 20.0 / 255, ShadowAlpha = 0.5;
    std::optional<Colour> gradientColor1, gradientColor2;
};
/// A highlight copy, a shadow copy and the face, back to front.
platform::Ref<platform::Group> embossText(const EmbossTextOptions& options, platform::Parent parent);

struct TxtShowOptions {
    std::string text;
    double size = 24;
    std::optional<double> width;
    double playTime = 2000;
    Colour colorId = 1;
    double playRelay = 0;  ///< seconds that must pass after a play before the next one
    std::function<void()> listener;
    std::function<void()> inPlayListener;
};

/// A text that reveals itself one character at a time over `playTime`.
class TypewriterText : public platform::Text {
public:
    explicit TypewriterText(platform::Stage& stage) : Text(stage) {}
    void setup(TxtShowOptions options);
    void cancelPlay();
    /// A new text stops the play and shows the text whole; the current text changes nothing.
    void setText(const std::string& text);
    void setShowTextAll();
    void play();
    bool isPlaying() const { return bool(playTimer); }
    platform::TimerHandle playTimer;

private:
    void step(std::size_t k);
    TxtShowOptions options_;
    std::vector<std::string> steps_;
    std::string full_;
    double lastEnd_ = 0;
};
platform::Ref<TypewriterText> createTxtShow(const TxtShowOptions& options, platform::Parent parent);
/// The text wrapped at `width` with line breaks, by the rules of the language.
std::string wrapForTypewriter(std::string_view text, double width, double size);

}  // namespace ost::toolkit::myUi
