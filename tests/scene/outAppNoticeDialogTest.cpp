/*
 * Checks the notice dialog from its JSON document to its buttons, then the customer service
 * dialog. Plain tests read sizes, colours and texts straight from a document; the fixture's tests
 * build the dialog, advance simulated time and tap the centre of a button. The fixture's clock and
 * its date hook together decide how much countdown is left, so a test sets the opening before it
 * builds the dialog. One test runs the login itself, to show that the SDK start waits for the
 * return button.
 */
#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/text/text.hpp"
#include "scene/login/customerServerDialog.hpp"
#include "scene/login/outAppNoticeDialog.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::test {
namespace {

namespace notice = outAppNoticeDialog;

// Without an opening time the key is left out altogether rather than stored empty; the dialog then
// has no countdown strip.
json::object document(json::object style, std::optional<std::string> openTime = std::nullopt) {
    json::object doc{
        {"title", "Server opening"},
        {"notice_content",
         json::object{{"style", std::move(style)}, {"paragraph_content", json::array{"First line.", "Second line."}}}}};
    if (openTime) doc["open_time"] = *openTime;
    return doc;
}

// Sizes given as "" take the defaults; a document cannot make the dialog's texts unreadable or huge.
TEST(OutAppNoticeContent, SizesDefaultAndStayWithinBounds) {
    struct Case {
        json::value title, content;
        double titleSize, contentSize;
    };
    // Sizes may be numbers or numeric text. Small positive values rise to 16 and large ones stop
    // at the maximum, but -5, "big" and null give the default 30 or 28, not the lower bound.
    const Case cases[] = {
        {"", "", 30, 28}, {36, "26", 36, 26},  {900, 500, notice::kMaxTitleSize, notice::kMaxContentSize},
        {2, "1", 16, 16}, {-5, "big", 30, 28}, {nullptr, nullptr, 30, 28},
    };
    for (const auto& c : cases) {
        const auto content = notice::contentOf(document({{"title_size", c.title}, {"content_size", c.content}}));
        EXPECT_EQ(content.titleSize, c.titleSize) << serialize(c.title);
        EXPECT_EQ(content.contentSize, c.contentSize) << serialize(c.content);
    }
    // A colour may likewise come as text or as a number, and the opening time is kept exactly as
    // written, without padding.
    const auto full =
        notice::contentOf(document({{"title_color", "1005"}, {"content_color", 1002}}, "2030/1/2 3:04:05"));
    EXPECT_EQ(full.titleColor, 1005);
    EXPECT_EQ(full.contentColor, 1002);
    EXPECT_EQ(full.paragraphs, (std::vector<std::string>{"First line.", "Second line."}));
    EXPECT_EQ(full.openTime, "2030/1/2 3:04:05");
    // Hours are not folded into days: 183661 seconds are 51 hours, 1 minute and 1 second.
    EXPECT_EQ(notice::formatCountdown(2 * 86400 + 3 * 3600 + 61), "51:01:01");
}

struct OutAppNoticeTest : LoginScreensFixture {
    session::SessionHooks records;
    std::int64_t opening = 0;
    std::vector<std::string> opened;

