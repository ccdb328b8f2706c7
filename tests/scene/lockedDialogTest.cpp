// The locked-building dialog, the unlock pop-ups, guide and announcement, and the activity buttons, on a headless
// client with the shipped content.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/iconFixture.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/hubActivities/topActivityDialog.hpp"
#include "scene/registries/hubButtons.hpp"
#include "scene/unlock/lockedDialog.hpp"
#include "scene/unlock/lockedDialogParts.hpp"
#include "scene/unlock/unlockAnnounce.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/unlockCounts.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {
namespace {

using gameUI::test::holds;
using gameUI::test::textsOf;
using platform::Group;
using platform::Ref;

// Puts a global group and an empty map group on a headless client, then plays the dialogs by
// advancing time with ms() and frames() and tapping at screen points. The dialogs hang from the
// screen and move the map, so both must exist before a test body starts. What a test reads back is
// the map's position and scale, the texts on the screen and the global group's isGuiding flag.
struct LockTest : gameUI::test::IconFixture {
    LockTest() { installRoot(); }
    // The order matters: the global group has to be installed before it can be read back as the
    // toolkit's root. It is a separate method because start("ar") needs the same set-up again, and
    // each call also replaces the map with a fresh group.
    void installRoot() {
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
        map = platform::create<Group>(platform::Parent(screen()));
    }
    // The dialogs take their parent as a Ref while screen() gives a reference, so the handle is
    // rebuilt from the object's own shared pointer. The cast is static and unchecked, and relies
    // on the screen being a Group.
    Ref<Group> self() { return Ref<Group>(std::static_pointer_cast<Group>(screen().shared_from_this())); }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
    /// A field of a system's `TcPreviewSys` row, as the table loader gave it.
    std::string sys(std::int64_t id, std::string PreviewSysRow::*field) {
        // An id without a row yields the text "no row", so a lookup in an empty table ends in a
        // failed comparison instead of a null dereference.
        const auto* row = lockedDialog::previewRow(id);
        return row ? row->*field : std::string("no row");
    }
    bool guiding() { return client->globalGroup().isGuiding; }
    Ref<Group> map;
};

TEST_F(LockTest, TheLockedDialogZoomsOntoItsBuildingAndATapAfterTheZoomRestoresTheRowsPlace) {
    const double h = toolkit::ui().SCREEN_H();
    auto hidden = platform::create<Group>(platform::Parent(screen()));
    // Neither the starting 0 nor the row's -930, so the last position check can tell a return to
    // the row's place from a return to the player's.
    map->x = -200;  // where the player had scrolled
    auto dialog = lockedDialog::new_({.parent = self(), .buildingId = 6, .moveTarget = map, .hideObjects = {hidden}});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(holds(textsOf(*dialog), sys(6, &PreviewSysRow::Name)));
    EXPECT_TRUE(holds(textsOf(*dialog), text("Public_Go")));
    // The first tap falls 250 ms into the zoom and has to be ignored. The further 400 ms bring the
    // total to 650, by when the map must stand at its target.
    ms(250);
    tap({toolkit::ui().HALF_W(), 300});
    EXPECT_TRUE(dialog.exists()) << "the backdrop does not close the dialog during the zoom";
    ms(400);
    EXPECT_DOUBLE_EQ(map->x, -1550);
    // The vertical target scales with the screen height: -520 on a screen 1334 high, about -633 on
    // one 1624 high.
    EXPECT_DOUBLE_EQ(map->y, -520 * h / 1334);
    EXPECT_DOUBLE_EQ(map->xScale, 1.5);
    EXPECT_DOUBLE_EQ(hidden->alpha, 0);
    tap({toolkit::ui().HALF_W(), 300});
    frames(1);
    // The count is tested first because front() on an empty child list is undefined. Either no
    // child is left or the first one is already dead.
    EXPECT_FALSE(dialog->numChildren() > 0 && dialog->children().front()->exists()) << "the board is gone";
    ms(300);
    EXPECT_DOUBLE_EQ(map->x, -930) << "back to the row's place, not to where the player was";
    EXPECT_DOUBLE_EQ(map->xScale, 1);
    EXPECT_DOUBLE_EQ(hidden->alpha, 1);
    EXPECT_FALSE(lockedDialog::new_({.parent = self(), .buildingId = 9, .moveTarget = map})) << "no row";
}

TEST_F(LockTest, TheRowsLeadToWhereProgressIsMadeAndMirrorInRightToLeft) {
    auto rows = lockedDialog::lockedBuildingCfg();
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.at(6).gotoIndex, 3) << "the alliance's Go leads to the chapters";
    EXPECT_EQ(rows.at(12).circleX, 0.3);
    // The rows depend on the language, so they are fetched again after the restart; the copy taken
    // above still holds the left-to-right values.
    start("ar");
    installRoot();
    const double w = toolkit::ui().SCREEN_W();
    rows = lockedDialog::lockedBuildingCfg();
    // Mirroring turns x into w - x: -1550 becomes w + 1550, and the return place -930 becomes w +
    // 930. The scale changes sign as well, hence -1.5 below.
    EXPECT_DOUBLE_EQ(rows.at(6).x, w + 1550);
    EXPECT_DOUBLE_EQ(rows.at(6).recoverX, w + 930);
    // The returned handle is dropped on purpose of no further use here: the dialog lives on under
    // its parent, and the map still reaches its target.
    lockedDialog::new_({.parent = self(), .buildingId = 6, .moveTarget = map});
    ms(600);
    EXPECT_DOUBLE_EQ(map->x, w + 1550);
    EXPECT_DOUBLE_EQ(map->xScale, -1.5);
}

