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

Surface paintFigurePage(const ArtItem& item) {
    const Variant& robe = *findVariant(item.entry.color.empty() ? "red" : item.entry.color);
    Surface page((2 + kSkins) * cell(item), 2 * cell(item));
    Pen pen(page);
    cairo_scale(pen, k(item), k(item));
    if (item.entry.prop) {
        // A thing stands in the body's cell, as narrow as its emoji is: placed at a screen's edge, it stays whole.
        drawEmoji(pen, face(item), kCell / 2.0, 1.5 * kCell, kCell * kPropShare);
        return page;
    }
    roundedRect(pen, 6, 8, kCell - 12, 2 * kCell - 10, 14);
    fillVertical(pen, 8, 2 * kCell, {robe.light, robe.base, robe.dark});
    setColor(pen, kGoldDark);
    cairo_set_line_width(pen, 3);
    cairo_stroke(pen);
    setColor(pen, kGold);
    cairo_rectangle(pen, 6, kCell, kCell - 12, 8);
    cairo_fill(pen);
    drawEmoji(pen, face(item), 1.5 * kCell, kCell / 2.0, kCell * 0.8);
    for (int i = 0; i < kSkins; ++i)
        drawEmoji(pen, skinFaces()[std::size_t(i)], (2.5 + i) * kCell, kCell / 2.0, kCell * 0.8);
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
    const auto region = [c](int column, int rows, const std::string& n) {
        return "region " + std::to_string(column * c) + " 0 " + std::to_string(c) + " " + std::to_string(rows * c) +
               " " + n + "\n";
    };
    out += "page " + std::to_string((2 + kSkins) * c) + " " + std::to_string(2 * c) + " " + pageName(name) + "\n";
    out += region(0, 2, "body") + region(1, 1, "head");
    for (int i = 0; i < kSkins; ++i) out += region(2 + i, 1, "head_tou" + std::to_string(i + 1));
    return out;
}

json::array keys(std::initializer_list<std::pair<double, double>> timeAngle) {
    json::array a;
    for (auto [t, v] : timeAngle) a.push_back(json::object{{"time", t}, {"angle", v}});
    return a;
}

json::object figureSkeleton(const ArtItem& item) {
    const int c = cell(item);
    const double headY = kHeadY * k(item);
    json::array skins{json::object{
        {"name", "default"},
        {"attachments",
         json::object{{"body", json::object{{"body", json::object{{"width", c}, {"height", 2 * c}}}}},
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
        {"bones",
         json::array{json::object{{"name", "root"}}, json::object{{"name", "body"}, {"parent", "root"}, {"y", c}},
                     json::object{{"name", "head"}, {"parent", "body"}, {"y", c}}}},
        {"slots", json::array{json::object{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}},
                              json::object{{"name", "head"}, {"bone", "head"}, {"attachment", "head"}}}},
        {"skins", skins},
        {"animations", json::object{{item.entry.animation, json::object{{"bones", bones}}}}}};
}

json::object weatherSkeleton(const ArtItem& item) {
    json::array bones{json::object{{"name", "root"}}}, slots;
    json::object pieces, moves;
    for (int i = 0; i < kPieces; ++i) {
        const std::string n = "piece" + std::to_string(i + 1);
        bones.push_back(json::object{{"name", n}, {"parent", "root"}, {"x", -240 + 120 * i}, {"y", (i % 2) * 150}});
        slots.push_back(json::object{{"name", n}, {"bone", n}, {"attachment", "piece"}});
        pieces[n] = json::object{{"piece", json::object{{"width", 40}, {"height", 40}}}};
        const double fall = 300 + 40 * i;
        moves[n] =
            json::object{{"translate", json::array{json::object{{"time", 0}, {"x", 0}, {"y", fall}},
                                                   json::object{{"time", kLoopSeconds}, {"x", 30}, {"y", -fall}}}},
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
    static const std::vector<std::string> faces{"👨", "👩", "🧔", "👴", "👸"};
    return faces;
}

}  // namespace ost::paint
