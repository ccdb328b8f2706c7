// The stand-in's misbehaviour: seeded, so that a run repeats, and spoiling answers only as far as it is asked to.

#include "standin/chaos.hpp"

#include <gtest/gtest.h>

#include "standin/control.hpp"

namespace ost::standin {
namespace {

// Drives Chaos directly with fixed seeds and shares, then through TestControl with options read
// from JSON. The tests parse a new sample for each comparison, because maybeCorrupt changes the
// object it is given. Shares are set to 0 or 100, so the expected outcomes hold on every draw and
// need no statistical tolerance.
json::object sampleAnswer() {
    return parseJson(R"({"Code":0,"Info":"","Data":{"RoleBase":{"Rid":7,"Name":"Ada","Level":3},
        "Bag":[{"Id":1,"Num":5},{"Id":2,"Num":9}],"Flag":true,"Items":[1,2,3]}})")
        ->get_object();
}

TEST(Chaos, TheSameSeedSpoilsTheSameWay) {
    Chaos a({.seed = 42, .corruptPercent = 100}), b({.seed = 42, .corruptPercent = 100});
    Chaos other({.seed = 43, .corruptPercent = 100});
    int differ = 0;
    for (int i = 0; i < 20; ++i) {
        auto x = sampleAnswer(), y = sampleAnswer(), z = sampleAnswer();
        EXPECT_TRUE(a.maybeCorrupt(x));
        EXPECT_TRUE(b.maybeCorrupt(y));
        other.maybeCorrupt(z);
        EXPECT_EQ(x, y) << "answer " << i;
        EXPECT_NE(x, sampleAnswer()) << "a spoiled answer differs from the real one";
        // One answer may come out the same under both seeds, so differences are counted over all
        // 20 and a single one is enough.
        differ += x != z ? 1 : 0;
        // Drawn between corruptions, so the two generators must stay in step across both kinds of
        // call.
        EXPECT_EQ(a.nextRequest(), b.nextRequest());
    }
    EXPECT_GT(differ, 0) << "another seed spoils otherwise";
}

TEST(Chaos, ShareOfEachMove) {
    struct Case {
        ChaosOptions options;
        ChaosMove expected;
    };
    for (const auto& c : {Case{{.dropPercent = 100, .delayPercent = 0}, ChaosMove::Drop},
                          Case{{.dropPercent = 0, .delayPercent = 100}, ChaosMove::Delay},
                          Case{{.dropPercent = 0, .delayPercent = 0}, ChaosMove::None}}) {
        Chaos chaos(c.options);
        for (int i = 0; i < 50; ++i) ASSERT_EQ(chaos.nextRequest(), c.expected);
    }
    Chaos never({.corruptPercent = 0});
    auto answer = sampleAnswer();
    // The same object goes through all 50 calls, so a change made by any of them would show in the
    // comparison below.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(never.maybeCorrupt(answer));
    EXPECT_EQ(answer, sampleAnswer());
}

TEST(Chaos, TheControlTurnsItOnAndOff) {
    TestControl control;
    EXPECT_FALSE(control.chaosFault()) << "off by default";
    // The corrupt share of 250 comes back as 100.
    const auto options = chaosFromJson(parseJson(R"({"seed":5,"drop":100,"corrupt":250})")->get_object());
    ASSERT_TRUE(options);
    EXPECT_EQ(options->corruptPercent, 100) << "percentages are bounded";
    control.setChaos(options);
    const auto fault = control.chaosFault();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, FaultKind::Drop);
    EXPECT_FALSE(chaosFromJson(parseJson(R"({"drop":100})")->get_object())) << "no seed turns it off";
    control.clear();
    EXPECT_FALSE(control.chaosOn());
}

}  // namespace
}  // namespace ost::standin
