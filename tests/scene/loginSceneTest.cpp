/*
 * Runs the login scene on a headless client and checks its start prompt, its server button and how
 * often it starts the login road. The scene is registered with a callback that adds to a counter,
 * so a test opens it, lets time pass, taps and reads that counter. Texts and animations are found
 * by walking the display tree; selected servers and tracked events come from the lists the fake
 * hooks fill.
 */
#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "platform/display/sprite.hpp"
#include "platform/text/text.hpp"
#include "scene/login/loginScene.hpp"

namespace ost::scene::test {
namespace {

struct LoginSceneTest : LoginScreensFixture {
    int roads = 0;

    LoginSceneTest() { define(); }
    void define() {
        platform.scenes().define(LoginScene::kName,
                                 [this] { return std::make_unique<LoginScene>([this] { ++roads; }); });
    }
    // The cast is unchecked and the result is dereferenced, so call this only while the scene
    // exists, after open().
    LoginScene& scene() { return *static_cast<LoginScene*>(platform.scenes().scene(LoginScene::kName)); }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void open() {
        ASSERT_TRUE(frame::gotoScene(LoginScene::kName));
        frames(1);
    }
    void leave() {
        platform.scenes().define("elsewhere", [] { return std::make_unique<platform::Scene>(); });
        ASSERT_TRUE(frame::gotoScene("elsewhere"));
        frames(2);
    }
    /// Frame animations playing in the scene.
    int sprites() {
        int n = 0;
        std::vector<const platform::Object*> walk{platform.scenes().view(LoginScene::kName).get()};
        // Goes by index because push_back may reallocate `walk`, which would invalidate iterators.
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (dynamic_cast<const platform::Sprite*>(walk[i])) ++n;
        }
        return n;
    }
    // Breadth first, hidden objects included: shallower texts come before deeper ones, and callers
    // index the result by that order.
    std::vector<std::string> textsIn(const platform::Ref<platform::Group>& group) const {
        std::vector<std::string> out;
        std::vector<const platform::Object*> walk{group.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
        }
        return out;
    }
};

// The first visit of a run preloads both effect textures behind a progress bar, then fades the prompt in; only then
// does a tap start the login road, and every later tap starts it again.
TEST_F(LoginSceneTest, FirstVisitPreloadsThenEachTapAfterTheFadeStartsTheRoad) {
    open();
    ASSERT_TRUE(scene().progress());
    EXPECT_EQ(textsIn(scene().progress())[1], "0%");
    ms(100);
    EXPECT_FALSE(scene().progress()) << "the progress group goes once the last file is in";
    EXPECT_EQ(client->reLib().textureData().size(), 2u);
    ms(60);
    ASSERT_TRUE(scene().startGroup());
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].eventId, "event_40");

    tap({375, 600});  // during the fade
    EXPECT_EQ(roads, 0);
    ms(400);
    ASSERT_TRUE(scene().ready());
    EXPECT_EQ(sprites(), 1) << "the start animation";
    tap({375, 600});
    EXPECT_EQ(roads, 1);
    EXPECT_EQ(sprites(), 2) << "the first tap plays the click animation";
    ms(400);
    EXPECT_DOUBLE_EQ(scene().startGroup()->alpha, 0) << "the first tap fades the prompt out";
    // Counted afresh, since the click animation may have ended during the 400 ms; only a change
    // after the next tap matters.
    const int before = sprites();
    tap({375, 900});
    EXPECT_EQ(roads, 2);
    EXPECT_EQ(sprites(), before) << "later taps play nothing";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "login"), sounds.end()) << "the login music plays";
}

TEST_F(LoginSceneTest, ASecondVisitInTheSameRunSkipsThePreload) {
    open();
    ms(600);
    leave();
    open();
    EXPECT_FALSE(scene().progress());
    ASSERT_TRUE(scene().startGroup()) << "the prompt starts at once";
    ms(400);
    tap({375, 600});
    EXPECT_EQ(roads, 1);
}

// The server of the device's newest login is selected at once; without a history nothing is selected.
TEST_F(LoginSceneTest, TheNewestHistoryEntryChoosesTheServer) {
    struct Case {
        std::vector<session::ServerHistoryEntry> history;
        std::vector<std::string> selected;
        std::string caption;
    };
    // In the first case the entry of the current user u-1001 names server 1, but the newer one of
    // u-2 names 7, so 7 is selected and the caption reads "7 Autumn Court".
    for (const auto& c : std::vector<Case>{
             {{{"u-2", "7", "Lady Wen"}, {"u-1001", "1", "Lord Bao"}}, {"7"}, "7 Autumn Court"},
             {{}, {}, ""},
         }) {
        // The hook returns `history` as it stands when called, so it is set before the scene
        // opens; `selected` would otherwise carry over from the previous case.
        history = c.history, selected.clear();
        client->release();
        platform.scenes().removeScene(LoginScene::kName);
        define();
        open();
        EXPECT_EQ(selected, c.selected);
        const auto captions = textsIn(scene().serverButton());
        EXPECT_EQ(captions.empty() ? std::string() : captions[0], c.caption);
        EXPECT_FALSE(scene().serverButton()->isVisible);
    }
}

TEST_F(LoginSceneTest, TheButtonFollowsAServerSelectedWhileTheSceneStands) {
    open();
    login().selectServer("2");
    EXPECT_EQ(textsIn(scene().serverButton()), std::vector<std::string>{"2 Lotus Gate"});
    leave();
    login().selectServer("1");  // no longer listening
}

TEST_F(LoginSceneTest, AfterTheRelaunchOntoTheReviewServerTheLoginStartsByItselfOnce) {
    // No tap follows, so the one road counted below comes from this flag.
    client->globalGroup().isAutoChangeAduitServer = true;
    open();
    ms(1000);
    EXPECT_EQ(roads, 1);
    EXPECT_FALSE(client->globalGroup().isAutoChangeAduitServer);
}

TEST_F(LoginSceneTest, ArabicMirrorsTheScreenButKeepsItsTextsReadable) {
    restart("ar");
    open();
    ms(600);
    const auto& view = platform.scenes().view(LoginScene::kName);
    ASSERT_TRUE(view);
    const auto* screen = dynamic_cast<const platform::Group*>(view->children().front().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->xScale, -1);
    int texts = 0;
    std::vector<const platform::Object*> walk{screen};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        // Skipping here also leaves out the children of a hidden group.
        if (!walk[i]->isVisible) continue;  // the server button is never shown
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) {
            ++texts;
            // `a` is the horizontal scale with the parents' included: the screen's -1 times a
            // text's own -1 gives 1, which reads left to right.
            EXPECT_GT(t->contentTransform().a, 0) << t->text();
        }
    }
    // Without this the test would pass even if the walk met no text.
    EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace ost::scene::test
