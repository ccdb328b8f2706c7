// The update-reward dialog: claim the reward for the installed version, or go and install the new one.

#include <array>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/economy/welfareMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/native/open_url.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "scene/login/updateDialog.hpp"
#include "session/login/loginHooks.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::updatePrizeDialog {

using gameUI::gameUi::PopupBox;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Offsets are measured from the middle of the dialog, negative y being above it, and times are in
// milliseconds. The box is 760 high and so reaches 380 each way, which leaves the title at -300
// and the button at 300 both 80 inside its edge.
constexpr double kTitleY = -300, kOrnamentGap = 20, kRise = 300, kRiseMs = 600, kRiseDelay = 100, kRibbonMs = 500;
constexpr double kLetterTextY = -120, kLetterWidth = 470, kBarY = 30, kIconScale = 0.45, kIconGap = 80;
constexpr double kButtonY = 300, kRibbonY = -250;
constexpr std::array<double, 3> kRibbonX{-250, 0, 250};
constexpr Size kBar{540, 182}, kBox{640, 760};
constexpr int kPerRow = 4;

modules::UpdatePrizeMod& prize() { return frame::mod<modules::UpdatePrizeMod>(); }

// The arguments may be a map of names, as for the version in the title, or one bare value, as for
// the server in the confirm text.
std::string fill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(ui().langFile(key), args, ui().langCode());
}

// The title is built first because its drawn width decides where the two ornaments go. Its font
// starts at 30 and is reduced where the text would pass 450, so a long translation still leaves
// room at both sides.
void addTitle(Group& body, double version) {
    const std::string title =
        fill("PlaceMap_UpdatePrizeDialog_Text_VersionUpdatePrize", frame::TextArgMap{{"version", version}});
    auto text = toolkit::txtWgt::newStrokeText(
        {.parent = gameUI::gameUi::selfOf(body),
         .text = title,
         .y = kTitleY,
         .fontSize = toolkit::common::reduceFontSize({.label = title, .size = 30, .limitWidth = 450}),
         .gradientColor1 = 103,
         .gradientColor2 = 104});
    // A title that produced no group counts as width 0, and the ornaments then close up around the
    // middle. With a title 400 wide and an ornament 60 wide the centres lie at 200 + 20 + 30 = 250
    // on either side.
    const double half = text.group() ? text.group()->width() / 2 : 0;
    for (double side : {-1.0, 1.0}) {
        auto ornament = frame::newImage(Parent(body), "assets/unpack/other/pattern/10.png");
        ornament->x = side * (half + kOrnamentGap + ornament->width() / 2);
        ornament->y = kTitleY;
        // The picture is drawn for the right side, so the left copy is flipped to face the other
        // way.
        if (side < 0) ornament->xScale = -1;
    }
}

// Builds the letter on the stage; `new_` then moves it into the dialog's body. State 2 words it as
// an invitation to update, any other state as an invitation to collect. The items are laid out on
// the bar from the copied record, and an empty list leaves the bar bare.
Ref<Group> letter(const modules::UpdatePrize& record) {
    auto group = platform::create<Group>(Parent(ui().stage()));
    frame::newImage(Parent(group), "assets/unpack/system/update_prize/letter.png");
    auto text = toolkit::common::newText(
        {.parent = Parent(group),
         .text = ui().langFile(record.state == 2 ? "PlaceMap_UpdatePrizeDialog_Text_UpdateToGetPrize"
                                                 : "PlaceMap_UpdatePrizeDialog_Text_ComeGetPrize"),
         .size = 26,
         .width = kLetterWidth,
         .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*text, 1003);
    text->y = kLetterTextY;
    auto bar = platform::create<platform::Rectangle>(Parent(group), kBar.width, kBar.height);
    toolkit::common::setFillColor(*bar, toolkit::Colour(1004));
    bar->alpha = 0.35;
    bar->y = kBarY;
    const auto& items = record.tItems;
    // Rounds up, so that a part-filled row counts: 5 items give (5 + 3) / 4 = 2 rows.
    const int rows = int((items.size() + kPerRow - 1) / kPerRow);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // `i / kPerRow * kPerRow` is the index of the first item in this row, so the difference is
        // what remains from there on, cut to 4. With 5 items, indexes 0 to 3 get 4 and index 4
        // gets 1. The unsigned subtraction cannot wrap, as the row's start is never past `i`.
        const std::size_t inRow = std::min<std::size_t>(kPerRow, items.size() - i / kPerRow * kPerRow);
        auto icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem::fromAward(items[i]), .isShowNum = true, .isShowDetail = true});
        group->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        // Centres each row on its own length and the rows around the bar's middle. With 5 items
        // the first row stands at x -120, -40, 40 and 120 with y -10, and the fifth item alone at
        // x 0 with y 70.
        icon->x = (double(i % kPerRow) - double(inRow - 1) / 2) * kIconGap;
        icon->y = kBarY + (double(i / kPerRow) - double(rows - 1) / 2) * kIconGap;
    }
    return group;
}

