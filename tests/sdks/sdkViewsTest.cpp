// The SDK's own views on a headless platform against the real stand-in, driven by touches.

#include <gtest/gtest.h>

#include <fstream>

#include "base/codings.hpp"
#include "platform/controls/button.hpp"
#include "sdks/views/services.hpp"
#include "standin/control.hpp"
#include "viewsFixture.hpp"

namespace ost::sdks::test {
namespace {

using platform::Button;
using platform::TextField;

// Plays whole flows through the SDK's views: registering, logging in, real-name checks, the
// captcha, the agreement, the banner and alerts. The fixture holds only the server and the device;
// a fixture test starts its own ViewStart on them, which lets one test start twice on the same
// saved files, or once per language. Touches and typed text go in through the ViewStart, runUntil
// waits for the server's answer, and settle lets what follows finish. The results are then read
// from the screen, the view stack, the files and the login results.
class SdkViewsTest : public ::testing::Test {
protected:
    std::unique_ptr<standin::StandIn> server = makeServer();
    ViewDevice device{*server};
};

/// Whether any file below `dir` holds `text`.
bool anyFileHolds(const std::filesystem::path& dir, const std::string& text) {
    // Goes down into subfolders too, so a file is found wherever below the folder it was written.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        // Reads the whole file as raw bytes, so the text is found in binary files and across line
        // ends as well.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
}

// In content coordinates, so middles of objects from different groups can be compared.
Vec2 middle(const platform::Object& o) {
    const Rect r = o.contentBounds();
    return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

/// The close button of the account boxes stands at the box's top right.
Vec2 boxClose(ViewStart& sdk) {
    const Size c = sdk.platform.stage().contentSize();
    // The box is 729 by 441 and stands in the middle of the stage, with the button 40 in from its
    // corner: 324.5 right of the centre and 180.5 above it. The .0 keeps the halves that
    // whole-number division would drop.
    return {c.width / 2 + 729.0 / 2 - 40, c.height / 2 - 441.0 / 2 + 40};
}

TEST_F(SdkViewsTest, QuickRegisterByTouchesLogsInAndARestartFillsTheForm) {
    std::string name, password;
    {
        // Lives in its own block so that this SDK is fully gone before the second one starts on
        // the same device.
        ViewStart sdk(device);
        sdk.start();
        ASSERT_TRUE(sdk.settle());
        sdk.api.gotoView("loginview");
        ASSERT_TRUE(sdk.settle());
        // The first view brings the mask with it, and the mask lies below every view.
        EXPECT_EQ(sdk.kit->stack().stack(), (std::vector<std::string>{"maskLayer", "loginview"}));

        ASSERT_TRUE(sdk.tap("快速注册")) << sdk.screenTexts();
        ASSERT_TRUE(sdk.runUntil([&] { return sdk.shows("账号注册成功"); })) << sdk.screenTexts();
        ASSERT_TRUE(sdk.api.getAccountInfo());
        name = sdk.api.getAccountInfo()->Account;
        password = sdk.api.getAccountInfo()->Password;
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(sdk.shows(name)) << sdk.screenTexts();
        EXPECT_TRUE(sdk.shows(password)) << sdk.screenTexts();
        // The form's field is hidden while the box with the new account stands over it.
        EXPECT_FALSE(sdk.kit->accounts().accountField()->isVisible);

        sdk.tap(boxClose(sdk));
        EXPECT_FALSE(sdk.shows(password));
        // Closing the box hands the new account to the form, so the player can log in without
        // typing.
        EXPECT_EQ(sdk.kit->accounts().accountField()->text(), name);
        EXPECT_EQ(sdk.kit->accounts().passwordField()->text(), password);

        ASSERT_TRUE(sdk.tap("登录"));
        ASSERT_TRUE(sdk.runUntil([&] { return !sdk.results.empty(); })) << sdk.screenTexts();
        ASSERT_TRUE(sdk.settle());
        EXPECT_FALSE(sdk.shows("快速注册"));
        EXPECT_TRUE(sdk.kit->stack().stack().empty()) << "the mask must not keep the game from its touches";
        EXPECT_TRUE(sdk.errors.empty());
    }
    // The password is kept for the next start, as the second half shows, but must not stand
    // readable in any file on the device.
    EXPECT_FALSE(anyFileHolds(device.dir.path(), password));

    // The same device and server, but a new SDK: what fills the form now can come only from what
    // the first one saved.
    ViewStart next(device);
    next.start();
    ASSERT_TRUE(next.settle());
    next.api.gotoView("loginview");
    ASSERT_TRUE(next.settle());
    EXPECT_EQ(next.kit->accounts().accountField()->text(), name);
    EXPECT_EQ(next.kit->accounts().passwordField()->text(), password);
}

TEST_F(SdkViewsTest, AWrongPasswordShowsTheServersInfoAndKeepsTheForm) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    std::string name;
    // Registers directly, without the views, just to have a real account whose password can then
    // be given wrongly.
    sdk.api.accounts().quickRegister(
        QuickAnswer([&](const json::object& a, const std::function<void()>&) { name = textField(a, "Account"); },
                    Owner::forever()));
    ASSERT_TRUE(sdk.runUntil([&] { return !name.empty(); }));
    // Waits for the rest of the registration, so that nothing of it is still under way when the
    // login view opens.
    ASSERT_TRUE(sdk.settle());
    sdk.api.gotoView("loginview");
    ASSERT_TRUE(sdk.settle());

    auto& form = sdk.kit->accounts();
    sdk.type(*form.accountField(), name);
    sdk.type(*form.passwordField(), "not-my-password");
    ASSERT_TRUE(sdk.tap("登录"));
    // The text comes from the server and may be in either language, so both are accepted.
    const auto refused = [&] { return sdk.shows("密码错误") || sdk.shows("The password is wrong."); };
    ASSERT_TRUE(sdk.runUntil(refused)) << sdk.screenTexts();
    ASSERT_TRUE(sdk.settle());
    // The game hears nothing of a refused login; the player stays on the form and can try again.
    EXPECT_TRUE(sdk.results.empty());
    EXPECT_TRUE(sdk.shows("登录"));
    EXPECT_EQ(form.accountField()->text(), name);
    EXPECT_EQ(form.passwordField()->text(), "not-my-password");
    EXPECT_EQ(sdk.kit->stack().stack().back(), "loginview");
}

TEST_F(SdkViewsTest, TheViewStackSlidesViewsInAndOutAndDropsTheMaskWithTheLast) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    auto& stack = sdk.kit->stack();
    const double W = sdk.platform.stage().contentSize().width;
    sdk.kit->open("loginview", {});
    sdk.kit->open("enterWay", {});
    ASSERT_TRUE(sdk.settle());
    EXPECT_EQ(stack.stack(), (std::vector<std::string>{"maskLayer", "loginview", "enterWay"}));
    // The covered view is not removed but stands one screen width to the left, ready to slide
    // back.
    EXPECT_NEAR(stack.view("loginview")->x, -W, 1e-6);
    EXPECT_NEAR(stack.view("enterWay")->x, 0, 1e-6);
    sdk.kit->open("enterWay", {});  // already in front: stays
    ASSERT_TRUE(sdk.settle());
    EXPECT_NEAR(stack.view("enterWay")->x, 0, 1e-6);

