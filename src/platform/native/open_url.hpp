#pragma once
// Opening an address in the system's browser or mail program.
//
// Only web and mail addresses are opened: "http://", "https://" (with a host) and "mailto:", without spaces or control
// characters. The address goes to the system's opener as one argument of a program started directly, never through
// a shell, so nothing in it can become a command or an option.

#include <functional>
#include <string>
#include <string_view>

namespace ost::platform {

/// Whether `address` is one that `openUrl` would hand on.
bool canOpenUrl(std::string_view address);

class UrlOpener {
public:
    /// Starts the program that shows the address; true when it started. The default asks SDL (which runs the
    /// desktop's opener without a shell); tests put in their own.
    using Launcher = std::function<bool(const std::string& address)>;

    UrlOpener();
    explicit UrlOpener(Launcher launcher) : launch_(std::move(launcher)) {}

    /// Opens the address when `canOpenUrl` allows it; false when refused or when the opener could not start.
    bool open(std::string_view address) const;

private:
    Launcher launch_;
};

}  // namespace ost::platform
