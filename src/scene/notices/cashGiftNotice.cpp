// The cash-gift notice and the unverified-payment notice of the hub's arrival.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/parts/commaText.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/economy/storeMod.hpp"
#include "scene/notices/inAppNoticeDialog.hpp"
#include "scene/notices/noticeViews.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::inAppNoticeDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr gameUI::gameUi::PopupBottomBg kCashBody{.width = 726, .height = 804};
constexpr gameUI::gameUi::PopupBottomBg kUnverifiedBody{.width = 728, .height = 300};
constexpr int kGoButton = 43;
// The cash gift's content, from the popup's centre.
constexpr const char* kBanner = "assets/unpack/other/other81.png";
constexpr const char* kOrnament = "assets/unpack/other/other12.png";
constexpr const char* kRibbon = "assets/unpack/other/ribbon/15.png";
constexpr const char* kDiscount = "assets/unpack/other/other5.png";
constexpr const char* kDivider = "assets/unpack/other/line/line3.png";
constexpr const char* kStripPath = "assets/unpack/image9/base1.png";
// Offsets count from the popup's centre with y growing downward. The panel, 610 high and centred
// at -10, spans -315 to 295, so the banner at -350 has its centre above the panel's top edge.
constexpr double kBannerY = -350, kOrnamentY = -438, kBannerTitleSize = 32;
constexpr Size kPanel{716, 610};
constexpr double kPanelY = -10, kPictureScale = 0.98, kPictureGap = 20;
constexpr double kRibbonIn = 5, kRibbonDown = 40, kPackNameIn = 28, kPackNameSize = 36, kPackNameWidth = 320;
constexpr double kDiscountIn = 68, kDiscountUp = 100, kDiscountSize = 20, kDiscountTurn = -38;
constexpr Size kStrip{314, 36};
constexpr double kStripCorner = 15, kStripAlpha = 0.5, kFirstStripDown = 60, kStripGap = 50;
constexpr double kLimitSize = 26, kLimitWidth = 300, kCountdownSpan = 294;
constexpr double kSalutationDown = 130, kLetterSize = 24, kLetterWidth = 630;
// The unverified payment's text.
constexpr double kTipSize = 30, kTipWidth = 600, kTipTop = 80;

std::string tr(std::string_view key) { return ui().langFile(key); }

// Read anew on each call; the countdown depends on this, since it subtracts the result from a
// fixed end time at every tick.
std::int64_t serverNow() { return frame::mod<session::DataMod>().getNowTime(); }

// The session may leave the formatTime hook unset; the plain number is shown then, so 3725 seconds
// reads "3725".
std::string timeText(std::int64_t seconds) {
    const auto& format = session::sessionHooks(ui().client()).formatTime;
    return format ? format(seconds, 48) : std::to_string(seconds);
}

// Positions count from 1: position 1 gives rows[0], while 0 or size + 1 gives nullptr. The result
// points into the table's rows, so the caller copies the row instead of keeping the pointer.
const modules::GiftRow* giftRow(std::int64_t position) {
    const auto& rows = frame::mod<session::DataMod>().getTcData<modules::GiftRow>("TcGift");
    // The range is checked while the position is still signed. Position 0 would otherwise become
    // -1 and turn into a huge index in the cast below.
    if (position < 1 || position > std::int64_t(rows.size())) return nullptr;
    return &rows[std::size_t(position - 1)];
}

Ref<platform::Object> picture(Group& parent, const std::string& path, double x, double y) {
    auto img = frame::newImage(Parent(parent), path);
    img->x = x, img->y = y;
    return img;
}

// A snapshot taken once while the notice is being built. Nothing refreshes it, so a purchase made
// while the notice is open does not change the numbers on screen.
struct CashGift {
    std::int64_t key = 0;
    modules::GiftPack pack;
    modules::GiftEntry gear;
    modules::GiftRow row;
    std::int64_t bought = 0;
};

// The reads form a chain: the key finds the pack, the pack's Data gives the gear, the gear's
// NameId finds the table row, and the key with the gear's StoreItemId finds the purchase count.
// Keep this order, as each step uses the one before.
CashGift readCashGift() {
    auto& store = frame::mod<modules::StoreMod>();
    CashGift gift;
    gift.key = store.getCashGiftId();
    // A key without a pack yields a default pack instead of stopping, so the later steps and the
    // layout must cope with default values.
    gift.pack = store.getGiftDataByKey(gift.key).value_or(modules::GiftPack{});
    gift.gear = modules::StoreMod::getLowestGear(gift.pack.Data);
    // NameId serves as the 1-based position in TcGift. If it is out of range, row keeps its
    // defaults and the notice is still built.
    if (const auto* row = giftRow(gift.gear.NameId)) gift.row = *row;
    gift.bought = store.getRoleBuyRecord(gift.key, gift.gear.StoreItemId);
    return gift;
}

