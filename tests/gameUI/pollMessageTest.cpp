// The team activities' poll message strip over time: the order of its messages, the two places and opacities, an
// empty list, a new list from its first entry, and nothing left once the strip goes.

#include <gtest/gtest.h>

#include "gameUI/teamPanels/pollMessage.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using teamPanels::PollMessage;

struct PollTest : ShopFixture {
    std::vector<std::string> asked;

    platform::Ref<PollMessage> strip(std::vector<json::object> list) {
        return teamPanels::createPollMessage(
            {.parent = screen, .dataList = std::move(list), .getTextAndValue = [this](const json::object& e) {
                 asked.emplace_back(e.at("Msg").as_string());
                 return gameUi::RollingText{.text = "#name# " + std::string(e.at("Msg").as_string()),
                                            .value = {{"name", {.str = "Lady Wen"}}}};
             }});
    }
    static json::object entry(std::string_view msg) { return json::object{{"Msg", msg}}; }

    /// The messages on show, each its texts, its height and its opacity.
    struct Shown {
        std::string text;
        double y, alpha;
    };
    std::vector<Shown> shown(PollMessage& s) {
        std::vector<Shown> out;
        for (const auto& c : s.children()) {
            std::string line;
            for (const auto& t : textsIn(*c)) line += (line.empty() ? "" : " ") + t;
            out.push_back({line, c->y, c->alpha});
        }
        return out;
    }
};

TEST_F(PollTest, MessagesFollowInTurnTheNewestBelowAndTheOneBeforeHalfFadedAbove) {
    auto s = strip({entry("sailed"), entry("sank a pirate"), entry("came home")});
    const double top = client->layout().TOP_MOVE_Y;
    auto now = shown(*s);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].y, PollMessage::kEnterY + top);
    EXPECT_EQ(now[0].alpha, 0) << "it fades in";
    ms(1000);
    now = shown(*s);
    EXPECT_NEAR(now[0].alpha, 1, 0.05);
    EXPECT_NE(now[0].text.find("Lady Wen"), std::string::npos) << now[0].text;
    // A second later it rises, half faded, and then the next one comes in below it.
    ms(1000 + 1500 + 50);
    now = shown(*s);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].y, PollMessage::kRiseY + top);
    EXPECT_NEAR(now[0].alpha, PollMessage::kRiseAlpha, 0.01);
    EXPECT_EQ(now[1].y, PollMessage::kEnterY + top);
    // The one before goes when the newest starts to rise; the list starts again after its last.
    ms(2 * 3500);
    EXPECT_LE(shown(*s).size(), 2u);
    EXPECT_EQ(asked, (std::vector<std::string>{"sailed", "sank a pirate", "came home", "sailed"}));
    s->removeSelf();
    expectNothingLeft("the strip removed mid-cycle");
}

TEST_F(PollTest, AnEmptyListShowsNothingAndANewListStartsFromItsFirst) {
    auto s = strip({});
    ms(3600);
    for (const auto& m : shown(*s)) EXPECT_EQ(m.text, "") << "an empty list shows nothing";
    EXPECT_TRUE(asked.empty());
    s->resetData({entry("one"), entry("two")});
    ms(3500);
    EXPECT_EQ(asked, (std::vector<std::string>{"one"}));
    // A new list in mid-cycle starts from its first entry, not from the place the old list had reached.
    s->resetData({entry("three"), entry("four")});
    ms(3500);
    EXPECT_EQ(asked, (std::vector<std::string>{"one", "three"}));
    s->removeSelf();
    expectNothingLeft("the strip removed");
}

}  // namespace
}  // namespace ost::gameUI::test
