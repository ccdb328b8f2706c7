// The hub's notices and the mail reader on a headless client with the shipped content: announcements fold one at a
// time, the notices call their listener once and end their countdowns with them, the mail reader lays out its rows
// and details by the rules of the screen.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/iconFixture.hpp"
#include "modules/economy/mailMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "scene/mail/mailDialog.hpp"
#include "scene/notices/inAppNoticeDialog.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {
namespace {

namespace notice = inAppNoticeDialog;
using gameUI::test::holds;
using gameUI::test::textsOf;

// Common ground for the tests below: it installs the time formats, builds announcement answers and
// opens the dialog. The tests then step a simulated clock with `ms` or `frames` and read what
// stands on the screen.
struct NoticesTest : gameUI::test::IconFixture {
    NoticesTest() {
        // As the launcher lends the date formats: durations as "HH:MM:SS", nothing below zero.
        sessionHooks.formatTime = [](std::int64_t s, std::int64_t) {
            // A countdown read after its deadline has a negative remainder. The clamp turns it
            // into "00:00:00", the text the expired gift test looks for.
            s = std::max<std::int64_t>(s, 0);
            // Hours are not wrapped at a day. For example, 3599 gives 0, 59 and 59, so "00:59:59",
            // and 7200 gives "02:00:00".
            return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
        };
        sessionHooks.secToDate = [](std::int64_t stamp) { return "date " + std::to_string(stamp); };
    }
    // Any text recorded as missing fails the test that drew it. The streamed message is evaluated
    // only on failure, so `front()` is not called on an empty list.
    void TearDown() override { EXPECT_TRUE(missingTexts.empty()) << missingTexts.front(); }

    // The list is emplaced even for a count of 0, so that case is a present but empty list, not an
    // absent one. Titles count from 1, as the dialog's rows do.
    notice::NoticeAnswer answer(int count, const std::string& content = "A short line.") {
        notice::NoticeAnswer a;
        a.Announcements.emplace();
        for (int i = 1; i <= count; ++i) a.Announcements->push_back({"Notice " + std::to_string(i), content});
        return a;
    }
    // Inserts the dialog into the screen and lets 300 ms pass so its opening can run. The returned
    // reference points at the object in the screen, so don't use it after the dialog has been
    // removed. The cast throws if `new_` ever returns another type.
    notice::AnnouncementDialog& announcements(notice::NoticeAnswer a, std::function<void()> listener = {}) {
        auto d = notice::new_({.respond = std::move(a), .listener = std::move(listener)});
        screen().insert(d.lock());
        ms(300);
        return dynamic_cast<notice::AnnouncementDialog&>(*d);
    }
    // Deadlines in the tests are built from the session's own time, so they stay relative to the
    // clock the countdowns are compared with.
    std::int64_t now() { return client->mod<session::DataMod>().getNowTime(); }
    // Tells whether a countdown is still registered under its key. A key left behind after its
    // notice has gone is what several tests below look for.
    bool hasKey(const std::string& key) { return client->timerListener().havaListenerByKey(key); }
    std::vector<std::string> shown() { return textsOf(screen()); }
};

TEST_F(NoticesTest, OneAnnouncementIsOpenAtATimeAndTheRowsStackUnderIt) {
    auto& d = announcements(answer(4));
    ASSERT_TRUE(d.row(1));
    EXPECT_TRUE(d.row(1)->isOpen) << "the first announcement opens at once";
    EXPECT_TRUE(d.row(1)->content);

    // Selecting another row also folds the one that was open, so one call changes both rows. The
    // wait lets the folding finish before positions are read.
    d.openSelect(3);
    ms(300);
    EXPECT_FALSE(d.row(1)->isOpen);
    EXPECT_FALSE(d.row(1)->content);
    EXPECT_TRUE(d.row(3)->isOpen);
    EXPECT_EQ(d.openIndex, 3);
    // The shift depends on how tall the content is laid out, so it is asked from the dialog and
    // not written as a number. It must be read while the row is still open.
    const double shift = d.shiftOf(*d.row(3));
    EXPECT_GT(shift, 0);
    // Each row lies under the header before it, or under the open content box.
    EXPECT_DOUBLE_EQ(d.row(2)->y, 66);
    EXPECT_DOUBLE_EQ(d.row(3)->y, 132);
    // Headers are 66 apart, so row 4 starts at 3 x 66 = 198, and the content box open under row 3
    // pushes it down by the shift. Rows 2 and 3 lie above that box and keep their plain places.
    EXPECT_DOUBLE_EQ(d.row(4)->y, 198 + shift);
    EXPECT_DOUBLE_EQ(d.row(3)->arrow->rotation, 0);

    d.openSelect(3);  // the open one closes
    ms(300);
    EXPECT_FALSE(d.row(3)->isOpen);
    // Rows count from 1, so 0 stands for no open row.
    EXPECT_EQ(d.openIndex, 0);
    EXPECT_DOUBLE_EQ(d.row(4)->y, 198);
    EXPECT_DOUBLE_EQ(d.row(3)->arrow->rotation, 180);
}

// Each row's arrow stands on its header bar, clear of the bar's rounded end and of the next row: the face, taller
// than the bar, stuck out above and below it and past its end.
TEST_F(NoticesTest, EachArrowStandsInsideItsHeaderBar) {
    for (const char* lang : {"en", "ar"}) {
        start(lang);
        auto& d = announcements(answer(3));
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(d.row(i)) << lang << i;
            // Both bounds are in screen coordinates, so header and arrow can be compared directly,
            // whichever way the row is laid out.
            const auto bar = d.row(i)->header->contentBounds(), arrow = d.row(i)->arrow->contentBounds();
            EXPECT_GE(arrow.yMin, bar.yMin) << lang << " row " << i;
            EXPECT_LE(arrow.yMax, bar.yMax) << lang << " row " << i;
            // The 10 pixel margin is checked at both ends, so the test holds for whichever end the
            // arrow stands at in a given language.
            EXPECT_GE(arrow.xMin, bar.xMin + 10) << lang << " row " << i;
            EXPECT_LE(arrow.xMax, bar.xMax - 10) << lang << " row " << i;
        }
        d.removeSelf();
    }
}

