#pragma once
// How clearly a text reads on what is drawn beneath it, measured on a drawn frame as the contrast ratio of text
// counts it: the text's own colour against the typical shade of the other pixels of its bounds (a text covers less of
// its box than what lies beneath it). A gradient fill counts by its weaker end.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/display/screen.hpp"
#include "platform/text/text.hpp"

namespace ost::test {

/// Text reads clearly at this ratio or more.
inline constexpr double kLeastContrast = 4.5;

/// The relative luminance of a colour, as the contrast ratio of text counts it.
inline double luminance(double r, double g, double b) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
inline double luminance(const unsigned char* p) { return luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0); }
inline double luminance(const Color& c) { return luminance(c.r, c.g, c.b); }

inline double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

/// A frame read back from a screen, in device pixels (RGBA, top row first).
struct DrawnFrame {
    std::string pixels;
    platform::Letterbox box;

    const unsigned char* at(int x, int y) const {
        x = std::clamp(x, 0, box.drawableWidth - 1), y = std::clamp(y, 0, box.drawableHeight - 1);
        return reinterpret_cast<const unsigned char*>(pixels.data()) +
               (std::size_t(y) * std::size_t(box.drawableWidth) + std::size_t(x)) * 4;
    }
};

/// The shade of what lies beneath a text of luminance `ink` within `bounds` (content units): the median luminance of
/// the pixels there that are not the text's own colour, so that a gradient or a band beneath counts by what covers
/// most of the box. -1 when the box holds no pixel; `ink` itself when nearly every pixel is the text's colour (the
/// text does not stand out at all).
inline double shadeBeneath(const DrawnFrame& f, const Rect& bounds, double ink) {
    const Vec2 lo = f.box.contentToPixels({bounds.xMin, bounds.yMin}),
               hi = f.box.contentToPixels({bounds.xMax, bounds.yMax});
    const int x0 = int(std::floor(lo.x)), y0 = int(std::floor(lo.y)), x1 = int(std::ceil(hi.x)),
              y1 = int(std::ceil(hi.y));
    constexpr double kSameInk = 0.02, kLeastBeneath = 0.1;
    std::vector<double> beneath;
    std::size_t all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const double l = luminance(f.at(x, y));
            if (std::abs(l - ink) > kSameInk) beneath.push_back(l);
        }
    if (all == 0) return -1;
    if (double(beneath.size()) < kLeastBeneath * double(all)) return ink;
    const auto middle = beneath.begin() + std::ptrdiff_t(beneath.size() / 2);
    std::nth_element(beneath.begin(), middle, beneath.end());
    return *middle;
}

/// The contrast of a text of colour `ink` drawn within `bounds`; 0 when the bounds hold no pixel.
inline double contrastOf(const DrawnFrame& f, const Rect& bounds, const Color& ink) {
    const double shade = shadeBeneath(f, bounds, luminance(ink));
    return shade < 0 ? 0 : contrastRatio(luminance(ink), shade);
}

/// The contrast of `text` within `bounds` on the frame; 0 when they hold no pixel.
inline double contrastOf(const DrawnFrame& f, const platform::Text& text, const Rect& bounds) {
    const auto& fill = text.fill();
    if (!fill.gradient) return contrastOf(f, bounds, fill.color);
    return std::min(contrastOf(f, bounds, fill.gradient->from), contrastOf(f, bounds, fill.gradient->to));
}

/// The contrast of `text` on the frame; 0 when its bounds hold no pixel.
inline double contrastOf(const DrawnFrame& f, const platform::Text& text) {
    return contrastOf(f, text, text.contentBounds());
}

/// The weakest contrast along `text`, measured in slices about a glyph wide: a text that lies partly on a dark and
/// partly on a light picture reads only as well as its worst part.
inline double leastContrastAlong(const DrawnFrame& f, const platform::Text& text) {
    const Rect b = text.contentBounds();
    const double width = b.xMax - b.xMin, height = b.yMax - b.yMin;
    if (width <= 0 || height <= 0) return 0;
    const int slices = std::max(1, int(std::lround(width / (0.6 * height))));
    double least = contrastOf(f, text, b);
    for (int i = 0; i < slices; ++i)
        least = std::min(
            least,
            contrastOf(f, text, {b.xMin + width * i / slices, b.yMin, b.xMin + width * (i + 1) / slices, b.yMax}));
    return least;
}

/// The contrast within `bounds` as drawn, knowing nothing of the text's colour: the median shade of the box against
/// the shade farthest from it that a few pixels reach (the ink of the glyphs); 0 for an empty box.
inline double drawnContrastIn(const DrawnFrame& f, const Rect& bounds) {
    const Vec2 lo = f.box.contentToPixels({bounds.xMin, bounds.yMin}),
               hi = f.box.contentToPixels({bounds.xMax, bounds.yMax});
    std::vector<double> shades;
    for (int y = int(std::floor(lo.y)); y < int(std::ceil(hi.y)); ++y)
        for (int x = int(std::floor(lo.x)); x < int(std::ceil(hi.x)); ++x) shades.push_back(luminance(f.at(x, y)));
    if (shades.empty()) return 0;
    auto sorted = shades;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    // The ink: the far end that at least one pixel in two hundred reaches, so that a stray pixel does not count.
    const std::size_t few = sorted.size() / 200;
    const double darkest = sorted[few], lightest = sorted[sorted.size() - 1 - few];
    return std::max(contrastRatio(median, darkest), contrastRatio(median, lightest));
}

}  // namespace ost::test
