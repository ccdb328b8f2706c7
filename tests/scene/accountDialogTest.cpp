/*
 * Checks the account dialog, its switch popup and its avatar panel by tapping them in a running
 * scene, along with the plain functions that choose platforms, labels and icons. The fixture
 * replaces the login SDK with hooks that write down what was asked, so a tap is judged by the
 * recorded call and by what the dialog then shows. Channel, platform, account type and device must
 * be settled before a dialog is opened, since the rows are built from them. A change of channel or
 * language goes through a restart of the session, which also fills in the player's profile again.
 */
#include <gtest/gtest.h>

#include "netScreensFixture.hpp"
#include "platform/text/text.hpp"
#include "scene/account/accountDialog.hpp"
#include "scene/account/accountLogic.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::test {
namespace {

namespace logic = accountLogic;
using List = std::vector<std::string>;

// Which platforms are offered depends on the device, the language and the retail channel; binding never offers the
// device account.
TEST(AccountLogic, ChangeAndBindListsFollowDeviceLanguageAndChannel) {
    struct Case {
        logic::State state;
        List change, bind;
    };
    // In these rows Russian adds vkontakte, channel 12 puts huawei first and leaves google out,
    // and channel 9 offers google after facebook. iOS ends with apple and drops both huawei and
    // revezar, even on channel 12. Fields left out of a row keep the defaults of State.
    const Case cases[] = {
        {{.ios = true, .langCode = "ru", .retailId = 12},
         {"vkontakte", "facebook", "apple"},
         {"vkontakte", "facebook", "apple"}},
        {{.ios = true, .langCode = "en"}, {"facebook", "apple"}, {"facebook", "apple"}},
        {{.langCode = "ru", .retailId = 12},
         {"huawei", "vkontakte", "facebook", "revezar"},
         {"huawei", "vkontakte", "facebook"}},
        {{.langCode = "en", .retailId = 12}, {"huawei", "facebook", "revezar"}, {"huawei", "facebook"}},
        {{.langCode = "ru", .retailId = 9},
         {"vkontakte", "facebook", "google", "revezar"},
         {"vkontakte", "facebook", "google"}},
        {{.langCode = "zh-cn", .retailId = 9}, {"facebook", "google", "revezar"}, {"facebook", "google"}},
    };
    // The message names language and channel but not the device, so the two "ru 12" rows are told
    // apart by the lists it prints.
    for (const auto& c : cases) {
        EXPECT_EQ(logic::getChangeList(c.state), c.change) << c.state.langCode << " " << c.state.retailId;
        EXPECT_EQ(logic::getPlatformList(c.state), c.bind) << c.state.langCode << " " << c.state.retailId;
    }
    // A platform without a label gives an empty key instead of failing, as oppo does. The flag
    // matters for the icon too: revezar with false gives the unlogin picture.
    EXPECT_EQ(logic::switchLabelKey("revezar", true), "Character_AccountDialog_Text_Logined");
    EXPECT_EQ(logic::switchLabelKey("apple", false), "Character_AccountDialog_Text_IOS");
    EXPECT_EQ(logic::switchLabelKey("oppo", true), "");
    EXPECT_EQ(logic::iconPath("revezar", false), "assets/unpack/icon/login/unlogin.png");
    EXPECT_EQ(logic::iconPath("google", true), "assets/unpack/icon/login/google.png");
    // The result is optional: channel 7 has an account name of its own, channel 12 has none and
    // tests false.
    EXPECT_EQ(logic::getRetailCfg(7), "Character_AccountDialog_xiaomiAccount");
    EXPECT_FALSE(logic::getRetailCfg(12));
}

struct AccountDialogTest : NetScreensFixture {
    // The hooks read this field, accType and ios through the fixture at each call, so a test can
    // change them without installing the hooks again.
    std::string platformName = "revezar";
    std::optional<std::string> accType;
    bool ios = false;
    // Calls to the SDK in the order they came, such as "bind google", "login facebook" or
    // "device".
    std::vector<std::string> sdkCalls;

