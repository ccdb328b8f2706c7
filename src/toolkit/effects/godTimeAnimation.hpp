#pragma once
// The god-time burst: the celebration of a multiplied outcome (a miracle). `new_` builds the burst (a sound, a title
// that drops in from three times its size and two full-width lights from the top of the screen); the one-shot form
// fades away by itself after 2.5 s, the looping form stays until its owner removes it. `new1` builds a worship board
// popup that carries the looping burst behind its texts and closes on a touch of its mask or the back key.
//
// Only one burst or board is kept: `group` holds the latest. A one-shot burst or a board removes what it holds
// first; a looping burst takes its place without removing anything.

#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit {

class MySprite;

struct GodTimeOptions {
    platform::Ref<platform::Group> parent;  ///< gone or absent: the caller inserts the burst
    bool isLoop = false;
    std::function<void()> listener;  ///< accepted; never called
    std::string str;                 ///< accepted; the title is always the same
    int titleId = 0;                 ///< accepted; has no effect
};

struct GodTimeBoardOptions {
    std::optional<std::string> str;         ///< a line at the foot of the board
    std::function<void()> listener;         ///< accepted; never called
    platform::Ref<platform::Group> parent;  ///< absent: a new group; it becomes the board
    std::string tagTrans = "rankBoardTransTag_";
    double timeShow = 150, timeHide = 150;
    double showScale = 0.01, hideScale = 0.1;
    platform::Easing transType = platform::ease::outBack;
};

class GodTimeAnimation {
public:
    static constexpr std::string_view kTitle = "Ui_GodTimeAnimation_Title";
    static constexpr std::string_view kWorship = "RankingScene_RankingScene_BottomTxt_Worship";
    static constexpr std::string_view kBoard = "assets/unpack/image9/image35.png";
    static constexpr std::string_view kOrnament = "assets/unpack/other/other11.png";

    /// Draws with the client's toolkit (`ui()`); the lights come from `sprites`.
    GodTimeAnimation(platform::Scheduler& scheduler, MySprite& sprites);

    platform::Ref<platform::Group> new_(GodTimeOptions options);
    platform::Ref<platform::Group> new1(GodTimeBoardOptions options);

    /// The latest burst or board.
    platform::Ref<platform::Group> group;

private:
    void addTitle(const platform::Ref<platform::Group>& burst);
    void addLights(const platform::Ref<platform::Group>& burst, bool isLoop);
    platform::TransitionHandle to(const platform::Ref<platform::Object>& target, platform::Tween tween);

    platform::Scheduler& scheduler_;
    MySprite& sprites_;
};

}  // namespace ost::toolkit
