#pragma once
// Clips triangles to the polygon of a clipping attachment, for the slots from the clipping slot to its end slot.
// The polygon must be convex (either winding); texture coordinates are interpolated along the cut edges.

#include <cstdint>
#include <vector>

namespace ost::platform {

class SkeletonClipper {
public:
    /// Starts clipping to `polygon` (world x, y pairs) until the slot `endSlot` is done (-1: until `end`).
    void start(int endSlot, std::vector<float> polygon);
    bool active() const { return active_; }
    /// Called after each slot: stops after the end slot.
    void slotDone(int slot);
    void end() { active_ = false; }

    /// Clips the triangles; the results replace the contents of the out lists (x, y pairs; u, v pairs; indices).
    void clip(const std::vector<float>& vertices, const std::vector<float>& uvs,
              const std::vector<std::uint32_t>& triangles, std::vector<float>& outVertices, std::vector<float>& outUVs,
              std::vector<std::uint32_t>& outTriangles) const;

private:
    bool active_ = false;
    int endSlot_ = -1;
    std::vector<float> polygon_;  ///< counter-clockwise
};

}  // namespace ost::platform
