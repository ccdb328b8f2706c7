#include "modules/social/rankingMod.hpp"

#include "frame/client.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::social {

namespace {

struct ChapterRow {
    std::int64_t ChapterId = 0;
    std::string Name;
};
JSON_FIELDS(ChapterRow, ChapterId, Name)

constexpr const char* kWorshipKey = "RankWorshipTime";

std::shared_ptr<RoleInformation> cardOf(const json::value& answer) {
    auto card = std::make_shared<RoleInformation>(fromJson<RoleInformation>(answer));
    card->totalPower = card->Force + card->Intelligence + card->Politics + card->Charm;
    return card;
}

std::string rankName(std::int64_t worshipType) {
    switch (worshipType) {
        case 0:
            return "PowerRank";
        case 1:
            return "SectionRank";
        case 2:
            return "IntimacyRank";
        case 11:
            return "CrossPower";
        case 12:
            return "CrossAlliance";
        case 13:
            return "CrossIntimacy";
        default:
            return "";
    }
}

}  // namespace

void RankingMod::init() {
    worship_.clear();
    rankingData_.clear();
    // Another account may log in next: its cards must not show this account's friends and black list.
    cards_.clear();
    auto& record = mod<session::DataMod>().liveTbData();
    if (auto* map = record.if_contains(kWorshipKey); map && map->is_object()) {
        auto& times = map->as_object();
        for (const char* key : {"IntimacyRank", "CrossPower", "CrossAlliance", "CrossIntimacy"}) times.erase(key);
        record["IsCrossRankOpen"] = 0;
        worship_ = times;
    }
}

bool RankingMod::isRedPoint() const {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    const auto today = serverDayOf(mod<session::DataMod>().getNowTime(), zone);
    for (const auto& [name, when] : worship_) {
        const auto* text = when.if_string();
        if (!text) continue;
        if (auto day = serverDayOfText(std::string_view(*text)); day && *day < today) return true;
    }
    return false;
}

bool RankingMod::worshippedToday(std::string_view rank) const {
    const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
    const auto today = serverDayOf(mod<session::DataMod>().getNowTime(), zone);
    const auto* when = worship_.if_contains(rank);
    const auto* text = when ? when->if_string() : nullptr;
    if (!text) return false;
    const auto day = serverDayOfText(std::string_view(*text));
    return day && *day >= today;
}

void RankingMod::action11001(Callback<> done, Callback<> onError) {
    mod<session::NetProtocol>().action(
        11001, json::object{},
        session::AnswerCallback(
            [this, done](const json::value& answer) {
                rankingData_.clear();
                if (const auto* o = answer.if_object())
                    for (const char* key :
                         {"RankSelf", "RolePower", "RoleSection", "BeautyIntimacy", "RankWorshipTime"})
                        if (const auto* v = o->if_contains(key)) rankingData_[key] = *v;
                cards_.clear();
                done();
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11002(std::int64_t worshipType, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(
        11002, json::object{{"WorshipType", worshipType}},
        session::AnswerCallback(
            [this, worshipType, done](const json::value& answer) {
                const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
                const auto t = serverDateText(mod<session::DataMod>().getNowTime(), zone);
                const auto name = rankName(worshipType);
                if (!name.empty()) {
                    if (worshipType <= 2) {
                        auto& times = rankingData_[kWorshipKey];
                        if (!times.is_object()) times = json::object{};
                        times.as_object()[name] = t;
                    }
                    worship_[name] = t;
                    auto& record = mod<session::DataMod>().liveTbData();
                    if (auto* map = record.if_contains(kWorshipKey); map && map->is_object())
                        map->as_object()[name] = t;
                }
                const auto* o = answer.if_object();
                const auto* trigger = o ? o->if_contains("MiracleTrigger") : nullptr;
                done(trigger ? *trigger : json::value());
            },
            owner()));
}

void RankingMod::action11003(const std::string& queryId, const std::string& queryShowId,
                             Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError) {
    if (!queryId.empty())
        if (auto it = cards_.find(queryId); it != cards_.end()) return done(it->second);
    json::object request;
    if (!queryId.empty()) request["QueryId"] = queryId;
    if (!queryShowId.empty()) request["QueryShowId"] = queryShowId;
    mod<session::NetProtocol>().action(
        11003, std::move(request),
        session::AnswerCallback(
            [this, queryId, done](const json::value& answer) {
                auto card = cardOf(answer);
                if (!queryId.empty()) cards_[queryId] = card;
                done(card);
            },
            owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11006(const std::string& roleId, std::int64_t serverId,
                             Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError) {
    mod<session::NetProtocol>().action(
        11006, json::object{{"RoleId", roleId}, {"QueryServerId", serverId}},
        session::AnswerCallback([done](const json::value& answer) { done(cardOf(answer)); }, owner()),
        session::RefusalCallback([onError](const session::ResponseBody&) { onError(); }, owner()));
}

void RankingMod::action11007(json::object query, Callback<const AllianceCard&> done) {
    mod<session::NetProtocol>().action(11007, std::move(query),
                                       session::AnswerCallback(
                                           [done](const json::value& answer) {
                                               AllianceCard card;
                                               if (const auto* o = answer.if_object()) {
                                                   const auto text = [o](const char* k) {
                                                       std::string s;
                                                       if (const auto* v = o->if_contains(k))
                                                           jsondetail::readString(*v, s);
                                                       return s;
                                                   };
                                                   const auto num = [o](const char* k) {
                                                       std::int64_t n = 0;
                                                       if (const auto* v = o->if_contains(k))
                                                           jsondetail::readInteger(*v, n);
                                                       return n;
                                                   };
                                                   card = {text("Name"),     num("Lv"),     num("FlagId"),
                                                           num("MemNum"),    num("Power"),  text("AllianceId"),
                                                           text("FaceBook"), text("Notice")};
                                               }
                                               done(card);
                                           },
                                           owner()));
}

std::string RankingMod::getOffice(std::int64_t level) { return mod<session::RoleMod>().getOffice(level); }

std::string RankingMod::getChapterName(std::int64_t chapter) {
    const auto* row = mod<session::DataMod>().findTcRow<ChapterRow>("TcChapterCfg", {{"ChapterId", chapter}});
    return row ? row->Name : "";
}

std::string RankingMod::formattingSection(std::int64_t chapter, std::int64_t section) {
    // The section label is the digit itself, so that 0 and 9, which the labels 1 to 8 leave out, still read.
    return std::to_string(chapter) + ".(" + std::to_string(section) + ")";
}

std::optional<std::string> RankingMod::get_section(std::int64_t n) {
    const std::int64_t chapter = n / 1000;
    const std::int64_t rest = n - chapter * 1000;
    if (chapter == 0 || rest == 0) return std::nullopt;
    return formattingSection(chapter, rest / 100);
}

}  // namespace ost::modules::social
