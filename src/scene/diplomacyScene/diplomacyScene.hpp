#pragma once
// The friends-and-mail screen: a modal overlay with three tabs, the mail (the mail reader), the friends (friends,
// requests and the black list) and the contacts (the customer service and the recent contacts). The hub's bottom
// bar opens it once mail page 0 or the friends' home is held, and so does the announcements' mail jump.
//
// What callers may rely on:
// - The mail tab shows the mail that the mail module holds when the tab is built; page 0 must have been asked for.
// - With the friend feature closed on the server (`isFriendClose`) or not yet unlocked, only the mail tab stands.
// - The back button and the device back key close the overlay and then run `backListener`.
// - While the diplomacy guide shows its first record, the screen leads it on over its three tabs to its end.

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
    bool isFriendClose = false;  ///< the friends' home was refused: the mail alone
};

class DiplomacyScene : public platform::SceneWith<DiplomacyParams> {
public:
    static constexpr const char* kName = "scene.diplomacyScene.diplomacyScene";
    /// The tabs in order: mail, friends, contacts.
    static constexpr int kMailTab = 1, kFriendsTab = 2, kContactsTab = 3;

protected:
    void onCreate(platform::Group& view) override;
};

/// Builds the screen's content into `view`; `close` leaves it.
void buildDiplomacy(platform::Group& view, const DiplomacyParams& params, std::function<void()> close);

/// Defines the overlay and enters it in the screen catalogue.
void defineDiplomacyScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::diplomacyScene
