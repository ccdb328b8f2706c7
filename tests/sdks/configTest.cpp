// The configuration's dispatch by application and retail id, the language rule, versions and product lists.

#include <gtest/gtest.h>

#include "sdkFixture.hpp"

namespace ost::sdks::test {
namespace {

// Each test gets a world of its own, so ids, languages and tables changed in one test do not reach
// the next.
struct ConfigWorld {
    Installation inst;
    DeviceFacts device;
    SdkTexts texts{testTexts()};
    SdkSettings settings = SdkWorld::defaultSettings();

    // The configuration keeps working with this world's bridge and texts: tests change channelId
    // after this call and read w.texts after setLanguage. The world must therefore outlive the
    // configuration, which holds as long as it is declared first.
    SdkConfig make() { return SdkConfig(settings, inst.bridge, device, texts); }
};

// One configuration serves all rows, so every getter has to follow the ids set last and may not
// keep an answer from an earlier row.
TEST(SdkConfigDispatch, FlagsFollowTheApplicationAndRetailRows) {
    ConfigWorld w;
    auto config = w.make();
    struct Case {
        std::int64_t app, retail;
        bool autoRegister, resumeLogin;
        std::string adapter;
        double testAmount;
        int ownAccounts;
    };
    // Neighbouring rows isolate one id at a time: 1024/9 and 1020/9 differ only in automatic
    // registration, while 1020 with 7, 5 or 2 changes the adapter. The unknown retail 999 gets the
    // same adapter, amount and own account as 9, but does not resume a login.
    const std::vector<Case> cases{
        {1024, 9, false, true, "sdks.sdkModule.sdk_revezar", 0.01, 1},
        {1020, 9, true, true, "sdks.sdkModule.sdk_revezar", 0.01, 1},
        {1020, 7, true, false, "sdks.sdkModule.sdk_mi", 1, 0},
        {1020, 5, true, false, "sdks.sdkModule.sdk_360", 1, 0},  // no entry: the "0" entry, false
        {1021, 11, true, false, "sdks.sdkModule.sdk_tencent", 0.1, 0},
        {1020, 2, true, true, "sdks.sdkModule.sdk_google", 0.01, 1},
        {1020, 999, true, false, "sdks.sdkModule.sdk_revezar", 0.01, 1},  // unknown retail: own account
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.app) + "/" + std::to_string(c.retail));
        // Both ids are set before anything is read, because the expected values belong to the
        // pair.
        config.setAppId(c.app);
        config.setRetailId(c.retail);
        EXPECT_EQ(config.getIsAuthRegister(), c.autoRegister);
        EXPECT_EQ(config.getLocalSocialLogin(), c.resumeLogin);
        EXPECT_EQ(config.getSDKModule(), c.adapter);
        EXPECT_DOUBLE_EQ(config.getTestAmount(), c.testAmount);
        EXPECT_EQ(config.getIsTobrinAccount(), c.ownAccounts);
    }
}

TEST(SdkConfigDispatch, TheStoreChannelWinsOverTheSetRetailId) {
    ConfigWorld w;
    auto config = w.make();
    EXPECT_EQ(config.getRetailId(), 9);
    // The channel changes after the configuration was built, so 152 can only come from asking the
    // bridge at the time of the call.
    w.inst.bridge.channelId = "amazon";
    EXPECT_EQ(config.getRetailId(), 152);
    w.inst.bridge.channelId = "samsungapps";
    EXPECT_EQ(config.getSDKModule(), "sdks.sdkModule.sdk_flexion");
    // The channel still reads "samsungapps" here; only the native method is gone. Getting 9 again
    // shows that the store's id was never written over the one that was set.
    w.inst.bridge.withdraw("getChannelId");
    EXPECT_EQ(config.getRetailId(), 9);
}

TEST(SdkConfigDispatch, ApplicationIdFallsBackToTheNativeSide) {
    ConfigWorld w;
    // Zero stands for "no application id" and must be in place before make(), so that the first
    // read has to ask the native side.
    w.settings.appId = 0;
    auto config = w.make();
    EXPECT_EQ(config.getAppId(), 1020);  // the simulated native side's
    config.setAppId(1022);
    EXPECT_EQ(config.getAppId(), 1022);
    EXPECT_EQ(config.getLogFrontendUrl(), w.settings.logFrontendUrlList.at("1022"));
    // An application without a row gives an empty address instead of an exception from the lookup;
    // an address set at run time then fills the gap.
    config.setAppId(4711);
    EXPECT_EQ(config.getFrontendUrl(), "");
    config.setFrontendUrl("http://run-time");
    EXPECT_EQ(config.getFrontendUrl(), "http://run-time");
}

TEST(SdkConfigDispatch, TheUserCentreActNameFollowsThePoolSwitch) {
    ConfigWorld w;
    // The table is keyed by application, then retail id. This "0"/"0" entry is true so that a
    // lookup which took a stored false for a missing entry would show up as true for 1020/9.
    w.settings.poolGzip["0"]["0"] = true;
    w.settings.poolGzip["1020"]["9"] = false;  // an exact false entry wins
    auto config = w.make();
    EXPECT_FALSE(config.getPoolGZIP());
    config.setRetailId(2);
    EXPECT_TRUE(config.getPoolGZIP());  // 1020's table has neither "2" nor "0": the default
    // With no entries at all the answer is still true, so the default does not depend on the "0"
    // row. A new configuration is made, so the check does not rely on the first one noticing the
    // cleared table.
    w.settings.poolGzip.clear();
    EXPECT_TRUE(w.make().getPoolGZIP());
}

