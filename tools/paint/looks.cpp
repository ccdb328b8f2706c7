#include "paint/looks.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "paint/files.hpp"
#include "paint/skeletonLook.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};
constexpr int kNineMiddle = 2;  // the stretchable band of a nine-patch prototype

/// What a look draws on: a surface of w x h, the item's options, its colour and the room its corners allow.
struct Canvas {
    cairo_t* cr;
    double w, h;
    const ArtItem& item;
    const Variant& v;
    double corner;  // the smallest inset: rounding and ornaments stay inside it
};

double radiusFor(const Canvas& c, double fallback) {
    const double r = c.item.entry.radius > 0 ? c.item.entry.radius : fallback;
    return std::min(r, c.corner);
}

// A base that the client tints stays light and even, so that the tint comes out as the colour asked for and the
// words on it keep their contrast; a thin rim marks its edge.
void paintPlainPanel(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double r = radiusFor(c, 10);
    roundedRect(cr, 0.5, 0.5, c.w - 1, c.h - 1, r);
    fillVertical(cr, 0.5, c.h - 0.5, {c.v.light, c.v.base});
    cairo_new_path(cr);
    roundedRect(cr, 1, 1, c.w - 2, c.h - 2, r - 0.5);
    setColor(cr, c.v.dark, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintPanel(const Canvas& c) {
    if (c.item.entry.plain) return paintPlainPanel(c);
    cairo_t* cr = c.cr;
    const double r = radiusFor(c, 14);
    const Variant& wood = *findVariant("wood");
    roundedRect(cr, 1, 2.5, c.w - 2, c.h - 2.5, r);  // drop shadow under the board
    setColor(cr, kBlack, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 0.5, 0.5, c.w - 1, c.h - 3.5, r);
    fillVertical(cr, 0.5, c.h - 3, {wood.light, wood.base, wood.dark});
    cairo_new_path(cr);
    roundedRect(cr, 3, 3, c.w - 6, c.h - 8.5, r - 2);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRect(cr, 5, 5, c.w - 10, c.h - 12.5, r - 3.5);
    fillVertical(cr, 5, c.h - 7.5, {c.v.light, c.v.base});
    cairo_clip_preserve(cr);  // an inner shade along the rim gives the board depth
    setColor(cr, c.v.dark, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    if (c.corner >= 14) {
        const double d = std::min(7.0, c.corner / 2.4);
        for (auto [x, y] :
             {std::pair{d + 1, d + 1}, {c.w - d - 1, d + 1}, {d + 1, c.h - d - 4}, {c.w - d - 1, c.h - d - 4}})
            diamond(cr, x, y, d * 0.75);
    }
}

void paintFrame(const Canvas& c) {
    cairo_t* cr = c.cr;
    const bool round = c.item.entry.shape == "circle" || c.item.entry.shape == "round";
    if (const double band = c.item.entry.band; band > 0) {
        roundedRect(cr, 5, 5, c.w - 10, band, 4);
        setColor(cr, kWoodDark, 0.92);
        cairo_fill(cr);
    }
    const auto ring = [&](double inset) {
        cairo_new_path(cr);
        if (round)
            cairo_arc(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2 - inset, 0, 2 * M_PI);
        else
            roundedRect(cr, inset, inset, c.w - 2 * inset, c.h - 2 * inset, radiusFor(c, 10) - inset + 1);
    };
    ring(2.5);
    setColor(cr, kBlack, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ring(2.5);
    cairo_set_line_width(cr, 3.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.h);
    for (auto [at, col] : {std::pair{0.0, c.v.light}, {0.5, c.v.base}, {1.0, c.v.dark}})
        cairo_pattern_add_color_stop_rgb(p, at, col.r, col.g, col.b);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    ring(6.5);
    setColor(cr, c.v.dark, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!round && c.corner >= 12) {
        const double d = std::min(6.0, c.corner / 2.2);
        for (auto [x, y] : {std::pair{d, d}, {c.w - d, d}, {d, c.h - d}, {c.w - d, c.h - d}})
            diamond(cr, x, y, d * 0.8);
    }
}

void paintButton(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double r = radiusFor(c, c.h * 0.3);
    roundedRect(cr, 1, 3, c.w - 2, c.h - 3, r);
    setColor(cr, kBlack, 0.4);
    cairo_fill(cr);
    roundedRect(cr, 0.5, 0.5, c.w - 1, c.h - 4, r);
    fillVertical(cr, 0.5, c.h - 3.5, {kGoldLight, kGold, kGoldDark});
    cairo_new_path(cr);
    const double bodyH = c.h - 9.5;
    roundedRect(cr, 3, 3, c.w - 6, bodyH, r - 2);
    fillVertical(cr, 3, 3 + bodyH, {c.v.light, c.v.base, c.v.dark});
    cairo_new_path(cr);
    roundedRect(cr, 6, 4.5, c.w - 12, bodyH * 0.42, std::max(1.0, r - 4));  // gloss on the upper half
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4.5, 0, 4.5 + bodyH * 0.42);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.04);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Light words stand on a gold face: the band where they sit is dark gold, so that they read on it.
    if (c.v.name == "gold" && c.item.emoji().empty()) {
        const double top = 3 + bodyH * 0.2, height = bodyH * 0.64;
        roundedRect(cr, 5, top, c.w - 10, height, std::max(1.0, std::min(r - 3, height / 2)));
        setColor(cr, c.v.dark);
        cairo_fill_preserve(cr);
        setColor(cr, c.v.light, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // A round button without words shows what it does as a picture on its face.
    drawEmoji(cr, c.item.emoji(), c.w / 2, 3 + bodyH / 2, std::min(c.w - 6, bodyH) * 0.62);
}

void paintBar(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double r = radiusFor(c, c.h / 2);
    if (c.item.entry.fill.empty()) {  // the empty track: a groove in dark wood
        const Variant& wood = *findVariant("wood");
        roundedRect(cr, 0.5, 0.5, c.w - 1, c.h - 1, r);
        fillVertical(cr, 0, c.h, {wood.dark, wood.base});
        setColor(cr, kGold, 0.85);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        roundedRect(cr, 2, 2, c.w - 4, c.h - 4, r - 1.5);
        cairo_clip_preserve(cr);
        setColor(cr, kBlack, 0.45);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_reset_clip(cr);
        return;
    }
    const Variant* fill = findVariant(c.item.entry.fill);
    if (!fill) throw ContentError(c.item.source + ": " + c.item.path + ": unknown fill \"" + c.item.entry.fill + "\"");
    roundedRect(cr, 0.5, 0.5, c.w - 1, c.h - 1, r);
    fillVertical(cr, 0, c.h, {fill->light, fill->base, fill->dark});
    setColor(cr, fill->dark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The sheen along the upper edge; faint on the deep red that light figures stand on, where the glyphs' thin
    // strokes would otherwise fade into it.
    const double sheen = std::string_view(fill->name) == "blood" ? 0.12 : 0.35;
    roundedRect(cr, 2.5, 1.5, c.w - 5, c.h * 0.38, std::max(0.5, r - 2));
    fillVertical(cr, 1.5, 1.5 + c.h * 0.38, {kWhite, kWhite}, sheen);
    cairo_new_path(cr);
}

// A custom mask outline, checked when the entry was read.
void customPath(cairo_t* cr, const ArtItem& item) {
    for (const auto& step : parseShapePath(item.entry.shapePath).value_or(std::vector<PathStep>{})) {
        const auto& a = step.at;
        if (step.op == 'M') cairo_move_to(cr, a[0], a[1]);
        if (step.op == 'L') cairo_line_to(cr, a[0], a[1]);
        if (step.op == 'C') cairo_curve_to(cr, a[0], a[1], a[2], a[3], a[4], a[5]);
        if (step.op == 'Z') cairo_close_path(cr);
    }
}

void paintMask(const Canvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, kBlack);
    cairo_paint(cr);
    const std::string& shape = c.item.entry.shape;
    if (shape == "rect")
        cairo_rectangle(cr, 0, 0, c.w, c.h);
    else if (shape == "round") {
        cairo_save(cr);
        cairo_translate(cr, c.w / 2, c.h / 2);
        cairo_scale(cr, c.w / 2, c.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    } else if (shape == "circle")
        cairo_arc(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2, 0, 2 * M_PI);
    else if (shape == "rounded")
        roundedRect(cr, 0, 0, c.w, c.h, c.item.entry.radius > 0 ? c.item.entry.radius : 16);
    else if (shape == "custom")
        customPath(cr, c.item);
    else
        throw ContentError(c.item.source + ": " + c.item.path + ": unknown mask shape \"" + shape + "\"");
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r, const Variant& v) {
    cairo_arc(cr, cx, cy + r * 0.06, r, 0, 2 * M_PI);
    setColor(cr, kBlack, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * M_PI);
    fillVertical(cr, cy - r, cy + r, {kGoldLight, kGold, kGoldDark});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - r * 0.35, r * 0.1, cx, cy, r * 0.84);
    cairo_pattern_add_color_stop_rgb(p, 0, v.light.r, v.light.g, v.light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, v.dark.r, v.dark.g, v.dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Dots in centred rows of up to five, the last row lowest: a count that reads the same when a right-to-left screen
// mirrors the picture, as a written number would not.
void pips(cairo_t* cr, int count, double cx, double bottom, double side) {
    constexpr int kPerRow = 5;
    const double r = side * 0.045, step = side * 0.14;
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(kPerRow, count - row * kPerRow);
        const double y = bottom - r - (rows - 1 - row) * step;
        for (int i = 0; i < inRow; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + (i - (inRow - 1) / 2.0) * step, y, r, 0, 2 * M_PI);
            setColor(cr, kGoldLight);
            cairo_fill_preserve(cr);
            setColor(cr, kWoodDark, 0.85);
            cairo_set_line_width(cr, std::max(1.0, r * 0.35));
            cairo_stroke(cr);
        }
    }
}

// A crest's arms: from beside the emoji to the picture's sides, a gold rule between two fine ones, each run ending in a
// diamond with a smaller one halfway, so that a wide strip holding the crest reads as ornament from end to end.
void flourish(cairo_t* cr, double w, double h, double emojiSide) {
    const double cy = h / 2, inner = emojiSide * 0.62, r = std::clamp(h * 0.15, 4.0, 16.0);
    for (const double dir : {-1.0, 1.0}) {
        const double from = w / 2 + dir * inner, to = w / 2 + dir * (w / 2 - r - 2);
        const double x0 = std::min(from, to), x1 = std::max(from, to);
        cairo_rectangle(cr, x0, cy - r * 0.28, x1 - x0, r * 0.56);
        fillVertical(cr, cy - r * 0.28, cy + r * 0.28, {kGoldLight, kGold, kGoldDark});
        for (const double dy : {-r * 0.85, r * 0.85}) {
            cairo_move_to(cr, x0 + r, cy + dy);
            cairo_line_to(cr, x1 - r, cy + dy);
        }
        setColor(cr, kGold, 0.85);
        cairo_set_line_width(cr, std::max(1.0, r * 0.18));
        cairo_stroke(cr);
        diamond(cr, to, cy, r);
        diamond(cr, (from + to) / 2, cy, r * 0.7);
        diamond(cr, from, cy, r * 0.55);
    }
}

// An icon drawn as its own outline (`shape` "custom"): the shape filled in its colour from light to dark, with a dark
// rim and a soft shadow, and nothing behind it, so that it reads as a thing on the screen rather than as a tile.
void paintShapeIcon(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, 1, 2);
    customPath(cr, c.item);
    setColor(cr, kBlack, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    customPath(cr, c.item);
    fillVertical(cr, 0, c.h, {c.v.light, c.v.base, c.v.dark});
    cairo_new_path(cr);
    customPath(cr, c.item);
    setColor(cr, c.v.dark);
    cairo_set_line_width(cr, std::max(1.5, std::min(c.w, c.h) * 0.05));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paintIconIn(const Canvas& c) {
    if (c.item.entry.shape == "custom") return paintShapeIcon(c);
    const double side = std::min(c.w, c.h);
    const std::string emoji = c.item.emoji(), label = c.item.label();
    const bool plate = c.item.entry.plate || emoji.empty();
    if (c.item.entry.flourish) flourish(c.cr, c.w, c.h, side * (plate ? 1.0 : 0.84));
    if (plate) coin(c.cr, c.w / 2, c.h / 2, side / 2 - 2, c.v);
    if (!emoji.empty()) drawEmoji(c.cr, emoji, c.w / 2, c.h / 2, side * (plate ? 0.56 : 0.84));
    if (!c.item.entry.badge.empty()) drawEmoji(c.cr, c.item.entry.badge, c.w / 2, c.h * 0.8, side * 0.3);
    // The grade's dots stand at the top: at the bottom they ran on from the count drawn there and read as "2...".
    if (c.item.entry.pips > 0) {
        const int rows = (c.item.entry.pips + 4) / 5;
        pips(c.cr, c.item.entry.pips, c.w / 2, c.h * 0.1 + side * (0.09 + 0.14 * (rows - 1)), side);
    }
    if (label.empty()) return;
    if (emoji.empty())
        drawLabel(c.cr, label, 0, 0, c.w, c.h, c.v.ink, side * 0.42);
    else
        drawLabel(c.cr, label, 0, c.h * 0.68, c.w, c.h * 0.3, kParchmentLight, side * 0.26);
}

// A look whose `box` keeps it to a part of its picture: the whole picture still counts (for touches and layout), and
// the rest of it stays clear.
void paintInBox(const Canvas& c, void (*paint)(const Canvas&)) {
    const auto& box = c.item.entry.box;
    if (box.size() != 4) return paint(c);
    cairo_save(c.cr);
    cairo_translate(c.cr, box[0], box[1]);
    cairo_rectangle(c.cr, 0, 0, box[2], box[3]);
    cairo_clip(c.cr);
    paint({.cr = c.cr, .w = box[2], .h = box[3], .item = c.item, .v = c.v, .corner = c.corner});
    cairo_restore(c.cr);
}

// An icon in a box keeps its coin and emoji clear of what a screen lays over its picture's edges.
void paintIcon(const Canvas& c) { paintInBox(c, paintIconIn); }

void paintPortrait(const Canvas& c) {
    cairo_t* cr = c.cr;
    roundedRect(cr, 0, 0, c.w, c.h, c.item.entry.radius);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(c.w / 2, c.h * 0.4, 0, c.w / 2, c.h * 0.45, std::max(c.w, c.h) * 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, c.v.light.r, c.v.light.g, c.v.light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, c.v.base.r, c.v.base.g, c.v.base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.v.dark.r, c.v.dark.g, c.v.dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip(cr);
    cairo_save(cr);  // a soft halo behind the head
    cairo_translate(cr, c.w / 2, c.h * 0.5);
    cairo_scale(cr, c.w * 0.42, c.h * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, kGoldLight, 0.22);
    cairo_fill(cr);
    const std::string label = c.item.label();
    // A portrait whose `box` holds its head there (a half-length picture, whose screens show its top part through a
    // round mask); the frame and ground still fill the whole picture.
    const auto& box = c.item.entry.box;
    if (box.size() == 4) {
        drawEmoji(cr, c.item.emoji(), box[0] + box[2] / 2, box[1] + box[3] / 2, std::min(box[2], box[3]) * 0.72);
    } else {
        drawEmoji(cr, c.item.emoji(), c.w / 2, c.h * (label.empty() ? 0.54 : 0.46), std::min(c.w, c.h) * 0.72);
    }
    if (!label.empty()) {
        const double bandH = std::max(14.0, c.h * 0.2);
        cairo_rectangle(cr, 0, c.h - bandH, c.w, bandH);
        fillVertical(cr, c.h - bandH, c.h, {findVariant("red")->base, findVariant("red")->dark}, 0.92);
        cairo_new_path(cr);
        drawLabel(cr, label, 0, c.h - bandH, c.w, bandH, kGoldLight, bandH * 0.7);
    }
    roundedRect(cr, 1, 1, c.w - 2, c.h - 2, c.item.entry.radius);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
}

void lattice(cairo_t* cr, double w, double h) {
    const double step = std::clamp(std::min(w, h) / 10, 24.0, 96.0);
    setColor(cr, kGoldLight, 0.07);
    cairo_set_line_width(cr, 2);
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d + h, 0);
        cairo_line_to(cr, d, h);
    }
    cairo_stroke(cr);
}

// A paved plot under a building: a soft shadow and a rim of gold on parchment.
void plot(cairo_t* cr, double cx, double cy, double side) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side * 0.72, side * 0.24);
    cairo_arc(cr, 0, 0.18, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, kBlack, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side * 0.66, side * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    const Variant& parchment = *findVariant("parchment");
    fillVertical(cr, cy - side * 0.2, cy + side * 0.2, {parchment.base, parchment.dark}, 0.55);
    setColor(cr, kGold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

std::vector<std::string> textList(const json::value& v) {
    std::vector<std::string> out;
    if (const auto* s = v.if_string())
        out.emplace_back(*s);
    else
        readJson(v, out);
    return out;
}

// The upper part of a hall, in the top third of a backdrop, over the heads of the figures that stand on it: a beam
// with its eaves across the top, a banner hanging at the left side and two lanterns, leaving the middle clear for a
// figure's head and the right side for the player's own figure, which the court card and the player card stand at
// the screen's right edge.
void banner(cairo_t* cr, double x, double top, double w, double h) {
    const Variant& red = *findVariant("red");
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top);
    cairo_line_to(cr, x + w, top + h);
    cairo_line_to(cr, x + w / 2, top + h - w * 0.35);
    cairo_line_to(cr, x, top + h);
    cairo_close_path(cr);
    fillVertical(cr, top, top + h, {red.light, red.base, red.dark});
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {  // gold medallions down its length
        const double cy = top + h * (0.22 + 0.24 * i);
        cairo_arc(cr, x + w / 2, cy, w * 0.26, 0, 2 * M_PI);
        setColor(cr, kGold, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, x + w / 2, cy, w * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    roundedRect(cr, x - 8, top - 6, w + 16, 12, 6);  // the rod
    fillVertical(cr, top - 6, top + 6, {kGoldLight, kGoldDark});
    cairo_new_path(cr);
}

void lantern(cairo_t* cr, double cx, double top, double cordLength, double r) {
    const Variant& red = *findVariant("red");
    setColor(cr, kGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + cordLength);
    cairo_stroke(cr);
    const double cy = top + cordLength + r;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.82);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(glow, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, red.light.r, red.light.g, red.light.b);
    cairo_pattern_add_color_stop_rgb(glow, 1, red.dark.r, red.dark.g, red.dark.b);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (double dy : {-0.82 * r, 0.82 * r - 8}) {  // the caps
        roundedRect(cr, cx - r * 0.45, cy + dy - 4, r * 0.9, 12, 4);
        fillVertical(cr, cy + dy - 4, cy + dy + 8, {kGold, kGoldDark});
        cairo_new_path(cr);
    }
    setColor(cr, kGold);  // the tassel
    cairo_rectangle(cr, cx - 3, cy + 0.82 * r + 8, 6, r * 0.6);
    cairo_fill(cr);
}

void hallTop(cairo_t* cr, double w, double h) {
    const Variant& wood = *findVariant("wood");
    const double beamH = h * 0.045, eaveR = w / 30;
    cairo_rectangle(cr, 0, 0, w, beamH);
    fillVertical(cr, 0, beamH, {wood.light, wood.base, wood.dark});
    cairo_new_path(cr);
    for (double x = eaveR; x < w + eaveR; x += 2 * eaveR) {  // the eaves' round tile ends
        cairo_arc(cr, x, beamH, eaveR, 0, M_PI);
        fillVertical(cr, beamH, beamH + eaveR, {wood.base, wood.dark});
        cairo_new_path(cr);
        cairo_arc(cr, x, beamH + eaveR * 0.3, eaveR * 0.35, 0, 2 * M_PI);
        setColor(cr, kGold, 0.8);
        cairo_fill(cr);
    }
    setColor(cr, kGold);
    cairo_rectangle(cr, 0, beamH - 5, w, 4);
    cairo_fill(cr);
    const double bannerW = w * 0.13, bannerTop = beamH + eaveR + 14, bannerH = h * 0.3;
    banner(cr, w * 0.05, bannerTop, bannerW, bannerH);
    // The lanterns hang low enough to show under a screen's top bars where the backdrop is drawn taller.
    lantern(cr, w * 0.3, beamH + eaveR, h * 0.16, w * 0.05);
    lantern(cr, w * 0.7, beamH + eaveR, h * 0.16, w * 0.05);
}

void paintBackdrop(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillVertical(cr, 0, c.h, {c.v.light, c.v.base, c.v.dark});
    cairo_new_path(cr);
    lattice(cr, c.w, c.h);
    cairo_pattern_t* p = cairo_pattern_create_radial(c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.3, c.w / 2, c.h / 2,
                                                     std::hypot(c.w, c.h) * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.5);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    if (c.item.entry.hall) hallTop(cr, c.w, c.h);
    // Emoji of a backdrop stand in a loose grid, each on its own plot, as buildings on a board.
    const auto emoji = textList(c.item.entry.emoji);
    const int n = static_cast<int>(emoji.size());
    const int cols = n ? std::max(1, static_cast<int>(std::ceil(std::sqrt(n * c.w / c.h)))) : 1;
    const int rows = n ? (n + cols - 1) / cols : 1;
    const double cw = c.w / cols, ch = c.h / rows, side = std::min(cw, ch) * 0.5;
    // Where a screen covers most of its backdrop, `plots` ([x, y, w, h] by emoji) keep them in the part it shows.
    const auto& plots = c.item.entry.plots;
    for (int i = 0; i < n; ++i) {
        const double shift = (i / cols) % 2 ? cw * 0.12 : -cw * 0.12;
        double cx = std::clamp(cw * (i % cols + 0.5) + shift, side * 0.7, c.w - side * 0.7);
        double cy = ch * (i / cols + 0.58), s = side;
        if (const auto k = static_cast<std::size_t>(i); k < plots.size() && plots[k].size() == 4) {
            s = std::min(plots[k][2], plots[k][3]);
            cx = plots[k][0] + plots[k][2] / 2, cy = plots[k][1] + plots[k][3] / 2;
        }
        plot(cr, cx, cy + s * 0.42, s);
        drawEmoji(cr, emoji[static_cast<std::size_t>(i)], cx, cy, s);
    }
    const std::string label = c.item.label();
    if (!label.empty()) {
        // The plate grows by a smaller line for a subtitle, which stands under the label.
        const std::string& subtitle = c.item.entry.subtitle;
        const double bw = std::min(c.w * 0.6, 520.0), bh = std::min(c.h * 0.12, 72.0);
        const double sub = subtitle.empty() ? 0 : bh * 0.75, top = bh * 0.4;
        roundedRect(cr, (c.w - bw) / 2, top, bw, bh + sub, bh / 3);
        fillVertical(cr, top, top + bh + sub, {findVariant("red")->light, findVariant("red")->dark});
        setColor(cr, kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        drawLabel(cr, label, (c.w - bw) / 2, top + sub * 0.1, bw, bh, kGoldLight, bh * 0.6);
        if (!subtitle.empty())
            drawLabel(cr, subtitle, (c.w - bw) / 2, top + bh * 0.88, bw, sub * 0.9, kGoldLight, sub * 0.65);
    }
}

// A city seen from above: land, the sea with its shore, roads joining the buildings in order, and each building
// drawn in its plot, so that a screen's touch areas fall on what the player sees. The plots themselves leave no
// mark: a screen that draws its buildings over the backdrop stands them on the bare land.
void paintMap(const Canvas& c) {
    cairo_t* cr = c.cr;
    const auto& e = c.item.entry;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillVertical(cr, 0, c.h, {{0.55, 0.66, 0.42}, {0.62, 0.68, 0.44}, {0.70, 0.64, 0.45}});
    for (int i = 0; i < 40; ++i) {  // groves of small trees, placed by a fixed rule
        const double fx = std::fmod(i * 977.0, c.w), fy = std::fmod(i * 613.0 + 200, c.h);
        const double r = 20 + std::fmod(i * 37.0, 30);
        // None is cut by a side edge, so that maps laid side by side meet on plain land.
        if (fx < r || fx > c.w - r) continue;
        // Each tree is a small dark crown over its shadow: read as woods, never as a pale disc over the land.
        for (int t = 0; t < 5; ++t) {
            const double a = t * 2.4 + i, d = t ? r * 0.6 : 0;
            const double tx = fx + d * std::cos(a), ty = fy + d * std::sin(a) * 0.6, tr = 7 + std::fmod(t * 3.0 + i, 5);
            setColor(cr, {0.30, 0.36, 0.20}, 0.35);
            cairo_arc(cr, tx + 3, ty + 4, tr, 0, 2 * M_PI);
            cairo_fill(cr);
            setColor(cr, i % 2 ? Rgb{0.27, 0.45, 0.22} : Rgb{0.33, 0.50, 0.25});
            cairo_arc(cr, tx, ty, tr, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    if (e.sea.size() == 4) {
        const double sx = e.sea[0], sy = e.sea[1], sw = e.sea[2], sh = e.sea[3];
        setColor(cr, {0.86, 0.80, 0.58});
        roundedRect(cr, sx - 30, sy - 30, sw + 60, sh + 60, 60);
        cairo_fill(cr);
        roundedRect(cr, sx, sy, sw + 60, sh, 50);
        fillVertical(cr, sy, sy + sh, {{0.30, 0.60, 0.78}, {0.15, 0.40, 0.62}});
        setColor(cr, {0.85, 0.93, 1.0}, 0.5);
        cairo_set_line_width(cr, 3);
        for (double wy = sy + 40; wy < sy + sh; wy += 55)
            for (double wx = sx + 30 + std::fmod(wy, 80); wx < sx + sw; wx += 120) {
                cairo_move_to(cr, wx, wy);
                cairo_curve_to(cr, wx + 15, wy - 10, wx + 30, wy - 10, wx + 45, wy);
                cairo_stroke(cr);
            }
    }
    const auto centre = [](const std::vector<double>& p) { return std::pair{p[0] + p[2] / 2, p[1] + p[3] * 0.8}; };
    // Roads run over land: a plot out in the sea is scenery of the water, and no road leads the eye to it.
    const auto atSea = [&e, &centre](const std::vector<double>& p) {
        const auto [x, y] = centre(p);
        return e.sea.size() == 4 && x >= e.sea[0] && x <= e.sea[0] + e.sea[2] && y >= e.sea[1] &&
               y <= e.sea[1] + e.sea[3];
    };
    setColor(cr, {0.80, 0.70, 0.50});
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (std::size_t i = 1; i < e.plots.size(); ++i) {
        if (e.plots[i - 1].size() != 4 || e.plots[i].size() != 4) continue;
        if (atSea(e.plots[i - 1]) || atSea(e.plots[i])) continue;
        const auto [x0, y0] = centre(e.plots[i - 1]);
        const auto [x1, y1] = centre(e.plots[i]);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, (x0 + x1) / 2, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    }
    const auto emoji = textList(e.emoji);
    for (std::size_t i = 0; i < e.plots.size(); ++i) {
        const auto& p = e.plots[i];
        if (p.size() != 4) continue;
        // The building fills its plot's shorter side. A building's plot is the square that its touch polygon
        // covers, so that a tap on what the player sees of it reaches the building.
        if (i < emoji.size()) drawEmoji(cr, emoji[i], p[0] + p[2] / 2, p[1] + p[3] / 2, std::min(p[2], p[3]));
    }
}

// The water along a shore, seen from above: shallows that pale towards the picture's edge and a broken line of
// foam where the waves break. Inside the shallows the sea beneath shows through; there is no frame and no rail. The
// shallows fade out on both sides of their brightest ring, and the foam is a soft glow about a thin line, so that
// no ring ends in a hard edge.
void paintShore(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double band = std::min(28.0, c.corner * 0.7), r = radiusFor(c, 40);
    const Rgb shallows{0.62, 0.86, 0.90}, foam{0.96, 0.99, 1.0};
    constexpr int kRings = 14;
    for (int i = 0; i < kRings; ++i) {  // faint at the picture's edge, brightest a quarter in, faint at the deep water
        const double at = band * i / kRings, t = double(i) / (kRings - 1);
        const double strength = t < 0.25 ? t / 0.25 : (1 - t) / 0.75;
        roundedRect(cr, at, at, c.w - 2 * at, c.h - 2 * at, std::max(1.0, r - at));
        setColor(cr, shallows, 0.22 * strength);
        cairo_set_line_width(cr, band / kRings + 0.5);
        cairo_stroke(cr);
    }
    const double dashes[] = {26, 14, 9, 14};
    cairo_set_dash(cr, dashes, 4, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, alpha] : {std::pair{12.0, 0.07}, {8.0, 0.09}, {4.5, 0.12}, {2.0, 0.14}}) {
        roundedRect(cr, 7, 7, c.w - 14, c.h - 14, std::max(1.0, r - 7));
        setColor(cr, foam, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A stretch of city wall seen from the side: a course of merlons along the top, stone bricks laid in offset courses
// below them with dark mortar, lit from above and shaded at the foot; no rim, so that it reads as masonry on the
// field and not as a board.
void paintWallIn(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double merlonH = std::max(6.0, c.h * 0.28), bodyTop = merlonH;
    const double merlonW = std::max(10.0, merlonH * 1.2), gap = merlonW * 0.7;
    cairo_new_path(cr);
    for (double x = gap / 2; x + merlonW <= c.w; x += merlonW + gap) cairo_rectangle(cr, x, 0, merlonW, merlonH + 1);
    cairo_rectangle(cr, 0, bodyTop, c.w, c.h - bodyTop);
    fillVertical(cr, 0, c.h, {c.v.light, c.v.base, c.v.dark});
    cairo_clip(cr);
    const double courseH = std::max(6.0, (c.h - bodyTop) / 3), brickW = courseH * 2.2;
    setColor(cr, c.v.dark, 0.9);
    cairo_set_line_width(cr, 1.4);
    int course = 0;
    for (double y = bodyTop; y < c.h; y += courseH, ++course) {
        cairo_move_to(cr, 0, y), cairo_line_to(cr, c.w, y);
        for (double x = (course % 2) * brickW / 2; x < c.w; x += brickW)
            cairo_move_to(cr, x, y), cairo_line_to(cr, x, std::min(c.h, y + courseH));
    }
    for (double x = gap / 2; x + merlonW <= c.w; x += merlonW + gap)
        cairo_move_to(cr, x + merlonW / 2, 0), cairo_line_to(cr, x + merlonW / 2, merlonH);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, c.h - courseH * 0.6, c.w, courseH * 0.6);  // the foot in shadow
    setColor(cr, kBlack, 0.25);
    cairo_fill(cr);
    cairo_reset_clip(cr);
}

// A wall in a box stands in one part of its picture: a screen that places the picture by its centre finds the wall
// beside that point.
void paintWall(const Canvas& c) { paintInBox(c, paintWallIn); }

// A title's flourish: a slim gold line along the middle that swells towards its centre, with a lozenge there and a
// bead at each end, on a clear ground. It reads the same mirrored, as the titles stand it on both sides.
void paintFlourish(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double mid = c.h / 2, end = std::min(6.0, c.w / 10), swell = std::max(1.5, c.h * 0.09);
    cairo_move_to(cr, end, mid);
    cairo_curve_to(cr, c.w * 0.3, mid - swell, c.w * 0.4, mid - swell, c.w / 2, mid - swell);
    cairo_curve_to(cr, c.w * 0.6, mid - swell, c.w * 0.7, mid - swell, c.w - end, mid);
    cairo_curve_to(cr, c.w * 0.7, mid + swell, c.w * 0.6, mid + swell, c.w / 2, mid + swell);
    cairo_curve_to(cr, c.w * 0.4, mid + swell, c.w * 0.3, mid + swell, end, mid);
    cairo_close_path(cr);
    const double lozenge = c.h * 0.32;
    cairo_move_to(cr, c.w / 2 - lozenge * 1.4, mid);
    cairo_line_to(cr, c.w / 2, mid - lozenge);
    cairo_line_to(cr, c.w / 2 + lozenge * 1.4, mid);
    cairo_line_to(cr, c.w / 2, mid + lozenge);
    cairo_close_path(cr);
    for (double x : {end, c.w - end}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, mid, swell * 1.6, 0, 2 * M_PI);
    }
    fillVertical(cr, mid - lozenge, mid + lozenge, {kGoldLight, kGold, kGoldDark});
    cairo_new_path(cr);
}

// A drifting cloud: soft white puffs that fade out at their rims and never cover fully, so that what lies beneath it
// (the map's plates and banners) still reads through the thickest of it.
void paintCloud(const Canvas& c) {
    cairo_t* cr = c.cr;
    constexpr double kThickest = 0.5;
    struct Puff {
        double x, y, r;  // as shares of the picture's width and height, and of its height
    };
    constexpr Puff kPuffs[] = {{0.30, 0.60, 0.30}, {0.50, 0.45, 0.38}, {0.70, 0.60, 0.30}, {0.50, 0.66, 0.30}};
    cairo_push_group(cr);
    for (const auto& p : kPuffs) {
        const double x = p.x * c.w, y = p.y * c.h, r = p.r * c.h;
        cairo_pattern_t* puff = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(puff, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(puff, 0.6, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(puff, 1, 1, 1, 1, 0);
        cairo_set_source(cr, puff);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(puff);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kThickest);
}

// Open water seen from above, laid over the map's own sea under a rippling filter: deep blue that pales a little
// towards the top and fades out over a wide margin at every edge, with faint crests, so that the sea's picture has
// no edge of its own wherever it ends.
void paintWater(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Variant& v = c.v;
    const double margin = std::min({c.w, c.h}) * 0.16;
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillVertical(cr, 0, c.h, {v.base, v.dark});
    cairo_new_path(cr);
    setColor(cr, kWhite, 0.16);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double wy = margin; wy < c.h - margin; wy += 48)
        for (double wx = margin + std::fmod(wy * 1.7, 90); wx < c.w - margin - 40; wx += 130) {
            cairo_move_to(cr, wx, wy);
            cairo_curve_to(cr, wx + 13, wy - 8, wx + 27, wy - 8, wx + 40, wy);
            cairo_stroke(cr);
        }
    cairo_pattern_t* water = cairo_pop_group(cr);
    // The water shows through a mask that rises from clear at the edge to whole past the margin, in many small steps.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    constexpr int kSteps = 24;
    for (int i = 0; i < kSteps; ++i) {
        const double at = margin * i / kSteps;
        roundedRect(cr, at, at, c.w - 2 * at, c.h - 2 * at, std::max(1.0, margin - at));
        cairo_set_source_rgba(cr, 0, 0, 0, 1.0 / kSteps);
        cairo_fill(cr);
    }
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, water);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(water);
}

// A field that rolls without end. Every picture of a ground is a window, at its `offset`, onto one pattern that
// repeats along `tile`: pictures laid side by side at their offsets, and copies laid a tile apart, meet without a
// seam. Furrows run along the tile and plants stand on a lattice of it, so each tile holds the same field.
void paintGround(const Canvas& c) {
    cairo_t* cr = c.cr;
    const auto& e = c.item.entry;
    const double ox = e.offset.size() == 2 ? e.offset[0] : 0, oy = e.offset.size() == 2 ? e.offset[1] : 0;
    const double len = std::hypot(e.tile[0], e.tile[1]);
    const double dx = e.tile[0] / len, dy = e.tile[1] / len;  // along the tile
    const double nx = -dy, ny = dx;                           // across it
    setColor(cr, c.v.base);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, -ox, -oy);
    // The window's extent along and across the tile, in pattern units.
    double sMin = 1e18, sMax = -1e18, uMin = 1e18, uMax = -1e18;
    for (const auto& [px, py] : {std::pair{ox, oy}, {ox + c.w, oy}, {ox, oy + c.h}, {ox + c.w, oy + c.h}}) {
        sMin = std::min(sMin, px * dx + py * dy), sMax = std::max(sMax, px * dx + py * dy);
        uMin = std::min(uMin, px * nx + py * ny), uMax = std::max(uMax, px * nx + py * ny);
    }
    constexpr double kFurrow = 46, kRow = 140, kMargin = 80;
    constexpr int kPerTile = 5;  // plants along one tile
    cairo_set_line_width(cr, 14);
    for (double u = std::floor(uMin / kFurrow) * kFurrow; u <= uMax + kFurrow; u += kFurrow) {
        const bool dark = std::lround(u / kFurrow) % 2 != 0;
        setColor(cr, dark ? c.v.dark : c.v.light, 0.18);
        cairo_move_to(cr, u * nx + (sMin - kMargin) * dx, u * ny + (sMin - kMargin) * dy);
        cairo_line_to(cr, u * nx + (sMax + kMargin) * dx, u * ny + (sMax + kMargin) * dy);
        cairo_stroke(cr);
    }
    const auto emoji = textList(e.emoji);
    const double step = len / kPerTile;
    const auto iFrom = static_cast<long>(std::floor((sMin - kMargin) / step)) - 1;
    const auto iTo = static_cast<long>(std::ceil((sMax + kMargin) / step)) + 1;
    const auto jFrom = static_cast<long>(std::floor((uMin - kMargin) / kRow)) - 1;
    const auto jTo = static_cast<long>(std::ceil((uMax + kMargin) / kRow)) + 1;
    for (long j = jFrom; j <= jTo && !emoji.empty(); ++j)
        for (long i = iFrom; i <= iTo; ++i) {
            // A plant depends only on its place within the tile, so the next tile repeats it.
            const auto slot = static_cast<unsigned long>(((i % kPerTile) + kPerTile) % kPerTile);
            const unsigned long h = (slot * 2654435761UL) ^ (static_cast<unsigned long>(j) * 40503UL + 977UL);
            if (h % 3 != 0) continue;  // a sparse field, which the armies stand out on
            const double s = i * step + double(h % 97) / 97 * step * 0.6;
            const double u = j * kRow + double((h / 97) % 89) / 89 * kRow * 0.5;
            const double size = 34 + double((h / 8633) % 5) * 8;
            drawEmoji(cr, emoji[(h / 7) % emoji.size()], s * dx + u * nx, s * dy + u * ny, size);
        }
    cairo_restore(cr);
}

// `t` is the frame's place in its motion, 0 up to (not including) 1.
// A slanted band of light crossing the frame from left to right as t runs from 0 to 1: it plays over a button and
// its caption, so its middle stays clear.
void paintShineFrame(cairo_t* cr, double t, double fw, double fh, double margin) {
    // The light stays on the button: inside its edge and its rounded ends.
    cairo_save(cr);
    roundedRect(cr, margin, 1, fw - 2 * margin, fh - 5, fh * 0.3);
    cairo_clip(cr);
    const double band = fw * 0.22, x = -band + t * (fw + 2 * band), slant = fh * 0.5;
    cairo_pattern_t* light = cairo_pattern_create_linear(x - band / 2, 0, x + band / 2, 0);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 0.97, 0.8, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_move_to(cr, x - band / 2 + slant, 0);
    cairo_line_to(cr, x + band / 2 + slant, 0);
    cairo_line_to(cr, x + band / 2 - slant, fh);
    cairo_line_to(cr, x - band / 2 - slant, fh);
    cairo_close_path(cr);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
}

// A plate's rim light: a glow that swells and fades about a rounded plate standing in front of it, in the entry's
// colour, and clear where the plate lies, so that the plate's words stay as they are.
void paintRimFrame(cairo_t* cr, const Variant& v, double t, double fw, double fh, bool round) {
    constexpr double kMargin = 10;
    const double pulse = 0.5 + 0.5 * std::sin(M_PI * t);
    // A round plate (a head in its ring) gets a round glow; any other a rounded box.
    const auto outline = [&](double inset, double grow) {
        if (round) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, fw / 2, fh / 2, std::min(fw, fh) / 2 - inset, 0, 2 * M_PI);
        } else
            roundedRect(cr, inset, inset, fw - 2 * inset, fh - 2 * inset, (fh - 2 * kMargin) * 0.3 + grow);
    };
    for (int ring = 4; ring >= 1; --ring) {
        const double grow = kMargin * ring / 4.0;
        outline(kMargin - grow, grow);
        cairo_set_source_rgba(cr, v.light.r, v.light.g, v.light.b, (0.45 + 0.45 * pulse) / ring);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    outline(kMargin, 0);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A title's laurel: two sprigs of gold leaves rise from the middle of the frame's foot, one to each side, under a
// pulsing light. All of it stays in the frame's lowest part, so that the title plate before it hides its middle and
// nothing rises above the plate.
void paintLaurelFrame(cairo_t* cr, const Variant& v, double t, double fw, double fh) {
    constexpr double kBandTop = 0.7;
    const double pulse = 0.5 + 0.5 * std::sin(M_PI * t);
    cairo_save(cr);
    cairo_rectangle(cr, 0, fh * kBandTop, fw, fh * (1 - kBandTop));
    cairo_clip(cr);
    const double cx = fw / 2, leaf = fh * 0.075;
    for (const double side : {-1.0, 1.0}) {
        const double x0 = cx + side * fw * 0.1, y0 = fh * 0.95;
        const double x1 = cx + side * fw * 0.36, y1 = fh * 0.97;
        const double x2 = cx + side * fw * 0.46, y2 = fh * 0.78;
        // The light is an ellipse that fades out within the band.
        cairo_save(cr);
        cairo_translate(cr, x1, fh * 0.86);
        cairo_scale(cr, fw * 0.2, fh * 0.12);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0, v.light.r, v.light.g, v.light.b, 0.25 + 0.4 * pulse);
        cairo_pattern_add_color_stop_rgba(glow, 1, v.base.r, v.base.g, v.base.b, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        cairo_restore(cr);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
        setColor(cr, kGoldDark);
        cairo_set_line_width(cr, std::max(1.0, fh * 0.02));
        cairo_stroke(cr);
        for (int k = 1; k <= 7; ++k) {
            const double u = 0.12 * k, w = 1 - u;
            // The point and the direction of the stem at u (its two inner control points are one).
            const double bx = w * w * w * x0 + 3 * w * w * u * x1 + 3 * w * u * u * x1 + u * u * u * x2;
            const double by = w * w * w * y0 + 3 * w * w * u * y1 + 3 * w * u * u * y1 + u * u * u * y2;
            const double dx = 3 * w * w * (x1 - x0) + 3 * u * u * (x2 - x1),
                         dy = 3 * w * w * (y1 - y0) + 3 * u * u * (y2 - y1);
            const double along = std::atan2(dy, dx);
            for (const double turn : {-0.6, 0.6}) {
                cairo_save(cr);
                cairo_translate(cr, bx, by);
                cairo_rotate(cr, along + turn);
                cairo_translate(cr, leaf * 0.55, 0);
                cairo_scale(cr, leaf * 0.6, leaf * 0.24);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                fillVertical(cr, fh * kBandTop, fh, {kGoldLight, kGold});
                cairo_new_path(cr);
            }
        }
    }
    cairo_restore(cr);
}

// A room's light: a wide, soft glow whose pale rays turn slowly about its middle and fade out well inside the frame,
// so that the figures and pictures in front of it stay as they are drawn.
void paintHaloFrame(cairo_t* cr, const Variant& v, double t, double fw, double fh) {
    const double side = std::min(fw, fh), reach = side * 0.48;
    cairo_pattern_t* glow = cairo_pattern_create_radial(fw / 2, fh / 2, 0, fw / 2, fh / 2, reach);
    cairo_pattern_add_color_stop_rgba(glow, 0, v.light.r, v.light.g, v.light.b, 0.32);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, v.base.r, v.base.g, v.base.b, 0.12);
    cairo_pattern_add_color_stop_rgba(glow, 1, v.base.r, v.base.g, v.base.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, fw / 2, fh / 2);
    cairo_rotate(cr, 2 * M_PI * t / 12);  // a twelfth of a turn a loop: the rays meet their own places again
    constexpr int kRays = 12;
    for (int ray = 0; ray < kRays; ++ray) {
        cairo_rotate(cr, 2 * M_PI / kRays);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, reach * 0.09, -reach);
        cairo_line_to(cr, -reach * 0.09, -reach);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 0, 0, 0, reach);
    cairo_pattern_add_color_stop_rgba(rays, 0, v.light.r, v.light.g, v.light.b, 0.30);
    cairo_pattern_add_color_stop_rgba(rays, 1, v.light.r, v.light.g, v.light.b, 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
}

// How far a pressing finger rises towards its point at the deepest of its tap, as a share of the frame's side.
constexpr double kPressReach = 0.04;

// A pointing finger: its tip reaches the frame's centre at the deepest of each tap, and the whole hand stays in the
// frame's lower half, so that the word of the control which the tip shows stays readable above it.
void paintPressFrame(cairo_t* cr, const ArtItem& item, const Variant& v, double t, double fw, double fh) {
    const double side = std::min(fw, fh);
    const double rise = kPressReach * side * (1 - std::sin(M_PI * t));
    const double size = fh / 2 - kPressReach * side - 1;
    const double pulse = 0.5 + 0.5 * std::sin(M_PI * t);
    cairo_pattern_t* glow = cairo_pattern_create_radial(fw / 2, fh * 0.75, 0, fw / 2, fh * 0.75, fh / 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, v.light.r, v.light.g, v.light.b, 0.75 * pulse);
    cairo_pattern_add_color_stop_rgba(glow, 1, v.base.r, v.base.g, v.base.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, fw / 2, fh * 0.75, fh / 4, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    drawEmoji(cr, item.emoji(), fw / 2, fh / 2 + rise + size / 2, size);
}

void paintSheetFrame(cairo_t* cr, const ArtItem& item, const Variant& v, double t, double fw, double fh) {
    if (item.entry.halo) return paintHaloFrame(cr, v, t, fw, fh);
    if (item.entry.shine) return paintShineFrame(cr, t, fw, fh, item.entry.shineMargin);
    if (item.entry.laurel) return paintLaurelFrame(cr, v, t, fw, fh);
    if (item.entry.rim) return paintRimFrame(cr, v, t, fw, fh, item.entry.shape == "round");
    if (item.entry.press) return paintPressFrame(cr, item, v, t, fw, fh);
    const double pulse = 0.5 + 0.5 * std::sin(M_PI * t);
    const double side = std::min(fw, fh);
    cairo_pattern_t* glow = cairo_pattern_create_radial(fw / 2, fh / 2, 0, fw / 2, fh / 2, side / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, v.light.r, v.light.g, v.light.b, 0.75 * pulse);
    cairo_pattern_add_color_stop_rgba(glow, 1, v.base.r, v.base.g, v.base.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, fw / 2, fh / 2);
    cairo_rotate(cr, 2 * M_PI * t);
    const std::string emoji = item.emoji();
    if (emoji.empty()) {  // a turning burst of rays
        for (int ray = 0; ray < 8; ++ray) {
            cairo_rotate(cr, M_PI / 4);
            cairo_move_to(cr, 0, -side * 0.08);
            cairo_line_to(cr, side * 0.05, 0);
            cairo_line_to(cr, 0, -side * (0.25 + 0.2 * pulse));
            cairo_line_to(cr, -side * 0.05, 0);
            cairo_close_path(cr);
        }
        fillVertical(cr, -side / 2, side / 2, {kGoldLight, kGold});
        cairo_new_path(cr);
    } else {  // an emoji turns about its upright axis, as a spinning coin does
        cairo_rotate(cr, -2 * M_PI * t);
        cairo_scale(cr, std::max(0.12, std::abs(std::cos(M_PI * t))), 1);
        drawEmoji(cr, emoji, 0, 0, side * 0.72);
    }
    cairo_restore(cr);
}

// The frames' names in motion order: as written, else "1", "2", ...
std::vector<std::string> frameNamesOf(const ArtEntry& e) {
    if (!e.frameNames.empty()) return e.frameNames;
    std::vector<std::string> names;
    for (int i = 1; i <= e.frames; ++i) names.push_back(std::to_string(i));
    return names;
}

// The sheet holds its frames ordered by name as byte strings ("1", "10", "2"); slot k shows the motion frame that
// carries the k-th name.
std::vector<int> motionFrameOfSlot(const ArtEntry& e) {
    const auto names = frameNamesOf(e);
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
    return order;
}

// Each motion of a sheet is the run of frames whose names differ only in their last number ("walk_1" ... "walk_7"):
// a frame's place in its run.
std::vector<double> placeInMotion(const ArtEntry& e) {
    const auto names = frameNamesOf(e);
    auto runOf = [](const std::string& n) { return n.substr(0, n.find_last_not_of("0123456789") + 1); };
    std::map<std::string, int> runLength;
    for (const auto& n : names) ++runLength[runOf(n)];
    std::map<std::string, int> seen;
    std::vector<double> place;
    for (const auto& n : names) {
        const std::string run = runOf(n);
        place.push_back(double(seen[run]++) / runLength[run]);
    }
    return place;
}

// Plain ASCII (a digit, a sign) is lettered rather than drawn as an emoji.
bool isLettering(const std::string& glyph) {
    return std::all_of(glyph.begin(), glyph.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The share of a labelled frame that its label covers at the foot, and the emoji's size above it.
constexpr double kLabelFoot = 0.3, kLabelledEmoji = 0.56;

// A frame of a pack of still pictures: its own emoji, upright, on a soft glow; lettering fills the frame, rimmed.
// A labelled frame keeps its foot for the label that the client writes there: the emoji stands smaller, above it.
void paintPackFrame(cairo_t* cr, const Variant& v, const std::string& emoji, double fw, double fh, bool labelled) {
    if (isLettering(emoji)) {
        drawLettering(cr, emoji, fw, fh, v.light);
        return;
    }
    const double side = std::min(fw, fh);
    const double cy = labelled ? fh * (1 - kLabelFoot) / 2 + 2 : fh / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(fw / 2, cy, 0, fw / 2, cy, side / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, v.light.r, v.light.g, v.light.b, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, v.base.r, v.base.g, v.base.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    drawEmoji(cr, emoji, fw / 2, cy, side * (labelled ? kLabelledEmoji : 0.72));
}

// A sheet whose `emoji` lists one per frame is a pack of still pictures; any other sheet is an animation.
void paintSheet(const Canvas& c) {
    const auto& e = c.item.entry;
    const auto motion = motionFrameOfSlot(e);
    const auto place = placeInMotion(e);
    const auto emoji = e.emoji.is_array() ? textList(e.emoji) : std::vector<std::string>{};
    const bool isPack = int(emoji.size()) == e.frames && e.frames > 1;
    for (int i = 0; i < e.frames; ++i) {
        cairo_save(c.cr);
        const auto r = frameRect(e, i);
        cairo_translate(c.cr, r.x, r.y);
        cairo_rectangle(c.cr, 0, 0, r.w, r.h);
        cairo_clip(c.cr);
        const auto frame = std::size_t(motion[std::size_t(i)]);
        if (isPack) {
            const auto names = frameNamesOf(e);
            const bool labelled = frame < names.size() &&
                                  std::find(e.labelled.begin(), e.labelled.end(), names[frame]) != e.labelled.end();
            paintPackFrame(c.cr, c.v, emoji[frame], r.w, r.h, labelled);
        } else
            paintSheetFrame(c.cr, c.item, c.v, place[frame], r.w, r.h);
        cairo_restore(c.cr);
    }
}

// A picture that only holds its place, for touches and layout: a button's frame whose face is its icon alone.
void paintClear(const Canvas&) {}

struct LookRow {
    std::string_view look;
    std::string_view color;  // the look's default variant
    void (*paint)(const Canvas&);
};

constexpr LookRow kLookTable[] = {
    {"panel", "parchment", paintPanel}, {"frame", "gold", paintFrame},       {"button", "red", paintButton},
    {"bar", "wood", paintBar},          {"mask", "stone", paintMask},        {"icon", "gold", paintIcon},
    {"portrait", "red", paintPortrait}, {"backdrop", "wood", paintBackdrop}, {"map", "jade", paintMap},
    {"sheet", "gold", paintSheet},      {"ground", "jade", paintGround},     {"clear", "stone", paintClear},
    {"shore", "blue", paintShore},      {"water", "blue", paintWater},       {"flourish", "gold", paintFlourish},
    {"cloud", "stone", paintCloud},     {"wall", "stone", paintWall},
};

const LookRow& lookRow(const ArtItem& item) {
    for (const auto& row : kLookTable)
        if (row.look == item.entry.look) return row;
    throw ContentError(item.source + ": " + item.path + ": the look \"" + item.entry.look + "\" draws no picture");
}

const Variant& variantOf(const ArtItem& item, std::string_view fallback) {
    const Variant* v = findVariant(item.entry.color.empty() ? fallback : std::string_view(item.entry.color));
    if (!v) throw ContentError(item.source + ": " + item.path + ": unknown colour \"" + item.entry.color + "\"");
    return *v;
}

// Buttons and panels carry a label over the whole face; the other looks place their own.
bool takesLabel(const ArtItem& item) { return item.entry.look == "button" || item.entry.look == "panel"; }

std::string withExtension(const std::string& path, const char* ext) {
    return fs::path(path).replace_extension(ext).string();
}

}  // namespace

Surface paintPicture(const ArtItem& item) {
    const LookRow& row = lookRow(item);
    const Variant& v = variantOf(item, row.color);
    const int w = item.width(), h = item.height();
    if (const auto in = item.corners()) {
        Surface proto(in->left + in->right + kNineMiddle, in->top + in->bottom + kNineMiddle);
        Pen pen(proto);
        const double corner = std::min({in->left, in->top, in->right, in->bottom});
        row.paint(Canvas{pen, double(proto.width()), double(proto.height()), item, v, corner});
        Surface out = stretchNine(proto, *in, w, h);
        if (const auto label = item.label(); !label.empty() && takesLabel(item)) {
            Pen top(out);
            drawLabel(top, label, 0, 0, w, h - 4, v.ink, h * 0.45);
        }
        return out;
    }
    Surface out(w, h);
    Pen pen(out);
    row.paint(Canvas{pen, double(w), double(h), item, v, std::min(w, h) / 3.0});
    if (const auto label = item.label(); !label.empty() && takesLabel(item))
        drawLabel(pen, label, 0, 0, w, h - 4, v.ink, h * 0.45);
    return out;
}

std::vector<std::string> outputsOf(const ArtItem& item) {
    if (item.entry.look == "skeleton") return skeletonOutputs(item);
    if (item.entry.look == "sheet" && item.entry.sheetModule)
        return {item.path, withExtension(item.path, ".json"), sheetModulePath(item)};
    if (item.entry.look == "sheet") return {item.path, withExtension(item.path, ".json")};
    return {item.path};
}

std::vector<Output> renderItem(const ArtItem& item) {
    if (item.entry.look == "skeleton") return renderSkeleton(item);
    if (item.entry.look == "tone") return {{item.path, synthesizeTone(item.entry), item.source}};
    std::vector<Output> out{{item.path, encodePicture(paintPicture(item), item.path), item.source}};
    if (item.entry.look == "sheet") out.push_back({withExtension(item.path, ".json"), sheetTable(item), item.source});
    if (item.entry.look == "sheet" && item.entry.sheetModule)
        out.push_back({sheetModulePath(item), sheetModuleText(item), item.source});
    return out;
}

namespace {

json::object sheetData(const ArtItem& item) {
    const auto& e = item.entry;
    json::array frames;
    for (int i = 0; i < e.frames; ++i) {
        const auto r = frameRect(e, i);
        frames.push_back(json::object{{"x", r.x}, {"y", r.y}, {"width", r.w}, {"height", r.h}});
    }
    // The frames' names in sheet order, so that a pack's pictures can be cut out by name.
    json::array names;
    const auto all = frameNamesOf(e);
    for (const int frame : motionFrameOfSlot(e)) names.emplace_back(all[std::size_t(frame)]);
    return json::object{{"frames", frames},
                        {"sheetContentWidth", item.width()},
                        {"sheetContentHeight", item.height()},
                        {"names", names}};
}

}  // namespace

std::string sheetTable(const ArtItem& item) { return dumpJson(sheetData(item)); }

std::string sheetModulePath(const ArtItem& item) {
    return "sheetModules/" + std::filesystem::path(item.path).stem().string() + ".json";
}

std::string sheetModuleText(const ArtItem& item) {
    const auto names = frameNamesOf(item.entry);
    const auto motion = motionFrameOfSlot(item.entry);
    json::object index;
    for (std::size_t slot = 0; slot < motion.size(); ++slot) index[names[std::size_t(motion[slot])]] = int(slot) + 1;
    return dumpJson(json::object{{"sheet", sheetData(item)},
                                 {"frameIndex", index},
                                 {"textureFullName", std::filesystem::path(item.path).filename().string()}});
}

}  // namespace ost::paint
