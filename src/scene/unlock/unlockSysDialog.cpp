// The system-unlocked pop-up: a card per newly unlocked system, shown one after another. Each card ignores touches
// for its first second, so that a tap meant for what was there before does not dismiss it unseen.

#include <algorithm>
#include <string>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/container.hpp"
#include "scene/unlock/lockedDialogParts.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::unlockSysDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kArmMs = 1000;
// Half of this height, 205.5, also places the edge strips, the gold lines and the rule text, so
// they follow a change of the card's size.
constexpr Size kCard{750, 411};
constexpr double kVictoryAbove = 350, kVictoryScale = 4, kVictoryMs = 1000;
constexpr double kCrownAbove = 270, kCrownScale = 0.8, kPlaqueBelowCrown = 70, kPlaqueScale = 0.6;
constexpr double kTitleWidth = 250;  // one line, which stands within the box of 250 x 50 at every size from 40 down
constexpr double kTitleLargest = 40, kTitleAbovePlaque = 10, kTitleMargin = 16;
constexpr double kRuleSize = 26, kRuleWidth = 700, kRuleBelowCard = 30;
constexpr const char* kCardFolder = "assets/unpack/card/preview_sys/";
constexpr const char* kEdgeLine = "assets/unpack/other/line/line12.png";

void setGuiding(bool on) { ui().client().globalGroup().isGuiding = on; }

/// The four shade strips that darken the card's edges and the gold lines along its top and bottom.
void addEdges(Group& card) {
    const double w = ui().SCREEN_W(), half = ui().HALF_W(), h = kCard.height / 2;
    struct Strip {
        double x, y, width, height, rotation, yScale;
    };
    // Coordinates count from the card's centre, with y growing downwards. The second strip is the
    // top one, flipped by yScale -1 to mirror the bottom. The side strips take the card's height
    // as their width because they are turned by 90 degrees, which makes that length vertical.
    const Strip strips[] = {{0, h, w, 160, 0, 1},
                            {0, -h - 30, w, 120, 0, -1},
                            {-half - 20, 0, kCard.height, 120, 90, 1},
                            {half + 20, 0, kCard.height, 120, -90, 1}};
    for (const auto& s : strips) {
        auto shade =
            gameUI::gameUi::newButtomShade(Parent(card), {.x = s.x, .y = s.y, .width = s.width, .height = s.height});
        shade->rotation = s.rotation, shade->yScale = s.yScale;
    }
    for (const double y : {-h, h}) {
        auto line = frame::reLib().newImageRect(Parent(card), kEdgeLine, {w, 3});
        line->x = 0, line->y = y;
    }
}

void addCard(Group& group, std::int64_t id) {
    const double cx = ui().HALF_W(), cy = ui().HALF_H();
    auto card = platform::create<platform::Container>(Parent(group), kCard.width, kCard.height);
    card->x = cx, card->y = cy;
    // The picture is found by the system's id, so id 4 loads 4.jpg from the card folder; a new
    // system needs a picture with its number.
    auto picture = frame::reLib().newImageRect(Parent(*card), kCardFolder + std::to_string(id) + ".jpg", kCard);
    picture->x = 0, picture->y = 0;
    addEdges(*card);
}

