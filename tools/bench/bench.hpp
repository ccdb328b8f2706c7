#pragma once
// The benchmarks: each prints lines of `name figure unit` on standard output.

#include <string>
#include <vector>

namespace ost::bench {

struct Line {
    std::string name;
    double figure = 0;
    std::string unit;
};

/// A frame of 10,000 moving 16 x 16 pictures through the display tree and the renderer, over the same quads in one
/// hand-written draw call.
std::vector<Line> sprites();

/// The main map after a login: its frame over a frame of one full-screen picture, a frame's own work at the 99th
/// percentile, and resident memory above the empty window.
std::vector<Line> map();
/// The scripted phase battle's melee: its frame over a frame of one full-screen picture, and a frame's own work at
/// the 99th percentile.
std::vector<Line> battle();
/// Building each screen of the catalogue with its pictures already loaded: the slowest, the median and how many
/// opened.
std::vector<Line> open();
/// The processor time of a cold start on a fresh installation, from opening the platform to the login scene: the
/// median and the worst of a few starts.
std::vector<Line> start();

}  // namespace ost::bench
