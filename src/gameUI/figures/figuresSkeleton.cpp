/*
 * Supplies skeletal figures and frame sprites to the builders and turns an unreadable figure into
 * a default one. An object lent by the launcher is preferred; otherwise a session module creates
 * its own on first request and keeps it for later calls. Figure building passes through one
 * guarded attempt for the requested name and, if that fails, a second for the default.
 */
#include "gameUI/figures/figuresSkeleton.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/module.hpp"
#include "platform/display/stage.hpp"
#include "platform/skeleton/atlas.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {

/// The session's own figures and sprites, when the launcher lends none.
class FigureMotionMod : public frame::Module {
public:
    // The stage's textures are dereferenced here, so the stage must have them. figureOrDefault
    // checks this before it asks for the skeletons.
    toolkit::SkeletonAnim& skeletons() {
        if (!skeletons_) {
            auto& ui = toolkit::ui();
            skeletons_ = std::make_unique<toolkit::SkeletonAnim>(toolkit::SkeletonAnimServices{
                .folders = client().folders(), .textures = *ui.stage().textures(), .scheduler = ui.scheduler()});
        }
        return *skeletons_;
    }
    toolkit::MySprite& sprites() {
        if (!sprites_) {
            auto& ui = toolkit::ui();
            sprites_ = std::make_unique<toolkit::MySprite>(ui.stage(), ui.scheduler(), client().folders());
        }
        return *sprites_;
    }

private:
    // Both stay empty until first use. Once made they are never replaced, so the references handed
    // out hold as long as the module lives.
    std::unique_ptr<toolkit::SkeletonAnim> skeletons_;
    std::unique_ptr<toolkit::MySprite> sprites_;
};

// Both loading and starting are guarded. A skeleton error is logged with the figure's name and
// becomes an empty handle; other exceptions pass through to the caller.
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

toolkit::SkeletonAnim& skeletonAnim() {
    auto& client = toolkit::ui().client();
    if (auto* lent = client.provided<toolkit::SkeletonAnim>()) return *lent;
    return client.mod<FigureMotionMod>().skeletons();
}

toolkit::MySprite& mySprite() {
    auto& client = toolkit::ui().client();
    if (auto* lent = client.provided<toolkit::MySprite>()) return *lent;
    return client.mod<FigureMotionMod>().sprites();
}

// Callers must expect an empty handle, since the default figure can fail as well.
platform::Ref<toolkit::SkeletonFigure> figureOrDefault(platform::Parent parent, const std::string& name,
                                                       const toolkit::FigureStart& start) {
    // A stage that draws nothing has no textures to load pages into: no figure either.
    if (!toolkit::ui().client().provided<toolkit::SkeletonAnim>() && !toolkit::ui().stage().textures()) return {};
    auto& skeletons = skeletonAnim();
    if (auto fig = tryFigure(skeletons, parent, name, start)) return fig;
    // The skin was chosen for the requested figure, so it is dropped for the default one; the
    // other start settings are kept.
    toolkit::FigureStart plain = start;
    plain.skin.reset();
    return tryFigure(skeletons, parent, std::string(kDefaultFigure), plain);
}

}  // namespace ost::gameUI::gameUi
