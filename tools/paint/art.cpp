/*
 * Turns the JSON art files into checked items, one for each output path. readArt takes the files
 * in name order, readEntry turns a list element into an ArtEntry and refuses unknown or mistyped
 * options, and expandEntry checks that entry and unrolls its pattern. Checks on an entry's options
 * run before the expansion, those on paths and corners once for each resulting item. A fault ends
 * the whole read with a ContentError, so a caller gets the full list or nothing. frameRect relies
 * on sheet fields that checkSheet has verified and filled in.
 */
#include "paint/art.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "paint/files.hpp"
#include "paint/palette.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

namespace {

// The looks that expandEntry accepts. The checks below compare look names as plain texts, so a
// name changed here must change there too.
constexpr std::array kLooks{"panel",    "button", "frame",    "bar",   "mask",     "icon", "portrait",
                            "backdrop", "map",    "ground",   "sheet", "skeleton", "tone", "clear",
                            "shore",    "water",  "flourish", "cloud", "wall"};
// Limit for each side of a picture. It also holds for a sheet whose size was worked out from its
// grid, because checkSize runs after checkSheet.
constexpr int kMaxSide = 8192;

bool knownLook(const std::string& look) { return std::find(kLooks.begin(), kLooks.end(), look) != kLooks.end(); }

// The whole text must be one number: "", " 3", "3x" and a value too large for int all give false.
bool parseInt(std::string_view text, int& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// A list is cycled by position: with three elements, position 4 takes 4 % 3 = 1, the second one.
// An empty list, or a value that is neither text nor list, gives an empty text.
std::string pick(const json::value& v, std::size_t position) {
    if (const auto* s = v.if_string()) return std::string(*s);
    if (const auto* a = v.if_array(); a && !a->empty()) {
        std::string out;
        readJson((*a)[position % a->size()], out);
        return out;
    }
    return {};
}

[[noreturn]] void fail(const std::string& source, const std::string& what, const std::string& message) {
    throw ContentError(source + ": " + what + ": " + message);
}

void checkSize(const ArtEntry& e, const std::string& source, const std::string& what) {
    if (e.size.size() != 2) fail(source, what, "\"size\" must be [w, h]");
    if (e.size[0] < 1 || e.size[1] < 1 || e.size[0] > kMaxSide || e.size[1] > kMaxSide)
        fail(source, what, "size out of range");
}

// Tells the two meanings of an empty corners() apart: no insets written is fine, while a wrong
// count or a negative inset is a fault.
void checkCorners(const ArtItem& item, const std::string& what) {
    const auto c = item.corners();
    if (!item.entry.corners.empty() && !c) fail(item.source, what, "\"corners\" must hold 1, 2 or 4 insets >= 0");
    if (!c) return;
    const int w = item.width(), h = item.height();
    // The stretchable middle must exist, and a picture at least twice its corners scales without showing seams.
    if (w < 2 * std::max(c->left, c->right) || w <= c->left + c->right || h < 2 * std::max(c->top, c->bottom) ||
        h <= c->top + c->bottom)
        fail(item.source, what, "a nine-patch must be at least twice its corners");
}

// Takes the entry by non-const reference because it fills in "frames" and "size" when they are
// left out. Later checks and frameRect build on those values.
void checkSheet(ArtEntry& e, const std::string& source, const std::string& what) {
    if (e.grid.size() != 2 || e.frameSize.size() != 2 || e.grid[0] < 1 || e.grid[1] < 1 || e.frameSize[0] < 1 ||
        e.frameSize[1] < 1)
        fail(source, what, "a sheet needs \"grid\" [columns, rows] and \"frameSize\" [w, h]");
    // The number of names comes before the full grid as the default: a [4, 2] grid with five names
    // has 5 frames, and without names it has 8.
    if (!e.frameNames.empty() && e.frames == 0) e.frames = int(e.frameNames.size());
    if (e.frames == 0) e.frames = e.grid[0] * e.grid[1];
    if (e.frames < 1 || e.frames > e.grid[0] * e.grid[1]) fail(source, what, "\"frames\" does not fit the grid");
    if (!e.frameNames.empty() && int(e.frameNames.size()) != e.frames)
        fail(source, what, "\"frameNames\" must name every frame");
    for (const auto& name : e.labelled)
        if (std::find(e.frameNames.begin(), e.frameNames.end(), name) == e.frameNames.end())
            fail(source, what, "\"labelled\" names the frame \"" + name + "\" that \"frameNames\" lacks");
    if (!e.rowFrameSizes.empty() &&
        (int(e.rowFrameSizes.size()) != e.grid[1] ||
         std::any_of(e.rowFrameSizes.begin(), e.rowFrameSizes.end(),
                     [](const std::vector<int>& r) { return r.size() != 2 || r[0] < 1 || r[1] < 1; })))
        fail(source, what, "\"rowFrameSizes\" gives [w, h] for each row of the grid");
    // The widest row sets the width and the row heights add up. A [4, 2] grid with rows of [100,
    // 50] and [80, 60] gives max(400, 320) = 400 by 50 + 60 = 110.
    std::vector<int> natural{0, 0};
    for (int row = 0; row < e.grid[1]; ++row) {
        const auto& size = e.rowFrameSizes.empty() ? e.frameSize : e.rowFrameSizes[std::size_t(row)];
        natural[0] = std::max(natural[0], e.grid[0] * size[0]);
        natural[1] += size[1];
    }
    // A size left out is taken from the grid; a written one must agree with it exactly, or the
    // frames would not line up with the picture.
    if (e.size.empty()) e.size = natural;
    if (e.size != natural) fail(source, what, "\"size\" must be grid x frameSize");
}

}  // namespace

// Needs an entry that passed checkSheet and a slot within the grid, since it divides by grid[0]
// and indexes the rows unchecked. With a [4, 2] grid and rows of [100, 50] and [80, 60], slot 5 is
// column 1 of row 1, so it gives {80, 50, 80, 60}.
FrameRect frameRect(const ArtEntry& e, int slot) {
    const int column = slot % e.grid[0], row = slot / e.grid[0];
    const auto sizeOf = [&](int r) { return e.rowFrameSizes.empty() ? e.frameSize : e.rowFrameSizes[std::size_t(r)]; };
    int y = 0;
    for (int r = 0; r < row; ++r) y += sizeOf(r)[1];
    const auto size = sizeOf(row);
    return {column * size[0], y, size[0], size[1]};
}

namespace {

void checkTone(const ArtEntry& e, const std::string& source, const std::string& what) {
    static constexpr std::array kWaves{"sine", "square", "triangle", "saw", "noise"};
    // Noise is the one waveform that may come without frequencies; any it does list must still
    // pass the range check below.
    if (e.frequencies.empty() && e.waveform != "noise") fail(source, what, "a tone needs \"frequencies\"");
    // Written as a negated range so that a NaN, for which each comparison is false, is refused as
    // well. The frequency, "scale" and "robe" checks take the same form.
    if (!(e.duration > 0 && e.duration <= 30)) fail(source, what, "\"duration\" must be within (0, 30] seconds");
    if (std::find(kWaves.begin(), kWaves.end(), e.waveform) == kWaves.end())
        fail(source, what, "unknown waveform \"" + e.waveform + "\"");
    for (double f : e.frequencies)
        if (!(f > 0 && f < 22050)) fail(source, what, "frequencies must lie within (0, 22050) Hz");
}

// Runs on the entry as written, before its pattern is unrolled, so `what` may still hold a
// "{a..b}" range. Most conditions start with the look, because an option that a look does not read
// is let through.
void checkOptions(const ArtEntry& e, const std::string& source, const std::string& what) {
    static constexpr std::array kShapes{"rect", "round", "rounded", "circle", "custom"};
    if (!e.color.empty() && !findVariant(e.color)) fail(source, what, "unknown colour \"" + e.color + "\"");
    if (!e.fill.empty() && !findVariant(e.fill)) fail(source, what, "unknown fill \"" + e.fill + "\"");
    if (e.look == "mask" && std::find(kShapes.begin(), kShapes.end(), e.shape) == kShapes.end())
        fail(source, what, "unknown mask shape \"" + e.shape + "\"");
    // Both sides are truth values, and their being equal is the fault: "custom" with an empty
    // path, or another shape with a path given.
    if (e.look == "mask" && (e.shape == "custom") == e.shapePath.empty())
        fail(source, what, "a \"custom\" mask, and only one, has a \"shapePath\"");
    if (e.look == "mask" && e.shape == "custom" && !parseShapePath(e.shapePath))
        fail(source, what, "bad \"shapePath\"");
    if (e.look == "icon" && e.shape == "custom" && (e.shapePath.empty() || !parseShapePath(e.shapePath)))
        fail(source, what, "an icon drawn as its \"custom\" shape needs a good \"shapePath\"");
    if (e.look == "ground" && (e.tile.size() != 2 || std::hypot(e.tile[0], e.tile[1]) < 1))
        fail(source, what, "a ground needs a \"tile\" [dx, dy] of some length");
    if (e.look == "ground" && !e.offset.empty() && e.offset.size() != 2)
        fail(source, what, "a ground's \"offset\" is [x, y]");
    // The size is tested again before it is indexed, so this condition does not depend on
    // checkSize having run. A box may touch the picture's edges: [0, 0, w, h] passes.
    if ((e.look == "icon" || e.look == "portrait" || e.look == "wall") && !e.box.empty() &&
        (e.box.size() != 4 || e.size.size() != 2 || e.box[0] < 0 || e.box[1] < 0 || e.box[2] < 1 || e.box[3] < 1 ||
         e.box[0] + e.box[2] > e.size[0] || e.box[1] + e.box[3] > e.size[1]))
        fail(source, what, "an icon's, a portrait's or a wall's \"box\" is [x, y, w, h] within its size");
    if (e.look == "skeleton" && (what.rfind("configs/skeleton/", 0) != 0 || !what.ends_with(".json")))
        fail(source, what, "a skeleton's path is \"configs/skeleton/<name>.json\"");
    if (e.look == "skeleton" && !(e.scale >= 0.25 && e.scale <= 8))
        fail(source, what, "a skeleton's \"scale\" must lie within [0.25, 8]");
    if (e.look == "skeleton" && !(e.robe >= 2 && e.robe <= 5))
        fail(source, what, "a skeleton's \"robe\" must lie within [2, 5]");
}

// Walks the described public members of ArtEntry at compile time, so the accepted names follow the
// struct and need no second list here.
bool isOption(std::string_view name) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<ArtEntry, boost::describe::mod_public>>(
        [&](auto member) { found = found || name == member.name; });
    return found;
}

// The lenient reader would pass over a misspelt option or one of the wrong type; in a content file both are mistakes.
ArtEntry readEntry(const json::value& v, const std::string& source) {
    const auto* fields = v.if_object();
    if (!fields) throw ContentError(source + ": an art entry must be an object");
    ArtEntry entry;
    const bool fits = readJson(v, entry);
    const std::string what = !entry.path.empty() ? entry.path : entry.pattern;
    // Names are checked before types, so an entry with both faults is reported by its unknown
    // option, which the message can name.
    for (const auto& kv : *fields)
        if (!isOption(kv.key())) fail(source, what, "unknown option \"" + std::string(kv.key()) + "\"");
    if (!fits) fail(source, what, "an option has the wrong type");
    return entry;
}

}  // namespace

