#pragma once
// The empty prompt: the shaded strip with a centred line of text that stands in for an empty list (no friends, no
// mail, no members). Style 2 is what the game's lists use; they give only the text, the position and the parent.
//
//     promptWgt::newEmptyPrompt({.style = 2, .textCfg = {.str = ui().langFile("Mail_Text_Empty")}, .parent = list_});

#include <optional>
#include <string>

#include "platform/display/object.hpp"

namespace ost::toolkit::promptWgt {

struct EmptyTextCfg {
    std::optional<std::string> str;
    std::optional<double> width;
    std::optional<int> row;  ///< absent: the style's limit (style 1 has none)
    std::optional<int> colorId;
};

struct EmptyStripCfg {
    std::optional<std::string> bgPath, linePath;
    std::optional<double> width, height;  ///< `height` is the least strip height
};

struct EmptyPromptOptions {
    int style = 1;
    EmptyTextCfg textCfg;
    EmptyStripCfg bgRectCfg;
    std::optional<double> x, y;  ///< absent: the screen centre
    platform::Ref<platform::Group> parent;
};

class EmptyPrompt : public platform::Group {
public:
    explicit EmptyPrompt(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> picture, strip, text;
    void build(EmptyPromptOptions options);
};

platform::Ref<EmptyPrompt> newEmptyPrompt(EmptyPromptOptions options = {});

}  // namespace ost::toolkit::promptWgt
