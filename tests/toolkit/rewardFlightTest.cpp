/*
 * Runs reward showers, resource spills and flying text notices frame by frame and checks where
 * their objects are, when they go and how often listeners are called. A fixed random source makes
 * counts and positions exact. A listener belongs to a whole shower or spill, not to each icon, and
 * removing a shower's parent or a waiting notice drops its listener uncalled. Notices made
 * together wait in a queue and show one after another. Most tests end with expectNothingLeft,
 * after enough time for the effects to run out.
 */
#include "effectsFixture.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::test {
namespace {

// Random draws always give the middle of their range, so the shower's count and spread are known.
class RewardFlight : public EffectsFixture {
protected:
    // The middle is taken with integer division, so a draw from 5 to 10 gives 7. The picture
    // callback reaches itemImages through this, and that counter is initialised after this member,
    // so the callback must not run while Animations is being constructed.
    Animations mid{{.stage = stage,
                    .scheduler = scheduler,
                    .root = root,
                    .random = [](int lo, int hi) { return lo + (hi - lo) / 2; },
                    .itemImage = [this](std::int64_t id) -> ObjectRef {
                        ++itemImages;
                        auto pic = platform::create<platform::Rectangle>(stage, 80.0, 80.0);
                        // The name carries the id, so a test can tell which item was asked for.
                        pic->name = "item " + std::to_string(id);
                        return pic;
                    }}};
    int itemImages = 0;
};

TEST_F(RewardFlight, IconsFlyAlongTheirCurvesIntoTheBar) {
    const Vec2 bar{600, 40};
    auto parent = platform::create<platform::Group>(screen);
    int landed = 0;
    mid.getResAward1({.startX = 375,
                      .startY = 900,
                      .resType = 2,
                      .flyToX = bar.x,
                      .flytoY = bar.y,
                      .parent = parent,
                      .flyListener = [&] { ++landed; }});
    frame();
    // Icons are added one a frame, so after a single frame the parent holds just the first.
    ASSERT_EQ(parent->numChildren(), 1);
    // A reference can be asked whether the icon still exists after it lands and is removed; a
    // plain pointer could not.
    ObjectRef first(parent->children()[0]);
    const Vec2 start{first->x, first->y};
    EXPECT_EQ(start, (Vec2{375, 900}));  // the middle of the spread is no offset
    // Watch the first icon: still while it fades in and waits, then on its curve a step a frame.
    std::vector<Vec2> path;
    // The limit of 120 frames ends the loop even if the icon never lands. Existence is tested
    // again after frame(), because that call may remove the icon.
    for (int i = 0; i < 120 && first.exists(); ++i) {
        frame();
        if (first.exists() && (first->x != start.x || first->y != start.y)) path.push_back({first->x, first->y});
    }
    ASSERT_EQ(path.size(), 17u);  // 18 steps, the last one lands and removes the icon
    const Vec2 d = bar - start;
    // The inner points are fractions of the way from start to bar. Here d is (225, -860), so the
    // second point is (375 + 90, 900 - 86) = (465, 814). The bar stands twice at the end, which
    // brings the curve's speed down to zero as the icon arrives.
    const std::vector<ControlPoint> curve{start,
                                          {start.x + 0.4 * d.x, start.y + 0.1 * d.y},
                                          {start.x + 0.9 * d.x, start.y + 0.3 * d.y},
                                          {start.x + d.x, start.y + 0.7 * d.y},
                                          bar,
                                          bar};
    for (std::size_t k = 0; k < path.size(); ++k) {
        // The first recorded position is already one step along, at 1/18, and the last of the 17
        // is at 17/18.
        const Vec2 want = bezierCurveN(curve, double(k + 1) / 18);
        EXPECT_NEAR(path[k].x, want.x, 1e-9) << k;
        EXPECT_NEAR(path[k].y, want.y, 1e-9) << k;
    }
    wait(2000);
    // The listener is called once for the whole shower, not once per icon.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(parent->numChildren(), 0);  // 22 icons made, all landed and gone
    expectNothingLeft("shower");
}

TEST_F(RewardFlight, ARemovedParentStopsTheShowerWithoutItsListener) {
    auto parent = platform::create<platform::Group>(screen);
    int landed = 0;
    mid.getResAward1({.parent = parent, .flyListener = [&] { ++landed; }});
    frames(5);
    EXPECT_EQ(parent->numChildren(), 5);
    // The parent goes while the shower is still adding icons, so both the icons in flight and
    // those yet to come have to be given up.
    parent.remove();
    wait(2000);
    EXPECT_EQ(landed, 0);
    expectNothingLeft("shower without parent");
}

TEST_F(RewardFlight, SpillsResourcesOrOneItemAndFadesThemOut) {
    auto parent = platform::create<platform::Group>(screen);
    int done = 0;
    mid.punishAward({.startX = 300, .startY = 300, .resType = 3, .parent = parent, .listener = [&] { ++done; }});
    frames(12);
    EXPECT_EQ(parent->numChildren(), 7);                            // 5 to 10
    for (auto& icon : parent->children()) EXPECT_GT(icon->y, 300);  // they drop below the start
    wait(1500);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(parent->numChildren(), 0);

    // A resType of 501 is shown as one item whose picture comes from itemImage, drawn at half
    // size. The count of 1 below also proves that the spill with resType 3 did not ask for such a
    // picture.
    mid.punishAward({.resType = 501, .parent = parent, .listener = [&] { ++done; }});
    frames(3);
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->children()[0]->name, "item 501");
    EXPECT_DOUBLE_EQ(parent->children()[0]->xScale, 0.5);
    wait(1500);
    EXPECT_EQ(itemImages, 1);
    EXPECT_EQ(done, 2);
    expectNothingLeft("spill");
}