// Empty both when no insets are written and when they are wrong; checkCorners has already refused
// the second case for items from expandEntry. Two values [x, y] are mirrored, so [12, 8] gives
// left 12, top 8, right 12, bottom 8.
std::optional<Insets> ArtItem::corners() const {
    const auto& c = entry.corners;
    if (std::any_of(c.begin(), c.end(), [](int v) { return v < 0; })) return std::nullopt;
    switch (c.size()) {
        case 1:
            return Insets{c[0], c[0], c[0], c[0]};
        case 2:
            return Insets{c[0], c[1], c[0], c[1]};
        case 4:
            return Insets{c[0], c[1], c[2], c[3]};
        default:
            return std::nullopt;
    }
}

std::string ArtItem::emoji() const { return pick(entry.emoji, position); }
std::string ArtItem::label() const { return pick(entry.label, position); }

// Reads tokens parted by blanks, so "M 0 0" is read but "M0 0" is not. Each command needs its own
// letter: in "L 1 2 3 4" the 3 is taken for a command and the result is nullopt.
std::optional<std::vector<PathStep>> parseShapePath(const std::string& text) {
    std::istringstream in(text);
    std::vector<PathStep> steps;
    std::string op;
    while (in >> op) {
        // The count of numbers that follow the command; -1 marks an unknown one. Z has 0, so the
        // reading loop below does nothing for it.
        const int n = op == "C" ? 6 : (op == "M" || op == "L") ? 2 : op == "Z" ? 0 : -1;
        if (n < 0) return std::nullopt;
        PathStep step{op[0], std::vector<double>(static_cast<std::size_t>(n))};
        for (double& v : step.at)
            if (!(in >> v)) return std::nullopt;
        steps.push_back(std::move(step));
    }
    if (steps.empty()) return std::nullopt;
    return steps;
}

