#pragma once
// The hub's notice steps of the entry pop-up queue, run on the arrival from the login road: the announcements (asked
// for once per login), then the cash gift, the unverified payment and the leftover items, each reading the notice
// record that the announcement step keeps with the notice module.

#include <functional>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::placeMap::noticeSteps {

/// Asks for the announcements unless this login has; keeps the notice record and shows the announcement dialog in
/// `scene` when the answer has announcements, else goes on.
frame::Queue::Step announcements(platform::Ref<platform::Group> scene);
/// The open cash gift, once a login when the login record asks for it (`ShowCashView` 1).
frame::Queue::Step cashGift();
/// The unverified payment of the kept answer.
frame::Queue::Step unverified();
/// The leftover items of the kept record.
frame::Queue::Step leftoverItems();

/// The four in order.
void addAll(frame::Queue& queue, platform::Ref<platform::Group> scene);

}  // namespace ost::scene::placeMap::noticeSteps