    // Going back from a view that is not on the stack must leave the stack as it is; the check
    // after the next call would show a view too few.
    stack.goBackPreView("privacyPolicy");  // not open: nothing happens
    stack.goBackPreView("enterWay");
    ASSERT_TRUE(sdk.settle());
    EXPECT_EQ(stack.stack(), (std::vector<std::string>{"maskLayer", "loginview"}));
    // A view that was closed is dropped altogether, not kept out of sight.
    EXPECT_FALSE(stack.view("enterWay"));
    EXPECT_NEAR(stack.view("loginview")->x, 0, 1e-6);

    stack.goBackPreView("loginview");
    ASSERT_TRUE(sdk.settle());
    EXPECT_TRUE(stack.stack().empty());
    // The mask goes with the last view, so the group holds no children that could catch touches.
    EXPECT_EQ(stack.accountGroup()->numChildren(), 0);
}

TEST_F(SdkViewsTest, TheRealNameFormChecksItsInputBeforeSendingAndTheCloseButtonBringsTheFormBack) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    sdk.kit->open("loginview", {});
    ASSERT_TRUE(sdk.settle());
    sdk.kit->accounts().Authentication(AccountInfo{.Account = "ost_1"});
    const auto fields = sdk.all<InputField>();
    // The name comes first and the ID number second; the typing below relies on that order.
    ASSERT_EQ(fields.size(), 2u);
    // Both fields are empty, and the name is the one complained about, so it is checked first.
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("submit")));
    EXPECT_TRUE(sdk.shows("姓名不能为空")) << sdk.screenTexts();

    sdk.type(*fields[0], "王小明");
    sdk.type(*fields[1], "11010519491231002");  // 17 characters
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("submit")));
    EXPECT_TRUE(sdk.shows("身份证长度有误，请重新输入")) << sdk.screenTexts();
    // No request is waiting: the form was stopped on the device, before anything went to the
    // server.
    EXPECT_EQ(sdk.http.client.pending(), 0u);
    EXPECT_TRUE(sdk.results.empty());

    sdk.run(400);  // the keyboard went down with the tap: the form glides back into place
    sdk.tap(boxClose(sdk));
    EXPECT_FALSE(sdk.shows("实名认证"));
    // The account field is hidden while the real-name box is open and has to come back with the
    // form.
    EXPECT_TRUE(sdk.kit->accounts().accountField()->isVisible);
}

