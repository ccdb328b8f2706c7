/*
 * Keeps screens by name and opens them for preview with their sample parameters. A sample builder
 * is wrapped in a scene and defined with the scene manager, then listed here; opening looks up the
 * entry and hands it to the wrappers as a scene change or an overlay, according to its kind.
 */
#include "frame/screenCatalogue.hpp"

#include "frame/reLib.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::frame {

namespace {

/// The screen of a builder sample: each visit builds the sample anew into the empty view.
class SampleScreen final : public platform::Scene {
public:
    explicit SampleScreen(ScreenCatalogue::SampleBuilder build) : build_(std::move(build)) {}

private:
    void onCreate(platform::Group& view) override { build_(view); }
    ScreenCatalogue::SampleBuilder build_;
};

}  // namespace

void ScreenCatalogue::addSample(platform::SceneManager& scenes, std::string name, ScreenKind kind,
                                SampleBuilder build) {
    // The factory keeps its own builder and copies it into each screen, so it can run repeatedly.
    // `name` is moved only afterwards, in `add`.
    scenes.define(name, [build = std::move(build)] { return std::make_unique<SampleScreen>(build); });
    add(std::move(name), kind);
}

ScreenKind ScreenCatalogue::kindOf(std::string_view name) const {
    const auto it = entries_.find(name);
    // An unknown name counts as a plain scene.
    return it == entries_.end() ? ScreenKind::Scene : it->second.kind;
}

std::vector<std::string> ScreenCatalogue::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

bool ScreenCatalogue::open(ReLib& wrappers, std::string_view name, std::string& error) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        error = "no screen \"" + std::string(name) + "\" in the catalogue";
        return false;
    }
    const auto& entry = it->second;
    // Without a sample function the screen receives an empty `std::any`.
    platform::SceneOptions options{.params = entry.sample ? entry.sample() : std::any(),
                                   .isModal = entry.kind == ScreenKind::Dialog};
    const bool shown = entry.kind == ScreenKind::Scene ? wrappers.gotoScene(name, std::move(options))
                                                       : wrappers.showOverlay(name, std::move(options));
    if (!shown) error = "the screen \"" + std::string(name) + "\" did not open";
    return shown;
}

}  // namespace ost::frame
