// The details tip of the item icon, and how pressing an icon shows it.

#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/itemMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;
using toolkit::ui;
namespace common = toolkit::common;

namespace {

constexpr double kTipHeight = 232;  ///< below this distance from the top the tip opens under the icon
constexpr double kIconScale = 0.8, kIconInset = 30;
constexpr double kTextWidth = 440, kOutputWidth = 580;
constexpr double kNameSize = 30, kDescribeSize = 24, kDescribeHeight = 70;
constexpr double kDividerFromBottom = 60;

struct Layer {
    std::string_view path;
    double corner;
    double inset;  ///< of the tip's size
};
constexpr Layer kLayers[] = {{"assets/unpack/image9/image1.png", 20, 4}, {"assets/unpack/image9/image6.png", 30, 0}};
constexpr std::string_view kDivider = "assets/unpack/image9/image7.png";

void addPatch(platform::Group& tip, std::string_view path, double corner, double w, double h, Vec2 at) {
    auto np = createNinePatchImgWithType(
        {.imgPath = std::string(path), .cornerWidth = corner, .cornerHeight = corner, .width = w, .height = h},
        platform::Parent(tip));
    np->x = at.x, np->y = at.y;
}

/// The group in which a tip lies above every screen but below the root group's layers.
void insertAboveScreens(const Ref<platform::Group>& tip) {
    // The tip goes into the root group's own holder, next to the root in drawing order. When the
    // root is missing, has no parent or is the stage's root itself, the tip is appended to the
    // stage root instead.
    auto root = ui().root();
    auto* stageRoot = &ui().stage().root();
    if (root && root.get() != stageRoot && root->parent()) {
        auto* holder = root->parent();
        holder->insert(root->index() - 1, tip.lock());
    } else {
        stageRoot->insert(tip.lock());
    }
}

bool showsCount(std::optional<int> flag) { return !flag || *flag == 1; }

}  // namespace

Ref<platform::Group> showItemDetails(const ItemDetailsOptions& o) {
    auto tip = platform::create<platform::Group>(platform::Parent(ui().stage()));
    // A reversed layout flips the whole tip around x = 0 at the end, so the default centre is
    // chosen on the negative side: with HALF_W 320 and SCREEN_W 640 it is -320, which the flip
    // turns into 320.
    const double x = o.itemDetailBg_x.value_or(ui().isReverse() ? ui().HALF_W() - ui().SCREEN_W() : ui().HALF_W());
    const double y = o.itemDetailBg_y;
    const double w = o.width, h = o.height;
    // Insertion order is drawing order: the inner patch, the divider over it, and the outer frame
    // last. All sizes are taken around the centre (x, y), so the inner patch ends 2 short of the
    // frame on each side.
    addPatch(*tip, kLayers[0].path, kLayers[0].corner, w - 4, h - 4, {x, y});
    const double dividerY = y + h / 2 - kDividerFromBottom;
    addPatch(*tip, kDivider, 0, w - 4, 2, {x, dividerY});
    addPatch(*tip, kLayers[1].path, kLayers[1].corner, w, h, {x, y});
    // An item id that tests false counts as no item, and the tip stays an empty panel.
    if (o.Item && o.Item->ItemId) {
        const auto* found = frame::mod<modules::ItemMod>().getItemCfg(o.Item->ItemId);
        // The item module's configuration wins over the caller's. The fallback points into `o`, so
        // `cfg` must not outlive this call.
        const modules::ItemCfg* cfg = found ? found : o.itemCfg ? &*o.itemCfg : nullptr;
        auto icon = getItemImage({.item = *o.Item, .isShowNum = showsCount(o.item_isShowNum)});
        tip->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        // The icon is centred on its origin, so its scaled half (154 * 0.8 / 2 = 61.6) is needed
        // to keep its left edge 30 inside the tip and to start the text 15 past its right edge.
        const double iconHalf = ItemIcon::kFrameSize * kIconScale / 2;
        icon->x = x - w / 2 + kIconInset + iconHalf;
        // Centred between the tip's top and the divider: with y 1100 and height 232, halfway
        // between 984 and 1156, which is 1070.
        icon->y = (y - h / 2 + dividerY) / 2;
        // Without a configuration (an unknown item in a mail or reward) the tip shows the icon alone.
        if (cfg) {
            const double textX = icon->x + iconHalf + kIconInset / 2;
            const double top = y - h / 2 + 20;
            const double nameSize =
                common::reduceFontSize({.label = cfg->Name, .size = kNameSize, .limitWidth = kTextWidth});
            auto name = common::createText(*tip, cfg->Name, textX, top, nameSize, 11, 1);
            // Hanging the name from its top edge lets the description be placed below it by adding
            // the name's height.
            name->anchorY = 0;
            const std::string describe = ui().langFile("DailyTaskScene_DailyTaskRewardDialog_ItemDescribe");
            const std::string describeText =
                frame::sharpReplace(describe, frame::TextArg(cfg->Describe), ui().langCode());
            // The size is fitted to the finished sentence, after the substitution, because the
            // template's own words take up room too. The 70 height limit keeps a long description
            // from growing down into the divider.
            const double describeSize = common::reduceFontSize({.label = describeText,
                                                                .size = kDescribeSize,
                                                                .limitWidth = kTextWidth,
                                                                .limitHeight = kDescribeHeight});
            auto body =
                common::newText({.parent = *tip, .text = describeText, .size = describeSize, .width = kTextWidth});
            common::setNewFontColorId(*body, 1);
            common::setAnchor(*body, 0, 0);
            body->x = textX, body->y = top + name->height() + 6;
            if (!cfg->Output.empty()) {
                const std::string output =
                    frame::sharpReplace(ui().langFile("DailyTaskScene_DailyTaskRewardDialog_ItemOutput"),
                                        frame::TextArg(cfg->Output), ui().langCode());
                const double outSize =
                    common::reduceFontSize({.label = output, .size = kDescribeSize, .limitWidth = kOutputWidth});
                // The source line sits midway between the divider and the bottom edge, at 1186 for
                // the default tip, and is left out when the item has no source text.
                common::createText(*tip, output, x - w / 2 + kIconInset, (dividerY + y + h / 2) / 2, outSize, 1, 1);
            }
        }
    }
    if (ui().isReverse()) tip->xScale = -1;
    // This moves the group's origin, not the panel's centre: the content keeps its offset (x, y)
    // from it, so posX 10 alone shifts an unreversed tip 10 to the right.
    if (o.posX || o.posY) tip->x = o.posX.value_or(0), tip->y = o.posY.value_or(0);
    return tip;
}

