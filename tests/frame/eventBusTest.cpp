/*
 * Runs EventBus through a fixture whose listeners append a word to one shared `calls` vector, so a
 * single comparison shows both who ran and in what order. Listeners are added with `on`, reached
 * by `dispatch` under an event name, and end by token, by call limit, by `clean` or with the
 * Lifetime that owns them. Two tests also change the bus from inside a running listener, where the
 * walk over the list has to stay valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/event/eventBus.hpp"

namespace ost::frame {
namespace {

struct LoginEvent : Event {
    int rid = 0;
};

struct BusTest : testing::Test {
    EventBus bus;
    std::vector<std::string> calls;
    auto record(std::string what) {
        // The text is copied into the closure, but `calls` is reached through `this`, so the
        // listener must not outlive the fixture.
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(BusTest, OrderCountsAndRemoval) {
    bus.on("x", record("A"));
    const Token b = bus.on("x", record("B"));
    bus.on("x", record("C2"), {}, 2);
    bus.on("x", record("Z"), {}, 0);  // 0 means every time
    bus.dispatch("x");
    bus.off("x", b);
    bus.dispatch("x");
    bus.dispatch("x");
    // The first dispatch runs all four in the order added. B is then removed, the second dispatch
    // uses up the last of C2's two calls, and the third finds A and Z, hence the count of 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C2", "Z", "A", "C2", "Z", "A", "Z"}));
    EXPECT_EQ(bus.count("x"), 2u);
    EXPECT_FALSE(bus.off("x", b));
    EXPECT_FALSE(bus.off("none", b));
    bus.dispatch("none");  // no listeners: nothing happens
}

TEST_F(BusTest, TypedPayloadIsSharedAndNamed) {
    std::vector<int> seen;
    bus.on<LoginEvent>("__login", [&](LoginEvent& e) {
        EXPECT_EQ(e.name, "__login");
        seen.push_back(e.rid);
        // Both listeners get the caller's own object, so the next one reads 9 instead of 7. The
        // changed name must not carry over: the next listener still has to see `__login`.
        e.rid = 9;
        e.name = "changed";
    });
    bus.on<LoginEvent>("__login", [&](LoginEvent& e) {
        EXPECT_EQ(e.name, "__login");
        seen.push_back(e.rid);
    });
    bus.on<LoginEvent>("other", [&](LoginEvent&) { seen.push_back(-1); });
    LoginEvent e;
    e.rid = 7;
    bus.dispatch("__login", e);
    bus.dispatch("other");  // a bare payload does not reach a typed listener
    EXPECT_EQ(seen, (std::vector<int>{7, 9}));
}

TEST_F(BusTest, ChangesDuringDispatch) {
    Token second;
    bus.on("x", [&] {
        calls.push_back("first");
        // `second` is captured by reference because its token exists only after this listener is
        // registered. The removal takes effect within the running dispatch, while the listener
        // added next waits for a later one.
        bus.off("x", second);
        bus.on("x", record("added"));
    });
    second = bus.on("x", record("second"));
    bus.dispatch("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    bus.on(
        "once",
        [&] {
            calls.push_back("once");
            bus.dispatch("once");  // already gone from the list while it runs
        },
        {}, 1);
    bus.dispatch("once");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

TEST_F(BusTest, CleanKeepsSystemEventsAndSurvivesCleanFromListener) {
    bus.on("__login", record("login"));
    bus.on("__logout", record("logout"));
    bus.on("updateRedBall", record("red"));
    bus.clean();
    bus.dispatch("__login");
    bus.dispatch("__logout");
    bus.dispatch("updateRedBall");
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "logout"}));
    bus.on("__login", [&] { bus.clean(true); });
    bus.on("__login", record("after clean"));
    bus.dispatch("__login");  // the clean from inside frees nothing that is being walked
    bus.dispatch("__logout");
    // Only one more `login` is added: the clean stops `after clean` in the same dispatch and, with
    // true passed, drops the `__logout` listener too.
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "logout", "login"}));
}

TEST_F(BusTest, ListenerEndsWithItsOwner) {
    auto life = std::make_unique<Lifetime>();
    bus.on("x", record("owned"), life->owner());
    bus.dispatch("x");
    life.reset();
    bus.dispatch("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"owned"}));
}

}  // namespace
}  // namespace ost::frame