TEST_F(NoticesTest, TheScrollableHeightGrowsOnlyWhenTheRowsWouldNotFit) {
    // 1334 high: the rows fit while 70 x rows + the shift stays within 534.
    auto& few = announcements(answer(2));
    // Two rows count as 140 plus the shift against the limit of 534, so the extent stays at 2 x 66
    // + 17 = 149 although the first row is open.
    const double base = 2 * 66 + 17;
    EXPECT_DOUBLE_EQ(few.scrollExtent, base) << "two short rows never grow the list";

    few.removeSelf();
    frames(2);
    const std::string longText(40, 'x');
    // Eight rows already count as 560, which is over 534 before any shift. The open row's shift is
    // therefore added to 8 x 66 + 17 = 545.
    auto& many = announcements(answer(8, longText + "\n" + longText + "\n" + longText));
    const double shift = many.shiftOf(*many.row(1));
    EXPECT_DOUBLE_EQ(many.scrollExtent, 8 * 66 + 17 + shift);
    // Row 1 opened by itself, so selecting it folds it and the extent falls back to 545.
    many.openSelect(1);
    ms(300);
    EXPECT_DOUBLE_EQ(many.scrollExtent, 8 * 66 + 17);
    // Traced for row 3: 66 - 249 = -183. The step per row here is 83, not the header pitch of 66.
    EXPECT_DOUBLE_EQ(notice::announcementScrollY(3), 66 - 83 * 3);
}

TEST_F(NoticesTest, AnEmptyAnnouncementListShowsThePopupAndItsCloseCallsTheListenerOnce) {
    int heard = 0;
    auto& d = announcements(answer(0), [&] { ++heard; });
    EXPECT_TRUE(d.list->tItems.empty());
    EXPECT_TRUE(holds(shown(), "Announcements"));
    // The first back closes the popup and reports to the listener. The second finds nothing to
    // close and must not report again, or the count would be 2.
    back.doEvent();
    ms(400);
    back.doEvent();  // nothing is left to close
    ms(400);
    EXPECT_EQ(heard, 1);
}

