/*
 * Follows downloaded patches from the store on disk to the loader that serves them. A patch lies
 * in the store under the digest of its bytes; `patcherInsert` checks it and enters it in the list,
 * and `setPatchFiles` hands the result to the client's loader, which is then asked for pictures,
 * atlases, sounds and modules by name. Where no valid patch exists, the shipped file is used. The
 * last tests turn to the store itself: its enciphered local list, its directory listing and the
 * half-package list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/urlBase64.hpp"
#include "clientFixture.hpp"
#include "frame/configs.hpp"
#include "frame/updater/fileMod.hpp"
#include "frame/updater/patchListMod.hpp"

namespace ost::frame {
namespace {

struct PatchTest : test::ClientFixture {
    // `store` has to come before `list`, which is built on it. Both use the client's own files,
    // keys and loader, so what they hand over is visible through `client`.
    PatchStore store{client->files(), client->data(), client->settings().patchKeys.listKey};
    PatchList list{store, client->loaderMod(), client->settings().patchKeys};

    /// Stores `bytes` in the patch store under their digest, as the download queue does; returns the entry.
    ResInfo stored(const std::string& fileName, const std::string& bytes, std::string imgInfo = {}) {
        // The digest is taken from the bytes given, so the entry is valid until a test changes the
        // file behind it.
        ResInfo info{store.calHash(bytes), fileName, std::move(imgInfo)};
        folders.write(std::string(PatchStore::kDirName) + info.hash, bytes);
        return info;
    }
    std::string cipher(const std::string& plain) { return *encryptPatch(client->settings().patchKeys, plain); }
    std::string descriptor(const std::string& path) {
        // A picture's descriptor is a small JSON object with its path, enciphered first and then
        // encoded as text that fits in a list entry.
        return urlBase64::encode(cipher(R"({"name": ")" + path + R"("})"));
    }
    void ship(const std::string& path, const std::string& text) {
        // An output stream does not create missing directories, so the parent has to be made
        // first.
        std::filesystem::create_directories((dir / "res" / path).parent_path());
        std::ofstream(dir / "res" / path) << text;
    }
};

TEST_F(PatchTest, NothingIsServedBeforeATableIsHandedOver) {
    // No `setPatchFiles` has been called here, so each kind of lookup must come back empty instead
    // of failing.
    const auto& loader = client->loaderMod();
    EXPECT_FALSE(loader.imageLoader("assets/a.png"));
    EXPECT_FALSE(loader.atlasLoader("sprite.atlas.a"));
    EXPECT_FALSE(loader.jsonLoader("configs.skeleton.a"));
    EXPECT_FALSE(loader.musicLoader("assets.sound.a"));
    EXPECT_FALSE(loader.dataModule("tables.enum"));
}

TEST_F(PatchTest, PatchedTableAndPictureWinOverTheShippedOnes) {
    ship("tables/enum.json", R"({"jump": {"HOME_SCENE": 4}})");
    // The ending of the file name decides the kind and is cut off for the lookup:
    // `tables.enum.module` answers for `tables.enum`. The shipped table says 4 and this one 99, so
    // the value read below shows which of them won.
    list.patcherInsert(stored("tables.enum.module", cipher(R"({"jump": {"HOME_SCENE": 99}})")));
    list.patcherInsert(stored("anything.png", "PNG bytes", descriptor("assets/login/other/bg.jpg")));
    list.patcherInsert(stored("boy.v2.atlas", cipher("atlas text")));
    list.patcherInsert(stored("assets.sound.bell.mp3", "MP3"));
    // This has to come before the lookups, because the loader knows nothing of the list until it
    // is handed over.
    list.setPatchFiles();

    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 99);
    const auto& loader = client->loaderMod();
    const auto hash = loader.imageLoader("assets/login/other/bg.jpg");
    ASSERT_TRUE(hash);
    // For a picture the loader returns the digest, not the bytes; the content lies under that name
    // in the patch folder.
    EXPECT_EQ(folders.read(std::string(PatchLoader::kDirName) + *hash, platform::BaseDir::Documents), "PNG bytes");
    EXPECT_FALSE(loader.imageLoader("anything.png"));       // reached by the descriptor's path, not the file name
    EXPECT_EQ(loader.atlasLoader("boy.v2"), "atlas text");  // cut at the last dot
    ASSERT_TRUE(loader.musicLoader("assets.sound.bell"));
    EXPECT_EQ(loader.musicLoader("assets.sound.bell")->bytes, "MP3");
}

TEST_F(PatchTest, TamperedOrUnreadablePatchesAreNeverServed) {
    ship("tables/enum.json", R"({"jump": {"HOME_SCENE": 4}})");
    auto table = stored("tables.enum.module", cipher(R"({"jump": {"HOME_SCENE": 99}})"));
    auto picture = stored("p.png", "PNG", descriptor("assets/a.png"));
    // Changed after download: one byte of each.
    folders.write(std::string(PatchStore::kDirName) + table.hash, cipher(R"({"jump": {"HOME_SCENE": 98}})"));
    // The entry still carries the digest of `PNG`, so one changed letter is enough for a refusal.
    // The table above was replaced by text that deciphers properly, so there too the digest is
    // what gives it away.
    folders.write(std::string(PatchStore::kDirName) + picture.hash, "PNH");
    int failed = 0, ok = 0;
    // The third entry names a file that was never stored; it must report failure through the same
    // callback as the two changed ones.
    for (const auto& info : {table, picture, ResInfo{"0123", "missing.png", ""}})
        list.patcherInsert(
            info, [&] { ++ok; }, [&] { ++failed; });
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(ok, 0);

    // A module that passes its digest but is not JSON (downloaded code, say) falls back to the shipped file.
    list.patcherInsert(stored("tables.enum.module", cipher("return { jump = {} }")));
    list.setPatchFiles();
    // A refused picture leaves no entry behind, so the loader has no answer for its path, while
    // the table below falls back to the shipped 4.
    EXPECT_FALSE(client->loaderMod().imageLoader("assets/a.png"));
    EXPECT_EQ(client->mod<ConfigTables>().enumTable().jump.at("HOME_SCENE"), 4);
}

TEST_F(PatchTest, LocalListIsEncipheredAndChecked) {
    // This local JSON value hides the fixture's `list` for the rest of the test.
    const auto list = *parseJson(R"({"version": 1.9, "resInfo": [{"hash": "ab"}]})");
    ASSERT_TRUE(store.saveFile(PatchStore::kListFile, list));
    EXPECT_EQ(store.readNewFile(PatchStore::kListFile), list);
    const auto onDisk = *folders.read(PatchStore::kListFile, platform::BaseDir::Documents);
    // The file on disk is enciphered, so it does not parse as JSON even though the store reads it
    // back unchanged.
    EXPECT_FALSE(parseJson(onDisk));
    const auto side = *folders.read(std::string(PatchStore::kListFile) + "hash", platform::BaseDir::Documents);
    EXPECT_EQ(side.size(), 40u);
    EXPECT_FALSE(client->files().verifyFile(PatchStore::kListFile, dumpJson(list)));  // set 2, not set 1

    for (const std::string& file : {std::string(PatchStore::kListFile), std::string(PatchStore::kListFile) + "hash"}) {
        const auto saved = *folders.read(file, platform::BaseDir::Documents);
        auto changed = saved;
        // One bit is flipped in the middle of the list and then of its digest. In the digest this
        // may merely change the case of a hex letter, a into A, and that has to be refused too.
        changed[changed.size() / 2] ^= 0x20;
        folders.write(file, changed);
        EXPECT_FALSE(store.readNewFile(PatchStore::kListFile)) << file;
        // Puts the good content back, so that the next round fails through its own change alone.
        folders.write(file, saved);
    }
}

TEST_F(PatchTest, StoreListingAndTheHalfPackageList) {
    // Listing works before the folder exists and gives an empty result.
    EXPECT_TRUE(store.getPathcerRes().empty());
    store.checkDownloadFolder();
    // The second call finds the folder already there and must accept that.
    store.checkDownloadFolder();
    const auto info = stored("x.png", "X");
    store.createHashFile("patcher/other", "t");
    EXPECT_EQ(store.getPathcerRes().size(), 2u);
    EXPECT_TRUE(store.compare(info));
    // When a list of names is passed, that list alone decides: the file is in the store, yet the
    // answer is false because its digest is not among the names.
    EXPECT_FALSE(store.compare(info, std::vector<std::string>{"elsewhere"}));
    EXPECT_TRUE(store.compare(info, std::vector<std::string>{info.hash}));

    EXPECT_FALSE(store.checkIsInList(info.hash));  // a full build ships no half-package list
    ship("obbList.json", R"([{"hash": ")" + info.hash + R"(", "fileName": "x.png"}])");
    // The same store now finds the digest, so the earlier answer without a list was not
    // remembered.
    EXPECT_TRUE(store.checkIsInList(info.hash));
    EXPECT_FALSE(store.checkIsInList("other"));
}

}  // namespace
}  // namespace ost::frame
