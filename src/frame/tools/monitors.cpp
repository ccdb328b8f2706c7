/*
 * Builds two on-screen displays and measures the heap for one of them. Each builder creates a
 * group, puts its texts inside and registers a callback with the scheduler under the group's
 * owner. The callbacks hold their own references to the texts and rewrite them every frame, so the
 * caller has nothing to update.
 */
#include "frame/tools/monitors.hpp"

#include <malloc.h>

#include <cmath>
#include <cstddef>
#include <memory>

#include "base/numbers.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

#if defined(__SANITIZE_ADDRESS__)
// One compiler family announces the sanitizer by this macro, another through __has_feature. The
// second test is nested because a preprocessor without __has_feature could not parse it in the
// same condition.
#define OST_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OST_ASAN_HEAP 1
#endif
#endif
#ifdef OST_ASAN_HEAP
// Declared by the sanitizer's runtime, whose headers the compiler does not always ship.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ost::frame {

namespace {

constexpr Size kMemPanel{700, 200};
constexpr Vec2 kMemPanelAt{100, 100};
constexpr Vec2 kMemLineAt{0, 100}, kTexLineAt{0, 130};
constexpr double kMemFontSize = 32, kFpsFontSize = 24;
constexpr Color kMemPanelFill = Color::rgb255(36, 39, 43);  // colour id 207 of the palette

platform::Ref<platform::Text> topLeftLine(platform::Group& group, std::string text, double size, Vec2 at) {
    auto line = platform::create<platform::Text>(group, platform::TextOptions{.text = std::move(text), .size = size});
    line->anchorX = 0, line->anchorY = 0;
    line->x = at.x, line->y = at.y;
    return line;
}

}  // namespace

platform::Ref<platform::Group> createFPSMonitor(platform::Parent parent, platform::Scheduler& scheduler) {
    auto group = platform::create<platform::Group>(std::move(parent));
    auto text = topLeftLine(*group, "FPS:", kFpsFontSize, {0, 0});
    // The time of the last frame has to outlast this function and be changed from a callback whose
    // captures are constant, so it lives behind a shared pointer.
    auto previous = std::make_shared<double>(0);
    scheduler.everyFrame(
        [text, previous](double now) {
            const double ms = now - *previous;
            *previous = now;
            // Two frames with the same time would divide by zero, so the old figure stays. A frame
            // of 16 ms gives 1000 / 16 = 62.5, shown as 62.
            if (ms > 0) text->setText("FPS:   " + formatNumber(std::floor(1000 / ms)));
        },
        group->owner());
    return group;
}

platform::Ref<platform::Group> createMemMonitor(platform::Parent parent, platform::Scheduler& scheduler,
                                                std::function<std::size_t()> textureBytes) {
    auto group = platform::create<platform::Group>(std::move(parent));
    auto panel = platform::create<platform::Rectangle>(*group, kMemPanel.width, kMemPanel.height);
    panel->setFillColor(kMemPanelFill);
    panel->x = kMemPanelAt.x, panel->y = kMemPanelAt.y;
    auto mem = topLeftLine(*group, "mem:", kMemFontSize, kMemLineAt);
    auto tex = topLeftLine(*group, "text mem:", kMemFontSize, kTexLineAt);
    // Passing the group's owner ties the callback to the group, as in createFPSMonitor; the texts
    // it captures are kept alive by the callback itself.
    scheduler.everyFrame(
        [mem, tex, textureBytes = std::move(textureBytes)](double) {
            // Integer division in units of 1024 bytes, whereas the texture line below divides by a
            // million and keeps the fraction: 2500000 bytes are 2.5.
            mem->setText("MemUsage: " + formatNumber(std::int64_t(heapBytesInUse() / 1024)));
            // An empty function would throw when called, so it is tested first and counts as 0.
            const double textures = textureBytes ? double(textureBytes()) : 0;
            tex->setText("TexMem:   " + formatNumber(textures / 1e6));
        },
        group->owner());
    return group;
}

// The address sanitizer keeps its own heap and reports nothing through mallinfo2, so ask it directly.
std::size_t heapBytesInUse() {
#ifdef OST_ASAN_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 reports in size_t, so the count does not wrap at the int range as the older
    // mallinfo does.
    return mallinfo2().uordblks;
#endif
}

}  // namespace ost::frame
