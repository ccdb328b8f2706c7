/*
 * Builds a reward banner over a tap layer, reveals its icons one after another and closes at most
 * once. `build` stores the options first, because `prepare`, `addTop`, `addIcons` and `close` all
 * read them from `o_`. The prepared list then fixes the banner height, from which the top edge,
 * title and hint are placed. Tap, back key and timer all end in `close`, where `closed_` lets only
 * the first one through.
 */
#include "gameUI/rewards/rewardPrompt.hpp"

#include <algorithm>
#include <cmath>

#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/sprite.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr int kRowLength = 5;
constexpr double kExtraRowHeight = 150;
constexpr double kFewPitch = 150, kFewScale = 0.6;
constexpr double kManyPitchX = 130, kManyPitchY = 145, kManyScale = 0.65;
constexpr double kFlashStepMs = 100;
constexpr double kHintMargin = 60, kHintAboveBottom = 30;

// A listed id is dropped whatever its count, and a count of zero or less is dropped whatever its
// id.
bool dropped(const IconItem& r, const std::vector<std::int64_t>& deleteList) {
    return r.Num <= 0 || std::find(deleteList.begin(), deleteList.end(), r.ItemId) != deleteList.end();
}

}  // namespace

std::vector<IconItem> RewardPrompt::prepare() {
    // Generic because the two lists hold different record types; `make` turns an extra `IconItem`
    // into the type of the list being edited.
    auto edit = [this](auto& list, auto make) {
        // Emptiness is tested before the filter runs, so a list whose own records are all dropped
        // afterwards still receives the extras. The extras pass through the same filter, and equal
        // ids are not merged.
        if (!list.empty())
            for (const auto& extra : o_.extraItem) list.push_back(make(extra));
        std::erase_if(list, [this](const auto& r) {
            return dropped(IconItem(modules::ItemRecord{r.ItemId, r.Num}), o_.deleteList);
        });
    };
    if (o_.awardData) {
        edit(*o_.awardData, [](const IconItem& r) { return r; });
        return *o_.awardData;
    }
    // The current rewards are prepared in place: the item module's readers see the same list afterwards.
    auto& current = frame::mod<modules::ItemMod>().tempItemData();
    // This changes the module's own list, so preparing the same list again would append the extras
    // a second time.
    edit(current, [](const IconItem& r) { return modules::RewardEntry{.ItemId = r.ItemId, .Num = r.Num}; });
    std::vector<IconItem> out;
    for (const auto& r : current) out.push_back(IconItem(modules::ItemRecord{r.ItemId, r.Num}));
    return out;
}

void RewardPrompt::build(RewardPromptOptions options) {
    o_ = std::move(options);
    auto& u = ui();
    u.play("common", "get_lf");
    auto mask = createTapLayer({.width = u.SCREEN_W() * 2, .height = u.SCREEN_H() * 2, .parent = Parent(*this)});
    const auto records = prepare();
    // Kept as a double so that the division by `kRowLength` is not cut to a whole number before
    // `ceil`.
    const double n = double(records.size());
    const double rows = std::ceil(n / kRowLength);
    // Each row after the first adds 150. With the default height and no offset, 5 records give
    // 257, and 12 records give 3 rows and 257 + 2 * 150 = 557. `rewardDtY` counts twice because
    // the banner grows evenly about its centre while the icons move down by it once.
    double height = o_.bgHeight + 2 * o_.rewardDtY;
    if (n > kRowLength) height += (rows - 1) * kExtraRowHeight;
    auto bg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = o_.rewardBgPath, .cornerWidth = 20, .cornerHeight = 20, .width = u.SCREEN_W(), .height = height},
        Parent(*this));
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    banner = bg;
    const double top = u.HALF_H() - height / 2;
    addTop(top);
    if (auto* other = o_.other_bg.get()) {
        insert(other->shared_from_this());
        other->x = u.HALF_W(), other->y = u.HALF_H();
    }
    auto hint =
        colouredText(*this, o_.description.value_or(u.langFile("DailyTaskScene_DailyTaskScene_RewardDescription")),
                     o_.descriptionFontSize, 5);
    // Only a hint that comes within 60 of the screen width is wrapped; a shorter one keeps its
    // natural width.
    if (hint->width() >= u.SCREEN_W() - kHintMargin) hint->setWrapWidth(u.SCREEN_W() - kHintMargin);
    hint->x = u.HALF_W(), hint->y = top + height - kHintAboveBottom;
    bottomText = hint;
    if (o_.isItem) addIcons(records, u.HALF_H() + o_.rewardDtY);

    // Holds a handle instead of `this`, because the closure is stored outside the prompt and finds
    // null once the prompt has gone.
    const auto closeIt = [self = selfOf(*this)] {
        if (auto* p = self.get()) p->close();
    };
    *mask.onTap = [closeIt] {
        ui().play("common", "button");
        closeIt();
    };
    // Entry and timer belong to the prompt: they go with it, also when it goes with its parent.
    backEntry_ = u.back().addEvent(closeIt, owner());
    if (o_.isTimer) closeTimer = u.scheduler().timer(o_.countTime, closeIt, {.owner = owner()});
}

