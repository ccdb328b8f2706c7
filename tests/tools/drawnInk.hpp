#pragma once
// Which pixels of a drawn frame each of some display objects covers, as the player sees them: each object is drawn
// alone among them (the others hidden) and compared with the frame in which all of them are hidden. Two objects pile
// on each other where their pixels meet.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/app/platform.hpp"
#include "platform/display/object.hpp"

namespace ost::drive {

/// The pixels that one object covers, a flag per device pixel.
struct InkMask {
    std::vector<bool> covered;
    std::size_t count() const {
        std::size_t n = 0;
        for (bool c : covered) n += c;
        return n;
    }
    /// How many pixels both masks cover.
    std::size_t shared(const InkMask& other) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < covered.size() && i < other.covered.size(); ++i)
            n += covered[i] && other.covered[i];
        return n;
    }
};

/// Draws the stage once per object of `objects`, that object alone visible among them, and gives each its mask. A
/// pixel counts when any channel differs by more than a trace from the frame without any of them. The objects'
/// visibility is restored.
inline std::vector<InkMask> drawnInk(platform::Platform& platform, const std::vector<platform::Object*>& objects) {
    std::vector<bool> shown;
    for (auto* o : objects) shown.push_back(o->isVisible);
    const auto draw = [&](std::ptrdiff_t only) {
        for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->isVisible = std::ptrdiff_t(i) == only;
        platform.drawNow();
        return platform.screen()->readPixels();
    };
    const std::string none = draw(-1);
    std::vector<InkMask> masks;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string alone = draw(std::ptrdiff_t(i));
        InkMask mask;
        mask.covered.resize(none.size() / 4);
        for (std::size_t p = 0; p < mask.covered.size(); ++p)
            for (std::size_t c = 0; c < 3; ++c) {
                const int d = int(static_cast<unsigned char>(alone[p * 4 + c])) -
                              int(static_cast<unsigned char>(none[p * 4 + c]));
                if (d > 12 || d < -12) mask.covered[p] = true;
            }
        masks.push_back(std::move(mask));
    }
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->isVisible = shown[i];
    return masks;
}

}  // namespace ost::drive
