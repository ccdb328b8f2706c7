#include "standin/universalPictures.hpp"

#include <cairo.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace ost::standin {

namespace {

constexpr std::string_view kPrefix = "activity/props/", kSuffix = ".png";
constexpr int kSide = 124;
constexpr std::int64_t kFirst = 10000, kLast = 20000;  ///< universal ids lie strictly between

cairo_status_t appendPng(void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::optional<std::int64_t> itemIdOf(std::string_view rest) {
    if (!rest.starts_with(kPrefix) || !rest.ends_with(kSuffix)) return std::nullopt;
    const auto digits = rest.substr(kPrefix.size(), rest.size() - kPrefix.size() - kSuffix.size());
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || end != digits.data() + digits.size() || id <= kFirst || id >= kLast) return std::nullopt;
    return id;
}

bool isItem(const Tables& tables, std::int64_t id) {
    for (const auto& row : tables.rows("TcItem")) {
        const auto* fields = row.if_object();
        const auto* value = fields ? fields->if_contains("Id") : nullptr;
        if (value && value->is_int64() && value->as_int64() == id) return true;
    }
    return false;
}

// A gold coin whose inner disc takes a hue of its own from the id, with the id's last digits on it.
std::string drawCoin(std::int64_t id) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    const double c = kSide / 2.0;
    cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.66, 0.22);
    cairo_fill(cr);
    const double hue = double((id * 47) % 360) / 60;
    const double f = hue - std::floor(hue);
    const double rgb[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
    const auto& tint = rgb[int(hue) % 6];
    cairo_arc(cr, c, c, c - 16, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.25 + 0.5 * tint[0], 0.2 + 0.45 * tint[1], 0.15 + 0.45 * tint[2]);
    cairo_fill(cr);
    const std::string mark = std::to_string(id % 1000);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, mark.c_str(), &ext);
    cairo_move_to(cr, c - ext.width / 2 - ext.x_bearing, c - ext.height / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 0.98, 0.94, 0.82);
    cairo_show_text(cr, mark.c_str());
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendPng, &png);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace

std::optional<std::string> universalItemPicture(std::string_view rest, const Tables& tables) {
    const auto id = itemIdOf(rest);
    if (!id || !isItem(tables, *id)) return std::nullopt;
    return drawCoin(*id);
}

}  // namespace ost::standin