TEST_F(NoticesTest, InArabicTheAnnouncementsOverTheMirroredMapReadAsWritten) {
    start("ar");
    // Multiplies the horizontal scales from the object up to the root. A negative product means an
    // odd number of mirrorings, so the text would read backwards; two mirrorings cancel out.
    const auto shownScale = [](const platform::Object& obj) {
        double scale = obj.xScale;
        for (const platform::Group* g = obj.parent(); g; g = g->parent()) scale *= g->xScale;
        return scale;
    };
    // Collects the texts that show mirrored, so a failure prints them. The walk goes by index
    // because `push_back` may reallocate the vector and would invalidate iterators.
    const auto backwards = [&](const platform::Object& root) {
        std::vector<std::string> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && shownScale(*t) < 0)
                out.push_back(t->text());
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    };
    // The map's view shows mirrored, as the hub mirrors it; the notices arrive inside it.
    auto host = platform::create<platform::Group>(platform::Parent(screen()));
    // The host must be mirrored before the notice is inserted, since the case under test is a
    // notice arriving in a view that is already mirrored.
    frame::reverseUI::reverseUI(*host);
    auto inMap = notice::new_({.respond = answer(2)});
    notice::insertInto(*host, inMap);
    ms(300);
    EXPECT_EQ(backwards(*inMap), std::vector<std::string>{});
    // The same answer in the plain screen serves as the reference for where an unmirrored dialog
    // puts its title.
    auto alone = notice::new_({.respond = answer(2)});
    notice::insertInto(screen(), alone);
    ms(300);
    EXPECT_EQ(backwards(*alone), std::vector<std::string>{});
    // Both stand alike: the title where the title of the dialog on its own stands.
    const auto titleX = [&](const platform::Object& root) {
        // Finds the first title "Notice 1" breadth first and takes its centre from the content
        // bounds, so dialogs under different parents can be compared.
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == "Notice 1")
                return t->contentBounds().center().x;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return -1.0;
    };
    EXPECT_NEAR(titleX(*inMap), titleX(*alone), 0.5);
}

TEST_F(NoticesTest, TheUnverifiedPaymentShowsOnlyWhileAnOrderWaits) {
    int heard = 0;
    // The notice takes a shared reference to its parent, while `screen()` gives a plain one.
    // `shared_from_this` joins the existing ownership; a new owner made from the raw pointer would
    // delete the group twice.
    auto parent =
        platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(screen().shared_from_this()));
    // Without an order the listener is called before the function returns, so the count is checked
    // with no time passing and nothing has been added to the screen.
    notice::unverifiedDialog({.parent = parent, .respond = {}, .listener = [&] { ++heard; }});
    EXPECT_EQ(heard, 1) << "no order: the hub goes on at once";
    EXPECT_TRUE(screen().children().empty());

    notice::NoticeAnswer waiting;
    waiting.RedPoint = json::object{{"order", 1}};
    notice::unverifiedDialog({.parent = parent, .respond = waiting, .listener = [&] { ++heard; }});
    ms(300);
    // The count stays at 1 while the notice is up. The second call comes only when back closes it,
    // which makes 2.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(holds(shown(), toolkit::ui().langFile("PlaceMap_inAppNoticeDialog_UnverifiedDialog_Txt_Tip")));
    back.doEvent();
    ms(400);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(screen().children().empty()) << "the notice is gone with its popup";
}

