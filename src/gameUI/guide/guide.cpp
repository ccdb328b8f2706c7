/*
 * Passes guide requests to the lent runner and answers questions about the guide from the root
 * group's layer. The layer decides whether a guide shows; the runner only tells which request it
 * is.
 */
#include "gameUI/guide/guide.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::guide {
namespace {

frame::Client& client() { return toolkit::ui().client(); }

}  // namespace

void createGuide(GuideRequest request) {
    if (const auto* runner = client().provided<GuideRunner>(); runner && runner->createGuide)
        runner->createGuide(std::move(request));
}

platform::Ref<platform::Group> layer() { return client().globalGroup().guideGroup; }

bool hasLayer() { return bool(layer()); }

const GuideRequest* shownRequest() {
    // Without a layer the runner is not asked, so `isShowing` is false too, whatever request the
    // runner may still hold.
    if (!hasLayer()) return nullptr;
    const auto* runner = client().provided<GuideRunner>();
    return runner && runner->shown ? runner->shown() : nullptr;
}

bool isShowing(std::string_view stepName) {
    const auto* request = shownRequest();
    return request && request->stepName == stepName;
}

void setLayerVisible(bool visible) {
    if (auto group = layer()) group->isVisible = visible;
}

void removeLayer() {
    auto& root = client().globalGroup();
    // The group leaves the display before its reference is dropped.
    root.guideGroup.remove();
    root.guideGroup.reset();
    root.isGuiding = false;
}

}  // namespace ost::gameUI::guide
