#pragma once
// The effects library: ready-made motions that screens start on their own display objects.
//
// Every effect takes one options struct with the defaults written in it, starts at once and ends by itself, by a
// cancelled tag, or quietly when its target is removed. Times are milliseconds, rotations degrees, positions content
// coordinates of the target's parent. What callers rely on:
// - An effect creates or removes only its own objects; it never removes the target.
// - A stage of a chain starts when the previous one completes; the chain's last step cancels what it started and then
//   calls the completion callback. Cancelling an effect's tag stops it without any of its callbacks.
// - Timers and transitions are bound to the target wherever the effect moves a target, so a removed target leaves no
//   timer, transition, per-frame listener or touch blocker behind.
// - Nothing runs inside the call that started it: the first step is on a later frame.
// - The library may go before the scheduler (a restart): its effects then stop quietly.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/effects/ambientOptions.hpp"
#include "toolkit/effects/effectOptions.hpp"
#include "toolkit/effects/mapMotion.hpp"

namespace ost::frame {
class Dictionaries;
}
namespace ost::platform {
class Text;
}
namespace ost::toolkit::myUi {
class OutlineText;
}

namespace ost::toolkit {

class TypewriterLabel;
struct ChainStage;
struct ChainEnd;
/// A completion that receives the transitioned object.
using TargetListener = std::function<void(const ObjectRef&)>;

/// What the effects need of the running client. The hooks may be empty: no sound, no item pictures.
struct AnimationServices {
    platform::Stage& stage;
    platform::Scheduler& scheduler;
    /// The root group above every screen: the default parent of the effects' own objects and of the touch blocker.
    platform::Ref<platform::Group> root;
    /// A whole number from `lo` to `hi`, both included; empty: a generator of the library's own.
    std::function<int(int lo, int hi)> random;
    /// Plays the sound `name` of the kind `kind`.
    std::function<void(std::string_view kind, std::string_view name)> playSound;
    /// The picture of an item without its background (the game's item icon builder), not yet inserted.
    std::function<ObjectRef(std::int64_t itemId)> itemImage;
    /// The colour of a colour id of the game's palette; empty: white.
    std::function<Color(int colorId)> color;
    /// The interface texts (number units); null: no unit texts.
    const frame::Dictionaries* texts = nullptr;
    /// Flies one item of `showAnimation` (the shared reward flight); empty: its picture moves straight there.
    std::function<void(const StoreFlight&)> storeEffect;
    /// The head portrait of a speaker, not yet inserted; empty: none.
    std::function<ObjectRef(int masterId)> head;
    /// The barrage texts of men's and women's voices.
    std::function<std::vector<std::string>(bool woman)> barrageMsg;
    /// A frame of a packed picture set inserted into `parent` (the toolkit's `packImg`); empty: an empty picture.
    std::function<ObjectRef(const platform::Ref<platform::Group>& parent, std::string_view pack,
                            std::string_view frame)>
        packImage;
    /// A new picture `name` of the image pack `pack` (part `part`), not yet inserted; empty: the loose picture
    /// "assets/unpack/<pack>/<name>.png".
    std::function<ObjectRef(std::string_view pack, int part, std::string_view name)> newImage;
    /// The frame animation `name` of the sprite registry, one pass of `time` ms when played, calling `onEnd` after
    /// each pass and staying when it ends; empty or unknown: nothing that plays.
    std::function<EffectSprite(std::string_view name, double time, std::function<void()> onEnd)> sprite;
    /// The game's log (silent unless printing is on); empty: nothing is logged.
    std::function<void(std::string_view line)> log;
    /// Added to the barrage's font size.
    double addTxtSize = 0;
    /// True while the interface reads right to left; empty: never.
    std::function<bool()> isReverse;
    /// Stores a main map's x among the saved map positions under the current scene's name; empty: not stored.
    std::function<void(double x)> storeMainX;
};

// ---- Appearing, vanishing and turning over

struct ShowPopupOptions {
    ObjectRef target;
    platform::Easing easing = platform::ease::outBack;
    double time = 150;
    TargetListener listener;
};

struct HidePopupOptions {
    ObjectRef target;
    platform::Easing easing = platform::ease::inBack;
    double time = 150;
    double delay = 0;
    std::function<void()> finishListener;
};

struct FadeOptions {
    ObjectRef target;
    std::function<void()> listener;
    double time = 500;
    double delay = 0;
    std::string tag;
    bool isFadeOut = false;
};

struct CatchPrisonerOptions {
    ObjectRef target;
    double time = 500;
    TargetListener listener;
};

struct PopFloatOptions {  // apply23
    ObjectRef target;
    double time1 = 500, time2 = 800, delay = 200;
    std::string tag = "apply17";
    std::function<void()> listener;
};

struct SlideFadeOptions {  // apply26
    ObjectRef target;
    double time1 = 500, time2 = 0, delay = 0;
    double scale = 1, offsetX = 0, offsetY = 0;
    std::string tag = "apply26";
    std::function<void()> listener;
};

struct FlashFloatOptions {
    ObjectRef target;
    double time = 200, minScale = 1, maxScale = 1.6;
    TargetListener finishlistener;
};

struct OverturnOptions {
    ObjectRef target;
    std::function<void()> listener;  ///< half-way, when the target is edge-on
    std::function<void()> finishlistener;
    double time = 1000, delay = 0;
    std::string tag;
};

// ---- Paths and reward flights

using ControlPoint = Vec2;

struct CurveOptions {
    ObjectRef target;
    std::vector<ControlPoint> posT;
    double time = 0;
    std::function<void()> listener;
    std::function<void()> midListener;
    bool isRotate = false;
    double angle = 90;
};

struct CurveWindowOptions {  // curve_2
    ObjectRef target;
    std::vector<ControlPoint> posT;
    double time = 0;
    std::function<void()> listener;
    double beginTime = 0;
    std::optional<double> stopTime;  ///< absent: `time`
};

struct MoveAngleOptions {
    ObjectRef target;
    double time = 0;   ///< seconds
    double angle = 0;  ///< radians
    double r = 0;
    bool isRight = false;
};

struct StepByStepFlyOptions {
    std::vector<ObjectRef> animationsGroup;
    double endX = 0, endY = 0;
    std::string tag;
    double time = 300;
    std::function<void()> listener;
};

/// The resource shower. Absent positions default to the screen's centre.
struct ResAwardOptions {
    std::optional<double> startX, startY;
    int resType = 1;
    std::string imgPath;
    double imgScale = 0.4;
    std::optional<double> flyToX, flytoY;
    std::optional<double> flyRally_X, flyRally_Y;  ///< absent: the fly-to point
    double delay = 300;
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    std::function<void()> flyListener;
    bool flyToTop = false;  ///< accepted; has no effect
};

struct PunishAwardOptions {
    std::optional<double> startX, startY;
    std::int64_t resType = 1;  ///< 1 to 4 a resource icon, else an item id
    std::optional<int> count;  ///< absent: 5 to 10 resource icons, or one item
    double interval = 10;
    platform::Ref<platform::Group> parent;
    std::string tag;
    std::function<void()> listener;
    double delay = 0;  ///< accepted; has no effect
};

/// A floating reward notice. Absent positions and widths follow the screen.
struct FlyTextOptions {
    std::string text = "请传入文本";
    double fontSize = 40;
    int color = 23;                        ///< colour id
    platform::Ref<platform::Group> group;  ///< absent or gone: the top of the stage
    std::optional<Vec2> startPos;          ///< absent: the screen's centre
    double offset = 200;                   ///< how far it rises
    std::string url_img;
    std::optional<std::int64_t> itemId;  ///< above 1000 with `url_img`: the item's picture instead
    double xScale = 1, yScale = 1;       ///< of the icon
    ObjectRef flyGroup;                  ///< an icon made by the caller
    std::string imgPos;                  ///< "right": the icon after the text
    std::optional<double> bgWidth;       ///< absent: the screen's width - 200
    std::function<void()> listener;      ///< after the notice is removed at the end of its flight
    double time = 0;                     ///< accepted; has no effect
    bool ifInstance = false;             ///< accepted; has no effect
};

class Animations {
public:
    static constexpr double kFrameRate = 60;
    /// The picture of a resource icon: soldiers 1, silver 2, food 3, gold 4.
    static std::string resourceIcon(std::int64_t resType);

