/*
 * Builds a developer overlay that makes the line sampler's work visible. The overlay's builder
 * runs the sampler itself, so building the screen also writes the points file. Large red dots mark
 * the control points given to the sampler and small gold dots mark the points it gives back, so
 * the two can be compared by eye. The builder holds the client by reference, so the client must
 * outlive the catalogue's entry.
 */
#include "launcher/devTools.hpp"

#include <fmt/format.h>

#include "frame/utils/lineUtils.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::launcher {

namespace {
constexpr Color kBackdrop{0.23, 0.14, 0.08, 1};  // dark wood
constexpr Color kControl{0.55, 0.08, 0.08, 1};   // deep red
constexpr Color kSample{0.83, 0.66, 0.22, 1};    // gold
constexpr Color kInk{0.96, 0.91, 0.80, 1};       // parchment
constexpr double kControlRadius = 10, kSampleRadius = 5, kTextSize = 26, kTextTop = 60;

void dot(platform::Group& parent, Vec2 at, double radius, Color color) {
    auto c = platform::create<platform::Circle>(parent, radius);
    c->setFillColor(color);
    c->x = at.x, c->y = at.y;
}
}  // namespace

std::vector<std::vector<Vec2>> sampleLinePaths() {
    return {{{120, 900}, {160, 300}, {360, 500}, {560, 700}, {600, 200}}};
}

void addDevTools(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue, frame::Client& client) {
    catalogue.addSample(scenes, kLineSamplerName, frame::ScreenKind::Overlay, [&client](platform::Group& screen) {
        const Size content = screen.stage().contentSize();
        auto backdrop = platform::create<platform::Rectangle>(screen, content.width, content.height);
        backdrop->setFillColor(kBackdrop);
        // The rectangle is placed by its centre, so half the content size on each axis makes it
        // cover the content area from edge to edge.
        backdrop->x = content.width / 2, backdrop->y = content.height / 2;
        const auto paths = sampleLinePaths();
        for (const auto& path : paths)
            for (Vec2 p : path) dot(screen, p, kControlRadius, kControl);
        // An empty result means that the points could not be written: no gold dots are drawn, and
        // the text below tells of the failure instead of a count.
        const auto lines = client.lasting<frame::LineUtils>().createLines(paths, client.files());
        std::size_t count = 0;
        if (lines)
            for (const auto& line : *lines) {
                // The count runs over the points of every path together: two paths sampled to 10
                // and 12 points would be told as 22.
                count += line.size();
                for (const auto& p : line) dot(screen, {double(p.x), double(p.y)}, kSampleRadius, kSample);
            }
        auto text = platform::create<platform::Text>(
            screen, platform::TextOptions{
                        .text = lines ? fmt::format("{} points written to {}", count, frame::LineUtils::kFileName)
                                      : std::string("The points could not be written."),
                        .size = kTextSize,
                        .width = content.width - 80,
                        .align = platform::TextAlign::Center});
        text->setFillColor(kInk);
        text->x = content.width / 2, text->y = kTextTop;
    });
}

}  // namespace ost::launcher