// The letter rises out of the envelope, the ribbons fade in, then the seal is stamped on.
void animate(Group& body, const Ref<Group>& paper) {
    // The letter starts 300 lower while its mask is moved 300 the other way inside it, so the
    // visible window stays put and the paper slides through it. Both targets below are computed
    // after this shift and therefore end at the original values: a letter at 0 goes to 300 and
    // returns to 0, its mask goes to -300 and returns to 0.
    paper->y += kRise;
    if (paper->mask) paper->mask->y -= kRise;
    frame::reLib().to(paper,
                      {.y = paper->y - kRise,
                       .maskY = paper->mask ? paper->mask->y + kRise : 0,
                       .delay = kRiseDelay,
                       .time = kRiseMs,
                       .onComplete = [body = gameUI::gameUi::selfOf(body)] {
                           // The dialog may be closed while the letter is still rising, so each
                           // step of the animation looks the body up again and stops if it is
                           // gone.
                           auto* b = body.get();
                           if (!b) return;
                           for (int i = 1; i <= 3; ++i) {
                               auto ribbon = frame::newImage(
                                   Parent(*b), "assets/unpack/system/update_prize/ribbon" + std::to_string(i) + ".png");
                               ribbon->alpha = 0;
                               // On the letter's top edge: its two corners and its middle.
                               ribbon->x = kRibbonX[std::size_t(i - 1)], ribbon->y = kRibbonY;
                               frame::reLib().to(ribbon, {.alpha = 1, .time = kRibbonMs, .onComplete = [body, i] {
                                                              auto* bb = body.get();
                                                              // The three ribbons fade together and each one
                                                              // reports its end; only the third adds the seal,
                                                              // otherwise it would be stamped three times. It
                                                              // comes 100 + 600 + 500 = 1200 ms after the start.
                                                              if (!bb || i != 3) return;
                                                              auto seal = frame::newImage(
                                                                  Parent(*bb), "assets/unpack/other/received2.png");
                                                              seal->x = 180, seal->y = 180;
                                                              gameUI::gameUi::animations().apply8({.target = seal});
                                                          }});
                           }
                       }});
}

}  // namespace