    explicit Animations(AnimationServices services);
    Animations(const Animations&) = delete;
    Animations& operator=(const Animations&) = delete;

    // Appearing, vanishing and turning over.
    void applyShowPopup(ShowPopupOptions o);
    /// Swallows every touch and tap from the start of the shrink until it ends or the target is removed.
    void applyHidePopup(HidePopupOptions o);
    void fadeEffect(FadeOptions o);
    void applyCatchPrisoner(CatchPrisonerOptions o);
    void apply23(PopFloatOptions o);
    void apply26(SlideFadeOptions o);
    /// Blinks without end (3250 ms a cycle) until the target's transitions are cancelled or it is removed.
    void apply27(ObjectRef target);
    void flashFloatEffect(FlashFloatOptions o);
    void overturnEffect(OverturnOptions o);
    /// Turns the target over and back in 200 ms, then calls `listener`, plays the button sound 12 when
    /// `soundFlag` is 1 and hides the target.
    void rotate_animation(ObjectRef target, std::function<void()> listener = {}, int soundFlag = 0);

    // Paths and reward flights.
    /// Moves the target along the Bezier curve from where it stands through `posT`, a step a frame. Returns the
    /// timer; cancelling it stops the motion without callbacks.
    platform::TimerHandle curve(CurveOptions o);
    /// Moves the target along the part of the curve between `beginTime` and `stopTime`.
    platform::TimerHandle curve_2(CurveWindowOptions o);
    void moveAngle(MoveAngleOptions o);
    void stepByStepFlyEffect(StepByStepFlyOptions o);
    void getResAward1(ResAwardOptions o);
    void punishAward(PunishAwardOptions o);
    /// A notice that grows, then rises and fades. Notices queue: each waits 350 ms for every notice still alive or
    /// waiting when it is made.
    platform::Ref<platform::Group> show_fly_text(FlyTextOptions o);
    /// Notices alive or waiting, across every screen.
    int formerFlyItemNum() const { return *formerFlyItemNum_; }

