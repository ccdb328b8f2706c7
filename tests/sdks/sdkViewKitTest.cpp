// The pieces of the SDK's views: nine-slice sheets, the spinner, the floating button, the input field, the base box,
// the tick box, the captcha countdowns, right-to-left mirroring and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/display/shapes.hpp"
#include "sdks/views/captcha.hpp"
#include "sdks/views/samples.hpp"
#include "viewsFixture.hpp"

namespace ost::sdks::test {
namespace {

using platform::Button;
using platform::Image;

TEST(NineSliceSheet, CutsCornersOfTheShareAndThePressedStateFromTheRightHalf) {
    struct Case {
        Size picture;
        int states;
        double corner, stateWidth;
    };
    // The corner is the share of the shorter side of one state, as a whole number: 0.3 of 60 is
    // 18, and 0.3 of 64 is 19.2, which comes out as 19. With two states the 200 wide picture
    // counts as 100 for each.
    for (const auto& c : {Case{{100, 60}, 1, 18, 100}, Case{{200, 60}, 2, 18, 100}, Case{{64, 200}, 1, 19, 64}}) {
        const auto sheet = nineSliceFrames(c.picture, c.states, 0.3);
        // Nine frames for the normal look and then nine for the pressed one, even when the picture
        // has one state. The frames of a look run row by row, so 0 is the top left, 4 the middle
        // and 8 the bottom right.
        ASSERT_EQ(sheet.frames.size(), 18u);
        const auto& topLeft = sheet.frames[0];
        const auto& middle = sheet.frames[4];
        const auto& bottomRight = sheet.frames[8];
        EXPECT_EQ(topLeft.width, c.corner);
        EXPECT_EQ(topLeft.height, c.corner);
        EXPECT_EQ(middle.width, c.stateWidth - 2 * c.corner);
        EXPECT_EQ(bottomRight.x, c.stateWidth - c.corner);
        EXPECT_EQ(bottomRight.y, c.picture.height - c.corner);
        // With two states this is 200 - 100 = 100, the right half. With one state it is 0, so the
        // pressed look starts in the same place as the normal one.
        EXPECT_EQ(sheet.frames[9].x, c.picture.width - c.stateWidth) << "the pressed look's top-left corner";
    }
}

TEST(CaptchaCountdown, GoesOnWhileThePlayerIsAway) {
    // The clock is this variable, captured by reference, so adding to it moves the countdown's
    // time without any waiting.
    double now = 1000;
    Captcha captcha([&] { return now; });
    EXPECT_EQ(Captcha::getSendCdTime(), 60);
    EXPECT_EQ(Captcha::getCaptchScene().Binding, 3);
    EXPECT_EQ(captcha.getSurplusCdTimes("never set"), 0);
    captcha.setSurplusCdTimes("bind", 60);
    // The second entry, "exitTime", stores the moment the 60 seconds were noted; the time left is
    // worked out from the pair.
    captcha.setSurplusCdTimes("bind", now, "exitTime");
    now += 20.5;
    // 60 - 20.5 leaves 39.5, which is reported as the whole number 40.
    EXPECT_EQ(captcha.getSurplusCdTimes("bind"), 40);
    now += 100;
    // 120.5 seconds have gone by since the start, more than the 60 given: the result stops at 0
    // and does not go negative.
    EXPECT_EQ(captcha.getSurplusCdTimes("bind"), 0);
}

// Each test gets its own server, device and SDK. The members are built in the order they are
// declared and each refers to the one before, so the order must stay; they are torn down in
// reverse, the SDK before its server.
class SdkViewKitTest : public ::testing::Test {
protected:
    std::unique_ptr<standin::StandIn> server = makeServer();
    ViewDevice device{*server};
    ViewStart sdk{device};