// Heights build on each other: the crown stands at cy - 270, the plaque 70 below it at cy - 200,
// and the title 10 above that at cy - 210. Moving the crown moves all three.
void addTexts(Group& group, const PreviewSysRow& sys) {
    const double cx = ui().HALF_W(), cy = ui().HALF_H();
    auto crown = frame::newImage(Parent(group), "assets/unpack/other/other20.png");
    crown->x = cx, crown->y = cy - kCrownAbove, crown->xScale = crown->yScale = kCrownScale;
    auto plaque = frame::newImage(Parent(group), "assets/unpack/other/other15.png");
    plaque->x = cx, plaque->y = crown->y + kPlaqueBelowCrown, plaque->xScale = plaque->yScale = kPlaqueScale;
    // The title is drawn on one line: it fits its box on one line, and inside a margin the plaque that it stands on.
    const double room = std::min(kTitleWidth, plaque->width() * kPlaqueScale - 2 * kTitleMargin);
    // The room is the smaller of the box and the scaled plaque less its margins. A plaque picture
    // 500 wide leaves 500 x 0.6 - 32 = 268, so the box's 250 decides; one 400 wide leaves 208, and
    // the plaque decides.
    const double size = toolkit::common::reduceFontSize(
        {.label = sys.UnlockTitle, .size = kTitleLargest, .limitWidth = room, .limitRow = 1, .reduceNum = 2});
    toolkit::txtWgt::newStrokeText({.parent = Ref<Group>(std::static_pointer_cast<Group>(group.shared_from_this())),
                                    .text = sys.UnlockTitle,
                                    .x = cx,
                                    .y = plaque->y - kTitleAbovePlaque,
                                    .fontSize = size,
                                    .color2 = 8,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104});
    auto rule = toolkit::common::newText({.parent = Parent(group),
                                          .text = sys.RuleDescribe,
                                          .size = kRuleSize,
                                          .width = kRuleWidth,
                                          .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*rule, 1001);
    // Anchored at its top edge, so a longer rule text grows downwards, away from the card. The top
    // lies at cy + 205.5 + 30.
    toolkit::common::setAnchor(*rule, 0.5, 0);
    rule->x = cx, rule->y = cy + kCard.height / 2 + kRuleBelowCard;
}

void addVictory(Group& group) {
    auto made = gameUI::gameUi::mySprite().createSprite({.sprName = "victory", .time = kVictoryMs, .loopCount = 0});
    auto victory = made.as<toolkit::FrameSprite>();
    // If the factory gives no frame sprite, the card is shown without this animation.
    if (!victory) return;
    group.insert(victory.lock());
    victory->x = ui().HALF_W(), victory->y = ui().HALF_H() - kVictoryAbove;
    victory->xScale = victory->yScale = kVictoryScale;
    victory->play();
}

}  // namespace

// Shows the card of the first id; the mask's listener calls this function again with the rest. If
// the parent has gone or the list is empty, nothing is created, the Ref is empty and the listener
// is not called.
Ref<Group> new_(Options o) {
    auto parent = o.parent.lock();
    if (!parent || o.buildingIds.empty()) return {};
    setGuiding(true);
    // buildingIds loses an id with each dismissed card, so the full list is kept once, at the
    // first card. For {4, 7, 9} the listener finally gets buildingIds {9} and copyBuildingIds {4,
    // 7, 9}.
    if (!o.copyBuildingIds) o.copyBuildingIds = o.buildingIds;
    auto group = platform::create<Group>(Parent(*parent));
    // A pop-up removed with the map gives the back key back; the next card or the guide sets the flag again.
    group->onFinalize([] { setGuiding(false); });
    // Shared between the timer and the mask's listener: a plain bool captured by value would never
    // change for the listener.
    auto armed = std::make_shared<bool>(false);
    frame::reLib().delayedCall(kArmMs, [armed] { *armed = true; }, {.owner = group->owner()});
    const Ref<Group> self = group;
    // The listener holds its own copy of the options and is mutable, because it shortens the id
    // list and moves the options into the next card.
    toolkit::myUi::createMaskLayer({.parent = Parent(*group), .maskListener = [armed, self, o]() mutable {
                                        if (!*armed) return;
                                        // This card goes before the next is created; the other way
                                        // round, its finalizer would clear the flag that the new
                                        // card has just raised.
                                        self.remove();
                                        if (o.buildingIds.size() > 1) {
                                            o.buildingIds.erase(o.buildingIds.begin());
                                            new_(std::move(o));
                                            return;
                                        }
                                        // Lowered before the listener is called, because the
                                        // listener may start the next series or the unlock guide,
                                        // which raise the flag again.
                                        setGuiding(false);
                                        if (o.listener) o.listener(o);
                                    }});
    addVictory(*group);
    const std::int64_t id = o.buildingIds.front();
    addCard(*group, id);
    // A system without a preview row still gets its card, only without crown, plaque, title and
    // rule.
    if (const auto* sys = lockedDialog::previewRow(id)) addTexts(*group, *sys);
    // The positions above are written for left-to-right; mirroring is applied to the pop-up as a
    // whole.
    frame::reverseUI::reverseUI(*group);
    return group;
}

}  // namespace ost::scene::placeMap::unlockSysDialog
