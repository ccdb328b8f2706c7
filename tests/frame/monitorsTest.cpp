// The developers' displays: what they show at first and from the next frame on, and that they stop with their group.

#include <gtest/gtest.h>

#include <string>

#include "clientFixture.hpp"
#include "frame/tools/monitors.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::frame::test {
namespace {

struct Monitors : ClientFixture {
    // Both the bounds check and the cast to a reference throw, so a missing child or one of
    // another type fails the test at once.
    static const platform::Text& line(const platform::Group& group, int i) {
        return dynamic_cast<const platform::Text&>(*group.children().at(std::size_t(i)));
    }
};

TEST_F(Monitors, TheMemoryPanelShowsTheHeapAndTheTexturesFromTheNextFrame) {
    int asked = 0;
    // The figure is in bytes and is shown divided by a million: 3,500,000 reads as 3.5 below. The
    // heap line divides by 1024 instead.
    auto monitor = createMemMonitor(stage, scheduler, [&asked] {
        ++asked;
        return std::size_t(3'500'000);
    });
    ASSERT_EQ(monitor->numChildren(), 3);
    const auto& panel = dynamic_cast<const platform::Rectangle&>(*monitor->children()[0]);
    EXPECT_EQ(panel.size(), (Size{700, 200}));
    EXPECT_EQ(panel.x, 100);
    EXPECT_EQ(panel.y, 100);
    EXPECT_EQ(panel.fill, platform::Fill::solid(Color::rgb255(36, 39, 43)));
    EXPECT_EQ(line(*monitor, 1).text(), "mem:");
    EXPECT_EQ(line(*monitor, 2).text(), "text mem:");
    EXPECT_EQ(line(*monitor, 2).y, 130);
    EXPECT_EQ(line(*monitor, 2).anchorX, 0);

    frames(1);
    const std::string mem = line(*monitor, 1).text();
    ASSERT_TRUE(mem.starts_with("MemUsage: ")) << mem;
    // The label `MemUsage: ` is ten characters long, so the number starts at index 10.
    const double kilobytes = std::stod(mem.substr(10));
    EXPECT_GT(kilobytes, 0);
    // The heap is measured a second time here and may have changed since the frame, so the two may
    // differ by 4096 kilobytes, which is 4 MB.
    EXPECT_NEAR(kilobytes, double(heapBytesInUse()) / 1024, 4096) << "the heap in whole kilobytes";
    EXPECT_EQ(line(*monitor, 2).text(), "TexMem:   3.5");

    monitor.remove();
    frames(2);
    // The single call came from the one frame before the removal: creating the panel asks for
    // nothing, and the two frames afterwards add nothing.
    EXPECT_EQ(asked, 1) << "a removed monitor measures nothing";
}

TEST_F(Monitors, WithoutATextureFigureTheTexturesReadZero) {
    // The function that measures textures is optional.
    auto monitor = createMemMonitor(stage, scheduler);
    frames(1);
    EXPECT_EQ(line(*monitor, 2).text(), "TexMem:   0");
}

TEST_F(Monitors, TheFrameRateCountsFramesASecond) {
    auto monitor = createFPSMonitor(stage, scheduler);
    EXPECT_EQ(line(*monitor, 0).text(), "FPS:");
    frames(3);
    const std::string fps = line(*monitor, 0).text();
    // 59 is accepted as well, because a measured rate slightly under 60 loses its fraction when
    // shown as a whole number.
    EXPECT_TRUE(fps == "FPS:   60" || fps == "FPS:   59") << fps;
}

}  // namespace
}  // namespace ost::frame::test
