/*
 * Paints a single board that shows art items as captioned cards under one heading per look.
 * contactSheet first groups the items into sections, then layout gives each heading and card its
 * place, and only then is the surface made, because its height comes out of that pass. Drawing
 * follows in the same order, background first, so that headings and cards lie over it. The cells
 * keep pointers into the caller's list, which must therefore stay unchanged until the sheet is
 * returned. Measuring and drawing share the same constants for padding and caption, so a change to
 * one of these moves both.
 */
#include "paint/contact.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "paint/looks.hpp"

namespace ost::paint {

namespace {

constexpr double kSheetWidth = 1680;
constexpr double kMargin = 28;
constexpr double kGap = 18;
constexpr double kBoxW = 520, kBoxH = 320;  // the largest a picture is shown in its cell
constexpr double kBackdropH = 460;          // backdrops are shown larger, to judge their detail
// Small pictures still get a card of this width, or their path would be shrunk to an unreadable
// size.
constexpr double kMinBoxW = 230;
constexpr double kCaptionH = 44;
constexpr double kHeadingH = 46;
constexpr double kPad = 10;
constexpr double kToneW = 250, kToneH = 70;
constexpr const char* kOrder[] = {"panel", "frame",    "button",   "bar",   "mask",
                                  "icon",  "portrait", "backdrop", "sheet", "tone"};

struct Cell {
    // Borrowed from the vector given to contactSheet.
    const ArtItem* item;
    double x, y, w, h;  // the card
    double scale;       // of the picture within it
};

struct Section {
    std::string look;
    double y;  // of its heading
    std::vector<Cell> cells;
};

// The factor never exceeds 1, so small art is shown as it is and not blurred by enlarging. A 1040
// x 400 panel gives min(1, 520/1040, 320/400) = 0.5.
double scaleOf(const ArtItem& item) {
    if (item.entry.look == "tone") return 1;
    const double boxH = item.entry.look == "backdrop" ? kBackdropH : kBoxH;
    return std::min({1.0, kBoxW / item.width(), boxH / item.height()});
}

// The room a card gives its picture: wide enough for the caption under it.
std::pair<double, double> pictureBox(const ArtItem& item) {
    if (item.entry.look == "tone") return {kToneW, kToneH};
    const double s = scaleOf(item);
    // Only the width has a lower limit: a 64 x 64 icon gets a box of 230 x 64 and is centred in it
    // later.
    return {std::max(item.width() * s, kMinBoxW), item.height() * s};
}

// Places the cards of each look in rows, left to right; returns the sheet's height.
double layout(std::vector<Section>& sections) {
    double y = kMargin;
    for (auto& section : sections) {
        section.y = y;
        // Leaves room for the heading: the cards begin 46 + 9 = 55 below its top.
        y += kHeadingH + kGap / 2;
        double x = kMargin, rowH = 0;
        for (auto& cell : section.cells) {
            const auto [bw, bh] = pictureBox(*cell.item);
            cell.w = bw + 2 * kPad;
            cell.h = bh + 2 * kPad + kCaptionH;
            cell.scale = scaleOf(*cell.item);
            // Wraps when the card would cross the right margin at 1652. Cards of the full 540
            // start at 28 and 586; a third would start at 1144 and end at 1684, so it opens a new
            // row. The second test keeps the first card of a row where it is, as wrapping there
            // would only add an empty row.
            if (x + cell.w > kSheetWidth - kMargin && x > kMargin) {
                x = kMargin;
                y += rowH + kGap;
                rowH = 0;
            }
            cell.x = x;
            cell.y = y;
            x += cell.w + kGap;
            // The tallest card decides how far down the next row starts.
            rowH = std::max(rowH, cell.h);
        }
        y += rowH + kGap * 1.5;
    }
    return y + kMargin;
}

void board(cairo_t* cr, double w, double h) {
    const Variant& wood = *findVariant("wood");
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, {wood.base, wood.dark});
    // fillVertical keeps its path; without this the grain's stroke would outline the whole sheet
    // too.
    cairo_new_path(cr);
    setColor(cr, kGoldLight, 0.05);
    cairo_set_line_width(cr, 1);
    for (double y = 6; y < h; y += 9) {  // a faint grain
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w / 3, y + 3, 2 * w / 3, y - 3, w, y + 1);
    }
    cairo_stroke(cr);
}

