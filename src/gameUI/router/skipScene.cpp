#include "gameUI/router/skipScene.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::skipScene {

void JumpViews::define(std::string name, Builder build) {
    builders_.insert_or_assign(std::move(name), std::move(build));
}

const JumpViews::Builder* JumpViews::find(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void JumpViews::defineLayer(std::string sceneName, Layer layer) {
    layers_.insert_or_assign(std::move(sceneName), std::move(layer));
}

const JumpViews::Layer* JumpViews::findLayer(std::string_view sceneName) const {
    const auto it = layers_.find(sceneName);
    return it == layers_.end() ? nullptr : &it->second;
}

namespace {

using platform::Group;
using platform::Ref;

constexpr std::string_view kMainScene = "scene.placeMap.mainScene";
constexpr std::int64_t kBeautyShowTasks[] = {22, 58};

/// What the credits store takes from its list's answer.
struct CreditsAnswer {
    std::int64_t RoleScore = 0;
    json::value ItemList;
};
JSON_FIELDS(CreditsAnswer, RoleScore, ItemList)

frame::Client& client() { return toolkit::ui().client(); }
platform::SceneManager* scenes() { return client().reLib().scenes(); }

std::string currentScene() {
    if (const auto& hook = gameUiHooks().currentScene) return hook();
    return scenes() ? scenes()->currentName() : std::string();
}
std::string shownOverlay() { return scenes() ? scenes()->overlayName() : std::string(); }

Ref<Group> viewOf(const std::string& name) { return scenes() && !name.empty() ? scenes()->view(name) : Ref<Group>(); }

/// The current scene's view, or the group of it that a scene names for inserted views.
Ref<Group> baseContainer() {
    const auto name = scenes() ? scenes()->currentName() : std::string();
    const auto* views = client().provided<JumpViews>();
    if (const auto* layer = views ? views->findLayer(name) : nullptr; layer && *layer)
        if (auto* scene = scenes()->scene(name)) return (*layer)(*scene);
    return viewOf(name);
}

/// Which wins when both an overlay is shown and the caller gave a group.
enum class Pick { ParentWins, OverlayWins, OverlayOnly };

Ref<Group> containerFor(const JumpParams& caller, Pick pick) {
    auto container = baseContainer();
    const auto overlay = viewOf(shownOverlay());
    const bool hasParent = caller.gParent.exists();
    if (pick == Pick::ParentWins) {
        if (overlay) container = overlay;
        if (hasParent) container = caller.gParent;
    } else if (overlay) {
        container = overlay;
    } else if (hasParent && pick == Pick::OverlayWins) {
        container = caller.gParent;
    }
    return container;
}

/// Whether the caller handed any parameter at all (an empty table counts as none).
bool given(const JumpParams& p) {
    return p.gParent.exists() || p.callBackFunc || p.listener || p.roomId || p.openType || p.previousScene ||
           p.itemTyp || p.tabIndex || p.defaultTab || p.ministerId || p.crossService || p.popType || p.isShow ||
           p.isMainTaskMinisterBookGuide || p.mainTaskPowerUpGuide || p.isWifeMeetGuide || p.taskTyp || p.mainTaskId ||
           p.lastSceneName || p.isBattlefield || p.close || p.respond.has_value() || p.animationList.has_value() ||
           p.score || !p.itemLeft.is_null();
}

template <class T>
void over(T& into, const T& from) {
    if (from) into = from;
}

/// The caller's fields copied key by key over the entry's.
JumpParams merged(JumpParams into, const JumpParams& from) {
    if (from.gParent.exists()) into.gParent = from.gParent;
    over(into.callBackFunc, from.callBackFunc), over(into.listener, from.listener), over(into.close, from.close);
    over(into.roomId, from.roomId), over(into.openType, from.openType), over(into.previousScene, from.previousScene);
    over(into.itemTyp, from.itemTyp), over(into.tabIndex, from.tabIndex), over(into.defaultTab, from.defaultTab);
    over(into.ministerId, from.ministerId), over(into.crossService, from.crossService);
    over(into.popType, from.popType), over(into.isShow, from.isShow);
    over(into.isMainTaskMinisterBookGuide, from.isMainTaskMinisterBookGuide);
    over(into.mainTaskPowerUpGuide, from.mainTaskPowerUpGuide), over(into.isWifeMeetGuide, from.isWifeMeetGuide);
    over(into.taskTyp, from.taskTyp), over(into.mainTaskId, from.mainTaskId);
    over(into.lastSceneName, from.lastSceneName), over(into.isBattlefield, from.isBattlefield);
    over(into.score, from.score);
    if (from.respond.has_value()) into.respond = from.respond;
    if (from.animationList.has_value()) into.animationList = from.animationList;
    if (!from.itemLeft.is_null()) into.itemLeft = from.itemLeft;
    return into;
}

/// The caller's parameters when given, else the entry's, else none.
JumpParams callerOrEntry(const JumpParams& caller, const JumpEntry& e) {
    return given(caller) ? caller : e.params.value_or(JumpParams{});
}

JumpParams withMainTask(JumpParams p, const std::optional<MainTask>& task) {
    if (!task) return p;
    p.taskTyp = task->MainTaskType;
    p.ministerId = task->SpecNum;
    p.mainTaskId = task->MainTaskId;
    return p;
}

/// Runs the entry's data request, or `then` at once when it has none. The request's callback is kept with no
/// owner of its own: an answer that arrives late still opens the screen.
void fetch(const JumpEntry& e, std::function<void(std::any)> then) {
    if (e.queryDataFun)
        e.queryDataFun(std::move(then));
    else
        then({});
}

void changeScene(const std::string& path, JumpParams params) {
    // The board that stands for a scene not built yet leads back to the scene the jump was made from.
    const std::string from = scenes() ? scenes()->currentName() : std::string();
    openScreen({.name = path, .mode = ScreenMode::Scene, .params = std::move(params), .onClose = [from] {
                    if (!from.empty()) openScreen({.name = from});
                }});
}

void showOverlay(const std::string& path, JumpParams params) {
    auto close = params.close;
    openScreen({.name = path, .mode = ScreenMode::ModalOverlay, .params = std::move(params), .onClose = close});
}

/// Whether `object` shows mirrored: an odd number of the groups above it turn it over.
bool mirroredAbove(const platform::Object& object) {
    bool mirrored = false;
    for (const platform::Group* g = object.parent(); g; g = g->parent())
        if (g->xScale < 0) mirrored = !mirrored;
    return mirrored != (object.xScale < 0);
}

/// Whether `group` named a group once and that group has been removed since (a handle that never named one has not).
bool removedSince(const Ref<Group>& group) {
    const std::weak_ptr<Group> none;
    const bool named = group.weak().owner_before(none) || none.owner_before(group.weak());
    return named && !group.exists();
}

/// Builds the view of `path` into `container`; a view that no screen folder defines opens the shared board.
void insertView(const std::string& path, JumpParams params, const Ref<Group>& container) {
    const auto* views = client().provided<JumpViews>();
    const auto* build = views ? views->find(path) : nullptr;
    if (!build || !*build) {
        openScreen({.name = path, .mode = ScreenMode::Overlay, .onClose = params.callBackFunc});
        return;
    }
    if (!params.gParent.exists()) params.gParent = container;
    auto view = (*build)(params);
    auto target = container;
    // Views that place themselves (the credits store) are already in the container.
    if (auto v = view.lock(); v && target && v->parent() != target.get()) target->insert(v);
    // A view shows as it would on its own: on right-to-left screens it mirrors itself (or a group of it), and
    // inside a container that shows mirrored already (the main map's view) that would turn it back, its texts
    // backwards. So it is turned over once more there.
    if (auto* v = view.get(); v && target && mirroredAbove(*target)) {
        v->x = toolkit::ui().SCREEN_W() - v->x;
        v->xScale = -v->xScale;
    }
}

/// `insertView` once a data request has answered. A container that went while the request was under way (the player
/// left that screen) takes nothing: the view would have gone with it, and built now it would stand alone on top of
/// the next screen.
void insertAnswered(const std::string& path, JumpParams params, const Ref<Group>& container) {
    if (!removedSince(container)) insertView(path, std::move(params), container);
}

// ---- Guarded rules: the system's unlock rule holds.

void guardedScene(int id, const JumpEntry& e) {
    JumpParams params = e.params.value_or(JumpParams{});
    if (id == ALLIANCEWAR_SCENE) params.lastSceneName = "mainScene";
    fetch(e, [path = e.path, params](std::any) { changeScene(path, params); });
}

void guardedOverlay(int id, JumpEntry e, const JumpParams& caller, const std::optional<MainTask>& task) {
    fetch(e, [id, e, caller, task](std::any answer) mutable {
        JumpParams params = e.params.value_or(JumpParams{});
        if (id == MARRIAGE_SCENE) {
            JumpParams only;
            if (const auto* a = std::any_cast<modules::MarriageQueryAnswer>(&answer))
                only.animationList = a->animationList;
            return showOverlay(e.path, std::move(only));
        }
        if (id == WIVE_SCENE && task && std::ranges::count(kBeautyShowTasks, task->MainTaskId)) params.isShow = true;
        showOverlay(e.path, merged(std::move(params), caller));
    });
}

void guardedView(int id, const JumpEntry& e, const JumpParams& caller) {
    Ref<Group> container = viewOf(currentScene());
    if (auto overlay = viewOf(shownOverlay()))
        container = overlay;
    else if (caller.gParent.exists())
        container = caller.gParent;
    fetch(e, [id, path = e.path, caller, container](std::any answer) {
        JumpParams params;
        if (id == ENTRANCE) {
            params.callBackFunc = caller.callBackFunc;
            params.roomId = caller.roomId;
            params.listener = caller.listener;
        }
        params.respond = std::move(answer);
        insertAnswered(path, std::move(params), container);
    });
}

// ---- Free rules: no unlock rule.

void freeScene(const JumpEntry& e, const JumpParams& caller) {
    auto params = merged(e.params.value_or(JumpParams{}), caller);
    fetch(e, [path = e.path, params](std::any) { changeScene(path, params); });
}

void freeOverlay(const JumpEntry& e, const JumpParams& caller, const std::optional<MainTask>& task) {
    if (e.queryDataFun) {
        auto params = callerOrEntry(caller, e);
        return fetch(e, [path = e.path, params](std::any) { showOverlay(path, params); });
    }
    showOverlay(e.path, withMainTask(callerOrEntry(caller, e), task));
}

void rankings() {
    // The cross-server entrance and the rankings' own data come with the rankings module; their screens stand as
    // boards until then.
    if (frame::mod<session::DataMod>().getTbData<std::int64_t>("IsCrossRankOpen") == 1) {
        openScreen({.name = "rankingScene.rankEntranceDialog", .mode = ScreenMode::Overlay});
        return;
    }
    showOverlay("scene.rankingScene.rankingScene", {.close = [] {
                    toolkit::common::RedBallEvent e;
                    e.key = "ranking";
                    client().events().dispatchEvent("updateRedBall", e);
                }});
}

void residence(const JumpEntry& e, const JumpParams& caller, const std::optional<MainTask>& task) {
    auto container = containerFor(caller, Pick::ParentWins);
    auto params = withMainTask(callerOrEntry(caller, e), task);
    if (frame::mod<session::CompatibleMod>().getIsCompatible("levy_10003"))
        return insertView(e.path, params, container);
    // `insertAnswered` drops the view when the container went meanwhile.
    frame::mod<modules::ManageAssetsMod>().requireWarBuff(
        {[path = e.path, params, container] { insertAnswered(path, params, container); }, Owner::forever()});
}

void freeView(int id, const JumpEntry& e, const JumpParams& caller, const std::optional<MainTask>& task) {
    switch (id) {
        case RANKENTRANCE_DIALOG:
            return rankings();
        case MANAGEASSETS_DIALOG:
            return residence(e, caller, task);
        case STORE_SCENE: {
            auto container = containerFor(caller, Pick::OverlayOnly);
            return fetch(e, [path = e.path, caller, container](std::any) { insertAnswered(path, caller, container); });
        }
        case SIGN_SCENE:
        case CASHGIFT:
        case INSTANCECREDITS_DIALOG: {
            auto container = containerFor(caller, Pick::OverlayWins);
            return fetch(e, [id, path = e.path, caller, container](std::any answer) {
                JumpParams params = id == CASHGIFT ? caller : JumpParams{};
                if (id == SIGN_SCENE) params.respond = std::move(answer);
                if (id == INSTANCECREDITS_DIALOG) {
                    params.callBackFunc = caller.callBackFunc;
                    if (const auto* a = std::any_cast<json::value>(&answer)) {
                        const auto shop = fromJson<CreditsAnswer>(*a);
                        params.score = shop.RoleScore;
                        params.itemLeft = shop.ItemList;
                    }
                }
                insertAnswered(path, std::move(params), container);
            });
        }
        default:  // the residence, the ministers and the bag
            return insertView(e.path, withMainTask(callerOrEntry(caller, e), task),
                              containerFor(caller, Pick::ParentWins));
    }
}

}  // namespace

bool show(int jumpId, JumpParams params, std::optional<MainTask> mainTask) {
    const auto* found = entryOf(jumpId);
    if (!found) return false;
    const JumpEntry entry = *found;  // each jump works on its own copy
    if (entry.path == currentScene()) {
        client().log().print({"No need skip"});
        return false;
    }
    if (entry.sys_id) {
        if (!frame::mod<session::RoleMod>().unlockRule(*entry.sys_id).first) {
            toolkit::common::prompt(toolkit::ui().langFile("Public_Locked"));
            return false;
        }
        switch (entry.openType) {
            case OpenType::Scene:
                guardedScene(jumpId, entry);
                break;
            case OpenType::Overlay:
                guardedOverlay(jumpId, entry, params, mainTask);
                break;
            case OpenType::View:
                guardedView(jumpId, entry, params);
                break;
        }
        return true;
    }
    switch (entry.openType) {
        case OpenType::Scene:
            freeScene(entry, params);
            break;
        case OpenType::Overlay:
            freeOverlay(entry, params, mainTask);
            break;
        case OpenType::View:
            freeView(jumpId, entry, params, mainTask);
            break;
    }
    return true;
}

}  // namespace ost::gameUI::skipScene
