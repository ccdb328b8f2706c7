/*
 * Builds a skeletal figure in two attempts: the named one first, then the default one if the first
 * cannot be read. Both go through `tryFigure`, which logs a `SkeletonError` and turns it into an
 * empty result; other exceptions pass through to the caller.
 */
#include "gameUI/gameUi/figuresSkeleton.hpp"

#include "platform/skeleton/atlas.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {

platform::Ref<toolkit::SkeletonFigure> tryFigure(toolkit::SkeletonAnim& skeletons, const platform::Parent& parent,
                                                 const std::string& name, const toolkit::FigureStart& start) {
    try {
        auto fig = skeletons.newFigure(parent, {.atlasFile = name});
        skeletons.startFigure(*fig, start);
        return fig;
    } catch (const platform::SkeletonError& e) {
        toolkit::ui().client().log().print({"figure unreadable", json::value(name), json::value(e.what())});
        return {};
    }
}

}  // namespace

platform::Ref<toolkit::SkeletonFigure> figureOrDefault(platform::Parent parent, const std::string& name,
                                                       const toolkit::FigureStart& start) {
    auto* skeletons = toolkit::ui().client().provided<toolkit::SkeletonAnim>();
    if (!skeletons) return {};
    if (auto fig = tryFigure(*skeletons, parent, name, start)) return fig;
    // The retry keeps the start options except the skin, which was chosen for the named figure and
    // need not exist on the default one.
    toolkit::FigureStart plain = start;
    plain.skin.reset();
    return tryFigure(*skeletons, parent, std::string(kDefaultFigure), plain);
}

}  // namespace ost::gameUI::gameUi
