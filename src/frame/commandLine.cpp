/*
 * Turns the arguments into LaunchOptions, then lays those options over the settings file to get
 * the Settings of a launch. The parse step neither prints nor exits: it reports help and bad
 * options through exitStatus and message and leaves the ending to its caller. The second step is
 * meant for a parse that set no exitStatus, since a rejected size is left unset and would fall
 * back to the file's or default window.
 */
#include "frame/commandLine.hpp"

#include <CLI/CLI.hpp>
#include <charconv>

namespace ost::frame {

namespace {

/// "WxH" with two positive whole numbers.
std::optional<WindowSize> parseSize(std::string_view text) {
    // The split is at the first "x", so "4x5x6" becomes "4" and "5x6", and the second half fails
    // below.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    WindowSize size;
    const auto read = [](std::string_view digits, int& out) {
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        // from_chars stops at the first character it cannot use, so the end check refuses trailing
        // text: "800px" reads 800 but stops at "p". Empty digits and numbers too large for int
        // come back as an error code.
        return ec == std::errc() && end == digits.data() + digits.size() && out > 0;
    };
    if (!read(text.substr(0, x), size.width) || !read(text.substr(x + 1), size.height)) return std::nullopt;
    return size;
}

/// CLI11 prints errors over several lines; the client's rule is one line.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    auto& o = result.options;
    CLI::App app{"Ostravel, the court strategy game", "ostravel"};
    std::string size;
    app.add_option("--settings", o.settingsFile, "settings file (JSON); built-in defaults without it")
        ->option_text("FILE");
    app.add_option("--data", o.dataDir, "resource folder")->option_text("DIR");
    app.add_option("--size", size, "window size in pixels")->option_text("WxH");
    app.add_option("--lang", o.lang, "language code, such as en or zh-cn")->option_text("CODE");
    app.add_flag("--dev", o.dev, "show the developer panel");
    // CallForHelp derives from ParseError, so its handler has to stand first; in the other order
    // --help would end with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitStatus = 0;
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitStatus = 2;
        result.message = oneLine("ostravel: " + std::string(e.what()) + " (see --help)");
        return result;
    }
    // An empty text counts as no --size at all and leaves the window to the settings.
    if (!size.empty()) {
        o.size = parseSize(size);
        if (!o.size) {
            result.exitStatus = 2;
            result.message = "ostravel: --size wants WIDTHxHEIGHT in pixels, such as 450x800, not \"" + size + "\"";
        }
    }
    return result;
}

std::optional<Settings> launchSettings(const LaunchOptions& options, std::string& error) {
    Settings settings;
    if (!options.settingsFile.empty()) {
        auto read = readSettingsFile(options.settingsFile, error);
        if (!read) return std::nullopt;
        settings = std::move(*read);
    }
    // An option left empty or unset keeps the value from the file or the defaults. --dev can only
    // switch the panel on, never off.
    if (!options.dataDir.empty()) settings.dataDir = options.dataDir;
    if (options.size) settings.window = *options.size;
    if (!options.lang.empty()) settings.language = options.lang;
    if (options.dev) settings.devPanel = true;
    // Called last, so that it works on settings that already include the options.
    settings.applyPublishingPack();
    return settings;
}

}  // namespace ost::frame
