#pragma once
// The options of the effects that count numbers, shake, stamp, bring objects in and out, answer presses, move every
// frame and write text: one struct per effect, with the defaults written in it. Part of the effects library's API
// (`animations.hpp`).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"
#include "platform/time/easing.hpp"

namespace ost::toolkit {

using ObjectRef = platform::Ref<platform::Object>;
using Listener = std::function<void()>;

// ---- Number roll-ups

/// What a text counter writes to: a text object, or anything with a text of its own (an outlined text).
struct TextTarget {
    ObjectRef object;                          ///< the counter stops when it is removed
    std::function<std::string()> getText;      ///< absent: the start value must be given
    std::function<void(std::string)> setText;  ///< required
};

struct NumEffectOptions {
    TextTarget target;
    double endNum = 0;
    std::optional<double> beginNum;  ///< absent: read from the target's text
    double time = 500;
    double fps = 60;
    int easing = 1;  ///< 1: equal steps (the only mode)
    std::optional<std::string> prefix, suffix;
    int precision = 0;
    std::optional<std::string> type_str;
    bool isIntChange = false;
    bool notDealNum = false;
    Listener listener;     ///< after every frame's update
    Listener endListener;  ///< once, after the last update
    std::function<void(const TextTarget&)> onEnd;
};

struct NewNumEffectOptions {
    TextTarget target;
    double beginNum = 0, endNum = 0;
    double allTime = 0;
    std::string suf;
    Listener endListener;
};

struct ImgNumEffectOptions {
    double beginNum = 0, endNum = 0;
    double fps = 30;
    int numTyp = 1;
    double spaceX = 25;
    double maxWidth = 154;
    double time = 1000;
    Listener onEnd;
};

// ---- Shake, stamp and wobble

struct StampOptions {  // apply8
    ObjectRef target;
    ObjectRef parent;  ///< what shakes when the stamp lands; absent: the target
    double delay = 0;
    std::string tag;
    double beginScale = 3, beginAlpha = 0, beginTime = 150;
    platform::Easing beginEasing = platform::ease::inExpo;
    bool notBeginEasing = false;
    double scaleNum = 1;
    std::optional<double> rotation;
    double shakeRange = 5;
    double accelerate = 0;
    Listener midListener;
    Listener listener;
};

struct JoltOptions {  // apply22
    ObjectRef target;
    double time = 40, delay = 0;
    int loop = 1;
    double range = 5;
    std::string tag;
    Listener listener;
};

struct JitterOptions {  // apply18, apply19
    ObjectRef target;
    double time = 40, delay = 0;
    int loop = 1;
    Listener listener;
};

struct RockOptions {  // apply1
    ObjectRef target;
    double rotation = 7;
    double addTime = 0;
    std::optional<double> addTime2, addTime3;  ///< absent: `addTime`
    std::string tag;
    Listener listener;
};

// ---- Entrances, exits and emphasis

struct DropInOptions {  // apply2
    ObjectRef target;
    Listener listener;
    double time = 400, delay = 500, yFrom = -600, yOver = 20;
};

struct PopInOptions {  // apply3
    ObjectRef target;
    Listener listener;
    double delay = 0;
    std::string tag = "apply3";
    double time = 175;
};

struct BounceDropOptions {  // apply4
    ObjectRef target;
    Listener listener;
    double listenerDelay = 0;
};

struct CrossOptions {  // apply5, apply5_1, apply5_2, apply5_3
    ObjectRef target;
    Listener listener;
    double delay = 0;
};

struct FloatAwayOptions {  // apply6
    ObjectRef target;
    Listener listener;
    double delay = 0, time1 = 150, time2 = 100, hide_offsetY = 20, isDown = 1;
};

struct TargetOptions {  // apply7, apply11, apply14
    ObjectRef target;
    Listener listener;
};

struct SwellOptions {  // apply10
    ObjectRef target;
    Listener listener;
    double time1 = 1500, time2 = 1000, delay = 1000, scale = 1.5;
};

struct RiseOptions {  // apply12
    ObjectRef target;
    Listener listener;
    double moveY = 0;
};

struct GrowRiseOptions {  // apply13
    ObjectRef target;
    Listener listener;
    double moveY = 0, time = 1000, delay = 0, defxScale = 0.1;
};

struct WobbleOptions {  // apply15, apply16
    ObjectRef target;
    Listener listener;
    double time = 400, delay = 500;
};

struct FadeLoopOptions {  // apply17
    ObjectRef target;
    Listener listener;
    double time = 1000;
    bool isLoop = false;
    std::string tag;
    double endAlpha = 0;
    std::optional<std::pair<double, double>> tYScale;
};

struct FlyInOptions {  // apply20
    ObjectRef target;
    Listener listener;
    double time = 500, delay = 500, birthX = 400, birthY = -500;
};

struct SlideInOptions {  // apply21
    ObjectRef target;
    Listener listener;
    double delay = 100, time = 300, xSimbol = -1;
    std::string tag;
    std::optional<double> birthX;
    platform::Easing transition = platform::ease::inQuart;
};

struct SuspendOptions {
    ObjectRef target;
    Listener listener;
    double time = 2000, delay = 0, maxScale = 1.1, minScale = 0.9;
    std::string tag;
};

struct TipMoveOptions {
    ObjectRef effectGroup, starGroup;
    double delay = 0;
    Listener listener;
    double x = -200;
    std::optional<double> y;  ///< absent: the banner's own y, and it only slides away
};

/// One flight of `showAnimation`: the icon of `item` from `start` to `end`, as the shared reward flights draw it.
struct StoreFlight {
    std::int64_t item = 0;
    Vec2 start, end;
    platform::Ref<platform::Group> parent;
    double time = 500;
    Vec2 scale{1, 1};
    int childNum = 2;
};

struct ShowAnimationOptions {
    std::vector<std::int64_t> itemlist;
    int index = 1;
    double startX = 0, startY = 0, intervalX = 0, intervalY = 0;
    double endX = 375;
    std::optional<double> endY;  ///< absent: the screen's height
    double time = 500;
    Vec2 scale{1, 1};
    platform::Ref<platform::Group> parent;  ///< absent: the root group
};

// ---- Presses and per-frame motions

struct BtnClickOptions {
    ObjectRef target;
    std::function<void(const platform::TouchEvent&)> finishListener;
    double beganScale = 0.85;
    std::optional<double> minOffsetX, maxOffsetX, minOffsetY, maxOffsetY;  ///< absent: half the target's size
    /// Hears "began", "moveout" and "ended".
    std::function<void(const ObjectRef&, std::string_view phase)> btnUpdate;
};

struct ImgBtnOptions {
    ObjectRef target;
    Listener finishListener;
};

struct PressPulseOptions {  // apply9
    ObjectRef target;
    Listener listener;
    double reduceTime = 100, manifyTime = 200;
    Vec2 reduceScaleSize{0.8, 0.8};
    Vec2 anchorPoint{0.5, 0.5};
};

struct BobOptions {  // apply28
    ObjectRef target;
    double speed = 0.2, range = 10;
    Listener upListener, downListener;
};

struct TurnOptions {  // apply30
    ObjectRef target;
    double rotation = 0.5;
};

// ---- Texts

struct TxtShowEffectOptions {
    std::string text;
    double size = 24;
    std::optional<double> width;
    double playTime = 2000;
    int colorId = 1;
    double playInterval = 2000;  ///< accepted; has no effect
};

struct BarrageOptions {
    int masterId = 1;
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    Listener listener;
    std::optional<double> time;   ///< absent: 4500 to 7000 ms, in steps of 100
    std::optional<double> delay;  ///< absent: 0 to 5000 ms, in steps of 250
    std::string tag = "barrage_head";
    std::optional<std::string> strMsg;
    ObjectRef showG;
    std::optional<int> boxImgId;  ///< absent: 1 to 3
    bool noPause = false;
};

}  // namespace ost::toolkit
