#pragma once
// How the builders reach skeletal figures and sprites, and how they make a figure: started by the player's switch,
// and replaced by the default figure when its skeleton cannot be read.

#include <string>

#include "platform/display/object.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::gameUI::gameUi {

/// The figure drawn when a figure's own skeleton is missing or damaged.
inline constexpr std::string_view kDefaultFigure = "role_1";

/// The skeletal figures of the client: the ones the launcher lends (which carry the player's motion switch), else a
/// set of the session's own over the toolkit's stage, made on first use.
toolkit::SkeletonAnim& skeletonAnim();
/// The frame-animation sprites, found the same way.
toolkit::MySprite& mySprite();

/// The figure `name` in `parent`, started by `start`; the default figure when that one cannot be read; nothing when
/// neither can.
platform::Ref<toolkit::SkeletonFigure> figureOrDefault(platform::Parent parent, const std::string& name,
                                                       const toolkit::FigureStart& start);

}  // namespace ost::gameUI::gameUi