    OutAppNoticeTest() {
        clock.ms = 1'800'000'000'000;  // the wall clock of the fixture is ms / 1000
        // The hook ignores the date text and returns the field as it stands at the call. The dates
        // in the documents therefore do not affect the countdown; only the distance between this
        // value and now() does.
        records.dateToSec = [this](const std::string&) { return opening; };
        client->provide(records);
    }
    // Builds the dialog with a fixed https address and an opener that records each URL instead of
    // opening it, then runs one frame.
    notice::Dialog show(json::object doc, std::function<void()> back = {}) {
        session::NoticeDocument d;
        d.status = 1;
        d.raw = std::move(doc);
        auto dialog = notice::new_(
            d, std::move(back),
            [this](const std::string& url) {
                opened.push_back(url);
                return true;
            },
            [] { return std::string("https://example.org/court"); });
        frames(1);
        return dialog;
    }
    std::int64_t now() const { return clock.ms / 1000; }
    static Vec2 centre(const platform::Ref<platform::Object>& o) {
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // A button of another type, or one whose text is not a Text object, yields an empty string, so
    // the comparison fails instead of a null pointer being read.
    static std::string label(const platform::Ref<platform::Object>& button) {
        const auto* b = dynamic_cast<const toolkit::myWidget::Button*>(button.get());
        const auto* t = b ? dynamic_cast<const platform::Text*>(b->text.get()) : nullptr;
        return t ? t->text() : std::string();
    }
};

TEST_F(OutAppNoticeTest, TheFrameGrowsThenTheContentFadesInWithTheDocumentsTexts) {
    auto d = show(document({{"title_size", ""}, {"content_size", ""}}));
    EXPECT_FALSE(d.content->isVisible);
    EXPECT_FALSE(d.strip) << "no opening time, no countdown strip";
    EXPECT_EQ(d.scroll->height(), 400);
    ms(1000);
    EXPECT_TRUE(d.content->isVisible);
    EXPECT_EQ(d.content->alpha, 1);
    EXPECT_EQ(d.title->text(), "Server opening");
    EXPECT_EQ(d.title->fontSize(), 30);
    ASSERT_EQ(d.paragraphs.size(), 2u);
    EXPECT_EQ(d.paragraphs[1]->fontSize(), 28);
    EXPECT_GT(d.paragraphs[1]->y, d.paragraphs[0]->y + d.paragraphs[0]->height()) << "each under the one before";
    EXPECT_EQ(label(d.socialButton), "Facebook");
}

TEST_F(OutAppNoticeTest, TheCountdownRunsToTheOpeningAndThenInvitesThePlayer) {
    opening = now() + 3;
    auto d = show(document({}, "2027-01-01 10:00:00"));
    // The countdown strip takes 100 units from the scroll area, which is 400 high without it.
    EXPECT_EQ(d.scroll->height(), 300);
    EXPECT_EQ(d.countdownTime->text(), "00:00:03");
    ms(1000);
    EXPECT_EQ(d.countdownTime->text(), "00:00:02");
    // Four seconds have now passed against an opening three seconds ahead, so the countdown has
    // run out.
    ms(3000);
    EXPECT_EQ(d.countdownLabel->text(), toolkit::ui().langFile("Login_OutAppNoticeDialog_CountdownTips"));
    EXPECT_FALSE(d.countdownTime->isVisible);
}

TEST_F(OutAppNoticeTest, AnOpeningTimeAlreadyPastShowsTheInvitationAtOnce) {
    opening = now() - 60;
    auto d = show(document({}, "2020/01/01 10:00:00"));
    EXPECT_EQ(d.countdownLabel->text(), toolkit::ui().langFile("Login_OutAppNoticeDialog_CountdownTips"));
    EXPECT_FALSE(d.countdownTime->isVisible);
}

TEST_F(OutAppNoticeTest, ReturnDuringTheAnimationRemovesTheDialogAndContinuesOnce) {
    int continued = 0;
    auto d = show(document({}), [&] { ++continued; });
    frames(24);  // the frame has grown; the content is fading in
    tap(centre(d.returnButton));
    // The second tap must not run the callback again, or the login would be continued twice.
    tap(centre(d.returnButton));
    EXPECT_FALSE(d.group);
    EXPECT_EQ(continued, 1);
    frames(60);  // the fade and the countdown went with the dialog
    EXPECT_FALSE(d.frame);
}

TEST_F(OutAppNoticeTest, TheSocialButtonOpensOnlyWebAddressesAndTheDialogStays) {
    auto d = show(document({}));
    ms(1000);
    tap(centre(d.socialButton));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/court"});
    EXPECT_TRUE(d.group);

    // Built directly because show() fixes the address to an https one.
    session::NoticeDocument doc;
    doc.raw = document({});
    auto unsafe = notice::new_(
        doc, {},
        [this](const std::string& url) {
            opened.push_back(url);
            return true;
        },
        [] { return std::string("file:///etc/passwd"); });
    ms(1000);
    tap(centre(unsafe.socialButton));
    EXPECT_EQ(opened.size(), 1u) << "an address that is not http(s) is not handed on";
}

TEST_F(OutAppNoticeTest, InRussianTheSocialButtonNamesVk) {
    restart("ru");
    // The hooks are provided again after the restart, before the dialog is built.
    client->provide(records);
    auto d = show(document({}));
    EXPECT_EQ(label(d.socialButton), toolkit::ui().langFile("Character_AccountDialog_Text_VK"));
}

// The login road fetches the notice before the SDK logs in; the SDK starts only once the player returns.
TEST_F(OutAppNoticeTest, ThePublishedNoticeStandsBeforeTheSdkLogin) {
    int sdkStarts = 0;
    notice::Dialog shown;
    // Answers at once, so the login reaches the notice without a server.
    hooks.requestNotice = [](std::function<void(bool)> done) { done(true); };
    hooks.getIsShow = [] { return true; };
    // The login's continuation becomes the dialog's return callback; until the tap runs it, the
    // SDK count stays at zero.
    hooks.showNotice = [&](std::function<void()> leave) {
        session::NoticeDocument doc;
        doc.raw = document({});
        shown = notice::new_(doc, std::move(leave));
    };
    hooks.init = [&](session::SdkStart) { ++sdkStarts; };
    hooks.setBoardCountInfinite = [] {};
    restart("en");
    client->provide(records);
    login().accountInit();
    frames(2);
    ASSERT_TRUE(shown.group);
    EXPECT_EQ(sdkStarts, 0);
    ms(1000);
    tap(centre(shown.returnButton));
    frames(2);
    EXPECT_EQ(sdkStarts, 1);
}

TEST_F(OutAppNoticeTest, TheCustomerServiceDialogShowsTheFirstTwoContacts) {
    auto d = customerServerDialog::new_({.contacts = std::vector<std::string>{"800 123", "help@example.org", "third"}});
    frames(1);
    ASSERT_EQ(d.lines.size(), 2u);
    // Searches within the line, since it may hold more than the contact itself.
    EXPECT_NE(d.lines[0]->text().find("800 123"), std::string::npos);
    EXPECT_NE(d.lines[1]->text().find("help@example.org"), std::string::npos);
    auto one = customerServerDialog::new_({.contacts = std::vector<std::string>{"800 123"}});
    EXPECT_EQ(one.lines.size(), 1u) << "no line for a contact that the route lacks";
}

}  // namespace
}  // namespace ost::scene::test