    void SetUp() override {
        sdk.start();
        // A failed assertion here keeps the test body from running on an SDK that has not come up.
        ASSERT_TRUE(sdk.settle());
        // Views opened by the start itself would otherwise turn up in the searches by name, text
        // and type below.
        sdk.kit->clearStack();
    }
    double W() { return sdk.platform.stage().contentSize().width; }
    double H() { return sdk.platform.stage().contentSize().height; }
    // Counts through the whole tree, so a second copy drawn by mistake shows as 2 where a plain
    // lookup would still succeed.
    std::size_t named(std::string_view name) {
        std::size_t n = 0;
        for (auto* o : sdk.all<platform::Object>()) n += o->name == name;
        return n;
    }
    platform::Object* firstNamed(std::string_view name) {
        for (auto* o : sdk.all<platform::Object>())
            if (o->name == name) return o;
        return nullptr;
    }
    /// Taps the middle of the first object of that name; false when there is none.
    bool tapNamed(std::string_view name) {
        auto* o = firstNamed(name);
        if (!o) return false;
        // The bounds are in content coordinates, the same ones touches use, so this also hits
        // objects inside moved or mirrored groups.
        const Rect r = o->contentBounds();
        sdk.tap(Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        // True says that the touch was fed, not that anything answered it; callers check the
        // effect themselves.
        return true;
    }
};

TEST_F(SdkViewKitTest, TheSpinnerIsDrawnOnceAndOneRemoveEndsIt) {
    auto& ui = sdk.kit->ui();
    // Shown twice and hidden once: the calls are not counted against each other, so a single hide
    // has to be enough.
    ui.showLoading();
    ui.showLoading();
    sdk.run(250);
    EXPECT_EQ(named("sdkSpinner"), 1u);
    // The wheel is taken to be the last image in the list, which holds as long as nothing with a
    // picture is added after the spinner.
    const auto wheel = sdk.all<Image>().back();
    EXPECT_GT(wheel->rotation, 0) << "it turns 36 degrees every 100 ms";
    ui.hideLoading();
    sdk.run(20);
    EXPECT_EQ(named("sdkSpinner"), 0u);
}

TEST_F(SdkViewKitTest, TheGamesLoadingMarkTakesThePlaceOfTheSpinner) {
    int shown = 0, hidden = 0;
    SdkInitInfo info;
    info.createLoding = Callback<>([&] { ++shown; }, Owner::forever());
    info.cancelLoading = Callback<>([&] { ++hidden; }, Owner::forever());
    // A second init, after the one in SetUp, hands over the game's own callbacks.
    sdk.api.init(std::move(info));
    ASSERT_TRUE(sdk.settle());
    // Starting up may already have shown the mark, so only the difference made by the calls below
    // is compared. For the same reason the hidden count is checked with "at least".
    const int before = shown;
    sdk.kit->ui().showLoading();
    sdk.kit->ui().hideLoading();
    EXPECT_EQ(shown, before + 1);
    EXPECT_GE(hidden, 1);
    EXPECT_EQ(named("sdkSpinner"), 0u);
}

TEST_F(SdkViewKitTest, TheFloatingButtonStaysOnScreenSnapsToTheNearerSideAndRestsHalfHidden) {
    int taps = 0;
    sdk.kit->showFab([&] { ++taps; });
    auto fab = sdk.kit->host().fab.button();
    ASSERT_TRUE(fab);
    // The button is 80 wide and placed by its left edge, so -40 leaves the right half on screen.
    EXPECT_EQ(fab->x, -40);
    EXPECT_EQ(fab->alpha, 0.5);

    // At rest only x from 0 to 40 can be touched, hence 10; the 40 added to y is half the button's
    // height.
    sdk.tap(Vec2{10, fab->y + 40});
    EXPECT_EQ(taps, 1);

    // Dragged past the bottom right corner it stays inside; let go in the right half it rests at the right edge.
    sdk.drag({10, fab->y + 40}, {W() + 300, H() + 300});
    // The finger went 300 past the corner, but the lowest place that keeps all 80 units on screen
    // is H - 80.
    EXPECT_EQ(fab->y, H() - 80);
    // Long enough for both the slide to the side and the later fade into the half-hidden rest.
    sdk.run(1200);
    EXPECT_EQ(fab->x, W() - 40);
    EXPECT_DOUBLE_EQ(fab->alpha, 0.5);

    // Held again, it is opaque; let go with its centre exactly in the middle, it goes left.
    const Vec2 grip{W() - 20, fab->y + 40};
    // The touch is fed in single phases, not as one drag, so that the state while the finger is
    // down can be looked at.
    sdk.platform.input().feedTouch(platform::TouchPhase::Began, 0, grip);
    sdk.run(20);
    EXPECT_EQ(fab->alpha, 1);
    // The grip lies 20 right of the button's left edge: (W - 20) - (W - 40). A finger at W / 2 -
    // 40 + 20 therefore puts the left edge at W / 2 - 40 and the centre exactly at W / 2.
    sdk.platform.input().feedTouch(platform::TouchPhase::Moved, 0, {W() / 2 - 40 + 20, grip.y});
    sdk.run(20);
    sdk.platform.input().feedTouch(platform::TouchPhase::Ended, 0, {W() / 2 - 40 + 20, grip.y});
    sdk.run(1200);
    EXPECT_EQ(fab->x, -40);

    sdk.kit->hideFab();
    EXPECT_FALSE(fab->isVisible);
    // Showing again brings the same button back and ignores the new listener; the tap at the end
    // has to raise the first counter to 2.
    sdk.kit->showFab([] { FAIL() << "the first listener stays"; });
    // The return is delayed: still hidden after 100 ms, visible by 250 ms.
    sdk.run(100);
    EXPECT_FALSE(fab->isVisible);
    sdk.run(150);
    EXPECT_TRUE(fab->isVisible);
    sdk.tap(Vec2{10, fab->y + 40});
    EXPECT_EQ(taps, 2);
}

TEST_F(SdkViewKitTest, AnInputFieldOpensOneTextFieldOnARealTapShowsStarsWhenSecureAndLiftsItsForm) {
    const ViewEnv& env = sdk.kit->host().env;
    auto form = platform::create<platform::Group>(sdk.platform.stage());
    // Field positions are relative to the form, so with the form at 100 the fields stand at 700
    // and 800 on the stage.
    form->y = 100;
    // No moveY is given here, so this field uses the default lift, seen below as 200 upwards.
    auto secret = createInputField(env, form, {.x = 375, .y = 600, .width = 400, .height = 70, .isSecure = true});
    auto plain = createInputField(env, form, {.x = 375, .y = 700, .width = 400, .height = 70, .moveY = -300});

    secret->setText("abc");
    EXPECT_EQ(secret->textObj()->text(), "***");
    secret->setText("王");
    // The character takes three bytes in UTF-8, hence the same three stars as for "abc".
    EXPECT_EQ(secret->textObj()->text(), "***") << "one star a byte";
    EXPECT_FALSE(secret->holderObj()->isVisible);

    // A touch that leaves the field before it ends opens nothing.
    sdk.drag({375, 700}, {375, 1000});
    EXPECT_FALSE(plain->isFocus());
    sdk.tap(Vec2{375, 800});
    // 500 is where the field arrives once the form has risen by its moveY of -300.
    sdk.tap(Vec2{375, 800 - 300});  // the form has started to lift; a second tap on the field opens nothing more
    sdk.run(400);
    EXPECT_TRUE(plain->isFocus());
    EXPECT_EQ(sdk.all<platform::TextField>().size(), 1u);
    // The lift is added to the form's own position: 100 - 300 = -200.
    EXPECT_DOUBLE_EQ(form->y, 100 - 300);

    // Typed text goes to whichever field holds the keyboard, here the plain one.
    sdk.platform.input().feedText("王小明");
    sdk.run(20);
    EXPECT_EQ(plain->text(), "王小明");
    secret->takeFocus();  // the other field takes the keyboard: the first one closes
    sdk.run(400);
    // On closing, what was typed passes into the field's own text object, which stays after the
    // text field has gone.
    EXPECT_EQ(plain->textObj()->text(), "王小明");
    // The new lift counts from the place before the first one: 100 - 200 = -100. Counted from the
    // lifted -200 it would end at -400, and the form would creep upwards with each change of
    // field.
    EXPECT_DOUBLE_EQ(form->y, 100 - 200);
    textInput(sdk.platform.stage()).clearFocus();
    sdk.run(400);
    EXPECT_DOUBLE_EQ(form->y, 100) << "back where it stood before the first lift";
    // The text fields exist only while a field is being edited.
    EXPECT_TRUE(sdk.all<platform::TextField>().empty());
}

TEST_F(SdkViewKitTest, TheBaseBoxShowsTheBrandWithoutATitleAndClosesItselfOnBack) {
    auto& host = sdk.kit->host();
    // Empty options mean no title, which is what brings the brand picture, and a back button by
    // default.
    auto branded = createBaseBox(host, sdk.platform.stage(), {});
    bool brand = false;
    for (auto* image : sdk.all<Image>())
        brand |= image->hasPicture() && image->texture()->key().ends_with("logo_txt.png");
    EXPECT_TRUE(brand);
    std::size_t backs = 0;
    // A button's look need not be an image, and an image may have no texture yet, so each step is
    // tested before the key is read.
    for (auto* b : sdk.all<Button>())
        backs += b->normalLook().as<Image>() && b->normalLook().as<Image>()->texture() &&
                 b->normalLook().as<Image>()->texture()->key().ends_with("back.png");
    EXPECT_EQ(backs, 1u);
    sdk.back();
    // The handle turns empty once the box has been removed, so it can be asked even though the
    // object is gone.
    EXPECT_FALSE(branded.group);

    auto fixed = createBaseBox(host, sdk.platform.stage(), {.sTitle = "Title", .isNotBackBtn = true});
    EXPECT_TRUE(sdk.shows("Title"));
    sdk.back();
    EXPECT_TRUE(fixed.group) << "without a back button the back key is not the box's";
}

TEST_F(SdkViewKitTest, ATickBoxStartsTickedOnlyForOneAndTogglesOnATap) {
    int ticks = 0;
    auto ticked = createTickBox(sdk.platform.stage(), {.info = "记住我", .isTick = 1, .x = 100, .y = 300});
    // isTick is a number, not a flag: 2 is not zero and still leaves the box unticked.
    auto other = createTickBox(sdk.platform.stage(),
                               {.info = "另一个", .isTick = 2, .tickListener = [&] { ++ticks; }, .x = 100, .y = 500});
    EXPECT_TRUE(*ticked.isTick);
    EXPECT_FALSE(*other.isTick);
    EXPECT_FALSE(other.tickedImg->isVisible);
    // The touch lands on the label, so the words belong to the area that toggles, not just the
    // picture.
    ASSERT_TRUE(sdk.tap("另一个"));
    EXPECT_TRUE(*other.isTick);
    EXPECT_TRUE(other.tickedImg->isVisible);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SdkViewKitTest, InArabicTheMessagesAreMirroredButTheirTextsReadNormally) {
    sdk.api.setLanguage("ar");
    sdk.kit->tooltip().showEnterAlert({.msg = "رسالة", .okListener = [] {}});
    platform::Group* alert = nullptr;
    for (auto* g : sdk.all<platform::Group>())
        if (g->name == "sdkAlert") alert = g;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->xScale, -1);
    // A scale of -1 alone would flip the group around its left edge and out of view. With x at W,
    // a point at local x appears at W - x, back on screen.
    EXPECT_EQ(alert->x, W());
    const auto message = sdk.texts("رسالة");
    ASSERT_EQ(message.size(), 1u);
    // The text carries its own -1, and together with the group's -1 that gives 1, so the letters
    // read the right way round.
    EXPECT_EQ(message[0]->xScale, -1);
    const Rect r = message[0]->contentBounds();
    // The message stands at W / 2 + 130 inside the group, and W - (W / 2 + 130) = W / 2 - 130.
    EXPECT_NEAR((r.xMin + r.xMax) / 2, W() / 2 - 130, 0.5) << "the message stands on the mirrored side";
}

TEST_F(SdkViewKitTest, InArabicThePaymentQuestionIsMirroredAsItsPageIsButItsWordsReadNormally) {
    sdk.api.setLanguage("ar");
    ASSERT_TRUE(sdk.kit->tooltip().showAlert("pay", [] {}));
    platform::Group* alert = nullptr;
    for (auto* g : sdk.all<platform::Group>())
        if (g->name == "sdkPayAlert") alert = g;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->xScale, -1);
    for (const char* words : {"تذكير", "هل تريد إلغاء الدفع؟", "متابعة الدفع", "إلغاء الدفع"}) {
        const auto found = sdk.texts(words);
        ASSERT_EQ(found.size(), 1u) << words;
        EXPECT_EQ(found[0]->xScale, -1) << words << " is flipped back to read normally";
    }
    // Takes the first match without a check; the loop above has already asserted that each of
    // these words is found once.
    const auto centre = [&](const char* words) { return sdk.texts(words)[0]->contentBounds().center().x; };
    EXPECT_LT(centre("متابعة الدفع"), W() / 2) << "going on stands on the left";
    EXPECT_GT(centre("إلغاء الدفع"), W() / 2) << "giving up stands on the right";
    ASSERT_TRUE(sdk.tap("إلغاء الدفع"));
    EXPECT_EQ(named("sdkPayAlert"), 0u);
}

TEST_F(SdkViewKitTest, ThePaymentQuestionIsOneAtATimeAndOutlivesAToast) {
    int cancels = 0;
    auto& tooltip = sdk.kit->tooltip();
    EXPECT_TRUE(tooltip.showAlert("pay", [&] { ++cancels; }));
    // The toast comes and goes while the question is open; neither its arrival nor its end may
    // remove the question or its open mark.
    tooltip.showStateInfo("短暂提示", 180, 300);
    // While one question stands, a second is refused with an empty result and its listener is
    // dropped: the count below reaches 1, not 2.
    EXPECT_FALSE(tooltip.showAlert("pay", [&] { ++cancels; }));
    EXPECT_EQ(named("sdkPayAlert"), 1u);
    sdk.run(400);
    EXPECT_FALSE(sdk.shows("短暂提示"));
    ASSERT_TRUE(sdk.tap("取消支付"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(named("sdkPayAlert"), 0u);
    EXPECT_TRUE(tooltip.showAlert("pay", {})) << "closing clears the open mark";
}

TEST_F(SdkViewKitTest, TheBackKeyAnswersQuestionsClosesTheCaptchaAndWaitsForAOneButtonAlert) {
    int cancelled = 0, reconnected = 0;
    std::vector<int> captcha;
    // With a cancel listener the alert has a way to say no, so the back key takes it.
    sdk.kit->tooltip().showEnterAlert({.msg = "问题", .okListener = [] {}, .cancelListener = [&] { ++cancelled; }});
    sdk.back();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(sdk.shows("问题"));

    sdk.kit->ui().netAlert("断线", [&] { ++reconnected; });
    // This alert has only its reconnect button; the back key must neither close it nor count as
    // pressing it.
    sdk.back();
    EXPECT_TRUE(sdk.shows("断线"));
    ASSERT_TRUE(sdk.tap(sdk.kit->host().text("reconnect")));
    EXPECT_EQ(reconnected, 1);

    sdk.kit->showVerify([&](int r) { captcha.push_back(r); });
    ASSERT_TRUE(sdk.settle());
    sdk.back();
    // The caller is told 1 when the captcha is closed unsolved, so it is not left waiting for an
    // answer.
    EXPECT_EQ(captcha, std::vector<int>{1});
}

TEST_F(SdkViewKitTest, TheBackKeyTakesTheFrontViewOfTheStackBack) {
    sdk.kit->open("enterWay", {});
    sdk.kit->open("termService", {});
    ASSERT_TRUE(sdk.settle());
    sdk.back();
    // The view leaves with a slide, so the stack is read after things have settled.
    ASSERT_TRUE(sdk.settle());
    EXPECT_EQ(sdk.kit->stack().stack().back(), "enterWay");
}

TEST_F(SdkViewKitTest, TheServicePagesStandAgainstTheSideTheirLanguageReadsFrom) {
    for (const auto& [language, align] :
         {std::pair{"en", platform::TextAlign::Left}, std::pair{"ar", platform::TextAlign::Right},
          std::pair{"zh-cn", platform::TextAlign::Left}}) {
        sdk.api.setLanguage(language);
        for (const char* service : {"team", "privacy"}) {
            auto page = sdk.kit->getServiceWebView({.serviceName = service});
            // The page's text is fetched, so it is empty at first and has to be waited for.
            ASSERT_TRUE(sdk.runUntil([&] { return !page->pageText().empty(); })) << service << " in " << language;
            platform::Text* lines = nullptr;
            // The text object is recognised by holding the page's whole text; objects without a
            // parent are no longer on the stage and are passed over.
            for (auto* t : sdk.all<platform::Text>())
                if (t->parent() && t->text() == page->pageText()) lines = t;
            ASSERT_NE(lines, nullptr) << service << " in " << language;
            EXPECT_EQ(lines->align(), align) << service << " in " << language;
            // Removed before the next round, so that a page left standing cannot be taken for the
            // new one.
            page.remove();
        }
    }
}

TEST_F(SdkViewKitTest, AServicePageWithoutAPlacementIsAsWideAsTheScreenAndCentred) {
    auto page = sdk.kit->getServiceWebView({.serviceName = "team"});
    ASSERT_TRUE(sdk.runUntil([&] { return !page->pageText().empty(); })) << page->url();
    // The SDK speaks simplified Chinese unless told otherwise: the page is the Chinese one.
    EXPECT_NE(page->pageText().find("服务条款"), std::string::npos);
    const Rect r = page->contentBounds();
    EXPECT_LE(r.xMin, 0.5);  // the page's text may reach a little beyond its left edge
    EXPECT_NEAR(r.xMax, W(), 0.5);
    EXPECT_NEAR((r.yMin + r.yMax) / 2, H() / 2, 0.5);
    // 800 is the height a page gets when the caller names none.
    EXPECT_NEAR(r.yMax - r.yMin, 800, 0.5);
}

}  // namespace
}  // namespace ost::sdks::test

namespace ost::sdks::test {
namespace {

TEST_F(SdkViewKitTest, ThePaymentPageTakesAMethodByATouchAndClosesOnlyWhenThePlayerGivesUp) {
    std::vector<std::int64_t> chosen;
    int gaveUp = 0;
    sdk.kit->openPayPage(
        {.productName = "Gold pack 2",
         .amount = 6,
         .methods = {{1, "支付宝", "sdks/image/purchase/1.png"}, {2, "微信", "sdks/image/purchase/2.png"}},
         .chosen = [&](std::int64_t id) { chosen.push_back(id); },
         .gaveUp = [&] { ++gaveUp; }});
    // A whole amount is shown without decimals: 6 gives "6元", not "6.00元".
    EXPECT_TRUE(sdk.shows("6元"));
    EXPECT_TRUE(sdk.shows("Gold pack 2"));
    ASSERT_TRUE(sdk.tap("微信"));
    ASSERT_TRUE(sdk.tap("支付宝"));
    // The ids arrive in the order of the touches, not of the list, and choosing a method leaves
    // the page open for another choice.
    EXPECT_EQ(chosen, (std::vector<std::int64_t>{2, 1}));

    // The back mark asks once, however often it is touched; going on leaves the page as it was.
    ASSERT_TRUE(tapNamed("sdkPayBack"));
    ASSERT_TRUE(tapNamed("sdkPayBack"));
    EXPECT_EQ(named("sdkPayAlert"), 1u);
    ASSERT_TRUE(sdk.tap("继续支付"));
    EXPECT_EQ(named("sdkPayPage"), 1u);
    EXPECT_EQ(gaveUp, 0);
    // The back key asks the same question as the back mark.
    sdk.back();
    ASSERT_TRUE(sdk.tap("取消支付"));
    EXPECT_EQ(named("sdkPayPage"), 0u);
    EXPECT_EQ(gaveUp, 1);
    // Giving up reports no method: still just the two touches from before.
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(SdkViewKitTest, ThePaymentPageAndItsQuestionSpeakTheSdkLanguageWithTheListsPrice) {
    struct Case {
        std::string language;
        std::vector<std::string> shown;  // title, price, a method, and after the back mark the question's buttons
        std::string stop;
    };
    const std::vector<Case> cases{
        {"zh-cn", {"Tobrin支付中心", "0.99元", "支付宝", "请选择支付方式", "继续支付"}, "取消支付"},
        {"en", {"Tobrin Payment Centre", "$0.99", "Alipay", "Choose a way to pay", "Continue"}, "Cancel"},
        {"ar", {"مركز الدفع Tobrin", "$0.99", "علي باي", "اختر طريقة الدفع", "متابعة الدفع"}, "إلغاء الدفع"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        sdk.api.setLanguage(c.language);
        // The method's name is handed over in Chinese in every round, so "Alipay" on the page
        // shows that the name is translated and not shown as given.
        sdk.kit->openPayPage({.productName = "Gold pack 1",
                              .amount = 0.99,
                              .methods = {{1, "支付宝", "sdks/image/purchase/1.png"}},
                              .chosen = [](std::int64_t) {},
                              .gaveUp = [] {}});
        // The last entry is left out because it belongs to the question, which opens only after
        // the back mark is touched.
        for (std::size_t i = 0; i + 1 < c.shown.size(); ++i) EXPECT_TRUE(sdk.shows(c.shown[i])) << c.shown[i];
        if (c.language != "zh-cn") {
            EXPECT_FALSE(sdk.shows("0.99元"));
            EXPECT_FALSE(sdk.shows("支付宝"));
        }
        // The back mark stands at the start of the reading order and points back towards it: "<" at the left, and
        // mirrored at the right in Arabic.
        const auto* mark = dynamic_cast<const platform::Line*>(firstNamed("sdkPayBackMark"));
        ASSERT_NE(mark, nullptr);
        ASSERT_EQ(mark->points().size(), 3u);
        // The mark is three points with the tip in the middle. Taking them to content coordinates
        // includes any mirroring of the groups around it, so the comparison tells which way the
        // mark really points on screen.
        const double tip = mark->localToContent(mark->points()[1]).x;
        const double end = mark->localToContent(mark->points()[0]).x;
        const bool rtl = c.language == "ar";
        EXPECT_EQ(tip > end, rtl) << "the mark points " << (tip > end ? "right" : "left");
        EXPECT_EQ(tip > W() / 2, rtl) << "the mark stands at x " << tip;
        ASSERT_TRUE(tapNamed("sdkPayBack"));
        EXPECT_TRUE(sdk.shows(c.shown.back()));
        ASSERT_TRUE(sdk.tap(c.stop));
        // The page must be gone before the next language, or firstNamed could find the old back
        // mark.
        EXPECT_EQ(named("sdkPayPage"), 0u);
    }
}

TEST_F(SdkViewKitTest, ThePaymentPagesSampleNamesItsProductInTheSdkLanguage) {
    const auto& samples = sdkViewSamples();
    // Samples are looked up by name, so their order in the list does not matter.
    const auto sample =
        std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.name == "sdks.payPage"; });
    ASSERT_NE(sample, samples.end());
    // language, product, price, and the question's button that closes the page
    for (const auto& [language, product, price, stop] :
         std::vector<std::array<std::string, 4>>{{"zh-cn", "50元宝", "0.99元", "取消支付"},
                                                 {"en", "50 gold", "$0.99", "Cancel"},
                                                 {"ar", "50 ذهبًا", "$0.99", "إلغاء الدفع"}}) {
        SCOPED_TRACE(language);
        sdk.api.setLanguage(language);
        sample->open(*sdk.kit);
        ASSERT_TRUE(sdk.settle());
        EXPECT_TRUE(sdk.shows(product));
        EXPECT_TRUE(sdk.shows(price));
        // The product name used by another test's page must not turn up here; the sample brings
        // its own in each language.
        EXPECT_FALSE(sdk.shows("Gold pack 2"));
        ASSERT_TRUE(tapNamed("sdkPayBack"));
        ASSERT_TRUE(sdk.tap(stop));
        EXPECT_EQ(named("sdkPayPage"), 0u);
    }
}

TEST_F(SdkViewKitTest, ThePaymentQuestionsButtonLabelsFitInsideTheirButtonsInEveryLanguage) {
    for (const std::string language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        sdk.api.setLanguage(language);
        auto alert = sdk.kit->tooltip().showAlert("pay", [] {});
        ASSERT_TRUE(alert);
        sdk.run(20);
        std::size_t buttons = 0;
        for (auto* b : sdk.all<Button>()) {
            const auto label = b->labelText();
            // Buttons without a label have no text to measure and do not count towards the two
            // expected below.
            if (!label) continue;
            ++buttons;
            // The buttons' pictures are 220 wide whatever their labels; a label keeps 10 clear at each side.
            EXPECT_LE(label->width(), 200) << b->label() << " is cut by the edges of its button";
        }
        // Without this count the loop would pass even if it had found no labelled button at all.
        EXPECT_EQ(buttons, 2u);
        // Only one question can be open at a time, so this one has to go before the next language
        // asks.
        alert.remove();
        sdk.run(20);
    }
}

}  // namespace
}  // namespace ost::sdks::test
