// The rewarded-video dialog: up to five videos a day, each followed by a reward to claim.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/vedioMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::adsDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Offsets are measured from the dialog's centre, with y growing downwards. The band is 250 high,
// so it spans -125 to 125 and holds the count line (-80), the icons (0) and the state line (80).
// The buttons at 165 lie below it, above the box's lower edge at 205.
constexpr Size kBox{726, 410}, kBand{718, 250};
constexpr double kTitleDown = 50, kCountY = -80, kIconsY = 0, kStateY = 80, kButtonY = 165, kIconScale = 0.7;
// The free space between neighbouring icons, in the icon group's own units: kIconScale does not
// shrink it.
constexpr double kIconGap = 26;
constexpr const char* kPlacement = "video_diamond";

// One row of the table TcVedio: the reward for the day's video number `Id`, counted from 1.
// `Reward` stays raw JSON because readAwardPairs does the parsing, and a null there leaves the
// icons unchanged.
struct VedioRow {
    std::int64_t Id = 0;
    json::value Reward;
};
JSON_FIELDS(VedioRow, Id, Reward)

modules::VedioMod& videos() { return frame::mod<modules::VedioMod>(); }

// The day's allowance comes from the environment setting; the module's constant is used only when
// that setting is absent. update takes both the count text and the disabling of the button from
// this one value, so the two agree.
std::int64_t dailyCount() {
    return frame::mod<session::DataMod>()
        .getEnvCfg<std::int64_t>("DayVedioCount")
        .value_or(modules::VedioMod::kDailyLimit);
}

// Builds the title around its own origin, with one picture 40 above it and one 40 below, so that
// the popup can place the whole as a single group.
Ref<Group> titleGroup() {
    auto title = platform::create<Group>(Parent(ui().stage()));
    frame::newImage(Parent(title), "assets/unpack/other/other81.png");
    auto top = frame::newImage(Parent(title), "assets/unpack/other/other12.png");
    top->y = -40;
    auto plate = frame::newImage(Parent(title), "assets/unpack/other/other80.png");
    plate->y = 40;
    toolkit::txtWgt::newStrokeText({.parent = title,
                                    .text = ui().langFile("PlaceMap_AdsDialog_TitleText_Watch"),
                                    .fontSize = 35,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104});
    return title;
}

// Shrinks from the given full size at each call, not from the size the text has now, so a short
// line that follows a long one is large again. Setting the text without this would keep a size
// computed for the previous words.
void fitText(platform::Text& text, const std::string& value, double size, double width) {
    text.setText(value);
    text.setFontSize(toolkit::common::reduceFontSize({.label = value, .size = size, .limitWidth = width}));
}

}  // namespace

// Redraws what depends on the number of watched videos, then hands over to updateBtn for the part
// that depends on the status. It runs at the end of new_ and again after a claim.
void AdsDialog::update() {
    const std::int64_t watched = videos().getDayVedioTimes();
    const std::int64_t count = dailyCount();
    // `has` is what remains, not what was watched: after 2 of 5 videos the text receives has = 3
    // and need = 5.
    fitText(*countLine,
            frame::sharpReplace(ui().langFile("PlaceMap_AdsDialog_Text_Tips1"),
                                frame::TextArgMap{{"has", count - watched}, {"need", count}}, ui().langCode()),
            26, 650);
    // Rows count from 1, so the next video is watched + 1: after 2 videos the lookup asks for Id
    // 3.
    const auto* row = frame::mod<session::DataMod>().findTcRow<VedioRow>("TcVedio", {{"Id", watched + 1}});
    if (row && !row->Reward.is_null()) {
        // Without a row for the next video (the day's videos are done) the last reward stays on show.
        toolkit::common::cleanGroups(icons, 0);
        const auto pairs = modules::readAwardPairs(row->Reward);
        // `x` is the left edge of the next icon, while icons are placed by their centre, hence the
        // half width below. With a scaled width of 70, two icons stand at 35 and 131 and `x` ends
        // at 192.
        double x = 0;
        for (const auto& pair : pairs) {
            auto icon =
                gameUI::gameUi::getItemImage({.item = gameUI::gameUi::IconItem(modules::ItemMod::rewardFormat(pair)),
                                              .isShowNum = true,
                                              .isShowDetail = true});
            icons->insert(icon.lock());
            icon->xScale = icon->yScale = kIconScale;
            const double w = gameUI::gameUi::ItemIcon::kFrameSize * kIconScale;
            icon->x = x + w / 2;
            x += w + kIconGap;
        }
        // The last icon added a gap too, which comes off before centring: in the example above the
        // row is 192 - 26 = 166 wide, so the group moves to -83.
        icons->x = -(x - kIconGap) / 2;
    }
    // `<=` also covers an allowance set below the number already watched.
    if (count - watched <= 0) watch->setDisabled(true);
    updateBtn();
}

// Leaves exactly one of the two buttons visible; they share one place in the dialog. "claim" shows
// the claim button, "over" shows the watch button disabled, and with another status the watch
// button shows with its enabled state untouched.
void AdsDialog::updateBtn() {
    const std::string status = videos().getStatus();
    const char* line = "PlaceMap_AdsDialog_Text_Tips2";
    if (status == "claim") {
        line = "PlaceMap_AdsDialog_Text_Tips3";
        watch->isVisible = false, claim->isVisible = true;
    } else {
        watch->isVisible = true, claim->isVisible = false;
        if (status == "over") {
            line = "PlaceMap_AdsDialog_Text_Tips4";
            watch->setDisabled(true);
        }
    }
    fitText(*stateLine, ui().langFile(line), 20, 500);
    toolkit::common::RedBallEvent e;
    e.key = "vedio";
    // The red point goes off only at "over". Because update ends in this method, the event is also
    // sent when the dialog is built, not just after a press.
    e.isShow = status != "over";
    ui().client().events().dispatchEvent("updateRedBall", e);
}