// Works on the text alone and never looks at the disk. Backslashes are refused because some
// platforms take them for separators. Parts are compared whole, so "a..b.png" passes while
// "a/../b.png" does not, and "icons/" fails for want of a file name.
bool isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return fs::path(path).has_filename();
}

// For "icon/{1..13}.png" the brace is at 5, the dots at 7 and the closing brace at 11, which gives
// "1" and "13" and thirteen paths. Numbers are written without padding, so "{01..03}" gives 1, 2
// and 3.
std::vector<std::string> expandPattern(const std::string& pattern) {
    const auto open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const auto close = pattern.find('}', open);
    const auto dots = pattern.find("..", open);
    int from = 0, to = 0;
    if (close == std::string::npos || dots == std::string::npos || dots > close ||
        !parseInt(std::string_view(pattern).substr(open + 1, dots - open - 1), from) ||
        !parseInt(std::string_view(pattern).substr(dots + 2, close - dots - 2), to))
        throw ContentError("malformed range in \"" + pattern + "\"");
    if (to < from || to - from > 10000) throw ContentError("bad range in \"" + pattern + "\"");
    if (pattern.find('{', close) != std::string::npos) throw ContentError("only one range per pattern: " + pattern);
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(pattern.substr(0, open) + std::to_string(i) + pattern.substr(close + 1));
    return out;
}

