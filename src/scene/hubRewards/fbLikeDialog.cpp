// The social-page dialog: visit the game's page on a social network.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "platform/native/open_url.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "session/net/urlTools.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::fbLikeDialog {

using gameUI::gameUi::PopupBox;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kCard = "assets/unpack/card/card_23.png";
constexpr const char* kClose = "assets/unpack/button/combination/close2.png";
constexpr std::int64_t kWife = 5;
// The bar is centred at (130, 60), so it spans -74.5 to 194.5 in height; the button at 240 is
// centred below it. The texts are limited to 310, less than the bar's 420, which leaves a margin
// at both sides.
constexpr Size kBar{420, 269};
constexpr double kBarX = 130, kBarY = 60, kTextWidth = 310, kButtonY = 240;

// For texts that stand on one line; the longer description in addTexts computes its size with a
// row limit instead.
double fitted(const std::string& text, double size, double width) {
    return toolkit::common::reduceFontSize({.label = text, .size = size, .limitWidth = width});
}

// Places the bar and three texts from the bar's centre, so moving kBarX or kBarY moves them
// together. With y = 60 the title stands at -35, the line below it at 20, and the description
// starts at 45.
void addTexts(Group& body) {
    auto bar = platform::create<platform::Rectangle>(Parent(body), kBar.width, kBar.height);
    toolkit::common::setFillColor(*bar, toolkit::Colour(317));
    bar->alpha = 0.55;
    bar->x = kBarX, bar->y = kBarY;
    const std::string title = ui().langFile("PlaceMap_TopActivityDialog_Btn_Like");
    toolkit::txtWgt::newStrokeText({.parent = gameUI::gameUi::selfOf(body),
                                    .text = title,
                                    .x = kBarX,
                                    .y = kBarY - 95,
                                    .fontSize = fitted(title, 60, kTextWidth),
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104});
    const std::string line = ui().langFile("PlaceMap_inAppNoticeDialog_CashGiftDialog_Text_Tarvek");
    auto tarvek =
        toolkit::common::newText({.parent = Parent(body), .text = line, .size = fitted(line, 24, kTextWidth)});
    tarvek->x = kBarX, tarvek->y = kBarY - 40;
    const std::string about = ui().langFile("PlaceMap_FbLikeDialog_Text_1");
    // The same width goes to the size calculation and to the text itself; if they differed, the
    // size would be chosen for other line breaks than the ones shown.
    auto text = toolkit::common::newText(
        {.parent = Parent(body),
         .text = about,
         .size = toolkit::common::reduceFontSize(
             {.label = about, .size = 24, .limitWidth = kTextWidth, .limitRow = 6, .reduceNum = 1}),
         .width = kTextWidth});
    // Anchored at its top edge, so that further lines extend downwards from y = 45 and not up into
    // the line at 20.
    toolkit::common::setAnchor(*text, 0.5, 0);
    text->x = kBarX, text->y = kBarY - 15;
}

}  // namespace

// `openUrl` replaces the way the page is opened; when it is empty, the platform's opener is used.
// The card is created first because the box takes its size from it.
Ref<PopupBox> new_(std::function<bool(const std::string&)> openUrl) {
    auto card = frame::newImage(Parent(ui().stage()), kCard);
    auto box =
        gameUI::gameUi::createPopupBoxBg({.bottom_bg = {.bgType = 20, .width = card->width(), .height = card->height()},
                                          .btnClose = gameUI::gameUi::BtnClose::none,
                                          .noCloseBtn = true});
    box->name = kName;
    auto body = Ref<Group>(box->otherBox);
    body->insert(card.lock());
    auto clip = platform::create<platform::Container>(Parent(body), card->width(), card->height());
    // draw_wives can return nothing, and the card then shows without a figure.
    if (auto wife = gameUI::gameUi::draw_wives({.wivesId = kWife, .imgScale = 1.1})) {
        clip->insert(wife.lock());
        // She stands on the card's foot, so that the card shows her whole.
        wife->x = -card->width() / 4, wife->y = card->height() / 2;
    }
    addTexts(*body);

    auto self = Ref<PopupBox>(box);
    // Shared by the back key and the close button. It tests the reference, so a call after the box
    // has gone does nothing.
    auto close = [self] {
        if (auto* b = self.get()) b->onClose();
    };
    // One back-key entry while the dialog is open; it takes itself off when it closes the dialog.
    auto entry = std::make_shared<Token>();
    *entry = ui().back().addEvent(
        [entry, close] {
            // The listener needs its own token to take itself off, but addEvent returns that token
            // only after the listener has been made. The shared holder bridges this: it is
            // captured empty and filled by the assignment.
            ui().back().removeEvent(*entry);
            close();
        },
        box->owner());
    toolkit::myWidget::newButton({.parent = body,
                                  .default_ = kClose,
                                  .x = card->width() / 2 - 30,
                                  .y = -card->height() / 2 + 30,
                                  .bounds = toolkit::myWidget::Bounds{110, 110},
                                  .onRelease = [entry, close] {
                                      // `close` knows nothing of the back key, so this way out has
                                      // to remove the entry itself; otherwise the key would still
                                      // be taken by a dialog that is closing.
                                      ui().back().removeEvent(*entry);
                                      close();
                                  }});
    // The language chooses only the button's label here; for either label the address comes from
    // the same call to UrlTools.
    const bool ru = ui().langCode() == "ru";
    auto opener = openUrl ? std::move(openUrl) : std::function<bool(const std::string&)>([](const std::string& a) {
        return platform::UrlOpener().open(a);
    });
    // Held through a shared pointer for the same reason as the back-key token: the release handler
    // refers to the button that newButton has yet to return.
    auto button = std::make_shared<Ref<toolkit::myWidget::Button>>();
    *button = toolkit::myWidget::newButton(
        {.parent = body,
         .default_ = toolkit::myWidget::kBtn43,
         .x = kBarX,
         .y = kButtonY,
         .text = ui().langFile(ru ? "Character_AccountDialog_Text_VK" : "Character_AccountDialog_Text_FB"),
         .onRelease = [button, opener, self] {
             auto* b = self.get();
             if (!b) return;
             // The page opens only where the system can open it; the button is spent either way.
             frame::mod<session::RoleMod>().action16002({[button, opener] {
                                                             // The address is read in the reply to 16002, not
                                                             // when the dialog is built, so the page opens only
                                                             // after the request has been answered.
                                                             const std::string address =
                                                                 frame::mod<session::UrlTools>().getFBUrl();
                                                             // The check comes before either opener, so one
                                                             // passed in by the caller is also skipped when the
                                                             // system cannot open the address. Its result is
                                                             // dropped on purpose, as nothing below depends on
                                                             // it.
                                                             if (platform::canOpenUrl(address)) (void)opener(address);
                                                             // The button may have gone with the dialog by the
                                                             // time the reply arrives, hence the test.
                                                             if (auto* v = button->get()) v->setDisabled(true);
                                                         },
                                                         b->owner()});
         }});
    return box;
}

}  // namespace ost::scene::placeMap::fbLikeDialog
