/*
 * Makes the lower part of a prompt, a button or a line of hint text, from a small table of named
 * styles. `newBottom` looks the style up and lets the caller's settings replace the table's text
 * and picture, while `getBtmType` tells a caller which of the two kinds a style gives.
 */
#include "toolkit/widgets/promptBottomWgt.hpp"

#include <array>

#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::promptBottomWgt {

namespace {

struct Style {
    std::string_view name, bType;
    double offsetY;
    std::string_view text, bPath;
};
constexpr std::array kStyles{
    Style{"B1", "BUTTON", 60, "Public_Button_Confirm", "btn2.png"},
    Style{"B2", "BUTTON", 80, "Public_Button_Confirm", "btn2.png"},
    Style{"B3", "TEXT", 60, "DailyTaskScene_DailyTaskScene_RewardDescription", ""},
    Style{"B4", "TEXT", 80, "DailyTaskScene_DailyTaskScene_RewardDescription", ""},
};
constexpr double kHintFitWidth = 680;

// The result points into the constant table, so it stays valid for the whole run; an unknown name
// gives null.
const Style* find(std::string_view name) {
    for (const auto& s : kStyles)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

std::string getBtmType(std::string_view style) {
    const Style* s = find(style);
    return s ? std::string(s->bType) : std::string();
}

platform::Ref<platform::Group> newBottom(const BottomOptions& o) {
    Ui& u = ui();
    auto g = platform::create<platform::Group>(o.parent ? platform::Parent(o.parent) : platform::Parent(u.stage()));
    g->name = "bottom";
    const Style* s = find(o.btmStyle);
    // An unknown style still gives a group, only an empty one.
    if (!s) return g;
    const std::string text = o.btmCfg.text.value_or(u.langFile(s->text));
    if (s->bType == "BUTTON") {
        const std::string path = "assets/unpack/button/" + o.btmCfg.bPath.value_or(std::string(s->bPath));
        // For a button `offsetY` is the top edge: B1 with a picture 70 high is centred at 60 + 35
        // = 95. For a text it is used as y directly.
        const double h = myUi::pictureSize(path).height;
        myWidget::newButton(
            {.parent = g, .default_ = path, .y = s->offsetY + h / 2, .text = text, .onRelease = [close = o.onClose] {
                 if (close) close();
             }});
    } else {
        txtWgt::newText({.parent = g,
                         .text = text,
                         .y = s->offsetY,
                         .fontSize = o.btmCfg.fontSize.value_or(24),
                         .color = o.btmCfg.color.value_or(1002)})
            .setAdapt({.width = kHintFitWidth});
    }
    return g;
}

}  // namespace ost::toolkit::promptBottomWgt
