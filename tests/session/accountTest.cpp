// The out-of-game notice's show rule and countdown, the binding offer and the milestone events.
#include <gtest/gtest.h>

#include "session/account/afMod.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

struct AccountTest : SessionFixture {
    std::vector<std::string> tracked, social;
    AccountTest() {
        lent.eventTrack = [this](const std::string& name) { tracked.push_back(name); };
        lent.FBEvent = [this](const std::string& name) { social.push_back(name); };
        lent.setErrorLogInfo = [](std::int64_t) {};
        lent.dateToSec = [](const std::string& text) { return text == "past" ? 100 : text == "later" ? 5000 : 0; };
    }
};

TEST_F(AccountTest, ANoticeShowsWhenPublishedAndCurrent) {
    clock.ms = 1'000'000;  // device seconds 1000
    auto& notice = client->mod<NoticeMod>();
    const auto doc = [](std::optional<std::int64_t> status, std::optional<std::vector<std::string>> span) {
        return std::optional<NoticeDocument>(NoticeDocument{.status = status, .date_time = span});
    };
    EXPECT_TRUE(notice.getIsShow(doc(1, std::nullopt)));
    EXPECT_TRUE(notice.getIsShow(doc(1, std::vector<std::string>{"past", "later"})));
    EXPECT_FALSE(notice.getIsShow(doc(1, std::vector<std::string>{"past", "past"})));
    EXPECT_FALSE(notice.getIsShow(doc(0, std::nullopt)));
    EXPECT_FALSE(notice.getIsShow(std::nullopt));
}

TEST_F(AccountTest, TheCountdownEndsAfterMinusOne) {
    std::vector<std::int64_t> ticks;
    client->mod<NoticeMod>().startTime([&](std::int64_t s) { ticks.push_back(s); }, 2);
    seconds(5);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1, 0, -1}));
}

TEST_F(AccountTest, MilestonesAreSentByTableAndWivesOncePerRun) {
    auto& af = client->mod<AfMod>();
    af.setEvent("levelUp", 3);
    af.setEvent("wivesNum", 4);
    af.setEvent("wivesNum", 4);
    af.setEvent("levelUp", 2);
    af.setEvent("levelUp", 2);
    client->release();
    client->mod<AfMod>().setEvent("wivesNum", 4);
    EXPECT_EQ(tracked, (std::vector<std::string>{"consort04", "level02", "level02"}));
    EXPECT_EQ(social, tracked);
}

TEST_F(AccountTest, TheBindingOfferPopsOncePerLevelFromFour) {
    client->mod<DataMod>().init(parseJson(R"({"RoleData": {"Lv": 3}, "RoleBase": {"IsBinding": 0}})")->get_object());
    auto& binding = client->mod<BindingMod>();
    EXPECT_FALSE(binding.judgeIsNeedPop());
    client->mod<RoleMod>().setRoleData("Lv", 4);
    EXPECT_TRUE(binding.judgeIsNeedPop());
    EXPECT_FALSE(binding.judgeIsNeedPop());
    EXPECT_TRUE(binding.isActivity());
    EXPECT_FALSE(binding.getIsHint());
}

}  // namespace
}  // namespace ost::session::test
