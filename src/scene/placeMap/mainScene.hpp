#pragma once
// The main map: the first screen after login and the one every feature returns to. A painted capital, 2260 x 1624,
// that the player drags sideways; the buildings that the features register open them (or, while their system is
// locked, say how to unlock it); each name plate carries a red marker. The map is rebuilt on every entry: its saved x
// survives in the saved map positions, everything else starts afresh. Features come back here by a plain change to
// `kName`.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/time/scheduler.hpp"
#include "scene/registries/buildings.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}
namespace ost::gameUI::skipScene {
class JumpViews;
}

namespace ost::scene::placeMap {

/// What a scene change to the map may carry; both go on to the entry pop-up queue.
struct MainSceneParams {
    bool isLogin = false;  ///< entered from the login road
    bool isSkip = false;
};

/// The payload of "backToMainScene".
struct BackToMainSceneEvent : frame::Event {
    bool isSkip = false;
};

/// A building as the map built it.
struct BuiltBuilding {
    int position = 0;  ///< in the building table, from 1
    std::string red_name;
    platform::Ref<platform::Object> picture;
    platform::Ref<platform::Group> plate;
    double plateX = 0;  ///< the plate's own place in the plates' layer, from the building table
    double slid = 0;    ///< how far the plate now stands aside from there, clear of the activity column
    double shrunk = 1;  ///< the scale that the plate now takes to fit between its neighbours
};

/// A lock marker over a plate.
struct LockMarker {
    std::int64_t sys_id = 0;
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Group> plate;         ///< starts bobbing once the lock goes
    platform::Ref<platform::Object> spriteLight;  ///< the lock's light, hidden until an unlock shows it
};

class MainScene : public platform::Scene, private MapHost {
public:
    static constexpr const char* kName = "scene.placeMap.mainScene";
    static constexpr double kMapWidth = 2260, kMapHeight = 1624;

    platform::Ref<platform::Group> sceneGroup() const { return sceneGroup_; }
    platform::Ref<platform::Group> sceneGroup2() const { return sceneGroup2_; }
    platform::Ref<platform::Group> mainGroup() const { return mainGroup_; }
    platform::Ref<platform::Group> textGroup() const { return textGroup_; }
    platform::Ref<platform::Group> cloudLayer() const { return cloudLayer_; }
    /// The activity column beside the map.
    platform::Ref<platform::Group> activeGroup() const { return activeGroup_; }
    const std::vector<BuiltBuilding>& buildings() const { return buildings_; }
    /// Red markers by red-point key.
    const std::map<std::string, platform::Ref<platform::Group>>& tRedList() const { return tRedList_; }
    const std::map<int, LockMarker>& lockList() const { return lockList_; }
    /// The main task strip at the lower left.
    platform::Ref<platform::Group> taskStrip() const { return taskStrip_; }

    const MainSceneParams& params() const { return params_; }

    /// Refreshes the lock markers from the system previews: a marker whose system unlocked goes, its plate bobs.
    void refreshBuildingLocks();

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;
    void onDestroy() override;
    /// Takes `MainSceneParams`, or the login road's scene request (its `isLogin`).
    void takeParams(const std::any& params) override;

private:
    void buildLayers(platform::Group& view);
    void trackArrival();
    void buildMap();
    void buildArrows();
    void buildTaskStrip();
    void buildBuildings();
    void buildBuilding(const MapBuildings::Ptr& building, int i, const std::vector<std::int64_t>& locked);
    void addRedMarker(const MapBuilding& building, const platform::Ref<platform::Group>& plate);
    void addLock(int i, std::int64_t sysId, const platform::Ref<platform::Group>& plate);
    void keepPlatesClearOfColumn();
    void onBuildingDrag(const platform::TouchEvent& e);
    void onBuildingPressEnded();
    // What a building's tap asks of the map.
    bool open(std::string name, gameUI::ScreenMode mode) override;
    void openLocked(std::int64_t sysId) override;
    void insertJumpView(std::string_view name) override;
    void hideBuilding(std::string_view redName) override;
    Owner owner() const override;
    void onRedBall(toolkit::common::RedBallEvent& e);
    void setRedMarker(const std::string& key, bool show);
    void tap(const MapBuildings::Ptr& building);

    platform::Ref<platform::Group> root_, sceneGroup_, sceneGroup2_, mainGroup_, textGroup_, cloudLayer_;
    platform::Ref<platform::Group> leftGroup_, rightGroup_, activeGroup_, taskStrip_;
    std::vector<BuiltBuilding> buildings_;
    std::map<std::string, platform::Ref<platform::Group>> tRedList_;
    std::map<int, LockMarker> lockList_;
    platform::TimerHandle fightLightTimer1_;
    MainSceneParams params_;
    std::unique_ptr<Lifetime> visit_, shown_;
};

/// Makes the main map known to the scene manager, lists it in the screen catalogue and tells the jumps that the views
/// they insert go into its second layer.
void defineMainScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                     gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::placeMap
