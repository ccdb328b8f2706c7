#pragma once
// The underlined text link: a text, an underline along its bottom edge and an invisible touch button around it
// whose release calls the listener.

#include <string>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/handler.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::toolkit::myUi {

struct TextLineOptions {
    std::string str;
    double fontSize = 25;
    Colour colorId = 1;
    double lineStroke = 2;
    Handler<> listener;
    double addWidth = 60, addHeight = 40;
};

class TextLine : public platform::Group {
public:
    explicit TextLine(platform::Stage& stage) : Group(stage) {}
    void build(TextLineOptions options);
    /// Sets the text and makes the underline and the touch button anew to fit it.
    void refresContent(const std::string& text);
    /// Shows or hides the underline and the touch button together.
    void isShowGline(bool visible);

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Group> lineGroup;
    platform::Ref<myWidget::Button> btnTxt;

private:
    TextLineOptions o_;
};
platform::Ref<TextLine> createTextLine(TextLineOptions options, platform::Parent parent);

}  // namespace ost::toolkit::myUi
