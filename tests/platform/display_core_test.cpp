/*
 * Exercises the tree of display objects under a Stage. create puts a new object under a stage's
 * root or a group and returns a Ref, a handle that may outlive the object. Removal takes effect at
 * once for the whole subtree, while the memory stays until endFrame, so the tests look at the two
 * moments separately. The rest covers sizes and coordinates, which are worked out from an object's
 * children and parents.
 */
#include <gtest/gtest.h>

#include "platform/display/object.hpp"

namespace ost::platform {
namespace {

// A leaf with a given size, standing in for pictures.
class CoreBox : public Object {
public:
    // The size has a default so that create can also be called without one.
    explicit CoreBox(Stage& s, Size sz = {}) : Object(s) { size_ = sz; }
};

TEST(DisplayTree, NewObjectsStandOnTopOfTheStageUntilInserted) {
    Stage stage;
    auto a = create<CoreBox>(stage, Size{10, 10});
    auto b = create<CoreBox>(stage, Size{10, 10});
    EXPECT_EQ(a->parent(), &stage.root());
    // Indices count from 1 at the back: a is 1, b is 2.
    EXPECT_EQ(b->index(), 2);

    auto g = create<Group>(stage);
    g->insert(a.lock());
    EXPECT_EQ(a->parent(), g.get());
    EXPECT_EQ(stage.root().numChildren(), 2);  // b and g; a moved
    a->toBack();
    // a is the only child of g, so the back is also index 1.
    EXPECT_EQ(a->index(), 1);
}

TEST(DisplayTree, RefToRemovedObjectAbsorbsWritesAndReadsDefaults) {
    Stage stage;
    auto a = create<CoreBox>(stage, Size{10, 20});
    a->x = 5;
    a.remove();
    a.remove();  // twice is harmless
    EXPECT_FALSE(a.exists());
    a->x = 42;
    // The 42 written through the dead Ref is not kept; the next read gives the default again.
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->width(), 0);
}

TEST(DisplayTree, RemovalNotifiesEveryDescendantAndEndsTheirOwners) {
    Stage stage;
    auto outer = create<Group>(stage);
    auto inner = create<Group>(outer);
    auto leaf = create<CoreBox>(inner);
    std::vector<std::string> heard;
    for (auto [ref, name] : {std::pair<Ref<Object>, const char*>{outer, "outer"}, {inner, "inner"}, {leaf, "leaf"}})
        ref->onFinalize([&heard, n = std::string(name)] { heard.push_back(n); });
    const Owner leafOwner = leaf->owner();
    outer.remove();
    // Children are told before their parents, so a group's callback runs after those of its
    // contents.
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "inner", "outer"}));
    EXPECT_FALSE(leafOwner.alive());
    EXPECT_FALSE(leaf.exists());
    // Memory lives until the end of the frame, then goes.
    EXPECT_FALSE(leaf.weak().expired());
    stage.endFrame();
    EXPECT_TRUE(leaf.weak().expired());
}

TEST(DisplayTree, ObjectCreatedUnderARemovedGroupIsRemoved) {
    Stage stage;
    auto g = create<Group>(stage);
    g.remove();
    auto late = create<CoreBox>(g, Size{1, 1});
    EXPECT_FALSE(late.exists());
}

TEST(DisplayTree, StageEndsCleanlyAfterItsRootWasRemoved) {
    // Declared outside the block, because the callback refers to it and the stage is destroyed at
    // the inner brace.
    int finalized = 0;
    {
        Stage stage;
        auto g = create<Group>(stage);
        create<CoreBox>(g, Size{1, 1})->onFinalize([&] { ++finalized; });
        stage.root().removeSelf();
        EXPECT_EQ(finalized, 1);
    }  // must not hang or touch freed memory
    EXPECT_EQ(finalized, 1);
}

TEST(DisplayTree, GroupSizeIsTheLiveUnionOfItsChildren) {
    Stage stage;
    auto g = create<Group>(stage);
    auto a = create<CoreBox>(g, Size{100, 50});  // centred at 0,0: -50..50, -25..25
    auto b = create<CoreBox>(g, Size{10, 10});
    b->x = 100;  // 95..105
    // From -50 to 105 across; b's -5..5 in height lies within a's -25..25.
    EXPECT_EQ(g->width(), 155);
    EXPECT_EQ(g->height(), 50);
    b.remove();
    EXPECT_EQ(g->width(), 100);
}

TEST(DisplayTree, AnchorChildrenMovesTheContent) {
    Stage stage;
    auto g = create<Group>(stage);
    create<CoreBox>(g, Size{100, 50});
    g->anchorChildren = true;
    g->anchorX = 0;
    g->anchorY = 0;
    // The box covered -50..50 by -25..25; an anchor of 0, 0 moves its minimum corner to the
    // group's origin.
    const Rect r = g->contentBounds();
    EXPECT_DOUBLE_EQ(r.xMin, 0);
    EXPECT_DOUBLE_EQ(r.yMin, 0);
}

TEST(DisplayTree, ContentCoordinatesFollowScaleRotationAndMirroring) {
    Stage stage;
    auto g = create<Group>(stage);
    g->x = 100;
    g->xScale = -1;
    auto a = create<CoreBox>(g, Size{10, 10});
    a->x = 20;
    const Vec2 p = a->localToContent({0, 0});
    // Mirroring turns the 20 into -20, and the group's own 100 makes it 80.
    EXPECT_DOUBLE_EQ(p.x, 80);
    const Vec2 back = a->contentToLocal(p);
    EXPECT_NEAR(back.x, 0, 1e-9);
    g->rotation = 90;
    g->xScale = 1;
    // A quarter turn takes (20, 0) to (0, 20), near enough for sines and cosines.
    EXPECT_NEAR(a->localToContent({0, 0}).y, 20, 1e-9);
}

TEST(DisplayTree, ObjectMayRemoveItsParentFromItsOwnTouchListener) {
    Stage stage;
    auto g = create<Group>(stage);
    auto a = create<CoreBox>(g, Size{10, 10});
    int calls = 0;
    a->addTouch([&](const TouchEvent&) {
        ++calls;
        g.remove();
        return false;
    });
    a->addTouch([&](const TouchEvent&) {
        ++calls;
        return false;
    });
    // Both listeners return false, so the true can only come from the removal.
    EXPECT_TRUE(a.lock()->dispatchTouch({}));  // removal consumes
    EXPECT_EQ(calls, 1);
    stage.endFrame();
}

TEST(DisplayTree, ViewStateLivesAndDiesWithItsObject) {
    struct Counter {
        int* dead;
        explicit Counter(int* d) : dead(d) {}
        ~Counter() { ++*dead; }
    };
    Stage stage;
    int dead = 0;
    auto g = create<Group>(stage);
    g->state<Counter>(&dead);
    // The first call builds the state; later ones return that same object and build nothing new.
    EXPECT_EQ(&g->state<Counter>(&dead), &g->state<Counter>(&dead));
    g.remove();
    // The state goes with the removal itself, without waiting for endFrame.
    EXPECT_EQ(dead, 1);
}

}  // namespace
}  // namespace ost::platform
