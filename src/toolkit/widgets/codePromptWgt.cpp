/*
 * Turns a prompt code, or a frame kind with options, into a modal dialog. A code is looked up for
 * its kind and size, `getParams` fills what the caller left out from the size table, and
 * `promptCreate` builds the frame from that record. In `build` the order of creation is the order
 * of drawing: mask, under-title group, panel layers, content, title, bottom, close button. Closing
 * goes through `close`, which shrinks the panel, to `onClose`, which removes the frame and only
 * then calls the listener.
 */
#include "toolkit/widgets/codePromptWgt.hpp"

#include <array>
#include <functional>
#include <map>

#include "platform/display/image.hpp"
#include "toolkit/effects/popup.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::codePromptWgt {

using platform::Group;
using platform::Ref;
using titleWgt::TitleCfg;

namespace {

// The look behind one prompt code. `isCloseBtn` is read in `PromptFrame::build` rather than in
// `getParams`, so the code has to stay in the options until the frame is built.
struct CodeEntry {
    std::string_view code;
    PromptType kind;
    std::string_view style;
    bool isCloseBtn;
};
constexpr std::array kCodes{
    CodeEntry{"P101", PromptType::goldLinePromptWgt, "SMALL", false},
    CodeEntry{"P102", PromptType::goldLinePromptWgt, "MIDDLE", false},
    CodeEntry{"P103", PromptType::goldLinePromptWgt, "LARGE", false},
    CodeEntry{"P201", PromptType::whitePromptWgt, "XSMALL", true},
    CodeEntry{"P202", PromptType::whitePromptWgt, "SMALL", true},
    CodeEntry{"P203", PromptType::whitePromptWgt, "MIDDLE", true},
    CodeEntry{"P204", PromptType::whitePromptWgt, "LARGE", true},
    CodeEntry{"P301", PromptType::blackPromptWgt, "XSMALL", true},
    CodeEntry{"P302", PromptType::blackPromptWgt, "SMALL", true},
    CodeEntry{"P303", PromptType::blackPromptWgt, "MIDDLE", true},
    CodeEntry{"P304", PromptType::blackPromptWgt, "LARGE", true},
};

// The match is exact, case included; an unknown code gives null. The pointer refers into the
// constant table and stays valid for the whole run.
const CodeEntry* findCode(std::string_view code) {
    for (const auto& e : kCodes)
        if (e.code == code) return &e;
    return nullptr;
}

struct SizeRow {
    PromptType kind;
    std::string_view style;
    double width, height;
    std::string_view titleStyle;  ///< "" when the size has no default title
    TitleCfg titleCfg;
    double titleOffsetY;
};

/// The sizes of every frame kind, with their default titles.
const std::vector<SizeRow>& commonStyle() {
    using K = PromptType;
    const TitleCfg gradient{.color1 = 1001, .color2 = 1011, .gradientColor1 = 103, .gradientColor2 = 104};
    // Takes the configuration by value, so setting a size leaves the shared `gradient` untouched;
    // gold MIDDLE uses that one with no size set here.
    auto with = [](TitleCfg c, double size) {
        c.fontSize = size;
        return c;
    };
    // Built once, on the first call, so pointers to rows remain valid. Gold has no XSMALL row, and
    // `getParams` throws for a pair of kind and size that is not listed.
    static const std::vector<SizeRow> rows{
        {K::goldLinePromptWgt, "SMALL", 750, 322, "T2", with(gradient, 40), 0},
        {K::goldLinePromptWgt, "MIDDLE", 750, 496, "T2", gradient, 0},
        {K::goldLinePromptWgt, "LARGE", 750, 1012, "", {}, 0},
        {K::whitePromptWgt, "XSMALL", 734, 268, "", {}, 0},
        {K::whitePromptWgt, "SMALL", 734, 488, "T3", {.fontSize = 28, .color = 1001}, 17},
        {K::whitePromptWgt, "MIDDLE", 734, 649, "T3", {.fontSize = 28, .color = 1001}, 17},
        {K::whitePromptWgt, "LARGE", 734, 998, "", {}, 0},
        {K::blackPromptWgt, "XSMALL", 726, 258, "", {}, 0},
        {K::blackPromptWgt, "SMALL", 726, 478, "T3", {.fontSize = 30, .color = 1001}, 17},
        {K::blackPromptWgt, "MIDDLE", 726, 638, "", {}, 0},
        {K::blackPromptWgt, "LARGE", 728, 988, "T1", with(gradient, 38), 0},
    };
    return rows;
}

// Sizes the layers from the final panel size: white at 734 x 488 gives 724 x 478, then 704 x 458,
// then 734 x 488. The layer marked `canInsert` is followed by the frame's top layer, so inserted
// content is overlapped by the border. Gold has no such layer, which leaves `addUnderFrame`
// nothing to insert into.
std::vector<Layer> layersOf(PromptType kind, double w, double h) {
    switch (kind) {
        case PromptType::goldLinePromptWgt:
            return {{.imgPath = "assets/unpack/image9/image35.png",
                     .cornerWidth = 50,
                     .cornerHeight = 50,
                     .width = w,
                     .height = h}};
        case PromptType::whitePromptWgt:
            return {{"assets/unpack/image9/image149.png", 18, 18, w - 10, h - 10},
                    {"assets/unpack/image9/image150.png", 80, 80, w - 30, h - 30, std::nullopt, true},
                    {"assets/unpack/image9/image151.png", 90, 90, w, h}};
        case PromptType::blackPromptWgt:
            return {{"assets/unpack/image9/base1.png", 12, 12, w - 8, h - 8, 304, true},
                    {"assets/unpack/image9/image6.png", 40, 40, w, h}};
    }
    return {};
}

constexpr double kCloseScale = 0.75, kCloseBounds = 110;
constexpr double kCloseInsetX = 30, kCloseInsetY = 20;
constexpr double kHideScale = 0.1, kHideMs = 150;
constexpr std::string_view kCloseImage = "assets/unpack/button/close_red.png";

}  // namespace

