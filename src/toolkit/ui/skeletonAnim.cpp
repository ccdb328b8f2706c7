/*
 * Finds a figure's atlas, pages and skeleton file among patches, downloads and app resources, and
 * steps its animation on the scheduler's frames. `jsonSource` settles the skeleton path at once
 * but hands the atlas over as a callback, which picks its pages through `loadAtlas` and `appPage`.
 * Figures made by `newFigure` share one data cache. `startFigure` sets animation and skin before
 * it draws the pose, and `play` leaves the figure to `cycle`, whose phases pass the measured time
 * on through `step_`.
 */
#include "toolkit/ui/skeletonAnim.hpp"

#include <array>

#include "platform/display/texture_source.hpp"

namespace ost::toolkit {

using platform::BaseDir;

namespace {

constexpr std::array<std::string_view, 11> kLoginPages{
    "lazhu.png",        "loading_effect_1.png", "loading_effect_2.png", "loading_effect_3.png", "loading_effect_4.png",
    "loardingking.png", "logo_ar.png",          "logo_en1.png",         "logo_en2.png",         "logo_ru_1.png",
    "logo_ru_2.png"};
constexpr std::string_view kLoginFolder = "assets/login/skeleton/";
constexpr std::string_view kPageFolder = "assets/skeleton/";
constexpr int kCyclePhases = 3;

}  // namespace

SkeletonFigure::SkeletonFigure(platform::Stage& stage, std::shared_ptr<platform::SkeletonCache> cache,
                               const platform::SkeletonSource& source, platform::Scheduler& scheduler)
    : SkeletonView(stage, std::move(cache), source), scheduler_(&scheduler) {}

void SkeletonFigure::setAnimation(int track, std::string_view name, bool loop) {
    removeAnimation();
    SkeletonView::setAnimation(track, name, loop);
}

// Poses first, so the figure has a size before the first cycle ends. A figure without a scheduler,
// or one that no longer exists, gets no stepping. The frame callback captures `this`, which is why
// it is registered with `owner()`.
void SkeletonFigure::play() {
    removeAnimation();
    show(0);
    if (scheduler_ && exists()) stepping_ = scheduler_->everyFrame([this](double ms) { cycle(ms); }, owner());
}

void SkeletonFigure::removeAnimation() {
    pauseAnumation();
    // Keeps the time spent standing still out of the next measured step; otherwise the figure
    // would jump ahead by the whole pause.
    started_ = false;
}

void SkeletonFigure::pauseAnumation() {
    if (scheduler_ && stepping_) scheduler_->removeEveryFrame(stepping_);
    // The empty token makes `isStepping` false and lets a second stop do nothing.
    stepping_ = {};
}

// The work of one step spread over three frames: measure the time, advance the state, redraw.
void SkeletonFigure::cycle(double frameMs) {
    switch (++phase_) {
        case 1: {
            const double now = frameMs * 0.001;
            if (!started_) {
                lastCycle_ = now;
                started_ = true;
            }
            // With cycles measured at 1000 ms and 1050 ms the first step is 0 and the second 0.05
            // s; at speed 2 the next phase then advances the state by 0.1 s.
            step_ = now - lastCycle_;
            lastCycle_ = now;
            break;
        }
        case 2:
            advance(step_ * speed());
            break;
        default:
            redraw();
            phase_ = 0;
            break;
    }
    static_assert(kCyclePhases == 3);
}

bool SkeletonAnim::isLoginPage(std::string_view page) {
    for (auto p : kLoginPages)
        if (p == page) return true;
    return false;
}

// "lazhu.png" gives "assets/login/skeleton/lazhu.png"; a name outside the list, say "hero.png",
// gives "assets/skeleton/hero.png". The match is exact, case and extension included.
std::string SkeletonAnim::pagePath(std::string_view page) {
    return std::string(isLoginPage(page) ? kLoginFolder : kPageFolder) + std::string(page);
}

SkeletonAnim::SkeletonAnim(SkeletonAnimServices services)
    : services_(services), cache_(std::make_shared<platform::SkeletonCache>(services.folders)) {}

platform::TexturePtr SkeletonAnim::appPage(const std::string& page) const {
    const std::string path = pagePath(page);
    // The store is asked by the path the page has in the app; a patched page lies under its hash
    // in the documents folder.
    if (services_.patches)
        if (auto hash = services_.patches->imageLoader(path))
            return services_.textures.load(std::string(frame::PatchLoader::kDirName) + *hash, BaseDir::Documents);
    return services_.textures.load(path, BaseDir::Resource);
}

// The first atlas text found: the patch store, the download folder, the app's resources. A downloaded atlas takes
// its pages from the download folder; the others from the patch store, else the app.
std::shared_ptr<platform::TextureAtlas> SkeletonAnim::loadAtlas(const SkeletonViewOptions& o) const {
    const platform::PageLoader fromApp = [this](const std::string& page) { return appPage(page); };
    if (services_.patches)
        if (auto text = services_.patches->atlasLoader("sprite.atlas." + o.atlasFile))
            return platform::TextureAtlas::parse(*text, fromApp);
    if (o.skeletonUrl)
        if (auto text = services_.folders.read(*o.skeletonUrl + o.atlasFile + ".atlas", BaseDir::Documents))
            return platform::TextureAtlas::parse(
                *text, platform::pagesIn(services_.textures, *o.skeletonUrl, BaseDir::Documents));
    return platform::readAtlasFile(services_.folders, "sprite/atlas/" + o.atlasFile + ".atlas", BaseDir::Resource,
                                   fromApp);
}

// The skeleton file is found on its own: a patched one wins even over a download folder.
platform::SkeletonSource SkeletonAnim::jsonSource(const SkeletonViewOptions& o) const {
    const std::string name = o.jsonName.value_or(o.atlasFile);
    platform::SkeletonSource source;
    source.scale = o.scale;
    // The callback holds its own copy of the options but only a pointer to this object, so the
    // `SkeletonAnim` must outlive any source whose atlas may still be read.
    source.atlas = [this, o] { return loadAtlas(o); };
    if (services_.patches)
        if (auto patched = services_.patches->jsonLoader("configs.skeleton." + name)) {
            source.jsonPath = std::string(frame::PatchLoader::kDirName) + patched->hash;
            source.jsonFolder = BaseDir::Documents;
            source.jsonText = patched->bytes;
            return source;
        }
    if (o.skeletonUrl && services_.folders.exists(*o.skeletonUrl + name + ".json", BaseDir::Documents)) {
        source.jsonPath = *o.skeletonUrl + name + ".json";
        source.jsonFolder = BaseDir::Documents;
        return source;
    }
    source.jsonPath = "configs/skeleton/" + name + ".json";
    return source;
}

platform::Ref<SkeletonFigure> SkeletonAnim::newFigure(platform::Parent parent, const SkeletonViewOptions& options) {
    auto figure = platform::create<SkeletonFigure>(parent, cache_, jsonSource(options), services_.scheduler);
    figure->setSpeed(options.speed);
    figure->lockColor = options.lockColor;
    return figure;
}

void SkeletonAnim::startFigure(SkeletonFigure& figure, const FigureStart& start) const {
    figure.setAnimation(0, start.animation, true);
    // The skin is set before the pose below is drawn, so that drawing already wears it.
    if (start.skin) figure.setSkin(*start.skin);
    if (start.isSkeleton && ISOPENSKELETON)
        figure.play();
    else
        figure.show(0);
}

}  // namespace ost::toolkit
