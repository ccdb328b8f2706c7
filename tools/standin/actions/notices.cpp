// The in-game announcements (12701): the court's current notices, in the language of the request (Chinese, Arabic,
// else English).

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;

/// A notice's title and text, each in Chinese, English and Arabic.
struct Notice {
    std::string_view zhTitle, enTitle, arTitle, zhText, enText, arText;
};

json::object announcement(const Call& call, const Notice& n) {
    return {{"Title", call.say(n.zhTitle, n.enTitle, n.arTitle)}, {"Content", call.say(n.zhText, n.enText, n.arText)}};
}

// 12701: the announcements; the red points of the answer ride on it as on every answer.
json::object announcements(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    json::array list{
        announcement(call, {"朝廷公告", "A word from the court", "كلمة من البلاط",
                            "新晋官员每日登录可领取俸禄，按时处理政务可提升官阶。\n邮件中备有群臣献礼，请陛下查收。",
                            "New officials draw a salary every day they come to court; settling affairs on time "
                            "raises their rank.\nYour court's gifts wait in your mail, Majesty.",
                            "ينال المسؤولون الجدد راتبًا في كل يوم يحضرون فيه إلى البلاط، وتسوية الشؤون في وقتها "
                            "ترفع رتبهم.\nهدايا بلاطك تنتظرك في بريدك يا مولاي."}),
        announcement(call, {"宫中庆典", "Palace festival", "احتفال البلاط",
                            "本周宫中设宴，府邸征收所得加倍。\n庆典期间请勿错过每日签到。",
                            "The palace holds a banquet this week: levies at the residence yield double.\nDo not "
                            "miss the daily sign-in during the festival.",
                            "يقيم البلاط وليمة هذا الأسبوع: تتضاعف حصيلة الجبايات في قصرك.\nلا تفوّت تسجيل الحضور "
                            "اليومي خلال الاحتفال."}),
        announcement(call, {"维护预告", "Planned maintenance", "صيانة مقررة",
                            "服务器将于每周三凌晨维护，届时将暂停登录，敬请谅解。",
                            "The servers rest early every Wednesday morning; logging in pauses meanwhile.",
                            "تستريح الخوادم في الساعات الأولى من صباح كل أربعاء، ويتوقف الدخول خلال ذلك."}),
    };
    return done({{"Announcements", std::move(list)}});
}

}  // namespace

void notices(Registry& registry) { registry.action(game::kService, "12701", announcements); }

}  // namespace ost::standin::actions
