/*
 * Checks how the launch settings come together: built-in defaults, then a JSON file read over
 * them, then command line options on top. Reading is lenient about single values but strict about
 * the file as a whole. Failures come back as an empty result with a one-line message, or as an
 * exit status from the parser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/commandLine.hpp"
#include "frame/settings.hpp"
#include "frame/tools/security.hpp"
#include "support/temp_dir.hpp"

namespace ost::frame {
namespace {

ParsedCommandLine parse(std::vector<const char*> args) {
    // A real argument list starts with the program name, so one is put in front and the cases can
    // list options alone.
    args.insert(args.begin(), "ostravel");
    return parseCommandLine(int(args.size()), args.data());
}

TEST(SettingsTest, DefaultsAreTheBuildsValues) {
    Settings s;
    // The version is chosen by this call from the pack number, so it has to run before version()
    // is read.
    s.applyPublishingPack();
    EXPECT_EQ(s.language, "zh-cn");
    EXPECT_EQ(s.showVersion(9), "1.0.01");
    EXPECT_EQ(s.version(1), "10086");
    EXPECT_EQ(s.version(9), "10086");
    EXPECT_DOUBLE_EQ(s.UPDATERVERSION, 1.901);
    EXPECT_EQ(s.ISTEST, 2);
    EXPECT_FALSE(s.ISPRINT);
    EXPECT_EQ(s.patchKeys.contentKey, security::initYS().contentKey);
}

TEST(SettingsTest, PublishingPackSwitch) {
    // Packs 1 and 2 have versions of their own. Any other number, such as 0 or 3, falls to the
    // common "1.001".
    const std::vector<std::pair<int, std::string>> cases{{1, "100"}, {2, "10086"}, {0, "1.001"}, {3, "1.001"}};
    for (const auto& [pack, version] : cases) {
        Settings s;
        s.ISFAXINGPACK = pack;
        s.applyPublishingPack();
        EXPECT_EQ(s.version(5), version) << pack;
    }
}

TEST(SettingsTest, FileIsReadLenientlyOverDefaults) {
    // Each key tries one rule: the string "77" becomes a number, 1 becomes true, and an empty list
    // cannot become a number, so the default 2 stays. Keys left out, such as retailId, keep their
    // defaults too.
    auto s = readSettingsText(R"({"language": "en", "appId": "77", "ISUPDATE": 1, "ISTEST": [], "hosts": {"update":
        "http://127.0.0.1:1/"}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->language, "en");
    EXPECT_EQ(s->appId, 77);
    EXPECT_TRUE(s->ISUPDATE);
    EXPECT_EQ(s->ISTEST, 2);  // a wrong type keeps the default
    EXPECT_EQ(s->hosts.update, "http://127.0.0.1:1/");
    EXPECT_EQ(s->retailId, 9);
}

TEST(SettingsTest, BadFilesGiveOneLineNamingThem) {
    ost::test::TempDir dir;
    std::ofstream(dir / "broken.json") << "{\"language\": ";
    // This is valid JSON but not an object, so it must fail just as the cut-off file and the
    // absent one do.
    std::ofstream(dir / "list.json") << "[1, 2]";
    for (const std::string name : {"broken.json", "list.json", "missing.json"}) {
        std::string error;
        EXPECT_FALSE(readSettingsFile(dir / name, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(SettingsTest, DemoSettingsChooseEnglishAndTheStandInOnLoopback) {
    std::string error;
    // The path starts from the source folder fixed at build time, so the test does not depend on
    // where it is run.
    auto s = readSettingsFile(std::string(OST_SOURCE_DIR) + "/config/demo.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->language, "en");
    // `./play` opens its window at this size, as the README says.
    EXPECT_EQ(s->window.width, 450);
    EXPECT_EQ(s->window.height, 800);
    EXPECT_EQ(s->autoLogin, "device");
    EXPECT_EQ(s->appId, 1020);
    for (const auto* host : {&s->hosts.userCentre, &s->hosts.gameServer, &s->hosts.update, &s->hosts.content})
        EXPECT_TRUE(host->starts_with("http://127.0.0.1:")) << *host;
}

TEST(CommandLineTest, OptionsOverTheFile) {
    ost::test::TempDir dir;
    std::ofstream(dir / "s.json") << R"({"language": "ar", "window": {"width": 300, "height": 500}})";
    // The argument list holds bare pointers, so the path needs a named string that lives until
    // parsing is done.
    const auto file = (dir / "s.json").string();
    auto parsed = parse({"--settings", file.c_str(), "--lang", "en", "--size", "640x1136", "--data", "/d", "--dev"});
    // An empty exit status means that the program should go on. Only bad options and help set one.
    ASSERT_FALSE(parsed.exitStatus) << parsed.message;
    std::string error;
    auto s = launchSettings(parsed.options, error);
    ASSERT_TRUE(s) << error;
    // The file says "ar" and 300 by 500, so these values can only have come from the options.
    EXPECT_EQ(s->language, "en");
    EXPECT_EQ(s->window.width, 640);
    EXPECT_EQ(s->window.height, 1136);
    EXPECT_EQ(s->dataDir, "/d");
    EXPECT_TRUE(s->devPanel);
}

TEST(CommandLineTest, BadOptionsEndWithStatusTwoAndOneLine) {
    // The cases are an unknown option, a size that is no number, a width of zero, an option
    // without its value and a stray word. "0x10" reads as width 0 and height 10, not as a
    // hexadecimal number.
    const std::vector<std::vector<const char*>> cases{
        {"--bogus"}, {"--size", "wide"}, {"--size", "0x10"}, {"--lang"}, {"extra"}};
    for (const auto& args : cases) {
        auto parsed = parse(args);
        ASSERT_TRUE(parsed.exitStatus) << args[0];
        EXPECT_EQ(*parsed.exitStatus, 2) << args[0];
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
    }
    auto help = parse({"--help"});
    ASSERT_TRUE(help.exitStatus);
    // Help also ends the program, but with status 0, because it was asked for.
    EXPECT_EQ(*help.exitStatus, 0);
    EXPECT_NE(help.message.find("--settings"), std::string::npos);
}

TEST(CommandLineTest, MissingSettingsFileIsAnError) {
    auto parsed = parse({"--settings", "/nonexistent/x.json"});
    std::string error;
    // The missing file is reported when the settings are put together, and the message must name
    // the path so that a typing error is easy to spot.
    EXPECT_FALSE(launchSettings(parsed.options, error));
    EXPECT_NE(error.find("/nonexistent/x.json"), std::string::npos);
}

}  // namespace
}  // namespace ost::frame
