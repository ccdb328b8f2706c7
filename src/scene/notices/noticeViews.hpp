#pragma once
// How the hub's notices reach the economy's views that other screen folders build: the cash-gift view, the recharge
// view. A view that a folder registered in the jump router's `JumpViews` is inserted into the hub's upper layer;
// otherwise the view is opened by name, which shows the shared board while nobody has built it. Either way
// `backListener` runs when the player leaves it.

#include <functional>
#include <string>

#include "platform/display/object.hpp"

namespace ost::scene::placeMap {

/// The upper layer of the current scene when it is the main map; else `fallback`.
platform::Ref<platform::Group> hubUpperLayer(platform::Ref<platform::Group> fallback);

/// Opens the view `name` in `layer` with `backListener` as its close and back listener.
void openNoticeView(const std::string& name, platform::Ref<platform::Group> layer, std::function<void()> backListener);

}  // namespace ost::scene::placeMap
