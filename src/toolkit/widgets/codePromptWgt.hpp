#pragma once
// The prompt frame: the modal dialog shell of the game. A dimmed layer over the whole screen, a framed panel at the
// centre that pops in, an optional decorated title on its top edge, an optional button or hint line below its bottom
// edge and an optional red close button at its top-right corner. The caller fills the panel.
//
//     auto frame = codePromptWgt::newPrompt({.code = "P202", .parent = layer_,
//                                            .titleCfg = titleWgt::TitleCfg{.text = ui().langFile("Mail_Title")},
//                                            .closeListener = [this] { onClosed(); }});
//     frame->add(body);
//
// Dialogs name their look by a prompt code: P101-P103 gold-line SMALL to LARGE (no close button), P201-P204 white
// and P301-P304 black, XSMALL to LARGE (with one). The red close button answers the device back key while it exists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/promptBottomWgt.hpp"
#include "toolkit/widgets/titleWgt.hpp"

namespace ost::toolkit::codePromptWgt {

enum class PromptType { goldLinePromptWgt, whitePromptWgt, blackPromptWgt };

/// One framed layer of the panel, drawn in list order (the first at the back).
struct Layer {
    std::string imgPath;
    double cornerWidth = 0, cornerHeight = 0, width = 0, height = 0;
    std::optional<int> color;  ///< a colour id laid over the layer
    bool canInsert = false;    ///< `addUnderFrame` content is drawn just above this layer
};

struct PromptOptions {
    std::optional<std::string> code;
    std::optional<std::string> style;  ///< "XSMALL", "SMALL", "MIDDLE" or "LARGE"
    platform::Ref<platform::Group> parent;
    std::optional<std::string> titleStyle;
    /// Absent: the size's default title, if any. Empty: no title.
    std::optional<titleWgt::TitleCfg> titleCfg;
    std::optional<double> titleOffsetY;
    std::optional<std::string> btmStyle;
    promptBottomWgt::BtmCfg btmCfg;
    /// Called with the close action instead of closing: the listener closes the frame when it wants.
    std::function<void(std::function<void()> close)> btmListener;
    std::function<void()> closeListener;
    std::function<void()> maskListener;
    std::optional<bool> isCloseBtn;
    std::optional<double> width, height;
    std::optional<std::vector<Layer>> bgPath;
    std::optional<PromptType> promptType;
};

class PromptFrame : public platform::Group {
public:
    explicit PromptFrame(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> gPrompt;  ///< the panel, its origin at the panel centre
    platform::Ref<platform::Object> imgBg;   ///< the last layer
    platform::Ref<titleWgt::TitleWidget> gTitle;
    platform::Ref<platform::Group> gBottom;
    platform::Ref<myWidget::Button> closeBtn;
    Size imgSize;  ///< the close image's size

    double getTop() const { return -height_ / 2; }
    double getLeft() const { return -width_ / 2; }
    double getHeight() const { return height_; }
    double getWidth() const { return width_; }
    void add(const platform::Ref<platform::Object>& object);
    /// Into the group above the `canInsert` layer; logs and ignores the object when no layer has it.
    void addUnderFrame(const platform::Ref<platform::Object>& object);
    void setCloseBtnVisible(bool visible);
    /// Removes the frame at once, then calls the close listener.
    void onClose();
    /// Shrinks the panel away in 150 ms, blocking every touch, then `onClose`.
    void close();
    void resetCloseListener(std::function<void()> listener) { closeListener_ = std::move(listener); }

    void build(PromptOptions params);

private:
    void buildLayers(const std::vector<Layer>& layers);
    void buildCloseButton();

    double width_ = 0, height_ = 0;
    platform::Ref<platform::Group> underFrame_, insertGroup_, content_;
    std::function<void()> closeListener_;
    bool closing_ = false;
};

/// The prompt frame of `options.code`; without a code logs "没有输入code哦" and gives an empty handle.
platform::Ref<PromptFrame> newPrompt(PromptOptions options);
/// A frame of code P101.
platform::Ref<PromptFrame> newPrompt();
/// Builds from a complete record (size, layers and title filled).
platform::Ref<PromptFrame> promptCreate(PromptOptions params);

/// The frame kinds: each fills a record from its size table and builds it; `getParams` without a style uses SMALL.
PromptOptions getParams(PromptType kind, PromptOptions options);
platform::Ref<PromptFrame> newOfKind(PromptType kind, PromptOptions options);

}  // namespace ost::toolkit::codePromptWgt

namespace ost::toolkit::goldLinePromptWgt {
inline platform::Ref<codePromptWgt::PromptFrame> newPrompt(codePromptWgt::PromptOptions o) {
    return codePromptWgt::newOfKind(codePromptWgt::PromptType::goldLinePromptWgt, std::move(o));
}
}  // namespace ost::toolkit::goldLinePromptWgt
namespace ost::toolkit::whitePromptWgt {
inline platform::Ref<codePromptWgt::PromptFrame> newPrompt(codePromptWgt::PromptOptions o) {
    return codePromptWgt::newOfKind(codePromptWgt::PromptType::whitePromptWgt, std::move(o));
}
}  // namespace ost::toolkit::whitePromptWgt
namespace ost::toolkit::blackPromptWgt {
inline platform::Ref<codePromptWgt::PromptFrame> newPrompt(codePromptWgt::PromptOptions o) {
    return codePromptWgt::newOfKind(codePromptWgt::PromptType::blackPromptWgt, std::move(o));
}
}  // namespace ost::toolkit::blackPromptWgt