    // Small motions.
    /// The loading spinner: two counter-turning rings over a disc that a mask wipes. The caller places, inserts and
    /// removes it; removing it ends its motion.
    platform::Ref<platform::Group> createLoding();

    // Number roll-ups. The text counters return a function that stops them without callbacks.
    std::function<void()> numEffect(NumEffectOptions o);
    std::function<void()> newNumEffect(NewNumEffectOptions o);
    /// Digit pictures counting in a new group, which the caller inserts; removing the group stops the count.
    platform::Ref<platform::Group> imgNumEffect(ImgNumEffectOptions o);

    // Shake, stamp and wobble.
    void apply8(StampOptions o);
    /// Refused while the target is already jolting.
    void apply22(JoltOptions o);
    void apply18(JitterOptions o);
    void apply19(JitterOptions o);
    void apply1(RockOptions o);

    // Entrances, exits and emphasis.
    void apply2(DropInOptions o);
    void apply3(PopInOptions o);
    void apply14(TargetOptions o);
    void apply15(WobbleOptions o);
    void apply20(FlyInOptions o);
    void apply21(SlideInOptions o);
    void tipMove(TipMoveOptions o);
    void apply4(BounceDropOptions o);
    void apply16(WobbleOptions o);
    void apply5(CrossOptions o);
    void apply5_1(CrossOptions o);
    void apply5_2(CrossOptions o);
    void apply5_3(CrossOptions o);
    void apply6(FloatAwayOptions o);
    void apply7(TargetOptions o);
    void apply12(RiseOptions o);
    void apply13(GrowRiseOptions o);
    void apply10(SwellOptions o);
    /// The target's first child glows, its second pulses.
    void apply11(TargetOptions o);
    /// Loops without end with `isLoop`, until its tag is cancelled or the target is removed.
    void apply17(FadeLoopOptions o);
    void suspendEffect(SuspendOptions o);
    /// Flies the items one after another, 300 ms apart.
    void showAnimation(ShowAnimationOptions o);

    // Presses and per-frame motions.
    void btnClick(BtnClickOptions o);
    /// Blocks every touch for the 200 ms of the press.
    void imgBtnEffect(ImgBtnOptions o);
    void apply9(PressPulseOptions o);
    /// Bobs until the target is removed or `cleanAnimation` is called with it.
    void apply28(BobOptions o);
    /// Ends the bobbing of `apply28` on the target, without callbacks.
    static void cleanAnimation(const ObjectRef& target);
    /// Turns the target a little every frame, resting 60 frames at every full turn, until it is removed.
    void apply30(TurnOptions o);

