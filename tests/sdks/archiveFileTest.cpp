// The archive file: enciphered at rest, written whole through a rename, and an unreadable file kept aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/native/simulated_bridge.hpp"
#include "sdks/action/protocolAction.hpp"
#include "sdks/file/archiveFile.hpp"
#include "support/temp_dir.hpp"

namespace ost::sdks::test {
namespace {

// The members are built in the order written, and each needs the one before: the folders take
// their paths from `dir`, and the bridge takes the folders.
struct ArchiveTest : ::testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders{{.resource = dir / "res", .documents = dir / "doc", .temporary = dir / "tmp"}};
    platform::SimulatedBridge bridge{folders};
    std::filesystem::path file() const { return dir / "doc" / "tobrin.json"; }
    // Gives the raw bytes as stored. A file that does not exist reads as an empty string, so a
    // check that some text is absent also holds when nothing was written.
    std::string onDisk() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes a file behind the archive's back, replacing any earlier one. The folder is created
    // first because a stream does not create it.
    void put(const std::string& text) const {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << text;
    }
};

TEST_F(ArchiveTest, RemembersAccountsEncipheredAcrossLoads) {
    {
        // The block ends this archive before the next one loads, so what `again` knows can only
        // come from the disk.
        ArchiveFile archive(folders, bridge);
        EXPECT_FALSE(archive.init());  // no file: a fresh archive
        archive.add("lady", entryJson({"lady", "s3cret-pw", "2"}), "accounts");
        archive.set(json::value("google"), "loginPlatform");
    }
    // The account name must be unreadable too, not just the password.
    EXPECT_EQ(onDisk().find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(onDisk().find("lady"), std::string::npos);

    ArchiveFile again(folders, bridge);
    EXPECT_TRUE(again.init());
    ASSERT_EQ(again.accounts().size(), 1u);
    EXPECT_EQ(again.accounts()[0].password, "s3cret-pw");
    EXPECT_EQ(again.accounts()[0].status, "2");
    EXPECT_EQ(again.getLgoinPlatform(), "google");
}

TEST_F(ArchiveTest, ADamagedArchiveIsKeptAsideAndReplacedByAFreshOne) {
    put("\x01\x02 not an archive");
    ArchiveFile archive(folders, bridge);
    // A file that cannot be read gives the same result as no file; `keptDamaged` tells the two
    // apart.
    EXPECT_FALSE(archive.init());
    EXPECT_TRUE(archive.keptDamaged());
    std::ifstream kept(dir / "doc" / "tobrin.json.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "\x01\x02 not an archive");
    // After the damage the archive starts from its defaults, with a login platform set and no
    // accounts.
    EXPECT_EQ(archive.getLgoinPlatform(), "revezar");
    EXPECT_TRUE(archive.accounts().empty());

    // A second damaged file does not overwrite the first one kept.
    put("garbage again");
    ArchiveFile next(folders, bridge);
    next.init();
    // The name ending in ".damaged" is taken by the first file, so the second gets a number added.
    EXPECT_TRUE(std::filesystem::exists(dir / "doc" / "tobrin.json.damaged.1"));
}

TEST_F(ArchiveTest, APlainArchiveIsReadAndWrittenBackEnciphered) {
    // A plain file holds each account as an array of name, password and status; the status is a
    // number here, while the entries made in the other tests use text.
    put(R"({"accounts":[["old","pw-plain",1]],"loginPlatform":"revezar"})");
    ArchiveFile archive(folders, bridge);
    EXPECT_TRUE(archive.init());
    EXPECT_EQ(archive.accounts().at(0).password, "pw-plain");
    // Changing one unrelated value writes the whole archive again, which is what removes the
    // readable password from the disk.
    archive.set(1, "isSocialLogin");
    EXPECT_EQ(onDisk().find("pw-plain"), std::string::npos);
}

TEST_F(ArchiveTest, WithoutTheAtRestCipherNothingIsWrittenInTheClear) {
    // With the cipher gone, `save` must report failure rather than fall back to plain text. The
    // entry stays usable for this run.
    bridge.withdraw("aesSecurity");
    ArchiveFile archive(folders, bridge);
    archive.add("lady", entryJson({"lady", "s3cret-pw", "1"}), "accounts");
    EXPECT_FALSE(archive.save());
    EXPECT_EQ(onDisk().find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(archive.accounts().size(), 1u);  // kept in memory
}

TEST_F(ArchiveTest, ListsKeepTheNewestTwentyWithoutDuplicates) {
    ArchiveFile archive(folders, bridge);
    // One more than the limit is added: acct0, the oldest, drops out, leaving acct20 at the front
    // and acct1 at the back.
    for (int i = 0; i < 21; ++i) {
        const auto name = "acct" + std::to_string(i);
        archive.add(name, entryJson({name, "p", "1"}), "accounts");
    }
    auto list = archive.accounts();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().account, "acct20");
    EXPECT_EQ(list.back().account, "acct1");

    // Adding a known account replaces its entry and moves it to the front, so the list stays at 20
    // and no other account is pushed out.
    archive.add("acct5", entryJson({"acct5", "new", "3"}), "accounts");
    list = archive.accounts();
    EXPECT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().password, "new");
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& e) { return e.account == "acct5"; }), 1);

    archive.remove("acct5", "accounts");
    EXPECT_EQ(archive.accounts().front().account, "acct20");
}

