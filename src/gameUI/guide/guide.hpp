#pragma once
// The guide as the screens see it. A screen asks for one record of a guide chain with `createGuide`; the runner
// darkens the screen in the root group's guide layer, cuts a hole over the control to use and points at it. Whether
// a guide runs is whether that layer exists, and which one is the request it shows. The launcher lends the runner
// (`client.provide<GuideRunner>`); without one (a bare test client) requests show nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/guide/guideTable.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::guide {

inline constexpr const char* kNoviceGuide = "noviceGuide";
inline constexpr const char* kOtherGuide = "otherGuide";

/// One request of a screen, kept by the runner while its record shows.
struct GuideRequest {
    std::string guideType;  ///< kNoviceGuide or kOtherGuide: the group of the guide table
    std::string stepName;   ///< the chain within the group
    std::int64_t step = 1;  ///< the record to show; 0 reads as 1
    /// A chain given directly, used in place of the table's.
    std::optional<GuideChain> config;
    /// Replaces the shown record's hole: {x, y} or {x, y, w, h}.
    std::optional<std::vector<double>> rect;
    /// Called when a tap record ends the request; not when an `over` record ends the guide.
    std::function<void()> listener;
    /// Called once, the first time a tap moves on to a following tap record.
    std::function<void()> onlyTouchListener;
};

/// What the launcher lends: the runner's two operations.
struct GuideRunner {
    std::function<void(GuideRequest request)> createGuide;
    /// The request whose record shows now; nullptr when none.
    std::function<const GuideRequest*()> shown;
};

/// The pictures of other screens that a record may show beside its bubble. The launcher lends them; an empty one
/// leaves its picture out.
struct GuideIllustrations {
    /// The levy card of `kind` (1 to 3), made on the stage; the guide inserts and places it.
    std::function<platform::Ref<platform::Object>(int kind)> createAssetsGroup;
    /// A minister's attribute panel, built into `parent` around `posY`.
    std::function<void(platform::Group& parent, std::int64_t ministerId, int typ, double posY)> createAttrDetailDialog;
    /// A minister's skill panel, built into `parent` around `posY`.
    std::function<void(platform::Group& parent, std::int64_t ministerId, double posY)> createSkillDetailDialog;
};

/// Shows the requested record; nothing without a runner.
void createGuide(GuideRequest request);

/// The guide layer of the root group; empty when no guide shows.
platform::Ref<platform::Group> layer();
/// True while the guide layer exists (shown or hidden for a while).
bool hasLayer();
/// The request on the layer; nullptr when there is no layer.
const GuideRequest* shownRequest();
/// True while the layer shows a record of `stepName` (of any group).
bool isShowing(std::string_view stepName);
/// Hides the layer for a while, or shows it again; nothing without a layer.
void setLayerVisible(bool visible);
/// Takes the layer away and clears the root group's guide flag.
void removeLayer();

}  // namespace ost::gameUI::guide
