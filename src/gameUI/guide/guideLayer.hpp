#pragma once
// The drawing of one guide record: the darkened screen with its hole, the touch blocker that lets only the hole
// through, the bubble with its text and illustration, the finger, the ring or frame around the hole, and the arrows
// that point a stray touch back to the hole.

#include <functional>
#include <vector>

#include "base/geometry.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::guide {

/// The hole of a record in the unmirrored frame: its centre, size and shape; w = h = 0 when it has none.
struct Hole {
    double cx = 0, cy = 0, w = 0, h = 0;
    bool circle = false;
};
Hole holeOf(const GuideStep& record);
/// Whether a point (unmirrored) falls through the hole to the control beneath. Points on the edge do not.
bool letsThrough(const Hole& hole, Vec2 p);
/// The finger's point: `fingerXY`, else the hole's centre.
Vec2 fingerOf(const GuideStep& record);

/// Builds the record's step group into `layer`; `onTap` runs when a tap record is released.
platform::Ref<platform::Group> drawStep(platform::Group& layer, const GuideStep& record, std::function<void()> onTap);

/// The bubble of a record with its text and illustration, added to the step group.
void addBubble(platform::Group& step, const GuideStep& record);

struct MultiRectOptions {
    std::vector<GuideStrip> multiRect;
    double maskAlpha = 0.8;
};
/// Darkened strips, each with its own rectangular hole and frame; the caller inserts the group.
platform::Ref<platform::Group> createMultiRectMask(const MultiRectOptions& options);

/// Three arrows from `from` towards `to` inside `group`, replacing arrows still under way.
void createShowDirection(platform::Group& group, Vec2 from, Vec2 to);

}  // namespace ost::gameUI::guide
