/*
 * Builds three screens that show the effects library at work: shader effects on pictures and
 * boxes, a spread of motions, and one burst. effectSamples() hands out the name of each with its
 * build function, and all() in samples.cpp appends that list to its own. A builder receives an
 * empty full-screen group, calls ground() first, since that also mirrors the group for
 * right-to-left languages, and then adds a caption and its content. The two animated samples take
 * an EffectsKit from kit(), which stores it in the screen's state, so the objects that run the
 * motions outlive the builder's return.
 */
#include "toolkit/samples/effectSamples.hpp"

#include <memory>

#include "frame/tools/reverseUI.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/godTimeAnimation.hpp"
#include "toolkit/effects/typewriterLabel.hpp"
#include "toolkit/shader/roundedRect.hpp"
#include "toolkit/shader/shaderManager.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::EffectCategory;
using platform::Group;
using platform::Ref;

namespace {

constexpr std::string_view kSea = "assets/unpack/other/sea.png";
constexpr std::string_view kScroll = "assets/unpack/other/scroll.png";
constexpr std::string_view kPortrait = "assets/unpack/other/minister.png";

std::string tr(std::string_view key) { return ui().langFile(key); }
// The option structs take a shared handle while a builder only gets a reference.
// shared_from_this() needs the group to be owned by a shared pointer already; on a group built on
// the stack it would throw. The static cast is enough because the argument is known to be a Group.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

void ground(Group& screen) {
    // The rectangle is placed by its centre, so half the screen's width and height make it cover
    // the screen exactly. It is the first child, which keeps it behind everything the builder adds
    // later.
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
    // A screen reads from right to left in Arabic: mirrored whole, its texts flipped back where they are made.
    frame::reverseUI::reverseUI(screen, false, ui().isReverse(), ui().SCREEN_W());
}

// anchorX 0 makes x the left edge of the text, so captions of different lengths start on the same
// line.
void caption(Group& screen, const std::string& text, double x, double y, double size = 24) {
    txtWgt::newText(
        {.parent = self(screen), .text = text, .x = x, .y = y, .fontSize = size, .anchorX = 0, .color = 315});
}

// The effects library of a sample, living as long as its screen.
struct EffectsKit {
    explicit EffectsKit(Group& screen)
        : anim({.stage = ui().stage(),
                .scheduler = ui().scheduler(),
                .root = self(screen),
                .color = [](int id) { return toColor(Colour(id)); },
                .head = [](int) { return ObjectRef(platform::create<platform::Image>(ui().stage(), kPortrait)); },
                .barrageMsg =
                    [](bool woman) {
                        std::vector<std::string> list;
                        // The keys are numbered from 1: for a woman they run from
                        // Effects_Barrage_Woman_1 to Effects_Barrage_Woman_3. All three must exist
                        // in the language files, and a fourth line needs this bound raised as
                        // well.
                        for (int i = 1; i <= 3; ++i)
                            list.push_back(
                                tr((woman ? "Effects_Barrage_Woman_" : "Effects_Barrage_Man_") + std::to_string(i)));
                        return list;
                    },
                .packImage =
                    [](const Ref<Group>& parent, std::string_view pack, std::string_view frame) {
                        auto pic = packImg::create(platform::Parent(parent), pack, frame, true);
                        // create() may give back nothing for a frame. The test keeps the null from
                        // being dereferenced and passes an empty reference on to the effects
                        // library instead.
                        return pic ? ObjectRef(pic->picture) : ObjectRef{};
                    },
                .isReverse = [] { return ui().isReverse(); }}),
          sprites(ui().stage(), ui().scheduler(), ui().client().folders()),
          godTime(ui().scheduler(), sprites) {}
    Animations anim;
    // Members are initialised in the order they are declared here, whatever the order of the
    // initialiser list. godTime is constructed from sprites, so sprites must stay declared above
    // it; destruction runs the other way, so godTime goes first.
    MySprite sprites;
    GodTimeAnimation godTime;
};

EffectsKit& kit(Group& screen) {
    // The unique_ptr keeps the kit at one address, so the returned reference holds for as long as
    // the screen keeps its state. The argument is evaluated on every call, which means a new kit
    // is constructed each time; a builder therefore calls this once and keeps the reference.
    return *screen.state<std::unique_ptr<EffectsKit>>(std::make_unique<EffectsKit>(screen));
}

Ref<platform::Image> picture(Group& screen, std::string_view path, Vec2 at, Size size) {
    auto img = platform::create<platform::Image>(self(screen), path, size);
    img->x = at.x, img->y = at.y;
    return img;
}

Ref<platform::Rectangle> box(Group& screen, Vec2 at, int colour, Size size = {120, 80}) {
    auto r = platform::create<platform::Rectangle>(self(screen), size.width, size.height);
    r->x = at.x, r->y = at.y;
    common::setNewFontColorId(*r, colour);
    return r;
}

}  // namespace

const std::vector<Sample>& effectSamples() {
    // Built on the first call and kept until the program ends, so callers may hold references and
    // iterators into it. Sample::name is a string_view, which is why the names are literals: a
    // temporary string would leave it dangling.
    static const std::vector<Sample> list{
        {"effects.shaders", sampleShaders},
        {"effects.motion", sampleMotion},
        {"effects.burst", sampleBurst},
    };
    return list;
}

