#pragma once
// How the figure builders make a skeletal figure: started by the player's switch, and replaced by the default
// figure when its skeleton cannot be read.

#include <string>

#include "platform/display/object.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::gameUI::gameUi {

/// The figure drawn when a figure's own skeleton is missing or damaged.
inline constexpr std::string_view kDefaultFigure = "role_1";

/// The figure `name` in `parent`, started by `start`; the default figure when that one cannot be read; nothing when
/// neither can or the client has no skeletal figures.
platform::Ref<toolkit::SkeletonFigure> figureOrDefault(platform::Parent parent, const std::string& name,
                                                       const toolkit::FigureStart& start);

}  // namespace ost::gameUI::gameUi
