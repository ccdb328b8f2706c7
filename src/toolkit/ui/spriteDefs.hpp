#pragma once
// The named frame animations: for each name, the sheet it is cut from, its sequences and its placement.
//
// An animation name is at once the key of the table, the name of its sheet module ("sheetModules/<name>.json") and the
// file name of its sheet picture. Sequences name their frames; the registry turns names into sheet positions when
// the sheet is first used, skipping names the sheet lacks.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/geometry.hpp"

namespace ost::toolkit {

/// The frames of a sequence: names looked up in the entry's sheet, or sheet positions written directly.
using FrameRefs = std::variant<std::vector<std::string>, std::vector<int>>;

struct SpriteSequenceDef {
    std::string name = "all";
    FrameRefs frames;
    double time = 0;    ///< ms of one pass over all frames
    int loopCount = 1;  ///< 0: without end
};

/// A uniform grid picture instead of a sheet module.
struct GridSheet {
    double width = 0, height = 0;
    int numFrames = 0, rows = 0, cols = 0;
};

struct SpriteDef {
    std::string sheet;                    ///< the sheet module's name; empty with `imageSheet`
    std::optional<GridSheet> imageSheet;  ///< instead of a sheet module
    std::string imgPath;
    std::vector<SpriteSequenceDef> sequenceData;
    bool namedSequences = false;  ///< a list of named sequences, rather than one sequence that plays whatever is asked
    Vec2 tOffset;
    std::optional<double> cornerWidth, cornerHeight;
    std::optional<double> time;  ///< pass time of the sequence made for an entry without sequences
};

/// prefix + each number from `first` to `last` (counting down when last < first); `padded` writes numbers below 10
/// with a leading "0".
std::vector<std::string> frameNameRange(const std::string& prefix, int first, int last, bool padded = false);
/// prefix + each suffix, in order.
std::vector<std::string> frameNameList(const std::string& prefix, const std::vector<std::string>& suffixes);

/// The 318 animations of the game, by name.
std::map<std::string, SpriteDef> makeSpriteDefs();

}  // namespace ost::toolkit
