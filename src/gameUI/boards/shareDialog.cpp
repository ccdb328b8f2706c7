/*
 * Shows a share page in a web view under a board's title strip. shareDialog() creates the dialog
 * and build() lays out the board, then a loading mark, then the web view, whose place is measured
 * from the board. From there the web view's events drive the dialog through heard(), which reveals
 * the page, reports an error or closes. The back button ends in the same close().
 */
#include "gameUI/boards/shareDialog.hpp"

#include "base/codings.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::string_view kSharePage = "/share.php?url=";
constexpr std::string_view kCloseMark = "error";
constexpr int kBackButtonStyle = 2;

}  // namespace

// Trailing slashes are stripped because the page path brings its own: "net//" gives
// "net/share.php?url=" plus the link. The link is encoded so that its own "?" and "&" stay inside
// the url parameter.
std::string sharePageUrl(std::string_view network, std::string_view link) {
    while (network.ends_with('/')) network.remove_suffix(1);
    return std::string(network) + std::string(kSharePage) + crypto::urlEncode(link);
}

void ShareDialog::build(const ShareDialogOptions& options) {
    const Ref<ShareDialog> self(std::static_pointer_cast<ShareDialog>(shared_from_this()));
    board = createBoardBg({.title = BoardTitle{.strs = ui().langFile("Public_Share")},
                           .group = self,
                           .btnClass = kBackButtonStyle,
                           .closeListener =
                               [self](const platform::TouchEvent*) {
                                   if (auto* dialog = self.get()) dialog->close();
                               },
                           .notAutoDelete = true});
    frame::reverseUI::reverseUI(*board);
    loading = animations().createLoding();
    if (auto mark = loading.lock()) {
        insert(mark);
        mark->x = ui().HALF_W(), mark->y = ui().HALF_H();
    }
    addWebView(sharePageUrl(ui().client().settings().hosts.socialShare, options.link));
}

void ShareDialog::addWebView(const std::string& url) {
    const auto& make = gameUiHooks().webView;
    // Without a web view hook the dialog still opens, with just the board and the loading mark.
    if (!make) return;
    // The page takes all the height below the strip: a strip ending at 100 on a screen 1000 high
    // leaves 900.
    const double top = board->gTop->y + board->gTop->height();
    const Ref<ShareDialog> self(std::static_pointer_cast<ShareDialog>(shared_from_this()));
    webView = make(platform::Parent(*this),
                   {.left = 0,
                    .top = top,
                    .width = ui().SCREEN_W(),
                    .height = ui().SCREEN_H() - top,
                    .align = frame::reverseUI::getIsReverse() ? platform::TextAlign::Right : platform::TextAlign::Left,
                    .language = ui().client().langCode(),
                    .listener = [self](const platform::WebViewEvent& e) {
                        if (auto* dialog = self.get()) dialog->heard(e);
                    }});
    // The mark behind shows until the page is there to cover it.
    webView->isVisible = false;
    webView->request(url);
}

void ShareDialog::heard(const platform::WebViewEvent& event) {
    switch (event.type) {
        case platform::WebViewEventType::Request:
            // The mark counts anywhere in the requested address, so a page can close the dialog by
            // navigating to such an address.
            if (event.url.find(kCloseMark) != std::string::npos) close();
            break;
        case platform::WebViewEventType::Loaded:
            webView->isVisible = true;
            break;
        case platform::WebViewEventType::Error:
            if (const auto& alert = gameUiHooks().nativeAlert)
                alert({.title = "Error!", .message = event.errorMessage, .buttons = {"OK"}});
            break;
    }
}

void ShareDialog::close() {
    webView.remove();
    removeSelf();
}

Ref<ShareDialog> shareDialog(const ShareDialogOptions& options) {
    // build() calls shared_from_this(), so the dialog must already be held by a shared pointer;
    // this work cannot move into the constructor.
    auto dialog = platform::create<ShareDialog>(ui().stage());
    dialog->build(options);
    return dialog;
}

}  // namespace ost::gameUI::gameUi
