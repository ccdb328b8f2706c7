/*
 * Writes small skeleton and atlas files to a temporary folder, builds figures from them and
 * follows their redraws, cache counts, error texts and texture paths. A texture source without
 * real images records each requested path. Figures of the same skeleton share one cache entry,
 * counted from the moment a figure is made, and a started figure is redrawn from the stage's
 * every-frame listeners. Time moves only when a test steps frames, so the frame of each redraw can
 * be predicted.
 */
#include <fstream>
#include <map>
#include <set>

#include "effectsFixture.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::toolkit::test {
namespace {

using platform::BaseDir;

// Hands out one texture per path and remembers which paths were asked for.
class PathTextures : public platform::TextureSource {
public:
    platform::TexturePtr load(std::string_view path, BaseDir dir) override {
        // The prefix records the base folder, since the same relative path may exist in both.
        loaded.insert((dir == BaseDir::Documents ? "docs:" : "res:") + std::string(path));
        return std::make_shared<platform::Texture>(0, 64, 64, std::string(path));
    }
    platform::TexturePtr fromPixels(const std::uint8_t*, int w, int h, std::string key) override {
        return std::make_shared<platform::Texture>(0, w, h, std::move(key));
    }
    bool readPixels(std::string_view, BaseDir, std::string&, int&, int&) override { return false; }
    // A set, so repeated requests for a path show only once.
    std::set<std::string> loaded;
};

// The first line names the page and the others its regions. The test on page names further down
// replaces just that first line and keeps the regions.
constexpr const char* kAtlas = R"(page 64 64 figure.png
region 0 0 32 32 body
region 0 32 32 32 head_tou2
)";

// A body that sways a quarter turn a second, and a head that only the skin "tou2" has.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "body", "attachment": "head"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 20, "height": 40}}}},
            {"name": "tou2", "attachments": {"head": {"head": {"path": "head_tou2", "y": 30, "width": 16,
             "height": 16}}}}],
  "animations": {"Idle": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90},
                                                          {"time": 2, "angle": 0}]}}}}
})";

