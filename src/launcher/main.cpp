// The client's entry: reads the command line and the settings, opens the window and runs the game until it closes.

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "frame/commandLine.hpp"
#include "launcher/app.hpp"
#include "launcher/wiring.hpp"
#include "platform/app/open_platform.hpp"

namespace {

namespace fs = std::filesystem;

/// The content that the build assembled beside the program (build/bin/ostravel reads build/resources).
fs::path builtResources(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path().parent_path() / "resources";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ost;
    const auto parsed = frame::parseCommandLine(argc, argv);
    if (parsed.exitStatus) {
        (*parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return *parsed.exitStatus;
    }
    std::string error;
    auto settings = frame::launchSettings(parsed.options, error);
    if (!settings) {
        std::cerr << error << "\n";
        return 2;
    }
    const fs::path resources = settings->dataDir.empty() ? builtResources(argv[0]) : fs::path(settings->dataDir);
    const auto roots = platform::Folders::defaultRoots(resources);
    try {
        auto platform = platform::openPlatform(
            {.pixelWidth = settings->window.width, .pixelHeight = settings->window.height, .folders = roots});
        platform->errors().hook = [](std::string line) { std::cerr << "unhandled error: " << line << "\n"; };
        launcher::App app(*platform, std::move(*settings), roots);
        launcher::Wiring wiring(app);
        app.boot();
        platform->run();
        // The screens' views hold the game's back-key entries, listeners and timers: they go before the game.
        platform->scenes().closeAll();
    } catch (const std::exception& e) {
        std::cerr << "ostravel: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
