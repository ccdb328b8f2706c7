/*
 * Drives the hot update from the choice of a patch list to the stored and served patches, against
 * the fixture's three loopback hosts. The fixtures build on each other: PatchRules questions
 * PatchListMod directly, DownloadQueue feeds lists to DownloadMod, Run starts the whole sequence
 * through UpdaterLogic, and HalfPackage puts the package's own missing files in front of it.
 * Popups do not answer by themselves; their callbacks are collected and a test calls them when it
 * wants to go on. Results are judged by the stored list, HotVersion, the data the client serves
 * and the requests the hosts saw.
 */
#include <gtest/gtest.h>

#include "frame/updater/downloadMod.hpp"
#include "frame/updater/logic2.hpp"
#include "frame/updater/obbMod.hpp"
#include "updaterFixture.hpp"

namespace ost::frame {
namespace {

using test::UpdaterFixture;

// ---- The list's rules

TEST(PatchListStamp, CountsFiveMinuteSlotsOfTheLocalDay) {
    const std::int64_t day = 20000 * 86400;  // 2024-10-04
    // The stamp is the date followed by the minute of the day divided by five and rounded up:
    // minute 0 gives 0, minutes 1 to 5 give 1, minute 6 gives 2, and 23:59 is minute 1439, which
    // gives 288.
    const struct {
        int hour, minute;
        const char* stamp;
    } cases[] = {
        {0, 0, "202410040"}, {0, 1, "202410041"}, {0, 5, "202410041"}, {0, 6, "202410042"}, {23, 59, "20241004288"}};
    for (const auto& c : cases)
        EXPECT_EQ(patchListStamp(day + c.hour * 3600 + c.minute * 60), c.stamp) << c.hour << ":" << c.minute;
}

struct PatchRules : UpdaterFixture {};

TEST_F(PatchRules, TheDecisionKeepsBansOrDownloads) {
    // Level 5 is the stored state that the lists below are measured against.
    patches().savePatchList(listOf(5, {}));
    const auto ban = [](const char* retail, const char* version) {
        return std::map<std::string, std::vector<std::string>>{{retail, {version}}};
    };
    // The fixture's retail id is 9 and its updater version 1.901, so this ban applies. The next
    // list bans the same retailer for version 1.9 alone and must not.
    auto banned = listOf(9, {});
    banned.banRetails = ban("9", "1.901");
    auto otherVersion = listOf(9, {});
    otherVersion.banRetails = ban("9", "1.9");
    // A list that is absent, empty or not an object keeps the stored patches. An equal level still
    // means Download, so files missing from an earlier run can be fetched; a lower level does not.
    const struct {
        std::optional<json::value> list;
        UpdateDecision decision;
    } cases[] = {
        {std::nullopt, UpdateDecision::Keep},
        {json::object{}, UpdateDecision::Keep},
        {json::array{1}, UpdateDecision::Keep},
        {toJson(listOf(4, {})), UpdateDecision::Keep},  // a roll-back
        {toJson(listOf(5, {})), UpdateDecision::Download},
        {toJson(listOf(6, {})), UpdateDecision::Download},
        {toJson(banned), UpdateDecision::Banned},  // even when newer
        {toJson(otherVersion), UpdateDecision::Download},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patches().decideUpdate(c.list), c.decision) << (c.list ? dumpJson(*c.list) : "none");
}

TEST_F(PatchRules, AnUpdaterVersionFetchesItsOwnKeyAndTheNewestFilesOnlyWhenItIsTheNewest) {
    const ResInfo old{"a", "a.png"}, mine{"b", "b.png"}, newest{"c", "c.png"};
    const PatchListData list{.res = std::map<std::string, std::vector<ResInfo>>{{"1.9", {old}}, {"1.901", {mine}}},
                             .maxSdks = std::vector<ResInfo>{newest}};
    // Joins the hashes in order, so the checks cover both the choice of entries and their
    // sequence.
    const auto names = [](const std::vector<ResInfo>& entries) {
        std::string out;
        for (const auto& e : entries) out += e.hash;
        return out;
    };
    EXPECT_EQ(patches().getMaxVer(list), 1.901);
    // At the highest version the client gets its own entries and then maxSdks.
    EXPECT_EQ(names(patches().getDownloadRes(1.901, {.localUpdateVersion = 1.901}, list)), "bc");
    // A client at 1.9 gets its own "a" and then "b" from the highest key, 1.901, but not "c" from
    // maxSdks.
    EXPECT_EQ(names(patches().getDownloadRes(1.901, {.localUpdateVersion = 1.9}, list)), "ab");
    // A list without keys has no highest version, so the client's own is used.
    EXPECT_EQ(patches().getMaxVer({}), client->settings().UPDATERVERSION);
}

TEST_F(PatchRules, TheLocalListFallsBackToTheDefaultAndAnAppUpdatePurgesOldPatches) {
    std::filesystem::create_directories(dir / "docs");
    EXPECT_EQ(patches().readPatchList().subversion, 1);  // nothing stored: the default list, now stored
    EXPECT_TRUE(folders.exists(PatchListMod::kListFile, platform::BaseDir::Documents));
    patches().savePatchList(listOf(7, {}));
    EXPECT_EQ(patches().readPatchList().subversion, 7);

    // A damaged list reads as none.
    auto bytes = *folders.read(PatchListMod::kListFile, platform::BaseDir::Documents);
    // One flipped bit is enough to reject the whole list: level 7 gives way to the default level
    // 1.
    bytes[0] = char(bytes[0] ^ 1);
    folders.write(PatchListMod::kListFile, bytes);
    EXPECT_EQ(patches().readPatchList().subversion, 1);

    // The app was updated since the list was stored: stored patches go, except the half package's.
    patches().savePatchList(listOf(7, {}));
    // Patches are stored under the hash of their bytes, so the name has to be computed before the
    // package's list can mention it.
    const auto kept = patches().store().calHash("kept");
    std::filesystem::create_directories(dir / "res");
    // The temporary stream closes at the end of the statement, so the list is on disk before the
    // new client is made.
    std::ofstream(dir / "res" / "obbList.json") << R"([{"hash": ")" << kept << R"(", "fileName": "x.png"}])";
    folders.write("patcher/" + kept, "kept");
    folders.write("patcher/0123456789012345678901234567890123456789", "old");
    Settings newer;
    newer.UPDATERVERSION = 1.902;
    remake(newer);
    // The list of level 7 was stored under version 1.901, and a client at 1.902 does not take it
    // over. The folder is examined after this call, when the purge has been done.
    EXPECT_EQ(patches().readPatchList().subversion, 1);
    EXPECT_TRUE(folders.exists("patcher/" + kept, platform::BaseDir::Documents));
    EXPECT_FALSE(folders.exists("patcher/0123456789012345678901234567890123456789", platform::BaseDir::Documents));
}

// ---- The download queue

struct DownloadQueue : UpdaterFixture {
    std::vector<std::string> progress;
    int completed = 0;
    std::vector<std::function<void()>> retries;

