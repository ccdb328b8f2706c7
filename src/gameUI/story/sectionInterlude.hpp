#pragma once
// The interlude before a section of the campaign: the battle screen, the one-key push and the attack on a boss
// castle call it before they go on.

#include "base/callback.hpp"
#include "gameUI/story/story.hpp"

namespace ost::gameUI::story {

/// Plays the current section's entry of "TcSectionInterlude" when the section has not shown it yet (its
/// `PlayAnimation` is 0), records it as seen with action 10204 once the dialogue ends, then runs `goOn`. A section
/// that has shown it, or has no entry, goes on at once (one without entry is still recorded as seen).
/// Returns the dialogue's layer while it plays, else an empty Ref: a caller that goes first removes it, which ends
/// the dialogue without going on.
platform::Ref<StoryLayer> playSectionInterlude(Callback<> goOn);

}  // namespace ost::gameUI::story
