// The in-game announcements (12701): the court's current notices, in the language of the request.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;

json::object announcement(const Call& call, std::string_view zhTitle, std::string_view enTitle, std::string_view zhText,
                          std::string_view enText) {
    return {{"Title", call.say(zhTitle, enTitle)}, {"Content", call.say(zhText, enText)}};
}

// 12701: the announcements; the red points of the answer ride on it as on every answer.
json::object announcements(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    json::array list{
        announcement(call, "朝廷公告", "A word from the court",
                     "新晋官员每日登录可领取俸禄，按时处理政务可提升官阶。\n邮件中备有群臣献礼，请陛下查收。",
                     "New officials draw a salary every day they come to court; settling affairs on time raises "
                     "their rank.\nYour court's gifts wait in your mail, Majesty."),
        announcement(call, "宫中庆典", "Palace festival",
                     "本周宫中设宴，府邸征收所得加倍。\n庆典期间请勿错过每日签到。",
                     "The palace holds a banquet this week: levies at the residence yield double.\nDo not miss the "
                     "daily sign-in during the festival."),
        announcement(call, "维护预告", "Planned maintenance", "服务器将于每周三凌晨维护，届时将暂停登录，敬请谅解。",
                     "The servers rest early every Wednesday morning; logging in pauses meanwhile."),
    };
    return done({{"Announcements", std::move(list)}});
}

}  // namespace

void notices(Registry& registry) { registry.action(game::kService, "12701", announcements); }

}  // namespace ost::standin::actions
