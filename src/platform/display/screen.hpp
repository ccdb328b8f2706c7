#pragma once
// The surface that the stage is drawn on: a real window, or an offscreen target for tests and the driver.

#include <cstdint>
#include <memory>
#include <string>

#include "base/geometry.hpp"
#include "platform/display/texture_source.hpp"
#include "platform/files/folders.hpp"

namespace ost::platform {

class Stage;
class Capturer;

struct ScreenOptions {
    std::string title = "Ostravel";
    Size content{750, 1334};  ///< design content area; the height grows on screens taller than its ratio
    int pixelWidth = 0;       ///< window size in screen points; 0: fitted to the desktop
    int pixelHeight = 0;
    bool offscreen = false;  ///< no window: render to an offscreen target of pixelWidth x pixelHeight
    Folders::Roots folders;  ///< where pictures are loaded from
};

/// How content coordinates map to the drawable: uniform scale, centred, with bars on the long sides. Objects may draw
/// and take touches in the bars too (the visible content rectangle extends beyond the design area there).
struct Letterbox {
    Size content;           ///< the content size in use (750 wide; height per screen ratio)
    int drawableWidth = 0;  ///< in device pixels (high-density screens have more than points)
    int drawableHeight = 0;
    double scale = 1;           ///< device pixels per content unit
    Vec2 offset;                ///< device pixel position of content (0, 0)
    double pointsToPixels = 1;  ///< device pixels per window point (for mouse and touch coordinates)

    Vec2 pixelsToContent(Vec2 px) const { return {(px.x - offset.x) / scale, (px.y - offset.y) / scale}; }
    Vec2 contentToPixels(Vec2 c) const { return {c.x * scale + offset.x, c.y * scale + offset.y}; }
    Rect visibleContent() const {
        return {pixelsToContent({0, 0}).x, pixelsToContent({0, 0}).y,
                pixelsToContent({double(drawableWidth), double(drawableHeight)}).x,
                pixelsToContent({double(drawableWidth), double(drawableHeight)}).y};
    }
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual const Letterbox& letterbox() const = 0;
    /// Recomputes the letterbox after the window changed size.
    virtual void resized() = 0;
    /// Draws the stage and presents it.
    virtual void draw(const Stage& stage) = 0;
    /// The RGBA pixels of the last drawn frame, top row first, drawableWidth x drawableHeight.
    virtual std::string readPixels() const = 0;
    /// Writes the last drawn frame as a PNG file; false on failure.
    virtual bool savePng(const std::string& path) const = 0;
    virtual TextureSource& textures() = 0;
    /// Renders objects into pictures (snapshots); null when the screen cannot.
    virtual Capturer* capturer() { return nullptr; }
    /// The window's SDL id, 0 when offscreen.
    virtual std::uint32_t windowId() const = 0;
};

/// Opens a window (or an offscreen target) with a GL ES context. Throws std::runtime_error when no GL context can be
/// made.
std::unique_ptr<Screen> openScreen(const ScreenOptions& options);

}  // namespace ost::platform