TEST_F(LockTest, APopUpIgnoresTouchesForItsFirstSecondThenShowsTheNextCardAndLastCallsTheListener) {
    int heard = 0;
    // Two ids make one series with a card each. The listener is expected once for the whole
    // series, and copyBuildingIds must still hold both ids at that point, although both cards have
    // been dismissed.
    unlockSysDialog::new_(
        {.parent = self(), .buildingIds = {6, 15}, .listener = [&](const unlockSysDialog::Options& o) {
             ++heard;
             EXPECT_EQ(o.copyBuildingIds, (std::vector<std::int64_t>{6, 15}));
         }});
    EXPECT_TRUE(guiding());
    EXPECT_TRUE(holds(textsOf(screen()), sys(6, &PreviewSysRow::UnlockTitle)));
    ms(500);
    tap({toolkit::ui().HALF_W(), 1100});
    EXPECT_TRUE(holds(textsOf(screen()), sys(6, &PreviewSysRow::UnlockTitle))) << "too early";
    // 500 + 600 = 1100 ms since the card appeared, just past the second in which touches are
    // ignored. The next card starts a second of its own, so the test waits 1100 ms again before
    // the last tap.
    ms(600);
    tap({toolkit::ui().HALF_W(), 1100});
    frames(2);
    EXPECT_FALSE(holds(textsOf(screen()), sys(6, &PreviewSysRow::UnlockTitle)));
    EXPECT_TRUE(holds(textsOf(screen()), sys(15, &PreviewSysRow::UnlockTitle)));
    EXPECT_TRUE(guiding());
    ms(1100);
    tap({toolkit::ui().HALF_W(), 1100});
    frames(2);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(guiding());
    EXPECT_FALSE(holds(textsOf(screen()), sys(15, &PreviewSysRow::UnlockTitle)));
    // A pop-up that goes with the map does not leave the back key switched off.
    auto popup = unlockSysDialog::new_({.parent = self(), .buildingIds = {6}});
    EXPECT_TRUE(guiding());
    // Removed without a tap, so the usual path through the last card never runs; the guiding flag
    // has to be cleared by the removal itself.
    popup.remove();
    frames(1);
    EXPECT_FALSE(guiding());
}