TEST_F(ArchiveTest, TheAppStartFlagIsWrittenOnce) {
    ArchiveFile archive(folders, bridge);
    EXPECT_FALSE(archive.appStartActive("get"));
    // "set" answers with the state before the call: false the first time, when it writes the flag,
    // and true afterwards.
    EXPECT_FALSE(archive.appStartActive("set"));
    // Reading the time throws if there is no file, so this also shows that the first "set" has
    // written one. An equal time later means that the second "set" left the file alone.
    const auto written = std::filesystem::last_write_time(file());
    EXPECT_TRUE(archive.appStartActive("set"));
    EXPECT_EQ(std::filesystem::last_write_time(file()), written);
    EXPECT_TRUE(archive.appStartActive("get"));
}

TEST(ProtocolDecision, ComparesThePublishedVersionsWithTheAcceptedOnes) {
    // The published versions are texts and the accepted ones below are numbers, so "3" has to
    // match 3 by value. The accepted records hold no "privacy" entry, and that alone does not
    // bring the dialog back.
    const json::object published{{"Stat", 0}, {"VersionInfo", json::object{{"terms", "3"}, {"privacy", "1.0"}}}};
    struct Case {
        const char* name;
        json::object accepted;
        json::object answer;
        bool show, isUpdate;
    };
    // `show` asks for the dialog, and `isUpdate` marks that an earlier acceptance exists. Once
    // accepted, an answer without version information shows nothing, so a failed query does not
    // hold the player up, but an acceptance recorded without versions counts as outdated.
    const Case cases[] = {
        {"never accepted", {}, published, true, false},
        {"older accepted", {{"isAccept", 1}, {"version", json::object{{"terms", 2}}}}, published, true, true},
        {"current accepted", {{"isAccept", 1}, {"version", json::object{{"terms", 3}}}}, published, false, false},
        {"published but not recorded", {{"isAccept", 1}}, published, true, true},
        {"failed query after acceptance", {{"isAccept", 1}}, {}, false, false},
        {"no VersionInfo", {{"isAccept", 1}}, {{"Stat", 0}}, false, false},
    };
    for (const auto& c : cases) {
        const auto d = decideProtocol(c.answer, c.accepted);
        EXPECT_EQ(d.show, c.show) << c.name;
        EXPECT_EQ(d.isUpdate, c.isUpdate) << c.name;
    }
}

}  // namespace
}  // namespace ost::sdks::test
