#pragma once
// The path sampler of the developers: hand-placed control points become evenly spaced points with directions,
// written to the documents folder as "line.json" for a screen's motion table.
//
//     auto& lines = client.lasting<frame::LineUtils>();
//     lines.createLines({{{0, 0}, {300, 0}, {300, 300}}});   // one path of three points: one list
//
// Each path is a chain of curves through its points 1-3, 3-5, ...: the segment from p(2i-1) to p(2i+1) is a cubic
// curve with the control points p(2i-1), p(2i-1), p(2i) and p(2i+1), sampled 199 times between its ends. A sample
// is kept once it lies at least 50 units from the last point kept, with the direction from there in whole degrees.
// The last point kept carries over between calls for the life of the process; so a path needs an odd number of
// points, and one that has an even number stops the whole run before anything is written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace ost::frame {

class FileUtils;

struct LinePoint {
    std::int64_t x = 0, y = 0;
    std::int64_t angle = 0;  ///< degrees, rounded down, from the last point kept
    bool operator==(const LinePoint&) const = default;
};

class LineUtils {
public:
    static constexpr int kSteps = 200;
    static constexpr double kSpacing = 50;
    static constexpr const char* kFileName = "line.json";

    /// Samples every path; the lists, one a path, once written to the documents folder, else nullopt (a path with an
    /// even number of points, or a failed write).
    std::optional<std::vector<std::vector<LinePoint>>> createLines(const std::vector<std::vector<Vec2>>& paths,
                                                                   const FileUtils& files);
    /// The file's text: a list a line, a tab before each.
    static std::string lineText(const std::vector<std::vector<LinePoint>>& lines);

private:
    bool sample(const std::vector<Vec2>& path, std::vector<LinePoint>& out);
    std::optional<Vec2> last_;
};

}  // namespace ost::frame
