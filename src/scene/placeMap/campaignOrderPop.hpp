#pragma once
// The campaign-order pop-up: where the campaign order (item 512) is used, shown as four illustrated places in four
// tabs (the pier, the hunting grounds, the campaign, the alliance instance) with a tip line that names the item. The
// main task board opens it instead of a jump while the task asks the player to use the order. It has no action of
// its own and stays until its close button or the back key.

#include "platform/display/object.hpp"

namespace ost::scene::placeMap::campaignOrderPop {

inline constexpr const char* kName = "scene.placeMap.zhengZhanLingPop";
inline constexpr std::int64_t kCampaignOrder = 512;

/// Builds the pop-up into `parent` on its first tab; returns its popup box.
platform::Ref<platform::Group> new_(platform::Group& parent);

/// Shows tab `index` (1 to 4) of a pop-up that `new_` built; nothing for any other group.
void selectTab(platform::Group& popup, int index);

}  // namespace ost::scene::placeMap::campaignOrderPop
