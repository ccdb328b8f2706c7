#include "platform/text/text_engine.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "base/utf8.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

namespace {

// Bounds the measurement cache; a fitting loop over a long text stays far below it, and a full cache starts over.
constexpr std::size_t kCacheLimit = 8192;
// Text textures are never larger than this many pixels a side; a longer text renders at a lower density.
constexpr double kMaxTexturePixels = 4096;

double fromPango(int units) { return double(units) / PANGO_SCALE; }

Rect fromPango(const PangoRectangle& r) {
    return {fromPango(r.x), fromPango(r.y), fromPango(r.x + r.width), fromPango(r.y + r.height)};
}

template <class T>
void appendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string cacheKey(const TextStyle& s) {
    std::string key = s.font.family;
    key += '\0';
    key += s.font.bold ? 'b' : 'r';
    appendBytes(key, s.size);
    appendBytes(key, s.wrapWidth);
    key += char('0' + int(s.align));
    key += s.text;
    return key;
}

// The simplified Chinese face sets its full-width question mark in the left half of its square, where it reads as
// the narrow ASCII sign, most of all at a line's end; the traditional Chinese face stands it in the middle, as every
// face does its other full-width signs. Both marks take the traditional face's forms, in every language: its own
// forms where the mark stands alone, its regional forms (chosen by language) beside Han characters.
constexpr std::string_view kCentredMarks[] = {"\xEF\xBC\x9F", "\xEF\xBC\x81"};  // ？ ！
constexpr const char* kCentredMarksFace = "Noto Sans CJK TC";
constexpr const char* kCentredMarksLanguage = "zh-tw";

void centreFullWidthMarks(PangoAttrList* attrs, std::string_view laid) {
    PangoLanguage* language = pango_language_from_string(kCentredMarksLanguage);
    for (const std::string_view mark : kCentredMarks)
        for (std::size_t at = laid.find(mark); at != std::string_view::npos; at = laid.find(mark, at + mark.size()))
            for (PangoAttribute* attr : {pango_attr_family_new(kCentredMarksFace), pango_attr_language_new(language)}) {
                attr->start_index = unsigned(at);
                attr->end_index = unsigned(at + mark.size());
                pango_attr_list_insert(attrs, attr);
            }
}

PangoAlignment pangoAlign(TextAlign a, bool swap) {
    switch (a) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return swap ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return swap ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

// Unhinted metrics and unrounded positions make a layout the same size at every scale.
void setScaleFreeOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

// Letters of the right-to-left scripts: Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms.
bool isRightToLeftLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The separators that join two numbers into one: a range, a date, a time, a fraction, a decimal or grouped number.
constexpr std::string_view kNumberJoiners[] = {"-", "\u2013", "~", ":", "/", ".", ","};

std::size_t joinerAt(std::string_view text, std::size_t at) {
    for (std::string_view j : kNumberJoiners)
        if (text.substr(at, j.size()) == j) return j.size();
    return 0;
}

// The length of the dash with a space on each side that writes a range between two numbers at `at` ("12/31 -
// 01/03"), or 0. Its spaces and dash take the line's direction, so that a right-to-left line reads the range from
// its right: the first date stands there, as an Arabic reader meets it first.
std::size_t spacedRangeAt(std::string_view text, std::size_t at) {
    for (std::string_view dash : {std::string_view(" - "), std::string_view(" \u2013 ")})
        if (text.substr(at, dash.size()) == dash && at + dash.size() < text.size() && isDigit(text[at + dash.size()]))
            return dash.size();
    return 0;
}

/// Whether `text` writes a range between two numbers with a spaced dash.
bool hasSpacedRange(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at)
        if (isDigit(text[at - 1]) && spacedRangeAt(text, at) > 0) return true;
    return false;
}

constexpr std::string_view kIsolateLeftToRight = "\u2066", kPopIsolate = "\u2069", kRightToLeftMark = "\u200F";

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of a unit written against a number's last digit at `at` ("40.080K", "2.5M", "30s"): Latin letters up to
// a space, a mark or the text's end. Letters that run on into digits ("5v5") join two numbers and are no unit.
std::size_t unitAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isAsciiLetter(text[end])) ++end;
    if (end < text.size() && isDigit(text[end])) return 0;
    return end - at;
}

