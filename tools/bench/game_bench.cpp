#include "tools/bench/game_bench.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/gl_driver.hpp"
#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture_source.hpp"
#include "platform/render/renderer.hpp"
#include "standin/actions/activities.hpp"
#include "standin/standin.hpp"
#include "standin/store.hpp"
#include "tools/bench/allocations.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::bench {

namespace {

/// Frames that the empty window draws before its memory is read: the rasteriser's threads and buffers, and the
/// plain program, are made by the first ones.
constexpr int kEmptyFrames = 10;
/// Frames of both kinds drawn before the measured ones, so that the first draws of the picture do not count.
constexpr int kWarmFrames = 30;
/// Frames left to the login's queue for its next notice, and the most notices that a login shows.
constexpr int kNoticeFrames = 60, kMostNotices = 40;
constexpr const char* kPicture = "assets/unpack/bg/place_map/map/bg1.jpg";

double sinceMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

/// The renderer's pictures, each held once it has been loaded; everything else passes straight through.
class KeptPictures final : public platform::TextureSource {
public:
    explicit KeptPictures(platform::TextureSource& inner) : inner_(inner) {}
    platform::TexturePtr load(std::string_view path, platform::BaseDir dir) override {
        auto texture = inner_.load(path, dir);
        if (texture) kept_.try_emplace(texture->key(), texture);
        return texture;
    }
    platform::TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override {
        return inner_.fromPixels(rgba, width, height, std::move(key));
    }
    bool readPixels(std::string_view path, platform::BaseDir dir, std::string& rgba, int& width, int& height) override {
        return inner_.readPixels(path, dir, rgba, width, height);
    }

private:
    platform::TextureSource& inner_;
    std::unordered_map<std::string, platform::TexturePtr> kept_;  ///< by the file they came from
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

std::filesystem::path resources() {
    std::error_code ec;
    const auto program = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : program.parent_path().parent_path() / "resources";
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

GameBench::GameBench(Pictures pictures) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::loadGlDriver();
    std::string error;
    auto settings =
        frame::launchSettings({.settingsFile = OST_DEMO_SETTINGS, .size = frame::WindowSize{450, 800}}, error);
    if (!settings) throw std::runtime_error(error);
    settings_ = std::move(*settings);
    server_ = std::make_unique<standin::StandIn>(standin::StandInOptions{});
    drive::DrivenGame::moveLoopbackHosts(settings_.hosts, server_->port());
    server_->withStore([](standin::Store& store) { store.setNewRolesPastTutorial(true); });
    roots_ = platform::Folders::defaultRoots(resources());
    platform_ = platform::openPlatform({.content = {750, 1334},
                                        .pixelWidth = settings_.window.width,
                                        .pixelHeight = settings_.window.height,
                                        .offscreen = true,
                                        .folders = roots_});
    for (int i = 0; i < kEmptyFrames; ++i) platform_->step();
    glFinish();
    emptyMb_ = residentMb();
    if (pictures == Pictures::Kept) {
        kept_ = std::make_unique<KeptPictures>(platform_->screen()->textures());
        platform_->stage().setTextures(kept_.get());
    }
    catalogue_ = std::make_unique<drive::GameCatalogue>();
    driver_ = std::make_unique<drive::Driver>(*platform_, *catalogue_, quiet_);
    game_ = std::make_unique<drive::DrivenGame>(*platform_, *driver_, *catalogue_, settings_, roots_, false);
    driver_->login();
    driver_->until("Campaign");
    renderer().timeGl(true);
}

GameBench::~GameBench() {
    // The game goes first: its objects hold pictures of the kept ones, which the platform's screen made.
    game_.reset();
    driver_.reset();
    platform_->stage().setTextures(&platform_->screen()->textures());
}

platform::Renderer& GameBench::renderer() { return static_cast<platform::Renderer&>(platform_->screen()->textures()); }

double GameBench::ownStep() {
    const double cpu = platform::GlClock::threadMs(), gl = renderer().glMs();
    driver_->step();
    return (platform::GlClock::threadMs() - cpu) - (renderer().glMs() - gl);
}

void GameBench::runEveryActivity() {
    const auto rid = frame::Client::current()->runtime().rid;
    if (!rid) throw std::runtime_error("no role is signed in");
    server_->withStore([&](standin::Store& store) {
        json::object windows;
        for (const auto& name : standin::actions::activityWindows::names()) windows[name] = "running";
        store.setFeatureState(*rid, "activityWindows", windows);
    });
    driver_->login();
    driver_->until("Campaign");
    closeLoginNotices();
}

void GameBench::closeLoginNotices() {
    // Every notice of the login's queue (the announcements, each running activity's notice) is closed by the back
    // key, one after the other, as a player leaves them; on the bare map the key asks whether to quit, and a second
    // press answers no.
    driver_->step(kNoticeFrames);
    for (int i = 0; i < kMostNotices; ++i) {
        const bool bare = driver_->quitConfirmArea && driver_->quitConfirmArea();
        driver_->back();
        driver_->step(kNoticeFrames);
        if (bare) return;
    }
    throw std::runtime_error("the login's notices did not end");
}

Frames GameBench::measure(int count) {
    auto& stage = platform_->stage();
    auto picture = platform::create<platform::Image>(platform::Parent(stage.root()), kPicture, Size{750, 1334});
    picture->anchorX = 0, picture->anchorY = 0;
    picture->isVisible = false;
    Frames frames;
    for (int i = 0; i < kWarmFrames + count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t stretches = renderer().glStretches(), allocated = threadAllocations();
        const double own = ownStep();
        const double timed = double(renderer().glStretches() - stretches);
        const double allocations = double(threadAllocations() - allocated);
        glFinish();
        const double whole = sinceMs(start), draws = renderer().lastFrame().drawCalls;
        const double plain = pictureFrame(*picture);
        if (i < kWarmFrames) continue;
        frames.drawCalls.push_back(draws);
        frames.glStretches.push_back(timed);
        frames.allocations.push_back(allocations);
        frames.own.push_back(own);
        frames.whole.push_back(whole);
        frames.picture.push_back(plain);
    }
    picture.remove();
    return frames;
}

double GameBench::pictureFrame(platform::Image& picture) {
    auto& stage = platform_->stage();
    std::vector<std::pair<std::shared_ptr<platform::Object>, bool>> shown;
    for (const auto& child : stage.root().children()) shown.emplace_back(child, std::exchange(child->isVisible, false));
    picture.isVisible = true;
    const auto start = std::chrono::steady_clock::now();
    platform_->screen()->draw(stage);
    glFinish();
    const double ms = sinceMs(start);
    for (auto& [child, visible] : shown) child->isVisible = visible;
    picture.isVisible = false;
    return ms;
}

}  // namespace ost::bench
