/*
 * Checks FileUtils on real files in a temporary directory that stands for the resource, document
 * and temporary folders. A save writes the content and, beside it, a digest in a file with `hash`
 * added to the name. Reading back returns a parsed value when the two agree, and the raw text even
 * when they do not. The other tests cover a save cut off between its steps, paths that lead out of
 * the folders, and walking and emptying directories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/utils/fileUtils.hpp"
#include "support/temp_dir.hpp"

namespace ost::frame {
namespace {

// The order of the members matters: `folders` is built from paths in `dir`, and `files` from
// `folders`.
struct FileUtilsTest : testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    FileUtils files{folders};

    // A missing file reads as `?`, so a comparison fails with a visible value instead of
    // dereferencing an empty optional.
    std::string read(const std::string& name) { return folders.read(name, platform::BaseDir::Documents).value_or("?"); }
    void write(const std::string& name, const std::string& text) { folders.write(name, text); }
};

bool isHex40(const std::string& text) {
    return text.size() == 40 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(FileUtilsTest, SavedTextAndItsDigest) {
    ASSERT_TRUE(files.saveFile("abc.txt", std::string_view("abc")));
    EXPECT_EQ(read("abc.txt"), "abc");
    EXPECT_TRUE(isHex40(read("abc.txthash"))) << read("abc.txthash");
    EXPECT_TRUE(files.verifyFile("abc.txt", "abc"));
    // The last argument selects another digest for the same text, so a file saved with the default
    // one does not pass under 2.
    EXPECT_FALSE(files.verifyFile("abc.txt", "abc", platform::BaseDir::Documents, 2));
    EXPECT_FALSE(files.verifyFile("abc.txt", "abd"));
    EXPECT_NE(files.produceHash("abc", 1), files.produceHash("abc", 2));
    EXPECT_EQ(files.produceHash("abc", 1), files.produceHash("abc", 1));
    // The name with `.saving` belongs to a save in progress and must be gone once the save has
    // succeeded.
    EXPECT_FALSE(folders.exists("abc.txt.saving", platform::BaseDir::Documents));
}

TEST_F(FileUtilsTest, TableRoundTripAndEveryChangedByteIsDetected) {
    const auto table = *parseJson(R"({"volume": 0.5, "names": ["a", "b"], "protocol": true})");
    ASSERT_TRUE(files.saveFile("gLocalConfig.data", table));
    auto back = files.readNewFile("gLocalConfig.data");
    ASSERT_TRUE(back.value);
    EXPECT_EQ(*back.value, table);

    const std::string saved = read("gLocalConfig.data");
    for (std::size_t i = 0; i < saved.size(); ++i) {
        std::string changed = saved;
        // Flipping the lowest bit can leave well-formed JSON, since a digit 5 becomes 4. Parsing
        // alone would accept that, so the digest has to catch it.
        changed[i] ^= 0x01;
        write("gLocalConfig.data", changed);
        auto result = files.readNewFile("gLocalConfig.data");
        EXPECT_FALSE(result.value) << "byte " << i;
        // The refused text is still handed back, so a caller can look at what was on disk.
        EXPECT_EQ(result.raw, changed);
    }
    write("gLocalConfig.data", saved);
    folders.remove("gLocalConfig.datahash");
    // Content without its digest file is refused like changed content, even though the text itself
    // is intact again.
    EXPECT_FALSE(files.readNewFile("gLocalConfig.data").value);
    EXPECT_FALSE(files.readNewFile("absent").raw);
}

TEST_F(FileUtilsTest, AnInterruptedSaveLeavesTheOldOrTheNewContent) {
    const std::string oldText = R"({"v": "old"})", newText = R"({"v": "new"})";
    // The save comes as separate callables, so the loop can run the first 0, 1, 2, 3 or 4 of them
    // and stop, as an interruption would.
    const auto steps = files.saveSteps("archive", newText);
    ASSERT_EQ(steps.size(), 4u);
    for (std::size_t done = 0; done <= steps.size(); ++done) {
        // Every round starts from a complete save of the old text, so that what is read depends on
        // `done` alone.
        ASSERT_TRUE(files.saveFile("archive", std::string_view(oldText)));
        for (std::size_t i = 0; i < done; ++i) ASSERT_TRUE(steps[i]()) << "step " << i;
        auto result = files.readNewFile("archive");
        ASSERT_TRUE(result.value) << "after " << done << " steps";
        const auto v = result.value->as_object().at("v").as_string();
        // The third step is the turning point: after 0, 1 or 2 steps a reader gets the old text,
        // after 3 or 4 the new one, and at no point a refused file.
        EXPECT_EQ(v, done < 3 ? "old" : "new") << "after " << done << " steps";
        // Whatever was read is in place: a second read agrees.
        EXPECT_EQ(files.readNewFile("archive").value, result.value) << done;
    }
}

TEST_F(FileUtilsTest, RefusedPathsReadNothingAndWriteNothing) {
    // Both ways out are tried: climbing with `..` and, on the next line, an absolute path. The
    // final check looks at the real file system, past FileUtils.
    EXPECT_FALSE(files.saveFile("../outside", std::string_view("x")));
    EXPECT_FALSE(files.readFile("/etc/hostname"));
    EXPECT_FALSE(files.isFileExist("../docs/x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "outside"));
}

TEST_F(FileUtilsTest, DirectoriesWalkedEmptiedAndListed) {
    // Each file holds its own path as text, so the walk below shows that directory, name and
    // content belong together.
    for (const std::string name : {"log/a.txt", "log/skip", "log/sub/b.txt", "log/sub/skip", "log/sub/deeper/c.txt"})
        write(name, name);
    EXPECT_TRUE(files.isDirExist("log"));
    EXPECT_TRUE(files.isDirExist("log/"));
    EXPECT_FALSE(files.isDirExist("log/a.txt"));

    std::vector<std::string> seen;
    files.iterateDir(
        "log",
        [&](auto& path, auto& name, auto& content) { seen.push_back(path + "|" + name + "|" + content.value_or("-")); },
        {"skip"});
    // The ignored name applies at every depth: neither `log/skip` nor `log/sub/skip` appears.
    EXPECT_EQ(seen, (std::vector<std::string>{"log|a.txt|log/a.txt", "log/sub|b.txt|log/sub/b.txt",
                                              "log/sub/deeper|c.txt|log/sub/deeper/c.txt"}));
    seen.clear();
    files.iterateDir(
        "log/sub", [&](auto&, auto& name, auto& content) { seen.push_back(name + content.value_or("-")); }, {}, true);
    // With the last argument true the contents are left out, hence the dashes. A directory is
    // entered where its own name falls in the order, so c.txt from `deeper` comes between b.txt
    // and skip.
    EXPECT_EQ(seen, (std::vector<std::string>{"b.txt-", "c.txt-", "skip-"}));

    seen.clear();
    files.iteratorChildDir("log", [&](auto& name, auto& path) { seen.push_back(name + "|" + path); });
    EXPECT_EQ(seen, (std::vector<std::string>{"sub|log/sub"}));

    // False empties the tree of files but keeps its directories, down to the deepest; true,
    // further down, removes `log` itself as well.
    files.deleteAllFile("log", false);
    EXPECT_TRUE(files.isDirExist("log/sub/deeper"));
    EXPECT_TRUE(folders.list("log/sub/deeper", platform::BaseDir::Documents).empty());
    EXPECT_FALSE(files.isFileExist("log/a.txt"));
    files.deleteAllFile("log", true);
    EXPECT_FALSE(files.isDirExist("log"));
}

TEST_F(FileUtilsTest, SingleFiles) {
    files.deteleFile("missing");  // no error
    EXPECT_TRUE(files.writeFile("one", "1"));
    EXPECT_TRUE(files.isFileExist("one"));
    files.deteleFile("one");
    EXPECT_FALSE(files.isFileExist("one"));
    files.createDir("patcher");
    EXPECT_TRUE(files.isDirExist("patcher"));
    files.createDir("a/b");  // its parent does not exist
    EXPECT_FALSE(files.isDirExist("a/b"));
}

}  // namespace
}  // namespace ost::frame