// "+5067", "-15", "+2.5", "+10%", "+40K": a sign, digits (with stops or commas) and perhaps a per-cent sign or a
// unit, nothing more.
bool isSignedNumber(std::string_view text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-') || !isDigit(text[1])) return false;
    std::size_t end = text.size();
    if (text.back() == '%') --end;
    while (end > 2 && isAsciiLetter(text[end - 1])) --end;
    for (std::size_t i = 1; i < end; ++i)
        if (!isDigit(text[i]) && text[i] != '.' && text[i] != ',') return false;
    return isDigit(text[end - 1]);
}
static_assert(kRightToLeftMark.size() == kIsolateLeftToRight.size());

// A text as Pango lays it out, with the byte offsets of the original text at which a mark was inserted.
struct LaidText {
    std::string text;
    std::vector<std::size_t> marks;  // ascending; each mark is `kIsolateLeftToRight.size()` bytes

    std::size_t toLaid(std::size_t offset) const {
        const auto before = std::upper_bound(marks.begin(), marks.end(), offset) - marks.begin();
        return offset + std::size_t(before) * kIsolateLeftToRight.size();
    }
    std::size_t toOriginal(std::size_t laid) const {
        std::size_t offset = laid;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] + (i + 1) * kIsolateLeftToRight.size() <= laid) offset -= kIsolateLeftToRight.size();
        return offset;
    }
};

// The direction of a paragraph's first strong letter: 'R' for right to left, 'L' for a Latin letter, 0 for none.
char firstStrong(std::string_view paragraph) {
    for (std::size_t at = 0; at < paragraph.size();) {
        const auto c = static_cast<unsigned char>(paragraph[at]);
        if (c < 0x80 && std::isalpha(c)) return 'L';
        if (isRightToLeftLetter(codePoint(paragraph.substr(at)))) return 'R';
        at += std::max<std::size_t>(1, utf8CharLength(paragraph.substr(at)));
    }
    return 0;
}

// Pango gives each paragraph the direction of its first strong letter and aligns each by its own direction, while a
// text has one alignment: in a text that opens right to left, a paragraph of Latin letters alone (a link between two
// Arabic lines) would stand at the other side. The offsets of such paragraphs, where a right-to-left mark opens them.
std::vector<std::size_t> paragraphsToTurn(std::string_view text) {
    std::vector<std::size_t> out;
    std::size_t end = text.find('\n');
    if (firstStrong(text.substr(0, end)) != 'R') return out;
    while (end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = text.find('\n', start);
        if (firstStrong(text.substr(start, end == std::string_view::npos ? end : end - start)) == 'L')
            out.push_back(start);
    }
    return out;
}

// Numbers in right-to-left text read as written. Under the bidirectional rules European digits after an Arabic
// letter count as Arabic numbers, between which only a comma, colon, stop or slash joins: a '-' stays neutral and
// takes the line's direction, so "2-10" and "2026-12-31" would be drawn "10-2" and "31-12-2026", and a sign would
// stand on the number's other side ("+999", "100+"). A number, with the separators that join it to the next and the
// signs and unit written against it, is set in a left-to-right isolate: "2-10", "12:30", "50%", "999+", "+100" and
// "40.080K" read as in a left-to-right text, and so does a price with its currency sign ("$4.99"). Texts without a
// right-to-left letter are left as they are.
//
// A right-to-left interface writes a number's sign where it reads first, on the number's right, as its digit
// pictures do ("5067+", "15-"): the sign before a number then stays out of the isolate and takes the line's
// direction, and a signed number standing alone opens with a right-to-left mark, so that it reads the same in a
// text of its own as beside Arabic words.
LaidText isolateNumbers(std::string_view text, bool rightToLeftInterface) {
    LaidText laid;
    bool rightToLeft = false;
    for (std::size_t at = 0; at < text.size() && !rightToLeft;) {
        const std::size_t len = std::max<std::size_t>(1, utf8CharLength(text.substr(at)));
        rightToLeft = isRightToLeftLetter(codePoint(text.substr(at)));
        at += len;
    }
    // A range alone in a right-to-left interface takes the interface's direction too: a right-to-left mark opens it.
    const bool rangeAlone = !rightToLeft && rightToLeftInterface && firstStrong(text) == 0 && hasSpacedRange(text);
    if (!rightToLeft && !rangeAlone) {
        if (rightToLeftInterface && isSignedNumber(text)) {
            laid.text = std::string(kRightToLeftMark) + std::string(text);
            laid.marks.push_back(0);
            return laid;
        }
        laid.text = text;
        return laid;
    }
    laid.text.reserve(text.size() + 16);
    if (rangeAlone) {
        laid.text.append(kRightToLeftMark);
        laid.marks.push_back(0);
    }
    std::size_t copied = 0;
    const auto turns = paragraphsToTurn(text);
    std::size_t nextTurn = 0;
    const auto turnUpTo = [&](std::size_t offset) {
        for (; nextTurn < turns.size() && turns[nextTurn] <= offset; ++nextTurn) {
            laid.text.append(text.substr(copied, turns[nextTurn] - copied));
            laid.text.append(kRightToLeftMark);
            laid.marks.push_back(turns[nextTurn]);
            copied = turns[nextTurn];
        }
    };
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        // A sign written against the first digit, when it does not end a word or another number.
        std::size_t start = at;
        if (!rightToLeftInterface && start > 0 && (text[start - 1] == '+' || text[start - 1] == '-') &&
            (start == 1 || !isDigit(text[start - 2])) && start - 1 >= copied)
            --start;
        // A currency sign written against the number is part of the price ("$4.99"): outside the isolate it would
        // take the line's direction and stand on the digits' other side ("4.99$").
        if (start == at && start > 0 && text[start - 1] == '$' && start - 1 >= copied) --start;
        std::size_t end = at;
        bool joined = start < at;
        while (true) {
            while (end < text.size() && isDigit(text[end])) ++end;
            const std::size_t j = end < text.size() ? joinerAt(text, end) : 0;
            if (j == 0 || end + j >= text.size() || !isDigit(text[end + j])) break;
            end += j;
            joined = true;
        }
        // A unit ("40.080K") reads with its number: outside the isolate a Latin unit after the digits would take
        // its own place in the line and stand before them ("K40.080").
        if (const std::size_t unit = unitAt(text, end); unit > 0) {
            end += unit;
            joined = true;
        }
        if (end < text.size() && (text[end] == '%' || text[end] == '+')) {
            ++end;
            joined = true;
        }
        if (joined) {
            turnUpTo(start);
            laid.text.append(text.substr(copied, start - copied));
            laid.text.append(kIsolateLeftToRight);
            laid.text.append(text.substr(start, end - start));
            laid.text.append(kPopIsolate);
            laid.marks.push_back(start);
            laid.marks.push_back(end);
            copied = end;
        }
        at = end;
    }
    turnUpTo(text.size());
    laid.text.append(text.substr(copied));
    return laid;
}

