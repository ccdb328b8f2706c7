#include "platform/display/screen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/gl_driver.hpp"
#include "platform/display/object.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::platform {

namespace {

// A window fitted to the desktop takes this share of its usable height (and never more of its width).
constexpr double kDesktopShare = 0.9;
// Without a desktop to measure: the design area at half size.
constexpr double kFallbackScale = 0.5;

/// Uniform scale of the design width; on screens taller than the design's ratio the content grows in height, on
/// wider ones bars appear at the sides.
Letterbox fitContent(Size design, int drawableWidth, int drawableHeight, int windowWidth) {
    Letterbox lb;
    lb.drawableWidth = std::max(drawableWidth, 1);
    lb.drawableHeight = std::max(drawableHeight, 1);
    const double taller = design.width * lb.drawableHeight / lb.drawableWidth;
    lb.content = {design.width, std::max(design.height, taller)};
    lb.scale = std::min(lb.drawableWidth / lb.content.width, lb.drawableHeight / lb.content.height);
    lb.offset = {(lb.drawableWidth - lb.content.width * lb.scale) / 2,
                 (lb.drawableHeight - lb.content.height * lb.scale) / 2};
    lb.pointsToPixels = windowWidth > 0 ? double(lb.drawableWidth) / windowWidth : 1;
    return lb;
}

/// The window size in points: the given one, else the design's ratio fitted to the usable desktop.
void windowSize(const ScreenOptions& o, int& w, int& h) {
    if (o.pixelWidth > 0 && o.pixelHeight > 0) {
        w = o.pixelWidth, h = o.pixelHeight;
        return;
    }
    const double ratio = o.content.width / o.content.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        w = int(o.content.width * kFallbackScale), h = int(o.content.height * kFallbackScale);
        return;
    }
    double height = usable.h * kDesktopShare, width = height * ratio;
    if (width > usable.w * kDesktopShare) width = usable.w * kDesktopShare, height = width / ratio;
    w = int(std::lround(width)), h = int(std::lround(height));
}

class SdlScreen final : public Screen {
public:
    explicit SdlScreen(const ScreenOptions& options);
    ~SdlScreen() override;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    const Letterbox& letterbox() const override { return letterbox_; }
    void resized() override;
    void draw(const Stage& stage) override;
    std::string readPixels() const override;
    bool savePng(const std::string& path) const override;
    TextureSource& textures() override { return *renderer_; }
    Capturer* capturer() override { return renderer_.get(); }
    std::uint32_t windowId() const override { return options_.offscreen ? 0 : SDL_GetWindowID(window_); }

private:
    void close();

    ScreenOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // Frames are drawn here (rows top first; a stencil buffer while a clip is drawn) and copied to the window, so that
    // a frame can be read back at any time.
    std::unique_ptr<RenderTarget> frame_;
    Letterbox letterbox_;
};

SdlScreen::SdlScreen(const ScreenOptions& options) : options_(options) {
    presetRasteriserThreads();  // the driver reads it when it opens, with the window's first GL
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int w = 0, h = 0;
    windowSize(options_, w, h);
    if (options_.offscreen) options_.pixelWidth = w, options_.pixelHeight = h;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options_.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.offscreen ? 1 : w, options_.offscreen ? 1 : h, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string why = SDL_GetError();
        close();
        throw std::runtime_error("no GL ES 3 context: " + why);
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (const auto* renderer = glGetString(GL_RENDERER))
        settleRasteriserThreads(reinterpret_cast<const char*>(renderer));
    if (!options_.offscreen) SDL_GL_SetSwapInterval(1);
    try {
        renderer_ = std::make_unique<Renderer>(Folders(options_.folders));
        resized();
    } catch (...) {
        close();
        throw;
    }
}

SdlScreen::~SdlScreen() { close(); }

void SdlScreen::close() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    frame_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr, window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlScreen::resized() {
    int dw = options_.pixelWidth, dh = options_.pixelHeight, pw = dw;
    if (!options_.offscreen) {
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        int ph = 0;
        SDL_GetWindowSize(window_, &pw, &ph);
    }
    letterbox_ = fitContent(options_.content, dw, dh, pw);
    renderer_->forgetFrame();  // a new size, or a window shown again: what it showed is gone
    if (!frame_ || frame_->width != letterbox_.drawableWidth || frame_->height != letterbox_.drawableHeight) {
        SDL_GL_MakeCurrent(window_, context_);
        frame_ = RenderTarget::make(letterbox_.drawableWidth, letterbox_.drawableHeight);
    }
}

void SdlScreen::draw(const Stage& stage) {
    SDL_GL_MakeCurrent(window_, context_);
    if (!options_.offscreen) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        if (dw != letterbox_.drawableWidth || dh != letterbox_.drawableHeight) resized();
    }
    // A frame that would draw what the window shows already is neither drawn nor presented again.
    if (!renderer_->drawFrame(*stage.rootPtr(), frame_->fbo, letterbox_, stage.timeMs())) return;
    if (options_.offscreen) return;
    const int w = frame_->width, h = frame_->height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);  // the window's rows run bottom-up
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

std::string SdlScreen::readPixels() const {
    SDL_GL_MakeCurrent(window_, context_);
    std::string rgba(std::size_t(frame_->width) * std::size_t(frame_->height) * 4, '\0');
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame_->width, frame_->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return rgba;
}

bool SdlScreen::savePng(const std::string& path) const {
    std::string rgba = readPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), frame_->width, frame_->height, 32,
                                                              frame_->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

std::unique_ptr<Screen> openScreen(const ScreenOptions& options) { return std::make_unique<SdlScreen>(options); }

}  // namespace ost::platform
