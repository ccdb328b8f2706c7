#pragma once
// The team screens of the team activities (the pirate fleet and the horse race): the team hall, team creation,
// My Team with its applications, the invitations received and the invitation of friends. Every screen reads its
// activity through the entry `aIndex` (1 fleet, 2 horse race) of the registry of team activities and sends its
// team actions through `teamCallActionFunc`, so that the activity's hint handler sees every answer. Each screen is
// the shared list board inserted into `parent`; it removes itself by its back button or the back key.

#include <cstdint>
#include <functional>

#include "base/json.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::teamPanels {

/// What My Team's main button hands to its `beginListener`: removes My Team without its close listener.
using RemoveScreen = std::function<void()>;
using BeginListener = std::function<void(RemoveScreen)>;

struct TeamCreateOptions {
    platform::Ref<platform::Group> parent;  ///< required
    int aIndex = 0;                         ///< required
    std::function<void()> closeListener;    ///< after a successful creation
};
/// The creation panel: name, power requirement (fleet only), declaration and the open-recruitment check box.
platform::Ref<gameUi::ListBoard> teamCreate(TeamCreateOptions options);

struct TeamListOptions {
    platform::Ref<platform::Group> parent;  ///< required
    int aIndex = 0;                         ///< required
    int openType = 1;                       ///< 1 the team hall with join controls; else the browsing form
    std::function<void()> refreshListener;  ///< My Team's close listener after a hand-over
    BeginListener beginListener;
    bool isShowPower = false;
};
/// Sends the first page and shows the hall; in the award period only prompts.
void teamList(TeamListOptions options);

struct MyTeamOptions {
    platform::Ref<platform::Group> parent;  ///< required
    int aIndex = 0;                         ///< required
    std::function<void()> closeListener;
    BeginListener beginListener;
    bool noPullData = false;  ///< true: drawn at once from the stored team
};
void myTeam(MyTeamOptions options);

struct InviteDialogOptions {
    platform::Ref<platform::Group> parent;  ///< required
    json::value teamId;                     ///< required
    int aIndex = 0;                         ///< required
    std::int64_t memberCount = 0;           ///< members when opened
    std::int64_t remainJoinCount = -1;
    json::array data;  ///< the friends `List` of 12813
};
void inviteFriendsAndAlliesDialog(InviteDialogOptions options);

struct InviteListOptions {
    platform::Ref<platform::Group> parent;  ///< required
    json::value respond;                    ///< the answer of 12818
    int aIndex = 0;                         ///< required
};
void inviteList(InviteListOptions options);

/// The floating invite icons of the hub, one a team kind, shown while the red-point poll names its kind in
/// `TeamInvite`; a tap lists the invitations. The listener ends with `gAcitve`.
void createInviteIcon(const platform::Ref<platform::Group>& gAcitve);

/// The icons' names, by kind: "teamInvite<kind>".
std::string inviteIconName(std::int64_t activityType);

}  // namespace ost::gameUI::teamPanels