// The ascent and descent of the first face of `families` (the text face, before the fallbacks), in Pango units, for
// the weight and size set in `font`.
int textFaceLineHeight(PangoContext* ctx, const PangoFontDescription* font, const std::string& families) {
    const std::string first = families.substr(0, families.find(','));
    PangoFontDescription* face = pango_font_description_copy(font);
    pango_font_description_set_family(face, first.c_str());
    PangoFont* loaded = pango_context_load_font(ctx, face);
    pango_font_description_free(face);
    if (!loaded) return 0;
    PangoFontMetrics* metrics = pango_font_get_metrics(loaded, nullptr);
    const int height = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
    pango_font_metrics_unref(metrics);
    g_object_unref(loaded);
    return height;
}

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

}  // namespace

// The engine's own font map rather than the process-wide default: its caches of fonts and font sets end with the
// engine, so a test or a restarted client starts clean and nothing outlives the stage.
struct TextEngine::Pango {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;

    Pango() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        setScaleFreeOptions(context);
    }
    ~Pango() {
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    // A layout of `style` in `ctx`, with the alignment meaning the physical side even in right-to-left paragraphs
    // (Pango swaps left and right there; screens mirror their alignment themselves).
    // The text laid out is `laid`, the style's text with its numbers isolated.
    //
    // Every line is as high as the text face's own line at the size, whatever script it holds: the fallback faces
    // (Arabic's above all) declare far more room above and below their letters than their ink takes, and lines set at
    // their heights would stand apart unlike the text's other lines, and outgrow boxes measured in the text face.
    // The layout's ink may still reach below the last line; `measure` counts it.
    LayoutPtr layout(PangoContext* ctx, const TextStyle& style, const std::string& families,
                     const std::string& laid) const {
        LayoutPtr layout{pango_layout_new(ctx)};
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_weight(font, style.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font, std::max(1.0, style.size) * PANGO_SCALE);
        const int lineHeight = textFaceLineHeight(context, font, families);  // unscaled, as measured
        pango_font_description_set_family(font, families.c_str());
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        pango_layout_set_text(layout.get(), laid.data(), int(laid.size()));
        PangoAttrList* attrs = pango_attr_list_new();
        if (lineHeight > 0) pango_attr_list_insert(attrs, pango_attr_line_height_new_absolute(lineHeight));
        centreFullWidthMarks(attrs, laid);
        pango_layout_set_attributes(layout.get(), attrs);
        pango_attr_list_unref(attrs);
        if (style.wrapWidth > 0) {
            pango_layout_set_width(layout.get(), int(std::lround(style.wrapWidth * PANGO_SCALE)));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        // Only a text with letters beyond ASCII can open a right-to-left paragraph.
        bool rtl = false;
        if (style.align != TextAlign::Center && !isAscii(laid)) {
            const PangoLayoutLine* first = pango_layout_get_line_readonly(layout.get(), 0);
            rtl = first && first->resolved_dir == PANGO_DIRECTION_RTL;
        }
        pango_layout_set_alignment(layout.get(), pangoAlign(style.align, rtl));
        return layout;
    }
};

TextEngine::TextEngine() : pango_(std::make_unique<Pango>()) { setLanguage(language_); }

TextEngine::~TextEngine() = default;

void TextEngine::setLanguage(const std::string& code) {
    if (code != language_) cache_.clear(), textureCache_.clear();
    language_ = code;
    pango_context_set_language(pango_->context, pango_language_from_string(code.c_str()));
}

std::string TextEngine::familyList(const Font& font) const {
    // Han characters take the shapes of the interface language's own variant.
    std::string code = language_;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::string cjk = "Noto Sans CJK SC";
    if (code == "ja") cjk = "Noto Sans CJK JP";
    if (code == "ko") cjk = "Noto Sans CJK KR";
    if (code == "zh-tw" || code == "tw" || code == "zh-hk") cjk = "Noto Sans CJK TC";
    const std::string primary = font.family.empty() ? std::string("Noto Sans") : font.family + ", Noto Sans";
    // Colour emoji come from fontconfig's fallback: naming the emoji face here would make Pango take the digits,
    // which that face also has, from it as well.
    return primary + ", " + cjk + ", Noto Sans Thai, Noto Sans Arabic";
}

TextMetrics TextEngine::measure(const TextStyle& style) {
    const std::string key = cacheKey(style);
    if (auto it = cache_.find(key); it != cache_.end()) {
        ++cacheHits_;
        return it->second;
    }
    const LayoutPtr layout =
        pango_->layout(pango_->context, style, familyList(style.font), isolateNumbers(style.text, rightToLeft()).text);
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout.get(), &ink, &logical);
    TextMetrics m;
    // Marks below the last line may reach past its bottom: the box holds them.
    const int bottom =
        ink.height > 0 ? std::max(logical.y + logical.height, ink.y + ink.height) : logical.y + logical.height;
    m.size = {fromPango(logical.width), fromPango(bottom - logical.y)};
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    do {
        PangoRectangle line{};
        pango_layout_iter_get_line_extents(iter, nullptr, &line);
        m.lines.push_back(fromPango(line));
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_.emplace(key, m);
    return m;
}

Rect TextEngine::caretAt(const TextStyle& style, std::size_t byteOffset) {
    const LaidText laid = isolateNumbers(style.text, rightToLeft());
    const LayoutPtr layout = pango_->layout(pango_->context, style, familyList(style.font), laid.text);
    PangoRectangle strong{};
    const int index = int(laid.toLaid(std::min(byteOffset, style.text.size())));
    pango_layout_get_cursor_pos(layout.get(), index, &strong, nullptr);
    return {fromPango(strong.x), fromPango(strong.y), fromPango(strong.x), fromPango(strong.y + strong.height)};
}

std::size_t TextEngine::indexAt(const TextStyle& style, Vec2 point) {
    const LaidText laid = isolateNumbers(style.text, rightToLeft());
    const LayoutPtr layout = pango_->layout(pango_->context, style, familyList(style.font), laid.text);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout.get(), int(std::lround(point.x * PANGO_SCALE)),
                             int(std::lround(point.y * PANGO_SCALE)), &index, &trailing);
    // A point on the trailing half of a cluster stands after it.
    std::size_t at = std::size_t(std::max(0, index));
    for (; trailing > 0 && at < laid.text.size(); --trailing)
        at += utf8CharLength(std::string_view(laid.text).substr(at));
    return std::min(laid.toOriginal(at), style.text.size());
}