// Values the caller has set win over the row's. Width and height are settled before the layers are
// derived, so a custom size also resizes the default layers; a caller's own `bgPath` is kept as it
// is.
PromptOptions getParams(PromptType kind, PromptOptions o) {
    const std::string style = o.style.value_or("SMALL");
    const SizeRow* row = nullptr;
    for (const auto& r : commonStyle())
        if (r.kind == kind && r.style == style) row = &r;
    // Gold with "XSMALL" ends here, as does a misspelt size.
    if (!row) throw std::invalid_argument("no prompt frame of size " + style);
    o.style = style;
    o.promptType = kind;
    // Sizes without a default title skip this block: a title the caller passes is kept unmerged,
    // and `build` falls back to style "T1" and offset 0.
    if (!row->titleStyle.empty()) {
        if (!o.titleStyle) o.titleStyle = std::string(row->titleStyle);
        TitleCfg defaults = row->titleCfg;
        defaults.text = ui().langFile("Ui_GameUi_createBattleEndBox_Txt_Success");
        if (!o.titleCfg) o.titleCfg = TitleCfg{};
        o.titleCfg->mergeFrom(defaults);
        if (!o.titleOffsetY) o.titleOffsetY = row->titleOffsetY;
    }
    if (!o.width) o.width = row->width;
    if (!o.height) o.height = row->height;
    if (!o.bgPath) o.bgPath = layersOf(kind, *o.width, *o.height);
    return o;
}

Ref<PromptFrame> newOfKind(PromptType kind, PromptOptions o) {
    // Overwrites the caller's `isCloseBtn`: on this path the kind alone sets it.
    o.isCloseBtn = kind != PromptType::goldLinePromptWgt;
    return promptCreate(getParams(kind, std::move(o)));
}

Ref<PromptFrame> newPrompt() { return newPrompt({.code = "P101"}); }

Ref<PromptFrame> newPrompt(PromptOptions o) {
    if (!o.code) {
        ui().client().log().error({"没有输入code哦"});
        return {};
    }
    // An unknown code throws, while an absent one is only logged above.
    const CodeEntry* e = findCode(*o.code);
    if (!e) throw std::invalid_argument("no prompt code " + *o.code);
    // The code's size is only a default: P101 with style "LARGE" gives the gold panel 1012 high
    // instead of 322.
    if (!o.style) o.style = std::string(e->style);
    return promptCreate(getParams(e->kind, std::move(o)));
}

Ref<PromptFrame> promptCreate(PromptOptions params) {
    Ui& u = ui();
    auto frame = platform::create<PromptFrame>(u.stage());
    // Must come before the move below, which empties `params`.
    if (params.parent) params.parent->insert(frame.lock());
    frame->build(std::move(params));
    return frame;
}

