#pragma once
// The share dialog: a full-screen board holding a web view on a social network's share page for a link, with the
// loading mark turning behind it until the page is on view.
//
// What callers may rely on:
// - The page is the network's address (the setting `hosts.socialShare`) followed by "/share.php?url=" and the link,
//   URL-encoded, so that a link with a query string of its own arrives whole, as the one value of "url".
// - Any address that the web view is about to visit and that contains "error" closes the dialog. A page that cannot
//   be loaded shows the system's alert "Error!" with the web view's message and "OK"; the dialog stays.
// - The board's back button and the device back key close it. Closing removes the web view first, then the dialog.
//   Removed with its parent, the dialog leaves no listener, request or back-key entry behind.

#include <string>
#include <string_view>

#include "gameUI/boards/board.hpp"
#include "platform/controls/web_view.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

struct ShareDialogOptions {
    std::string link;  ///< the address to share
};

class ShareDialog : public platform::Group {
public:
    explicit ShareDialog(platform::Stage& stage) : Group(stage) {}

    platform::Ref<BoardBg> board;
    platform::Ref<platform::Group> loading;
    platform::Ref<platform::WebView> webView;  ///< absent when the game lends no web view

    /// Removes the web view, then the dialog.
    void close();
    void build(const ShareDialogOptions& options);

private:
    void addWebView(const std::string& url);
    void heard(const platform::WebViewEvent& event);
};

/// The share page of `network` for `link`.
std::string sharePageUrl(std::string_view network, std::string_view link);

/// The dialog's group, not inserted anywhere; the caller inserts it.
platform::Ref<ShareDialog> shareDialog(const ShareDialogOptions& options);

}  // namespace ost::gameUI::gameUi
