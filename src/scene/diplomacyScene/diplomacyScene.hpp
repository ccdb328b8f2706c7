#pragma once
// The friends-and-mail screen: a modal overlay with the friends' tabs and the mail tab, which holds the mail reader.
// The hub's bottom bar opens it once mail page 0 is held, and so does the announcements' mail jump.
//
// What callers may rely on:
// - The mail tab shows the mail that the mail module holds when the tab is built; page 0 must have been asked for.
// - The back button and the device back key close the overlay and then run `backListener`.
// - Friends, contacts and chats belong to the chat feature, which this client does not have yet: their tabs say so.

#include <functional>
#include <optional>

#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}

namespace ost::scene::diplomacyScene {

struct DiplomacyParams {
    std::optional<int> showTabIndex;  ///< from 1; absent: the mail tab
    std::function<void()> backListener;
};

class DiplomacyScene : public platform::SceneWith<DiplomacyParams> {
public:
    static constexpr const char* kName = "scene.diplomacyScene.diplomacyScene";
    /// The tabs in order: friends, then mail.
    static constexpr int kFriendsTab = 1, kMailTab = 2;

protected:
    void onCreate(platform::Group& view) override;
};

/// Builds the screen's content into `view`; `close` leaves it.
void buildDiplomacy(platform::Group& view, const DiplomacyParams& params, std::function<void()> close);

/// Defines the overlay and enters it in the screen catalogue.
void defineDiplomacyScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::diplomacyScene
