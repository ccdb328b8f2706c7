// The updater screen's progress view and popups, on a headless client with the shipped content.

#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "gameUI/iconFixture.hpp"
#include "scene/updater/updaterScene.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::scene::updater {
namespace {

using gameUI::test::holds;
using gameUI::test::textsOf;
using platform::Group;
using platform::Ref;

struct UpdaterViewTest : gameUI::test::IconFixture {
    toolkit::WidgetHooks widgets;
    int quits = 0;
    std::unique_ptr<UpdaterView> view;

    UpdaterViewTest() {
        // The order matters: the global group must be installed before its group can become the
        // toolkit's root, and the quit hook is filled in before the hooks are provided. The view
        // comes last, when all it may use is in place.
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
        widgets.quit = [this] { ++quits; };
        client->provide(widgets);
        view = std::make_unique<UpdaterView>(self());
    }
    Ref<Group> self() { return Ref<Group>(std::static_pointer_cast<Group>(screen().shared_from_this())); }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
    // Fills the first `mark` in a language text. The text must contain it, otherwise `replace`
    // throws and the test fails.
    std::string replaced(std::string key, std::string_view mark, std::string value) {
        auto t = text(key);
        t.replace(t.find(mark), mark.size(), value);
        return t;
    }
};

TEST_F(UpdaterViewTest, TheBarAndItsTextsFollowTheDownloadAndTheCompletionFigureComesAtTheEnd) {
    view->buildProgress();
    EXPECT_TRUE(holds(textsOf(screen()), text("Updater_Scene_Text_Loading")));
    EXPECT_TRUE(holds(textsOf(screen()), text("Updater_Scene_Text_CheckV")));
    ASSERT_TRUE(view->runner() && view->completion());
    view->updateText(0.5, 5, 10);
    EXPECT_EQ(view->percent()->text(), replaced("Updater_ProgressText_Percentage", "#num#", "50"));
    auto status = replaced("Updater_ProgressText_LoadingStr", "#curr#", "5");
    // The 5 is the length of "#all#", so the whole mark is replaced.
    status.replace(status.find("#all#"), 5, "10");
    EXPECT_EQ(view->status()->text(), status);
    // The bar is measured after 350 ms because it moves to its new value over time. At half
    // progress the fill is scaled to 0.5 and the runner stands at x 0.
    ms(350);
    EXPECT_DOUBLE_EQ(view->fill()->xScale, 0.5);
    EXPECT_DOUBLE_EQ(view->runner()->x, 0);

    view->updateText(1, std::nullopt, std::nullopt);
    EXPECT_EQ(view->status()->text(), status);  // without counts the status line stays
    // Reaching 1 does not swap the figures at once: the runner first finishes its way, and only
    // then does the completion figure take its place.
    EXPECT_FALSE(view->completion()->isVisible);
    ms(350);
    EXPECT_FALSE(view->runner()->isVisible);
    EXPECT_TRUE(view->completion()->isVisible);
    EXPECT_TRUE(missingTexts.empty());
}

TEST_F(UpdaterViewTest, TheNetworkPopupShowsOnceAndItsConfirmRetries) {
    view->buildProgress();
    int retried = 0;
    view->netPopup({text("Updater_Logic_Text_NoConnect"), text("Updater_Logic_Text_Reconnect")}, [&] { ++retried; });
    // This call comes while the first popup is open and must be dropped whole. Its callback adds
    // 10, so a wrong one would show up in `retried` as well as in the texts.
    view->netPopup({"again"}, [&] { retried += 10; });
    EXPECT_TRUE(view->netGroup());
    EXPECT_TRUE(holds(textsOf(screen()), text("Updater_Logic_Text_Reconnect")));
    EXPECT_FALSE(holds(textsOf(screen()), "again"));
    // The popup's buttons lie 140 to either side of the centre and 40 below it: the right one
    // confirms, the left one quits.
    tap({toolkit::ui().HALF_W() + 140, toolkit::ui().HALF_H() - 50 + 90});
    ms(100);
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(view->netGroup());
    // Closing the first popup frees the way for another.
    view->netPopup({"again"}, [] {});
    tap({toolkit::ui().HALF_W() - 140, toolkit::ui().HALF_H() - 50 + 90});
    ms(100);
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdaterViewTest, TheWiFiBoxRoundsUpToMegabytesAndShowsOncePerScreen) {
    const struct {
        std::int64_t bytes;
        // Sizes are rounded up to whole units of 1048576 bytes: a single byte shows as "1", and
        // one byte more than a full unit as "2".
        const char* megabytes;
    } cases[] = {{1, "1"}, {1048577, "2"}};
    for (const auto& c : cases) {
        // The box shows once per view, so each case needs a view of its own.
        UpdaterView fresh(self());
        int agreed = 0;
        fresh.wifiPopup({.obbFileSize = c.bytes, .callback = [&] { ++agreed; }});
        EXPECT_TRUE(holds(textsOf(screen()), replaced("Updater_Scene_Text_WifiTips", "#num#", c.megabytes)));
        // The box is still open from the first call. This one skips it and runs its callback
        // directly, so `agreed` is 1 before the tap and 2 after it.
        fresh.wifiPopup({.obbFileSize = c.bytes, .callback = [&] { ++agreed; }});
        EXPECT_EQ(agreed, 1) << "the second call goes on at once";
        tap({toolkit::ui().HALF_W() + 140, toolkit::ui().HALF_H() - 50 + 90});
        ms(100);
        EXPECT_EQ(agreed, 2);
        EXPECT_FALSE(holds(textsOf(screen()), replaced("Updater_Scene_Text_WifiTips", "#num#", c.megabytes)));
    }
    view->storagePopup();
    EXPECT_TRUE(holds(textsOf(screen()), text("Updater_Scene_Text_Tips")));
    // The storage popup has its button in the middle, and pressing it quits. The count of 1 also
    // shows that none of the confirmations above quit.
    tap({toolkit::ui().HALF_W(), toolkit::ui().HALF_H() - 50 + 90});
    ms(100);
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdaterViewTest, NothingHappensOnceTheScreenIsGone) {
    view->buildProgress();
    // The view outlives its screen here, as it would when a late answer arrives. The calls below
    // must then do nothing, rather than draw on a removed group.
    screen().removeSelf();
    ms(20);
    view->updateText(0.5, 1, 2);
    view->netPopup({"x"}, [] {});
    view->wifiPopup({.obbFileSize = 1, .callback = [] {}});
    EXPECT_FALSE(view->netGroup());
}

}  // namespace
}  // namespace ost::scene::updater