class SkeletonAnimTest : public EffectsFixture {
protected:
    // The members, the temporary folder among them, are complete when this body runs. Both files
    // must share the base name, because a figure is asked for by that one name.
    SkeletonAnimTest() {
        write("res/sprite/atlas/minister_3.atlas", kAtlas);
        write("res/configs/skeleton/minister_3.json", kFigure);
        stage.setTextures(&textures);
    }
    void write(const std::string& relative, const std::string& text) {
        // The folders are made first, as opening the stream would otherwise fail silently. The
        // stream is a temporary that closes at the end of its statement, so the file is complete
        // on return.
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
    platform::Ref<SkeletonFigure> figure(const std::string& name = "minister_3", SkeletonViewOptions o = {}) {
        // The name given here overrides any atlasFile in the options.
        o.atlasFile = name;
        return skeletons.newFigure(screen, o);
    }
    /// The first vertex of the latest drawing.
    static Vec2 drawnCorner(SkeletonFigure& f) {
        // at() throws when nothing has been drawn, so the test fails instead of reading past the
        // end.
        const auto& v = f.batches().at(0).vertices.at(0);
        return {v.x, v.y};
    }
    std::string readError(const std::string& name, SkeletonViewOptions o = {}) {
        try {
            figure(name, std::move(o));
        } catch (const platform::SkeletonError& e) {
            // Only a SkeletonError is turned into text; any other exception goes on and fails the
            // test.
            return e.what();
        }
        return "no error";
    }

    // The order of the members matters: the folders are made from the temporary folder, and the
    // skeletons refer to the folders and the textures. Destruction runs the other way, so the
    // users go first.
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    PathTextures textures;
    SkeletonAnim skeletons{{.folders = folders, .textures = textures, .scheduler = scheduler}};
};

TEST_F(SkeletonAnimTest, AFigureMovesAndIsRedrawnEveryThirdFrame) {
    auto f = figure();
    skeletons.startFigure(*f, {.skin = "tou2"});
    ASSERT_TRUE(f->isStepping());
    ASSERT_EQ(f->batches().size(), 1u);  // drawn at once, the head of the skin included
    // The body alone is 40 high and ends 20 above its bone. The head sits at 30 and is 16 high, so
    // it reaches 38, and a greater height proves that the skin's part is drawn.
    EXPECT_GT(f->height(), 40);
    std::vector<int> redrawnAt;
    Vec2 last = drawnCorner(*f);
    for (int n = 1; n <= 12; ++n) {
        frame();
        const Vec2 now = drawnCorner(*f);
        if (now != last) redrawnAt.push_back(n);
        last = now;
    }
    // The first cycle measures a step of 0; then each cycle advances by its three frames and redraws on its third.
    EXPECT_EQ(redrawnAt, (std::vector<int>{6, 9, 12}));
}

TEST_F(SkeletonAnimTest, WithTheSwitchOffAFigureStandsInItsFirstPose) {
    // The switch is turned off before the figure is made and started; the figure is still drawn
    // once, but no frame listener is added.
    skeletons.ISOPENSKELETON = false;
    auto f = figure();
    skeletons.startFigure(*f, {});
    EXPECT_FALSE(f->isStepping());
    ASSERT_EQ(f->batches().size(), 1u);
    const Vec2 pose = drawnCorner(*f);
    frames(30);
    EXPECT_EQ(drawnCorner(*f), pose);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(SkeletonAnimTest, RemovingTheLastFigureEmptiesTheCacheEntry) {
    auto a = figure(), b = figure();
    const std::string key = "configs/skeleton/minister_3.json";
    EXPECT_EQ(skeletons.cache().count(key), 2);
    skeletons.startFigure(*a, {});
    skeletons.startFigure(*b, {});
    a.remove();
    EXPECT_EQ(skeletons.cache().count(key), 1);
    const Vec2 before = drawnCorner(*b);
    // The first cycle of three frames doesn't move the figure, so nine frames leave two cycles
    // that do.
    frames(9);
    EXPECT_NE(drawnCorner(*b), before);  // the other one goes on
    b.remove();
    // With the last figure gone, both the cache entry and the frame listener must be released.
    EXPECT_EQ(skeletons.cache().count(key), 0);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(SkeletonAnimTest, ADamagedOrMissingFileGivesTheStatedErrorAndLeavesNoEntry) {
    // The atlas is valid here, so the error can only come from the cut-off JSON.
    write("res/sprite/atlas/broken.atlas", kAtlas);
    write("res/configs/skeleton/broken.json", "{\"bones\": [");
    write("res/sprite/atlas/lost.atlas", kAtlas);
    // The second attempt must fail with the same text; an entry left by the first would change the
    // outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(readError("broken"), "Invalid JSON: configs/skeleton/broken.jsoninpackexist");
        EXPECT_EQ(skeletons.cache().count("configs/skeleton/broken.json"), 0);
    }
    // This name has an atlas but no JSON, and the end of the message tells the two cases apart.
    EXPECT_EQ(readError("lost"), "Invalid JSON: configs/skeleton/lost.jsoninpacknot exist");
}

TEST_F(SkeletonAnimTest, PagesComeFromTheFolderOfTheirAtlas) {
    write("res/sprite/atlas/lazhu.atlas", "page 64 64 lazhu.png\nregion 0 0 32 32 body\nregion 0 32 32 32 head_tou2\n");
    write("res/configs/skeleton/lazhu.json", kFigure);
    figure("lazhu");
    figure("minister_3");
    write("docs/dl/npc_9.atlas", kAtlas);
    write("docs/dl/npc_9.json", kFigure);
    // With skeletonUrl set, the atlas and the JSON are both taken from that folder below the
    // documents, and the page is looked for beside them.
    auto downloaded = figure("npc_9", {.skeletonUrl = "dl/"});
    EXPECT_EQ(downloaded->jsonPath(), "dl/npc_9.json");
    // The two packed figures differ in the folder of their pages, which depends on the atlas and
    // not on the page name.
    EXPECT_EQ(textures.loaded, (std::set<std::string>{"res:assets/login/skeleton/lazhu.png",
                                                      "res:assets/skeleton/figure.png", "docs:dl/figure.png"}));
}

TEST_F(SkeletonAnimTest, ADownloadedAtlasMayNotNamePagesOutsideItsFolder) {
    // One path that climbs out at once, one absolute path, and one that climbs only after an
    // ordinary folder name.
    for (const char* page : {"../../secret.png", "/etc/passwd", "a/../../x.png"}) {
        write("docs/dl/bad.atlas",
              std::string("page 64 64 ") + page + "\n" + (kAtlas + std::string(kAtlas).find('\n')));
        write("docs/dl/bad.json", kFigure);
        // rfind with position 0 tests for a prefix, so the rest of the message is left open.
        EXPECT_EQ(readError("bad", {.skeletonUrl = "dl/"}).rfind("atlas line 1", 0), 0u)
            << readError("bad", {.skeletonUrl = "dl/"});
    }
    for (const auto& path : textures.loaded) EXPECT_EQ(path.find(".."), std::string::npos) << path;
    EXPECT_EQ(skeletons.cache().count("dl/bad.json"), 0);
}

}  // namespace
}  // namespace ost::toolkit::test