TEST_F(NoticesTest, ACashGiftPastItsEndShowsZeroThenAnEmptyCountdown) {
    auto& store = client->mod<modules::StoreMod>();
    // The pack runs for one more second, so its open state has to be asked before the 3 second
    // wait below.
    modules::GiftPack pack{.CashStartTime = now() - 10, .CashEndTime = now() + 1, .IsCash = 1};
    // Items 8 and 9 tie at price 6, and item 9 wins with product id 1 against 9. One purchase
    // recorded for it leaves 3 of its limit of 4, hence "Limit: 3/4" and "600%".
    pack.Data = {{.StoreItemId = 7, .Price = 30, .ProductId = 3, .Limit = 3, .NameId = 2, .FLPercent = 300},
                 {.StoreItemId = 8, .Price = 6, .ProductId = 9, .Limit = 5, .NameId = 1, .FLPercent = 500},
                 {.StoreItemId = 9, .Price = 6, .ProductId = 1, .Limit = 4, .NameId = 1, .FLPercent = 600}};
    store.updateGiftData({{901, pack}});
    ASSERT_TRUE(store.getGiftOpenState().first);
    store.setRoleBuyRecord(901, 9, 1);
    ms(3000);  // the pack's end passes before the notice comes
    auto parent =
        platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(screen().shared_from_this()));
    int heard = 0;
    notice::cashGiftDialog({.parent = parent, .listener = [&] { ++heard; }});
    EXPECT_TRUE(holds(shown(), "00:00:00"));
    EXPECT_TRUE(holds(shown(), "Limit: 3/4")) << "the cheapest gear, ties by the lower product id";
    EXPECT_TRUE(holds(shown(), "600%"));
    EXPECT_TRUE(hasKey(notice::kCashGiftKey));
    // The notice first shows zero, and the next tick clears the text and drops the key, so a
    // little over one second is enough.
    ms(1100);
    EXPECT_FALSE(holds(shown(), "00:00:00"));
    EXPECT_FALSE(hasKey(notice::kCashGiftKey)) << "the key ends with the pack";
    back.doEvent();
    ms(400);
    EXPECT_EQ(heard, 1);
}

TEST_F(NoticesTest, TheCashGiftCountdownEndsWithTheNoticeRemovedWithItsParent) {
    auto& store = client->mod<modules::StoreMod>();
    modules::GiftPack pack{.CashStartTime = now() - 10, .CashEndTime = now() + 3600, .IsCash = 1};
    pack.Data = {{.StoreItemId = 7, .Price = 30, .ProductId = 3, .Limit = 3, .NameId = 2, .FLPercent = 300}};
    store.updateGiftData({{901, pack}});
    (void)store.getGiftOpenState();
    auto holder = platform::create<platform::Group>(screen());
    notice::cashGiftDialog({.parent = holder});
    // About two ticks pass. Two readings are accepted because the exact second depends on where
    // the ticks fall against the clock.
    ms(2100);
    EXPECT_TRUE(holds(shown(), "00:59:59") || holds(shown(), "00:59:58")) << "it counts down every second";
    // The holder is removed directly, without closing the notice through back. The countdown must
    // still end, or its key would outlive the objects it updates.
    holder->removeSelf();
    frames(2);
    EXPECT_FALSE(hasKey(notice::kCashGiftKey));
}

TEST_F(NoticesTest, LeftoverItemsSizeByTheirCountAndEndTheirCountdowns) {
    struct Case {
        std::size_t n;
        double height, ornamentY;
        bool scrolls;
    };
    // One and two entries have their own heights, and from three on the height stays at 762 and
    // the list scrolls. A count of 0 takes the same branch as three or more.
    for (const Case c : {Case{1, 370, -220, false}, Case{2, 570, -320, false}, Case{3, 762, -420, true},
                         Case{7, 762, -420, true}, Case{0, 762, -420, true}}) {
        const auto size = notice::itemDialogSize(c.n);
        EXPECT_EQ(size.height, c.height) << c.n;
        EXPECT_EQ(size.ornamentY, c.ornamentY) << c.n;
        EXPECT_EQ(size.scrolls, c.scrolls) << c.n;
    }

    std::vector<notice::LeftoverEntry> data{{.Name = "Lanterns", .RemainTime = 3, .activity = "LampActivity"},
                                            {.Name = "Hunt", .RemainTime = 7200, .activity = "Unknown"}};
    data[0].AttackItems = {{.ItemId = 529, .Num = 3}};
    int heard = 0;
    auto dialog = notice::itemDialog({.data = data, .listener = [&] { ++heard; }});
    screen().insert(dialog.lock());
    ms(1100);
    EXPECT_TRUE(holds(shown(), "00:00:02"));
    EXPECT_TRUE(holds(shown(), "02:00:00") || holds(shown(), "01:59:59"));
    // A key is the entry's name followed by its row number, here "Lanterns1", so entries of the
    // same name in different rows don't share a countdown.
    EXPECT_TRUE(hasKey(notice::leftoverKey(data[0], 1)));
    EXPECT_TRUE(hasKey("Hunt2"));
    // 4.1 seconds have now passed, beyond the first row's 3 but far from the second's 7200, so one
    // key goes and the other stays.
    ms(3000);
    EXPECT_FALSE(hasKey("Lanterns1")) << "a row's key ends at its own deadline";
    EXPECT_TRUE(hasKey("Hunt2"));
    // Closing must also drop the key of a countdown that is still running.
    back.doEvent();
    ms(400);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(hasKey("Hunt2"));
    EXPECT_FALSE(dialog.exists());
}

