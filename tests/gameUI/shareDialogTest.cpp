// The share dialog against the stand-in's share page: the link it asks for, the addresses that close it, a page that
// cannot be loaded, and every way it goes.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "base/codings.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/boards/shareDialog.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "iconFixture.hpp"
#include "standin/standin.hpp"

namespace ost::gameUI::test {
namespace {

using gameUi::ShareDialog;
using platform::Ref;

// Has a query of its own: pasted unencoded into another address, it would end at "lang", and
// "&lang=0" would be read as a separate parameter.
constexpr const char* kLink = "https://court.example/?heroid=5&lang=0";

struct Share : IconFixture {
    std::unique_ptr<standin::StandIn> server = std::make_unique<standin::StandIn>();
    GameUiHooks hooks;
    std::vector<platform::AlertOptions> alerts;
    Ref<platform::Group> parent;

    virtual std::string language() const { return "en"; }

    void SetUp() override {
        baseSettings.hosts.socialShare = server->url();
        start(language());
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));  // the board counts in it
        toolkit->setRoot(client->globalGroup().group());
        // Reads `http` when it is called, not when it is set, so no web view may be made after
        // TearDown has reset it.
        hooks.webView = [this](platform::Parent where, platform::WebViewOptions options) {
            return platform::create<platform::WebView>(std::move(where), *http, std::move(options));
        };
        hooks.nativeAlert = [this](platform::AlertOptions options) { alerts.push_back(std::move(options)); };
        client->provide(hooks);
        parent = platform::create<platform::Group>(platform.stage());
    }
    void TearDown() override {
        // Runs first, while http and the server still exist; the server goes last.
        stop();
        http.reset();  // closes the kept-alive connection, so that the server stops at once
        server.reset();
    }

    Ref<ShareDialog> open(const std::string& link = kLink) {
        auto dialog = gameUi::shareDialog({.link = link});
        // The Ref does not keep the dialog alive: lock() supplies the pointer that the parent
        // takes, and a Ref that tests false later means the dialog is gone.
        parent->insert(dialog.lock());
        return dialog;
    }
    /// Opens the dialog and waits for its page.
    Ref<ShareDialog> loaded() {
        auto dialog = open();
        // EXPECT, because ASSERT cannot be used in a function that returns a value; after a
        // timeout the test carries on with a page that is not loaded.
        EXPECT_TRUE(until([&] { return dialog->webView->isVisible; }));
        return dialog;
    }
};

TEST(SharePage, TheLinkIsOneEncodedValueOfUrl) {
    EXPECT_EQ(gameUi::sharePageUrl("https://social.example", "https://a.example/?x=1&y=2"),
              "https://social.example/share.php?url=https%3A%2F%2Fa.example%2F%3Fx%3D1%26y%3D2");
    // The host's trailing slash is not doubled, and a space becomes %20 rather than a plus sign.
    EXPECT_EQ(gameUi::sharePageUrl("http://127.0.0.1:9/", "a b"), "http://127.0.0.1:9/share.php?url=a%20b");
}

TEST_F(Share, ALinkWithItsOwnQueryReachesTheSharePageWhole) {
    auto dialog = open();
    ASSERT_TRUE(dialog->webView);
    EXPECT_EQ(dialog->webView->url(), server->url("/share.php?url=") + crypto::urlEncode(kLink));
    EXPECT_FALSE(dialog->webView->isVisible) << "the loading mark shows until the page is there";
    EXPECT_LT(dialog->loading->index(), dialog->webView->index()) << "the mark lies behind the web view";
    ASSERT_TRUE(until([&] { return dialog->webView->isVisible; }));
    // The blank lines on both sides pin the link's two ends, so a link cut off before "&lang=0"
    // would not be found.
    EXPECT_NE(dialog->webView->pageText().find(std::string("\n\n") + kLink + "\n\n"), std::string::npos)
        << "one value of url, the whole link: " << dialog->webView->pageText();

    const auto& gTop = *dialog->board->gTop;
    EXPECT_DOUBLE_EQ(dialog->webView->y, gTop.y + gTop.height()) << "from the board's top bar down";
    EXPECT_NEAR(dialog->webView->y + dialog->webView->height(), toolkit::ui().SCREEN_H(), 0.5);
    EXPECT_EQ(dialog->webView->x, 0);
    EXPECT_GE(dialog->webView->width(), toolkit::ui().SCREEN_W()) << "the screen's width (its scroll bar aside)";
    EXPECT_EQ(dialog->board->titleText->text(), "Share");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Share, AnAddressHoldingErrorClosesItWebViewFirst) {
    auto dialog = loaded();
    std::vector<std::string> gone;
    // Both handlers write to one list, so its order shows which object was finalized first.
    dialog->webView->onFinalize([&] { gone.emplace_back("web view"); });
    dialog->onFinalize([&] { gone.emplace_back("dialog"); });
    dialog->webView->request(server->url("/share/error?code=4"));
    // No frame runs in between: the dialog has to be gone by the time request() returns.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(gone, (std::vector<std::string>{"web view", "dialog"}));
    EXPECT_EQ(http->pending(), 0u) << "the closing address is not fetched";
    EXPECT_TRUE(back.judgeIsEmpty());
}

