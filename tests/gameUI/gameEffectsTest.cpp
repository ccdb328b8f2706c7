/*
 * Runs the game's timed effects: item flights, reward notices, the skill band, cannon volleys,
 * boss fireballs and the announcement. A test starts an effect, moves time on with ms and looks at
 * objects and listener calls at chosen moments, recorded in the fixture's calls and order. Most
 * effects hang under one shared parent group, and removing that group, during an effect or after
 * it, must leave no object behind and no input blocker up. The times passed to ms are cumulative
 * within a test, so changing one shifts the later checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/battleEffects.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace effects;

// The parent group is a member initializer, so it is created before the constructor body logs in,
// and the base fixture must already have a screen by then. The listeners in the tests capture this
// and must not fire after the fixture is gone.
struct EffectsTest : ShopFixture {
    EffectsTest() { loginWith(520); }
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));
    int calls = 0;
    std::vector<std::string> order;
    // A mask that was not created yet counts as not blocking, so the check also works before the
    // first effect has needed one.
    bool blocked() const {
        auto* mask = client->globalGroup().gMask().get();
        return mask && mask->isVisible;
    }
    gameUi::IconItem item(std::int64_t id) {
        gameUi::IconItem i;
        i.ItemId = id, i.Num = 1;
        return i;
    }
    /// Ends the test's parent and checks that nothing of the effect stays.
    void removeParentAndExpectNothingLeft(const std::string& what) {
        // The parent goes first and time runs on afterwards, so timers and transitions that
        // survived it get their chance to fire. Callers compare calls after this to catch a late
        // listener.
        parent->removeSelf();
        ms(3000);
        expectNothingLeft(what);
        EXPECT_FALSE(blocked()) << what;
    }
};

TEST_F(EffectsTest, ABoughtItemFliesFromBehindTheOtherChildrenAndFadesAtTheEnd) {
    // Without this sibling the icon would have index 1 wherever it was inserted, and the check
    // below would prove nothing.
    platform::create<platform::Group>(platform::Parent(parent));  // another child, in front
    auto flight = storeEffect({.resType = item(3),
                               .parent = parent,
                               .startX = 100,
                               .startY = 400,
                               .endX = 300,
                               .endY = 900,
                               .listener = [this] { ++calls; }});
    ASSERT_TRUE(flight);
    auto icon = flight->icon();
    EXPECT_EQ(icon->index(), 1) << "the backmost child";
    ms(50);
    // The target lies lower, at 900, so a straight flight would already have y above 400. A
    // smaller y can only come from the curve's control point.
    EXPECT_LT(icon->y, 400) << "the curve rises first, towards its control point 150 above the start";
    // At 650 ms in all the icon has arrived but still exists; at 950 ms it has faded, removed
    // itself and reported once.
    ms(600);
    EXPECT_NEAR(icon->x, 300, 0.5);
    EXPECT_NEAR(icon->y, 900, 0.5);
    ms(300);
    EXPECT_FALSE(icon.exists());
    EXPECT_EQ(calls, 1);
    removeParentAndExpectNothingLeft("flight");
}

TEST_F(EffectsTest, AFlightCutShortCallsNothingAndWithoutParentNothingHappens) {
    // Without a parent the handle comes back empty and the listener is not called, so a caller
    // must test the handle before using it.
    EXPECT_FALSE(storeEffect({.resType = item(3), .listener = [this] { ++calls; }}));
    auto flight = storeEffect({.resType = item(3), .parent = parent, .listener = [this] { ++calls; }});
    ms(100);
    // clean stops the flight without counting as an arrival, so the listener stays silent.
    // Removing the parent in the second half must have the same result.
    flight->clean();
    ms(1000);
    EXPECT_EQ(calls, 0);
    flight = storeEffect({.resType = item(3), .parent = parent, .listener = [this] { ++calls; }});
    ms(100);
    removeParentAndExpectNothingLeft("flight with its parent removed");
    EXPECT_EQ(calls, 0);
}

TEST_F(EffectsTest, TheGrindRevealsFlightIsTheSharedRewardFlight) {
    // The reveal is expected to build an ordinary ItemIcon under the given parent. The look is
    // taken at 100 ms, well inside the 500 ms flight.
    gameUi::animations().showAnimation({.itemlist = {2}, .time = 500, .parent = parent});
    ms(100);
    ASSERT_GE(parent->numChildren(), 1);
    EXPECT_NE(dynamic_cast<gameUi::ItemIcon*>(parent->children().front().get()), nullptr);
    removeParentAndExpectNothingLeft("grid reveal");
}

TEST_F(EffectsTest, ARewardListShowsOneNoticePerRecordWithItsGain) {
    show_fly_item({.tempAddItem = std::vector<FlyItem>{{.ItemId = 1, .Num = 100}, {.ItemId = 2, .Num = 50}},
                   .group = parent,
                   .endListener = [this] { ++calls; },
                   .lastEndListener = [this] { order.push_back("last"); }});
    ms(100);
    EXPECT_TRUE(shows(*parent, "+100"));
    // 500 ms after the start both notices have been seen, yet endListener ran once for the two
    // records. lastEndListener comes later, after the notices are done.
    ms(400);
    EXPECT_TRUE(shows(*parent, "+50")) << "the second notice follows 350 ms later";
    EXPECT_EQ(calls, 1);
    ms(3000);
    EXPECT_EQ(order, std::vector<std::string>{"last"});
    removeParentAndExpectNothingLeft("reward notices");
}

TEST_F(EffectsTest, RecordsThatShowNothingOrOnlyATextSkipTheEndListener) {
    // The two listeners are independent. An EmptyEvent shows a text and reaches lastEndListener
    // but not endListener. A list with nothing but extraItem calls neither. A loss of 3 shows
    // nothing, calls endListener at once and leaves lastEndListener out.
    struct Case {
        std::vector<FlyItem> list;
        std::vector<FlyItem> extra;
        bool noUnlockTips;
        std::string_view text;  // empty: nothing shown
        int endCalls;
    } cases[] = {
        {{{.ItemId = 2, .Num = 0, .EmptyEvent = true}}, {}, false, "Found nothing", 0},
        {{}, {{.ItemId = 1, .Num = 5}}, false, "", 0},
        {{{.ItemId = 2, .Num = -3}}, {}, false, "", 1},
    };
    for (const auto& c : cases) {
        // Both records are fixture members and keep their contents between cases, so they are
        // reset before each one.
        calls = 0;
        order.clear();
        show_fly_item({.tempAddItem = c.list,
                       .extraItem = c.extra,
                       .group = parent,
                       .noUnlockTips = c.noUnlockTips,
                       .endListener = [this] { ++calls; },
                       .lastEndListener = [this] { order.push_back("last"); }});
        ms(100);
        if (c.text.empty())
            EXPECT_EQ(parent->numChildren(), 0);
        else
            EXPECT_TRUE(shows(*parent, c.text)) << c.text;
        EXPECT_EQ(calls, c.endCalls);
        ms(3000);
        EXPECT_EQ(order.size(), c.text.empty() ? 0u : 1u) << "the notice's own completion";
    }
    removeParentAndExpectNothingLeft("notices");
}

TEST_F(EffectsTest, TheSkillBandSweepsByItsSlantAndRemovesItself) {
    for (const double rotation : {0.0, -20.0}) {
        calls = 0;
        auto band = skillEffect({.rotation = rotation, .listener = [this] { ++calls; }});
        parent->insert(band.lock());
        // onComplete is separate from the listener option and both must fire. order is not cleared
        // between the two rotations, hence the two entries at the end, while calls starts from 0
        // each time.
        band->onComplete = [this] { order.push_back("complete"); };
        auto inner = band->imgGroup;
        EXPECT_EQ(inner->numChildren(), 8);
        // The two steps stop at 1690 ms, just before the band ends at about 1700 and is removed;
        // the position can only be read while it exists. The tolerances allow for the distance
        // still to go.
        ms(1700 - 50);
        ms(40);
        EXPECT_NEAR(inner->x, 5500, 150);
        // The sideways sweep of 5500 is tilted by the rotation: 5500 * tan(20 degrees) is about
        // 2002, upwards for -20.
        EXPECT_NEAR(inner->y, rotation == 0 ? 0 : -2002, 60);
        ms(100);
        EXPECT_FALSE(band.exists());
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(order.size(), 2u);
    removeParentAndExpectNothingLeft("skill band");
}

TEST_F(EffectsTest, AVolleyCallsItsListenerWhenItsLastShotFires) {
    // Shots come 100 ms apart with the first at 0, so three shots end at 200 ms and four at 300
    // ms. The listener is checked 40 ms before the last shot and 20 ms after it, when all the
    // flashes are still on show.
    for (const auto& [level, flashes, lastMs] : {std::tuple{1, 3, 200}, {20, 4, 300}}) {
        calls = 0;
        cannonFireAnimation({.parent = parent, .cLv = level, .listener = [this] { ++calls; }});
        ms(lastMs - 40);
        EXPECT_EQ(calls, 0) << level;
        ms(60);
        EXPECT_EQ(calls, 1) << level;
        EXPECT_EQ(parent->numChildren(), flashes);
        ms(800);
        EXPECT_EQ(parent->numChildren(), 0) << "the flashes remove themselves";
    }
    // calls still holds 1 from the last loop pass and is not reset. Ending at 1 therefore means
    // this interrupted volley added nothing.
    cannonFireAnimation({.parent = parent, .cLv = 1, .listener = [this] { ++calls; }});
    ms(20);
    removeParentAndExpectNothingLeft("volley whose parent went");
    EXPECT_EQ(calls, 1) << "the later shots of a removed parent stop quietly";
}

TEST_F(EffectsTest, FireballsCurveFromEitherHalfOfTheScreen) {
    // Pins exact results, compared without tolerance. The last case has equal x values and still
    // yields a control point at 256, left of both, so such a shot bends instead of flying straight
    // up.
    EXPECT_EQ(fireballControlPoint(100, 375), (Vec2{173.5, 256}));
    EXPECT_EQ(fireballControlPoint(650, 375), (Vec2{412.5, 257}));
    EXPECT_EQ(fireballControlPoint(375, 375), (Vec2{256, 256}));
}

// The blocker guards the time up to the first hit only. For the last fireball finishListener runs
// before midlistener, so the expected order ends with "mid"; code in finishListener cannot rely on
// the last mid call having happened.
TEST_F(EffectsTest, BossFireballsHoldTheBlockerUntilTheFirstHitAndFinishAtTheLast) {
    globalBossFightEffect({.parent = parent,
                           .ourPos = {{100, 1000}, {650, 1000}},
                           .enemyPos = {375, 300},
                           .attackPos = std::vector<Vec2>{{300, 320}, {450, 320}},
                           .isNotShowDamage = true,
                           .midlistener = [this] { order.push_back("mid"); },
                           .finishListener = [this] { order.push_back("finish"); }});
    ms(100);
    EXPECT_TRUE(blocked());
    ms(500);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(order, (std::vector<std::string>{"mid", "finish", "mid"}));
    removeParentAndExpectNothingLeft("fireballs");
}

TEST_F(EffectsTest, TheDamageNumberRisesFromTheBossBeforeTheHitFinishes) {
    globalBossFightEffect(
        {.parent = parent, .ourPos = {{100, 1000}}, .enemyPos = {375, 300}, .damage = "1250", .finishListener = [this] {
             ++calls;
         }});
    // Both hits without a number were over within 600 ms. With damage given, the finish waits for
    // the rising number: still silent at 700 ms, called by 1600 ms.
    ms(700);
    EXPECT_EQ(calls, 0);
    ms(900);
    EXPECT_EQ(calls, 1);
    removeParentAndExpectNothingLeft("damage number");
}

TEST_F(EffectsTest, FireballsRemovedWithTheirParentReleaseTheBlocker) {
    globalBossFightEffect(
        {.parent = parent, .ourPos = {{100, 1000}, {650, 1000}}, .enemyPos = {375, 300}, .finishListener = [this] {
             ++calls;
         }});
    ms(100);
    EXPECT_TRUE(blocked());
    // The first hit normally lifts the blocker, and here it does not come. The cleanup has to lift
    // it instead, or the player could touch nothing afterwards; the helper checks exactly that.
    removeParentAndExpectNothingLeft("fireballs cut short");
    EXPECT_EQ(calls, 0);
}

TEST_F(EffectsTest, TheBoatFireballFallsAndHitsUnlessItIsGone) {
    // enemyPos is a single number here, not a point as for the boss fireballs.
    globalBossBoatEffect(
        {.parent = parent, .ourPos = {375, 900}, .enemyPos = 400, .finishListener = [this] { ++calls; }});
    ms(750);
    EXPECT_EQ(calls, 1);
    globalBossBoatEffect(
        {.parent = parent, .ourPos = {375, 900}, .enemyPos = 400, .finishListener = [this] { ++calls; }});
    ms(100);
    removeParentAndExpectNothingLeft("boat fireball");
    // The count stays at the 1 of the first fireball, so the one removed after 100 ms reported no
    // hit.
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, TheAnnouncementShowsItsTextAndCleansAway) {
    for (const int typ : {1, 2, 3, 4}) {
        auto a = instanceGlobalEffect({.typ = typ});
        parent->insert(a.lock());
        ms(1200);
        EXPECT_TRUE(shows(*a, text("Tools_Animations_InstanceGlobalEffect01"))) << typ;
        EXPECT_DOUBLE_EQ(a->textLayer->alpha, 1);
        EXPECT_DOUBLE_EQ(a->figureLayer->alpha, 1);
        // clean has to remove the announcement by itself while the parent stays; the next typ then
        // starts under an empty parent.
        a->clean();
        EXPECT_FALSE(a.exists());
        expectNothingLeft("announcement");
    }
    removeParentAndExpectNothingLeft("announcements");
}

// The announcement's words stand at the left in a left-to-right language and, on a screen that mirrors itself as a
// whole, at the right in Arabic; either way on the screen and reading as written. In Arabic they ran off the right
// edge, their end set at 40 from it.
TEST_F(EffectsTest, TheAnnouncementsWordsStayOnTheScreenInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        // The holder is made after the restart so that it belongs to the screen of the language
        // just loaded. It is mirrored before the announcement goes in, which leaves the
        // announcement to cope with a parent that is already turned.
        auto holder = platform::create<platform::Group>(platform::Parent(screen));
        frame::reverseUI::reverseUI(*holder);  // as the screens that announce do
        auto a = instanceGlobalEffect({.typ = 2});
        holder->insert(a.lock());
        ms(1200);
        // Filled by a depth-first walk in which a later match replaces an earlier one, so it ends
        // on the last non-empty text. The walk is a std::function because a plain lambda cannot
        // call itself by name.
        const platform::Text* words = nullptr;
        const std::function<void(const platform::Object&)> find = [&](const platform::Object& o) {
            if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && !t->text().empty()) words = t;
            if (const auto* g = dynamic_cast<const platform::Group*>(&o))
                for (const auto& c : g->children()) find(*c);
        };
        find(*a->textLayer);
        ASSERT_NE(words, nullptr) << lang;
        const Rect box = words->contentBounds();
        EXPECT_GE(box.xMin, 0) << lang;
        EXPECT_LE(box.xMax, toolkit::ui().SCREEN_W()) << lang;
        const bool rightToLeft = std::string(lang) == "ar";
        // Left or right is judged by where the words begin, with 100 units of slack: on a screen
        // 750 wide the border is 275.
        EXPECT_EQ(box.xMin > toolkit::ui().HALF_W() - 100, rightToLeft) << lang << ": on the reading side";
        // Multiplies the horizontal scales from the text up to the root. Two mirrorings cancel, -1
        // * -1 = 1, and the words read normally; an odd number leaves a negative product and
        // mirrored letters, which the bounds alone would not show.
        double scale = words->xScale;
        for (const platform::Group* g = words->parent(); g; g = g->parent()) scale *= g->xScale;
        EXPECT_GT(scale, 0) << lang << ": reads as written";
        holder.remove();
        ms(100);
    }
}

}  // namespace
}  // namespace ost::gameUI::test
