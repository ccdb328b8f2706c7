// The social network's share page, as a player sees it before posting: the link it was given, whole.

#include <string>

#include "standin/registry.hpp"

namespace ost::standin::actions {
namespace {

constexpr const char* kSharePath = "/share.php";

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string pageFor(const PageQuery& query) {
    std::string body = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Share</title></head>
<body>
<h1>Share on your page</h1>
)";
    const auto [first, last] = query.equal_range("url");
    if (first == last) return body + "<p>There is no link to share.</p>\n</body></html>\n";
    for (auto it = first; it != last; ++it) body += "<p>" + escapeHtml(it->second) + "</p>\n";
    return body + "<p>Post it to your page for your friends to see.</p>\n</body></html>\n";
}

}  // namespace

void sharePage(Registry& registry) {
    registry.page(kSharePath, {.contentType = "text/html; charset=utf-8", .render = pageFor});
}

}  // namespace ost::standin::actions
