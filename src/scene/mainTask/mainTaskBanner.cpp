// The award banner of a main task claim: a band that opens up frame by frame, then shows its title and the gains of
// the claim one after another.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/sprite.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kBand = "assets/unpack/image9/image35.png";
constexpr const char* kOrnament = "assets/unpack/other/other3.png";
constexpr const char* kDivider = "assets/unpack/other/line/line7.png";
// The band grows from 87 to 257 in steps of 10, which takes 17 frames and ends exactly on 257. The
// height is tested before each step, so a growth of 20 would end at 267; keep the difference a
// multiple of the growth.
constexpr double kWidth = 750, kStartHeight = 87, kFullHeight = 257, kGrowth = 10;
constexpr double kTitleBelowTop = 20, kDividerBelowTitle = 87, kIconsBelowCentre = 50;
constexpr double kIconScale = 0.6, kLightScale = 3, kRevealStepMs = 100;
constexpr std::int64_t kMinisterItem = 1000;

// State of one banner, shared by its callbacks. The mask's tap listener holds it strongly and so
// keeps it alive; the frame and back-key listeners hold it weakly and do nothing once it is gone.
struct Banner {
    Ref<platform::Rectangle> mask;
    Ref<Group> group, grower, icons;
    Ref<toolkit::myUi::NinePatch> band;
    Ref<platform::Object> top, bottom, title, divider;
    Token backEntry;
    std::function<void()> listener;
    bool closed = false;
};

// The band is centred on the group's origin and the ornaments sit just outside it. At height 87
// with an ornament 20 high, their centres lie at -53.5 and 53.5.
void placeEdges(Banner& b, double height) {
    b.band->resetHeight(height);
    b.top->y = -height / 2 - b.top->height() / 2;
    b.bottom->y = height / 2 + b.bottom->height() / 2;
}

// Reached from a tap on the mask and from the back key. The flag makes a second call do nothing,
// even one made while the first is still running.
void close(const std::shared_ptr<Banner>& b) {
    if (b->closed) return;
    b->closed = true;
    ui().back().removeEvent(b->backEntry);
    if (b->mask) b->mask->isVisible = false;
    b->mask.remove();
    b->group.remove();
    // The listener runs last and at most once, when the banner's views are already gone, so it can
    // put up something new in their place.
    if (auto listener = std::move(b->listener)) listener();
}

// For a minister the entry's Id names who was gained, and a count of 0 becomes 1: item 1000 with
// Id 7 and Num 0 gives one of minister 7. Other items keep their count, 0 included.
gameUI::gameUi::IconItem recordOf(const modules::RewardEntry& entry) {
    gameUI::gameUi::IconItem item;
    item.ItemId = entry.ItemId;
    item.Num = entry.Num;
    if (entry.ItemId == kMinisterItem) {
        item.CounsellorId = entry.Id.value_or(0);
        if (item.Num == 0) item.Num = 1;
    }
    return item;
}

// Does nothing when no animation is hooked up or the hook returns none. The animation joins the
// scene only now, so on a right-to-left screen it is mirrored by itself.
void showMinisterUnlock(Group& parent, std::int64_t id) {
    const auto& make = gameUI::gameUiHooks().ministerUnlockAnimation;
    if (!make) return;
    auto show = make({id});
    if (!show) return;
    parent.insert(show.lock());
    if (ui().isReverse()) frame::reverseUI::reverseUI(*show);
}

void drawIcons(const std::shared_ptr<Banner>& b, Group& parent) {
    const auto& gains = frame::mod<modules::ItemMod>().getTempItemData();
    std::vector<gameUI::gameUi::IconItem> items;
    for (const auto& entry : gains) items.push_back(recordOf(entry));
    auto* group = b->group.get();
    if (!group) return;
    // This callback uses locals by reference, so iconRow has to call it before returning. Anything
    // that runs later, such as the timer below, must capture by value.
    b->icons = iconRow(*group, items, kIconScale, [&](const Ref<gameUI::gameUi::ItemIcon>& icon, int i, double x) {
        icon->isVisible = false;
        auto light = platform::Ref<platform::Object>(
            gameUI::gameUi::mySprite().createSprite({.sprName = "light2", .loopCount = 1}));
        if (light) {
            icon->parent()->insert(light.lock());
            light->xScale = light->yScale = kLightScale;
            light->x = x, light->isVisible = false;
        }
        // Icons appear one by one: the first after 0 ms, the third (i = 2) after 200 ms. The timer
        // belongs to the row, and both handles are tested again when it fires.
        frame::reLib().delayedCall(i * kRevealStepMs,
                                   [icon, light] {
                                       if (icon) icon->isVisible = true;
                                       // The flash plays once as its icon shows, and goes.
                                       if (light) light->isVisible = true;
                                       if (auto* sprite = dynamic_cast<platform::Sprite*>(light.get())) sprite->play();
                                   },
                                   {.owner = icon->parent()->owner()});
        // Goes into the scene's group and not the banner's, and does not wait for the icon's own
        // delay.
        if (items[std::size_t(i)].ItemId == kMinisterItem)
            showMinisterUnlock(parent, items[std::size_t(i)].CounsellorId.value_or(0));
    });
    b->icons->y = kIconsBelowCentre;
}