// Works on a copy, since checkSheet fills in fields, and each item then carries the completed
// entry. checkSheet must come before checkSize, which would otherwise refuse a sheet that leaves
// its size to the grid.
std::vector<ArtItem> expandEntry(const ArtEntry& written, const std::string& source) {
    ArtEntry e = written;
    const std::string what = !e.path.empty() ? e.path : e.pattern;
    // Equal means both are empty or both are given.
    if (e.path.empty() == e.pattern.empty()) fail(source, what, "give exactly one of \"path\" and \"pattern\"");
    if (!knownLook(e.look)) fail(source, what, "unknown look \"" + e.look + "\"");
    if (e.look == "sheet") checkSheet(e, source, what);
    if (e.look == "tone") checkTone(e, source, what);
    if (e.look != "tone" && e.look != "skeleton") checkSize(e, source, what);
    checkOptions(e, source, what);
    std::vector<std::string> paths;
    try {
        paths = e.path.empty() ? expandPattern(e.pattern) : std::vector<std::string>{e.path};
    } catch (const ContentError& err) {
        // expandPattern knows neither the file nor the entry, so its message is wrapped again with
        // both.
        fail(source, what, err.what());
    }
    std::vector<ArtItem> items;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!isSafeRelative(paths[i])) fail(source, paths[i], "the path must be relative and stay inside");
        // The position counts from the start of the range, not from its number: with "{5..9}" the
        // path with 5 has position 0 and takes the first emoji of a list.
        items.push_back(ArtItem{e, paths[i], i, source});
        checkCorners(items.back(), paths[i]);
    }
    return items;
}

// A missing folder gives an empty list, and subfolders are not searched.
std::vector<ArtItem> readArt(const fs::path& artDir) {
    std::vector<fs::path> files;
    if (fs::is_directory(artDir))
        for (const auto& f : fs::directory_iterator(artDir))
            if (f.path().extension() == ".json") files.push_back(f.path());
    // Directory order is unspecified; sorting keeps the item order, and which file a duplicate is
    // blamed on first, the same between runs.
    std::sort(files.begin(), files.end());
    std::vector<ArtItem> items;
    std::map<std::string, std::string> owner;  // path -> art file that declared it
    for (const auto& file : files) {
        const std::string source = file.filename().string();
        const auto text = readFile(file);
        const auto doc = text ? parseJson(*text) : std::nullopt;
        if (!doc || !doc->is_array()) throw ContentError(source + ": not a JSON list of art entries");
        for (const auto& v : doc->get_array()) {
            for (auto& item : expandEntry(readEntry(v, source), source)) {
                // emplace leaves the first owner in place when the path is taken, so the message
                // can name both files. They are the same file when one declares the path twice.
                auto [it, fresh] = owner.emplace(item.path, source);
                if (!fresh) throw ContentError(item.path + " is declared twice: in " + it->second + " and " + source);
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

}  // namespace ost::paint