TEST_F(RewardFlight, NoticesQueueAndRiseAway) {
    std::vector<std::string> sounds;
    Animations lib{{.stage = stage,
                    .scheduler = scheduler,
                    .root = root,
                    .playSound = [&](std::string_view, std::string_view name) { sounds.emplace_back(name); }}};
    int done = 0;
    std::vector<platform::Ref<platform::Group>> notices;
    for (int i = 0; i < 3; ++i)
        notices.push_back(lib.show_fly_text({.text = "Silver +100", .group = screen, .listener = [&] { ++done; }}));
    EXPECT_EQ(lib.formerFlyItemNum(), 3);
    // exists() is tested first because a notice that has risen away is removed and can no longer
    // be read.
    auto visible = [&] {
        int n = 0;
        for (auto& note : notices) n += note.exists() && note->isVisible;
        return n;
    };
    frame();
    EXPECT_EQ(visible(), 1);
    // The second notice is still hidden after this wait and visible 40 ms later, so the gap
    // between notices is a little over 300 ms.
    wait(300);
    EXPECT_EQ(visible(), 1);
    wait(40);
    EXPECT_EQ(visible(), 2);
    wait(350);
    EXPECT_EQ(visible(), 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"get_hf", "get_hf", "get_hf"}));
    // Measured just after the third notice appears, before it has risen from its start point.
    const Rect band = notices[2]->contentBounds();  // the band, icon and text stand centred on the start point
    EXPECT_NEAR(band.center().x, 375, 1e-6);
    EXPECT_NEAR(band.center().y, 667, 1e-6);
    wait(300);  // the first has grown and risen away; the second is on its way up
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(notices[0].exists());
    // y grows downwards, so a rising notice has a y below 667; this one is between 50 and 200
    // above its start.
    EXPECT_LT(notices[1]->y, 667 - 50);
    EXPECT_GT(notices[1]->y, 667 - 200);
    wait(800);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(lib.formerFlyItemNum(), 0);
    expectNothingLeft("notices");
}

TEST_F(RewardFlight, ANoticeInAMirroredScreenKeepsItsTextReadable) {
    Animations lib{{.stage = stage, .scheduler = scheduler, .root = root}};
    auto mirrored = platform::create<platform::Group>(screen);
    mirrored->x = 750, mirrored->xScale = -1;  // a right-to-left screen's root
    for (const auto& parent : {mirrored, screen}) {
        auto notice = lib.show_fly_text({.text = "+100", .group = parent});
        // child() counts from 1, so numChildren() is the index of the last child: the row in the
        // notice, then the label in the row.
        auto* row = dynamic_cast<platform::Group*>(notice->child(notice->numChildren()));
        ASSERT_NE(row, nullptr);
        auto* label = row->child(row->numChildren());
        // A mirrored parent makes the determinant negative, so the label needs a second flip to
        // bring it back above zero. The plain screen is tried as well, since flipping there would
        // turn the text backwards.
        EXPECT_GT(label->contentTransform().determinant(), 0) << "the text reads backwards";
    }
}

TEST_F(RewardFlight, ANoticeRemovedBeforeItShowsLeavesTheQueueQuietly) {
    int sounds = 0, done = 0;
    Animations lib{
        {.stage = stage, .scheduler = scheduler, .root = root, .playSound = [&](std::string_view, std::string_view) {
             ++sounds;
         }}};
    lib.show_fly_text({.text = "first"});
    auto second = lib.show_fly_text({.text = "second", .itemId = 1001, .listener = [&] { ++done; }});
    ASSERT_EQ(second.as<platform::Group>()->numChildren(), 3);  // two band halves and the row
    auto* row = dynamic_cast<platform::Group*>(second->child(3));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->numChildren(), 1);  // an item id without a picture path: the text alone
    second.remove();
    // The count drops as soon as the notice is removed, with no frame in between. The first notice
    // still plays its sound and leaves the queue in its turn.
    EXPECT_EQ(lib.formerFlyItemNum(), 1);
    wait(2000);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(lib.formerFlyItemNum(), 0);
}

}  // namespace
}  // namespace ost::toolkit::test