void RewardPrompt::addTop(double top) {
    auto& u = ui();
    auto box = frame::newImage(Parent(*this), o_.rewardBoxPath);
    // With the anchor at the bottom edge, `y` is where the box ends, so the glow below subtracts
    // half the height to reach its middle.
    box->anchorY = 1;
    box->x = u.HALF_W(), box->y = top - 20;
    if (auto glow = playSprite(*this, "light1", 2.5); auto* g = glow.get()) {
        g->x = box->x, g->y = box->y - box->height() / 2;
    }
    auto plate = frame::newImage(Parent(*this), o_.rewardTitlePath);
    plate->x = u.HALF_W(), plate->y = top;
    if (o_.isFail) toolkit::common::fillGrey(*plate);
    auto title = toolkit::myUi::embossText({.text = o_.titleText.value_or(u.langFile("Public_Rewards")),
                                            .fontSize = 40,
                                            .textColor = toolkit::Rgba{255, 255, 255, 0.4},
                                            .embossOffsetX = 0,
                                            .embossOffsetY = 4,
                                            .ShadowColor = {113, 13, 0},
                                            .ShadowAlpha = 1},
                                           Parent(*this));
    title->x = plate->x, title->y = plate->y;
    if (o_.textScore) {
        auto score = colouredText(*this, *o_.textScore, 28, 1001);
        score->x = u.HALF_W(), score->y = top + 50;
    }
}

void RewardPrompt::addIcons(const std::vector<IconItem>& records, double centreY) {
    auto& u = ui();
    // Icons and flashes are placed relative to this group, which is moved to the banner's centre
    // once they are all in.
    auto block = platform::create<Group>(Parent(*this));
    icons = block;
    const std::size_t n = records.size();
    // Five records already take the larger layout: they fill one row, but with its pitch, its
    // scale and an empty `item_list`.
    const bool few = n < kRowLength;
    const double pitchX = few ? kFewPitch : kManyPitchX, pitchY = few ? 0 : kManyPitchY;
    const double scale = few ? kFewScale : kManyScale;
    const std::size_t columns = few ? n : kRowLength;
    const std::size_t rows = (n + kRowLength - 1) / kRowLength;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t col = i % kRowLength, row = i / kRowLength;
        auto icon = getItemImage({.item = records[i], .isShowNum = true});
        block->insert(icon.lock());
        icon->xScale = icon->yScale = scale;
        // Three records lie at x = -150, 0 and 150. Of seven, the one at index 6 has column 1 and
        // row 1: x = (1 - 2) * 130 = -130, y = (1 - 0.5) * 145 = 72.5. The unsigned `columns - 1`
        // would wrap for an empty list, but then the loop does not run.
        icon->x = (double(col) - double(columns - 1) / 2) * pitchX;
        icon->y = (double(row) - double(rows - 1) / 2) * pitchY;
        icon->isVisible = false;
        auto flash = playSprite(*block, "light2", 3, 1);
        if (auto* f = flash.get()) {
            f->x = icon->x, f->y = icon->y;
            f->isVisible = false;
            // Held until `show` plays it, so the animation does not run off while the flash is
            // hidden.
            if (auto* s = dynamic_cast<platform::Sprite*>(f)) s->pause();
        }
        if (few) item_list.push_back(icon);
        // In the small layout the icons appear at 0, 100, 200 ms and so on, the first at once
        // without a timer; in the larger one they start at 100 ms.
        const double at = (few ? double(i) : double(i + 1)) * kFlashStepMs;
        const auto show = [icon, flash] {
            if (auto* ic = icon.get()) ic->isVisible = true;
            // A flash whose sprite has gone is skipped.
            if (auto* f = flash.get()) {
                f->isVisible = true;
                if (auto* s = dynamic_cast<platform::Sprite*>(f)) s->play();
            }
        };
        if (at == 0)
            show();
        else
            u.scheduler().timer(at, show, {.owner = block->owner()});
    }
    block->x = u.HALF_W(), block->y = centreY;
}

void RewardPrompt::close() {
    if (closed_) return;
    // Set before the listener runs, so a listener that calls `close` again returns at once and
    // does not recurse.
    closed_ = true;
    if (o_.listener) o_.listener();
    auto& u = ui();
    u.scheduler().cancel(closeTimer);
    u.back().removeEvent(backEntry_);
    // Comes last, since the prompt may not outlive its removal and the lines above still use its
    // members.
    removeSelf();
}

Ref<RewardPrompt> createRewardPrompt(RewardPromptOptions options) {
    auto prompt = platform::create<RewardPrompt>(ui().stage());
    prompt->build(std::move(options));
    return prompt;
}

}  // namespace ost::gameUI::gameUi
