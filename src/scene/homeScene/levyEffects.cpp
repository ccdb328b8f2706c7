/*
 * Builds short-lived effects and static display pieces for levies inside a group the caller owns.
 * Levy kinds run from 1 to 3; levyKind() supplies the icon and item ids, and the fly targets are
 * indexed by kind - 1. The burst comes from a session module that holds its sprite registry, while
 * the flight and the labels run on the shared animation helpers. The gain labels clean themselves
 * up when their animation ends; the yield rows and speech bubbles stay until their parent goes.
 */
#include "scene/homeScene/levyEffects.hpp"

#include <fmt/format.h>

#include <memory>

#include "frame/client.hpp"
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "toolkit/effects/godTimeAnimation.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The burst draws its lights from the sprite registry; one of each per session.
class GodTimeMod : public frame::Module {
public:
    // Valid once onCreate has run; before that godTime_ is null.
    toolkit::GodTimeAnimation& get() { return *godTime_; }

private:
    void onCreate() override {
        auto& u = ui();
        // The registry has to exist first, since the animation is constructed from *sprites_ on
        // the next line.
        sprites_ = std::make_unique<toolkit::MySprite>(u.stage(), u.scheduler(), u.client().folders());
        godTime_ = std::make_unique<toolkit::GodTimeAnimation>(u.scheduler(), *sprites_);
    }
    // Declared ahead of godTime_ and so destroyed after it, which keeps the registry alive for as
    // long as the animation built on it.
    std::unique_ptr<toolkit::MySprite> sprites_;
    std::unique_ptr<toolkit::GodTimeAnimation> godTime_;
};

// Indexed by kind - 1, so kind 2 flies to (-180, -750). A new levy kind needs an entry here.
constexpr Vec2 kFlyTargets[3] = {{-350, -130}, {-180, -750}, {-3, -1140}};

std::string resIcon(int kind) { return fmt::format("assets/unpack/icon/res/{}.png", levyKind(kind).resIcon); }

// The plus sign comes from a pattern in the language file, so a language can place it differently
// without a change here.
std::string plus(std::int64_t value) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile("Public_Plus_Type"), frame::TextArg(value), c.langCode(), &c.log());
}

}  // namespace

Ref<Group> showGodTime(Group& parent, Vec2 at) {
    // Bursts share the module's one animation object; new_ gives a separate group per call, which
    // is placed after it has joined `parent`.
    auto burst = frame::mod<GodTimeMod>().get().new_({});
    parent.insert(burst.lock());
    burst->x = at.x, burst->y = at.y;
    return burst;
}

void flyResources(Group& parent, int kind, Vec2 from) {
    const Vec2 to = kFlyTargets[kind - 1];
    // The parent is handed over as a Ref made with shared_from_this(), so it must already be held
    // by a shared_ptr, otherwise this throws. The rally height grows with the kind: -200, -400,
    // -600.
    gameUI::gameUi::animations().getResAward1(
        {.startX = from.x,
         .startY = from.y,
         .resType = levyKind(kind).resIcon,
         .flyToX = to.x,
         .flytoY = to.y,
         .flyRally_Y = -200.0 * kind,
         .parent = Ref<Group>(std::static_pointer_cast<Group>(parent.shared_from_this()))});
}

