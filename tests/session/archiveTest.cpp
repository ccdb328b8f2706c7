// The local archive: a new one, one read back, one that fails its digest (kept aside), an interrupted save, the server
// history and play time.
#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/rankSortParts.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Runs the archive module over the fixture's file store and judges it by what its getters return
// and by what is then on disk. The first archive() call loads or creates the file, so a test that
// plants one does so beforehand. Logins, suspends and logouts reach the module as client events,
// and it asks hooks for the account and server ids, which a test changes by assigning uid or sid.
constexpr const char* kFile = "gLocalConfig.data";

struct ArchiveTest : SessionFixture {
    std::string uid = "u1", sid = "5";
    ArchiveTest() {
        hooks().uid = [this] { return uid; };
        hooks().sid = [this] { return sid; };
        hooks().setErrorLogInfo = [](std::int64_t) {};
    }
    ArchiveMod& archive() { return client->mod<ArchiveMod>(); }
    /// Stores a login record and dispatches "__login" as the login road does.
    void login(std::string_view record) {
        // The record has to be in DataMod before the event goes out, because what runs on
        // "__login" works from it.
        client->mod<DataMod>().init(parseJson(record)->get_object());
        client->events().dispatchEvent("__login");
    }
    json::object onDisk() { return client->files().readNewFile(kFile).value->get_object(); }
};

TEST_F(ArchiveTest, AFirstStartWritesTheDefaults) {
    archive();
    const auto data = onDisk();
    EXPECT_EQ(data.at("vocalVolume"), json::value(0));
    EXPECT_EQ(data.at("isSkeleton"), json::value(true));
    EXPECT_EQ(data.at("servers"), json::array());
}

TEST_F(ArchiveTest, AnArchiveReadBackKeepsItsValuesAndGainsTheMissingKeys) {
    ASSERT_TRUE(client->files().saveFile(kFile, std::string_view(R"({"volume": 0, "custom": [1]})")));
    EXPECT_EQ(archive().get<int>("volume"), 0);
    EXPECT_EQ(archive().vocalVolume(), 1);  // 1, not a new archive's 0
    EXPECT_TRUE(archive().getLocalData().contains("crossWarGuide"));
    EXPECT_EQ(archive().getLocalData().at("custom"), json::array({1}));
}

TEST_F(ArchiveTest, ADigestFailureIsKeptAsideBeforeTheDefaultsReplaceIt) {
    ASSERT_TRUE(client->files().saveFile(kFile, std::string_view(R"({"volume": 0})")));
    // Only the text is replaced here; the digest stored by saveFile still belongs to the old text,
    // so the check fails.
    ASSERT_TRUE(client->files().writeFile(kFile, R"({"volume": 0, "servers": [["u1", "5", "Ada"]]})"));
    EXPECT_EQ(archive().volume(), 1);
    EXPECT_EQ(client->files().readFile("gLocalConfig.data.rejected"),
              R"({"volume": 0, "servers": [["u1", "5", "Ada"]]})");
    EXPECT_TRUE(client->files().isFileExist("gLocalConfig.data.rejectedhash"));
    EXPECT_EQ(onDisk().at("volume"), json::value(1));
}

TEST_F(ArchiveTest, AnInterruptedSaveLeavesAConsistentArchive) {
    archive().set("volume", 0);
    ASSERT_TRUE(archive().save());
    // Hands the save over as separate steps. The loop runs the first cut of them, from 0 up to one
    // less than all, as if the process had stopped there.
    const auto steps = client->files().saveSteps(kFile, R"({"volume": 1, "marker": true})");
    for (std::size_t cut = 0; cut < steps.size(); ++cut) {
        auto fresh = makeClient();
        fresh->provide(lent);
        for (std::size_t i = 0; i < cut; ++i) ASSERT_TRUE(steps[i]());
        const auto& data = fresh->mod<ArchiveMod>().getLocalData();
        EXPECT_FALSE(client->files().isFileExist("gLocalConfig.data.rejected")) << "cut after step " << cut;
        // The marker tells which archive survived: the new one must bring volume 1 and the old one
        // volume 0, not a mix.
        EXPECT_TRUE(data.contains("marker") ? data.at("volume") == json::value(1) : data.at("volume") == json::value(0))
            << "cut after step " << cut;
        ASSERT_TRUE(fresh->mod<ArchiveMod>().save());
    }
}

TEST_F(ArchiveTest, LoginsKeepOneHistoryEntryPerAccountAndServerAtTheFront) {
    archive();
    login(R"({"Stat": 0, "RoleBase": {"Nickname": "Ada"}, "SysTime": 100})");
    sid = "6";
    login(R"({"Stat": 1, "RoleBase": {"Nickname": "Bea"}})");
    sid = "5";
    // Server 5 is already listed from the first login, so this one moves its entry to the front
    // instead of adding a third.
    login(R"({"Stat": 0, "RoleBase": {"Nickname": "Ada"}})");
    const auto servers = onDisk().at("servers").get_array();
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0], json::array({"u1", "5", "Ada"}));
    EXPECT_EQ(servers[1], json::array({"u1", "6", ""}));  // a Stat other than 0 keeps no nickname
}

TEST_F(ArchiveTest, PlayTimeAndFlagsLandUnderTheRememberedIds) {
    frame::registered<RankSortParts>(*client).add({.collect = [](RankSort& sort) {
        sort.stage = false;
        sort.ministerSorte = 3;
    }});
    archive();
    client->events().dispatchEvent("__applicationSuspend");  // before any login: nothing is written
    EXPECT_FALSE(onDisk().at("playTime").get_object().contains("u1"));

    login(R"({"SysTime": 100})");
    EXPECT_EQ(archive().getPlayTime(), 0);
    // The clock counts milliseconds and play time is in seconds, so 30000 becomes 30.
    clock.ms = 30000;
    client->events().dispatchEvent("__applicationSuspend");
    EXPECT_EQ(archive().getPlayTime(), 30);
    // Changed after the login, so flags found under u1 prove that the remembered ids are used and
    // not the hook's present answer.
    uid = "someone else";
    client->release();  // "__logout" writes the flags under the ids of the login
    const auto flags = onDisk().at("rankSort").at("u1").at("5");
    EXPECT_EQ(flags.at("stage"), json::value(false));
    EXPECT_EQ(flags.at("ministerSorte"), json::value(3));
}

}  // namespace
}  // namespace ost::session::test
