#include "paint/draw.hpp"

#include <fontconfig/fontconfig.h>
#include <jpeglib.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ost::paint {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr const char* kLabelFont = "Noto Sans CJK SC Bold";
constexpr int kJpegQuality = 92;
/// How long the release of the font caches waits for the font map to go.
constexpr auto kFontMapRelease = std::chrono::seconds(5);

struct Layout {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
    PangoRectangle ink{}, logical{};
};

Layout makeLayout(cairo_t* cr, const std::string& text, const char* family, double size) {
    Layout out{std::unique_ptr<PangoLayout, decltype(&g_object_unref)>(pango_cairo_create_layout(cr), g_object_unref)};
    PangoFontDescription* font = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(out.layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(out.layout.get(), text.c_str(), -1);
    pango_layout_get_pixel_extents(out.layout.get(), &out.ink, &out.logical);
    return out;
}

}  // namespace

Surface::Surface(int width, int height)
    : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(s_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a surface");
}

std::uint32_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    cairo_surface_flush(s_.get());
    const auto* row = cairo_image_surface_get_data(s_.get()) + y * cairo_image_surface_get_stride(s_.get());
    std::uint32_t v = 0;
    std::memcpy(&v, row + 4 * x, 4);
    return v;
}

FontCaches::~FontCaches() {
    // The font library starts fontconfig on a worker of its own and sorts fonts on others, which hold the default font
    // map (and with it the fonts) until they are done: under load that outlasts a short drawing. The caches are
    // released once the start-up has ended and the map is finalized, wherever its last reference goes; resetting them
    // under live fonts or a running start-up aborts in the drawing libraries. A map still held after a while keeps
    // them instead.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map));  // waits for the start-up
    auto gone = std::make_shared<std::atomic<bool>>(false);
    g_object_set_qdata_full(G_OBJECT(map), g_quark_from_static_string("ost-paint-font-caches"),
                            new std::shared_ptr<std::atomic<bool>>(gone), [](gpointer data) {
                                auto* flag = static_cast<std::shared_ptr<std::atomic<bool>>*>(data);
                                (*flag)->store(true);
                                delete flag;
                            });
    pango_cairo_font_map_set_default(nullptr);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + kFontMapRelease;
    while (!gone->load() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!gone->load()) return;
    cairo_debug_reset_static_data();
    FcFini();
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Rgb> stops, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const double n = static_cast<double>(stops.size() - 1);
    double i = 0;
    for (const Rgb& c : stops) cairo_pattern_add_color_stop_rgba(p, n > 0 ? i++ / n : 0, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void diamond(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r, cy);
    cairo_close_path(cr);
    fillVertical(cr, cy - r, cy + r, {kGoldLight, kGold, kGoldDark});
    setColor(cr, kGoldDark, 0.9);
    cairo_set_line_width(cr, std::max(0.6, r / 5));
    cairo_stroke(cr);
}

void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size) {
    if (emoji.empty() || size <= 0) return;
    // Measure at a reference size, then scale so the ink (not the line box) fills the square.
    constexpr double kRef = 100;
    Layout l = makeLayout(cr, emoji, kEmojiFont, kRef);
    const double side = std::max(l.ink.width, l.ink.height);
    if (side <= 0) return;
    const double k = size / side;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, -(l.ink.x + l.ink.width / 2.0), -(l.ink.y + l.ink.height / 2.0));
    pango_cairo_show_layout(cr, l.layout.get());
    cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double w, double h, Rgb ink, double maxSize,
               bool outline) {
    if (text.empty()) return;
    double size = std::min(maxSize, h * 0.62);
    Layout l = makeLayout(cr, text, kLabelFont, size);
    if (l.logical.width > w * 0.86 && l.logical.width > 0) {
        size *= w * 0.86 / l.logical.width;
        l = makeLayout(cr, text, kLabelFont, size);
    }
    cairo_save(cr);
    cairo_move_to(cr, x + (w - l.logical.width) / 2.0 - l.logical.x, y + (h - l.logical.height) / 2.0 - l.logical.y);
    pango_cairo_layout_path(cr, l.layout.get());
    if (outline) {  // a dark rim around light ink, a light one around dark ink
        const bool darkInk = 0.3 * ink.r + 0.59 * ink.g + 0.11 * ink.b < 0.5;
        setColor(cr, darkInk ? kGoldLight : kWoodDark, darkInk ? 0.6 : 0.85);
        cairo_set_line_width(cr, std::max(1.5, size / 9));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawLettering(cairo_t* cr, const std::string& text, double w, double h, Rgb ink) {
    if (text.empty()) return;
    // One size for every glyph of a set: the one at which the widest rimmed digit fills the frame.
    constexpr double kRef = 100;
    const Layout ref = makeLayout(cr, "8", kLabelFont, kRef);
    int widest = 0;
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        widest = std::max(widest, makeLayout(cr, digit, kLabelFont, kRef).ink.width);
    if (widest <= 0 || ref.ink.height <= 0) return;
    // The widest digit with its rim (a ninth of the size) takes nine tenths of the frame: digits set one frame apart
    // stand as close as the letters of a word.
    constexpr double kRimShare = 1.0 / 9, kFill = 0.9;
    const double size = std::min(w * kFill / (double(widest) / kRef + kRimShare), kRef * h * 0.74 / ref.ink.height);
    const double rim = std::max(1.5, size * kRimShare);
    const Layout l = makeLayout(cr, text, kLabelFont, size), eight = makeLayout(cr, "8", kLabelFont, size);
    cairo_save(cr);
    // Centred by its own ink across, standing on the line of the "8" so that a dot sits low and a minus in the middle.
    cairo_move_to(cr, (w - l.ink.width) / 2.0 - l.ink.x, (h - eight.ink.height) / 2.0 - eight.ink.y);
    pango_cairo_layout_path(cr, l.layout.get());
    const bool darkInk = 0.3 * ink.r + 0.59 * ink.g + 0.11 * ink.b < 0.5;
    setColor(cr, darkInk ? kGoldLight : kWoodDark, darkInk ? 0.6 : 0.85);
    cairo_set_line_width(cr, rim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

Surface stretchNine(const Surface& proto, Insets in, int w, int h) {
    Surface out(w, h);
    cairo_surface_flush(proto.get());
    const auto* src = cairo_image_surface_get_data(proto.get());
    auto* dst = cairo_image_surface_get_data(out.get());
    const int ss = cairo_image_surface_get_stride(proto.get()), ds = cairo_image_surface_get_stride(out.get());
    const auto map = [](int v, int lo, int hi, int target, int source) {
        if (v < lo) return v;
        if (v >= target - hi) return v - (target - source);
        return lo;  // the stretchable band repeats its first line
    };
    for (int y = 0; y < h; ++y) {
        const int sy = map(y, in.top, in.bottom, h, proto.height());
        for (int x = 0; x < w; ++x) {
            const int sx = map(x, in.left, in.right, w, proto.width());
            std::memcpy(dst + y * ds + 4 * x, src + sy * ss + 4 * sx, 4);
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string encodePng(const Surface& s) {
    std::string out;
    if (cairo_surface_write_to_png_stream(s.get(), appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return out;
}

std::string encodeJpeg(const Surface& s) {
    cairo_surface_flush(s.get());
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(s.width());
    info.image_height = static_cast<JDIMENSION>(s.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(s.width()) * 3);
    const auto* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            std::uint32_t v = 0;
            std::memcpy(&v, data + y * stride + 4 * x, 4);  // premultiplied: already flattened on black
            row[3 * x] = (v >> 16) & 0xff;
            row[3 * x + 1] = (v >> 8) & 0xff;
            row[3 * x + 2] = v & 0xff;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

}  // namespace

std::string encodePicture(const Surface& s, const std::string& path) {
    const auto ext = fs::path(path).extension().string();
    return ext == ".jpg" || ext == ".jpeg" ? encodeJpeg(s) : encodePng(s);
}

}  // namespace ost::paint