CursorStops TextEngine::cursorStops(std::string_view text) const {
    const std::size_t chars = utf8Count(text);
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr))  // malformed: every character stands alone
        return {std::vector<bool>(chars + 1, true), std::vector<bool>(chars + 1, false)};
    std::vector<PangoLogAttr> attrs(chars + 1);
    pango_get_log_attrs(text.data(), int(text.size()), -1, pango_language_from_string(language_.c_str()), attrs.data(),
                        int(attrs.size()));
    CursorStops stops;
    for (const PangoLogAttr& a : attrs) {
        stops.stop.push_back(a.is_cursor_position);
        stops.backspaceDeletesCharacter.push_back(a.backspace_deletes_character);
    }
    return stops;
}

int TextEngine::unknownGlyphs(const TextStyle& style) {
    const LayoutPtr layout =
        pango_->layout(pango_->context, style, familyList(style.font), isolateNumbers(style.text, rightToLeft()).text);
    return pango_layout_get_unknown_glyphs_count(layout.get());
}

namespace {

// Cairo keeps premultiplied native-endian ARGB words; textures take straight RGBA bytes.
std::string toStraightRgba(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::string out(std::size_t(w) * std::size_t(h) * 4, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, data + y * stride + x * 4, 4);
            const std::uint32_t a = p >> 24;
            auto straight = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            char* o = out.data() + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
            o[0] = char(straight((p >> 16) & 0xFF));
            o[1] = char(straight((p >> 8) & 0xFF));
            o[2] = char(straight(p & 0xFF));
            o[3] = char(a);
        }
    return out;
}

