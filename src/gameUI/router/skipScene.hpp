#pragma once
// Jumps by id: one number opens any feature screen. Task boards, short-resource dialogs, locked buildings, the hub's
// bars and activity panels hand over an id (often a design table's `Redirect`), optional parameters for the screen
// and the current main task. The router keeps no state between calls.
//
// The screens that a jump opens take `JumpParams` as their scene parameters (`platform::SceneWith<JumpParams>`);
// a view inserted into the current screen is built from the same struct.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {
class Scene;
}

namespace ost::gameUI::skipScene {

/// The jump ids (the `jump` constants of the enum table).
enum JumpId : int {
    WORSHIP_SCENE = 1,
    SCHOOL_SCENE = 2,
    CHAPTER_SCENE = 3,
    HOME_SCENE = 4,
    COURTMAIN_SCENE = 5,
    RANKENTRANCE_DIALOG = 6,
    TRIBUTE_SCENE = 7,
    FIND_SCENE = 8,
    MANAGEASSETS_DIALOG = 9,
    GOVERNMENT_SCENE = 10,
    CHILDREN_SCENE = 11,
    WIVE_SCENE = 12,
    MINISTER_SCENE = 13,
    KNAPSACK_SCENE = 14,
    DAILYTASK_SCENE = 15,
    ACHIEVE_SCENE = 16,
    STORE_SCENE = 17,
    UPOFFICER_SCENE = 18,
    MARRIAGE_SCENE = 19,
    WELFARE_SCENE = 20,
    ALLIANCE_SCENE = 21,
    SIGN_SCENE = 22,
    INSTANCE_SCENE = 23,
    HAREM_SCENE = 24,
    ENTRANCE = 25,
    FEASTSCENE_COMPONENT = 26,
    RECHARGEACTIVITY_SCENE = 27,
    CASHGIFT = 28,
    INSTANCECREDITS_DIALOG = 29,
    ALLIANCEWAR_SCENE = 30,
    FEAST_SCENE = 31,
    INFINITEWAR_SCENE = 32,
    CROSSALLIANCEWAR_SCENE = 33,
    CROSSFEAST_SCENE = 34,
};

/// What a jump hands to the screen it opens. The router itself reads `gParent`, `callBackFunc`, `listener` and
/// `roomId`; every other field passes through to the screen. Absent fields are ones the caller did not give.
struct JumpParams {
    platform::Ref<platform::Group> gParent;  ///< where an inserted view goes, where the rules allow it
    std::function<void()> callBackFunc;      ///< the courtyard's and the credits store's close listener
    std::function<void()> listener;          ///< the courtyard's listener
    std::optional<std::int64_t> roomId;      ///< the courtyard's room

    std::optional<int> openType;             ///< how the screen was opened: 1 scene, 2 overlay, 3 inserted view
    std::optional<int> previousScene;        ///< visits: where they were opened from
    std::optional<bool> stageMap;            ///< the chapter map: open the world map at once
    std::optional<int> itemTyp;              ///< the bag's page: 1 silver, 2 soldiers, 3 food
    std::optional<int> tabIndex;             ///< the tab to open on
    std::optional<int> defaultTab;           ///< the ministers' detail tab to open on
    std::optional<std::int64_t> ministerId;  ///< the minister to show (also the main task's `SpecNum`)
    std::optional<bool> crossService;        ///< the ministers' screen opened from another screen
    std::optional<std::string> popType;      ///< the ministers' pop-up to open at once ("break", ...)
    std::optional<bool> isShow;              ///< beauties: show the meeting at once
    std::optional<bool> isMainTaskMinisterBookGuide;
    std::optional<bool> mainTaskPowerUpGuide;
    std::optional<bool> isWifeMeetGuide;
    std::optional<std::int64_t> taskTyp;       ///< the main task's `MainTaskType`
    std::optional<std::int64_t> mainTaskId;    ///< the main task's `MainTaskId`
    std::optional<std::string> lastSceneName;  ///< the alliance war: where it returns to
    std::optional<bool> isBattlefield;         ///< the alliance war: open on its battlefield
    std::function<void()> close;               ///< the rankings: runs when the player closes them

    /// What the router adds from a data request's answer, for the screens that read it.
    std::any respond;                   ///< the answer itself (its module's struct): the courtyard and the feast store
    std::any animationList;             ///< marriage: the answer's `animationList`
    std::optional<std::int64_t> score;  ///< the credits store: the answer's `RoleScore`
    json::value itemLeft;               ///< the credits store: the answer's `ItemList`
};

/// The main-task fields that a jump writes into the screen's parameters.
struct MainTask {
    std::int64_t MainTaskId = 0;
    std::int64_t MainTaskType = 0;
    std::int64_t SpecNum = 0;
};

/// The views that jumps insert into the current screen, by module name ("homeScene.newHomeScene"). The launcher
/// lends one (`client.provide`); each screen folder's define function adds its views.
class JumpViews {
public:
    /// Builds the view from the jump's parameters; an empty reference when there is nothing to show.
    using Builder = std::function<platform::Ref<platform::Group>(const JumpParams&)>;

    void define(std::string name, Builder build);
    /// The builder of `name`; nullptr when no screen folder defined it.
    const Builder* find(std::string_view name) const;

    /// The group of a scene's view that inserted views go into, when it is not the view itself (the main map's
    /// second layer).
    using Layer = std::function<platform::Ref<platform::Group>(platform::Scene& scene)>;
    void defineLayer(std::string sceneName, Layer layer);
    const Layer* findLayer(std::string_view sceneName) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, Layer, std::less<>> layers_;
};

/// How a jump opens its screen.
enum class OpenType : int {
    Scene = 1,    ///< a scene change
    Overlay = 2,  ///< a modal overlay over the current scene
    View = 3,     ///< a view inserted into a group of the current screen
};

/// The data request that runs before a screen opens; `done` gets the answer (the module's own struct, or nothing).
using DataRequest = std::function<void(std::function<void(std::any answer)> done)>;

/// One jump: where its screen lives, how it opens, what it fetches first and what guards it.
struct JumpEntry {
    std::string path;  ///< types 1 and 2: the scene's name; type 3: the view's module name
    OpenType openType = OpenType::Scene;
    std::string desc;                    ///< a developer's label; never shown
    DataRequest queryDataFun;            ///< empty: none (or its module is not part of this build)
    std::optional<JumpParams> params;    ///< the screen's default parameters
    std::optional<std::int64_t> sys_id;  ///< the unlock rule (`TcPreviewSys`)
};

/// The entry of a jump id in the current client's table (`JumpTable`, what the features registered); nullptr for an
/// id that no feature registered.
const JumpEntry* entryOf(int jumpId);
/// Every id that has an entry, ascending.
std::vector<int> jumpIds();
/// The constant's name of a jump id ("CHAPTER_SCENE"); empty for an unknown id.
std::string_view jumpName(int jumpId);

/// The screen name of a jump id (its entry's `path`); empty for an unknown id.
std::string_view screenOf(int jumpId);

/// Opens the screen of `jumpId`. False, with nothing opened or sent, when the id has no entry, its screen is the
/// current scene or its system is locked (which prompts "Public_Locked"); otherwise true, and the screen opens once
/// its data request has answered. A view to insert opens only if the group chosen for it when the jump was made still
/// exists then. `params` counts as given when any of its fields is set.
bool show(int jumpId, JumpParams params = {}, std::optional<MainTask> mainTask = std::nullopt);

}  // namespace ost::gameUI::skipScene
