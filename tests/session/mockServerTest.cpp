// The canned answers of development builds: marked requests answered without the network, with what rides on every
// answer applied, and nothing for actions without an entry.

#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::session::test {
namespace {

TEST(MockServerTable, AnswersItsActionsAndNothingElse) {
    // The rid given here returns in the kill record checked below as "42a", which differs from the
    // player's own 42.
    const MockContext context{.now = 1700000000, .rid = 42};
    const auto answer = [&context](std::int64_t id) { return handle(json::object{{"actionid", id}}, context); };
    struct Case {
        std::int64_t id;
        const char* list;
        std::size_t size;
    };
    // Action 18502 and action 18503 each appear twice because one answer carries two lists of
    // different sizes.
    for (const Case c : {Case{18501, "ArmyList", 8}, Case{18502, "SameBuffList", 101}, Case{18502, "PreAwardList", 102},
                         Case{18503, "SameBuffList", 4}, Case{18503, "PreAwardList", 5}}) {
        const auto got = answer(c.id);
        ASSERT_TRUE(got) << c.id;
        EXPECT_EQ(got->at(c.list).as_array().size(), c.size) << c.id << " " << c.list;
    }
    EXPECT_EQ(answer(10022)->at("Status"), 1);
    // The `answer` helper builds numeric ids only, so the text form has to call `handle` directly.
    EXPECT_EQ(handle(json::object{{"actionid", "10023"}}, context)->at("Status"), 1) << "an id as text";
    EXPECT_EQ(answer(18503)->at("KillRoleId"), "42a") << "another player's kill";
    EXPECT_EQ(answer(10102)->at("Cost"), 55);
    EXPECT_EQ(answer(11702)->at("RefreshNum"), 3);
    // An id without an entry and a request without any id both give an empty result instead of an
    // error.
    EXPECT_FALSE(answer(10000));
    EXPECT_FALSE(handle(json::object{}, context));
}

struct DevelopmentBuild : LoginFixture {
    DevelopmentBuild() : LoginFixture(false) {}
};

TEST_F(DevelopmentBuild, AMarkedRequestIsAnsweredWithoutTheNetwork) {
    json::value got;
    client->mod<NetProtocol>().action(10022, json::object{{"test", 1}, {"Phone", "13800000000"}},
                                      {[&got](const json::value& v) { got = v; }, life.owner()});
    // The answer arrives through the callback in a later frame, so `got` may be read only after
    // the frames have run.
    frames(2);
    ASSERT_TRUE(got.is_object());
    EXPECT_EQ(got.at("Status"), 1);

    client->mod<NetProtocol>().action(10102, json::object{{"test", 1}},
                                      {[&got](const json::value& v) { got = v; }, life.owner()});
    frames(2);
    EXPECT_EQ(got.at("TalentLv"), 7);
    EXPECT_EQ(rec.redPoints.points.size(), 6u) << "the common answer parts ran on the canned answer";
    EXPECT_EQ(rec.redPoints.points["lifanyuan"], 1);
    // Nothing has cleared the list since the start, so this covers both requests above.
    EXPECT_TRUE(requester.sent.empty());
}

}  // namespace
}  // namespace ost::session::test