void sampleShaders(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Shaders"), 30, 50);
    auto& shaders = shader::shaderManager();
    // An effect is loaded under one name and applied under another: "waterEffect" here, "water" in
    // setEffect below. Loading comes first so that the effect is known by the time it is asked
    // for.
    shaders.load("waterEffect");
    auto sea = picture(screen, kSea, {375, 300}, {690, 414});
    shaders.setEffect(*sea, EffectCategory::Filter, "water");

    auto rounded = picture(screen, kSea, {200, 650}, {300, 200});
    shader::setRoundedRectEffect(shaders, {.target = rounded, .radius = 30, .wipeWidth = 3});

    // The gradient has its own accessor in place of a name passed to load(), but the order is the
    // same: load, then apply as "gradient_sin".
    shaders.kernel_filter_custom_gradient().load();
    auto shade = box(screen, {550, 650}, 1011, {300, 200});
    shaders.setEffect(*shade, EffectCategory::Filter, "gradient_sin");

    auto glow = box(screen, {200, 900}, 105, {300, 200});
    shaders.setEffect(*glow, EffectCategory::Generator, "gradientRect__");

    shaders.load("perspective");
    auto warp = picture(screen, kScroll, {550, 900}, {300, 200});
    shaders.setEffect(*warp, EffectCategory::Filter, "perspective");

    shaders.load("roll");
    auto roll = picture(screen, kScroll, {375, 1150}, {300, 200});
    // setEffect() can return nothing, so the speed is set only when the effect was really applied;
    // otherwise the picture just stays without the parameter.
    if (auto e = shaders.setEffect(*roll, EffectCategory::Filter, "roll")) e->set("speed", 0.25);
}

void sampleMotion(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Motion"), 30, 50);
    auto& a = kit(screen).anim;
    auto s = self(screen);

    auto stamp = txtWgt::newStrokeText(
        {.parent = s, .text = tr("Toolkit_Sample_Effects_Stamp"), .x = 150, .y = 200, .fontSize = 48, .color1 = 1006});
    // newStrokeText() returns a wrapper, and the motion needs the display object inside it, hence
    // group().
    a.apply8({.target = stamp.group(), .delay = 300});
    a.apply22({.target = box(screen, {375, 200}, 1005), .loop = 8});
    a.apply1({.target = box(screen, {600, 200}, 1017), .rotation = 12, .addTime = 400});

    // Created empty because numEffect() writes the text itself through textTarget(): the
    // translated prefix, " +", and a number going from 120 to 980. Font size, colour and place are
    // settled here beforehand.
    auto gain = common::newText({.parent = platform::Parent(s), .text = "", .size = 40});
    gain->x = 375, gain->y = 340;
    common::setNewFontColorId(*gain, 1005);
    a.numEffect({.target = textTarget(gain),
                 .endNum = 980,
                 .beginNum = 120,
                 .time = 1500,
                 .prefix = tr("Toolkit_Sample_Effects_Gain") + " +",
                 .isIntChange = true});
    // The power-up notice's count: digit style 3, 1.3 s, fading out once it lands.
    auto power = a.imgNumEffect({.beginNum = 12000, .endNum = 98765, .numTyp = 3, .maxWidth = 300, .time = 1300});
    // imgNumEffect() is given no parent, so its result has to be inserted by hand before it
    // belongs to the screen. lock() turns the returned handle into the reference insert() takes.
    s->insert(power.lock());
    power->x = 300, power->y = 440;
    // The game shows it on the root group, which is never mirrored: the sample turns it back.
    frame::reverseUI::reverseUI(*power, true, ui().isReverse(), ui().SCREEN_W());
    a.apply17({.target = box(screen, {150, 560}, 1006), .isLoop = true, .tag = "sampleBreath"});
    a.suspendEffect({.target = box(screen, {375, 560}, 1005), .time = 1200});
    a.apply28({.target = box(screen, {600, 560}, 1017), .speed = 1, .range = 30});
    a.apply30({.target = box(screen, {150, 720}, 1005, {80, 80}), .rotation = 3});
    a.apply20({.target = box(screen, {450, 720}, 1006), .delay = 0});

    auto label =
        a.txtShowEffect({.text = tr("Toolkit_Sample_Effects_Typewriter"), .size = 30, .width = 600.0, .colorId = 1001});
    s->insert(label.lock());
    // The typewriter label does not turn its text for a mirrored screen. Setting the anchor
    // through this helper, and not by assigning anchorX, lets the text be flipped back where
    // needed. It is done before play() so the label is placed when the typing starts.
    common::setTextAnchorX(*label, 0);
    label->x = 60, label->y = 880;
    label->play(true);

    // Two ways to ask for a barrage: this call names a masterId and passes no text, while the next
    // one brings its own line in strMsg.
    a.barrageEffect({.masterId = 3, .parent = s, .time = 3000, .delay = 0, .boxImgId = 1, .noPause = true});
    a.barrageEffect(
        {.parent = s, .time = 2400, .delay = 0, .strMsg = tr("Toolkit_Sample_Effects_Tribute"), .boxImgId = 2});
}

void sampleBurst(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Burst"), 30, 1250);
    auto& k = kit(screen);
    // A group of its own for the burst, so that whatever new1() builds hangs under one child of
    // the screen, apart from the ground and the caption.
    auto board = platform::create<Group>(self(screen));
    k.godTime.new1({.str = tr("Toolkit_Sample_Effects_Tribute"), .parent = board});
}

}  // namespace ost::toolkit::samples
