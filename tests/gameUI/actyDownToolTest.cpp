#include <gtest/gtest.h>

#include <fstream>

#include "gameUI/gameTools/actyDownTool.hpp"
#include "iconFixture.hpp"
#include "modules/economy/itemMod.hpp"
#include "standin/standin.hpp"

namespace ost::gameUI::test {
namespace {

using gameTools::ActyDownTool;
using gameTools::DownActyPicsOptions;

// The stand-in hands out the pictures of activity 7 from a content folder of the test's own.
struct ActyPictures : IconFixture {
    // The base fixture is constructed before this member, so dir is already usable here.
    std::filesystem::path content = dir / "content";
    std::unique_ptr<standin::StandIn> server;
    std::vector<std::string> events;

    void SetUp() override {
        // The server serves the content folder under /content/, so these files answer the base URL
        // set below plus active/active7/<name>.
        for (const auto* name : {"bg.png", "btn.png"}) put(content / "activity/active/active7" / name, "picture");
        server = std::make_unique<standin::StandIn>(standin::StandInOptions{.contentDir = content});
        client->mod<modules::ItemMod>().setUniversalItemBaseUrl(server->url("/content/activity/"));
    }
    // The client side is stopped and released before the server it talks to.
    void TearDown() override {
        stop();
        http.reset();
        server.reset();
    }
    static void put(const std::filesystem::path& file, std::string_view body) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << body;
    }
    std::filesystem::path docs() const { return dir / "docs"; }
    bool stored(std::string_view rel) const { return std::filesystem::exists(docs() / rel); }

    void download(std::vector<std::string> files, std::string version = "3", bool notPrompt = false,
                  std::string actyId = "7") {
        // A finish left from an earlier download would end the wait below at once.
        events.clear();
        client->mod<ActyDownTool>().downActyPics({.actyName = "marketing",
                                                  .actyId = std::move(actyId),
                                                  .version = std::move(version),
                                                  .resList = std::move(files),
                                                  .notPrompt = notPrompt,
                                                  .beginListener = [this] { events.push_back("begin"); },
                                                  .finishListener = [this] { events.push_back("finish"); }});
        // The callbacks capture this, and begin may come after finish, so the wait is on finish
        // and two more frames run before the caller looks at the results.
        until([&] { return std::ranges::count(events, "finish") > 0; });
        frames(2);
    }
    // Compares against the text looked up by key, so the check does not depend on the wording.
    bool toastShows(std::string_view key) {
        return holds(textsOf(platform.stage().root()), toolkit::ui().langFile(key));
    }
};

TEST_F(ActyPictures, PicturesDownloadOnceAndA404LeavesNoFile) {
    download({"bg.png", "btn.png", "missing.png"});
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));
    EXPECT_TRUE(stored("marketing/active7_3/bg.png"));
    EXPECT_TRUE(stored("marketing/active7_3/btn.png"));
    EXPECT_FALSE(stored("marketing/active7_3/missing.png")) << "a 404 keeps nothing";
    EXPECT_TRUE(toastShows("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Fail"));
    // Also catches a partial or temporary file left under some other name.
    for (const auto& f : std::filesystem::directory_iterator(docs() / "marketing/active7_3"))
        EXPECT_TRUE(f.path().filename() == "bg.png" || f.path().filename() == "btn.png") << f.path();

    // The pictures present are not fetched again: a server that fails everything changes nothing.
    server->control().add(standin::Fault{.service = "content",
                                         .action = "activity/active/active7/bg.png",
                                         .kind = standin::FaultKind::Status,
                                         .status = 500});
    ms(3000);
    download({"bg.png", "btn.png"});
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "begin"})) << "nothing to fetch: finished before begun";
    EXPECT_FALSE(toastShows("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Sucess"));
}

TEST_F(ActyPictures, AllFetchedShowsTheSuccessToastUnlessNotPrompt) {
    download({"bg.png"});
    EXPECT_TRUE(toastShows("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Sucess"));
    // Gives the first success toast time to go, since the last check expects none on the stage.
    ms(3000);
    download({"btn.png", "missing.png"}, "3", true);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));
    EXPECT_FALSE(toastShows("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Fail"));
    EXPECT_FALSE(toastShows("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Sucess"));
}

TEST_F(ActyPictures, ANewVersionDeletesTheOlderFoldersOfItsActivityOnly) {
    // In turn: an older version of activity 7, the version about to be requested, and another
    // activity.
    for (const auto* folder : {"marketing/active7_3", "marketing/active7_4", "marketing/active8_3"})
        put(docs() / folder / "old.png", "x");
    // An empty list still triggers the cleanup, though nothing is fetched.
    download({}, "4");
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "begin"}));
    EXPECT_FALSE(stored("marketing/active7_3"));
    EXPECT_TRUE(stored("marketing/active7_4/old.png"));
    EXPECT_TRUE(stored("marketing/active8_3/old.png"));
}

// Names from the server that would reach outside the activity's folder fail like a download, and write nothing.
TEST_F(ActyPictures, NamesThatAreNotOnePathComponentFail) {
    for (const auto* bad : {"../escape.png", "sub/bg.png", "..", "", "a\\b.png"}) {
        // After the first round bg.png is already stored in active7_5, so begin before finish then
        // comes from the bad name alone: it counts as a failed fetch, not as nothing to do.
        download({bad, "bg.png"}, "5", true);
        EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"})) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(docs() / "marketing/escape.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));
    // Version and activity id become part of the folder name, so they are held to the same rule as
    // file names.
    download({"bg.png"}, "../../x", true);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));
    download({"bg.png"}, "6", true, "7/..");
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "finish"}));
    EXPECT_FALSE(stored("x"));
    EXPECT_TRUE(gameTools::isSinglePathComponent("bg.png"));
    // A lone dot has no separator but names the folder itself, so it is refused too.
    EXPECT_FALSE(gameTools::isSinglePathComponent("."));
}

}  // namespace
}  // namespace ost::gameUI::test
