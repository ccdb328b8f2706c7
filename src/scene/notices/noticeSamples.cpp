/*
 * Fills the notice dialogs and the mail reader with made-up content in place of a server answer.
 * Each sample function takes the full-screen group to draw in, and the list at the end pairs it
 * with the name it goes by. The announcement and leftover samples insert the dialog they get back,
 * while the cash gift and unverified ones pass the screen as the parent instead. The cash gift and
 * mail samples also write into the store and mail modules, so that content is held there and not
 * by the dialog.
 */
#include "scene/notices/noticeSamples.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "modules/economy/mailMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "scene/diplomacyScene/diplomacyScene.hpp"
#include "scene/notices/inAppNoticeDialog.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

namespace {

namespace notice = inAppNoticeDialog;

using toolkit::samples::say;

// Each announcement is a title and a body in three languages. The first body has a line break and
// the other two have none, so both forms can be looked at. The other fields of the answer keep
// their defaults.
notice::NoticeAnswer sampleAnswer() {
    return {.Announcements = std::vector<notice::Announcement>{
                {say("新春庆典", "Spring festival", "مهرجان الربيع"),
                 say("春节期间每日登录即可领取红包，宫中设宴，百官同乐。\n活动时间：初一至十五。",
                     "Log in every day of the festival for a red envelope. The palace holds a banquet for the whole "
                     "court.\nFrom the first to the fifteenth day.",
                     "سجّل الدخول كل يوم من أيام المهرجان لتنال ظرفًا أحمر. يقيم القصر مأدبة للبلاط كله.\nمن اليوم "
                     "الأول إلى الخامس عشر.")},
                {say("维护公告", "Maintenance", "الصيانة"),
                 say("服务器将于周三凌晨维护两小时，维护后发放补偿。",
                     "The servers rest for two hours early on Wednesday; everyone receives a gift afterwards.",
                     "تتوقف الخوادم ساعتين فجر الأربعاء، وينال الجميع هدية بعدها.")},
                {say("新功能：外交", "New: diplomacy", "جديد: الدبلوماسية"),
                 say("达到相应官阶后即可结交同僚、互通书信。", "Reach the rank and make friends at court by letter.",
                     "بلغ الرتبة وكوّن صداقات في البلاط بالرسائل.")},
            }};
}

void sampleAnnouncements(platform::Group& screen) { screen.insert(notice::new_({.respond = sampleAnswer()}).lock()); }

// A cash pack on sale for another day, as the store would hold it.
void sampleCashGift(platform::Group& screen) {
    auto& store = frame::mod<modules::StoreMod>();
    // Both ends of the sale are reckoned from the current game time, so the pack is on sale
    // whenever the sample is opened.
    const std::int64_t now = frame::mod<session::DataMod>().getNowTime();
    // The sale began an hour ago and ends in 87634 seconds, which is 1 day, 20 minutes and 34
    // seconds. The uneven remainder gives a countdown minutes and seconds other than zero.
    modules::GiftPack pack{.CashStartTime = now - 3600, .CashEndTime = now + 86400 + 1234, .IsCash = 1};
    pack.Data = {{.StoreItemId = 7, .Price = 30, .ProductId = 3, .Limit = 3, .NameId = 2, .FLPercent = 300},
                 {.StoreItemId = 8, .Price = 6, .ProductId = 1, .Limit = 5, .NameId = 1, .FLPercent = 500}};
    // The dialog is handed no pack, so the pack has to be in the store, here under the id 901,
    // before the state is asked for and the dialog is built.
    store.updateGiftData({{901, pack}});
    (void)store.getGiftOpenState();
    // shared_from_this gives a pointer to a base type, hence the cast. It needs a screen that a
    // shared pointer already holds.
    notice::cashGiftDialog({.parent = platform::Ref<platform::Group>(
                                std::static_pointer_cast<platform::Group>(screen.shared_from_this()))});
}

// The remaining times are in seconds and of different sizes: 12300 is 3 hours 25 minutes, 93600 is
// 1 day 2 hours, and 600 is 10 minutes.
void sampleLeftovers(platform::Group& screen) {
    std::vector<notice::LeftoverEntry> data{
        {.Name = say("元宵灯会", "Lantern Festival", "مهرجان الفوانيس"),
         .RemainTime = 3 * 3600 + 25 * 60,
         .activity = "LampActivity"},
        {.Name = say("寻宝", "Treasure Hunt", "البحث عن الكنز"),
         .RemainTime = 86400 + 7200,
         .activity = "BoardActivity"},
        {.Name = say("驿站来信", "Letters", "الرسائل"), .RemainTime = 600, .activity = "MailActivity"},
    };
    // Items are matched to the entries by position, so a change in the order above must be
    // followed here. They have to be set before the list is moved into the dialog.
    data[0].AttackItems = {{.ItemId = 529, .Num = 3}, {.ItemId = 303, .Num = 1}};
    data[1].AttackItems = {{.ItemId = 508, .Num = 2}};
    data[2].AttackItems = {{.ItemId = 2, .Num = 5000}, {.ItemId = 3, .Num = 4000}, {.ItemId = 1, .Num = 20}};
    screen.insert(notice::itemDialog({.data = std::move(data)}).lock());
}

void sampleUnverified(platform::Group& screen) {
    notice::NoticeAnswer answer;
    // One entry makes the field a non-empty object. Announcements stays unset.
    answer.RedPoint = json::object{{"order", 1}};
    notice::unverifiedDialog(
        {.parent = platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(screen.shared_from_this())),
         .respond = answer});
}

