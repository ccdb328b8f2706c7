// The shared reward popups of `rewardUI`: the reward grid in a prompt frame and the award preview.
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "modules/economy/itemMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::rewardUI {

using gameUi::IconItem;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Sets both the wrap width in `iconGrid` and its rounding up to whole rows.
constexpr int kColumns = 6;
// `newPrompt` divides the icon size by `kFrameSize` to get a scale. The pitch is that size plus a
// gap of 30, so a new icon size has to go into both constants.
constexpr double kGridIcon = 92, kGridPitch = 92 + 30;
constexpr double kPreviewScale = 0.6, kPreviewPitch = 92.4 + 20;

struct GridSlot {
    Ref<Group> itemG;
};

/// Icons in rows of six at `pitch`, the block centred on the group's origin.
Ref<Group> iconGrid(const std::vector<IconItem>& items, double scale, double pitch, bool details,
                    const std::function<std::int64_t(std::int64_t)>& bgOf) {
    // Created without a parent: each caller puts the finished grid into its own frame or group.
    auto grid = platform::create<Group>(ui().stage());
    const int n = int(items.size());
    // Rows round up and columns stop at six: 8 items give 6 columns and (8 + 5) / 6 = 2 rows. With
    // no items the loop is skipped and an empty group is returned.
    const int columns = std::min(n, kColumns), rows = (n + kColumns - 1) / kColumns;
    for (int i = 0; i < n; ++i) {
        const auto& item = items[std::size_t(i)];
        auto icon = gameUi::getItemImage(
            {.item = item, .bgId = bgOf ? bgOf(item.ItemId) : 1, .isShowNum = true, .isShowDetail = details});
        grid->insert(icon.lock());
        icon->xScale = icon->yScale = scale;
        // Subtracting half the span centres the block. For 8 items at pitch 122, item 7 has column
        // 1 and row 1: x = (1 - 2.5) * 122 = -183, y = (1 - 0.5) * 122 = 61. A short last row
        // starts at the left column and is not centred by itself.
        icon->x = ((i % kColumns) - (columns - 1) / 2.0) * pitch;
        icon->y = ((i / kColumns) - (rows - 1) / 2.0) * pitch;
    }
    return grid;
}

}  // namespace

Ref<Group>& itemG(toolkit::codePromptWgt::PromptFrame& frame) { return frame.state<GridSlot>().itemG; }

Ref<toolkit::codePromptWgt::PromptFrame> newPrompt(NewPromptOptions o) {
    auto& u = ui();
    u.play("common", "get_lf");
    std::vector<IconItem> items;
    // A supplied list wins even when it is empty; only an absent one falls back to the item
    // module's current rewards.
    if (o.awardData)
        items = *o.awardData;
    else
        for (const auto& r : frame::mod<modules::ItemMod>().getTempItemData())
            items.push_back(IconItem(modules::ItemRecord{r.ItemId, r.Num}));
    auto title = o.titleCfg.value_or(toolkit::titleWgt::TitleCfg{});
    if (!title.text) title.text = u.langFile("Public_Rewards");
    if (!title.fontSize) title.fontSize = 40;
    // Without a code from the caller the item count decides: six still fit one row and take P101,
    // seven need a second row and take P102.
    auto frame = toolkit::codePromptWgt::newPrompt({.code = o.code.value_or(items.size() > 6 ? "P102" : "P101"),
                                                    .parent = o.parent,
                                                    .titleStyle = o.titleStyle,
                                                    .titleCfg = title,
                                                    .btmStyle = o.btmStyle,
                                                    .closeListener = o.closeListener});
    // Must come before `itemG(*frame)`, which dereferences the frame.
    if (!frame) return frame;
    auto grid = iconGrid(items, kGridIcon / gameUi::ItemIcon::kFrameSize, kGridPitch, false, o.itemImgBgFunc);
    frame->add(grid);
    itemG(*frame) = grid;
    if (o.gOther) frame->add(o.gOther);
    return frame;
}

void showAwardPreview(AwardPreviewOptions o) {
    auto& u = ui();
    auto content = platform::create<Group>(u.stage());
    // The box receives `content` while it is still empty; the icons, line and text are added to
    // the same group afterwards.
    gameUi::createPopupBoxBgAdd({.parent = o.parent,
                                 .offsetY = -75,
                                 .bottom_bg = {.width = 726, .height = 396},
                                 .other_bg = content,
                                 .closeListener = o.closeListener,
                                 .imgType = gameUi::ImgType::popup});
    std::vector<IconItem> items;
    for (const auto& p : o.itemList) items.push_back(IconItem(modules::ItemRecord{p.itemId, p.num}));
    auto grid = iconGrid(items, kPreviewScale, kPreviewPitch, true, {});
    content->insert(grid.lock());
    grid->y = -80;
    auto line = frame::newImage(Parent(content), "assets/unpack/other/line/line3.png");
    line->y = 40;
    auto text = gameUi::colouredText(*content, o.str, 28, 1001);
    toolkit::common::adaptText({.textObj = text.get(), .size = 28, .width = 620});
    text->y = 90;
}

}  // namespace ost::gameUI::rewardUI
