// Server pages of the settings screen, and the activity-configuration cache with and without registered kinds.
#include <gtest/gtest.h>

#include "session/settings/settingCatchMod.hpp"
#include "session/settings/settingMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Tests the server pages of SettingMod and the activity configurations of SettingCatchMod. The
// lent serverList hook returns the fixture's `servers` as they are at the call, so makeServers()
// is enough to change what the next query sees. The cache gets an action's data and a callback:
// with no kind registered it goes on without a request, while a registered kind has its entries
// fetched and passed to its listener.
struct SettingsTest : SessionFixture {
    std::vector<sdks::ServerInfo> servers;
    SettingsTest() {
        lent.serverList = [this] { return servers; };
    }
    // Ids run downwards from 100, so an id cannot be mistaken for a position: position 11 holds id
    // 90.
    void makeServers(int n) {
        servers.clear();
        for (int i = 0; i < n; ++i) servers.push_back(sdks::ServerInfo{.id = std::to_string(100 - i)});
    }
};

TEST_F(SettingsTest, PagesOfTenAreLabelledLastPageFirst) {
    struct Case {
        int servers;
        std::vector<std::string> labels;
    };
    // Pages are filled from the first server on, so the last one takes the remainder: 25 servers
    // leave 21-25, and 11 leave a page of one.
    for (const auto& c :
         {Case{0, {}}, Case{10, {"1-10"}}, Case{11, {"11-11", "1-10"}}, Case{25, {"21-25", "11-20", "1-10"}}}) {
        makeServers(c.servers);
        EXPECT_EQ(client->mod<SettingMod>().getServerLabels(), c.labels) << c.servers;
    }
    // The loop ended with 25 servers, which make three pages, so page 2 exists and page 4 does
    // not.
    const auto page = client->mod<SettingMod>().getDatasForLabels(2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->index, std::make_pair(std::size_t(11), std::size_t(20)));
    ASSERT_EQ(page->data.size(), 10u);
    EXPECT_EQ(page->data.at(11).id, "90");  // by position, whatever the ids
    EXPECT_FALSE(client->mod<SettingMod>().getDatasForLabels(4));
    // The lowest id comes first, and with 25 servers that is 100 - 24 = 76.
    EXPECT_EQ(client->mod<SettingMod>().getServerDataMapById().begin()->first, 76);
}

TEST_F(SettingsTest, WithoutRegisteredKindsTheCacheTakesThePictureAddressAndGoesOnAtOnce) {
    std::vector<std::string> urls;
    lent.setUniversalItemBaseUrl = [&](const std::string& url) { urls.push_back(url); };
    int done = 0;
    auto& cache = client->mod<SettingCatchMod>();
    cache.start(
        parseJson(R"({"UniversalActivityImgUrl": "http://pics/", "Feast": [{"Id": 1, "Version": 2}]})")->get_object(),
        [&] { ++done; });
    EXPECT_EQ(done, 1);
    cache.start(parseJson(R"({"Feast": []})")->get_object(), [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://pics/"}));  // an absent address keeps the earlier one
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(SettingsTest, ARegisteredKindIsFetchedStoredAndMaySuppressTheCallback) {
    remakeDev();
    json::object seen;
    auto& cache = client->mod<SettingCatchMod>();
    // "Feast" is the key in the action's data, "FeastCfg" the key under which the answer carries
    // the configurations.
    cache.registerKind(
        "Feast", {.name = "FeastCfg",
                  .listener = [&](const json::object& data, const json::value*, const json::value*) { seen = data; },
                  .notCallFuncActionIds = {12000}});
    std::vector<std::string> refreshed;
    client->events().addEventListener(
        "activityRefresh", [&] { refreshed.push_back("refresh"); }, Owner::forever());
    int done = 0;
    cache.start(
        parseJson(R"({"Feast": [{"Id": 7, "Version": 2, "CfgCode": "c7"}, {"Id": 8, "Version": -1}]})")->get_object(),
        [&] { ++done; }, true, 12000);
    ASSERT_EQ(http.sent.size(), 1u);
    // The configuration is itself JSON inside a string. It is parsed before the listener gets it,
    // so `seen` holds an object.
    answerOk(0, R"({"FeastCfg": {"7": "{\"Rounds\": [1, 2]}"}})");
    EXPECT_EQ(done, 0);  // suppressed for action 12000
    EXPECT_EQ(refreshed.size(), 1u);
    ASSERT_TRUE(seen.contains("7"));
    EXPECT_EQ(seen.at("7"), *parseJson(R"({"Rounds": [1, 2]})"));

    // Version 3 is newer than the 2 fetched before, so a second request goes out. Action 15000 is
    // not among the excluded ids, so this time the callback runs.
    cache.start(
        parseJson(R"({"Feast": [{"Id": 7, "Version": 3}]})")->get_object(), [&] { ++done; }, false, 15000);
    answerOk(1, R"({"FeastCfg": {"7": "[New] feast [x2]"}})");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(seen.at("7"), json::value("[New] feast [x2]"));  // not JSON: kept as text
}

}  // namespace
}  // namespace ost::session::test
