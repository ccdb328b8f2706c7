/*
 * Runs a rolling message strip over a list shared with the test and checks when it starts, which
 * texts it asks for in what order, and when it hides. The strip calls back for the text of an
 * entry, and the callback logs that text, so the log stands for the order of display. Each test
 * removes its strip before checking that nothing is left.
 */
#include <gtest/gtest.h>

#include "gameUI/parts/rollingMessage.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

struct RollingTest : ShopFixture {
    // The strip gets this same pointer as its data source, so a test sees here what the strip
    // empties or merges.
    std::shared_ptr<RollingEntries> data = std::make_shared<RollingEntries>();
    std::vector<std::string> shown;

    platform::Ref<RollingMessage> strip(bool notLoop, std::optional<std::string> key = std::nullopt) {
        return createRollingMessage({.parent = screen,
                                     .dataSource = data,
                                     .getTextAndValue =
                                         [this](const json::object& e) {
                                             shown.emplace_back(e.at("Msg").as_string());
                                             return RollingText{.text = std::string(e.at("Msg").as_string())};
                                         },
                                     .speed = 20,
                                     .checkRepetitionKey = std::move(key),
                                     .notLoop = notLoop,
                                     .borderPattern = "assets/unpack/other/line/line3.png"});
    }
    static json::object entry(int id, std::string_view msg) { return json::object{{"Id", id}, {"Msg", msg}}; }
};

TEST_F(RollingTest, TwoMessagesShownOnceThenTheStripFadesAndHides) {
    *data = {entry(1, "Lord Wen won the tournament"), entry(2, "A caravan arrived")};
    auto s = strip(true);
    ASSERT_TRUE(s->playing()) << "a filled list starts at once";
    EXPECT_TRUE(s->isVisible);
    ms(4000);
    EXPECT_EQ(shown, (std::vector<std::string>{"Lord Wen won the tournament", "A caravan arrived"}));
    EXPECT_TRUE(data->empty()) << "the list is emptied once every message has passed";
    EXPECT_FALSE(s->playing());
    EXPECT_FALSE(s->isVisible);
    s->removeSelf();
    // No test here logs in, so baseTimers is still 0 and one timer left running would fail this.
    expectNothingLeft("rolling once");
}

TEST_F(RollingTest, WithoutNotLoopTheFirstFollowsTheLastAgain) {
    *data = {entry(1, "one"), entry(2, "two")};
    auto s = strip(false);
    ms(6000);
    // Has to stop the test when it fails, since the next check reads four elements from begin().
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"one", "two", "one", "two"}));
    EXPECT_TRUE(s->playing());
    s->removeSelf();
    expectNothingLeft("rolling loop removed");
}

TEST_F(RollingTest, RefreshDropsRepeatsAndStartsAnIdleStrip) {
    auto s = strip(true, "Id");
    EXPECT_FALSE(s->playing());
    *data = {entry(1, "one")};
    // Id 1 is already listed, so "one again" is dropped although its Msg differs; Id 3 joins,
    // which gives size 2 with "three" at index 1.
    s->refresh({entry(1, "one again"), entry(3, "three")});
    EXPECT_EQ(data->size(), 2u);
    EXPECT_EQ((*data)[1].at("Msg").as_string(), "three");
    EXPECT_TRUE(s->playing());
    ms(200);
    s->removeSelf();
    expectNothingLeft("strip removed while a text moves");
}

}  // namespace
}  // namespace ost::gameUI::test