TEST_F(SdkViewsTest, TheRealNameFieldsOfTheAccountCentresAndThePurchaseFormSpeakTheSdkLanguage) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"zh-cn", {"请输入真实姓名", "请输入18位的身份证号码"}},
        {"en", {"Enter your full legal name", "Enter your 18-character ID number"}},
        {"ar", {"أدخل اسمك الكامل", "أدخل رقم الهوية المكوّن من 18 خانة"}},
    };
    for (const auto& [language, holders] : cases) {
        SCOPED_TRACE(language);
        // The language is given at the start, so each one gets a fresh SDK.
        ViewStart sdk(device);
        sdk.start(language);
        ASSERT_TRUE(sdk.settle());
        for (const std::string view : {"touristUsercenter", "usercenter", "bindIdentity"}) {
            SCOPED_TRACE(view);
            sdk.kit->open(view, {});
            ASSERT_TRUE(sdk.settle());
            std::vector<std::string> shown;
            // Reads the hint of each field on the stage. A view may have other fields too, so the
            // loop below only asks that both hints are among them.
            for (const auto& field : sdk.all<InputField>()) shown.push_back(field->holderObj()->text());
            for (const auto& holder : holders)
                EXPECT_NE(std::find(shown.begin(), shown.end(), holder), shown.end()) << holder;
            // Closed before the next view opens; otherwise this view's hints could satisfy the
            // next view's check.
            sdk.kit->stack().goBackPreView(view);
            ASSERT_TRUE(sdk.settle());
        }
    }
}

