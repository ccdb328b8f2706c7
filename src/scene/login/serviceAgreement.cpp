/*
 * Asks the player to accept the service agreement, and lets each document be read in a page laid
 * over the dialog. new_ first looks at the archive's "protocol" flag: if it is set, the dialog is
 * skipped and onAgree runs at once. Otherwise it builds the panel, hands its page opener to the
 * links made by addBody, and waits for the agree button, which saves the flag, removes the dialog
 * and calls onAgree. openPage builds each page inside the dialog's group, in coordinates measured
 * from the screen's corner.
 */
#include "scene/login/serviceAgreement.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "session/archive/archiveMod.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::serviceAgreement {

using platform::Group;
using platform::Ref;

namespace {

constexpr double kPanelW = 620, kPanelH = 292;
constexpr double kBodyW = 618, kBodyH = 136;
constexpr double kTitleBarH = 100;
// Extra height of the page's title bar when the layout reports a positive TOP_MOVE_Y.
constexpr double kNotch = 67;

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

// A filled rectangle in `parent`; `colour` is an id of the toolkit's palette, not an RGB value.
Ref<platform::Rectangle> rect(const Ref<Group>& parent, double w, double h, int colour, double alpha) {
    auto r = platform::create<platform::Rectangle>(platform::Parent(parent), w, h);
    r->setFillColor(toolkit::toColor(toolkit::Colour(colour)));
    r->alpha = alpha;
    return r;
}

// The page view covers the screen inside the dialog's group: a mask that swallows touches, a title bar with the
// back arrow and the page's title, and the service web view under the bar.
void openPage(const Ref<Group>& dialog, const std::string& service, const std::string& title,
              const ServiceWebView& webView) {
    const auto& l = frame::Client::current()->layout();
    // The bar is 100 high, or 167 with the notch added.
    const double t = l.TOP_MOVE_Y > 0 ? kNotch : 0;
    const double barH = kTitleBarH + t;
    auto page = platform::create<Group>(platform::Parent(dialog));
    // The dialog's origin is the screen's centre; moving back by half a screen puts the page's
    // origin at the top left corner, so everything in the page counts from there. In a mirrored
    // dialog x runs the other way, hence the opposite sign.
    page->x = -l.HALF_W, page->y = -l.HALF_H;
    if (frame::reverseUI::getIsReverse()) page->x = l.HALF_W;  // the dialog's group is mirrored about its centre
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = platform::Parent(page)});
    auto bar = rect(page, l.SCREEN_W, barH, 1011, 1);
    bar->anchorY = 0, bar->x = l.HALF_W, bar->y = 0;
    // Centres the arrow and the title in the bar's lower 100, clear of the notch: 167 / 2 + 67 / 2
    // = 117, which is 67 + 50. Without the notch it is 50.
    const double arrowY = barH / 2 + t / 2;
    auto arrow = frame::newImage(platform::Parent(page), "assets/unpack/other/arrow/2.png");
    if (arrow) {
        arrow->x = 50, arrow->y = arrowY;
        // A nearly transparent touch area, 60 wider and 20 taller than the arrow. It takes its
        // size from the image, so it is built only when the arrow is.
        auto area = rect(page, arrow->width() + 60, arrow->height() + 20, 1011, 0.01);
        area->x = 50, area->y = arrowY;
        toolkit::common::touchDelegate(
            {.target = area, .onRelease = [page](const platform::TouchEvent&) mutable { page.remove(); }});
    }
    auto caption = toolkit::txtWgt::newText(
        {.parent = page, .text = title, .x = 50 + 60, .y = arrowY, .fontSize = 36, .anchorX = 0});
    frame::reverseUI::setTextAnchorX(*caption.object(), 0);
    // Without a web view function the page keeps just its mask, bar and title.
    if (!webView) return;
    // The web view takes all the height under the bar. Its holder is placed by its centre: with a
    // bar of 100 and a screen 1300 high, the view is 1200 high and centred at y 700.
    const Size size{l.SCREEN_W, l.SCREEN_H - barH};
    auto holder = platform::create<Group>(platform::Parent(page));
    holder->x = l.HALF_W, holder->y = barH + size.height / 2;
    // The function may give no view; the page then stays open and empty under its bar.
    if (auto view = webView(platform::Parent(holder), service, size)) frame::reverseUI::reverseUI(*view, true);
}

