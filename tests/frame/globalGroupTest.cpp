/*
 * Tests the client's GlobalGroup, which holds the layers that lie above single screens: the touch
 * blocker, the login background, the power roll, the developer panels and the fillers beside the
 * screen. Drawing, sound and player figures come in through `client->hooks().root`, which the
 * tests replace with counters and captured callbacks. Pictures and texts are written into the
 * resource folder first, because several methods depend on whether such files exist. Time moves
 * through `frames` or by dispatching the stage's frame event by hand.
 */
#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "platform/display/shapes.hpp"
#include "textFixture.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {
namespace {

struct RootGroup : WrapperFixture {
    // Asks the client on each call instead of keeping a reference, because one test replaces the
    // client halfway.
    GlobalGroup& root() { return client->globalGroup(); }
};

TEST_F(RootGroup, TouchBlockerIsMadeOnceAndAgainAfterAClean) {
    // Hiding before anything was shown must not create the blocker.
    root().hide_mask();
    EXPECT_FALSE(root().gMask().exists());
    root().show_mask();
    root().show_mask();
    EXPECT_EQ(root().group()->numChildren(), 1);
    // This reference is kept past the clean below, to show that the next blocker is a different
    // object and not the old one revived.
    auto blocker = root().gMask();
    EXPECT_TRUE(blocker->isVisible);
    EXPECT_DOUBLE_EQ(blocker->alpha, 0.01);
    EXPECT_EQ(blocker->width(), client->layout().SCREEN_W);
    root().hide_mask();
    EXPECT_TRUE(blocker.exists()) << "hidden, not removed";
    EXPECT_FALSE(blocker->isVisible);

    root().clean();
    EXPECT_FALSE(blocker.exists());
    root().show_mask();
    EXPECT_TRUE(root().gMask().exists());
    EXPECT_NE(root().gMask(), blocker);
}

TEST_F(RootGroup, LoginBackgroundIsBuiltOnceAndMovedIntoItsParent) {
    int figures = 0, shades = 0, played = 0;
    // The hook stands in for building a figure and returns the function that plays it. The
    // counters are captured by reference, so they must outlive the background.
    client->hooks().root.skeleton = [&](platform::Group&, const SkeletonFigure&) {
        ++figures;
        return std::function<void()>([&] { ++played; });
    };
    client->hooks().root.bottomShade = [&](platform::Group&, double, double height) {
        ++shades;
        EXPECT_EQ(height, 558);
    };
    root().createBgGroup();
    auto bg = root().gSkeleton();
    ASSERT_TRUE(bg.exists());
    EXPECT_EQ(figures, 4) << "the figure, two candles and the loading effect";
    EXPECT_EQ(shades, 1);
    EXPECT_FALSE(root().supportButton()->isVisible);
    EXPECT_LE(root().supportLabel()->width(), 150);

    // Loading `ar` is what makes the mirroring below visible: the background gets xScale -1 under
    // another parent and 1 again under the root group.
    client->dictionaries().load(dir / "res", "ar");
    auto screen = platform::create<platform::Group>(stage);
    root().createBgGroup(screen);
    EXPECT_EQ(root().gSkeleton(), bg) << "a live background is only moved";
    EXPECT_EQ(figures, 4);
    EXPECT_EQ(bg->parent(), screen.get());
    EXPECT_EQ(bg->xScale, -1) << "mirrored under another parent";
    root().createBgGroup(root().group());
    EXPECT_EQ(bg->xScale, 1) << "the root group takes it back unmirrored";
    EXPECT_EQ(bg->x, 0);
    root().playSkeleton();
    // One play function ran for each of the four figures. After the removal below the count stays
    // at 4, so the stored functions are dropped together with the background.
    EXPECT_EQ(played, 4);
    root().removeBgGroup();
    EXPECT_FALSE(bg.exists());
    root().playSkeleton();
    EXPECT_EQ(played, 4);
}

TEST_F(RootGroup, PowerRollShowsOnlyWhenThePowerGrew) {
    // `base` is the power shown last and `power` the current one. At 100 and 100 nothing appears;
    // at 150 the roll appears and 150 is written back as the new base, so the same gain is not
    // shown twice.
    std::int64_t base = 100, power = 100;
    int sounds = 0;
    auto& hooks = client->hooks().root;
    hooks.basePower = [&] { return base; };
    hooks.rolePower = [&] { return power; };
    hooks.setBasePower = [&](std::int64_t p) { base = p; };
    hooks.playSound = [&](std::string_view set, std::string_view name) {
        // The comparison adds 1 for exactly this sound and 0 for any other.
        sounds += set == "common" && name == "power_up";
    };
    std::function<void()> rolled;
    hooks.numberRoll = [&](platform::Group& parent, std::int64_t, std::int64_t, double, double, double,
                           std::function<void()> done) {
        // The callback for the end of the roll is kept, so the test decides when the number has
        // finished counting.
        rolled = std::move(done);
        return platform::Ref<platform::Object>(platform::create<platform::Rectangle>(parent, 10, 10));
    };
    root().show_power();
    EXPECT_FALSE(root().gPower().exists());
    EXPECT_EQ(base, 100);
    power = 150;
    root().show_power();
    auto roll = root().gPower();
    ASSERT_TRUE(roll.exists());
    EXPECT_EQ(base, 150);
    EXPECT_EQ(sounds, 1);
    frames(30);
    EXPECT_DOUBLE_EQ(roll->y, 160) << "risen to its place";
    ASSERT_TRUE(rolled);
    rolled();
    // The group goes away gradually after the callback, so it takes some frames before the
    // reference reads as removed.
    frames(50);
    EXPECT_FALSE(roll.exists()) << "faded out and removed";
}

TEST_F(RootGroup, InterfaceTextsFallBackToEnglishThenNoLanguage) {
    writeFile(dir / "res/lang/zh-cn.json", R"({"A": "甲"})");
    // A is in both files and comes from zh-cn, B is found in the English one alone, and C is in
    // neither, which gives the fixed text instead of an empty string or an error.
    writeFile(dir / "res/lang/en.json", R"({"A": "a", "B": "b"})");
    root().loadLangDictionary("zh-cn");
    EXPECT_EQ(client->dictionaries().suffix(), "zh");
    EXPECT_EQ(client->dictionaries().langFile("A"), "甲");
    EXPECT_EQ(client->dictionaries().langFile("B"), "b");
    EXPECT_EQ(client->dictionaries().langFile("C"), "noLanguage");
}

TEST_F(RootGroup, DeveloperProbesFollowTheirPicturesAndTheTestFlags) {
    // Without their pictures both probes report false, whatever the flags say.
    EXPECT_FALSE(root().loadingCheatMod());
    EXPECT_FALSE(root().loadingDebugMod());
    writePng(dir / "res/cheat/cheat.png", 4, 4);
    writePng(dir / "res/debug/debug.png", 4, 4);
    EXPECT_FALSE(root().loadingCheatMod()) << "ISTEST 2 without a test server hides the cheat panel";
    EXPECT_TRUE(root().loadingDebugMod());
    Settings tests;
    tests.ISTEST = 1;
    // The old client is destroyed before the new one is built, so the two never exist side by
    // side. The pictures stay on disk, so the changed flag alone turns the answer to true.
    client.reset();
    client = makeClient(tests);
    installOn(*client);
    EXPECT_TRUE(root().loadingCheatMod());
}

TEST_F(RootGroup, SideFillersCoverTheBandsOfLetterboxedScreens) {
    root().buildSideFillers(1080, 1920);
    std::vector<platform::Image*> fillers;
    // The fillers are picked out by type from the stage's own children.
    for (auto& child : stage.root().children())
        if (auto* image = dynamic_cast<platform::Image*>(child.get())) fillers.push_back(image);
    ASSERT_EQ(fillers.size(), 2u);
    EXPECT_EQ(fillers[0]->width(), 130);
    EXPECT_EQ(fillers[0]->x, -130);
    // The pair is symmetric: each sits 130 outside its edge, and the second is flipped.
    EXPECT_EQ(fillers[1]->xScale, -1);
    EXPECT_EQ(fillers[1]->x, client->layout().SCREEN_W + 130);
    // A further call starts afresh: for this size the earlier pair is taken away.
    root().buildSideFillers(750, 1334);
    for (auto* f : fillers) EXPECT_FALSE(f->exists());
}

// A square window leaves wide bands: a screen added to the stage after the fillers, whose map reaches into the bands,
// stays behind them from the next frame on, so that they cover it and take the touches there.
TEST_F(RootGroup, SideFillersStayInFrontOfScreensAddedAfterThem) {
    root().buildSideFillers(1000, 1000);
    auto fillers = [this] {
        std::vector<platform::Object*> out;
        for (auto& child : stage.root().children())
            if (dynamic_cast<platform::Image*>(child.get())) out.push_back(child.get());
        return out;
    };
    const auto made = fillers();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_GT(made[0]->width(), 280) << "the bands of a square window are wide";
    // Two rounds show that the fillers come forward for every screen added later, not just for the
    // first.
    for (int round = 0; round < 2; ++round) {
        auto screen = platform::create<platform::Group>(stage);
        platform::create<platform::Rectangle>(platform::Parent(*screen), 2000, 1334);
        // The order is put right by the frame event, not when the screen is added, so one has to
        // be sent before looking.
        stage.everyFrame.dispatch(0);
        const auto& children = stage.root().children();
        ASSERT_GE(children.size(), 3u);
        // Later children are drawn in front. The fillers must be the last two and keep their order
        // between themselves.
        EXPECT_EQ(children[children.size() - 2].get(), made[0]);
        EXPECT_EQ(children.back().get(), made[1]);
    }
}

}  // namespace
}  // namespace ost::frame::test
