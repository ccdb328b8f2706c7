#pragma once
// Art entries: what data/art/<feature>.json declares, and its expansion into one item per output file.
// docs/content.md describes the format.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::paint {

/// A fault in the content files. The message names the file and, where it helps, the entry.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One entry as written. Options that only some looks read are listed together; a look ignores the others.
struct ArtEntry {
    std::string path;       ///< one output file, relative to the resources folder
    std::string pattern;    ///< or several: one "{a..b}" range in the path
    std::vector<int> size;  ///< natural size [w, h]
    std::string
        look;  ///< panel, button, frame, bar, mask, icon, portrait, backdrop, map, ground, sheet, skeleton, tone
    std::string color;           ///< colour variant (palette.hpp); each look has its own default
    std::vector<int> corners;    ///< nine-patch insets: [all], [x, y] or [left, top, right, bottom]
    json::value emoji;           ///< a text, or a list picked by position within a pattern
    json::value label;           ///< likewise: a short text drawn instead of (or with) the emoji
    std::string subtitle;        ///< backdrop: a smaller second line under the label, on the label's plate
    std::string fill;            ///< bar: the fill's colour variant; absent draws the empty track
    std::string shape = "rect";  ///< mask: rect, round, rounded, circle, custom
    double radius = 0;           ///< mask "rounded" and button/panel corner radius (0: the look's own)
    std::string shapePath;       ///< mask "custom": "M x y L x y C x1 y1 x2 y2 x y Z" in picture units
    bool plate = false;          ///< icon: draw a round plate under the emoji
    bool plain = false;          ///< panel: a light board with a thin rim and no wooden frame, for a base tinted in use
    std::string badge;           ///< icon: a small emoji at the foot, where a label would stand
    double band = 0;             ///< frame: a dark plate this high inside the top rim, for the light figures set there
    int pips = 0;                ///< icon: that many dots at the foot, in centred rows of up to five
    bool flourish = false;       ///< icon: gold rules and diamonds run out from the emoji to the picture's sides
    /// icon or wall: [x, y, w, h], the part of the picture that it is drawn in, the rest staying clear;
    /// portrait: the part that holds the head
    std::vector<double> box;
    int frames = 0;                               ///< sheet: number of frames
    std::vector<int> grid;                        ///< sheet: [columns, rows]
    std::vector<int> frameSize;                   ///< sheet: [w, h] of one frame
    std::vector<std::vector<int>> rowFrameSizes;  ///< sheet: [w, h] of the frames of each row, where rows differ
    std::vector<std::string> frameNames;          ///< sheet: the frames' names in motion order; absent: "1", "2", ...
    std::vector<std::string> labelled;  ///< sheet pack: frames whose foot carries a label: their emoji stands above it
    bool sheetModule = false;
    bool shine = false;   ///< sheet: a band of light sweeping across each frame (a button's light), no burst
    int shineMargin = 0;  ///< shine: the clear edge on each side, where the light overhangs its button
    bool laurel = false;  ///< sheet: two sprigs of leaves rising to either side (a title's laurel)
    bool rim = false;     ///< sheet: a pulsing glow about a plate that stands in front of it, clear inside (round with
                          ///< shape "round")
    bool halo = false;    ///< sheet: a wide soft light with pale turning rays (a room's light)
    bool press = false;   ///< sheet: a finger in the frame's lower half whose tip rises to the frame's centre and back
                          ///< (a pointing finger's tap)
    std::string animation = "Idle";  ///< skeleton: the name of its one looping animation
    bool skins = false;              ///< skeleton: also the head skins "tou1" to "tou5"
    bool prop = false;               ///< skeleton: a thing, not a person: the emoji alone, standing, with no robe
    double scale = 1;                ///< skeleton: the figure drawn that many times larger (1: 64 wide, 174 high)
    int robe = 2;                    ///< skeleton: the robe's height in heads (a taller figure, the head as large)
    bool weather = false;  ///< skeleton: falling pieces of the emoji instead of a figure             ///< sheet: also
                           ///< write the sheet module "sheetModules/<file name>.json"
    std::vector<double> frequencies;  ///< tone: notes in Hz, played one after another (or together with chord)
    bool chord = false;
    double duration = 0.3;                   ///< tone: seconds
    std::string waveform = "sine";           ///< tone: sine, square, triangle, saw, noise
    double volume = 0.6;                     ///< tone: 0..1
    std::vector<std::vector<double>> plots;  ///< map: [x, y, w, h] of each building's ground, by `emoji` position;
                                             ///< backdrop: the square that each emoji stands in
    bool hall = false;         ///< backdrop: the upper part of a hall over it (a beam with eaves, banners and lanterns)
    std::vector<double> sea;   ///< map: [x, y, w, h] of the sea
    std::vector<double> tile;  ///< ground: [dx, dy], the step after which the field repeats
    std::vector<double> offset;  ///< ground: [x, y] where the picture's corner lies in the field
};
JSON_FIELDS(ArtEntry, path, pattern, size, look, color, corners, emoji, label, subtitle, fill, shape, radius, shapePath,
            plate, plain, badge, band, pips, box, frames, grid, frameSize, rowFrameSizes, frameNames, labelled,
            sheetModule, shine, shineMargin, laurel, rim, halo, press, animation, skins, prop, scale, robe, weather,
            frequencies, chord, duration, waveform, volume, plots, hall, sea, tile, offset, flourish)

/// Where a sheet's frame stands in its picture, by slot (0-based, row by row from the top left).
struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};
/// A checked sheet's frame at `slot`: rows of `grid[0]` frames, each row of its own size when `rowFrameSizes` says.
FrameRect frameRect(const ArtEntry& e, int slot);

/// Nine-patch insets in pixels.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// One output file of an entry.
struct ArtItem {
    ArtEntry entry;
    std::string path;      ///< resolved output path (relative)
    std::size_t position;  ///< 0-based position within the entry's pattern (0 for a plain path)
    std::string source;    ///< the art file it came from, for messages
    int width() const { return entry.size.size() == 2 ? entry.size[0] : 0; }
    int height() const { return entry.size.size() == 2 ? entry.size[1] : 0; }
    std::optional<Insets> corners() const;
    /// The emoji / label for this position: a text as it stands, or a list's element at position (cycling).
    std::string emoji() const;
    std::string label() const;
};

/// Expands the one "{a..b}" range of a pattern ("icon/{1..13}.png"); a path without a range gives itself.
/// Throws ContentError for a malformed or reversed range.
std::vector<std::string> expandPattern(const std::string& pattern);

/// Checks an entry and expands it. Throws ContentError naming `source` for an unknown look, a missing size, an
/// unsafe path (absolute or with ".."), nine-patch corners that take more than half of the size, and so on.
std::vector<ArtItem> expandEntry(const ArtEntry& entry, const std::string& source);

/// Reads every data/art/*.json below `artDir` (sorted by name). A path declared twice is an error naming both files.
std::vector<ArtItem> readArt(const std::filesystem::path& artDir);

/// One step of a mask's outline: 'M' (move), 'L' (line), 'C' (curve through two controls) or 'Z' (close).
struct PathStep {
    char op = 'Z';
    std::vector<double> at;  ///< 2 numbers for M and L, 6 for C, none for Z
};

/// Reads "M x y L x y C x1 y1 x2 y2 x y Z"; nullopt when it is malformed or empty.
std::optional<std::vector<PathStep>> parseShapePath(const std::string& text);

/// A path that stays inside the folder it is joined to: relative, no "..", not empty.
bool isSafeRelative(const std::string& path);

}  // namespace ost::paint
