/*
 * Reads the system name through uname, in lower case, and compares model names exactly, including
 * case.
 */
#include "frame/tools/device.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

namespace ost::frame {

std::string deviceOS() {
    utsname host{};
    // A failed uname call still yields a usable name.
    if (uname(&host) != 0) return "linux";
    std::string name = host.sysname;
    // tolower needs a non-negative value, hence unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool isIphoneOS() { return deviceOS() == "ios"; }

std::optional<std::string> deviceType(std::string_view model) {
    for (auto known : kKnownDeviceTypes)
        if (model == known) return std::string(known);
    return std::nullopt;
}

}  // namespace ost::frame
