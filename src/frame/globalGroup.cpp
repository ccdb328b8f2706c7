/*
 * Draws what lies above the scenes: the touch blocker, the power-up roll, the login background
 * and, directly on the stage, the side fillers. The blocker and the background are made when first
 * asked for and then reused through the stored references; clean() empties the group and resets
 * those references, so the next session builds them anew. The background starts in the root group
 * and is moved to the screen that asks for it. Figures, digits and sounds come from the client's
 * hooks, which are tested before they are called.
 */
#include "frame/globalGroup.hpp"

#include <stdexcept>

#include "frame/client.hpp"
#include "frame/layout.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"

namespace ost::frame {

using platform::Group;
using platform::Image;
using platform::Ref;

namespace {
constexpr double kBlockerAlpha = 0.01;  // invisible to the eye, yet hit by touches
constexpr double kSupportCaptionDy = 40;
constexpr double kSupportCaptionMaxWidth = 150;
constexpr double kSupportCaptionMaxSize = 30;
constexpr Vec2 kSupportButtonTopLeft{42, 22};
constexpr double kBottomShadeHeight = 558;
// The top notch inset is added to both: with an inset of 67 the roll rises from y 467 to y 227.
constexpr double kPowerStartY = 400, kPowerEndY = 160;
constexpr double kPowerRiseMs = 400, kPowerSpriteMs = 1600, kPowerRollMs = 1300;
// Counted from the end of the digit roll: 1300 ms of rolling, 400 of waiting and 300 of fading
// take the roll off after about 2000 ms, when the 1600 ms sprite is over.
constexpr double kPowerFadeDelayMs = 400, kPowerFadeMs = 300;
constexpr Vec2 kPowerNumberAt{-5, -10};

// Answering true marks the touch or tap as handled, so what lies beneath does not receive it.
void swallowInput(platform::Object& obj) {
    obj.addTouch([](const auto&) { return true; });
    obj.addTap([](const auto&) { return true; });
}
}  // namespace

GlobalGroup& globalGroup() {
    auto* client = Client::current();
    if (!client) throw std::logic_error("the root group is asked for without a client");
    return client->globalGroup();
}

// hooks_ refers to the client's own hooks, not to a copy, so a hook filled in after this
// constructor still takes effect.
GlobalGroup::GlobalGroup(Client& client, platform::Stage& stage)
    : client_(client), stage_(stage), hooks_(client.hooks().root), group_(platform::create<Group>(stage)) {
    group_->name = "globalGroup";
}

// The fillers are children of the stage, so removing the group would leave them on screen.
GlobalGroup::~GlobalGroup() {
    for (auto& f : fillers_) f.remove();
    group_.remove();
}

void GlobalGroup::show_mask() {
    if (!gMask_) {
        const auto& l = client_.layout();
        auto rect = platform::create<platform::Rectangle>(group_, l.SCREEN_W, l.SCREEN_H);
        rect->x = l.HALF_W, rect->y = l.HALF_H;
        rect->alpha = kBlockerAlpha;
        rect->name = "gMask";
        swallowInput(*rect);
        gMask_ = rect;
    }
    gMask_->isVisible = true;
    // Children added to the group since the last call lie above the blocker until it is brought
    // forward again.
    gMask_->toFront();
}

void GlobalGroup::hide_mask() {
    // The blocker is only hidden, so the next show_mask() reuses it.
    if (gMask_) gMask_->isVisible = false;
}

void GlobalGroup::show_power() {
    if (!hooks_.basePower || !hooks_.rolePower) return;
    const auto base = hooks_.basePower();
    const auto current = hooks_.rolePower();
    // An equal or lower power shows nothing and leaves the remembered base as it is. With base
    // 1000 and power 1200 the digits roll from 1000 to 1200 and the base becomes 1200, so a second
    // call at 1200 ends here.
    if (current <= base) return;
    auto& wrappers = client_.reLib();
    if (gPower_) {
        // A roll still on screen gives way to the new one. Its tagged fade is cancelled before its
        // group is removed, so the two do not overlap.
        wrappers.cancelTransitions(std::string(kPowerTag));
        gPower_.remove();
    }
    const auto& l = client_.layout();
    auto power = platform::create<Group>(group_);
    reverseUI::setAnchor(*power, 0.5, 0.5, false);
    power->x = l.HALF_W, power->y = kPowerStartY + l.TOP_MOVE_Y;
    power->toFront();
    gPower_ = power;
    wrappers.to(power, {.y = kPowerEndY + l.TOP_MOVE_Y, .time = kPowerRiseMs, .easing = platform::ease::outBack});
    if (hooks_.powerSprite) hooks_.powerSprite(*power, kPowerSpriteMs);
    if (hooks_.numberRoll) {
        // The callback is built before numberRoll returns the digits it has to fade, so a shared
        // slot carries them into it once they exist.
        auto number = std::make_shared<Ref<platform::Object>>();
        *number = hooks_.numberRoll(*power, base, current, kPowerRollMs, kPowerNumberAt.x, kPowerNumberAt.y,
                                    [this, number, power] {
                                        client_.reLib().to(*number, {.alpha = 0,
                                                                     .delay = kPowerFadeDelayMs,
                                                                     .time = kPowerFadeMs,
                                                                     .tag = std::string(kPowerTag),
                                                                     .onComplete = [this, power] {
                                                                         // A newer roll may have taken the member by now; it
                                                                         // is reset only while it still refers to this roll's
                                                                         // group.
                                                                         if (gPower_ == Ref<Group>(power))
                                                                             gPower_.reset();
                                                                         power.remove();
                                                                     }});
                                    });
    }
    if (hooks_.playSound) hooks_.playSound("common", "power_up");
    // The base moves up when the roll starts, not when it ends, so a call during the animation
    // compares with the new power.
    if (hooks_.setBasePower) hooks_.setBasePower(current);
}

void GlobalGroup::createBgGroup(std::optional<Ref<Group>> parent) {
    // Without a parent the background is just built, inside the root group, and stays there.
    if (!gSkeleton_) buildBackground();
    if (!parent) return;
    if (parent->get() == group_.get()) {
        // Undoes the mirroring that an earlier move to a screen may have left on the background.
        gSkeleton_->xScale = 1, gSkeleton_->x = 0;
    } else {
        reverseUI::reverseUI(*gSkeleton_);
    }
    if (auto* target = parent->get()) target->insert(gSkeleton_.lock());
}

void GlobalGroup::buildBackground() {
    const auto& l = client_.layout();
    auto bg = platform::create<Group>(group_);
    bg->name = "gSkeleton";
    gSkeleton_ = bg;
    // Replay functions of an earlier background refer to its figures, so they are dropped before
    // new ones are collected.
    players_.clear();
    auto picture = client_.reLib().newImage(bg, kLoginBackground);
    picture->anchorY = 0;
    picture->x = l.HALF_W, picture->y = 0;
    // Placed from the centre line and the bottom edge, so the figures keep their place on taller
    // screens. At 750 x 1334 the two "lazhu" figures stand at x 740 and 10, both at y 709.
    const SkeletonFigure figures[] = {
        {"fashion_405", "Idle", "tou2", 0.8, l.HALF_W - 12, l.SCREEN_H - 100},
        {"lazhu", "Idle", "", 1, l.HALF_W + 365, l.SCREEN_H - 625},
        {"lazhu", "Idle", "", 1, l.HALF_W - 365, l.SCREEN_H - 625},
    };
    for (const auto& figure : figures)
        if (hooks_.skeleton) players_.push_back(hooks_.skeleton(*bg, figure));
    // The order of creation is the order of drawing: the button and its caption lie over the
    // figures, the shade over them, and the loading effect in front.
    addSupportButton(*bg);
    if (hooks_.bottomShade) hooks_.bottomShade(*bg, l.SCREEN_H, kBottomShadeHeight);
    if (hooks_.skeleton)
        players_.push_back(hooks_.skeleton(*bg, {"loading_effect", "animation", "", 1.3, l.HALF_W, l.SCREEN_H}));
}

void GlobalGroup::addSupportButton(Group& bg) {
    auto& wrappers = client_.reLib();
    auto button = wrappers.newImage(bg, kSupportButton);
    button->anchorX = 0, button->anchorY = 0;
    button->x = kSupportButtonTopLeft.x, button->y = kSupportButtonTopLeft.y;
    // The button and its caption are made hidden; whoever wants them shown does so through
    // supportButton() and supportLabel().
    button->isVisible = false;
    button->addTap([this](const auto&) {
        if (hooks_.openCustomerService) hooks_.openCustomerService();
        return true;
    });
    supportButton_ = button;
    const std::string caption(client_.dictionaries().langFile(kSupportLabel));
    double size = kSupportCaptionMaxSize;
    // The caption's length depends on the language, so the font shrinks from 30 by one unit at a
    // time until the text is at most 150 wide. Size 1 ends the loop even if the text is still
    // wider.
    auto label = wrappers.newText({.parent = bg, .text = caption, .fontSize = size});
    while (size > 1 && label->width() > kSupportCaptionMaxWidth) label->setFontSize(--size);
    // The button is anchored at its top left corner, so half its width and height lead to its
    // centre; the caption goes 40 below that.
    label->x = button->x + button->width() / 2;
    label->y = button->y + button->height() / 2 + kSupportCaptionDy;
    label->setFillGradient({Color::rgb255(251, 246, 204), Color::rgb255(255, 192, 5)});
    label->isVisible = false;
    supportLabel_ = label;
}

void GlobalGroup::playSkeleton() {
    if (!gSkeleton_) return;
    for (auto& play : players_)
        if (play) play();
}

void GlobalGroup::removeBgGroup() {
    gSkeleton_.remove();
    gSkeleton_.reset();
    players_.clear();
}

void GlobalGroup::loadLangDictionary(std::string_view langCode) {
    client_.dictionaries().load(client_.folders().root(platform::BaseDir::Resource), langCode);
    // Noted after the load, so that loadStoryDictionary() loads again only when the client's
    // language has changed since.
    storyLang_ = std::string(langCode);
}

void GlobalGroup::loadStoryDictionary() {
    const auto lang = client_.langCode();
    if (storyLang_ != lang) loadLangDictionary(lang);
}

bool GlobalGroup::loadingCheatMod() const {
    if (!platform::pictureExists(stage_, kCheatProbe)) return false;
    const auto& s = client_.settings();
    // The picture alone is not enough when ISTEST is 2: ISTESTSERVER must then be set too. With
    // other values of ISTEST the picture decides.
    return !(s.ISTEST == 2 && !s.ISTESTSERVER);
}

bool GlobalGroup::loadingDebugMod() const { return platform::pictureExists(stage_, kDebugProbe); }

void GlobalGroup::showCheat() {
    if (!hooks_.cheatPanel) return;
    btnCheat_ = hooks_.cheatPanel(*group_);
    btnCheat_->x = 0, btnCheat_->y = client_.layout().SCREEN_H - 350;
}

void GlobalGroup::hideCheat() {
    if (btnCheat_) btnCheat_->isVisible = false;
}

void GlobalGroup::buildSideFillers(double pixelWidth, double pixelHeight) {
    // The old pair goes first, so a call with a new size replaces it, and a size that needs no
    // fillers leaves none.
    for (auto& f : fillers_) f.remove();
    fillers_.clear();
    const auto& l = client_.layout();
    const auto fillers = sideFillers(l, pixelWidth, pixelHeight);
    if (!fillers) return;
    for (const bool right : {false, true}) {
        auto image = client_.reLib().newImageRect(stage_, SideFillers::kPicture, {fillers->thickness, l.SCREEN_H});
        image->anchorX = 0, image->anchorY = 0;
        image->y = 0;
        // The right one is mirrored: drawn from its right edge back to the content's edge.
        image->x = right ? l.SCREEN_W + fillers->thickness : -fillers->thickness;
        // With a thickness of 130 the left picture spans -130 to 0. The right one is anchored at x
        // 880 and, flipped, reaches back to 750.
        image->xScale = right ? -1 : 1;
        image->isHitTestable = true;
        swallowInput(*image);
        fillers_.push_back(image);
    }
    // Scenes and overlays come and go on the stage after the fillers; the fillers stay in front of them all, so that
    // what a screen draws beyond the content's edge stays covered and a touch there reaches nothing beneath.
    auto* left = fillers_.front().get();
    auto* right = fillers_.back().get();
    if (!left || !right) return;
    // The callback holds plain pointers to the pictures, so it is registered under the left
    // picture's owner and ends with it.
    stage_.everyFrame.add(
        [left, right](double) {
            const auto* parent = right->parent();
            if (!parent || left->parent() != parent) return;
            const auto& children = parent->children();
            const std::size_t n = children.size();
            // Later children are drawn in front, so the pair belongs in the last two places. When
            // it is already there, the frame changes nothing.
            if (n >= 2 && children[n - 2].get() == left && children[n - 1].get() == right) return;
            // Left first, then right, gives the order tested above; the other way round the test
            // would fail and the pair would be moved on each frame.
            left->toFront();
            right->toFront();
        },
        left->owner());
}

void GlobalGroup::clean() {
    // A copy of the list, because removing a child changes the group's own list during the loop.
    auto children = group_->children();
    for (auto& child : children) child->removeSelf();
    guideGroup.reset();
    isGuiding = false;  // a guide cut short by a logout must not keep the back key from the next session
    storyGroup.reset();
    storyListener = {};
    nextGuideListener = {};
    // An empty reference makes the next show_mask() or createBgGroup() build its piece again
    // instead of using a removed one.
    gMask_.reset();
    gPower_.reset();
    gSkeleton_.reset();
    players_.clear();
    btnCheat_.reset();
}

}  // namespace ost::frame