void heading(cairo_t* cr, const std::string& look, double y) {
    const Variant& red = *findVariant("red");
    roundedRect(cr, kMargin, y, 260, kHeadingH, 10);
    fillVertical(cr, y, y + kHeadingH, {red.light, red.base, red.dark});
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    // Strokes the plate's outline, still there after the fill, and clears it before the diamond
    // adds its own path.
    cairo_stroke(cr);
    diamond(cr, kMargin + 18, y + kHeadingH / 2, 6);
    drawLabel(cr, look, kMargin + 30, y, 220, kHeadingH, kGoldLight, 26);
    cairo_move_to(cr, kMargin + 270, y + kHeadingH / 2);
    cairo_line_to(cr, kSheetWidth - kMargin, y + kHeadingH / 2);
    setColor(cr, kGold, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void card(cairo_t* cr, const Cell& c) {
    roundedRect(cr, c.x, c.y, c.w, c.h, 8);
    setColor(cr, Rgb{0, 0, 0}, 0.28);
    cairo_fill_preserve(cr);
    setColor(cr, kGoldDark, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void waveform(cairo_t* cr, const ArtItem& item, double x, double y, double w, double h) {
    const std::string wav = synthesizeTone(item.entry);
    constexpr std::size_t kHeader = 44;
    // Counts 16-bit samples, two bytes each, after the header.
    const std::size_t samples = (wav.size() - kHeader) / 2;
    roundedRect(cr, x, y, w, h, 6);
    setColor(cr, kWoodDark, 0.9);
    cairo_fill(cr);
    setColor(cr, kGoldLight);
    cairo_set_line_width(cr, 1);
    for (int px = 0; px < static_cast<int>(w); ++px) {  // the loudest sample under each column
        // Splits the samples evenly over the columns: with 44100 samples and a width of 250,
        // column 0 takes 0 to 175 and column 1 takes 176 to 351.
        const std::size_t from = samples * px / static_cast<std::size_t>(w), to = samples * (px + 1) / std::size_t(w);
        double peak = 0;
        // A tone with fewer samples than columns makes from and to equal at times; the upper limit
        // of from + 1 still gives such a column one sample.
        for (std::size_t i = from; i < std::max(to, from + 1) && i < samples; ++i) {
            std::int16_t v = 0;
            // Copied rather than cast, since the bytes of a string need not be aligned for a
            // 16-bit read.
            std::memcpy(&v, wav.data() + kHeader + 2 * i, 2);
            peak = std::max(peak, std::abs(v / 32768.0));
        }
        // The half pixel centres the line of width 1 on its pixel column, which keeps it sharp. A
        // full peak reaches 45% of the height to either side of the middle.
        cairo_move_to(cr, x + px + 0.5, y + h / 2 - peak * h * 0.45);
        cairo_line_to(cr, x + px + 0.5, y + h / 2 + peak * h * 0.45);
    }
    cairo_stroke(cr);
}

// The second caption line: size and nine-patch insets, or a tone's length.
std::string details(const ArtItem& item) {
    // to_string writes six decimals, so 1.5 becomes "1.500000" and is cut to "1.50".
    if (item.entry.look == "tone") return std::to_string(item.entry.duration).substr(0, 4) + " s";
    std::string text = std::to_string(item.width()) + "×" + std::to_string(item.height());
    if (const auto c = item.corners())
        text += "   corners " + std::to_string(c->left) + " " + std::to_string(c->top) + " " +
                std::to_string(c->right) + " " + std::to_string(c->bottom);
    return text;
}

void drawCell(cairo_t* cr, const Cell& c) {
    card(cr, c);
    const ArtItem& item = *c.item;
    // Takes the padding and caption off again, which gives back the box that pictureBox measured.
    const double boxW = c.w - 2 * kPad, boxH = c.h - 2 * kPad - kCaptionH;
    if (item.entry.look == "tone") {
        waveform(cr, item, c.x + kPad, c.y + kPad, boxW, boxH);
    } else {
        const Surface picture = paintPicture(item);
        const double pw = item.width() * c.scale, ph = item.height() * c.scale;
        cairo_save(cr);
        // The move and the scale must come before the source is set, because cairo fixes a source
        // to the coordinates in force at that moment.
        cairo_translate(cr, c.x + kPad + (boxW - pw) / 2, c.y + kPad + (boxH - ph) / 2);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, picture.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Two caption lines of 20 each, with 4 left free at the card's foot.
    const double line = (kCaptionH - 4) / 2;
    drawLabel(cr, item.path, c.x, c.y + c.h - kCaptionH, c.w, line, kParchmentLight, 13, false);
    drawLabel(cr, details(item), c.x, c.y + c.h - kCaptionH + line, c.w, line, kGoldLight, 12, false);
}

}  // namespace

Surface contactSheet(const std::vector<ArtItem>& items) {
    std::vector<Section> sections;
    for (const char* look : kOrder) {
        Section s{look, 0, {}};
        // Within a section the cards keep the order of the list; their places stay zero until
        // layout fills them in.
        for (const auto& item : items)
            if (item.entry.look == look) s.cells.push_back({&item, 0, 0, 0, 0, 1});
        // A look without items gets no heading.
        if (!s.cells.empty()) sections.push_back(std::move(s));
    }
    const double height = layout(sections);
    Surface sheet(static_cast<int>(kSheetWidth), static_cast<int>(std::ceil(height)));
    Pen pen(sheet);
    board(pen, kSheetWidth, height);
    for (const auto& section : sections) {
        heading(pen, section.look, section.y);
        for (const auto& cell : section.cells) drawCell(pen, cell);
    }
    return sheet;
}

}  // namespace ost::paint