// Works from a copy of the module's record, so the text, the items and the button agree with each
// other even if the module's data changes while the dialog is open. The order matters: the close
// function comes first because the box needs it, then the body is filled, and the animation starts
// once the letter has its place and its mask.
Ref<PopupBox> new_(Actions actions) {
    const auto record = prize().tUpdate();
    // The close function is handed to the box before the box or its back-key entry exists. Both
    // are therefore kept in shared holders that are filled in just after the box is made.
    auto holder = std::make_shared<Ref<PopupBox>>();
    auto entry = std::make_shared<Token>();
    // Used by the background, the back key and the reward prompt alike. The back-key entry is
    // removed before the box closes, so that it does not outlive the dialog and swallow a later
    // press.
    auto close = [holder, entry] {
        ui().back().removeEvent(*entry);
        if (auto* b = holder->get()) b->onClose();
    };
    auto box =
        gameUI::gameUi::createPopupBoxBg({.maskListener = close,
                                          .bottom_bg = {.bgType = 20, .width = kBox.width, .height = kBox.height},
                                          .btnClose = gameUI::gameUi::BtnClose::none,
                                          .noCloseBtn = true});
    *holder = box;
    box->name = kName;
    *entry = ui().back().addEvent(close, box->owner());
    auto body = Ref<Group>(box->otherBox);
    addTitle(*body, record.version);
    frame::newImage(Parent(body), "assets/unpack/system/update_prize/envelope.png")->y = 120;
    auto paper = letter(record);
    body->insert(paper.lock());
    // The mask has to be set before `animate`, which shifts it against the letter and reads its
    // position for the end of the movement.
    paper->mask = frame::reLib().newMask("assets/unpack/other/mask/mask7.png");
    animate(*body, paper);

    // Defaults are filled in only where the caller gave nothing, and before the button's listener
    // takes its copy of `actions`.
    if (!actions.openUrl) actions.openUrl = [](const std::string& url) { return platform::UrlOpener().open(url); };
    if (!actions.exitApp)
        actions.exitApp = [] {
            // The exit hook is looked up when the button is pressed, not when the dialog is built;
            // with no hook set, nothing happens.
            if (const auto& exit = session::loginHooks(ui().client()).exitGame) exit();
        };
    // Only state 1 can be claimed. Every other state gets the update button, whose press sends no
    // request to the module.
    const bool claim = record.state == 1;
    // The claim's answer has to change the button from inside the button's own listener, which is
    // written before `newButton` returns; the shared holder bridges that gap.
    auto button = std::make_shared<Ref<toolkit::myWidget::Button>>();
    *button = toolkit::myWidget::newButton(
        {.parent = body,
         .default_ = claim ? toolkit::myWidget::kBtn47 : toolkit::myWidget::kBtn43,
         .y = kButtonY,
         .spriteType = claim ? "btn_green" : "",
         .text = ui().langFile(claim ? "Public_Claim" : "PlaceMap_UpdatePrizeDialog_Btn_GoUpdate"),
         .onRelease = [claim, button, body, close, record, actions] {
             if (!claim) {
                 // Only a web or store address goes to the system, as one argument and never through a shell.
                 if (updateDialog::isStoreAddress(record.url)) actions.openUrl(record.url);
                 // Comes after the address has been handed over, because nothing more can be
                 // opened once the app has ended.
                 actions.exitApp();
                 return;
             }
             auto* b = body.get();
             if (!b) return;
             // The reward goes to the server named in this text, so the player must confirm before
             // the claim is sent.
             gameUI::gameUi::showConfirmBox(
                 {.text = fill("Login_UpdateDialog_Text_GetPrizeInThisServer", frame::TextArg(record.server)),
                  .confirmListener =
                      [button, body, close] {
                          auto* owner = body.get();
                          if (!owner) return;
                          // Everything in the callback waits for the answer: the confirm box goes,
                          // the module stops showing the offer, and the button turns into a
                          // disabled "received" so that the claim cannot be sent twice. Closing
                          // the reward prompt then closes the dialog through `close`.
                          prize().action17601({[button, body, close] {
                                                   auto* bb = body.get();
                                                   if (!bb) return;
                                                   gameUI::gameUi::gConfirm(*bb).remove();
                                                   prize().setShow(false);
                                                   if (auto* v = button->get()) {
                                                       v->setText(ui().langFile("PlaceMap_MailDialog_Btn_HadReceived"));
                                                       v->setDisabled(true);
                                                   }
                                                   auto prompt =
                                                       gameUI::gameUi::createRewardPrompt({.listener = close});
                                                   bb->insert(prompt.lock());
                                               },
                                               owner->owner()});
                      },
                  .isCancel = true,
                  .parent = body});
         }});
    return box;
}

}  // namespace ost::scene::placeMap::updatePrizeDialog