Ref<Group> floatGainLabel(Group& parent, int kind, std::int64_t value, Vec2 at, FloatStyle style) {
    auto label = platform::create<Group>(Parent(parent));
    label->x = at.x, label->y = at.y;
    auto bar = toolkit::myUi::createShadeBar(
        {.width = 200, .height = 40, .color1 = toolkit::myUi::ShadeColour(toolkit::Rgb{0, 0, 0}, 0.9), .shadeType = 2},
        Parent(label));
    bar->x = 50;
    auto icon = frame::newImage(Parent(label), resIcon(kind));
    icon->xScale = icon->yScale = 0.5;
    // A quarter of the icon's width is half its width at scale 0.5: an icon 80 wide is drawn 40
    // wide, and the text is placed at x = 20, its right edge.
    auto txt = toolkit::common::createText(Parent(label), plus(value), icon->width() / 4, 0, 33, 12, 1);
    (void)txt;
    // Both styles end in cleanGroups, so the caller need not remove the label. A caller that keeps
    // the returned Ref has to expect the label to be gone after about 800 ms.
    if (style == FloatStyle::single) {
        gameUI::gameUi::animations().apply6({.target = label,
                                             .listener = [label] { toolkit::common::cleanGroups(label, 1); },
                                             .time1 = 400,
                                             .time2 = 400});
    } else {
        frame::reLib().to(
            label, {.y = at.y - 200, .xScale = 0.6, .yScale = 0.6, .alpha = 0, .time = 800, .onComplete = [label] {
                        toolkit::common::cleanGroups(label, 1);
                    }});
    }
    return label;
}

void addYieldRow(Group& popup, int kind, double y) {
    namespace logic = homeSceneLogic;
    // The army row carries a fourth line, its food cost. Four lines span 81 and three span 54, so
    // strips of 120 and 92 leave nearly the same margin.
    const bool army = kind == 3;
    auto row = platform::create<Group>(Parent(popup));
    row->y = y;
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base1.png",
                                                             .cornerWidth = 18,
                                                             .cornerHeight = 18,
                                                             .width = 550,
                                                             .height = army ? 120.0 : 92.0},
                                                            Parent(row));
    toolkit::common::setFillColor(*strip, toolkit::Colour(207));
    auto icon =
        frame::newImage(Parent(row), fmt::format("assets/unpack/icon/props/icon/{}.png", levyKind(kind).itemId));
    icon->x = -230, icon->xScale = icon->yScale = 0.4;
    struct Line {
        std::string text;
        double size;
        int colour;
    };
    std::vector<Line> lines{{logic::getPopTitleText(kind), 28, 1010},
                            {logic::getShowValue(kind), 24, 1001},
                            {logic::getMyValue(kind), 24, 1001}};
    if (army) {
        auto& c = *frame::Client::current();
        lines.push_back({frame::sharpReplace(ui().langFile("HomeScene_ManageAssetsDialog_Content_Comsume"),
                                             frame::TextArg(logic::power(4)), c.langCode(), &c.log()),
                         24, 1001});
    }
    // Centres the lines on the row's middle: three lines sit at -27, 0 and 27, four at -40.5,
    // -13.5, 13.5 and 40.5.
    const double step = 27, top = -step * double(lines.size() - 1) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto t = toolkit::common::createText(Parent(row), lines[i].text, -190, top + step * double(i), lines[i].size,
                                             lines[i].colour, 1);
        // Translated lines can be longer than the strip allows. One 500 wide is scaled by 475 /
        // 500 = 0.95 on both axes, which keeps its proportions.
        if (t->width() > 475) {
            const double f = 475 / t->width();
            t->xScale *= f, t->yScale *= f;
        }
    }
}

Ref<Group> addSpeech(Group& parent, const std::string& text, Vec2 at, Size box, bool mirrored) {
    auto bubble = platform::create<Group>(Parent(parent));
    bubble->x = at.x, bubble->y = at.y;
    auto bg = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image156.png",
                                                          .cornerWidth = 40,
                                                          .cornerHeight = 40,
                                                          .width = box.width,
                                                          .height = box.height,
                                                          .isReverse = mirrored},
                                                         Parent(bubble));
    (void)bg;
    // The text wraps 40 short of the bubble's width. The bubble keeps the size in `box` however
    // long the text is, so the caller must allow enough height.
    auto t = toolkit::common::newText({.parent = Parent(bubble),
                                       .text = text,
                                       .size = 25,
                                       .width = box.width - 40,
                                       .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*t, 8);
    return bubble;
}

}  // namespace ost::scene::homeScene
