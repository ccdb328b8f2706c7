#pragma once
// The friends' pages of the diplomacy screen, in the shared list's rows.
//
// - The friends page has its own strip: the friend list (with the search by ID that sends a request, and the count
//   against the friend limit), the requests that wait (accept or refuse) and the black list (with its limit; each
//   row can be taken off it). A head opens that player's card, which adds, black-lists and reports.
// - The contacts page lists the customer service first, then the recent contacts and the teams' chats with their
//   last line; a contact opens the private chat with that player, and can be dropped from the list.
//
// What callers may rely on:
// - Each page asks the server for its list when it is shown and draws again when the answer comes; an answer that
//   arrives after the page has gone changes nothing.
// - `leave` closes the diplomacy screen before the chat dialog opens over the map; cards and questions stand in
//   `host`, the screen's view, above its tabs.

#include <functional>

#include "platform/display/object.hpp"

namespace ost::scene::diplomacyScene {

/// The sub-tabs of the friends page, from 1.
inline constexpr int kFriendList = 1, kRequestList = 2, kBlackList = 3;

/// Builds the friends page into `parent`, its strip `top` below the parent's top.
platform::Ref<platform::Group> newFriendsPage(platform::Group& parent, double top, platform::Ref<platform::Group> host,
                                              std::function<void()> leave);
/// Shows the friends page again: the list of its sub-tab is asked for anew.
void refreshFriendsPage(platform::Group& page);

/// Builds the contacts page into `parent`, its list `top` below the parent's top.
platform::Ref<platform::Group> newContactsPage(platform::Group& parent, double top, platform::Ref<platform::Group> host,
                                               std::function<void()> leave);
/// Shows the contacts page again from the friends' home (18121).
void refreshContactsPage(platform::Group& page);

}  // namespace ost::scene::diplomacyScene