    // Endless loops that keep a screen alive.
    /// Bobs the target out and back without end (tag "upAndDown", shared by every bob), or once with `callBack`.
    void changeImageState(ImageStateOptions o);
    /// Breathes between `beginScale` and `endScale` every frame until the target is removed.
    void apply24(BreathOptions o);
    /// Turns the target every frame until it is removed; the step is also `circleRotation()`.
    void apply25(SpinOptions o);
    /// Scrolls two pictures upwards in turn until `target1` is removed; the step is also `cloudMove()`.
    void applyCloud(CloudOptions o);
    /// Bounces, squashes and stretches the group until its tag is cancelled.
    void giftDynEffect(GiftBounceOptions o);
    /// The per-frame step of the latest `apply25` or `apply30`, and of the latest `applyCloud`.
    Token circleRotation() const { return circleRotation_; }
    Token cloudMove() const { return cloudMove_; }

    // Building and character effects, ambient particles.
    void rotationEffect(SwingOptions o);
    void waggleEffect(WaggleOptions o);
    /// Three blows of the hammer kept in the parent (made on first use), which stays there hidden.
    void buildingEffect(HammerOptions o);
    /// Three strikes of the hammer animation on the left, three mirrored on the right.
    void buildingStrikeEffect(HammerOptions o);
    void sleepEffect(SleepOptions o);
    void slantFlyEffect(SlantFlyOptions o = {});
    /// A light that rises from the bottom of the screen and removes itself; the caller inserts the group.
    platform::Ref<platform::Group> createItemLight();
    void shadowStampEffect(ShadowStampOptions o);

    // Looping highlights and small motions.
    /// Dots growing after a text, one change every `time`, until the returned timer is cancelled or the parent goes.
    platform::TimerHandle dot_appear(DotOptions o);
    void buttonShow(RingOptions o);
    void showGradually(TwoLightsOptions o);
    void arrowMoveEffect(ArrowMoveOptions o);
    void shakeRoation(RockingOptions o);
    void focus(FocusOptions o);
    /// Brings the speech bubble back again and again; the caller inserts nothing and stops it with `timerCancel`.
    platform::Ref<ChatCycle> marriageChatDialog(ChatCycleOptions o);
    void turnOverEffect(TurnOverOptions o);
    void overturnEffect_Two(TwoCardOptions o);
    /// Petals that rain down over a touch blocker held 1500 ms; `onReady` then receives the group.
    platform::Ref<FlowerRain> flowerRain(std::function<void(const platform::Ref<FlowerRain>&)> onReady);
    /// Gathers the members on the fifth and sends them back, blocking touches until the first is back (or gone).
    void treasureAnimation(TreasureOptions o);
    void punishEffect(PunishOptions o);

    // Whole maps and scenes (mapMotion.cpp).
    /// The map's touch handler: drags `map` sideways within its bounds, moves its layers and hints, coasts after a
    /// release and (re)installs `moveTo` and `moveToPos`. A cancelled touch releases the drag without a coast.
    void moveMap(const ObjectRef& map, const MapTouch& touch);
    /// Registers `moveMap` as the map's touch listener (it does not consume the touch).
    Token attachMoveMap(const ObjectRef& map);
    /// Continues a press that turned into a drag (a building's `onCancelled`) as a drag of the map; `takeFocus` false
    /// leaves the stage's focus alone (a guide holds the screen).
    void handDragToMap(const ObjectRef& map, const platform::TouchEvent& e, bool takeFocus = true);
    /// Makes a building on a map pressable inside its polygon, with the pulsing highlight.
    void setBuildingTouchEvent(BuildingTouchOptions o);
    /// Closes two clouds over the screen, calls `covered` once they meet and opens them again; the group is made in the
    /// root group, for the caller to move into its scene group.
    platform::Ref<platform::Group> cloudSceneChange(std::function<void()> covered);
    /// A drifting, pulsing fog on `target`.
    void stageFogOfWar(const ObjectRef& target);
    void blurAnimation(BlurOptions o);

    // Texts.
    /// A text that can reveal itself one character at a time; the caller inserts and places it.
    platform::Ref<TypewriterLabel> txtShowEffect(TxtShowEffectOptions o);
    /// One message that crosses the screen from the right edge, now and then stopping in the middle.
    void barrageEffect(BarrageOptions o);

