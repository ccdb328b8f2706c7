#include "frame/screenCatalogue.hpp"

#include "frame/reLib.hpp"

namespace ost::frame {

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
    platform::SceneOptions options{.params = entry.sample ? entry.sample() : std::any(),
                                   .isModal = entry.kind == ScreenKind::Dialog};
    const bool shown = entry.kind == ScreenKind::Scene ? wrappers.gotoScene(name, std::move(options))
                                                       : wrappers.showOverlay(name, std::move(options));
    if (!shown) error = "the screen \"" + std::string(name) + "\" did not open";
    return shown;
}

}  // namespace ost::frame
