#pragma once
// Cairo and Pango helpers shared by the looks: owned surfaces, shapes, gradients, text and emoji, nine-patch
// stretching and encoding PNG or JPEG files.

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "paint/art.hpp"
#include "paint/palette.hpp"

namespace ost::paint {

/// An owned ARGB image surface.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(cairo_surface_t* adopted) : s_(adopted, cairo_surface_destroy) {}
    cairo_surface_t* get() const { return s_.get(); }
    int width() const { return cairo_image_surface_get_width(s_.get()); }
    int height() const { return cairo_image_surface_get_height(s_.get()); }
    /// Premultiplied ARGB of one pixel (0xAARRGGBB); (0) outside.
    std::uint32_t pixel(int x, int y) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s_;
};

/// An owned drawing context on a surface.
class Pen {
public:
    explicit Pen(const Surface& s) : cr_(cairo_create(s.get()), cairo_destroy) {}
    cairo_t* get() const { return cr_.get(); }
    operator cairo_t*() const { return cr_.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

/// Holds the fonts while drawing: when it ends it releases the caches of the font libraries, so that a leak check sees
/// only the tool's own memory. Drawing after it ended loads the fonts again.
class FontCaches {
public:
    FontCaches() = default;
    FontCaches(const FontCaches&) = delete;
    FontCaches& operator=(const FontCaches&) = delete;
    ~FontCaches();
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1);
/// Adds a rounded rectangle to the path; the radius shrinks to fit.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Fills the current path with a vertical gradient through the stops, top to bottom, keeping the path.
void fillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Rgb> stops, double alpha = 1);
/// A small gold diamond, the corner ornament of panels and frames.
void diamond(cairo_t* cr, double cx, double cy, double r);

/// Draws a colour emoji centred on (cx, cy), scaled so that its ink fits a square of `size`.
void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size);
/// Draws a bold label centred in the box, shrunk to fit its width, with a dark outline for contrast.
void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double w, double h, Rgb ink, double maxSize,
               bool outline = true);

/// Draws one glyph of a digit set (a digit, a sign) in a frame of w x h, rimmed, at the size at which the digits fill
/// the frame.
void drawLettering(cairo_t* cr, const std::string& text, double w, double h, Rgb ink);

/// Stretches a nine-patch prototype to w x h: corners copied, edges and middle scaled by repeating their centre.
Surface stretchNine(const Surface& proto, Insets in, int w, int h);

/// The bytes of a PNG, or of a JPEG (flattened on black) when the path ends in ".jpg" or ".jpeg".
std::string encodePicture(const Surface& s, const std::string& path);

}  // namespace ost::paint
