#pragma once
// The chapter map: the campaign's own screen. It shows the current chapter's picture with a castle for each of its
// five sections and one for its boss, lets the player attack the current castle (a section castle through the
// attack dialog to the phase battle or a one-key push, the boss castle after its intro to the boss duel), brings the
// castles up to date after every outcome and, when a chapter's boss falls, turns to the next chapter behind clouds.
// Two buttons at the bottom open the world map and the artillery dialog. While the novice guide runs, the same
// screen plays the scripted first battle with two castles.
//
// The board's back button and the device back key leave to the daily-task scene when the router opened the map
// from there, else to the main map.

#include <cstdint>
#include <functional>
#include <optional>

#include "gameUI/boards/board.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "scene/chapterScene/castleGroup.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}

namespace ost::scene::chapterScene {

class ChapterScene : public platform::SceneWith<gameUI::skipScene::JumpParams> {
public:
    static constexpr const char* kName = "scene.chapterScene.chapterScene";
    static constexpr const char* kMainScene = "scene.placeMap.mainScene";
    static constexpr const char* kDailyTaskScene = "scene.dailyTaskScene.dailyTaskScene";

    /// The chapter shown; its picture and title.
    std::optional<modules::TcChapterCfgRow> chapterCfg;
    platform::Ref<platform::Group> mainGroup, gMove, gMap, poolGroup;
    platform::Ref<platform::Object> imgMapNow;
    platform::Ref<CastleGroup> gCastle;
    platform::Ref<gameUI::gameUi::BoardBg> board;
    platform::Ref<platform::Object> maskLayer, maskGroup;
    platform::Ref<platform::Object> mapBadge;

    /// The one way out.
    void leaveScene();
    /// Shows or hides the world map button's badge from the red point "cityAward"; nothing once it is gone.
    void updateMapRedBall();
    /// Turns the map to the chapter now current behind the cloud transition.
    void changeChapter();
    /// Starts what a castle's attack starts: 1 to 5 a phase battle, 6 the boss duel, -1 and -2 the scripted ones.
    void attack(int target);
    /// What the battle screens call after an outcome.
    void battleCallBack(int target);
    void openMapDialog(std::function<void()> closeListener = {});
    void openCannonDialog();

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;

private:
    void createMapGroup();
    void addChapterPicture();
    void createCastleGroup();
    void addTouchListener(CastleMarker& marker, std::int64_t position);
    void castleReleased(std::int64_t position, std::int64_t section);
    void openAttackDialog(CastleMarker& marker, int target);
    platform::Ref<platform::Object> layBlocker();
    void bossAttack(int target);
    void createBottomBar();
    void showBossIntro(std::function<void()> done);
    void pollRedPoints();
    Token back_;
    bool physicsStarted_ = false;
    bool left_ = false;
};

/// Defines the chapter map's scene and enters it in the screen catalogue.
void defineChapterScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::chapterScene