TEST_F(LockTest, EveryUnlockTitleFitsOnItsPlaque) {
    int titles = 0;
    for (std::int64_t id = 1; id <= 40; ++id) {
        const auto* row = lockedDialog::previewRow(id);
        // Ids without a row or without a title have no card text to measure. The count at the end
        // keeps these skips from emptying the test.
        if (!row || row->UnlockTitle.empty()) continue;
        auto popup = unlockSysDialog::new_({.parent = self(), .buildingIds = {id}});
        ASSERT_TRUE(popup);
        frames(1);
        const platform::Text* title = nullptr;
        std::vector<const platform::Object*> walk{popup.get()};
        // A breadth-first walk over a list that grows while it is read. It goes by index because
        // push_back may reallocate the vector, which would invalidate iterators.
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == row->UnlockTitle)
                title = t;
        }
        ASSERT_TRUE(title) << id;
        const Rect t = title->contentBounds();
        const Vec2 centre{(t.xMin + t.xMax) / 2, (t.yMin + t.yMax) / 2};
        // The plaque: the narrowest picture under the title's centre.
        double plaque = 1e9;
        // Pictures are sought among the direct children, whereas the title may lie at any depth.
        // Wider pictures can cover the same centre, so the smallest width wins: with pictures 750
        // and 400 wide under it, the title is held to 400.
        for (const auto& c : popup->children()) {
            const Rect r = c->contentBounds();
            if (dynamic_cast<const platform::Image*>(c.get()) && r.xMin <= centre.x && centre.x <= r.xMax &&
                r.yMin <= centre.y && centre.y <= r.yMax)
                plaque = std::min(plaque, r.xMax - r.xMin);
        }
        // 1e9 means that no picture lay under the title. Without this check the width comparison
        // below would pass for any title.
        ASSERT_LT(plaque, 1e9) << id;
        EXPECT_LE(t.xMax - t.xMin, plaque) << row->UnlockTitle;
        ++titles;
        popup.remove();
    }
    EXPECT_GT(titles, 10);
}

TEST_F(LockTest, AnAnnouncementShowsEachNewSystemThenGuidesOverAllAndASecondOneJoinsIt) {
    std::int64_t wives = 0;
    // The count is read through a reference to wives, so changing the local later is enough to
    // open system 1 in the middle of the series.
    frame::registered<session::UnlockCounts>(*client).add(4, [&] { return wives; });
    auto& role = client->mod<session::RoleMod>();
    client->mod<modules::ForeshowMod>();     // holds the systems locked at the login
    // This has to follow the line above: the three systems must still be locked when the module
    // takes note of them, or their opening would not count as new.
    ASSERT_TRUE(role.setRoleData("Lv", 6));  // opens systems 5, 6 and 15 at once
    std::vector<std::string> log;
    announceUnlocks(screen(), {.listener = [&] { log.push_back("first"); }});
    // One full card: check that the expected title is up, wait out the second without touches,
    // tap, and give the next card two frames to appear. Calling it with the ids in order therefore
    // also checks the order of the cards.
    auto dismiss = [&](std::int64_t id) {
        EXPECT_TRUE(holds(textsOf(screen()), sys(id, &PreviewSysRow::UnlockTitle))) << id;
        ms(1100);
        tap({toolkit::ui().HALF_W(), 1100});
        frames(2);
    };
    dismiss(5);
    wives = 1;  // system 1 opens while the pop-ups run
    // The second call comes while the first series is running. It adds just the newly opened
    // system 1 at the end, without repeating 5, 6 and 15, and its listener waits for the same
    // finish as the first.
    announceUnlocks(screen(), {.listener = [&] { log.push_back("second"); }});
    EXPECT_EQ(screen().state<UnlockAnnouncement>().unlockingList, (std::vector<std::int64_t>{5, 6, 15, 1}))
        << "a series leaves the list once its last card is dismissed";
    dismiss(6);
    dismiss(15);
    dismiss(1);
    EXPECT_TRUE(log.empty()) << "the guide runs first";
    EXPECT_TRUE(guiding());
    // Four systems at 1400 ms each take 5600 ms, and 500 ms are left as a margin. Both listeners
    // must then have run, in the order of their calls.
    ms(4 * (800 + 600) + 500);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(guiding());
    EXPECT_TRUE(screen().state<UnlockAnnouncement>().unlockingList.empty());

    // With nothing to announce the listener runs before the call returns, which is why no time is
    // advanced before the check.
    announceUnlocks(screen(), {.listener = [&] { log.push_back("nothing new"); }});
    EXPECT_EQ(log.back(), "nothing new");
}

