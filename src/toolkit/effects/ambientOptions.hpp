#pragma once
// The options of the endless and decorative effects (bobbing, breathing, spinning, scrolling, hammers, sleep bubbles,
// petals, lights) and of the small motions and looping highlights (dots, rings, lights, arrows, rocking, wandering,
// the chat cycle, card turns, petal rain, gathering, jolts): one struct per effect, with the defaults written in it.
// Part of the effects library's API (`animations.hpp`).

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/effects/effectOptions.hpp"

namespace ost::toolkit {

// ---- Endless loops that keep a screen alive

struct ImageStateOptions {  // changeImageState
    ObjectRef target;
    double xOffSet = 0, yOffSet = 0;
    std::optional<double> xScale, yScale;  ///< absent: left alone on the out leg
    double time = 2000;
    double alpha = 1;
    std::optional<double> rotation;
    bool ContraryX = false, ContraryY = false;  ///< the return scale of that axis is -1
    std::optional<double> actualScale;          ///< the return scale of both axes; absent: left alone
    /// Given: only the out leg runs, and this receives the target at its end.
    std::function<void(const ObjectRef&)> callBack;
};

struct BreathOptions {  // apply24
    ObjectRef target;
    double speed = 0.01;  ///< scale a frame
    int status = 0;       ///< 0 starts growing, any other value shrinking
    double beginScale = 1, endScale = 1;
};

struct SpinOptions {  // apply25
    ObjectRef target;
    double rotation = 0.6;  ///< degrees a frame
};

struct CloudOptions {  // applyCloud
    ObjectRef target1, target2;
    double speed = 1;  ///< units a frame
};

struct GiftBounceOptions {  // giftDynEffect
    ObjectRef effectGroup;
    std::string tag = "giftEffect";
    double moveDis = 15, longYScale = 1.05, shortYScale = 0.8;
};

// ---- Building and character effects

struct SwingOptions {  // rotationEffect
    ObjectRef target;
    Listener listener;
    double time = 400, delay = 0;
    int loop = 2;  ///< swings
    std::string tag;
};

struct WaggleOptions {
    ObjectRef target;
    Listener listener;
    double time = 100, delay = 0;
    std::string tag;
};

struct HammerOptions {                      // buildingEffect, buildingStrikeEffect
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    double x = 0, y = 0, scale = 1;
    double playTime = 1050;  ///< one strike of the hammer animation
    double delay = 0;
    std::string tag;
    Listener listener;
};

struct SleepOptions {
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    std::optional<double> startX, startY;   ///< absent: the parent's position
    int loop = 3;                           ///< bubbles
    double delay = 200, scale = 1;
    std::string tag;
    Listener listener;
    std::function<bool()> chkIsShowFunc;  ///< asked after every leg; empty: always true
};

struct SlantFlyOptions {
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    int style = 1;
    std::string tag = "slant_fly";
    Listener listener;
};

struct ShadowStampOptions {
    ObjectRef target, targetShadow;  ///< both required
    ObjectRef parent;                ///< what shakes on impact; absent: the target
    Listener midListener, listener;
    double delay = 0;
    std::string tag;
    double scaleNum = 1, shadowScaleNum = 1.5;
};

/// A frame animation made for an effect: `play` runs one pass, after which the animation calls the `onEnd` it was
/// made with. An empty `play` marks a picture that cannot play.
struct EffectSprite {
    ObjectRef object;
    std::function<void()> play;
};

// ---- Looping highlights

struct DotOptions {                         // dot_appear
    platform::Ref<platform::Group> parent;  ///< absent: a new group at the top of the stage
    double x = 0, y = 0, size = 26;
    int color = 1;  ///< colour id
    double time = 500;
};

struct RingOptions {  // buttonShow
    ObjectRef target;
    double beginScale = 1, endScale = 1.5, time = 800;
    std::string tag = "buttonShow";
};

struct TwoLightsOptions {  // showGradually
    platform::Ref<platform::Group> parent;
    double x = 0, y = 0;
};

struct ArrowMoveOptions {
    ObjectRef target;
    std::string tag = "arrowMove";
};

struct RockingOptions {  // shakeRoation
    /// A count that never runs out (the main map's ships).
    static constexpr int kEndless = std::numeric_limits<int>::max();
    ObjectRef target;
    double time = 200, rotation = 30;
    int shakeCount = 1;  ///< the target rocks this many times and once more
    double xScale = 1, yScale = 1;
    Listener callBack;
};

struct FocusOptions {
    ObjectRef target;
    std::optional<Vec2> initPostion, finally;
    Vec2 reference{0, 0};
    bool continue_ = false;  ///< `continue`: start from where the target stands
    Listener listener;
    double speed = 4;  ///< ms per unit of distance
    std::string tag = "focus";
    std::pair<int, int> range{50, 250};  ///< the smallest and largest offset
};

/// Sets a speech bubble's text: text, its x and y in the bubble, colour id and size.
using BubbleText = std::function<void(std::string_view txt, double txtX, double txtY, int txtColor, double txtFont)>;

struct ChatCycleOptions {  // marriageChatDialog
    ObjectRef gChat;       ///< the speech bubble
    BubbleText setText;
    std::string dialog;
    double posY = 0;
    double time = 300, step1_time = 2000, step2_time = 5000;
};

/// The handle of a chat cycle: an empty group holding the latest timer of each step.
class ChatCycle : public platform::Group {
public:
    explicit ChatCycle(platform::Stage& stage) : Group(stage) {}
    ChatCycle(platform::Stage& stage, platform::Scheduler& scheduler) : Group(stage), scheduler_(&scheduler) {}
    platform::TimerHandle childChatTimer1, childChatTimer2;
    /// Cancels the stored timers and stops the cycle; a fade already running completes without a new cycle.
    void timerCancel() {
        stopped_ = true;
        if (!scheduler_) return;
        scheduler_->cancel(childChatTimer1);
        scheduler_->cancel(childChatTimer2);
    }
    bool running() const { return !stopped_; }

private:
    platform::Scheduler* scheduler_ = nullptr;
    bool stopped_ = false;
};

// ---- One-shot motions

struct TurnOverOptions {
    ObjectRef target1;  ///< shown before
    ObjectRef target2;  ///< shown after
    std::string tag = "turnOverEffect";
    double time = 1000, deltaY = 5;
    Listener endListener;
};

struct TwoCardOptions {  // overturnEffect_Two
    ObjectRef top_target, bottom_target;
    std::optional<double> time, delay;  ///< absent: the flip's own 1000 and 0
    Listener midlistener1, midlistener2, finishlistener1, finishlistener2;
};

/// The petals of `flowerRain`: the caller inserts the group; `clean` stops the petals and removes it.
class FlowerRain : public platform::Group {
public:
    explicit FlowerRain(platform::Stage& stage) : Group(stage) {}
    FlowerRain(platform::Stage& stage, platform::Scheduler& scheduler) : Group(stage), scheduler_(&scheduler) {}
    void clean();

private:
    friend class Animations;
    platform::Scheduler* scheduler_ = nullptr;
    platform::TimerHandle timer_;
};

struct TreasureOptions {
    std::vector<ObjectRef> gTarget;  ///< at least five; the fifth is the gathering point
    Listener listener;
};

struct PunishOptions {
    ObjectRef target;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    double delay1 = 0, delay2 = 0, delay3 = 0;
    double time1 = 100, time2 = 100, time3 = 100;
};

}  // namespace ost::toolkit