// Draws the agreement's text with two links in it, name1 for the terms and name2 for the privacy
// policy. Each listener keeps its own copy of `open`, because the reference passed in points into
// new_'s local Dialog, which does not outlive that call.
void addBody(const Ref<Group>& group, const std::function<void(const std::string&)>& open) {
    rect(group, kBodyW, kBodyH, 207, 0.75);
    const toolkit::txtWgtUtils::RichStyle link{.color = toolkit::Colour(117), .txtLine = true};
    toolkit::txtWgt::newMulColorText({.parent = group,
                                      .text = tr("Laucher_ServiceAgreement_Txt_Content"),
                                      .x = -280,
                                      .y = -50,
                                      .width = 550.0,
                                      .tValue = {{"name1",
                                                  {.text = tr("Laucher_ServiceAgreement_Txt_Agreement"),
                                                   .fontFamily = link,
                                                   .isLineFeed = true,
                                                   .listener = [open] { open(kTerms); }}},
                                                 {"name2",
                                                  {.text = tr("Laucher_ServiceAgreement_Txt_Policy"),
                                                   .fontFamily = link,
                                                   .isLineFeed = true,
                                                   .listener = [open] { open(kPrivacy); }}}},
                                      .tSpecial = {.color = toolkit::Colour(117)},
                                      .tDefaultFontFamily = {.color = toolkit::Colour(toolkit::Rgb{255, 248, 225})},
                                      .fontSize = 22,
                                      .row = 3,
                                      .anchorX = 0,
                                      .anchorY = 0});
}

}  // namespace

// A missing flag counts as not accepted. With the flag set, onAgree runs before new_ returns and
// the Dialog comes back empty, so a caller must check the group before using it. Both functions
// may be empty.
Dialog new_(std::function<void()> onAgree, ServiceWebView webView) {
    auto& archive = frame::mod<session::ArchiveMod>();
    if (archive.get<bool>("protocol").value_or(false)) {
        if (onAgree) onAgree();
        return {};
    }
    const auto& l = frame::Client::current()->layout();
    Dialog dialog;
    auto group = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    // The origin is the centre of the screen; openPage relies on this when it shifts a page back
    // to the corner.
    group->x = l.HALF_W, group->y = l.HALF_H;
    frame::reverseUI::reverseUI(*group, true);
    dialog.group = group;

    auto panel = platform::create<platform::RoundedRect>(platform::Parent(group), kPanelW, kPanelH, 12);
    panel->setFillColor(toolkit::toColor(toolkit::Colour(321)));
    panel->alpha = 0.9;
    toolkit::myUi::newSprite9Image(
        {.path = "assets/unpack/image9/image6.png", .group = platform::Parent(group), .width = 628, .height = 302});

    auto band = frame::newImage(platform::Parent(group), "assets/unpack/other/gradient/7.png");
    // The title is centred on the band. If the image is missing, 56 stands in for its height,
    // which puts the title at -146 + 12 + 28 = -106, above the body's top edge at -68.
    const double bandH = band ? band->height() : 56;
    if (band) band->anchorY = 0, band->y = -kPanelH / 2 + 12;
    toolkit::txtWgt::newStrokeText({.parent = group,
                                    .text = tr("Laucher_ServiceAgreement_Txt_Title"),
                                    .y = -kPanelH / 2 + 12 + bandH / 2,
                                    .fontSize = 28,
                                    .color1 = 103,
                                    .color2 = 1011,
                                    .gradientColor1 = 103,
                                    .gradientColor2 = 104})
        .setAdapt({.width = 430.0});

    const std::string terms = tr("SettingScene_SettingScene_Label_Terms");
    const std::string privacy = tr("SettingScene_SettingScene_Label_Privacy");
    // Captures by value, since the function is called long after new_ has returned. A service
    // other than kTerms gets the privacy title, so a third document would need its own case here.
    dialog.openPage = [group, terms, privacy, webView](const std::string& service) {
        openPage(group, service, service == kTerms ? terms : privacy, webView);
    };
    // Comes after openPage is assigned: addBody copies the function, and an earlier call would
    // give the links an empty one.
    addBody(group, dialog.openPage);

    // The button's y is 136 / 2 + 40 = 108, between the body's lower edge at 68 and the panel's at
    // 146.
    dialog.agree =
        toolkit::myWidget::newButton({.parent = group,
                                      .default_ = "assets/unpack/button/btn2.png",
                                      .x = 0,
                                      .y = kBodyH / 2 + 40,
                                      .text = tr("Laucher_ServiceAgreement_Btn_Agree"),
                                      .fontSize = 28,
                                      .onRelease = [group, onAgree](const toolkit::myWidget::ButtonEvent&) mutable {
                                          // The flag is set and saved before onAgree runs, so
                                          // whatever that starts already finds the agreement
                                          // accepted, and a later new_ goes straight on.
                                          auto& store = frame::mod<session::ArchiveMod>();
                                          store.set("protocol", true);
                                          store.save();
                                          group.remove();
                                          if (onAgree) onAgree();
                                      }});
    return dialog;
}

}  // namespace ost::scene::serviceAgreement