// Call it once, after the frame is owned by a shared pointer: `shared_from_this` would throw in
// the constructor, so this work can't move there.
void PromptFrame::build(PromptOptions p) {
    Ui& u = ui();
    name = "promptFrame";
    width_ = p.width.value_or(0), height_ = p.height.value_or(0);
    closeListener_ = std::move(p.closeListener);
    const CodeEntry* code = p.code ? findCode(*p.code) : nullptr;
    // Either source is enough, so `isCloseBtn = false` does not take the button away from a code
    // that has one.
    const bool hasClose = (code && code->isCloseBtn) || p.isCloseBtn.value_or(false);
    auto self = Ref<PromptFrame>(std::static_pointer_cast<PromptFrame>(shared_from_this()));
    std::function<void()> mask = std::move(p.maskListener);
    // With a bottom of type "TEXT" a tap on the mask closes the frame, and this replaces the
    // caller's `maskListener`.
    if (p.btmStyle && promptBottomWgt::getBtmType(*p.btmStyle) == "TEXT") mask = [self] { self->close(); };
    myUi::createMaskLayer({.parent = platform::Parent(*this), .maskListener = mask});
    gPrompt = platform::create<Group>(*this);
    gPrompt->x = u.HALF_W(), gPrompt->y = u.HALF_H();
    effects::applyShowPopup(gPrompt);
    // Created before the layers so that whatever the title puts in it is drawn behind the panel;
    // `content_` is created after them and lies on top.
    underFrame_ = platform::create<Group>(gPrompt);
    buildLayers(p.bgPath.value_or(std::vector<Layer>{}));
    content_ = platform::create<Group>(gPrompt);
    if (p.titleCfg && !p.titleCfg->empty()) {
        // The origin is the panel centre, so the top edge is at minus half the height: white SMALL
        // gives -488 / 2 + 17 = -227. `underFrame_` gets the same y to keep the title's back part
        // level with its front.
        const double ty = -height_ / 2 + p.titleOffsetY.value_or(0);
        gTitle = titleWgt::newTitle({.style = p.titleStyle.value_or("T1"),
                                     .parent = gPrompt,
                                     .titleCfg = *p.titleCfg,
                                     .gUnderBg = underFrame_,
                                     .height = height_});
        gTitle->y = ty;
        underFrame_->y = ty;
    }
    if (p.btmStyle) {
        std::function<void()> action = [self] { self->close(); };
        // The listener receives the close action and nothing closes until it calls it; without a
        // listener the bottom closes the frame directly.
        if (p.btmListener) action = [self, l = p.btmListener] { l([self] { self->close(); }); };
        gBottom = promptBottomWgt::newBottom(
            {.parent = gPrompt, .btmStyle = *p.btmStyle, .btmCfg = p.btmCfg, .onClose = action});
        // On the panel's bottom edge, y 244 for a height of 488.
        gBottom->y = height_ / 2;
    }
    if (hasClose) buildCloseButton();
}

void PromptFrame::buildLayers(const std::vector<Layer>& layers) {
    for (const auto& l : layers) {
        auto img = myUi::createRegularNinePatchImage({.imgPath = l.imgPath,
                                                      .cornerWidth = l.cornerWidth,
                                                      .cornerHeight = l.cornerHeight,
                                                      .width = l.width,
                                                      .height = l.height},
                                                     platform::Parent(gPrompt));
        if (l.color) common::setFillColor(*img, *l.color);
        // Overwritten on each pass, so the last layer, the border, remains.
        imgBg = img;
        // Created between two layers on purpose of drawing order: moved out of the loop, the group
        // would cover the border.
        if (l.canInsert) insertGroup_ = platform::create<Group>(gPrompt);
    }
}

void PromptFrame::buildCloseButton() {
    auto face = platform::create<platform::Image>(ui().stage(), kCloseImage);
    face->xScale = face->yScale = kCloseScale;
    imgSize = {face->width(), face->height()};
    myWidget::setIsClose(*face, true);
    auto self = Ref<PromptFrame>(std::static_pointer_cast<PromptFrame>(shared_from_this()));
    // For white SMALL (734 x 488) the button sits at x 367 - 30 = 337 and y -244 + 20 = -224, just
    // inside the top-right corner.
    closeBtn = myWidget::newButton({.parent = gPrompt,
                                    .default_ = face,
                                    .x = width_ / 2 - kCloseInsetX,
                                    .y = -height_ / 2 + kCloseInsetY,
                                    .bounds = myWidget::Bounds{kCloseBounds, kCloseBounds},
                                    .onRelease = [self] { self->close(); }});
}

void PromptFrame::add(const Ref<platform::Object>& object) {
    // An empty or expired handle is ignored. `content_` exists only after `build`.
    if (auto p = object.lock()) content_->insert(p);
}

void PromptFrame::addUnderFrame(const Ref<platform::Object>& object) {
    if (!insertGroup_) {
        ui().client().log().error({"沒有添加canInsert配置"});
        return;
    }
    if (auto p = object.lock()) insertGroup_->insert(p);
}

void PromptFrame::setCloseBtnVisible(bool visible) {
    // Gold frames normally have no button, so callers that handle several kinds should check
    // `closeBtn` first.
    if (!closeBtn) throw std::logic_error("setCloseBtnVisible on a frame without a close button");
    closeBtn->isVisible = visible;
}

void PromptFrame::close() {
    // A second tap during the shrink, or a late call after removal, does nothing. `closing_` is
    // not set back, as the frame is gone afterwards.
    if (closing_ || !exists()) return;
    closing_ = true;
    // Added last, so it lies over the panel and its buttons and takes touches while the animation
    // runs.
    myUi::createMaskLayer({.alpha = 0.01, .parent = platform::Parent(*this)});
    auto self = Ref<PromptFrame>(std::static_pointer_cast<PromptFrame>(shared_from_this()));
    ui().scheduler().to(gPrompt, {.xScale = kHideScale, .yScale = kHideScale, .time = kHideMs, .onComplete = [self] {
                                      self->onClose();
                                  }});
}

void PromptFrame::onClose() {
    // Taken out of the member first because the cleanup may destroy the frame; after it only the
    // local is used. Calling the listener last lets it open another dialog with this one already
    // removed.
    auto listener = std::move(closeListener_);
    common::cleanGroups(Ref<platform::Object>(shared_from_this()));
    if (listener) listener();
}

}  // namespace ost::toolkit::codePromptWgt