TEST_F(SdkViewsTest, TheCaptchaKeepsTheServersIdOpaqueAsksAgainAfterAWrongAnswerAndReportsThePass) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    // The scripted answer needs bytes that really are a PNG, so an existing picture is borrowed as
    // the captcha.
    const auto png = device.folders.read("sdks/image/loading.png", platform::BaseDir::Resource);
    ASSERT_TRUE(png);
    server->control().add(standin::ScriptedAnswer{
        .service = "captcha",
        .action = "1920",
        .answer = {{"stat", 1}, {"code_id", "../doc/evil.png"}, {"code", crypto::base64Encode(*png)}}});
    std::vector<int> outcomes;
    sdk.kit->showVerify([&](int r) { outcomes.push_back(r); });
    ASSERT_TRUE(sdk.settle());
    const auto tmp = device.dir / "tmp";
    // The file is named by a running number and not by the server's id. Used as a name inside tmp,
    // "../doc/evil.png" would have landed in the doc folder, which the next check rules out.
    EXPECT_TRUE(std::filesystem::exists(tmp / "sdkCaptcha-1.png"));
    EXPECT_FALSE(std::filesystem::exists(device.dir / "doc" / "evil.png"));

    // The stand-in refuses the guess for this id with 1900, which fetches a new image.
    auto field = sdk.all<InputField>();
    ASSERT_EQ(field.size(), 1u);
    sdk.type(*field[0], "0000");
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("confirm")));
    ASSERT_TRUE(sdk.runUntil([&] { return sdk.shows("验证失败"); }));
    ASSERT_TRUE(sdk.settle());
    EXPECT_TRUE(std::filesystem::exists(tmp / "sdkCaptcha-2.png"));
    // Each new image gets the next number and the file before it is deleted, so tries do not pile
    // up in tmp.
    EXPECT_FALSE(std::filesystem::exists(tmp / "sdkCaptcha-1.png"));
    // A wrong guess is not an outcome: the caller hears only of a pass or of closing.
    EXPECT_TRUE(outcomes.empty());

    // 1921 is the request that checks the guess. Scripting its answer makes the next try pass
    // whatever is in the field.
    server->control().add(standin::ScriptedAnswer{.service = "captcha", .action = "1921", .answer = {{"stat", 1}}});
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("confirm")));
    ASSERT_TRUE(sdk.runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<int>{0});
    EXPECT_TRUE(sdk.shows("验证通过！"));
    EXPECT_TRUE(sdk.all<InputField>().empty());

    sdk.kit->showVerify([&](int r) { outcomes.push_back(r); });
    ASSERT_TRUE(sdk.settle());
    const Size c = sdk.platform.stage().contentSize();
    // The captcha's close button, 310 right of the middle of the stage and 150 above it.
    sdk.tap(Vec2{c.width / 2 + 310, c.height / 2 - 150});
    // The earlier 0 was the pass; closing unsolved adds a 1.
    EXPECT_EQ(outcomes, (std::vector<int>{0, 1}));
}

TEST_F(SdkViewsTest, TheAgreementsButtonsStandCentredUnderTheTextAndAgreeingRecordsIt) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    sdk.kit->showAgreement();
    sdk.run(50);
    const double W = sdk.platform.stage().contentSize().width;
    // The two spaces inside each label are part of it and must match for the search to find it.
    const auto agree = sdk.texts("同  意"), refuse = sdk.texts("拒  绝");
    ASSERT_EQ(agree.size(), 1u);
    ASSERT_EQ(refuse.size(), 1u);
    // The midpoint between the two buttons is compared with the middle of the stage, so the pair
    // is centred whatever the gap between them.
    EXPECT_NEAR((middle(*agree[0]).x + middle(*refuse[0]).x) / 2, W / 2, 0.5);
    EXPECT_DOUBLE_EQ(middle(*agree[0]).y, middle(*refuse[0]).y);
    const auto* text = sdk.all<platform::TextBox>().at(0);
    EXPECT_GT(agree[0]->contentBounds().yMin, text->contentBounds().yMax) << "the buttons stand under the text";
    for (auto* b : sdk.all<Button>()) {
        EXPECT_GE(b->contentBounds().xMin, 0);
        EXPECT_LE(b->contentBounds().xMax, W);
    }
    ASSERT_TRUE(sdk.tap("同  意"));
    // Compared byte for byte, so a change of spacing or of the key breaks this too; a missing file
    // reads as empty and fails.
    EXPECT_EQ(device.folders.read("protocol.json", platform::BaseDir::Documents).value_or(""), R"({"isAccept":1})");
    ASSERT_TRUE(sdk.settle());
    EXPECT_EQ(sdk.kit->stack().stack().back(), "enterWay");
}