// The picture with its ribbon and discount badge; gives the picture's centre and size.
std::pair<Vec2, Size> addPackPicture(Group& body, const CashGift& gift, double bannerBottom) {
    auto pic = frame::newImage(Parent(body), "assets/unpack/card/cash/" + std::to_string(gift.row.ImageId) + ".jpg");
    pic->xScale = pic->yScale = kPictureScale;
    // The size as displayed, after scaling. A 600 by 400 image counts as 588 by 392, and the
    // ribbon, badge and strips are all placed from these numbers.
    const Size size{pic->width() * kPictureScale, pic->height() * kPictureScale};
    // Puts the picture's top edge 20 below the banner. With the banner's bottom at -300 and a
    // displayed height of 392, the centre is -300 + 20 + 196 = -84 and the top edge is -280.
    const Vec2 centre{0, bannerBottom + kPictureGap + size.height / 2};
    pic->x = centre.x, pic->y = centre.y;
    const double left = centre.x - size.width / 2, top = centre.y - size.height / 2;
    auto ribbon = frame::newImage(Parent(body), kRibbon);
    // With the anchor at the middle of the left side, ribbon->x is the ribbon's left edge. The
    // pack name relies on that when it starts 28 to the right of it.
    toolkit::common::setAnchor(*ribbon, 0, 0.5);
    ribbon->x = left + kRibbonIn, ribbon->y = top + kRibbonDown;
    auto name =
        toolkit::txtWgt::newStrokeText({.parent = Ref<Group>(std::static_pointer_cast<Group>(body.shared_from_this())),
                                        .text = gift.row.PackName,
                                        .x = ribbon->x + kPackNameIn,
                                        .y = ribbon->y,
                                        .fontSize = kPackNameSize,
                                        .anchorX = 0,
                                        .color1 = 103,
                                        .color2 = 1011});
    // The text is created at 36 and then given the size worked out for a width of 320. Label and
    // starting size must match those used at creation, or the result would fit another text.
    name.setSize(toolkit::common::reduceFontSize(
        {.label = gift.row.PackName, .size = kPackNameSize, .limitWidth = kPackNameWidth}));
    // Measured from the picture's right edge and centre: for a displayed width of 588 and a centre
    // at y -84, the badge lands at x 294 - 68 = 226, y -184.
    auto badge = picture(body, kDiscount, left + size.width - kDiscountIn, centre.y - kDiscountUp);
    const auto percent =
        frame::sharpReplace(tr("Public_Percent_Type"), frame::TextArg(gift.gear.FLPercent), ui().langCode());
    auto off = toolkit::common::createText(Parent(body), percent, badge->x, badge->y, kDiscountSize);
    off->rotation = kDiscountTurn;
    return {centre, size};
}

// Takes the strip's left edge, whereas the nine-patch is placed by its centre, so half the width
// is added: left -261 gives x -261 + 157 = -104.
Ref<platform::Object> addStrip(Group& body, double left, double y) {
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kStripPath,
                                                             .cornerWidth = kStripCorner,
                                                             .cornerHeight = kStripCorner,
                                                             .width = kStrip.width,
                                                             .height = kStrip.height},
                                                            Parent(body));
    toolkit::common::setFillColor(*strip, toolkit::Colour(1011));
    strip->alpha = kStripAlpha;
    strip->x = left + kStrip.width / 2, strip->y = y;
    return strip;
}

// The countdown to the pack's end: every second until it is reached, then an empty value.
void startCountdown(Ref<gameUI::gameUi::CommaText> text, std::int64_t endTime) {
    // Both callbacks hold the text as a Ref and check it on each run, so a tick that finds the
    // text gone does nothing.
    auto show = [text, endTime] {
        if (auto* t = text.get()) t->updateRightText(1, timeText(endTime - serverNow()));
    };
    // Shows the real remaining time at once; otherwise the "00:00:00" placeholder would stay until
    // the first tick.
    show();
    auto& deadlines = ui().client().timerListener();
    // The first callback blanks the value at the deadline, the second refreshes it until then;
    // swapped, they would blank it on the first tick. The key must stay the one cashGiftDialog
    // removes when its holder ends.
    deadlines.addListenerByKey(double(endTime), kCashGiftKey,
                               Callback<>(
                                   [text] {
                                       if (auto* t = text.get()) t->updateRightText(1, "");
                                   },
                                   text->owner()),
                               Callback<>(show, text->owner()));
}

