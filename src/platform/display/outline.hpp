#pragma once
// Outlines traced from a picture's transparency, for touch areas that follow what is drawn, and the polygon tests
// that go with them.

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "platform/files/base_dir.hpp"

namespace ost::platform {

class Stage;

/// The outer edge of the largest opaque region (alpha of at least half) of straight RGBA pixels, as a closed polygon
/// in pixels relative to the picture's centre, clockwise on screen. `coarseness` is how far, in pixels, the
/// simplified outline may stray from the traced edge (0 keeps every corner of the pixel edge). A fully transparent
/// picture gives no points.
std::vector<Vec2> traceOutline(const std::string& rgba, int width, int height, double coarseness);

/// The outline of a picture file, read through the stage's texture source; no points when the picture is missing.
/// Use it as `Image::hitShape`, or as the vertices of a hit-testable `Polygon` placed at the picture's centre.
std::vector<Vec2> traceOutline(Stage& stage, double coarseness, std::string_view path, BaseDir dir = BaseDir::Resource);

/// Whether `p` lies inside the closed polygon `vertices` (even-odd rule, so concave outlines work).
bool polygonContains(const std::vector<Vec2>& vertices, Vec2 p);

/// A closed polygon with the points removed that lie within `tolerance` of the simplified edge.
std::vector<Vec2> simplifyPolygon(const std::vector<Vec2>& polygon, double tolerance);

}  // namespace ost::platform
