/*
 * Turns a fetched page into plain text and shows it in a scroll view. A visit runs from request()
 * through visiting(), which asks the listener, to the HTTP call, then answered(), pageTextOf() and
 * show(). Since the listener may remove the view or start another visit from inside tell(), the
 * code goes on after a "request" event only if visiting() returns true, and the other events are
 * told last.
 */
#include "platform/controls/web_view.hpp"

#include <array>
#include <cctype>
#include <cstdint>

#include "base/utf8.hpp"
#include "platform/controls/make_child.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/net/http.hpp"
#include "platform/text/text.hpp"

namespace ost::platform {

namespace {

constexpr double kMargin = 24;
const Color kPageColor = Color::rgb255(252, 248, 238);
const Color kInkColor = Color::rgb255(40, 28, 20);

/// Elements whose content is not text to read.
constexpr std::array<std::string_view, 5> kHiddenElements{"script", "style", "head", "template", "noscript"};
/// Elements that stand on lines of their own.
constexpr std::array<std::string_view, 17> kBlockElements{
    "p", "div", "br", "li", "ul", "ol", "tr", "table", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "section", "article"};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <std::size_t N>
bool oneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (auto n : names)
        if (n == name) return true;
    return false;
}

/// The element name of a tag's inside ("/p class=x" gives "p").
std::string tagName(std::string_view inside) {
    // Skips the slash of a closing tag, so "p" and "/p" give the same name; callers look at the
    // slash themselves. Something like "!DOCTYPE html" gives an empty name, which matches no
    // element.
    std::size_t i = inside.starts_with('/') ? 1 : 0, j = i;
    while (j < inside.size() && std::isalnum(static_cast<unsigned char>(inside[j]))) ++j;
    return lower(inside.substr(i, j - i));
}

/// Decodes the entity at `s` (which starts with '&'); appends it and returns its length, or 0 if it is none.
std::size_t decodeEntity(std::string_view s, std::string& out) {
    const std::size_t end = s.find(';');
    // A name has at most nine characters here, so a lone '&' in running text does not reach for a
    // far semicolon.
    if (end == std::string_view::npos || end > 10) return 0;
    const std::string_view name = s.substr(1, end - 1);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}}};
    for (auto [n, text] : kNamed)
        if (name == n) {
            out += text;
            return end + 1;
        }
    if (name.size() < 2 || name[0] != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    std::uint32_t code = 0;
    for (char c : name.substr(hex ? 2 : 1)) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : hex && std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        // Testing `code` before each multiplication keeps it within 32 bits. In "&#x41;" the
        // digits give 4 * 16 + 1 = 65, which is 'A', and the length 6 is returned.
        if (digit < 0 || code > 0x10FFFF) return 0;
        code = code * (hex ? 16 : 10) + std::uint32_t(digit);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    appendUtf8(out, char32_t(code));
    return end + 1;
}

/// Collapses runs of blanks to one space and of line breaks to at most one empty line, trimming both ends.
std::string tidy(std::string_view raw) {
    std::string out;
    int newlines = 0;
    bool space = false;
    for (char c : raw) {
        if (c == '\n') {
            ++newlines, space = false;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
            space = true;
        } else {
            // Blanks and breaks are written only when the next visible character arrives, so none
            // trail at the end, and none lead while `out` is empty. Breaks win over blanks: three
            // breaks and a space between "a" and "b" become two breaks.
            if (!out.empty())
                out += newlines > 0 ? std::string(std::size_t(std::min(newlines, 2)), '\n') : space ? " " : "";
            newlines = 0, space = false;
            out += c;
        }
    }
    return out;
}

/// Ends the text so far with `count` line breaks at least (blanks after the last one aside).
void breakLines(std::string& raw, int count) {
    int have = 0;
    for (auto it = raw.rbegin(); it != raw.rend() && have < count; ++it) {
        if (*it == '\n')
            ++have;
        else if (*it != ' ' && *it != '\t')
            break;
    }
    // Only the missing breaks are added: with `count` 2, text ending in one break and a space gets
    // one more. A closing tag followed by an opening one therefore does not double the gap.
    raw.append(std::size_t(count - have), '\n');
}

}  // namespace

