// The social network's share page, as a player sees it before posting: the link it was given, whole, in the language
// that the player's browser asks for.

#include <cctype>
#include <string>
#include <string_view>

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

// The page's words in each language that the player may ask it in: English for any other.
struct PageWords {
    const char* htmlLang;
    const char* dir;
    const char* title;
    const char* heading;
    const char* noLink;
    const char* post;
};

constexpr PageWords kEnglish{"en",
                             "ltr",
                             "Share",
                             "Share on your page",
                             "There is no link to share.",
                             "Post it to your page for your friends to see."};
constexpr PageWords kChinese{
    "zh-CN", "ltr", "分享", "分享到你的主页", "没有可分享的链接。", "发布到你的主页，让好友都能看到。"};
constexpr PageWords kArabic{
    "ar", "rtl", "مشاركة", "شارك على صفحتك", "لا يوجد رابط للمشاركة.", "انشره على صفحتك ليراه أصدقاؤك."};

// The first language of the header that the page has, by its main tag ("zh-CN", "zh-cn;q=0.9", "ar-EG").
const PageWords& wordsFor(std::string_view language) {
    std::size_t at = 0;
    while (at < language.size()) {
        std::size_t end = language.find(',', at);
        if (end == std::string_view::npos) end = language.size();
        std::string tag(language.substr(at, end - at));
        tag.erase(0, tag.find_first_not_of(' '));
        tag = tag.substr(0, tag.find_first_of("-_; "));
        for (char& c : tag) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (tag == "zh") return kChinese;
        if (tag == "ar") return kArabic;
        if (tag == "en") return kEnglish;
        at = end + 1;
    }
    return kEnglish;
}

std::string pageFor(const PageQuery& query, std::string_view language) {
    const PageWords& words = wordsFor(language);
    std::string body = std::string("<!DOCTYPE html>\n<html lang=\"") + words.htmlLang + "\" dir=\"" + words.dir +
                       "\"><head><meta charset=\"utf-8\"><title>" + words.title + "</title></head>\n<body>\n<h1>" +
                       words.heading + "</h1>\n";
    const auto [first, last] = query.equal_range("url");
    if (first == last) return body + "<p>" + words.noLink + "</p>\n</body></html>\n";
    for (auto it = first; it != last; ++it) body += "<p>" + escapeHtml(it->second) + "</p>\n";
    return body + "<p>" + words.post + "</p>\n</body></html>\n";
}

}  // namespace

void sharePage(Registry& registry) {
    registry.page(kSharePath, {.contentType = "text/html; charset=utf-8", .render = pageFor});
}

}  // namespace ost::standin::actions