// Lays the content out from top to bottom as a chain: the banner's lower edge places the picture,
// the picture's centre places the strips, and the first strip places the letter. A taller banner
// or picture therefore pushes down everything after it, while panel, ornament and divider stay at
// fixed positions.
void addCashContent(Group& body, const CashGift& gift) {
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = kStripPath,
                                                             .cornerWidth = kStripCorner,
                                                             .cornerHeight = kStripCorner,
                                                             .width = kPanel.width,
                                                             .height = kPanel.height},
                                                            Parent(body));
    toolkit::common::setFillColor(*panel, toolkit::Colour(308));
    panel->y = kPanelY;
    picture(body, kOrnament, 0, kOrnamentY);
    auto banner = picture(body, kBanner, 0, kBannerY);
    const auto self = Ref<Group>(std::static_pointer_cast<Group>(body.shared_from_this()));
    toolkit::txtWgt::newStrokeText({.parent = self,
                                    .text = tr("PlaceMap_TopActivityDialog_Btn_Gift"),
                                    .y = kBannerY,
                                    .fontSize = kBannerTitleSize,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104});
    const auto [centre, size] = addPackPicture(body, gift, kBannerY + banner->height() / 2);
    // The same x as the pack name on the ribbon, so strips and name line up on the left. A picture
    // 588 wide gives -294 + 5 + 28 = -261.
    const double left = centre.x - size.width / 2 + kRibbonIn + kPackNameIn;
    // With the picture's centre at -84 the strips sit at -24 and 26.
    const double firstY = centre.y + kFirstStripDown, secondY = firstY + kStripGap;
    addStrip(body, left, firstY);
    addStrip(body, left, secondY);
    const auto lang = ui().langCode();
    // "have" is what can still be bought, not what was bought: a limit of 5 with 2 purchases shows
    // 3 and 5.
    const auto limitText = frame::sharpReplace(
        tr("StoreScene_CashGift_UpdataContent_Txt_Limit"),
        frame::TextArgMap{{"have", gift.gear.Limit - gift.bought}, {"limit", gift.gear.Limit}}, lang);
    auto limit = toolkit::txtWgt::newText({.parent = self,
                                           .text = limitText,
                                           .x = left + 6,
                                           .y = firstY,
                                           .fontSize = kLimitSize,
                                           .anchorX = 0,
                                           .color = 104});
    // The text starts 6 inside a strip 314 wide, so a width limit of 300 leaves 8 free at the
    // right end.
    limit.setSize(toolkit::common::reduceFontSize({.label = limitText, .size = kLimitSize, .limitWidth = kLimitWidth}));
    // The single pair of texts has the number 1, and startCountdown addresses the right-hand value
    // by that same number. Change both together.
    auto countdown =
        gameUI::gameUi::createCommaText({.tLeftText = {{1, tr("StoreScene_CashGift_UpdataContent_Txt_CoutDown")}},
                                         .tRightText = {{1, "00:00:00"}},
                                         .tXY = {{1, {left + 6, secondY}}},
                                         .space = kCountdownSpan,
                                         .leftText = {.fontSize = kLimitSize, .colorId = toolkit::Colour(1001)},
                                         .rightText = {.fontSize = kLimitSize, .colorId = toolkit::Colour(1001)},
                                         .isAdaptive = true});
    // createCommaText was given no parent, so the row is put into the body here; its coordinates
    // are meant relative to the body.
    body.insert(countdown.lock());
    // The end time is optional. Without one no timer is registered and the placeholder value
    // stays.
    if (gift.pack.CashEndTime) startCountdown(countdown, *gift.pack.CashEndTime);

    const double letterTop = firstY + kSalutationDown;
    auto hello = toolkit::txtWgt::newText({.parent = self,
                                           .text = tr("PlaceMap_inAppNoticeDialog_CashGiftDialog_Text_Tarvek"),
                                           .x = -kLetterWidth / 2,
                                           .y = letterTop,
                                           .fontSize = kLetterSize,
                                           .anchorX = 0});
    // Anchored at its top, so a longer translation grows downward and never into the salutation.
    // With letterTop at 106 and a salutation 30 high, it starts at 106 + 15 + 8 = 129.
    toolkit::txtWgt::newText(
        {.parent = self,
         .text = frame::sharpReplace(tr("PlaceMap_inAppNoticeDialog_CashGiftDialog_Text_Description"),
                                     frame::TextArg(gift.row.PackName), lang),
         .x = -kLetterWidth / 2,
         .y = letterTop + hello->height() / 2 + 8,
         .width = kLetterWidth,
         .fontSize = kLetterSize,
         .anchorX = 0,
         .anchorY = 0});
    picture(body, kDivider, 0, kPanelY + kPanel.height / 2);
}

}  // namespace

