/*
 * Fills catalogue screens with small boxes, pictures and texts and starts the library's ambient
 * and highlighting effects on them. ambientSamples hands out the table of names and functions. Two
 * of the three samples begin with ground, whose full-screen background has to be made first so
 * that later objects lie above it. All three take their Animations from kit, which keeps one on
 * the screen itself, so the effects of a screen share it. The small helpers place objects in the
 * coordinates of the parent they are given.
 */
#include "toolkit/samples/ambientSamples.hpp"

#include <memory>

#include "frame/tools/reverseUI.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/netTestScreens.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::Group;
using platform::Ref;

namespace {

constexpr std::string_view kScroll = "assets/unpack/other/scroll.png";
constexpr std::string_view kSea = "assets/unpack/other/sea.png";
constexpr std::string_view kCoin = "assets/unpack/icon/res/4.png";

std::string tr(std::string_view key) { return ui().langFile(key); }
// Needs a group already held by a shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr.
// The cast goes back to Group from the base type that shared_from_this returns.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

void ground(Group& screen, std::string_view title) {
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
    // A screen reads from right to left in Arabic: mirrored whole, its texts flipped back where they are made.
    frame::reverseUI::reverseUI(screen, false, ui().isReverse(), ui().SCREEN_W());
    txtWgt::newText(
        {.parent = self(screen), .text = tr(title), .x = 30, .y = 50, .fontSize = 24, .anchorX = 0, .color = 315});
}

// The effects library of a sample, living as long as its screen.
Animations& kit(Group& screen) {
    // A reference into the screen's own state, found by type, so the assignment below stays with
    // the screen and a second call returns the same library.
    auto& anim = screen.state<std::unique_ptr<Animations>>();
    if (!anim)
        anim = std::make_unique<Animations>(AnimationServices{.stage = ui().stage(),
                                                              .scheduler = ui().scheduler(),
                                                              .root = self(screen),
                                                              .color = [](int id) { return toColor(Colour(id)); },
                                                              .isReverse = [] { return ui().isReverse(); }});
    return *anim;
}

// The position is the middle of the rectangle, not a corner: a 120 by 80 box at (375, 850) spans x
// from 315 to 435.
Ref<platform::Rectangle> box(Group& parent, Vec2 at, int colour, Size size = {120, 80}) {
    auto r = platform::create<platform::Rectangle>(platform::Parent(parent), size.width, size.height);
    r->x = at.x, r->y = at.y;
    common::setNewFontColorId(*r, colour);
    return r;
}

Ref<platform::Image> picture(Group& parent, std::string_view path, Vec2 at, Size size) {
    auto img = platform::create<platform::Image>(platform::Parent(parent), path, size);
    img->x = at.x, img->y = at.y;
    return img;
}

Ref<Group> groupAt(Group& parent, Vec2 at) {
    auto g = platform::create<Group>(platform::Parent(parent));
    g->x = at.x, g->y = at.y;
    return g;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. A
// new sample needs a line here, and its place in the list is its place in the catalogue.
const std::vector<Sample>& ambientSamples() {
    static const std::vector<Sample> list{
        {"effects.ambient", sampleAmbient},
        {"effects.highlights", sampleHighlights},
        {"toolkit.netTestWaiting", sampleNetTestWaiting},
    };
    return list;
}

void sampleAmbient(Group& screen) {
    ground(screen, "Toolkit_Sample_Title_Ambient");
    auto& a = kit(screen);
    auto s = self(screen);

    auto yard = groupAt(screen, {200, 300});
    // At (0, 0) of its own group, so it stands where the group does, at (200, 300) of the screen,
    // and moves along with it.
    box(*yard, {0, 0}, 1006, {220, 140});
    a.buildingEffect({.parent = yard, .y = 40});
    auto bed = groupAt(screen, {550, 300});
    box(*bed, {0, 0}, 1017, {160, 90});
    a.sleepEffect({.parent = bed, .startX = 40, .startY = -40, .loop = 1000, .delay = 0});

    a.changeImageState({.target = picture(screen, kCoin, {120, 520}, {64, 64}), .yOffSet = 15});
    a.apply24({.target = box(screen, {290, 520}, 1005, {100, 60}), .speed = 0.005, .beginScale = 0.8});
    a.apply25({.target = box(screen, {450, 520}, 1017, {70, 70}), .rotation = 2});
    a.rotationEffect({.target = box(screen, {610, 520}, 1006, {60, 90}), .time = 4000, .loop = 10});

    auto sky = groupAt(screen, {375, 760});
    auto cloudA = picture(*sky, kSea, {0, 0}, {300, 160});
    // Set 160 below the first picture, exactly that picture's height, so the two meet without a
    // gap before applyCloud moves them.
    auto cloudB = picture(*sky, kScroll, {0, 160}, {300, 160});
    a.applyCloud({.target1 = cloudA, .target2 = cloudB, .speed = 0.8});

    auto gift = groupAt(screen, {150, 1000});
    box(*gift, {0, 0}, 1005, {90, 90});
    a.giftDynEffect({.effectGroup = gift});
    // Made before the seal at the same point, so it lies beneath the text.
    auto shadow = box(screen, {375, 1000}, 1011, {160, 70});
    auto seal = txtWgt::newStrokeText({.parent = s,
                                       .text = tr("Toolkit_Sample_Effects_Sealed"),
                                       .x = 375,
                                       .y = 1000,
                                       .fontSize = 44,
                                       .color1 = 1006});
    a.shadowStampEffect({.target = seal.group(), .targetShadow = shadow, .delay = 200});
    a.waggleEffect({.target = box(screen, {600, 1000}, 1017, {80, 80}), .time = 600});

    for (int i = 0; i < 6; ++i) a.slantFlyEffect({.parent = s, .style = 1 + i % 2});
    for (int i = 0; i < 4; ++i) s->insert(a.createItemLight().lock());
}

// The region test's waiting screen, with the spinner it shows.
void sampleNetTestWaiting(Group& screen) {
    // ground is not called here, so the screen gets no backdrop or title from this sample. kit
    // still has to make the library, as createLoding takes its stage and scheduler from it.
    uiManager::netTestWaiting(platform::Parent(screen), kit(screen).createLoding());
}

void sampleHighlights(Group& screen) {
    ground(screen, "Toolkit_Sample_Title_Highlights");
    auto& a = kit(screen);
    auto s = self(screen);

    auto spinner = a.createLoding();
    // createLoding makes its group on the stage, not in this screen. Inserting it here makes it
    // the screen's child, so the position set next is in the screen's coordinates.
    s->insert(spinner.lock());
    spinner->x = 120, spinner->y = 200;
    txtWgt::newText({.parent = s,
                     .text = tr("Toolkit_Sample_Effects_Loading"),
                     .x = 200,
                     .y = 200,
                     .fontSize = 30,
                     .anchorX = 0,
                     .color = 315});
    a.dot_appear({.parent = s, .x = 320, .y = 200, .size = 30, .color = 1005, .time = 300});

    a.buttonShow({.target = box(screen, {600, 200}, 1005, {90, 90}), .time = 1200});
    // A group at (0, 0) shifts nothing, so positions inside it read the same as positions on the
    // screen.
    auto lights = groupAt(screen, {0, 0});
    a.showGradually({.parent = lights, .x = 140, .y = 380});
    a.arrowMoveEffect({.target = box(screen, {380, 380}, 1006, {80, 40})});
    a.shakeRoation({.target = box(screen, {600, 380}, 1017, {110, 70}),
                    .time = 400,
                    .rotation = 15,
                    .shakeCount = RockingOptions::kEndless});

    a.focus({.target = picture(screen, kCoin, {375, 600}, {56, 56}),
             .reference = {375, 600},
             .speed = 3,
             .range = {40, 90}});
    auto bubble = groupAt(screen, {420, 600});
    // Centred at 145 with a width of 290, the box starts at the group's own x, so the text at 20
    // stands 20 inside its left edge.
    box(*bubble, {145, 0}, 1005, {290, 70});
    auto line =
        txtWgt::newText(
            {.parent = bubble, .text = tr("Toolkit_Sample_Effects_Chat"), .x = 20, .fontSize = 22, .anchorX = 0})
            .object();
    bubble->alpha = 0;
    a.marriageChatDialog({.gChat = bubble,
                          .setText =
                              [line](std::string_view txt, double x, double, int colour, double size) {
                                  // The effect is handed the text only through this callback. The
                                  // third argument, y, is left unnamed and unused, so the line
                                  // keeps its height within the bubble.
                                  line->setText(std::string(txt));
                                  line->x = x;
                                  line->setFontSize(size);
                                  line->setFillColor(toColor(Colour(colour)));
                              },
                          .dialog = tr("Toolkit_Sample_Effects_Chat"),
                          .posY = 590,
                          .step1_time = 100,
                          .step2_time = 1500});

    // Both cards share one place and size, so the turn reads as one card with two faces.
    auto front = box(screen, {150, 850}, 1006, {120, 170});
    auto back = box(screen, {150, 850}, 1005, {120, 170});
    a.turnOverEffect({.target1 = front, .target2 = back, .time = 800});
    auto top = box(screen, {375, 850}, 1017, {120, 170});
    auto bottom = box(screen, {375, 850}, 1005, {120, 170});
    a.overturnEffect_Two({.top_target = top, .bottom_target = bottom, .time = 1600.0});
    a.punishEffect({.target = box(screen, {600, 850}, 1006, {100, 100}),
                    .x1 = 20,
                    .x2 = -40,
                    .x3 = 20,
                    .delay2 = 300,
                    .time1 = 300,
                    .time2 = 600,
                    .time3 = 300});

    std::vector<ObjectRef> pieces;
    // Gives x = 130, 250, 370, 490 and 610 in colours 1005, 1006, 1007, 1005 and 1006. The 130.0
    // makes the sum a double; a plain int variable in the braces would be a narrowing error.
    for (int i = 0; i < 5; ++i) pieces.push_back(box(screen, {130.0 + 120 * i, 1120}, 1005 + i % 3, {60, 60}));
    a.treasureAnimation({.gTarget = pieces});
    s->insert(a.flowerRain({}).lock());
}

}  // namespace ost::toolkit::samples