// The handlers hold references to the icon and the target and test them before use, since either
// may be gone when a touch event or the finalizer runs.
void ItemIcon::addTouch(Object& target) {
    auto self = Ref<ItemIcon>(std::static_pointer_cast<ItemIcon>(shared_from_this()));
    auto targetRef = Ref<Object>(target.shared_from_this());
    // The tip shown from this target; kept apart from the icon, which may already be gone when the target goes.
    auto shown = std::make_shared<Ref<platform::Group>>();
    // Runs on release, before each new tip and when the target is finalized, so it must also work
    // with no tip shown.
    auto removeTip = [self, shown] {
        shown->remove();
        *shown = {};
        if (self) self->itemDetail = {};
    };
    common::touchDelegate({
        .target = targetRef,
        .onStateChange =
            [removeTip](int pressed) {
                if (!pressed) removeTip();
            },
        .onBegan =
            [self, targetRef, shown, removeTip](const platform::TouchEvent&) {
                // A second press without a release in between would overwrite `shown` and lose the
                // only handle that removes the earlier tip.
                removeTip();
                // An icon whose picture is still loading or failed to load opens no tip; an
                // unlisted item does, although it has no picture either.
                if (!self || !(self->img || self->unlisted) || !targetRef) return;
                const Rect bounds = targetRef->contentBounds();
                const double gap = self->options.detailPosY;
                // `tipY` is the tip's centre, so a gap of 150 leaves 150 - 116 = 34 clear. An icon
                // whose top is at 500 gets its tip at 350; with its top at 300 the result, 150, is
                // within the limit of 232, and the tip opens 150 below the icon's bottom edge.
                const double tipY = bounds.yMin - gap <= kTipHeight ? bounds.yMax + gap : bounds.yMin - gap;
                auto tip = showItemDetails(
                    {.Item = self->record, .item_isShowNum = self->options.item_isShowNum, .itemDetailBg_y = tipY});
                insertAboveScreens(tip);
                *shown = tip;
                self->itemDetail = tip;
            },
    });
    // The tip is not a child of the target, so removing the target would otherwise leave the tip
    // on screen.
    target.onFinalize(removeTip);
}

}  // namespace ost::gameUI::gameUi