// Runs a chain in which each step starts in the callback of the one before: request 18101, then
// the video, then request 18102 if the video counts. Claiming the reward is a separate press,
// handled by onClaim.
void AdsDialog::onWatch() {
    // No second press while a video is under way; a refused request leaves it so until the dialog is built again.
    watch->setEnabled(false);
    // The callbacks may run after the dialog is gone, so they hold this reference and test it at
    // each step instead of using `this`.
    auto self = gameUI::gameUi::selfOf(*this);
    videos().action18101({[self] {
                              const auto* hooks = ui().client().provided<modules::EconomyHooks>();
                              auto* sdk = hooks && hooks->sdk ? hooks->sdk() : nullptr;
                              if (!sdk || !self) return;
                              sdk->upadsshow(kPlacement, {[self](const platform::NativeAdvertResult& result) {
                                                              auto* d = self.get();
                                                              if (!d) return;
                                                              // In both fields zero is the value that selects the
                                                              // branch. Reward == 0 reports the video with 18102;
                                                              // otherwise noReward == 0 sends nothing and only
                                                              // gives the button back for another try.
                                                              if (result.Reward == 0) {
                                                                  videos().action18102({[self] {
                                                                                            auto* dd = self.get();
                                                                                            if (!dd) return;
                                                                                            // Needed even if updateBtn hides the button right
                                                                                            // away: the same button returns after the claim and
                                                                                            // must take presses then.
                                                                                            dd->watch->setEnabled(true);
                                                                                            // Only the buttons and the state line change here.
                                                                                            // The count line and the icons wait for update,
                                                                                            // which runs after the claim.
                                                                                            dd->updateBtn();
                                                                                        },
                                                                                        d->owner()});
                                                              } else if (result.noReward == 0) {
                                                                  d->watch->setEnabled(true);
                                                              }
                                                          },
                                                          self->owner()});
                          },
                          owner()});
}

// The prompt and the redraw wait for the reply to 18103, so until then the claim button stays as
// it is. update then reads the count and the status afresh.
void AdsDialog::onClaim() {
    auto self = gameUI::gameUi::selfOf(*this);
    videos().action18103({[self] {
                              auto* d = self.get();
                              if (!d) return;
                              auto prompt = gameUI::gameUi::createRewardPrompt();
                              d->insert(prompt.lock());
                              d->update();
                          },
                          owner()});
}

Ref<AdsDialog> new_() {
    auto dialog = platform::create<AdsDialog>(Parent(ui().stage()));
    dialog->name = kName;
    auto content = platform::create<Group>(Parent(ui().stage()));
    auto title = titleGroup();
    // The dialog goes with its popup.
    dialog->popup = gameUI::gameUi::createPopupBoxBgAdd(
        {.parent = Ref<Group>(dialog),
         .bottom_bg =
             {.bgType = 20, .cornerWidth = 115, .cornerHeight = 112, .width = kBox.width, .height = kBox.height},
         .other_bg = content,
         .titleBg = title,
         .title_offsetY = kTitleDown,
         .closeListener = [dialog = Ref<AdsDialog>(dialog)] { dialog.remove(); },
         .imgType = gameUI::gameUi::ImgType::popup});
    auto body = Ref<Group>(dialog->popup->otherBox);
    auto band = platform::create<platform::Rectangle>(Parent(body), kBand.width, kBand.height);
    toolkit::common::setFillColor(*band, toolkit::Colour(305));
    // The two lines lie on the band's upper and lower edges, at y = -125 and 125.
    for (double y : {-kBand.height / 2, kBand.height / 2}) {
        auto line = frame::reLib().newImageRect(Parent(body), "assets/unpack/other/line/line12.png", {kBand.width, 2});
        line->y = y;
    }
    // Created empty because update sets the words; the size matches the full size that update
    // passes to fitText.
    dialog->countLine = toolkit::common::newText({.parent = Parent(body), .text = "", .size = 26});
    toolkit::common::setNewFontColorId(*dialog->countLine, 1010);
    dialog->countLine->y = kCountY;
    dialog->icons = platform::create<Group>(Parent(body));
    dialog->icons->y = kIconsY;
    dialog->stateLine = toolkit::common::newText({.parent = Parent(body), .text = "", .size = 20});
    toolkit::common::setNewFontColorId(*dialog->stateLine, 114);
    dialog->stateLine->y = kStateY;
    auto self = Ref<AdsDialog>(dialog);
    dialog->watch = toolkit::myWidget::newButton({.parent = body,
                                                  .default_ = toolkit::myWidget::kBtn2,
                                                  .y = kButtonY,
                                                  .text = ui().langFile("PlaceMap_AdsDialog_ButtonText_Watch"),
                                                  .onRelease = [self] {
                                                      if (auto* d = self.get()) d->onWatch();
                                                  }});
    dialog->claim = toolkit::myWidget::newButton({.parent = body,
                                                  .default_ = toolkit::myWidget::kBtn47,
                                                  .y = kButtonY,
                                                  .text = ui().langFile("Public_GetReward"),
                                                  .onRelease = [self] {
                                                      if (auto* d = self.get()) d->onClaim();
                                                  }});
    // This must come last: update and updateBtn use the two text lines, the icon group and both
    // buttons without testing them.
    dialog->update();
    return dialog;
}

}  // namespace ost::scene::placeMap::adsDialog