std::string pageTextOf(std::string_view body, std::string_view contentType) {
    // Text counts as plain only if the type does not name html and the body holds no '<'; markup
    // sent under another type is thus still read as markup.
    if (lower(contentType).find("html") == std::string::npos && body.find('<') == std::string_view::npos) {
        std::string plain;
        for (char c : body)
            if (c != '\r') plain += c;
        return plain;
    }
    std::string raw;
    std::string hiddenUntil;  // the closing tag of a hidden element we are inside
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c == '<') {
            const std::size_t close = body.find('>', i);
            if (close == std::string_view::npos) break;
            const std::string_view inside = body.substr(i + 1, close - i - 1);
            const std::string name = tagName(inside);
            i = close + 1;
            // Inside a hidden element every tag but its own closing tag is ignored, so the others
            // add no breaks.
            if (!hiddenUntil.empty()) {
                if (inside.starts_with('/') && name == hiddenUntil) hiddenUntil.clear();
                continue;
            }
            if (!inside.starts_with('/') && oneOf(kHiddenElements, name) && !inside.ends_with('/'))
                hiddenUntil = name;
            else if (name == "p" || (name.size() == 2 && name[0] == 'h' && std::isdigit(name[1])))
                breakLines(raw, 2);
            else if (oneOf(kBlockElements, name))
                breakLines(raw, 1);
            if (name == "li" && !inside.starts_with('/')) raw += "• ";
            continue;
        }
        if (!hiddenUntil.empty()) {
            ++i;
            continue;
        }
        if (c == '&') {
            if (const std::size_t n = decodeEntity(body.substr(i), raw)) {
                i += n;
                continue;
            }
        }
        // A line end in the markup source is only a blank; tidy() then merges it with its
        // neighbours.
        raw += c == '\n' ? ' ' : c;
        ++i;
    }
    return tidy(raw);
}

std::string_view typeName(WebViewEventType type) {
    switch (type) {
        case WebViewEventType::Loaded:
            return "loaded";
        case WebViewEventType::Error:
            return "error";
        case WebViewEventType::Request:
            return "request";
    }
    return "";
}

WebView::WebView(Stage& stage, HttpClient* http, WebViewOptions options)
    : Group(stage), http_(http), options_(std::move(options)) {
    x = options_.left, y = options_.top;
    const ScrollViewOptions scroll{.width = options_.width,
                                   .height = options_.height,
                                   .topPadding = kMargin,
                                   .bottomPadding = kMargin,
                                   .horizontalScrollDisabled = true,
                                   .backgroundColor = kPageColor};
    scroll_ = makeChild<ScrollView>(*this, scroll);
    page_ =
        create<Text>(scroll_->content(), TextOptions{.size = options_.fontSize, .width = options_.width - 2 * kMargin});
    page_->anchorX = page_->anchorY = 0;
    page_->x = kMargin;
    page_->setAlign(options_.align);  // within the page's fixed width, between its margins
    page_->setFillColor(kInkColor);
}

void WebView::request(std::string url) {
    // The old request is dropped first, and url_ is set before the listener hears of the visit, so
    // url() already gives the new address during the event. Without a client the visit is told and
    // goes no further.
    stop();
    url_ = std::move(url);
    if (!visiting(url_) || http_ == nullptr) return;
    HttpRequest req{.url = url_, .timeoutMs = std::int64_t(options_.timeoutMs)};
    if (!options_.language.empty()) req.headers.emplace_back("Accept-Language", options_.language);
    pending_ = http_->request(
        std::move(req),
        Callback<const HttpResponse&>([this, asked = url_](const HttpResponse& r) { answered(r, asked); }, owner()));
}

void WebView::answered(const HttpResponse& r, const std::string& asked) {
    // Cleared before any event, so isLoading() is false in the listener and the token of a request
    // made there is not wiped afterwards.
    pending_ = {};
    if (!r.ok() || r.status / 100 != 2) {
        // A status that arrived is passed on, such as 404; a time-out has none and gives -1 with
        // the client's own message.
        const int code = r.ok() || r.error == HttpError::Status ? r.status : -1;
        tell({WebViewEventType::Error, asked, code,
              r.ok() ? "The page answered with status " + std::to_string(r.status) + "." : r.message});
        return;
    }
    // A redirect led elsewhere: that address is visited too, and the listener may still turn the view away from it.
    if (!r.url.empty() && r.url != asked) {
        url_ = r.url;
        if (!visiting(url_)) return;
    }
    show(pageTextOf(r.body, r.header("content-type")));
    tell({WebViewEventType::Loaded, url_, 0, {}});
}

bool WebView::visiting(const std::string& url) {
    // Each visit takes a number. If the listener calls request() during the event, the inner call
    // raises visits_ from, say, 3 to 4; the outer visit finds its 3 outdated and returns false.
    const std::uint64_t visit = ++visits_;
    tell({WebViewEventType::Request, url, 0, {}});
    return exists() && visit == visits_;
}

void WebView::reload() {
    // After a redirect url_ holds the address it led to, so that one is fetched.
    if (!url_.empty()) request(url_);
}

void WebView::stop() {
    if (pending_ && http_ != nullptr) http_->cancel(pending_);
    pending_ = {};
}

void WebView::show(std::string text) {
    text_ = std::move(text);
    page_->setText(text_);
    scroll_->setScrollHeight(page_->height());
    scroll_->scrollTo("top", 0);
}

void WebView::tell(WebViewEvent event) {
    if (!options_.listener) return;
    // The copy keeps the callable alive until the call returns, whatever the listener does to the
    // view.
    auto listener = options_.listener;
    listener(event);
}

}  // namespace ost::platform
