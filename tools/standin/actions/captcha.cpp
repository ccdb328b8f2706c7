// The image captcha: a fetch draws four digits as a PNG and keeps them under a fresh captcha id; a verify checks
// the typed answer once, and a wrong answer asks for a new image (stat 1900).

#include <cairo.h>

#include <cmath>
#include <string>

#include "base/crypto.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions {
namespace {

constexpr int kWidth = 260, kHeight = 80, kDigits = 4;
constexpr int kWrongAnswer = 1900;

std::string codeKey(const std::string& codeId) { return "captcha:" + codeId; }

cairo_status_t appendPng(void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Digits on parchment, each tilted a little, under a few dark-red strokes.
std::string drawCaptcha(const std::string& digits) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.96, 0.91, 0.80);
    cairo_paint(cr);
    const std::string noise = crypto::randomBytes(kDigits * 2 + 12);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 46);
    for (int i = 0; i < kDigits; ++i) {
        const double tilt = (static_cast<unsigned char>(noise[i]) % 50 - 25) / 100.0;
        cairo_save(cr);
        cairo_move_to(cr, 30 + i * 55, 58 + static_cast<unsigned char>(noise[kDigits + i]) % 10);
        cairo_rotate(cr, tilt);
        cairo_set_source_rgb(cr, 0.25, 0.15, 0.08);
        const char glyph[2] = {digits[static_cast<std::size_t>(i)], '\0'};
        cairo_show_text(cr, glyph);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 0.55, 0.1, 0.1, 0.7);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        const auto at = [&](int k) { return static_cast<unsigned char>(noise[kDigits * 2 + i * 4 + k]); };
        cairo_move_to(cr, at(0) % kWidth, at(1) % kHeight);
        cairo_line_to(cr, at(2) % kWidth, at(3) % kHeight);
        cairo_stroke(cr);
    }
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendPng, &png);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return png;
}

// 1920
json::object fetch(Call& call) {
    const std::string codeId = randomHex(8);
    const std::string digits = call.store.issueCode(codeKey(codeId), call.now, kDigits);
    return {{"stat", 1}, {"code_id", codeId}, {"code", crypto::base64Encode(drawCaptcha(digits))}};
}

// 1921: each image allows one try.
json::object verify(Call& call) {
    const std::string key = codeKey(call.text("code_id"));
    const bool good = call.store.takeCode(key, call.text("verify"), call.now);
    call.store.forgetCode(key);
    if (good) return {{"stat", 1}};
    return {{"stat", kWrongAnswer}, {"Info", call.say("验证失败", "The answer is wrong.")}};
}

}  // namespace

void captcha(Registry& registry) {
    registry.action("captcha", "1920", fetch);
    registry.action("captcha", "1921", verify);
}

}  // namespace ost::standin::actions
