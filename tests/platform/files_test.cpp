/*
 * Exercises Folders, which turns relative paths into files under a resource, a documents or a
 * temporary folder and refuses paths that lead out of them. Each fixture test gets a fresh
 * temporary directory with one readable picture and a secret.txt beside the three folders, so an
 * escape would have something to find. The last test needs no files but changes the process's
 * environment, and puts it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/folders.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

namespace fs = std::filesystem;

class FoldersTest : public testing::Test {
protected:
    FoldersTest() : folders_({dir_ / "res", dir_ / "docs", dir_ / "tmp"}) {
        fs::create_directories(dir_ / "res" / "img");
        // The unnamed stream closes at the end of its statement, so the text is on disk before a
        // test reads it.
        std::ofstream(dir_ / "res" / "img" / "a.png") << "picture";
        std::ofstream(dir_ / "secret.txt") << "outside";
    }
    // Must stay above folders_, whose initialiser uses it: members are built in the order of their
    // declaration.
    ost::test::TempDir dir_;
    Folders folders_;
};

TEST_F(FoldersTest, RefusesPathsThatLeaveTheirFolder) {
    // Allowed and readable differ for the empty path: it names the folder itself, which resolves
    // but cannot be read as a file.
    const struct {
        const char* path;
        bool allowed;
        bool readable;
    } cases[] = {
        {"img/a.png", true, true},       {"img/../img/a.png", true, true},
        {"./img//a.png", true, true},    {"", true, false},
        {"../secret.txt", false, false}, {"img/../../secret.txt", false, false},
        {"/etc/passwd", false, false},   {"..", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(folders_.resolve(c.path, BaseDir::Resource).has_value(), c.allowed);
        EXPECT_EQ(folders_.read(c.path, BaseDir::Resource).has_value(), c.readable);
    }
    EXPECT_FALSE(folders_.write("../secret.txt", "changed", BaseDir::Documents));
    EXPECT_FALSE(folders_.remove("../secret.txt", BaseDir::Documents));
    // The length 11 keeps the zero byte and the x after the nine characters of the name. Cut at
    // the zero, the path would name the picture and be read.
    EXPECT_FALSE(folders_.read(std::string("img/a.png\0x", 11), BaseDir::Resource));
    // Read without Folders, to see that neither the write nor the removal above reached the file.
    std::ifstream in(dir_ / "secret.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "outside");
}

TEST_F(FoldersTest, WritesReadsListsAndRemoves) {
    EXPECT_TRUE(folders_.write("pic/gift_3.png", "bytes"));  // parents are made
    EXPECT_TRUE(folders_.write("pic/gift_3.png", "newer"));  // and an existing file replaced
    EXPECT_TRUE(folders_.write("pic/gift_1.png", ""));
    EXPECT_EQ(folders_.read("pic/gift_3.png", BaseDir::Documents), "newer");
    // An empty file gives an empty string, while an absent one gives no value.
    EXPECT_EQ(folders_.read("pic/gift_1.png", BaseDir::Documents), "");
    EXPECT_TRUE(folders_.exists("pic", BaseDir::Documents));
    EXPECT_TRUE(folders_.isFolder("pic", BaseDir::Documents));
    EXPECT_FALSE(folders_.isFolder("pic/gift_1.png", BaseDir::Documents));
    // No temporary file is left beside the written ones.
    EXPECT_EQ(folders_.list("pic", BaseDir::Documents), (std::vector<std::string>{"gift_1.png", "gift_3.png"}));
    EXPECT_TRUE(folders_.mkdir("a/b/c"));
    EXPECT_TRUE(folders_.isFolder("a/b/c", BaseDir::Documents));
    // Takes the whole tree a/b/c with it; the second removal finds nothing and says so.
    EXPECT_TRUE(folders_.remove("a"));
    EXPECT_FALSE(folders_.exists("a", BaseDir::Documents));
    EXPECT_FALSE(folders_.remove("a"));
    EXPECT_FALSE(folders_.read("missing.txt", BaseDir::Documents));
    EXPECT_TRUE(folders_.list("missing", BaseDir::Documents).empty());
    // The folder itself is never written over or removed through a path.
    EXPECT_FALSE(folders_.remove(""));
    EXPECT_FALSE(folders_.write(".", "x"));
}

TEST_F(FoldersTest, ResourceFolderIsReadOnlyAndTemporaryIsSeparate) {
    EXPECT_EQ(folders_.read("img/a.png", BaseDir::Resource), "picture");
    // The path is valid and the file exists, so it is the base folder alone that rules these out.
    EXPECT_FALSE(folders_.write("img/a.png", "x", BaseDir::Resource));
    EXPECT_FALSE(folders_.remove("img/a.png", BaseDir::Resource));
    EXPECT_FALSE(folders_.mkdir("new", BaseDir::Resource));
    EXPECT_TRUE(folders_.write("scratch.bin", "s", BaseDir::Temporary));
    EXPECT_FALSE(folders_.exists("scratch.bin", BaseDir::Documents));
    EXPECT_TRUE(fs::exists(dir_ / "tmp" / "scratch.bin"));
}

TEST_F(FoldersTest, WriteKeepsTheRequestedMode) {
    ASSERT_TRUE(folders_.write("key.bin", "k", BaseDir::Documents, 0600));
    // The word struct is needed, since stat is also the name of a function.
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "docs" / "key.bin").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FoldersDefaults, DocumentsLiveInTheXdgDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Folders::defaultRoots("/res").documents, fs::path("/data/home/ostravel"));
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(Folders::defaultRoots("/res").documents, fs::path(home) / ".local/share/ostravel");
    }
    // If the variable was unset at the start, the unsetenv above has already restored that.
    if (saved) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
}  // namespace ost::platform
