/*
 * Opens scenes by name through the scene manager and turns a refusal into a message. A scene that
 * is already current counts as opened and is not entered a second time.
 */
#include "tools/drive/catalogue.hpp"

#include "platform/scenes/scene_manager.hpp"

namespace ost::drive {

std::vector<std::string> SceneCatalogue::names() const { return scenes_.names(); }

bool SceneCatalogue::open(std::string_view name, std::string& error) {
    if (!scenes_.has(name)) {
        error = "no screen is named \"" + std::string(name) + "\"";
        return false;
    }
    if (scenes_.currentName() == name) return true;
    if (!scenes_.gotoScene(name)) {
        error = "\"" + std::string(name) + "\" did not open";
        return false;
    }
    return true;
}

}  // namespace ost::drive
