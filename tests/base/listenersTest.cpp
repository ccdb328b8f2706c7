/*
 * Exercises listener lists, callbacks and the lifetimes that end them. A listener or callback is
 * registered with an owner; once that owner's lifetime ends, it is no longer called and no longer
 * counts. Much of the weight lies on re-entrancy: listeners add, remove, clear, dispatch again,
 * throw, or destroy what is running them. Counters and recorded sequences show which calls took
 * place and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "base/callback.hpp"
#include "base/lifetime.hpp"
#include "base/listeners.hpp"

namespace ost::test {

TEST(Listeners, CalledInOrderWithArguments) {
    ListenerList<int> list;
    std::vector<int> seen;
    list.add([&](int v) { seen.push_back(v); }, Owner::forever());
    list.add([&](int v) { seen.push_back(v * 10); }, Owner::forever());
    list.dispatch(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_EQ(list.size(), 2u);
}

TEST(Listeners, ChangesDuringDispatch) {
    ListenerList<> list;
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference; the token is assigned
    // only after the second listener has been added, before the dispatch uses it.
    Token second;
    list.add(
        [&] {
            seen.push_back("first");
            list.add([&] { seen.push_back("added"); }, Owner::forever());
            list.remove(second);
        },
        Owner::forever());
    second = list.add([&] { seen.push_back("second"); }, Owner::forever());
    list.dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));  // added one waits, removed one is not called
    seen.clear();
    list.dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
    // The token was used up by the removal during the first dispatch, so a repeated removal
    // reports false.
    EXPECT_FALSE(list.remove(second));

    // Clearing from inside stops the rest of the walk.
    ListenerList<> other;
    int calls = 0;
    other.add([&] { other.clear(); }, Owner::forever());
    other.add([&] { ++calls; }, Owner::forever());
    other.dispatch();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(other.empty());
}

TEST(Listeners, OwnerDeathDropsAndTimesLimit) {
    ListenerList<> list;
    int owned = 0, once = 0, twice = 0;
    auto life = std::make_unique<Lifetime>();
    list.add([&] { ++owned; }, life->owner());
    list.add([&] { ++once; }, Owner::forever(), 1);
    list.add([&] { ++twice; }, Owner::forever(), 2);
    list.dispatch();
    life.reset();
    // One of three remains: the first lost its owner, the second spent its single call, and the
    // third has one of its two calls left.
    EXPECT_EQ(list.size(), 1u);
    list.dispatch();
    list.dispatch();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(twice, 2);
    EXPECT_TRUE(list.empty());

    // A listener that ends its own owner, or re-enters the list, is still called once.
    ListenerList<> nested;
    Lifetime self;
    int inner = 0;
    nested.add(
        [&] {
            // The owner ends before the nested dispatch, and the limit of one is already taken by
            // the running call, so the inner walk finds nothing to call and the recursion stops.
            self.end();
            nested.dispatch();
            ++inner;
        },
        self.owner(), 1);
    nested.dispatch();
    EXPECT_EQ(inner, 1);
}

TEST(Listeners, ThrowingListenerLeavesListUsable) {
    ListenerList<> list;
    int calls = 0;
    const Token bad = list.add([] { throw std::runtime_error("boom"); }, Owner::forever());
    list.add([&] { ++calls; }, Owner::forever());
    // The exception leaves dispatch and cuts the walk short, so the counter is still 0 here; the
    // dispatch after the removal brings it to 1.
    EXPECT_THROW(list.dispatch(), std::runtime_error);
    EXPECT_TRUE(list.remove(bad));
    list.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.size(), 1u);
}

TEST(Listeners, EachCallReachesTheSameListenerWithItsState) {
    ListenerList<> list;
    std::vector<int> seen;
    // The counter lives inside the closure, so 1 then 2 shows that dispatch runs the stored
    // listener and not a fresh copy of it.
    list.add([&seen, n = 0]() mutable { seen.push_back(++n); }, Owner::forever());
    list.dispatch();
    list.dispatch();
    Callback<> counted([&seen, n = 10]() mutable { seen.push_back(++n); }, Owner::forever());
    // Copies share one closure and its state: the original gives 11 and the copy continues with 12
    // instead of repeating 11.
    const Callback<> copy = counted;
    counted();
    copy();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 11, 12}));
}

TEST(Lifetime, EndCallbacksAndTokens) {
    std::vector<int> order;
    // Declared outside the block so that it outlives the lifetime and can be asked about it
    // afterwards.
    Owner token = Owner::forever();
    {
        Lifetime life;
        token = life.owner();
        EXPECT_TRUE(token.alive());
        EXPECT_FALSE(token.isForever());
        token.onEnd([&] { order.push_back(1); });
        // The value 99 must never show up in the order, since this callback is cancelled before
        // the lifetime ends.
        const auto cancelled = token.onEnd([&] { order.push_back(99); });
        token.onEnd([&] {
            order.push_back(token.alive() ? -2 : 2);  // tokens are dead before the callbacks run
        });
        token.cancelOnEnd(cancelled);
        EXPECT_EQ(token, life.owner());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(token.alive());
    token.onEnd([&] { order.push_back(3); });  // already ended: runs at once
    EXPECT_EQ(order.back(), 3);

    Lifetime twice;
    int ends = 0;
    twice.owner().onEnd([&] { ++ends; });
    twice.end();
    // Ending again has no effect; the callbacks do not run a second time.
    twice.end();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(twice.alive());
}

TEST(Lifetime, ForeverOwner) {
    const Owner forever = Owner::forever();
    EXPECT_TRUE(forever.alive());
    EXPECT_TRUE(forever.isForever());
    bool ran = false;
    // This owner never ends, so the callback is not run and the returned id is 0.
    EXPECT_EQ(forever.onEnd([&] { ran = true; }), 0u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(forever, Owner::forever());
    Lifetime life;
    EXPECT_FALSE(forever == life.owner());
}

TEST(Callback, SkipsDeadOwnerAndSurvivesCopies) {
    int calls = 0;
    auto life = std::make_unique<Lifetime>();
    Callback<int> cb([&](int n) { calls += n; }, life->owner());
    Callback<int> copy = cb;  // a copy keeps the owner instead of wrapping the callback
    EXPECT_FALSE(copy.owner().isForever());
    copy(2);
    EXPECT_EQ(calls, 2);
    life.reset();
    // A callback tests false once its owner is dead, and calling it then does nothing, as the
    // unchanged count of 2 shows.
    EXPECT_FALSE(cb);
    EXPECT_FALSE(copy);
    copy(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Callback<>());

    // The call may destroy the callback that runs it.
    auto holder = std::make_unique<Callback<>>();
    *holder = Callback<>(
        [&] {
            // The closure uses its captured reference to the counter after this reset, so the
            // running call must keep the closure alive until it returns.
            holder.reset();
            ++calls;
        },
        Owner::forever());
    (*holder)();
    EXPECT_EQ(calls, 3);
}

}  // namespace ost::test
