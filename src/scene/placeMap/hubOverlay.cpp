/*
 * Moves one display group between scenes in step with the two phases of a scene change. On "began"
 * the group is hidden and parked in the root group; on "ended" it is inserted into the new scene's
 * view, placed at the height in that scene's row and shown again. `sceneTable` decides which
 * scenes carry it.
 */
#include "scene/placeMap/hubOverlay.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"

namespace ost::scene::placeMap {

namespace {

constexpr std::string_view kLoginScene = "scene.login.loginScene";
constexpr std::string_view kCreateRoleScene = "scene.login.createRoleScene";

void moveInto(platform::Group& parent, const platform::Ref<platform::Group>& holder) {
    if (auto p = holder.lock()) parent.insert(p);
}

}  // namespace

const std::map<std::string, MainDialog::SceneRow, std::less<>>& MainDialog::sceneTable() {
    static const std::map<std::string, SceneRow, std::less<>> table{
        {"scene.placeMap.mainScene", {.y = 0, .isShowRole = true, .isShowBottom = true, .isShowTitle = true}},
        {"scene.governmentScene.governmentScene", {.y = 62, .isShowRole = true}},
    };
    return table;
}

void MainDialog::onCreate() {
    client().events().addEventListener<frame::SceneEvent>(
        "__scene", [this](frame::SceneEvent& e) { sceneChange(e); }, life_.owner());
}

void MainDialog::create() {
    group_ = platform::create<platform::Group>(platform::Parent(client().globalGroup().group()));
    group_->name = "mainDialog";
}

void MainDialog::insertToMainScene() {
    if (auto root = client().globalGroup().group()) moveInto(*root, group_);
}

void MainDialog::sceneChange(const frame::SceneEvent& e) {
    if (e.phase == "began") {
        // Before the first listed scene there is no holder to park.
        if (!group_) return;
        group_->isVisible = false;
        insertToMainScene();
        return;
    }
    if (e.phase != "ended") return;
    const auto row = sceneTable().find(e.curScene);
    // After an unlisted scene the holder stays parked and hidden until a listed one is reached.
    if (row == sceneTable().end()) return;
    // A listed scene reached before any holder exists gets one too, so the holder is never missing there.
    if (e.preScene == kLoginScene || e.preScene == kCreateRoleScene || !group_) create();
    auto view = client().reLib().sceneView(e.curScene);
    // Without a view the holder keeps its parent and visibility.
    if (!view) return;
    moveInto(*view, group_);
    group_->isVisible = true;
    group_->y = row->second.y;
}

}  // namespace ost::scene::placeMap
