/*
 * Looks a data path up among the patches by its module name first and reads the shipped resource
 * file only when no patch has it.
 */
#include "frame/dataLoader.hpp"

#include <algorithm>

namespace ost::frame {

std::string DataLoader::moduleName(std::string_view path) {
    if (path.ends_with(".json")) path.remove_suffix(5);
    std::string name(path);
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

std::optional<std::string> DataLoader::read(std::string_view path) const {
    // The test is for presence, so a patch with empty text still wins.
    if (auto patched = patches_.dataModule(moduleName(path))) return patched;
    return folders_.read(path, platform::BaseDir::Resource);
}

}  // namespace ost::frame