// The band has opened: title, divider and icons show, and a tap or the back key closes it.
void opened(const std::shared_ptr<Banner>& b, Group& parent) {
    // Has to go before the next frame: the height stays at its full value, so a listener still
    // running would call this again and draw a second row of icons.
    b->grower.remove();
    // Also unlocks closing by tap, because the mask's listener looks at the title's visibility.
    b->title->isVisible = true;
    b->divider->isVisible = true;
    drawIcons(b, parent);
    // Registered only now, so the back key cannot close a band that is still growing. The token is
    // kept for close() to take the entry out again.
    b->backEntry = ui().back().addEvent(
        [weak = std::weak_ptr<Banner>(b)] {
            if (auto s = weak.lock()) close(s);
        },
        b->group->owner());
}

}  // namespace

// Returns while the band is still small; the rest follows from the frame listener. The gains must
// therefore stay in the item module until the band is open. The listener runs when the banner
// closes, and the returned group is removed then.
Ref<Group> showAwardBanner(Group& parent, std::function<void()> listener) {
    auto b = std::make_shared<Banner>();
    b->listener = std::move(listener);
    // Created before the group, so the banner lies above it. Taps are ignored while the title is
    // hidden, that is, while the band grows; if there is no title at all, a tap closes.
    b->mask = toolkit::myUi::createMaskLayer({.alpha = 0.6, .parent = Parent(parent), .maskListener = [b] {
                                                  if (!b->title || b->title->isVisible) close(b);
                                              }});
    b->group = platform::create<Group>(Parent(parent));
    b->group->name = kBannerName;
    b->group->x = ui().HALF_W(), b->group->y = ui().HALF_H();
    b->band = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kBand, .cornerWidth = 350, .cornerHeight = 40, .width = kWidth, .height = kStartHeight},
        Parent(b->group));
    b->top = frame::newImage(Parent(b->group), kOrnament);
    auto bottom = frame::newImage(Parent(b->group), kOrnament);
    bottom->yScale = -1;
    b->bottom = bottom;
    // Placed for the fully open band although it is still small: -128.5 + 20 puts the title's top
    // at -108.5. It stays hidden until the band has reached that size.
    auto title = toolkit::txtWgt::newStrokeText({.parent = b->group,
                                                 .text = ui().langFile("MainTaskScene_MainTaskDialog_Title_Reward"),
                                                 .y = -kFullHeight / 2 + kTitleBelowTop,
                                                 .fontSize = 50,
                                                 .anchorY = 0,
                                                 .gradientColor1 = 103,
                                                 .gradientColor2 = 104});
    b->title = title.group();
    b->title->isVisible = false;
    auto divider = frame::newImage(Parent(b->group), kDivider);
    divider->alpha = 0.6;
    divider->y = b->title->y + kDividerBelowTitle;
    divider->isVisible = false;
    b->divider = divider;
    placeEdges(*b, kStartHeight);
    // The band grows by a step each frame; the frame listener ends with the grower.
    b->grower = platform::create<Group>(Parent(b->group));
    auto height = std::make_shared<double>(kStartHeight);
    frame::reLib().addRuntimeListener(
        std::string(frame::ReLib::kFrameEvent),
        [weak = std::weak_ptr<Banner>(b), height, scene = gameUI::gameUi::selfOf(parent)] {
            auto s = weak.lock();
            if (!s || !s->group || !scene) return;
            // The step and the test for the end run in the same frame, so the contents appear in
            // the very frame in which the band reaches its full height.
            if (*height < kFullHeight) {
                *height += kGrowth;
                placeEdges(*s, *height);
            }
            if (*height >= kFullHeight) opened(s, *scene.get());
        },
        b->grower->owner());
    return b->group;
}

}  // namespace ost::scene::placeMap::mainTaskDialog
