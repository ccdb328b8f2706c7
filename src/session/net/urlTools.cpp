/*
 * Puts together addresses from the settings, the region record of NetTestMod and the identity
 * supplied by the service hooks. Nothing is stored between calls, so a change of region, language
 * or server shows in the next address. The methods do not depend on each other; getShareUrl alone
 * uses shareUrlEncode.
 */
#include "session/net/urlTools.hpp"

#include <array>
#include <cctype>

#include "base/codings.hpp"
#include "frame/client.hpp"
#include "session/net/netServices.hpp"
#include "session/net/netTestMod.hpp"

namespace ost::session {

namespace {
constexpr std::int64_t kTestUpdateAppId = 1021;
constexpr std::array<std::string_view, 6> kSocialLanguages{"ru", "en", "tr", "ar", "zh-cn", "zh-tw"};
}  // namespace

std::string shareUrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Works byte by byte on UTF-8, so "é" becomes %C3%A9, and a literal "+" becomes %2B,
        // distinct from a blank. The cast matters: std::isalnum is undefined for negative values,
        // and a negative byte would index outside kHex.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '.' || c == '-') {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    return out;
}

std::string UrlTools::getUrl() const { return mod<NetTestMod>().getBestPoolUrl(); }

std::string UrlTools::getLogUrl() const { return mod<NetTestMod>().getBestLogUrl(); }

std::string UrlTools::getUpdateUrl(std::optional<int> previousIndex) const {
    const auto& settings = client().settings();
    if (settings.ISTEST != 2) return settings.hosts.update;
    const auto& cdn = settings.hosts.cdn;
    if (cdn.empty()) return {};
    // The 1-based number of the previous host is also the 0-based index of the next. With three
    // hosts, 1 gives the second and 3 wraps to the first; an absent, zero or negative number gives
    // the first.
    const std::size_t host = previousIndex && *previousIndex > 0 ? std::size_t(*previousIndex) % cdn.size() : 0;
    const NetIdentity me = netServices(client()).hooks.identity();
    return "https://" + cdn[host] + "/" + (me.appId == kTestUpdateAppId ? "updatetest/" : "update/");
}

std::string UrlTools::musicUrl() const {
    // Any value from the server wins; the settings serve when there is none.
    if (auto fromServer = netServices(client()).hooks.serverMusicUrl()) return *fromServer;
    return client().settings().hosts.resource;
}

std::string UrlTools::getNoticeUrl() const {
    const auto& settings = client().settings();
    const NetIdentity me = netServices(client()).hooks.identity();
    const std::string path =
        settings.ISTEST == 2 ? "site/notice/out_game_notice/" : "site/notice/out_game_notice/intranet/";
    return settings.hosts.content + path + std::to_string(me.appId) + "_" + std::to_string(me.retailId) + "_" +
           me.langCode + ".json?" + std::to_string(client().clock().nowMs() * 1000);
}

std::optional<std::string> UrlTools::getShareUrl(int sType, std::string_view id) const {
    const auto& host = client().settings().hosts.share;
    if (sType == 1) return host + "/?heroid=" + std::string(id) + "&lang=0";
    if (sType != 2) return std::nullopt;
    const auto& hooks = netServices(client()).hooks;
    const ShareFacts facts = hooks.shareFacts();
    const json::object invitation{{"username", facts.nickname},
                                  {"server", std::to_string(hooks.identity().sid) + facts.serverName},
                                  {"codes", facts.inviteCode},
                                  {"lang", 0}};
    // Percent coding comes first, so a reader has to undo the base64 before it.
    return host + "/?p=" + crypto::base64Encode(shareUrlEncode(dumpJson(invitation)));
}

std::string UrlTools::getFBUrl() const {
    const auto& social = client().settings().hosts.social;
    const std::string lang = netServices(client()).hooks.identity().langCode;
    const bool own = std::find(kSocialLanguages.begin(), kSocialLanguages.end(), lang) != kSocialLanguages.end();
    const auto it = social.find(own ? lang : "en");
    // Empty when the settings hold no page for the language chosen above.
    return it == social.end() ? std::string() : it->second;
}

}  // namespace ost::session