TEST(WelcomeBannerName, IsCutBeforeTheCharacterThatTheTwelfthByteWouldSplit) {
    // A name is kept whole up to 12 bytes. A longer one is cut to 11 bytes, less if that would
    // split a character, and gets three dots. "张三李四五" has 15 bytes; its fourth character covers
    // bytes 10 to 12, so the cut falls back to 9.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"abcdefghijkl", "abcdefghijkl"},     // 12 bytes: whole
        {"abcdefghijklm", "abcdefghijk..."},  // 13 bytes: 11 and the dots
        {"张三李四", "张三李四"},             // 12 bytes of three-byte characters: whole
        {"张三李四五", "张三李..."},          // the 11th byte ends inside the fourth character
        {"ab张三李四五", "ab张三李..."},      // 11 bytes end a character exactly
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(welcomeName(name), shown) << name;
}

TEST_F(SdkViewsTest, TheWelcomeBannerSlidesDownHoldsAndLeaves) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    sdk.kit->welcomeBack("张三李四五六");
    // The name has 18 bytes and is cut to its first three characters before it goes into the
    // greeting.
    const auto greeting = welcomeAccountBack(sdk.api.core().texts, "张三李...");
    sdk.run(450);
    ASSERT_TRUE(sdk.shows(greeting)) << sdk.screenTexts();
    // The text sits in a group and the group does the sliding; its y of 0 means the banner has
    // come all the way down.
    EXPECT_DOUBLE_EQ(sdk.texts(greeting)[0]->parent()->y, 0);
    sdk.run(500);
    // 950 ms after the call the banner has come, held and gone again.
    EXPECT_FALSE(sdk.shows(greeting));
}

TEST_F(SdkViewsTest, AlertsAndToastsFollowTheirCallers) {
    ViewStart sdk(device);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    auto& ui = sdk.kit->ui();
    int reconnects = 0;
    ui.netAlert("网络连接失败", [&] { ++reconnects; });
    sdk.run(50);
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("reconnect")));
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(sdk.shows("网络连接失败"));

    int confirmed = 0;
    ui.confirmAlert("确定要退出游戏吗？", [&] { ++confirmed; });
    sdk.run(50);
    // Cancel closes the question without running the listener, which belongs to the confirm button
    // alone.
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("cancel")));
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(sdk.shows("确定要退出游戏吗？"));

    // A short toast keeps its 180-unit box, a long one grows to its text and 50 more; each leaves after a second.
    sdk.kit->tooltip().showStateInfo("OK");
    sdk.kit->tooltip().showStateInfo("A much longer notice than the box can hold");
    // Both toasts are on screen together, and the last two boxes are theirs in the order they were
    // shown.
    const auto boxes = sdk.all<platform::RoundedRect>();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[boxes.size() - 2]->width(), 180);
    const auto* longText = sdk.texts("A much longer notice than the box can hold")[0];
    // Measured against the text's own width, so the check does not depend on the font.
    EXPECT_DOUBLE_EQ(boxes.back()->width(), longText->width() + 50);
    sdk.run(1100);
    EXPECT_FALSE(sdk.shows("OK"));
}

TEST_F(SdkViewsTest, APlainNoticeGoesToTheGamesBoxWhenTheGameGaveOne) {
    ViewStart sdk(device);
    std::vector<std::string> shown;
    // No start here: the game's callbacks have to be in the info of the one init call.
    SdkInitInfo info;
    info.showEnterAlert =
        Callback<const std::string&>([&](const std::string& m) { shown.push_back(m); }, Owner::forever());
    sdk.api.init(std::move(info));
    ASSERT_TRUE(sdk.settle());
    sdk.kit->ui().enterAlert("请重新登录");
    sdk.run(50);
    EXPECT_EQ(shown, std::vector<std::string>{"请重新登录"});
    // The game's box takes the place of the SDK's own, so the notice must not appear twice.
    EXPECT_FALSE(sdk.shows("请重新登录"));
}

}  // namespace
}  // namespace ost::sdks::test