TEST(SdkConfigLanguage, TheDeviceLocaleCountsOnlyWhenSelectable) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"zh", "CN", "zh-cn"}, {"zh", "TW", "zh-cn"}, {"en", "GB", "zh-cn"}, {"", "", "zh-cn"}};
    for (const auto& [language, country, expected] : cases) {
        // A new world for each locale keeps a language settled in one case from answering for the
        // next; the locale is filled in before make().
        ConfigWorld w;
        w.device.localeLanguage = language;
        w.device.localeCountry = country;
        auto config = w.make();
        EXPECT_EQ(config.getLanguage(), expected) << language << "-" << country;
    }
}

TEST(SdkConfigLanguage, SettingALanguageReloadsTheTextsWithTheSimplifiedFallback) {
    ConfigWorld w;
    auto config = w.make();
    EXPECT_EQ(config.getTobrinLogo("logo.png"), "sdks/image/tobrin/zh-cn/logo.png");
    config.setLanguage("en");
    EXPECT_EQ(w.texts.text("appNetError"), "Network error, reconnect");
    // A key that the loaded texts lack reads as this fixed marker, neither empty nor an exception.
    EXPECT_EQ(w.texts.text("noSuchKey"), "noLanguage");
    EXPECT_EQ(config.getTobrinLogo("logo.png"), "sdks/image/tobrin/en/logo.png");
    config.setLanguage("tr");  // named but not provided
    EXPECT_EQ(w.texts.moduleName(), "sdks.language.simplified");
    EXPECT_EQ(w.texts.text("appNetError"), "网络异常");
    // An empty language counts as none chosen and ends at zh-cn, the same result as a locale that
    // cannot be selected.
    config.setLanguage("");
    EXPECT_EQ(config.getLanguage(), "zh-cn");
}

TEST(SdkConfigVersion, ATableIsReadByRetailIdThenDefault) {
    ConfigWorld w;
    auto config = w.make();
    EXPECT_EQ(config.getVersion(), "1.0");
    const std::map<std::string, std::string> table{{"1", "1.2"}, {"default", "1.0"}};
    config.setRetailId(1);
    config.setVersion(table);
    EXPECT_EQ(config.getVersion(), "1.2");
    config.setRetailId(9);
    // The table is handed over again after the retail id changed, so the expectation holds whether
    // the row is picked when the table is set or when the version is read.
    config.setVersion(table);
    EXPECT_EQ(config.getVersion(), "1.0");
    // The retail id is still 9 and this table has neither "9" nor "default", which leaves the
    // built-in "10086".
    config.setVersion(std::map<std::string, std::string>{{"1", "1.2"}});
    EXPECT_EQ(config.getVersion(), "10086");
    // A plain string is taken as it is, whatever the retail id.
    config.setVersion(std::string("2.5"));
    EXPECT_EQ(config.getVersion(), "2.5");
}

TEST(SdkConfigProducts, ASpecificListInheritsEmptyCellsButNotRowZero) {
    ConfigWorld w;
    // The shared list that other lists fall back on. Its row 0 has filled cells on purpose, so
    // that inheriting them by mistake would be visible in the 1020/9 list.
    w.settings.appIapList["0"]["0"] = {{0, {"", "test", "6", "", "", "$0.99", "0"}},
                                       {3, {"", "gold3", "60", "a", "b", "$4.99", "6"}}};
    w.settings.appIapList["1020"]["9"] = {{0, {"", "mytest", "", "", "", "", ""}},
                                          {3, {"", "own3", "", "", "", "", ""}}};
    auto config = w.make();
    const auto list = config.getIAPList();
    // Cells merge one by one: "own3" stays, and the empty cells take "60", "a", "b", "$4.99" and
    // "6" from the shared row 3. The first cell is empty in both and stays so. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(list.at(3), (IapListRow{"", "own3", "60", "a", "b", "$4.99", "6"}));
    EXPECT_EQ(list.at(0), (IapListRow{"", "mytest", "", "", "", "", ""}));
    // The id list takes the second cell of each row and leaves out row 0, so "mytest" is missing.
    EXPECT_EQ(config.getIAPIdList(), std::vector<std::string>{"own3"});
    config.setRetailId(2);  // no list of its own in 1020: the "0" retail of 1020 is absent, so nothing
    EXPECT_TRUE(config.getIAPList().empty());
    config.setAppId(1021);  // no entry: the "0"/"0" list
    EXPECT_EQ(config.getIAPList().at(3)[1], "gold3");
}

TEST(SdkConfigLookups, SocialNetworksAndPaymentMethods) {
    ConfigWorld w;
    auto config = w.make();
    EXPECT_EQ(config.getSocailIdList(), (std::vector<std::string>{"facebook", "google", "vkontakte"}));
    config.setRetailId(49);
    EXPECT_EQ(config.getSocialModuleList()->at("google"), "sdks.social.google");
    // The retail id is still 49. Without social networks the module list is absent rather than
    // empty, so callers must test it before use, while the id list is simply an empty vector.
    config.setAppId(1024);
    EXPECT_FALSE(config.getSocialModuleList());
    EXPECT_TRUE(config.getSocailIdList().empty());
    EXPECT_EQ(config.getTobrinIAP(1)->name, "支付宝");
    // An unknown payment method gives an empty result, so the arrow in the line above is only
    // valid for a known id.
    EXPECT_FALSE(config.getTobrinIAP(4));
    EXPECT_EQ(config.getCustomerModule(), "sdks.customer.aihelp");
    // The service pages of the SDK's language (simplified Chinese by default), else the "default" ones.
    EXPECT_EQ(config.getRemoteServiceUrl("privacy"), w.settings.remoteServiceUrlList.at("zh-cn").privacy);
    config.setLanguage("ru");
    EXPECT_EQ(config.getRemoteServiceUrl("team"), w.settings.remoteServiceUrlList.at("default").team);
}

}  // namespace
}  // namespace ost::sdks::test