    AccountDialogTest() { reopen(1, "en"); }
    // The channel is captured by value, so a new one needs another call of this method. The
    // profile is put in after startNet, into the client that the dialog will read.
    void reopen(std::int64_t retailId, const std::string& lang) {
        hooks.getRetailId = [retailId] { return retailId; };
        hooks.getLoginPlatform = [this] { return platformName; };
        hooks.getThirdAccType = [this] { return accType; };
        hooks.isIphoneOS = [this] { return ios; };
        hooks.socialLogin = [this](const std::string& p, const std::string& kind, bool) {
            sdkCalls.push_back(kind + " " + p);
        };
        hooks.deviceLogin = [this] { sdkCalls.push_back("device"); };
        startNet(lang);
        client->mod<session::DataMod>().init(json::object{
            {"RoleBase",
             json::object{{"Nickname", "Lord Bao"}, {"ShowId", "100254"}, {"Avatar", 2}, {"ChatAvatar", "2"}}}});
    }
    static Vec2 centre(const platform::Ref<platform::Object>& o) {
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Collects depth first, a parent before its children. Hidden objects and empty texts are
    // included, so a match proves that a text is in the tree, not that it can be seen.
    static std::vector<std::string> texts(const platform::Object& o) {
        std::vector<std::string> out;
        if (const auto* t = dynamic_cast<const platform::Text*>(&o)) out.push_back(t->text());
        if (const auto* g = dynamic_cast<const platform::Group*>(&o))
            for (const auto& c : g->children()) {
                auto inner = texts(*c);
                out.insert(out.end(), inner.begin(), inner.end());
            }
        return out;
    }
    // Compares whole texts: a label wrapped in brackets is found only when the brackets are part
    // of the search.
    static bool shows(const platform::Object& o, const std::string& text) {
        const auto all = texts(o);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static bool hasRichText(const platform::Object& o) {
        if (dynamic_cast<const toolkit::txtWgt::RichText*>(&o)) return true;
        if (const auto* g = dynamic_cast<const platform::Group*>(&o))
            for (const auto& c : g->children())
                if (hasRichText(*c)) return true;
        return false;
    }
    // Looks the words up at the time of the call, so an expectation follows the language the test
    // has started.
    std::string tr(const char* key) const { return toolkit::ui().langFile(key); }
};

TEST_F(AccountDialogTest, ASocialAccountOffersItsPlatformsAndABindTapAsksTheSdk) {
    auto d = accountDialog::new_();
    frames(30);
    ASSERT_EQ(d.platformRows.size(), 2u);  // facebook, google
    EXPECT_EQ(d.platformRows[0].first, "facebook");
    EXPECT_EQ(d.identity[0]->text(), "Lord Bao");
    EXPECT_EQ(d.identity[2]->text(), "100254");
    // Row 1 is google. The recorded kind must be "bind", which sets this dialog's rows apart from
    // those of the switch popup, whose taps record "login".
    tap(centre(d.platformRows[1].second));
    EXPECT_EQ(sdkCalls, List{"bind google"});
    ms(500);
    EXPECT_FALSE(d.group) << "a bind closes the dialog";
}

TEST_F(AccountDialogTest, TheChannelPanelShowsTheVisitorAccountWithoutPlatforms) {
    // Set before the dialog is built. Channel 7 has its own account name, and there the dialog
    // drops the platform rows and the switch row and shows the account type in brackets.
    accType = "visitor";
    reopen(7, "en");
    auto d = accountDialog::new_();
    frames(30);
    EXPECT_TRUE(d.platformRows.empty());
    EXPECT_FALSE(d.switchRow);
    EXPECT_TRUE(shows(*d.group, "(" + tr("Character_AccountDialog_visitorAccount") + ")"));
}

TEST_F(AccountDialogTest, TheSwitchPopupOnAndroidInRussianOffersFourRowsAndTheDeviceRowKnowsTheLogin) {
    reopen(12, "ru");
    auto parent = platform::create<platform::Group>(platform.stage());
    auto s = accountDialog::createSwitchPopup(parent);
    frames(30);
    List names;
    for (const auto& [p, row] : s.rows) names.push_back(p);
    EXPECT_EQ(names, (List{"huawei", "vkontakte", "facebook", "revezar"}));
    EXPECT_TRUE(shows(*s.group, tr("Character_AccountDialog_Text_Logined")));
    EXPECT_FALSE(hasRichText(*s.group)) << "no bottom tips on Android";
    // Row 3 is revezar, which platformName says is in use, so no SDK call may follow. The popup
    // has to stay open, because the next tap goes to another row of it.
    tap(centre(s.rows[3].second));
    EXPECT_TRUE(sdkCalls.empty()) << "already on the device account: only a toast";
    tap(centre(s.rows[2].second));
    EXPECT_EQ(sdkCalls, List{"login facebook"});
}

TEST_F(AccountDialogTest, OnIosNoDeviceRowIsOffered) {
    // Both fields change before reopen, so the popup is built for an iOS device signed in with
    // apple. In English that leaves two rows.
    ios = true;
    platformName = "apple";
    reopen(1, "en");
    auto parent = platform::create<platform::Group>(platform.stage());
    auto s = accountDialog::createSwitchPopup(parent);
    frames(30);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_TRUE(shows(*s.group, tr("Character_AccountDialog_Text_GCLogout")));
    EXPECT_TRUE(hasRichText(*s.group)) << "the bottom tips";
}

TEST_F(AccountDialogTest, TheAvatarPanelOpensWithTheCurrentChoiceUnshadedAndClosesByItsButton) {
    auto d = accountDialog::new_();
    frames(30);
    tap(centre(d.avatarButton));
    frames(2);
    // The panel's parts are fetched after the tap, and fetched again after the second tap to see
    // that the panel has gone. The profile's Avatar 2 and ChatAvatar "2" make the first minister
    // entry the current choice, which is sent as ChooseType 0 and ChatAvatar 2.
    auto v = accountDialog::avatarPanelOf(d);
    ASSERT_TRUE(v.panel);
    ASSERT_EQ(http.sent.size(), 1u) << "opening sends the current choice once";
    EXPECT_EQ(request(0).at("ChooseType").to_number<int>(), 0);
    EXPECT_EQ(request(0).at("ChatAvatar").to_number<int>(), 2);
    ASSERT_FALSE(v.ministerEntries.empty());
    EXPECT_FALSE(v.ministerShaded[0]) << "the own portrait is the choice";
    EXPECT_TRUE(v.ministerRing);
    EXPECT_FALSE(v.wifeRing) << "the row without the choice drops its ring";
    for (bool shaded : v.wifeShaded) EXPECT_TRUE(shaded);
    tap(centre(d.avatarButton));
    frames(2);
    EXPECT_FALSE(accountDialog::avatarPanelOf(d).panel);
    // The catcher must be hidden again after the close. The tap on the facebook row that follows
    // proves that touches reach the rows beneath.
    EXPECT_FALSE(d.touchCatcher->isVisible);
    tap(centre(d.platformRows[0].second));
    EXPECT_EQ(sdkCalls, List{"bind facebook"}) << "the rows take taps again";
}

}  // namespace
}  // namespace ost::scene::test
