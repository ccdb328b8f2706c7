// drive [client options] [--sample] [SCRIPT]: plays a script against the client on an offscreen screen.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "frame/commandLine.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/display/gl_driver.hpp"
#include "standin/standin.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"
#include "tools/drive/patchSet.hpp"
#include "tools/drive/sample_scene.hpp"

// For LeakSanitizer in sanitized builds: fontconfig keeps a little of the configuration it parses on first use.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr int kBadOptions = 2;

struct DriveOptions {
    ost::frame::LaunchOptions client;
    std::string size;
    std::string script;
    bool sample = false;
    bool noDraw = false;      ///< frames run without drawing; `shot` draws the stage once for its picture
    std::string trace;        ///< where the monkey's moves go as script lines
    bool update = false;      ///< the hot update on, against the sample patch of the driver's own stand-in
    bool ownServer = false;   ///< no --settings: the demo settings against a stand-in of the driver's own
    std::int64_t retail = 0;  ///< the build's retail id, which chooses its store or channel; 0: the settings' own
};

std::string footer() {
    return "Commands, one on a line (a text in double quotes; # starts a comment):\n" +
           std::string(ost::drive::commandSummary()) +
           "Positions are in content units (750 wide), times in ms of the virtual clock.\n"
           "Exits 1 with the failing line and the texts on show when a command fails or an error escapes the game.";
}

/// Parses the command line; returns the exit status when the program should end at once.
std::optional<int> parse(int argc, char** argv, DriveOptions& o) {
    CLI::App app{"Plays the client from a script, headless, on a virtual clock", "drive"};
    app.add_option("--settings", o.client.settingsFile, "settings file (JSON); built-in defaults without it")
        ->option_text("FILE");
    app.add_option("--data", o.client.dataDir, "resource folder")->option_text("DIR");
    app.add_option("--size", o.size, "screen size in pixels (default 450x800)")->option_text("WxH");
    app.add_option("--lang", o.client.lang, "language code, such as en or zh-cn")->option_text("CODE");
    app.add_flag("--dev", o.client.dev, "show the developer panel");
    app.add_flag("--sample", o.sample, "start on the driver's own sample scene (\"sample\", \"sample.second\")");
    app.add_flag("--update", o.update,
                 "the hot update on: the driver's own stand-in publishes a sample patch (level 2) over plain HTTP");
    app.add_flag("--no-draw", o.noDraw,
                 "run the frames without drawing them (the same steps on the same clock; shot still draws)");
    app.add_option("--trace", o.trace, "write the monkey's moves to FILE as script lines that replay them")
        ->option_text("FILE");
    app.add_option("--retail", o.retail,
                   "the build's retail id, which chooses its store or channel (default: the settings')")
        ->option_text("ID");
    app.add_option("SCRIPT", o.script, "the script; standard input without it");
    app.footer(footer());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        std::replace(message.begin(), message.end(), '\n', ' ');
        std::cerr << "drive: " << message << " (see --help)\n";
        return kBadOptions;
    }
    return std::nullopt;
}

/// The resource folder: the settings' one, else the one the build assembles beside the program.
std::filesystem::path resourceFolder(const ost::frame::Settings& settings) {
    if (!settings.dataDir.empty()) return settings.dataDir;
    std::error_code ec;
    const auto program = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : program.parent_path().parent_path() / "resources";
}

/// A fresh folder of its own under the system's temporary folder, removed with it; empty when not wanted.
class PlayerFiles {
public:
    explicit PlayerFiles(bool wanted) {
        if (!wanted) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "ostravel-drive-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
    }
    PlayerFiles(const PlayerFiles&) = delete;
    PlayerFiles& operator=(const PlayerFiles&) = delete;
    ~PlayerFiles() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

int drive(const DriveOptions& o, const ost::frame::Settings& settings, std::istream& script) {
    // The GL driver stays loaded until the program ends, so that a leak checker sees what it keeps in a known module.
    ost::platform::loadGlDriver();
    auto roots = ost::platform::Folders::defaultRoots(resourceFolder(settings));
    // Against its own stand-in, whose store starts empty, the player's files start empty too: what an earlier run
    // left there (the sort flags, the transition flags) belongs to an account of another store.
    const PlayerFiles files(o.ownServer);
    if (!files.folder().empty()) roots.documents = files.folder();
    const auto open = [&settings, &roots, draw = !o.noDraw] {
        auto platform = ost::platform::openPlatform({.content = {750, 1334},
                                                     .pixelWidth = settings.window.width,
                                                     .pixelHeight = settings.window.height,
                                                     .offscreen = true,
                                                     .folders = roots});
        platform->setDrawing(draw);
        return platform;
    };
    std::ofstream trace;
    if (!o.trace.empty()) {
        trace.open(o.trace);
        if (!trace) throw std::runtime_error("cannot write the trace \"" + o.trace + "\"");
    }
    const std::string source = o.script.empty() ? "stdin" : o.script;
    if (o.sample) {
        auto platform = open();
        ost::drive::SceneCatalogue catalogue(platform->scenes());
        ost::drive::Driver driver(*platform, catalogue, std::cout);
        if (trace.is_open()) driver.monkeyTrace = &trace;
        ost::drive::defineSampleScenes(*platform);
        driver.open(ost::drive::kSampleScene);
        return driver.runScript(script, source, std::cerr);
    }
    // The driver holds the error sink first, so that the game's own start is watched too; each restart of the
    // client opens a platform anew, as a process of its own would.
    ost::drive::GameCatalogue catalogue;
    ost::drive::Driver driver(catalogue, std::cout);
    if (trace.is_open()) driver.monkeyTrace = &trace;
    ost::drive::DrivenGame game(open, driver, catalogue, settings, roots, o.ownServer);
    if (o.update && game.server())
        game.server()->control().publishPatches(ost::drive::samplePatchSet(settings, roots.resource));
    return driver.runScript(script, source, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    if (auto status = parse(argc, argv, options)) return *status;
    if (!options.size.empty()) {
        // The client's own parser owns the size syntax and its message.
        const std::string flag = "--size";
        const char* args[] = {"drive", flag.c_str(), options.size.c_str()};
        auto parsed = ost::frame::parseCommandLine(3, args);
        if (parsed.exitStatus) {
            // Its message names the client; this is the driver.
            const auto colon = parsed.message.find(':');
            std::cerr << "drive" << (colon == std::string::npos ? ": " + parsed.message : parsed.message.substr(colon))
                      << '\n';
            return *parsed.exitStatus;
        }
        options.client.size = parsed.options.size;
    }
    if (options.client.settingsFile.empty() && !options.sample) {
        options.client.settingsFile = OST_DEMO_SETTINGS;
        options.ownServer = true;
    }
    std::string error;
    auto settings = ost::frame::launchSettings(options.client, error);
    if (!settings) {
        std::cerr << "drive: " << error << '\n';
        return kBadOptions;
    }
    if (options.retail > 0) settings->retailId = options.retail;
    if (options.update) {
        if (!options.ownServer) {
            std::cerr << "drive: --update plays against the driver's own stand-in, without --settings\n";
            return kBadOptions;
        }
        // The development endpoints: the update server is the stand-in's plain address.
        settings->ISUPDATE = true;
        settings->ISTEST = 1;
    }
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::cerr << "drive: cannot read the script \"" << options.script << "\"\n";
            return kBadOptions;
        }
    }
    // No window and no sound device: the driver runs the same on a desktop and in CI.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        return drive(options, *settings, options.script.empty() ? std::cin : file);
    } catch (const std::exception& e) {
        std::cerr << "drive: " << e.what() << '\n';
        return 1;
    }
}
