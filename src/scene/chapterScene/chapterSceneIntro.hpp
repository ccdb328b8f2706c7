#pragma once
// The boss intro that the chapter map plays before the first boss duel after a chapter change: the boss and the
// player slide in from the two sides, a blast stamps between them, their names and strength appear, and a tap
// goes on to the duel.

#include <functional>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene {

/// The intro group, for the caller to insert. The back key is off until the tap that runs `done`; then the intro
/// removes itself.
platform::Ref<platform::Group> createBossIntro(std::function<void()> done);

}  // namespace ost::scene::chapterScene
