#pragma once
// What the client asks of the device it runs on: the system's name and the model names it knows.

#include <optional>
#include <string>
#include <string_view>

namespace ost::frame {

/// Model names that `deviceType` reports as they stand.
inline constexpr std::string_view kKnownDeviceTypes[] = {"iPhone", "iPad",    "iPhone Simulator", "Nexus One",
                                                         "Droid",  "myTouch", "Galaxy Tab"};

/// The platform name of the device ("android", "ios", or the desktop's own name).
std::string deviceOS();
bool isIphoneOS();
/// The model name when it is one of `kKnownDeviceTypes`, else nothing.
std::optional<std::string> deviceType(std::string_view model);

}  // namespace ost::frame
