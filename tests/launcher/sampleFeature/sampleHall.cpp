/*
 * Registers a small hall feature with the client's registries and counts what the client then does
 * with it. The building and the hub button both lead to the one jump id, whose entry fetches its
 * data and names the screen to open as an overlay. The screen can also be opened from the
 * catalogue, which brings its own parameters. The screen, the jump's fetch and the login handler
 * write to one log that the client keeps, so the counts outlast a closed screen.
 */
#include "launcher/sampleFeature/sampleHall.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/registries/buildings.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::sampleHall {
namespace {

/// The hall: a plain screen with its title.
class SampleHallScene : public platform::SceneWith<gameUI::skipScene::JumpParams> {
public:
    explicit SampleHallScene(frame::Client& client) : client_(client) {}
    // The count rises with each build of the view, so opening the hall again after it was hidden
    // counts twice.
    void onCreate(platform::Group& view) override {
        ++client_.lasting<SampleHallLog>().opened;
        client_.reLib().newText({.parent = view, .text = "Sample hall", .x = 375, .y = 600, .fontSize = 30});
    }

private:
    frame::Client& client_;
};

}  // namespace
}  // namespace ost::sampleHall

namespace ost::features {

void sampleHall(frame::FeatureRegistry& registry) {
    using namespace ost::sampleHall;
    // The callbacks below keep a reference to this client, not to the registry, so the client must
    // outlive them while the registry may go once the registration is done.
    auto& client = registry.client();
    registry.scenes().define(kScreen, [&client] { return std::make_unique<SampleHallScene>(client); });
    // The sample parameters are made anew by the callback, so an opening from the catalogue does
    // not depend on an earlier jump.
    registry.catalogue().add<gameUI::skipScene::JumpParams>(kScreen, frame::ScreenKind::Overlay,
                                                            [] { return gameUI::skipScene::JumpParams{}; });

    registry.get<gameUI::JumpTable>().add(kJumpId, "SAMPLE_HALL",
                                          {.path = kScreen,
                                           .openType = gameUI::skipScene::OpenType::Overlay,
                                           .desc = "sample hall",
                                           .queryDataFun =
                                               [&client](std::function<void(std::any)> done) {
                                                   // Counts the fetch and answers at once with an empty
                                                   // std::any, as the hall needs no data.
                                                   ++client.lasting<SampleHallLog>().requests;
                                                   done({});
                                               },
                                           .params = gameUI::skipScene::JumpParams{.openType = 2}});

    // The outline is a square of 120 by 120 given as x, y pairs. Order 12 puts the hall behind the
    // game's own ten buildings, and the constant true of the hint lights its marker from the
    // start.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = kNameKey,
                 .img_id = 14,
                 .txtPos = {1108, 700},
                 .imgPos = {1108, 720},
                 .vertices = scene::placeMap::polygon({0, 0, 120, 0, 120, 120, 0, 120}),
                 .red_name = kRedPoint},
         .order = 12,
         .onTap = [](scene::MapHost&) { gameUI::skipScene::show(kJumpId); },
         .hint = [] { return true; }});

    registry.get<scene::HubButtons>().add(scene::HubColumn::Left, [](scene::placeMap::TopActivityDialog&) {
        return scene::placeMap::ActivityEntry{.btn_name = "sampleHall",
                                              .img_url = "welfare",
                                              .name = "Hall",
                                              .listener = [] { gameUI::skipScene::show(kJumpId); },
                                              .create = [] { return true; }};
    });

    // Stores the key it is handed, so a test can see both that the handler ran and how often.
    registry.get<session::LoginTimeHandlers>().add(
        kLoginKey, [&client](const std::string& key) { client.lasting<SampleHallLog>().loginKeys.push_back(key); });
}

}  // namespace ost::features