    platform::Stage& stage() const { return services_.stage; }
    platform::Scheduler& scheduler() const { return services_.scheduler; }
    /// The root group, or the stage's root when none was given.
    platform::Ref<platform::Group> root() const;

private:
    // The scheduler's calls, with every callback ending with the library; a timer owned by `Owner::forever()` takes the
    // library's.
    platform::TransitionHandle to(const ObjectRef& target, platform::Tween tween);
    platform::TransitionHandle from(const ObjectRef& target, platform::Tween tween);
    platform::TimerHandle timer(double delayMs, std::function<void()> fn, platform::TimerOptions options);
    std::function<void()> guarded(std::function<void()> fn) const;
    platform::Tween guarded(platform::Tween tween) const;
    int random(int lo, int hi);
    Vec2 screenCentre() const;
    void play(std::string_view kind, std::string_view name) const;
    ObjectRef addTouchBlocker();
    ObjectRef addTouchBlocker(const platform::Ref<platform::Group>& parent);
    ObjectRef packPicture(std::string_view pack, std::string_view name, const platform::Ref<platform::Group>& parent);
    void apply27Step(const ObjectRef& target, int step);
    ObjectRef makeIcon(const platform::Ref<platform::Group>& parent, std::int64_t resType, const std::string& imgPath,
                       double imgScale);
    void flyIcon(const ObjectRef& icon, const ResAwardOptions& o, Vec2 rally, Vec2 end,
                 const std::shared_ptr<int>& landed, int total);
    void spillIcon(const ObjectRef& icon, const PunishAwardOptions& o, Vec2 start, const std::shared_ptr<int>& faded,
                   int total);

    // The shared motion pieces: a chain of stages, a cycle repeated, a per-frame step.
    void chain(const ObjectRef& target, std::vector<ChainStage> stages, ChainEnd end);
    /// Runs the cycle `loop` + 1 times (without end for a negative `loop`), after `delay` ms on a timer.
    void repeatCycle(const ObjectRef& target, std::vector<ChainStage> cycle, int loop, double delay, ChainEnd end);
    Token everyFrame(const ObjectRef& target, std::function<void(double)> fn);
    void mapBounds(const ObjectRef& map, double& s, double& minX, double& maxX) const;
    void clampMap(const ObjectRef& map, double minX, double maxX, bool& clamped);
    void showMapHints(const ObjectRef& map, double x, double minX, double maxX);
    void moveLayers(const ObjectRef& map);
    void installMapMethods(const ObjectRef& map, double minX, double maxX);
    void coastMap(const ObjectRef& map, double minX, double maxX);
    void mapMoveTo(const ObjectRef& map, double x, std::function<void()> listener, double minX, double maxX);
    void blurPass(const ObjectRef& target, const std::shared_ptr<platform::Effect>& blur, BlurOptions o);
    double clockSeconds() const;
    void crossScreen(const CrossOptions& o, double startX, double stopX, double exitX);
    void showAnimationItem(const ShowAnimationOptions& o, int index);
    void storeFlight(const StoreFlight& flight);
    Color colorOf(int colorId) const;
    /// A text that the library draws into a caller's group reads as written there: in a right-to-left interface the
    /// group is mirrored, so the text is flipped back and its anchor `anchorX` taken from the other side.
    void standUpright(platform::Object& text, double anchorX) const;
    std::string numberText(const NumEffectOptions& o, double x) const;
    double screenWidth() const { return stage().contentSize().width; }
    double screenHeight() const { return stage().contentSize().height; }

    ObjectRef flyTextIcon(const platform::Ref<platform::Group>& row, const FlyTextOptions& o);
    void flyTextAway(const platform::Ref<platform::Group>& notice, const FlyTextOptions& o, double startY);

    AnimationServices services_;
    std::mt19937 generator_{20240601};
    Token circleRotation_, cloudMove_;
    std::shared_ptr<int> formerFlyItemNum_ = std::make_shared<int>(0);  ///< notices may outlive the library
    Lifetime life_;                                                     ///< last, so that it ends first
};

/// A counter's target that reads and writes a text object, or an outlined text.
TextTarget textTarget(const platform::Ref<platform::Text>& text);
TextTarget textTarget(const platform::Ref<myUi::OutlineText>& text);

/// The binomial coefficient C(n, k) for 0 <= k <= n.
double cnr(int n, int k);
/// The point of the Bezier curve of `points` at the parameter t (0 at the first point, 1 at the last).
Vec2 bezierCurveN(const std::vector<ControlPoint>& points, double t);
/// How many frame steps a motion of `ms` takes: time x frame rate / 1000, rounded down (500 ms is 30).
int frameSteps(double ms);

}  // namespace ost::toolkit
