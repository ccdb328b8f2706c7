/*
 * Runs EventManager through a fixture whose listeners write to one shared `calls` vector, which
 * records who ran and in what order. Every registration names an owner: `Owner::forever()` where
 * the listener should last as long as the bus, or the owner of a Lifetime where it should end
 * earlier. Events go out by name, with or without a typed payload, and several tests remove, add
 * or clean while a dispatch is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/event/eventManager.hpp"

namespace ost::frame {
namespace {

struct LoginEvent : Event {
    int rid = 0;
};

struct BusTest : testing::Test {
    EventManager bus;
    std::vector<std::string> calls;
    auto record(std::string what) {
        // Holds its own copy of the text and the fixture's address, so the fixture has to be alive
        // whenever the listener runs.
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(BusTest, OrderCountsAndRemoval) {
    bus.addEventListener("x", record("A"), Owner::forever());
    const Token b = bus.addEventListener("x", record("B"), Owner::forever());
    // The number after the owner limits the calls. C2 runs in the first two dispatches and is gone
    // in the third; A, which gives no number, runs in all three like Z.
    bus.addEventListener("x", record("C2"), Owner::forever(), 2);
    bus.addEventListener("x", record("Z"), Owner::forever(), 0);  // 0 means every time
    bus.dispatchEvent("x");
    bus.removeEventListener("x", b);
    bus.dispatchEvent("x");
    bus.dispatchEvent("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C2", "Z", "A", "C2", "Z", "A", "Z"}));
    EXPECT_EQ(bus.count("x"), 2u);
    // Removal reports whether something was taken out: a token already used and an event name
    // never registered both give false.
    EXPECT_FALSE(bus.removeEventListener("x", b));
    EXPECT_FALSE(bus.removeEventListener("none", b));
    bus.dispatchEvent("none");  // no listeners: nothing happens
}

TEST_F(BusTest, TypedPayloadIsSharedAndNamed) {
    std::vector<int> seen;
    bus.addEventListener<LoginEvent>(
        "__login",
        [&](LoginEvent& e) {
            EXPECT_EQ(e.name, "__login");
            seen.push_back(e.rid);
            // The payload goes by reference from one listener to the next, so the 7 set by the
            // caller is seen first and this 9 second. The name written below is not passed on, as
            // the second listener checks.
            e.rid = 9;
            e.name = "changed";
        },
        Owner::forever());
    bus.addEventListener<LoginEvent>(
        "__login",
        [&](LoginEvent& e) {
            EXPECT_EQ(e.name, "__login");
            seen.push_back(e.rid);
        },
        Owner::forever());
    bus.addEventListener<LoginEvent>(
        "other", [&](LoginEvent&) { seen.push_back(-1); }, Owner::forever());
    LoginEvent e;
    e.rid = 7;
    bus.dispatchEvent("__login", e);
    // Had this reached the listener of `other`, a -1 would follow 7 and 9 in `seen`.
    bus.dispatchEvent("other");  // a bare payload does not reach a typed listener
    EXPECT_EQ(seen, (std::vector<int>{7, 9}));
}

TEST_F(BusTest, ChangesDuringDispatch) {
    Token second;
    bus.addEventListener(
        "x",
        [&] {
            calls.push_back("first");
            // The token is read when the listener runs, not when it is registered, so the
            // assignment further down is in time. `second` is still waiting its turn in this
            // dispatch and must be skipped, and `added` must not join it.
            bus.removeEventListener("x", second);
            bus.addEventListener("x", record("added"), Owner::forever());
        },
        Owner::forever());
    second = bus.addEventListener("x", record("second"), Owner::forever());
    bus.dispatchEvent("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    bus.addEventListener(
        "once",
        [&] {
            calls.push_back("once");
            // If a listener with a limit of 1 were taken off after its call instead of before,
            // this nested dispatch would call it again without end.
            bus.dispatchEvent("once");  // already gone from the list while it runs
        },
        Owner::forever(), 1);
    bus.dispatchEvent("once");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

TEST_F(BusTest, CleanKeepsSystemEventsAndSurvivesCleanFromListener) {
    bus.addEventListener("__login", record("login"), Owner::forever());
    bus.addEventListener("__logout", record("logout"), Owner::forever());
    bus.addEventListener("updateRedBall", record("red"), Owner::forever());
    // Without an argument the clean keeps `__login` and `__logout` and drops `updateRedBall`.
    bus.clean();
    bus.dispatchEvent("__login");
    bus.dispatchEvent("__logout");
    bus.dispatchEvent("updateRedBall");
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "logout"}));
    bus.addEventListener(
        "__login", [&] { bus.clean(true); }, Owner::forever());
    bus.addEventListener("__login", record("after clean"), Owner::forever());
    bus.dispatchEvent("__login");  // the clean from inside frees nothing that is being walked
    bus.dispatchEvent("__logout");
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "logout", "login"}));
}

TEST_F(BusTest, ListenerEndsWithItsOwner) {
    auto life = std::make_unique<Lifetime>();
    bus.addEventListener("x", record("owned"), life->owner());
    bus.dispatchEvent("x");
    // Ending the Lifetime is enough to silence the listener; no token is kept and no removal is
    // called.
    life.reset();
    bus.dispatchEvent("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"owned"}));
}

}  // namespace
}  // namespace ost::frame
