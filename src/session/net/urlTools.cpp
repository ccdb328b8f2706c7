#include "session/net/urlTools.hpp"

#include "frame/client.hpp"
#include "session/net/netServices.hpp"
#include "session/net/netTestMod.hpp"

namespace ost::session {

std::string UrlTools::getUrl() const { return mod<NetTestMod>().getBestPoolUrl(); }

std::string UrlTools::getLogUrl() const { return mod<NetTestMod>().getBestLogUrl(); }

std::string UrlTools::getNoticeUrl() const {
    const auto& settings = client().settings();
    const NetIdentity me = client().provided<NetServices>()->hooks.identity();
    const std::string path =
        settings.ISTEST == 2 ? "site/notice/out_game_notice/" : "site/notice/out_game_notice/intranet/";
    return settings.hosts.content + path + std::to_string(me.appId) + "_" + std::to_string(me.retailId) + "_" +
           me.langCode + ".json?" + std::to_string(client().clock().nowMs() * 1000);
}

}  // namespace ost::session