// A blank on every empty line. Drawn through a scaled Cairo context, Pango gives an empty line a height of its own
// that differs from the one measured unscaled, so the lines below it would slide down and out of the box; a line
// holding a blank takes the same height at every scale. Only drawing uses this: byte offsets stay those of the text.
std::string withBlankLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    char previous = '\n';
    for (char c : text) {
        if (c == '\n' && previous == '\n') out += ' ';
        out += c;
        previous = c;
    }
    if (previous == '\n' && !text.empty()) out += ' ';
    return out;
}

}  // namespace

TexturePtr TextEngine::texture(TextureSource& source, const TextStyle& style, Size box, double pad, double scale,
                               bool clip) {
    std::string key = cacheKey(style);
    const void* from = &source;
    appendBytes(key, from);
    appendBytes(key, box.width);
    appendBytes(key, box.height);
    appendBytes(key, pad);
    appendBytes(key, scale);
    key += clip ? 'c' : 'o';
    auto& entry = textureCache_[key];
    if (auto shown = entry.lock()) return shown;
    const TextRaster raster = render(style, box, pad, scale, clip);
    auto made = source.fromPixels(reinterpret_cast<const std::uint8_t*>(raster.rgba.data()), raster.width,
                                  raster.height, nextTextureKey());
    entry = made;
    // Entries of textures no longer shown go when the cache has doubled since it was last pruned.
    if (textureCache_.size() > std::max<std::size_t>(64, 2 * texturesPruned_)) {
        std::erase_if(textureCache_, [](const auto& e) { return e.second.expired(); });
        texturesPruned_ = textureCache_.size();
    }
    return made;
}

std::size_t TextEngine::sharedTextures() const {
    return std::size_t(
        std::count_if(textureCache_.begin(), textureCache_.end(), [](const auto& e) { return !e.second.expired(); }));
}

TextRaster TextEngine::render(const TextStyle& style, Size box, double pad, double scale, bool clip) {
    const double fullW = box.width + 2 * pad, fullH = box.height + 2 * pad;
    scale = std::min({scale, kMaxTexturePixels / std::max(1.0, fullW), kMaxTexturePixels / std::max(1.0, fullH)});
    TextRaster raster;
    raster.width = std::max(1, int(std::ceil(fullW * scale)));
    raster.height = std::max(1, int(std::ceil(fullH * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height);
    cairo_t* cr = cairo_create(surface);
    // One scale for both directions: under a stretched font matrix Pango lays a text out with other advances, so it
    // would wrap and end elsewhere than measured. The raster's last pixel column and row may stay partly empty.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, pad, pad);
    if (clip) {
        cairo_rectangle(cr, -pad, -pad, fullW, box.height + pad);
        cairo_clip(cr);
    }
    PangoContext* context = pango_font_map_create_context(pango_->fontMap);
    setScaleFreeOptions(context);
    pango_context_set_language(context, pango_language_from_string(language_.c_str()));
    pango_cairo_update_context(cr, context);
    {
        TextStyle drawn = style;
        if (drawn.text.find('\n') != std::string::npos) drawn.text = withBlankLines(drawn.text);
        const LayoutPtr layout =
            pango_->layout(context, drawn, familyList(style.font), isolateNumbers(drawn.text, rightToLeft()).text);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        pango_cairo_show_layout(cr, layout.get());
    }
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    raster.rgba = toStraightRgba(surface);
    cairo_surface_destroy(surface);
    return raster;
}

TextEngine& textEngine(Stage& stage) { return stage.root().state<TextEngine>(); }

}  // namespace ost::platform
