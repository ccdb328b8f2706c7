#pragma once
// The client's command line:
//     ostravel [--settings FILE] [--data DIR] [--size WxH] [--lang CODE] [--dev] [--help]
// The launcher parses it first, then reads the settings it names and lays the options over them.

#include <optional>
#include <string>

#include "frame/settings.hpp"

namespace ost::frame {

struct LaunchOptions {
    std::string settingsFile;
    std::string dataDir;
    std::optional<WindowSize> size;
    std::string lang;
    bool dev = false;
};

/// What the parse decided. With `exitStatus` set the program prints `message` (to standard output after --help, to
/// standard error otherwise) and ends with that status: 0 after --help, 2 after a bad option.
struct ParsedCommandLine {
    LaunchOptions options;
    std::optional<int> exitStatus;
    std::string message;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

/// The settings of a launch: the defaults, then the settings file when one is named, then the options. On failure
/// gives nullopt with a one-line `error` naming the file; the program then ends with status 2.
std::optional<Settings> launchSettings(const LaunchOptions& options, std::string& error);

}  // namespace ost::frame
