#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clientFixture.hpp"
#include "frame/enterFrame.hpp"

namespace ost::frame {
namespace {

struct DeadlinesTest : test::ClientFixture {
    std::vector<std::string> heard;
    DeadlineList& list() { return client->timerListener(); }
    void login() { client->events().dispatchEvent("__login"); }
    Callback<> note(std::string what) {
        return {[this, what] { heard.push_back(what); }, Owner::forever()};
    }
};

struct EarlyBird : Module {
    bool sawStartedList = false;
    void onLogin(Event&) override { sawStartedList = client().timerListener().addListenerByKey(0, "bird", {}); }
};

TEST_F(DeadlinesTest, StartsOnLoginBeforeAnyModuleHearsIt) {
    auto& bird = client->mod<EarlyBird>();
    EXPECT_FALSE(list().started());
    EXPECT_FALSE(list().addListenerByKey(10, "early", note("x")));
    login();
    EXPECT_TRUE(bird.sawStartedList);
    client->release();
    client->mod<EarlyBird>();
    login();
    EXPECT_TRUE(client->mod<EarlyBird>().sawStartedList);
}

TEST_F(DeadlinesTest, TicksThenEndsOnceTheServerClockReachesTheEnd) {
    login();
    client->serverClock().sync(1000);
    list().addListenerByKey(1002.7, "frozen", note("end"), note("tick"));
    seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick"}));
    seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick", "tick", "end"}));
    EXPECT_FALSE(list().havaListenerByKey("frozen"));
    seconds(2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DeadlinesTest, ReplacingRemovingAndRepeating) {
    login();
    list().addListenerByKey(0, "frozen", note("first end"), note("first tick"));
    list().addListenerByKey(0, "frozen", note("second end"));
    // A per-second callback that removes its own countdown prevents its end.
    list().addListenerByKey(0, "self", note("self end"),
                            {[this] { list().removeListenerByKey("self"); }, Owner::forever()});
    // An end callback may start the next round under the same key.
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 3) list().addListenerByKey(0, "repeat", {again, Owner::forever()});
    };
    list().addListenerByKey(0, "repeat", {again, Owner::forever()});
    list().removeListenerByKey("absent");
    seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"second end"}));
    seconds(2);
    EXPECT_EQ(rounds, 3);
    list().clean();
    EXPECT_FALSE(list().havaListener("repeat"));
    EXPECT_FALSE(list().addListenerByKey(0, "late", note("late")));
}

TEST_F(DeadlinesTest, ALogoutStopsEveryCountdownUntilTheNextLogin) {
    login();
    list().addListenerByKey(0, "gift_time", note("end"), note("tick"));
    client->release();
    seconds(3);
    EXPECT_TRUE(heard.empty());
    login();
    EXPECT_FALSE(list().havaListenerByKey("gift_time"));
    EXPECT_TRUE(list().started());
}

TEST_F(DeadlinesTest, PerFrameCallbacksCountTheirFrames) {
    EnterFrameManager frames_(scheduler);
    std::vector<std::int64_t> counts;
    Token self;
    int others = 0;
    const auto first = frames_.eachFrame([&](std::int64_t n) { counts.push_back(n); }, Owner::forever());
    self = frames_.eachFrame(
        [&](std::int64_t) {
            frames_.eachFrameRemove(self);
            frames_.eachFrame([&](std::int64_t n) { others += int(n); },
                              Owner::forever());  // first called at the next frame
        },
        Owner::forever());
    frames(3);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(others, 1 + 2);
    frames_.eachFrameRemove(first);
    EXPECT_TRUE(frames_.running());
    frames_.eachFrameRemoveAll();
    EXPECT_FALSE(frames_.running());
    counts.clear();
    frames_.eachFrame([&](std::int64_t n) { counts.push_back(n); }, Owner::forever());
    frames(1);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1}));
    bool next = false;
    frames_.nextFrame([&] { next = true; }, Owner::forever());
    frames(1);
    EXPECT_TRUE(next);
}

}  // namespace
}  // namespace ost::frame
