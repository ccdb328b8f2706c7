#pragma once
// The bottom bar of the main map: five feature buttons (daily tasks, achievements, bag, store, and mail, which turns
// into the diplomacy entry once its guide is done), each with a red dot that follows "updateRedBall"; the fifth also
// carries the count of unread diplomacy messages.
//
// What callers may rely on: the bar is returned detached; the caller inserts it. It listens until it is removed.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "frame/module.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::placeMap {

/// A button of the bar, in bar order.
struct BottomButton {
    int picture = 0;  ///< the frame "btn<picture>" of the packed sheet "main"
    std::string_view redKey;
    std::string_view labelKey;
};

/// The mail badge on the fifth button.
struct MailBadge {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Text> count;
    platform::Ref<platform::Object> redPoint;
    platform::Ref<toolkit::myWidget::Button> btnMail;
    platform::Ref<platform::Group> gDefault;
    platform::Ref<platform::Object> imgMail;
    platform::Ref<toolkit::myUi::OutlineText> textMail;
};

class BottomBar : public platform::Group {
public:
    explicit BottomBar(platform::Stage& stage) : Group(stage) {}

    static constexpr std::string_view kDailyTaskScene = "scene.dailyTaskScene.dailyTaskScene";
    static constexpr std::string_view kAchieveScene = "scene.achieveScene.achieveScene";
    static constexpr std::string_view kStoreScene = "scene.storeScene.storeScene";
    static constexpr std::string_view kDiplomacyScene = "scene.diplomacyScene.diplomacyScene";
    static constexpr int kMailPicture = 30, kDiplomacyPicture = 31;
    static constexpr std::string_view kDiplomacyLabel = "DiplomacyScene_DiplomacyScene_Title_Diplomacy";

    platform::Ref<platform::Object> imgBottom;
    std::array<platform::Ref<toolkit::myWidget::Button>, 5> buttons;
    std::array<platform::Ref<platform::Object>, 5> redDots;
    std::array<platform::Ref<toolkit::myUi::OutlineText>, 5> labels;
    MailBadge mail;
    /// Red-point key -> what shows it: the red dots of buttons 1 to 4, the badge under "mail".
    std::map<std::string, platform::Ref<platform::Object>, std::less<>> redPointMap;

    /// Turns the mail button into the diplomacy button while every touch is blocked; `done` runs when its light has
    /// played.
    void mailToDiplomacy(std::function<void()> done);
    /// The "updateRedBall" handler.
    void onRedBall(std::string_view key, bool isShow);
    void refreshMailBadge();
    /// Shows an unread count on the mail badge: "99+" above 99, shrunk to fit; the badge is shown only for a count
    /// other than 0, and at 0 the red dot follows the red points "mail", "friendReq" and "friendAdded".
    void showUnreadCount(std::int64_t count);
};

/// The buttons in bar order, the fifth as mail or, once the diplomacy guide is done, as diplomacy.
std::array<BottomButton, 5> bottomButtons(bool diplomacyGuided);

/// Builds the bar and makes it the module's current one.
platform::Ref<BottomBar> newBottomBar();

/// The bar module: the latest bar, which the mail tap turns into the diplomacy entry.
class BottomActiveDialog : public frame::Module {
public:
    platform::Ref<BottomBar> latest() const { return latest_; }
    void setLatest(platform::Ref<BottomBar> bar) { latest_ = std::move(bar); }

private:
    platform::Ref<BottomBar> latest_;
};

}  // namespace ost::scene::placeMap
