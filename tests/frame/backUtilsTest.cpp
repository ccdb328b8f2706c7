#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/utils/backUtils.hpp"
#include "platform/display/object.hpp"
#include "platform/display/stage.hpp"

namespace ost::frame {
namespace {

struct BackTest : testing::Test {
    BackUtils stack;
    std::vector<std::string> calls;
    Token push(std::string name, Owner owner = Owner::forever()) {
        return stack.addEvent([this, name] { calls.push_back(name); }, std::move(owner));
    }
};

TEST_F(BackTest, TopIsCalledAndStays) {
    push("A");
    const Token b = push("B");
    EXPECT_TRUE(stack.onBack());
    EXPECT_TRUE(stack.onBack());
    stack.removeEvent(b);
    stack.doEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "B", "A"}));
}

TEST_F(BackTest, RemovalAnywhereAndReAdding) {
    const Token a = push("A");
    const Token b = push("B");
    EXPECT_TRUE(stack.addEvent(a));  // A moves to the top
    EXPECT_EQ(stack.getTailListener(), a);
    stack.removeEvent(a);
    EXPECT_EQ(stack.getTailListener(), b);
    stack.removeEvent(b);
    EXPECT_TRUE(stack.judgeIsEmpty());
    EXPECT_FALSE(stack.addEvent(a));
    stack.removeEvent(a);  // not on the stack: nothing
    EXPECT_FALSE(stack.onBack());
    EXPECT_TRUE(calls.empty());
}

TEST_F(BackTest, DisabledSwallowsOnlyWhileHoldingAnEntry) {
    push("A");
    stack.disableBack();
    EXPECT_TRUE(stack.onBack());
    EXPECT_TRUE(calls.empty());
    stack.clean();
    EXPECT_TRUE(stack.isForbidden());  // clean keeps the flag
    EXPECT_FALSE(stack.onBack());      // empty: the caller opens its exit flow
    EXPECT_FALSE(stack.getTailListener());
    push("B");
    stack.enableBack();
    stack.doEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(BackTest, EndedOwnerAndSelfRemoval) {
    push("A");
    auto life = std::make_unique<Lifetime>();
    push("popup", life->owner());
    life.reset();
    Token self;
    self = stack.addEvent(
        [&] {
            calls.push_back("self");
            stack.removeEvent(self);
        },
        Owner::forever());
    stack.doEvent();
    stack.doEvent();
    stack.removeTail();
    EXPECT_TRUE(stack.judgeIsEmpty());
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "A"}));
}

// A view that turns the key off for a step of its own gives it back when it goes before the step ends.
TEST_F(BackTest, AHoldEndsWithItsStepOrItsView) {
    platform::Stage stage;
    auto removedEarly = platform::create<platform::Group>(stage);
    BackHold early;
    stack.holdBack(early, *removedEarly);
    EXPECT_TRUE(stack.isForbidden());
    removedEarly.remove();
    EXPECT_FALSE(stack.isForbidden()) << "the view went before its step ended";
    EXPECT_FALSE(early.held());

    auto finished = platform::create<platform::Group>(stage);
    BackHold step;
    stack.holdBack(step, *finished);
    stack.holdBack(step, *finished);  // held again: the first hold ends here and never turns the key on later
    EXPECT_TRUE(stack.isForbidden());
    step.release();
    EXPECT_FALSE(stack.isForbidden());
    stack.disableBack();  // someone else's lock, after the step ended
    step.release();
    finished.remove();
    EXPECT_TRUE(stack.isForbidden()) << "an ended hold turns nothing on again";
}

TEST(BackHoldTest, AViewThatOutlivesTheStackReleasesNothing) {
    platform::Stage stage;
    auto view = platform::create<platform::Group>(stage);
    auto stack = std::make_unique<BackUtils>();
    BackHold hold;
    stack->holdBack(hold, *view);
    stack.reset();
    view.remove();  // would write into the freed stack
    EXPECT_FALSE(hold.held());
}

}  // namespace
}  // namespace ost::frame