// Tells whether RedPoint carries an "order" entry that counts. A RedPoint that is no object, a
// missing entry, null and false all mean no; any other value means yes, even 0 or an empty string.
bool NoticeAnswer::hasOrder() const {
    const auto* points = RedPoint.if_object();
    const auto* order = points ? points->if_contains("order") : nullptr;
    return order && !order->is_null() && !(order->is_bool() && !order->as_bool());
}

// Everything hangs on the holder, and removing it ends the notice together with its countdown. The
// listener is called here only on closing; after Go it is handed to the opened view, which keeps
// the arrival's sequence from moving on early.
void cashGiftDialog(CashGiftOptions options) {
    auto& u = ui();
    auto holder = platform::create<Group>(options.parent ? Parent(options.parent) : Parent(u.stage()));
    holder->name = "cashGiftDialog";
    // The countdown ends with the notice, however it goes.
    holder->owner().onEnd([] { frame::Client::current()->timerListener().removeListenerByKey(kCashGiftKey); });
    auto body = platform::create<Group>(Parent(u.stage()));
    const auto gift = readCashGift();
    addCashContent(*body, gift);
    Ref<Group> self = holder;
    auto listener = options.listener;
    auto parent = options.parent;
    auto box = gameUI::gameUi::createPopupBoxBgAdd({.parent = holder,
                                                    .bottom_bg = kCashBody,
                                                    .other_bg = body,
                                                    .btnText = tr("PlaceMap_inAppNoticeDialog_ButtonTitle_Go"),
                                                    .btnBottomId = kGoButton,
                                                    .btnListener =
                                                        [self, listener, parent] {
                                                            // Go sends the request first and leaves the notice
                                                            // up; the view opens only in the reply's callback.
                                                            // That callback is tied to the holder's owner, so it
                                                            // belongs to this notice.
                                                            frame::mod<modules::StoreMod>().action11103(
                                                                {[self, listener, parent] {
                                                                     // The view's layer is found from the notice's
                                                                     // parent, not from the holder, because the holder is
                                                                     // removed right afterwards.
                                                                     openNoticeView(kCashGiftView,
                                                                                    hubUpperLayer(parent), listener);
                                                                     self.remove();
                                                                 },
                                                                 self->owner()});
                                                        },
                                                    .closeListener =
                                                        [self, listener] {
                                                            // The notice goes before the listener runs, so
                                                            // whatever the listener shows next does not meet the
                                                            // old notice. The listener may be empty, hence the
                                                            // check.
                                                            self.remove();
                                                            if (listener) listener();
                                                        },
                                                    .imgType = gameUI::gameUi::ImgType::popup});
    // Mirrors the box only when no group above it is mirrored already, since a second mirroring
    // would cancel the first.
    if (!frame::reverseUI::mirroredAbove(*box)) frame::reverseUI::reverseUI(*box, true);
}

// Without an order nothing is built and the listener runs before this function returns, so callers
// must be ready for an immediate call.
void unverifiedDialog(UnverifiedOptions options) {
    if (!options.respond.hasOrder()) {
        if (options.listener) options.listener();
        return;
    }
    auto& u = ui();
    auto holder = platform::create<Group>(options.parent ? Parent(options.parent) : Parent(u.stage()));
    holder->name = "unverifiedDialog";
    auto body = platform::create<Group>(Parent(u.stage()));
    // The text begins 80 above the centre and is anchored at its top, so further wrapped lines
    // extend downward.
    toolkit::txtWgt::newText({.parent = body,
                              .text = tr("PlaceMap_inAppNoticeDialog_UnverifiedDialog_Txt_Tip"),
                              .y = -kTipTop,
                              .width = kTipWidth,
                              .fontSize = kTipSize,
                              .align = platform::TextAlign::Center,
                              .anchorY = 0});
    Ref<Group> self = holder;
    auto listener = options.listener;
    auto parent = options.parent;
    auto box =
        gameUI::gameUi::createPopupBoxBgAdd({.parent = holder,
                                             .bottom_bg = kUnverifiedBody,
                                             .other_bg = body,
                                             .btnText = tr("PlaceMap_inAppNoticeDialog_ButtonTitle_Go"),
                                             .btnListener =
                                                 [self, listener, parent] {
                                                     // Unlike the cash gift, no request comes first: the
                                                     // notice is removed and the recharge view opens in
                                                     // the same tap, taking over the listener.
                                                     self.remove();
                                                     openNoticeView(kRechargeView, hubUpperLayer(parent), listener);
                                                 },
                                             .closeListener =
                                                 [self, listener] {
                                                     self.remove();
                                                     if (listener) listener();
                                                 },
                                             .imgType = gameUI::gameUi::ImgType::popup});
    if (!frame::reverseUI::mirroredAbove(*box)) frame::reverseUI::reverseUI(*box, true);
}

}  // namespace ost::scene::placeMap::inAppNoticeDialog
