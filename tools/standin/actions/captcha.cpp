// The image captcha: a fetch draws four digits as a PNG and keeps them under a fresh captcha id; a verify checks
// the typed answer once, and a wrong answer asks for a new image (stat 1900).

#include <cairo.h>

#include <cmath>
#include <string>

#include "base/codings.hpp"
#include "platform/crypto/crypto.hpp"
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

// Segments of a seven-segment digit as (x1, y1, x2, y2) in a 1 x 2 cell: top, upper right, lower right, bottom,
// lower left, upper left, middle. Drawn as strokes, so no font is needed.
constexpr double kSegments[7][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 2, 1, 2},
                                    {0, 1, 0, 2}, {0, 0, 0, 1}, {0, 1, 1, 1}};
// Which segments each digit lights, bit 0 the top.
constexpr unsigned kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
constexpr double kCellWidth = 22, kCellPitch = 55, kLeft = 35, kTop = 14;

void drawDigit(cairo_t* cr, char digit, double x, double y, double tilt) {
    const unsigned lit = kDigitSegments[(digit - '0') % 10];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.08);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        if ((lit >> i & 1u) == 0) continue;
        cairo_move_to(cr, kSegments[i][0] * kCellWidth, kSegments[i][1] * kCellWidth);
        cairo_line_to(cr, kSegments[i][2] * kCellWidth, kSegments[i][3] * kCellWidth);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Digits on parchment, each tilted and shifted a little, under a few dark-red strokes.
std::string drawCaptcha(const std::string& digits) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.96, 0.91, 0.80);
    cairo_paint(cr);
    const std::string noise = crypto::randomBytes(kDigits * 2 + 12);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(noise[i]); };
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const double tilt = (byte(i) % 40 - 20) / 100.0;
        drawDigit(cr, digits[i], kLeft + static_cast<double>(i) * kCellPitch, kTop + byte(kDigits + i) % 8, tilt);
    }
    cairo_set_source_rgba(cr, 0.55, 0.1, 0.1, 0.7);
    cairo_set_line_width(cr, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = kDigits * 2 + i * 4;
        cairo_move_to(cr, byte(at) % kWidth, byte(at + 1) % kHeight);
        cairo_line_to(cr, byte(at + 2) % kWidth, byte(at + 3) % kHeight);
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
