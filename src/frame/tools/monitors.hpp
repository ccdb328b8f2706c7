#pragma once
// Developers' displays, placed by hand where a measurement is wanted: the frame rate, and the memory in use. Each is a
// group that updates itself every frame until it is removed.

#include <cstddef>
#include <functional>

#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::frame {

/// "FPS:   " and 1000 / the ms since the previous frame, rounded down.
platform::Ref<platform::Group> createFPSMonitor(platform::Parent parent, platform::Scheduler& scheduler);

/// A dark 700 x 200 panel centred at (100, 100) with two lines at (0, 100) and (0, 130), "mem:" and "text mem:" at
/// first; from the next frame on, "MemUsage: " and the heap in use in whole kilobytes, and "TexMem:   " and
/// `textureBytes` in millions of bytes (0 without it).
platform::Ref<platform::Group> createMemMonitor(platform::Parent parent, platform::Scheduler& scheduler,
                                                std::function<std::size_t()> textureBytes = {});

/// The bytes that the program's heap holds in use.
std::size_t heapBytesInUse();

}  // namespace ost::frame