// Adds the activity buttons to the same screen. The columns object belongs to the client and
// outlives the groups it creates, so a test can remove a group, build another and see what was
// remembered between them.
struct ActivityTest : LockTest {
    TopActivityDialog& columns() { return client->mod<TopActivityDialog>(); }
    Ref<ActivityGroup> build() {
        // The created group is not yet on the screen; inserting it and running two frames lets the
        // buttons settle before they are read.
        auto root = columns().createBtnActive();
        screen().insert(root.lock());
        frames(2);
        return root;
    }
    void openGiftSale() {
        // The window is set around the client's own clock, from 10 seconds ago to 360000 seconds
        // ahead, so the sale is running whatever time the login record gave.
        const std::int64_t now = client->mod<session::DataMod>().getNowTime();
        client->mod<modules::StoreMod>().updateGiftData(
            {{7, {.CashStartTime = now - 10, .CashEndTime = now + 100 * 3600, .IsCash = 1}}});
    }
};

TEST_F(ActivityTest, TheFixedRowShowsTheGiftButtonOnlyWhileItsSaleRunsWithItsCountdown) {
    const double w = toolkit::ui().SCREEN_W();
    auto root = build();
    const auto& row = columns().fixedRow();
    EXPECT_TRUE(row.at("welfare").holder->isVisible);
    EXPECT_DOUBLE_EQ(row.at("welfare").holder->x, w - 55);
    EXPECT_FALSE(row.at("shop").holder->isVisible);
    openGiftSale();
    // The show rules are read once a second, so 1100 ms guarantee one refresh after the sale data
    // arrives.
    ms(1100);
    EXPECT_TRUE(row.at("shop").holder->isVisible);
    // Shown buttons stand 100 apart from the right edge inwards: w - 55 for the first, w - 155 for
    // the second.
    EXPECT_DOUBLE_EQ(row.at("shop").holder->x, w - 155);
    ASSERT_TRUE(row.at("shop").countdown);
    EXPECT_TRUE(row.at("shop").countdown->isVisible);
    EXPECT_FALSE(row.at("shop").countdown->text().empty());
    root.remove();
    frames(2);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(modules::StoreMod::kCountdownKey))
        << "the countdown ends with the group";
}

TEST_F(ActivityTest, TheEmptyRightColumnFoldsAtOnceStaysFoldedAcrossRebuildsAndUnfoldsAfterALogin) {
    std::vector<std::optional<double>> free;
    auto root = columns().createBtnActive();
    // The callback is set before the group goes onto the screen, so that it also hears what the
    // first refresh reports.
    root->resetBtnWarY = [&](std::optional<double> y) { free.push_back(y); };
    screen().insert(root.lock());
    EXPECT_EQ(columns().foldState(), 0) << "unfolded at the build, folded by the first refresh";
    EXPECT_FALSE(columns().rightColumnShown());
    frames(2);
    ASSERT_FALSE(free.empty());
    EXPECT_EQ(free.back(), 100.0);
    root.remove();
    // A new group finds the column still folded, since the state is kept by the columns object and
    // not by the removed group. The login event then resets it to -1.
    build();
    EXPECT_EQ(columns().foldState(), 0);
    client->events().dispatchEvent("__login");
    EXPECT_EQ(columns().foldState(), -1);
}

TEST_F(ActivityTest, TheRightColumnHangsBelowTheFixedRowAndFollowsTheActivitiesShowRules) {
    auto& column = client->lasting<HubButtons>();
    bool third = false;
    int opened = 0;
    for (const char* name : {"a", "b", "c"}) {
        column.add(HubColumn::Right, [name, &third, &opened](TopActivityDialog&) {
            ActivityEntry e{.btn_name = name, .img_url = "button_bg", .name = std::string(name)};
            // "a" and "b" are shown from the start, while "c" follows the third flag, which is
            // captured by reference and switched on further down.
            e.create = [name, &third] { return name[0] != 'c' || third; };
            e.listener = [&opened] { ++opened; };
            return e;
        });
    }
    std::vector<std::optional<double>> free;
    auto root = columns().createBtnActive();
    root->resetBtnWarY = [&](std::optional<double> y) { free.push_back(y); };
    screen().insert(root.lock());
    frames(2);
    EXPECT_EQ(columns().foldState(), 1);
    EXPECT_TRUE(columns().rightColumnShown());
    const auto& container = *root->container;
    const double height = 131 + 100 * 2;
    EXPECT_DOUBLE_EQ(container.size().height, height);
    // The container is placed by its centre, so y has to move as the column grows. At a height of
    // 331 it is 155.5, at 431 it is 205.5, and the top edge is at -10 both times.
    EXPECT_DOUBLE_EQ(container.y - height / 2, -10) << "the column's top edge stays at -10";
    ASSERT_FALSE(free.empty());
    EXPECT_EQ(free.back(), height + 50);
    third = true;
    ms(1100);
    EXPECT_DOUBLE_EQ(root->container->size().height, 131 + 100 * 3) << "a third activity starts within a second";
    // The buttons stand 98.5 + 100 n below the column's plate, so the first one is clear of the fixed row.
    const Vec2 first = root->container->localToContent({0, -(131 + 100 * 3) / 2.0 + 20 + 98.5});
    tap(first);
    frames(2);
    EXPECT_EQ(opened, 1);
}