TEST_F(NoticesTest, AGoOfAKindWithoutAJumpGoesOnWithTheHub) {
    std::vector<notice::LeftoverEntry> data{{.Name = "Hunt", .RemainTime = 600, .activity = "Unknown"}};
    int heard = 0;
    auto dialog = notice::itemDialog({.data = data, .listener = [&] { ++heard; }});
    screen().insert(dialog.lock());
    ms(300);
    // The go button is the only Button inside the scroll view.
    auto findIn = [](platform::Object* root, auto pick) -> platform::Object* {
        // Breadth-first search that returns the first object the test function accepts, or null.
        // It is used twice: for the scroll view, then for the button inside it.
        std::vector<platform::Object*> walk{root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (pick(walk[i])) return walk[i];
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    };
    auto* view = findIn(dialog.get(), [](platform::Object* o) { return dynamic_cast<platform::ScrollView*>(o); });
    ASSERT_TRUE(view);
    auto* go = findIn(view, [](platform::Object* o) { return dynamic_cast<toolkit::myWidget::Button*>(o); });
    ASSERT_TRUE(go);
    const Rect at = go->contentBounds();
    // The tap lands in the middle of the button's screen bounds, so it takes the path of a real
    // touch instead of calling the handler directly.
    tap({(at.xMin + at.xMax) / 2, (at.yMin + at.yMax) / 2});
    frames(2);
    // With no jump for this kind, the go button ends like a close: the listener hears once, the
    // dialog goes and its countdown key with it.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(dialog.exists());
    EXPECT_FALSE(hasKey("Hunt1"));
}

// ---- The mail reader

struct MailReaderTest : NoticesTest {
    // Gives the module's own list by reference, so the tests fill or clear it before they call
    // `reader()`.
    modules::MailMod& mail() { return client->mod<modules::MailMod>(); }
    platform::Ref<mailDialog::MailReader> reader() {
        auto r = mailDialog::new_({});
        screen().insert(r.lock());
        ms(200);
        return r;
    }
};

TEST_F(MailReaderTest, ALongTitleIsCutToSixHundredPixelsAndAShorterOneStaysWhole) {
    auto text = platform::create<platform::Text>(screen(), platform::TextOptions{.text = "", .size = 30});
    // Measures on the same text object, so font and size match the one being cut. It overwrites
    // that object's text, so read any result before measuring again.
    auto widthOf = [&](const std::string& s) {
        text->setText(s);
        return text->width();
    };
    // Grown one letter at a time to the longest run within 600 pixels, so the test doesn't depend
    // on the font's exact widths.
    std::string fits;
    while (widthOf(fits + "m") <= 600) fits += "m";
    mailDialog::getOmissionText(*text, fits);
    EXPECT_EQ(text->text(), fits) << "a text of at most 600 px stays whole";

    const std::string longer = fits + "mmmmmmmmmm";
    mailDialog::getOmissionText(*text, longer);
    // The dots are added after the cut and don't count towards the 600 pixels, so the whole run of
    // fitting letters is kept.
    EXPECT_EQ(text->text(), fits + "...");

    // Characters are kept whole.
    mailDialog::getOmissionText(*text, "邮件" + std::string(60, 'a'));
    const auto shown = text->text();
    // Stops the test here if the text is shorter than three bytes, since `size() - 3` is unsigned
    // and would wrap around.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(widthOf(shown.substr(0, shown.size() - 3)), 600);
}

TEST_F(MailReaderTest, SevenAttachmentsTakeTwoLinesAndTheBackgroundGrowsByALine) {
    // Six attachments fill one line, so 6 and 7 lie on either side of the wrap.
    const auto one = mailDialog::detailLayout(300, 6);
    const auto two = mailDialog::detailLayout(300, 7);
    const auto none = mailDialog::detailLayout(300, 0);
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(two.lines, 2);
    EXPECT_DOUBLE_EQ(two.bgBottom - one.bgBottom, 109);
    EXPECT_DOUBLE_EQ(none.bgBottom, 418) << "without attachments the detail ends 118 below the content";
    // The content of 300 plus 118 gives 418. Attachments add 109 per line and 120 once, so one
    // line ends at 647 and two at 756.
    EXPECT_DOUBLE_EQ(one.bgBottom, 418 + 109 + 120);
    // The 218 is two lines of 109, so the button moves down with the lines: 418 + 70 + 218 = 706.
    EXPECT_DOUBLE_EQ(two.buttonY, 418 + 70 + 218);
    const Vec2 first = mailDialog::attachmentAt(two, 1), seventh = mailDialog::attachmentAt(two, 7);
    // Six columns 109 apart are centred on x = 375, so the first stands 2.5 steps to the left, at
    // 102.5. The seventh returns to that column one line lower.
    EXPECT_DOUBLE_EQ(first.x, 375 - 2.5 * 109);
    EXPECT_DOUBLE_EQ(seventh.x, first.x);
    EXPECT_DOUBLE_EQ(seventh.y - first.y, 109);
}

TEST_F(MailReaderTest, RowsShowTheUnreadDotByTheRuleAndTheClaimedBadge) {
    mail().getMailList() = {
        {.MailId = 1, .Title = "Unread", .TimeUnix = now()},
        {.MailId = 2, .Title = "Read", .TimeUnix = now(), .IsRead = 1},
        {.MailId = 3, .Title = "To claim", .TimeUnix = now(), .IsRead = 1, .HasAttachment = 1},
        {.MailId = 4, .Title = "Claimed", .TimeUnix = now(), .IsRead = 1, .HasAttachment = 1, .IsReceive = 1}};
    auto r = reader();
    ASSERT_TRUE(r->glist);
    struct Case {
        int index;
        bool dot, badge;
    };
    // The dot marks mail that is unread or still has something to claim, so mail 3 shows it
    // although it was read. The badge stands on both mails with an attachment, claimed or not.
    for (const Case c : {Case{1, true, false}, Case{2, false, false}, Case{3, true, true}, Case{4, false, true}}) {
        auto* row = r->row(c.index);
        ASSERT_TRUE(row) << c.index;
        EXPECT_EQ(bool(row->dot), c.dot) << c.index;
        EXPECT_EQ(bool(row->badge), c.badge) << c.index;
        EXPECT_DOUBLE_EQ(row->y, (c.index - 1) * mailDialog::kRowPitch) << c.index;
    }
    // Four rows of 158 make 632, so the list's height follows the number of mails.
    EXPECT_DOUBLE_EQ(r->oHeight, 4 * 158);
}

// The signature's centre stands 50 below the letter's last line: its ring (around the head, which is masked to a
// smaller round) must be at most 100 high, or it covers the foot of that line.
TEST_F(MailReaderTest, TheSignaturesRingFitsInTheGapUnderTheLetter) {
    auto ring = frame::newImage(platform::Parent(screen()), "assets/unpack/other/head_bg/head_bg_1.png");
    ASSERT_TRUE(ring && ring->hasPicture());
    // A height of 0 would pass the limit below without proving anything.
    EXPECT_GT(ring->height(), 0);
    // The ring is centred on its point, so half its height reaches upwards, and 100 high is the
    // most that fits a gap of 50.
    EXPECT_LE(ring->height() / 2, 50) << "the ring reaches over the letter's last line";
    EXPECT_LE(ring->width(), ring->height()) << "a round ring";
}

TEST_F(MailReaderTest, WithoutMailOnlyTheEmptyNoticeShows) {
    // Cleared before the reader opens, so it builds the prompt and no list at all. Code that uses
    // `glist` has to allow for it being null.
    mail().getMailList().clear();
    auto r = reader();
    EXPECT_FALSE(r->glist);
    EXPECT_TRUE(r->emptyPrompt);
    EXPECT_TRUE(holds(shown(), "No mail yet"));
}

}  // namespace
}  // namespace ost::scene::placeMap
