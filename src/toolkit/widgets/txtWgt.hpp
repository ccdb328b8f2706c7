#pragma once
// The text objects that screens build from options: `TextWidget`, a platform text with chainable setters;
// `StrokeTextWidget`, an outlined text of five copies; `LineText`, an underlined touchable text; and `RichText`, a
// multi-style text with placeholders and links laid out by the rich text layout.
//
//     newText({.parent = panel_, .text = ui().langFile("Mail_Title"), .y = -200}).setAdapt({.width = 300});
//
// Absent options take the shared defaults: anchor 0.5, 0.5; colour 1001; face and outline 1001 and 1011; gradient
// 103 to 104; size 28. Setters return the widget so that calls chain.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/handler.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/widgets/richLayout.hpp"

namespace ost::toolkit::txtWgtUtils {

/// Fill colour of a text: an id through the palette, a triple as it is.
void setColor(platform::Text& text, const Colour& colour);
/// A gradient from `colour1` at 30 % of the text's height to `colour2` at 80 %, along the right edge.
platform::Text& setGradient(platform::Text& text, Colour colour1 = 101, Colour colour2 = 102);

}  // namespace ost::toolkit::txtWgtUtils

namespace ost::toolkit::txtWgt {

/// What `setAdapt` fits to.
struct FitOptions {
    std::optional<double> width, height;
    std::optional<int> row;
};

struct TextOptions {
    platform::Ref<platform::Group> parent;
    std::string text;
    double x = 0, y = 0;
    double width = 0, height = 0;  ///< with a width it wraps
    double fontSize = 28;
    platform::TextAlign align = platform::TextAlign::Left;
    double anchorX = 0.5, anchorY = 0.5;
    Colour color = 1001;
};

class TextWidget {
public:
    explicit TextWidget(platform::Ref<platform::Text> text) : text_(std::move(text)) {}
    TextWidget& setXY(double x, double y);
    TextWidget& setAnchor(double ax, double ay);
    TextWidget& setColor(const Colour& colour);
    TextWidget& setText(const std::string& text);
    TextWidget& setGradient(Colour colour1 = 101, Colour colour2 = 102);
    TextWidget& setAdapt(const FitOptions& fit);
    TextWidget& setSize(double size);
    double getSize() const { return text_->fontSize(); }
    void clean() { text_.remove(); }
    platform::Ref<platform::Text> object() const { return text_; }
    platform::Text* operator->() const { return text_.operator->(); }

private:
    platform::Ref<platform::Text> text_;
};
TextWidget newText(TextOptions options);

struct StrokeTextOptions {
    platform::Ref<platform::Group> parent;
    std::string text;
    double x = 0, y = 0;
    double width = 0, height = 0;
    double fontSize = 28;
    platform::TextAlign align = platform::TextAlign::Center;
    double anchorX = 0.5, anchorY = 0.5;
    Colour color1 = 1001, color2 = 1011;  ///< face and outline
    Colour gradientColor1 = 103, gradientColor2 = 104;
    double difxy = 1.2;
};

class StrokeTextWidget {
public:
    explicit StrokeTextWidget(platform::Ref<myUi::OutlineText> group) : group_(std::move(group)) {}
    StrokeTextWidget& setXY(double x, double y);
    StrokeTextWidget& setAnchor(double ax, double ay);
    StrokeTextWidget& setColor(const Colour& face, const Colour& outline);
    StrokeTextWidget& setText(const std::string& text);
    StrokeTextWidget& setGradient(Colour colour1, Colour colour2);
    StrokeTextWidget& setAdapt(const FitOptions& fit);
    StrokeTextWidget& setSize(double size);
    double getSize() const;
    void clean();
    std::string text() const;
    platform::Ref<myUi::OutlineText> group() const { return group_; }

private:
    platform::Ref<myUi::OutlineText> group_;
    Colour face_ = 1001, outline_ = 1011;
};
StrokeTextWidget newStrokeText(StrokeTextOptions options);

struct LineTextOptions {
    platform::Ref<platform::Group> parent;
    std::string text;
    double x = 0, y = 0;
    double fontSize = 25;
    double anchorX = 0.5, anchorY = 0.5;
    Colour color = 1001;
    double lineStrokeWidth = 2;
    double addWidth = 60, addHeight = 40;
    Handler<> touchListener;
};

/// An underlined text with a touch area `addWidth` wider and `addHeight` higher than the text.
class LineText : public platform::Group {
public:
    explicit LineText(platform::Stage& stage) : Group(stage) {}
    void build(LineTextOptions options);
    LineText& setTouch();
    LineText& setLine();
    LineText& setLineShow(bool visible);
    LineText& setText(const std::string& text);
    LineText& setColor(const Colour& colour);
    LineText& setAnchor(double ax, double ay);
    LineText& setXY(double x, double y);
    platform::Ref<platform::Text> label;
    platform::Ref<platform::Rectangle> touchArea;
    platform::Ref<platform::Line> line;

private:
    LineTextOptions o_;
};
platform::Ref<LineText> newLineText(LineTextOptions options);

struct RichTextOptions {
    platform::Ref<platform::Group> parent;
    std::string text;
    double x = 0, y = 0;
    std::optional<double> width;  ///< absent: the content width
    double offsetY = 30;
    txtWgtUtils::RichValues tValue;
    txtWgtUtils::RichStyle tSpecial;
    txtWgtUtils::RichStyle tDefaultFontFamily{.color = Colour(1001)};
    double fontSize = 24;
    std::optional<int> row;
    double anchorX = 0.5, anchorY = 0.5;
};

/// A text in several styles, with touchable links, laid out in lines and fitted to a row limit.
class RichText : public platform::Group {
public:
    explicit RichText(platform::Stage& stage) : Group(stage) {}
    void build(RichTextOptions options);

    RichText& setXY(double x, double y);
    RichText& setAnchor(double ax, double ay);
    double getSize() const { return size_; }
    void clean();
    /// Places the objects again, line by line, from x 0.
    void resetAllObjPos();
    /// Sets the text of every object of `key` and places them again; lines are not broken again.
    void updateTextByKeySingleLine(const std::string& key, const std::string& text);
    /// Sets the value of `key` and builds again from the current size.
    void updateTextByKey(const std::string& key, const std::string& text);

    struct Placed {
        platform::Ref<platform::Object> object;
        std::optional<std::string> key;
        std::size_t line = 0;
    };
    const std::vector<Placed>& objects() const { return objects_; }
    const std::vector<txtWgtUtils::RichLine>& lines() const { return lines_; }

private:
    void layoutAndPlace();
    platform::Ref<platform::Object> place(const txtWgtUtils::RichTextEntry& entry, double x, double y);

    RichTextOptions o_;
    double size_ = 24;
    std::vector<txtWgtUtils::RichLine> lines_;
    std::vector<Placed> objects_;
};
platform::Ref<RichText> newMulColorText(RichTextOptions options);

/// The width of an object that the rich text placed (a text, an outlined text or a link).
double placedWidth(const platform::Object& object);

}  // namespace ost::toolkit::txtWgt
