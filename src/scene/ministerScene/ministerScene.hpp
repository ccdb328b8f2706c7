#pragma once
// The minister list: every unlocked minister as a portrait card in a three-column grid, sorted by one of four
// criteria on a tab bar. A card shows the level, the short name, the value sorted by, a red dot while the minister
// can be improved and, once, a speech bubble for a minister just unlocked. Tapping a card opens the minister's info
// panel above the list. The screen sends nothing to the server.
//
// What callers may rely on:
// - `new_` builds the view for the caller to insert (the jump router inserts it into the current screen); the
//   board's close button and the back key remove it.
// - A jump parameter (a main-task guide, a main task of type 2, a cross-server request) opens that minister's info
//   panel once, after the last card is built; a minister without a card opens nothing.
// - The sort condition lives in the minister module, so it outlives the screen and a login restores it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/figures/figures.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}

namespace ost::scene::ministerScene {

/// What a card's tap hands on to the info panel.
struct CardClick {
    std::optional<int> defaultTab;
    std::optional<std::string> popType;
    std::function<void()> sceneCloseListener;
};

/// One minister's card.
class MinisterCard : public platform::Group {
public:
    explicit MinisterCard(platform::Stage& stage) : Group(stage) {}
    std::int64_t CounsellorId = 0;
    platform::Ref<toolkit::myWidget::Button> btnMinister;
    platform::Ref<gameUI::gameUi::MinisterPortrait> portrait;
    platform::Ref<platform::Text> lvText, valueText, nameText;
    platform::Ref<platform::Image> redPoint;
    platform::Ref<platform::Group> bubble;
    std::function<void(const CardClick&)> onClick;
    /// "Lv" redraws the level, "peerages" the frame; every field recomputes the value line.
    void updateFunc(const std::string& field, std::int64_t counsellorId);
    /// Shows the bubble of the new minister at position `j` (from 1) of `count` new ones.
    void showRed_flash(std::size_t j, std::size_t count);
};

class MinisterScreen : public platform::Group {
public:
    static constexpr const char* kName = "scene.ministerScene.ministerScene";
    /// The jump router's name of the view.
    static constexpr const char* kViewName = "ministerScene.ministerScene";
    static constexpr int kCountNeed = 33;

    explicit MinisterScreen(platform::Stage& stage) : Group(stage) {}
    gameUI::skipScene::JumpParams params;
    bool isJumped = false;
    std::map<std::int64_t, platform::Ref<MinisterCard>> tMinisterBtn;
    platform::Ref<platform::ScrollView> scrollView;
    platform::Ref<toolkit::myWidget::GridList> ministerList;
    platform::Ref<toolkit::myWidget::TabBar> tabBar;
    platform::Ref<platform::Text> countText;
    platform::Ref<platform::Group> infoLayer;
    platform::Ref<MinisterCard> scrollTarget;
    platform::TimerHandle newUnLock;
    /// Runs after the screen has closed itself (the overlay that holds it hides then).
    std::function<void()> onClosed;

    /// Shows each card's red dot as the minister's red-point rule holds now.
    void updateRed();
    /// Selects tab `index` (1 to 4): rebuilds the list in that order.
    void selectTab(int index);
    /// Opens the info panel of `id` as a card tap does; false when the minister has no card.
    bool openInfo(std::int64_t id, const CardClick& options);
    /// Closes the whole screen, as the board's close button does.
    void close();
    void build(gameUI::skipScene::JumpParams params);

private:
    void buildList();
    platform::Ref<MinisterCard> card(const modules::RoleCounsellor& m, std::size_t k, double nameSize);
    void cardsBuilt();
    void jumpStep();
    void cancelScrollTimer();
    int condition_ = 1;
    std::size_t built_ = 0, expected_ = 0;
    bool listReturned_ = false;
    std::vector<std::int64_t> newIds_;
};

/// Builds the list screen for the caller to insert.
platform::Ref<MinisterScreen> new_(const gameUI::skipScene::JumpParams& params = {});

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};
/// A sample of every minister screen and pop-up, in catalogue order.
const std::vector<Sample>& samples();

/// Defines the minister screens, enters them in the catalogue and adds the list view to the jump router's views.
void defineMinisterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                          gameUI::skipScene::JumpViews* views);

}  // namespace ost::scene::ministerScene
