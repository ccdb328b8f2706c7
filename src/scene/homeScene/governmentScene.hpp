#pragma once
// Government affairs: the modal overlay that shows the current affair with its two answers (the resource or item it
// names, or merit toward the next rank), counts the affairs waiting, counts down to the next one when none waits and
// restores affairs with the affair order. The server keeps the affair clock; every answer carries the new one.
//
// What callers may rely on:
// - The overlay owns the deadline key "governmentCall" and rests the background key "login_governmentCall" while
//   it is shown; closing restarts the background key.
// - Answers and timers that arrive after the overlay is gone do nothing.

#include <cstdint>
#include <optional>

#include "base/json.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::homeScene {

/// A miracle's reward as it is shown: its first entry in equal parts, ten for silver, food or soldiers, else three.
struct MiracleSplit {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;  ///< of one part
    int times = 0;
};
MiracleSplit splitMiracleReward(std::int64_t itemId, std::int64_t num);

struct GovernmentParams {
    std::optional<std::int64_t> mainTaskId;
};

/// The view of one affair: its text, its two answers and the waiting count.
class AffairView : public platform::Group {
public:
    explicit AffairView(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> transGroup;
    std::array<platform::Ref<toolkit::myWidget::Button>, 2> answers;
    /// Each answer's "gov_custody" stamp, hidden until the server has taken that answer.
    std::array<platform::Ref<platform::Object>, 2> custody;
    std::array<std::int64_t, 2> rewards{};
    platform::Ref<platform::Text> txtAchieveNum;
    void updateEventTime();
};

/// The view while no affair waits: the countdown and the affair order.
class NoAffairView : public platform::Group {
public:
    explicit NoAffairView(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Text> countdown;
    platform::Ref<platform::Group> countdownStrip;
    platform::Ref<toolkit::myWidget::Button> useButton;
    void updateCountdownTime();
};

class GovernmentScene : public platform::Scene {
public:
    static constexpr const char* kName = "scene.governmentScene.governmentScene";
    static constexpr const char* kTimerKey = "governmentCall";
    static constexpr std::int64_t kLaterViewDelayMs = 60;

    platform::Ref<platform::Group> group;
    platform::Ref<platform::Image> imgBg;
    platform::Ref<platform::Object> bg1, bg2, imgRole, line, imgSlideBar;
    platform::Ref<platform::Text> expText;
    platform::Ref<AffairView> achievementView;
    platform::Ref<NoAffairView> noAchievementView;
    platform::Ref<platform::Group> miracle;
    std::optional<platform::TimerHandle> mTimer;

    void updateProgress();
    /// Reward effects of a settle or restore answer, then the right view and the timer again.
    void updateEvent(const json::value& remainList, bool miracleTrigger);
    /// The first answer's reward for the affair row `eventId` (resource base plus the rank's rate of the power).
    static std::int64_t firstReward(std::int64_t itemId);
    /// The merit of the second answer.
    static std::int64_t secondReward();
    /// Closes the overlay as its back button does.
    void close();

    void takeParams(const std::any& params) override;

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;

private:
    void showUseGuide();
    void buildFrame();
    void setAffairBackground(int n);
    void refreshAffairView();
    void armAffairTimer();
    void createAffairView(bool first);
    void createNoAffairView();
    void settle(int option);
    void useRestoreItem();
    double panelTop() const;

    GovernmentParams params_;
    bool firstView_ = true;
};

}  // namespace ost::scene::homeScene
