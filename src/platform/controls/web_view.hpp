#pragma once
// The web view: fetches a page over HTTP and shows its text, wrapped to the view's width and scrolled by the finger.
//
// It shows what a reader needs of a page: its text, with the paragraphs, line breaks and list items of its markup,
// and the entities decoded; scripts, styles and pictures are left out. The listener hears "request" with every address
// the view is about to visit (the one asked for, then the one a redirect led to, before its page shows), "loaded"
// when a page is on view and "error" when it could not be fetched (no connection, a refused certificate, a time-out,
// or an answer other than 2xx), with a message for the player; the previous page then stays. A listener may remove
// the view or ask for another address from any event: the visit it heard about then goes no further. A removed view
// never calls back.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text_style.hpp"

namespace ost::platform {

class HttpClient;
struct HttpResponse;
class ScrollView;
class Text;

enum class WebViewEventType { Loaded, Error, Request };
/// "loaded", "error", "request".
std::string_view typeName(WebViewEventType type);

struct WebViewEvent {
    WebViewEventType type = WebViewEventType::Loaded;
    std::string url;
    int errorCode = 0;  ///< "error": the HTTP status when one arrived, else -1
    std::string errorMessage;
};

struct WebViewOptions {
    double left = 0, top = 0;
    double width = 600, height = 800;
    double fontSize = 26;
    double timeoutMs = 20000;
    /// Right: the page's lines stand against the right margin, as a right-to-left language reads them.
    TextAlign align = TextAlign::Left;
    /// The language the pages are asked in (the request's Accept-Language), as a browser set to it asks; none when
    /// empty.
    std::string language;
    std::function<void(const WebViewEvent&)> listener;
};

class WebView : public Group {
public:
    WebView(Stage& stage, HttpClient& http, WebViewOptions options) : WebView(stage, &http, std::move(options)) {}
    /// A view that fetches nothing (what a handle to a removed view stands for).
    explicit WebView(Stage& stage) : WebView(stage, nullptr, {}) {}

    /// Fetches and shows `url`; a request under way is dropped.
    void request(std::string url);
    /// Fetches the current address again.
    void reload();
    /// Drops the request under way; nothing is reported for it.
    void stop();
    bool isLoading() const { return bool(pending_); }
    const std::string& url() const { return url_; }
    /// The text on view.
    const std::string& pageText() const { return text_; }

private:
    WebView(Stage& stage, HttpClient* http, WebViewOptions options);
    void show(std::string text);
    void tell(WebViewEvent event);
    /// Tells "request" for `url`; false when the listener removed the view or went elsewhere meanwhile.
    bool visiting(const std::string& url);
    void answered(const HttpResponse& r, const std::string& asked);

    HttpClient* http_;
    WebViewOptions options_;
    Ref<ScrollView> scroll_;
    Ref<Text> page_;
    std::string url_;
    std::string text_;
    Token pending_;
    std::uint64_t visits_ = 0;
};

/// The readable text of an HTML page (or of plain text, which passes unchanged but for its line ends).
std::string pageTextOf(std::string_view body, std::string_view contentType);

}  // namespace ost::platform
