#pragma once
// Handing a touch over from a control to the scrolling view around it.
//
// A button inside a scroll view takes the touch when the finger goes down on it. Once the finger has moved more than
// `kHandOverDistance` from where it went down, the button offers the touch to its enclosing views, nearest first; a
// view that scrolls along the way the finger moved takes it over (the stage focus for that touch moves to the view,
// which goes on dragging from there) and the button gives up its press. A finger that goes down on a button while
// the view around it still moves only stops the view, as on a phone: the view claims that touch from the start.

#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::platform {

/// How far (content units, on either axis) a finger moves before a control hands its touch over.
inline constexpr double kHandOverDistance = 10;

/// A view that can take over a touch that began on one of its descendants.
class TouchTaker {
public:
    virtual ~TouchTaker() = default;
    /// Takes over the touch of `e` (a "moved" event) when the view can scroll along the finger's way from its start:
    /// the view then holds the stage focus for the touch and hears its further events. True when taken.
    virtual bool takeFocus(const TouchEvent& e) = 0;
    /// Takes a touch that is just beginning on a descendant when the view would rather have it (it is still moving).
    /// True when taken; the view then holds the stage focus for the touch.
    virtual bool claimTouch(const TouchEvent& e) = 0;
};

/// Offers the touch to the enclosing takers of `object`, nearest first, until one takes it. True when one did.
bool handOverTouch(const Object& object, const TouchEvent& e);

/// Offers a beginning touch to the enclosing takers of `object`, nearest first. True when one claimed it: the
/// control then leaves the touch alone.
bool claimedByTaker(const Object& object, const TouchEvent& e);

/// Whether the finger of `e` has moved far enough from its start to be handed over.
bool movedPastHandOver(const TouchEvent& e);

}  // namespace ost::platform
