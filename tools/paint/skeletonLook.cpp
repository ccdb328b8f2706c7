#include "paint/skeletonLook.hpp"

#include <cmath>
#include <filesystem>

#include "base/json.hpp"
#include "paint/draw.hpp"
#include "paint/palette.hpp"

namespace ost::paint {

namespace {

constexpr int kCell = 64;  // heads and pieces are one cell; the body is one cell wide and two high
constexpr int kSkins = 5;
constexpr int kHeadY = 14;  // the head's centre above the neck: it overlaps the top of the robe a little
constexpr int kPieces = 5;
constexpr double kLoopSeconds = 2;
constexpr double kPropShare = 0.6;  // a thing's emoji, as a share of the cell
constexpr double kCandleHalfWidth = 7;

std::string nameOf(const ArtItem& item) { return std::filesystem::path(item.path).stem().string(); }

// The page's file name, and the folder where the figure's loader looks for it.
std::string pageName(const std::string& name) {
    if (name == "loading_effect") return "loading_effect_1.png";
    return name + ".png";
}
std::string pageFolder(const std::string& name) {
    return name == "lazhu" || name == "loading_effect" ? "assets/login/skeleton/" : "assets/skeleton/";
}

std::string face(const ArtItem& item) {
    const std::string e = item.emoji();
    return e.empty() ? "🙂" : e;
}

// A figure drawn larger is the same drawing on a larger page: its cells, regions and skeleton grow together.
int cell(const ArtItem& item) { return int(std::lround(kCell * item.entry.scale)); }
double k(const ArtItem& item) { return double(cell(item)) / kCell; }
// The robe is this many cells high; a thing stands in the body's usual two cells.
int robeCells(const ArtItem& item) { return item.entry.prop ? 2 : item.entry.robe; }
// A figure in a long robe stands as a man, his shoulders wider than his head: his body is two cells wide. A short
// robe stays the small token, one cell wide, of the figures that stand in rows.
bool standsTall(const ArtItem& item) { return !item.entry.prop && item.entry.robe > 2; }
int bodyCells(const ArtItem& item) { return standsTall(item) ? 2 : 1; }

// A candle is drawn as a tall, narrow stick: the login background stands its two candles 10 from the screen's edges,
// where anything wider than 20 is cut. Another thing stands as its emoji in the body's cell.
void drawProp(cairo_t* pen, const ArtItem& item) {
    if (face(item) != "🕯️") {
        drawEmoji(pen, face(item), kCell / 2.0, 1.5 * kCell, kCell * kPropShare);
        return;
    }
    const double cx = kCell / 2.0, foot = 2.0 * kCell;
    roundedRect(pen, cx - kCandleHalfWidth, foot - 8, 2 * kCandleHalfWidth, 7, 3);  // the holder
    fillVertical(pen, foot - 8, foot - 1, {kGold, kGoldDark});
    cairo_new_path(pen);
    roundedRect(pen, cx - kCandleHalfWidth + 2, foot - 70, 2 * kCandleHalfWidth - 4, 63, 2);  // the wax
    fillVertical(pen, foot - 70, foot - 7, {kParchmentLight, findVariant("parchment")->base});
    cairo_new_path(pen);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, foot - 80, 0, cx, foot - 80, kCandleHalfWidth);
    cairo_pattern_add_color_stop_rgba(glow, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(pen, glow);
    cairo_arc(pen, cx, foot - 80, kCandleHalfWidth, 0, 2 * M_PI);
    cairo_fill(pen);
    cairo_pattern_destroy(glow);
    cairo_move_to(pen, cx, foot - 94);  // the flame
    cairo_curve_to(pen, cx + 6, foot - 84, cx + 5, foot - 73, cx, foot - 72);
    cairo_curve_to(pen, cx - 5, foot - 73, cx - 6, foot - 84, cx, foot - 94);
    fillVertical(pen, foot - 94, foot - 72, {kGoldLight, hex(0xf08a24)});
    cairo_new_path(pen);
}

void fillAndEdge(cairo_t* pen, double y0, double y1, std::initializer_list<Rgb> stops) {
    fillVertical(pen, y0, y1, stops);
    setColor(pen, kGoldDark);
    cairo_set_line_width(pen, 3);
    cairo_stroke(pen);
}

// The short robe: a rounded block with a gold band across its middle.
void drawShortRobe(cairo_t* pen, const Variant& robe, double robeH) {
    roundedRect(pen, 6, 8, kCell - 12, robeH - 10, 14);
    fillAndEdge(pen, 8, robeH, {robe.light, robe.base, robe.dark});
    setColor(pen, kGold);
    cairo_rectangle(pen, 6, robeH / 2.0, kCell - 12, 8);
    cairo_fill(pen);
}

// A man standing in a long robe, in a body two cells wide: round shoulders under the head, a crossed collar, a
// belt at the waist, the robe widening from it down to his shoes, and wide sleeves with his hands out of the cuffs.
constexpr Rgb kSkinTone = hex(0xf6c66b);
void drawSleeve(cairo_t* pen, const Variant& robe, double side, double cx, double waist) {
    const double cuff = waist + 40;
    cairo_move_to(pen, cx + side * 38, 18);
    cairo_curve_to(pen, cx + side * 52, 18, cx + side * 56, 40, cx + side * 60, cuff);
    cairo_line_to(pen, cx + side * 36, cuff);
    cairo_line_to(pen, cx + side * 34, 44);
    cairo_close_path(pen);
    fillAndEdge(pen, 18, cuff, {robe.light, robe.base});
    setColor(pen, kGold);
    cairo_rectangle(pen, side > 0 ? cx + 36 : cx - 60, cuff - 8, 24, 6);
    cairo_fill(pen);
    cairo_arc(pen, cx + side * 48, cuff + 8, 8, 0, 2 * M_PI);
    setColor(pen, kSkinTone);
    cairo_fill_preserve(pen);
    setColor(pen, kGoldDark);
    cairo_set_line_width(pen, 1.5);
    cairo_stroke(pen);
}

void drawStandingMan(cairo_t* pen, const Variant& robe, double robeH) {
    const double cx = kCell, waist = 0.4 * robeH, hem = robeH - 14;
    setColor(pen, kWoodDark);  // the shoes, under the hem
    for (const double side : {-1.0, 1.0}) {
        cairo_save(pen);
        cairo_translate(pen, cx + side * 15, robeH - 8);
        cairo_scale(pen, 14, 7);
        cairo_arc(pen, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(pen);
        cairo_fill(pen);
    }
    cairo_move_to(pen, cx - 14, 6);
    cairo_curve_to(pen, cx - 30, 6, cx - 44, 10, cx - 46, 24);
    cairo_line_to(pen, cx - 38, 48);
    cairo_line_to(pen, cx - 28, waist);
    cairo_line_to(pen, cx - 50, hem);
    cairo_curve_to(pen, cx - 16, hem + 8, cx + 16, hem + 8, cx + 50, hem);
    cairo_line_to(pen, cx + 28, waist);
    cairo_line_to(pen, cx + 38, 48);
    cairo_line_to(pen, cx + 46, 24);
    cairo_curve_to(pen, cx + 44, 10, cx + 30, 6, cx + 14, 6);
    cairo_close_path(pen);
    fillAndEdge(pen, 6, hem + 6, {robe.light, robe.base, robe.dark});
    setColor(pen, robe.dark, 0.6);  // the robe's front panel, from the belt down
    cairo_rectangle(pen, cx - 7, waist + 6, 14, hem - waist - 2);
    cairo_fill(pen);
    setColor(pen, kParchmentLight);  // the collar, left over right
    cairo_set_line_width(pen, 5);
    cairo_move_to(pen, cx - 15, 7);
    cairo_line_to(pen, cx + 8, waist - 4);
    cairo_move_to(pen, cx + 15, 7);
    cairo_line_to(pen, cx - 1, 40);
    cairo_stroke(pen);
    roundedRect(pen, cx - 31, waist - 6, 62, 12, 3);  // the belt and its buckle
    fillAndEdge(pen, waist - 6, waist + 6, {kGoldLight, kGold});
    setColor(pen, kGoldDark);
    cairo_rectangle(pen, cx - 6, waist - 5, 12, 10);
    cairo_fill(pen);
    for (const double side : {-1.0, 1.0}) drawSleeve(pen, robe, side, cx, waist);
}

Surface paintFigurePage(const ArtItem& item) {
    const Variant& robe = *findVariant(item.entry.color.empty() ? "red" : item.entry.color);
    const int robeH = robeCells(item) * kCell, body = bodyCells(item);
    Surface page((body + 1 + kSkins) * cell(item), robeCells(item) * cell(item));
    Pen pen(page);
    cairo_scale(pen, k(item), k(item));
    if (item.entry.prop) {
        drawProp(pen, item);
        return page;
    }
    if (standsTall(item))
        drawStandingMan(pen, robe, robeH);
    else
        drawShortRobe(pen, robe, robeH);
    drawEmoji(pen, face(item), (body + 0.5) * kCell, kCell / 2.0, kCell * 0.8);
    for (int i = 0; i < kSkins; ++i)
        drawEmoji(pen, skinFaces()[std::size_t(i)], (body + 1.5 + i) * kCell, kCell / 2.0, kCell * 0.8);
    return page;
}

Surface paintWeatherPage(const ArtItem& item) {
    Surface page(kCell, kCell);
    Pen pen(page);
    drawEmoji(pen, face(item), kCell / 2.0, kCell / 2.0, kCell * 0.8);
    return page;
}

std::string atlasText(const ArtItem& item) {
    const std::string name = nameOf(item);
    std::string out = "# " + name + ", drawn by paint\n";
    if (item.entry.weather) return out + "page 64 64 " + pageName(name) + "\nregion 0 0 64 64 piece\n";
    const int c = cell(item);
    const int robeRows = robeCells(item), body = bodyCells(item);
    const auto region = [c](int column, int columns, int rows, const std::string& n) {
        return "region " + std::to_string(column * c) + " 0 " + std::to_string(columns * c) + " " +
               std::to_string(rows * c) + " " + n + "\n";
    };
    out += "page " + std::to_string((body + 1 + kSkins) * c) + " " + std::to_string(robeRows * c) + " " +
           pageName(name) + "\n";
    out += region(0, body, robeRows, "body") + region(body, 1, 1, "head");
    for (int i = 0; i < kSkins; ++i) out += region(body + 1 + i, 1, 1, "head_tou" + std::to_string(i + 1));
    return out;
}

json::array keys(std::initializer_list<std::pair<double, double>> timeAngle) {
    json::array a;
    for (auto [t, v] : timeAngle) a.push_back(json::object{{"time", t}, {"angle", v}});
    return a;
}

json::object figureSkeleton(const ArtItem& item) {
    const int c = cell(item), robeH = robeCells(item) * c;
    const double headY = kHeadY * k(item);
    json::array skins{json::object{
        {"name", "default"},
        {"attachments",
         json::object{{"body", json::object{{"body", json::object{{"width", bodyCells(item) * c}, {"height", robeH}}}}},
                      {"head", json::object{{"head", json::object{{"y", headY}, {"width", c}, {"height", c}}}}}}}}};
    if (item.entry.skins)
        for (int i = 1; i <= kSkins; ++i) {
            const std::string skin = "tou" + std::to_string(i);
            json::object head{{"path", "head_" + skin}, {"y", headY}, {"width", c}, {"height", c}};
            skins.push_back(
                json::object{{"name", skin}, {"attachments", json::object{{"head", json::object{{"head", head}}}}}});
        }
    const double T = kLoopSeconds;
    json::object bones{{"body", json::object{{"rotate", keys({{0, 0}, {T / 4, 3}, {3 * T / 4, -3}, {T, 0}})}}},
                       {"head", json::object{{"rotate", keys({{0, 0}, {T / 2, -6}, {T, 0}})}}}};
    return json::object{
        {"bones", json::array{json::object{{"name", "root"}},
                              json::object{{"name", "body"}, {"parent", "root"}, {"y", robeH / 2}},
                              json::object{{"name", "head"}, {"parent", "body"}, {"y", robeH / 2}}}},
        {"slots", json::array{json::object{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}},
                              json::object{{"name", "head"}, {"bone", "head"}, {"attachment", "head"}}}},
        {"skins", skins},
        {"animations", json::object{{item.entry.animation, json::object{{"bones", bones}}}}}};
}

// Weather falls across the whole screen. The login's glow stands at the screen's foot, where its lines of text are:
// its sparks rise at the two sides, from above the foot's line, clear of the texts in the middle.
struct Piece {
    double x, y, fromY, toY, driftX;
};
Piece weatherPiece(const std::string& name, int i) {
    if (name == "loading_effect") {
        const double side = i % 2 ? 1 : -1, x = side * (200 + 30 * (i / 2));
        return {x, 0, 70.0 + 15 * i, 180.0 + 15 * i, -side * 20};
    }
    const double fall = 300 + 40 * i;
    return {-240.0 + 120 * i, (i % 2) * 150.0, fall, -fall, 30};
}

json::object weatherSkeleton(const ArtItem& item) {
    json::array bones{json::object{{"name", "root"}}}, slots;
    json::object pieces, moves;
    for (int i = 0; i < kPieces; ++i) {
        const std::string n = "piece" + std::to_string(i + 1);
        const Piece p = weatherPiece(nameOf(item), i);
        bones.push_back(json::object{{"name", n}, {"parent", "root"}, {"x", p.x}, {"y", p.y}});
        slots.push_back(json::object{{"name", n}, {"bone", n}, {"attachment", "piece"}});
        pieces[n] = json::object{{"piece", json::object{{"width", 40}, {"height", 40}}}};
        moves[n] = json::object{
            {"translate", json::array{json::object{{"time", 0}, {"x", 0}, {"y", p.fromY}},
                                      json::object{{"time", kLoopSeconds}, {"x", p.driftX}, {"y", p.toY}}}},
            {"rotate", keys({{0, 0}, {kLoopSeconds, i % 2 ? 180 : -180}})}};
    }
    return json::object{{"bones", bones},
                        {"slots", slots},
                        {"skins", json::array{json::object{{"name", "default"}, {"attachments", pieces}}}},
                        {"animations", json::object{{item.entry.animation, json::object{{"bones", moves}}}}}};
}

}  // namespace

std::vector<std::string> skeletonOutputs(const ArtItem& item) {
    const std::string name = nameOf(item);
    return {item.path, "sprite/atlas/" + name + ".atlas", pageFolder(name) + pageName(name)};
}

std::vector<Output> renderSkeleton(const ArtItem& item) {
    const auto paths = skeletonOutputs(item);
    const Surface page = item.entry.weather ? paintWeatherPage(item) : paintFigurePage(item);
    const auto skeleton = item.entry.weather ? weatherSkeleton(item) : figureSkeleton(item);
    return {{paths[0], dumpJson(skeleton), item.source},
            {paths[1], atlasText(item), item.source},
            {paths[2], encodePicture(page, paths[2]), item.source}};
}

const std::vector<std::string>& skinFaces() {
    static const std::vector<std::string> faces{"👨", "🧔", "🤴", "👴", "👲"};
    return faces;
}

}  // namespace ost::paint