    // The callbacks write into the fixture through this. A progress call with a current count is
    // recorded as "3/25" and must bring a total too; one without is recorded as a percentage.
    DownloadParams params(PatchListData list) {
        return {
            .dType = "patcher",
            .serverConfig = std::move(list),
            .downloadComplete = [this] { ++completed; },
            .progress = {.updateText =
                             [this](double f, std::optional<std::int64_t> cur, std::optional<std::int64_t> all) {
                                 progress.push_back(cur ? std::to_string(*cur) + "/" + std::to_string(*all)
                                                        : std::to_string(int(f * 100)) + "%");
                             }},
            .netPopup = [this](std::vector<std::string>, std::function<void()> retry) { retries.push_back(retry); }};
    }
    // Looked up on each call, since remake replaces the client and its mods.
    DownloadMod& queue() { return client->mod<DownloadMod>(); }
};

TEST_F(DownloadQueue, TwentyFiveFilesArriveTenAtATimeAndTheListIsStored) {
    std::vector<ResInfo> entries;
    for (int i = 0; i < 25; ++i)
        entries.push_back(publishModule("tables.T" + std::to_string(i), "[" + std::to_string(i) + "]"));
    queue().downloadFile(params(listOf(3, entries)));
    // Checked before any waiting: the call itself starts ten downloads and leaves fifteen queued.
    EXPECT_EQ(queue().inFlight(), 10u);
    ASSERT_TRUE(until([&] { return completed == 1; }));
    // This is the hosts' own count of simultaneous requests, independent of what the queue reports
    // about itself.
    EXPECT_LE(mostInFlight.load(), 10);
    EXPECT_EQ(progress.front(), "1/25");
    EXPECT_EQ(progress[24], "25/25");
    EXPECT_EQ(progress.back(), "100%");
    EXPECT_EQ(patches().readPatchList().subversion, 3);
    EXPECT_EQ(client->lasting<HotVersion>().value, 3);
    EXPECT_EQ(client->data().read("tables/T7.json"), "[7]");  // served from the patch table
    EXPECT_EQ(queue().inFlight(), 0u);

    // Stored files are filed by the list step and not fetched again.
    const auto before = askedCount();
    patches().initPatchFiles();
    queue().downloadFile(params(listOf(3, entries)));
    // No waiting is needed: with nothing left to fetch, the queue completes inside the call.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(askedCount(), before);
    EXPECT_EQ(client->data().read("tables/T7.json"), "[7]");
}

TEST_F(DownloadQueue, AStoredFileThatFailsItsDigestIsFetchedAgain) {
    const auto entry = publishModule("tables.A", "[1]");
    std::filesystem::create_directories(dir / "docs" / "patcher");
    // The name is right and the bytes are wrong, so a check for mere existence would accept this
    // file.
    folders.write("patcher/" + entry.hash, "damaged");
    queue().downloadFile(params(listOf(2, {entry})));
    ASSERT_TRUE(until([&] { return completed == 1; }));
    EXPECT_EQ(askedCount(), 1u);
    EXPECT_EQ(client->data().read("tables/A.json"), "[1]");
}

TEST_F(DownloadQueue, AFileArrivingOnTheThirdHostCounts) {
    const auto entry = publishModule("tables.A", "[1]");
    brokenHosts = {1, 2};
    queue().downloadFile(params(listOf(2, {entry})));
    ASSERT_TRUE(until([&] { return completed == 1; }));
    // The first two hosts answer with status 200 and an error page, so it is the digest that sends
    // the queue on to the next host. A success within the three attempts raises no popup.
    EXPECT_EQ(askedSoFar(),
              (std::vector<std::string>{"h1/1.9/" + entry.hash, "h2/1.9/" + entry.hash, "h3/1.9/" + entry.hash}));
    EXPECT_TRUE(retries.empty());
}

TEST_F(DownloadQueue, AFileThatNeverPassesAsksToReconnectThriceThenGoesOnWithTheStoredPatches) {
    const auto stored = publishModule("tables.Old", "[0]");
    queue().downloadFile(params(listOf(4, {stored})));
    ASSERT_TRUE(until([&] { return completed == 1; }));
    patches().initPatchFiles();

    auto bad = publishModule("tables.Bad", "[1]");
    // Nothing is published under this name, so each host answers with its error page and each
    // cycle of three hosts fails.
    bad.hash = std::string(40, 'e');  // its bytes never match its name
    // One run: the popup's retry starts the queue over and keeps the count of failed cycles.
    queue().clearFailures();
    queue().downloadFile(params(listOf(5, {bad})));
    // At each popup the queue is at rest: nothing in flight, no retry waiting and no completion
    // reported. Calling the stored callback starts the next cycle.
    for (int popup = 1; popup <= 3; ++popup) {
        ASSERT_TRUE(until([&] { return int(retries.size()) == popup; })) << popup;
        EXPECT_EQ(queue().inFlight(), 0u);
        EXPECT_EQ(queue().pendingRetries(), 0u);
        EXPECT_EQ(completed, 1);
        retries.back()();
    }
    // The third retry leads to a fourth failed cycle, which completes without another popup. Level
    // 4 stays in force with its data.
    ASSERT_TRUE(until([&] { return completed == 2; }));
    EXPECT_EQ(retries.size(), 3u);
    EXPECT_EQ(progress.back(), "100%");
    EXPECT_EQ(patches().readPatchList().subversion, 4);  // the new list is not stored
    EXPECT_EQ(client->lasting<HotVersion>().value, 4);
    EXPECT_EQ(client->data().read("tables/Old.json"), "[0]");
    // Runs on for a while to show that no leftover retry reports completion a second time.
    frames(30);
    EXPECT_EQ(completed, 2);
}

TEST_F(DownloadQueue, AMustHaveFileIsTriedWithoutEndOnTheSecondAndThirdHosts) {
    const auto entry = publishModule("tables.Must", "[1]");
    brokenHosts = {1, 2, 3};
    queue().downloadFile(params(listOf(2, {entry}, true)));
    ASSERT_TRUE(until([&] { return askedCount() >= 7; }));
    const auto asked = askedSoFar();
    EXPECT_EQ(asked[0].substr(0, 2), "h1");
    // Once the first three requests have failed, the attempts alternate: numbers 3 and 5 go to h2,
    // 4 and 6 to h3. There is no popup and no giving up.
    for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(asked[i].substr(0, 2), i % 2 ? "h2" : "h3") << i;
    EXPECT_TRUE(retries.empty());
    EXPECT_EQ(completed, 0);
    {
        // The server's handler reads brokenHosts under the same mutex. The braces release it
        // before the wait; held any longer, it would block the answers being waited for.
        std::lock_guard lock(mutex);
        brokenHosts.clear();
    }
    ASSERT_TRUE(until([&] { return completed == 1; }));
}

TEST_F(DownloadQueue, AnEmptyListCompletesAtOnceAndStillStoresTheList) {
    queue().downloadFile(params(listOf(6, {})));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(patches().readPatchList().subversion, 6);
    EXPECT_EQ(client->lasting<HotVersion>().value, 6);
}

// ---- The run

struct Run : DownloadQueue {
    int over = 0;
    std::vector<std::function<void()>> popups;
    int storagePopups = 0;
    std::vector<std::int64_t> wifiSizes;
    std::vector<std::function<void()>> wifiAgreed;