TEST_F(Share, APageThatCannotBeLoadedAlertsAndTheDialogStays) {
    auto dialog = loaded();
    // Kept from before the failing request, to compare with what the web view holds after the
    // alert.
    const std::string page = dialog->webView->pageText();
    dialog->webView->request(server->url("/share/missing"));
    ASSERT_TRUE(until([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts[0].title, "Error!");
    EXPECT_NE(alerts[0].message.find("404"), std::string::npos) << alerts[0].message;
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(dialog);
    EXPECT_EQ(dialog->webView->pageText(), page) << "the page on view stays";
}

TEST_F(Share, TheBackKeyClosesIt) {
    auto dialog = loaded();
    back.onBack();
    frames(1);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(back.judgeIsEmpty());
}

TEST_F(Share, RemovedWithItsParentItLeavesNothingBehind) {
    // Counted before the dialog opens, so that whatever the client itself keeps running is not
    // blamed on the dialog.
    const std::size_t timers = platform.scheduler().liveTimers();
    const std::size_t transitions = platform.scheduler().liveTransitions();
    auto dialog = open();
    ASSERT_FALSE(back.judgeIsEmpty());
    // Shows that the page is still on its way, so the parent is removed in the middle of the load.
    ASSERT_EQ(http->pending(), 1u);
    parent->removeSelf();
    frames(2);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(back.judgeIsEmpty()) << "no back-key entry";
    EXPECT_EQ(http->pending(), 0u) << "the page's request ends with the web view";
    EXPECT_EQ(platform.scheduler().liveTimers(), timers);
    EXPECT_EQ(platform.scheduler().liveTransitions(), transitions);
    // Gives a late answer or failure time to arrive; an alert raised after the removal would show
    // up here.
    frames(30);
    EXPECT_TRUE(alerts.empty());
}

/// The page reads in the player's language: the dialog asks for it as a browser does, and in a right-to-left language
/// the lines stand against the right margin.
struct SharePageIn : Share, testing::WithParamInterface<std::array<const char*, 3>> {
    // SetUp calls this once the object is fully built, so the override applies; called from
    // Share's constructor, it would still give "en".
    std::string language() const override { return GetParam()[0]; }
};

TEST_P(SharePageIn, TheLanguageOfThePlayer) {
    const auto [lang, heading, post] = GetParam();
    auto dialog = loaded();
    const std::string page = dialog->webView->pageText();
    EXPECT_NE(page.find(heading), std::string::npos) << lang << ": " << page;
    EXPECT_NE(page.find(post), std::string::npos) << lang << ": " << page;
    EXPECT_NE(page.find(kLink), std::string::npos) << lang << ": the link stays as given";
    // A page that fell back to English would hold this heading, so the other languages must not
    // show it.
    if (std::string_view(lang) != "en") {
        EXPECT_EQ(page.find("Share on your page"), std::string::npos) << lang;
    }
    const platform::Text* shown = nullptr;
    // A std::function, so that the lambda can call itself by name while it walks down through the
    // groups.
    std::function<void(const platform::Object&)> find = [&](const platform::Object& o) {
        // Only a text equal to the whole page counts, which passes over other texts inside the web
        // view.
        if (auto* t = dynamic_cast<const platform::Text*>(&o); t && t->text() == page) shown = t;
        if (auto* g = dynamic_cast<const platform::Group*>(&o))
            for (const auto& c : g->children()) find(*c);
    };
    find(*dialog->webView);
    ASSERT_NE(shown, nullptr) << lang;
    EXPECT_EQ(shown->align(), std::string_view(lang) == "ar" ? platform::TextAlign::Right : platform::TextAlign::Left)
        << lang;
}

// Each row holds the language, the page's heading and a sentence from its post, in the order the
// test unpacks them.
INSTANTIATE_TEST_SUITE_P(Languages, SharePageIn,
                         testing::Values(std::array<const char*, 3>{"en", "Share on your page",
                                                                    "Post it to your page for your friends"},
                                         std::array<const char*, 3>{"zh-cn", "分享到你的主页", "让好友都能看到"},
                                         std::array<const char*, 3>{"ar", "شارك على صفحتك", "ليراه أصدقاؤك"}),
                         [](const testing::TestParamInfo<std::array<const char*, 3>>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphen in "zh-cn" has to go; "en" and "ar" serve as they are.
                             return std::string(param.param[0]) == "zh-cn" ? std::string("zh")
                                                                           : std::string(param.param[0]);
                         });

}  // namespace
}  // namespace ost::gameUI::test