// A long label is shrunk to the plate's width as a whole: its outline copies take the face's size, so that they
// neither stand out beside it as a second label nor reach past the right column's clip.
TEST_F(ActivityTest, ALongLabelShrinksWithItsOutlineToTheWidthOfThePlate) {
    client->lasting<HubButtons>().add(HubColumn::Right, [](TopActivityDialog&) {
        ActivityEntry e{.btn_name = "long", .img_url = "button_bg", .name = std::string("Barbarian King")};
        e.create = [] { return true; };
        return e;
    });
    auto root = build();
    std::vector<toolkit::myUi::OutlineText*> labels;
    // A std::function rather than auto, because the lambda has to name itself to recurse; it is
    // captured by reference for that reason.
    const std::function<void(platform::Object&)> walk = [&](platform::Object& o) {
        if (auto* t = dynamic_cast<toolkit::myUi::OutlineText*>(&o); t && t->text() == "Barbarian King")
            labels.push_back(t);
        if (auto* g = dynamic_cast<platform::Group*>(&o))
            for (const auto& c : g->children()) walk(*c);
    };
    walk(*root.get());
    // Exactly one match shows that the text is not built twice as separate labels; the outline's
    // copies are counted inside that one object.
    ASSERT_EQ(labels.size(), 1u);
    const auto& copies = labels[0]->copies();
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_LT(copies.back()->fontSize(), 22) << "shrunk from its size of 22";
    for (const auto& c : copies) {
        // All five copies are compared with the last one, so a copy left at the old size fails
        // here even if it is narrow enough for the limit of 80.
        EXPECT_DOUBLE_EQ(c->fontSize(), copies.back()->fontSize());
        EXPECT_LE(c->width(), 80);
    }
}

TEST_F(ActivityTest, TheLeftColumnStacksTheShownButtonsFromTheTop) {
    EntryPopupHooks hooks;
    bool minor = true;
    // Reads the local through a reference, so flipping minor later changes the rule without
    // providing the hooks again.
    hooks.isYoung = [&] { return minor; };
    client->provide(hooks);
    build();
    const auto& left = columns().leftColumn();
    EXPECT_FALSE(left.at("sevenLogin").holder->isVisible) << "no seven-day counters in the login record";
    ASSERT_TRUE(left.at("antiAddiction").holder->isVisible);
    EXPECT_DOUBLE_EQ(left.at("antiAddiction").holder->y, 150) << "alone, at the top";

    // The new record carries the counter that was absent before, so the seven-day button appears,
    // takes the top place at 150 and pushes the other one down by 100 to 250.
    login(R"({"RoleData": {"Lv": 3}, "ExtraData": {"lwReceiveNum": 2}, "SysTime": 1800000000})");
    build();
    EXPECT_DOUBLE_EQ(columns().leftColumn().at("sevenLogin").holder->y, 150);
    EXPECT_DOUBLE_EQ(columns().leftColumn().at("antiAddiction").holder->y, 250);
    minor = false;
    ms(1100);
    EXPECT_FALSE(columns().leftColumn().at("antiAddiction").holder->isVisible) << "the rule is read every second";
}

}  // namespace
}  // namespace ost::scene::placeMap