// The friends-and-mail screen on its mail tab, with a mailbox of a few letters when none is held.
void sampleMailReader(platform::Group& screen) {
    // A reference to the module's own list, so the assignment below changes what the mail module
    // holds.
    auto& held = frame::mod<modules::MailMod>().getMailList();
    if (held.empty()) {
        const std::int64_t now = frame::mod<session::DataMod>().getNowTime();
        // The letters cover the states a reader can show: 1 is unread with an attachment, 2 read
        // with its attachment not yet received, 3 unread without one, 4 read without one, and 5
        // read with its attachment received. Their times run from the newest to the oldest, from
        // now to three days back.
        held = {{.MailId = 1,
                 .Title = say("欢迎入朝", "Welcome to court", "مرحبًا بك في البلاط"),
                 .TimeUnix = now,
                 .HasAttachment = 1},
                {.MailId = 2,
                 .Title = say("户部来函：本月俸禄已发放，请陛下查收",
                              "The treasury: your salary for this month "
                              "has been paid, Majesty",
                              "الخزانة: صُرف راتبك لهذا الشهر يا مولاي"),
                 .TimeUnix = now - 3600,
                 .IsRead = 1,
                 .HasAttachment = 1},
                {.MailId = 3,
                 .Title = say("维护补偿", "A gift after maintenance", "هدية بعد الصيانة"),
                 .TimeUnix = now - 86400},
                {.MailId = 4,
                 .Title = say("礼部通知", "From the ministry of rites", "من وزارة الشعائر"),
                 .TimeUnix = now - 2 * 86400,
                 .IsRead = 1},
                {.MailId = 5,
                 .Title = say("旧日奖赏", "An old reward", "مكافأة قديمة"),
                 .TimeUnix = now - 3 * 86400,
                 .IsRead = 1,
                 .HasAttachment = 1,
                 .IsReceive = 1}};
    }
    // Closed by its button or the back key, as the screen's own overlay closes: the sample goes with its overlay.
    diplomacyScene::buildDiplomacy(screen, {}, [] { frame::reLib().hideOverlay(); });
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new sample needs a row here, since the functions above are local to this file.
const std::vector<toolkit::samples::Sample>& noticeSamples() {
    static const std::vector<toolkit::samples::Sample> list{
        {"scene.placeMap.inAppNoticeDialog", sampleAnnouncements},
        {"scene.placeMap.inAppNoticeDialog.cashGiftDialog", sampleCashGift},
        {"scene.placeMap.inAppNoticeDialog.itemDialog", sampleLeftovers},
        {"scene.placeMap.inAppNoticeDialog.unverifiedDialog", sampleUnverified},
        {"scene.placeMap.mailDialog", sampleMailReader},
    };
    return list;
}

}  // namespace ost::scene::placeMap