    UpdateParams run() {
        UpdateParams p;
        p.patcher.onComplete = [this] { ++over; };
        // Borrows the recorder of the queue tests. It captures the fixture, not the temporary
        // parameters, so it stays valid after they are gone.
        p.progress = params({}).progress;
        p.netPopup = [this](std::vector<std::string> lines, std::function<void()> retry) {
            EXPECT_EQ(lines.size(), 2u);
            popups.push_back(retry);
        };
        p.obb.storagePopup = [this] { ++storagePopups; };
        p.obb.wifiPopup = [this](WifiPopupParams w) {
            wifiSizes.push_back(w.obbFileSize);
            wifiAgreed.push_back(w.callback);
        };
        return p;
    }
    UpdaterLogic& logic() { return client->mod<UpdaterLogic>(); }
};

TEST_F(Run, ThreeHostsFailThenThePopupRetriesFromTheFirst) {
    const auto entry = publishModule("tables.A", "[1]");
    auto real = hooks.getUpdateUrl;
    std::vector<std::optional<int>> hosts;
    // Replaced after the hooks were handed to the client, and still obeyed. It refers to a local
    // variable, so it must be put back before the test ends.
    hooks.getUpdateUrl = [&hosts](std::optional<int> n) {
        hosts.push_back(n);
        return std::string("http://127.0.0.1:1/");  // nobody listens there
    };
    logic().start(run());
    ASSERT_TRUE(until([&] { return popups.size() == 1; }));
    // The argument is the number of the host tried before, with 0 for none, so 0, 1, 2 ask for
    // hosts one, two and three.
    EXPECT_EQ(hosts, (std::vector<std::optional<int>>{0, 1, 2}));
    EXPECT_FALSE(marks.contains("hotUpdate"));
    EXPECT_EQ(over, 0);

    hooks.getUpdateUrl = real;
    // Published before the retry is called, so the new attempt finds it on the first host.
    publishList(listOf(2, {entry}));
    popups.back()();
    ASSERT_TRUE(until([&] { return over == 1; }));
    EXPECT_EQ(askedSoFar().front().substr(0, 2), "h1");
    EXPECT_EQ(client->lasting<HotVersion>().value, 2);
    // The event is reported once, for the run that finished, and not for the failed one.
    EXPECT_EQ(events, std::vector<std::string>{"event_39"});
    EXPECT_FALSE(marks.contains("hotUpdate"));
}

TEST_F(Run, AnErrorPageKeepsTheStoredPatchesAndABanServesNone) {
    const auto entry = publishModule("tables.A", "[1]");
    publishList(listOf(3, {entry}));
    logic().start(run());
    ASSERT_TRUE(until([&] { return over == 1; }));

    patches().initPatchFiles();
    // Empties the loader's patch table, so the read below can succeed only if the run files the
    // stored patches again.
    client->loaderMod().setPatchFiles({});
    publishListText("<html>maintenance</html>");
    logic().start(run());
    ASSERT_TRUE(until([&] { return over == 2; }));
    EXPECT_EQ(client->lasting<HotVersion>().value, 3);
    EXPECT_EQ(client->data().read("tables/A.json"), "[1]");
    EXPECT_EQ(progress.back(), "100%");

    auto banned = listOf(9, {entry});
    banned.banRetails = std::map<std::string, std::vector<std::string>>{{"9", {"1.901"}}};
    publishList(banned);
    patches().initPatchFiles();
    logic().start(run());
    ASSERT_TRUE(until([&] { return over == 3; }));
    // A ban still lets the run finish, but with version 0 and no patch served. The stored list
    // keeps its level 3, although the banned one is newer.
    EXPECT_EQ(client->lasting<HotVersion>().value, 0);
    EXPECT_FALSE(client->data().read("tables/A.json"));
    EXPECT_EQ(patches().readPatchList().subversion, 3);
}

TEST_F(Run, TheResumeCheckRestartsOnlyForANewerPatchState) {
    publishList(listOf(3, {}));
    logic().start(run());
    ASSERT_TRUE(until([&] { return over == 1; }));
    int resumed = 0;
    // The level is unchanged, so the callback is called and nothing restarts.
    logic().isHangUpdate([&] { ++resumed; });
    ASSERT_TRUE(until([&] { return resumed == 1; }));
    EXPECT_EQ(restarts, 0);

    publishList(listOf(4, {}));
    // Level 4 is newer than the running 3: the client restarts instead, and the callback is not
    // called again.
    logic().isHangUpdate([&] { ++resumed; });
    ASSERT_TRUE(until([&] { return restarts == 1; }));
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(marks.contains("hotUpdate"));
}

// ---- The half package

struct HalfPackage : Run {
    std::vector<ResInfo> list;
    void SetUp() override {
        // Comes first because publishFile computes its hashes through the client, which is made
        // here.
        Run::SetUp();
        platformName = "android";
        // Each file's body is its own name, so both are three bytes long.
        for (const char* name : {"one", "two"})
            list.push_back(publishFile(name + std::string(".mp3"), name, {}, "obb/"));
        std::filesystem::create_directories(dir / "res");
        std::ofstream(dir / "res" / "obbList.json") << dumpJson(toJson(list));
        // An empty patch list lets the step after the half package complete without further
        // downloads.
        publishList(listOf(2, {}));
    }
};

TEST_F(HalfPackage, OffWiFiThePlayerAgreesToTheMissingBytesThenThePatchListFollows) {
    folders.write("patcher/" + list[0].hash, "one");
    storage = StorageAnswer{.statusCode = true, .wifi = false};
    logic().start(run());
    // The fixture answers the storage question at once, so the popup has appeared by the time
    // start returns. "one" is already stored, which leaves the three bytes of "two".
    ASSERT_EQ(wifiSizes, std::vector<std::int64_t>{3});  // "two" only
    wifiAgreed.back()();
    ASSERT_TRUE(until([&] { return over == 1; }));
    EXPECT_EQ(events, (std::vector<std::string>{"event_33", "event_34", "event_35", "event_39"}));
    EXPECT_TRUE(client->mod<ObbMod>().completeCheck());
    // Both files are served, whether fetched now or stored before the run.
    EXPECT_TRUE(client->loaderMod().musicLoader("two"));
    EXPECT_TRUE(client->loaderMod().musicLoader("one"));
}

TEST_F(HalfPackage, TooLittleStorageStopsAndAFullPackageOrAnotherPlatformSkipsIt) {
    storage = StorageAnswer{.statusCode = false};
    logic().start(run());
    EXPECT_EQ(storagePopups, 1);
    // Gives a wrongly started download time to show itself: even the patch list must not be
    // requested.
    frames(30);
    EXPECT_EQ(askedCount(), 0u);

    std::ofstream(dir / "res" / "assets" / "isComplete.png") << "flag";
    std::filesystem::create_directories(dir / "res" / "assets");
    std::ofstream(dir / "res" / "assets" / "isComplete.png") << "flag";
    EXPECT_FALSE(client->mod<ObbMod>().getIsDownloadObb());
    // With the flag gone, the next answers can come only from the platform.
    std::filesystem::remove(dir / "res" / "assets" / "isComplete.png");
    platformName = "ios";
    EXPECT_FALSE(client->mod<ObbMod>().getIsDownloadObb());
    EXPECT_FALSE(client->mod<ObbMod>().isSetObbLoader());
}

}  // namespace
}  // namespace ost::frame
