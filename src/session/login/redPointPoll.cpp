// The red-point poll (15000): which answer keys become which red points, and the aggregates that follow them.

#include <array>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::session {

namespace {

/// How an answer value is stored: as it stands (a count), or as 1 when present and not false, else 0.
enum class Stored { Value, Flag };

struct PollKey {
    std::string_view answer;
    std::string_view redPoint;
    Stored stored = Stored::Flag;
};

constexpr std::array<PollKey, 27> kPollKeys{{
    {"NewMailNum", "mail", Stored::Value},
    {"CompetitionRank", "competitionRank"},
    {"AllianceApply", "allianceApply"},
    {"FbInvitation", "fbInvitation"},
    {"TimeLimit", "timeLimit"},
    {"AllianceDailyTask", "allianceDailyTask"},
    {"AllianceTrade", "allianceTrade"},
    {"CityAward", "cityAward"},
    {"AllianceAgreeApply", "allianceAgreeApply"},
    {"AllianceWar", "allianceWar"},
    {"BarbarianKingVitalityFull", "BarbarianKingVitalityFull"},
    {"CrossCompetitionRank", "CrossCompetitionRank"},
    {"CrossCompetitionRankDetail", "CrossCompetitionRankDetail", Stored::Value},
    {"SeaKingFood", "SeaKingFood"},
    {"SeaKingItemAward", "SeaKingItemAward"},
    {"SeaKingInvite", "SeaKingInvite"},
    {"InfiniteBattleSpoils", "InfiniteBattleSpoils"},
    {"Dinner", "DinnerAttend"},
    {"CrossWar", "CrossWar"},
    {"CrossWarNewFeast", "CrossWarNewFeast"},
    {"CrossWarCheerFull", "CrossWarCheerFull"},
    {"CrossWarVitalityFull", "CrossWarVitalityFull"},
    {"RamadanFreeTicket", "RamadanFreeTicket"},
    {"RamadanExchangeExpired", "RamadanExchangeExpired"},
    {"AllianceWarVitalityFull", "allianceWarVitalityFull"},
    {"RamadanStew", "RamadanStew"},
    {"RamadanTentOpen", "RamadanTentOpen"},
}};

bool isRamadanKey(std::string_view key) {
    return key == "RamadanFreeTicket" || key == "RamadanExchangeExpired" || key == "RamadanStew" ||
           key == "RamadanTentOpen";
}

std::int64_t storedValue(const json::value& value, Stored stored) {
    if (stored == Stored::Flag) {
        bool on = false;
        jsondetail::readBool(value, on);
        return on ? 1 : 0;
    }
    std::int64_t count = 0;
    jsondetail::readInteger(value, count);
    return count;
}

}  // namespace

void LoginMod::action15000(std::function<void()> onDone) {
    if (!client().runtime().Sess && netServices(client()).hooks.currentScene() == kLoginScene) return;
    auto apply = [this, onDone = std::move(onDone)](const json::value& answer) {
        const auto* fields = answer.if_object();
        const auto& h = hooks();
        const auto& checks = frame::registered<RedPointChecks>(client());
        // The activities' own tests; an activity that is not there has nothing to show.
        auto check = [&checks](const std::string& key) { return checks.check(key).value_or(false); };
        for (const auto& key : kPollKeys) {
            const auto* value = fields ? fields->if_contains(key.answer) : nullptr;
            if (!value) continue;
            const std::string point(key.redPoint);
            const std::int64_t stored = storedValue(*value, key.stored);
            h.setRedPoint(point, stored);
            if (point == "BarbarianKingVitalityFull" && !check("Bar")) h.setRedPoint("Bar", stored);
            if (point == "SeaKingFood" || point == "SeaKingItemAward") h.setRedPoint("sea", check("sea") ? 1 : 0);
            if (isRamadanKey(point)) h.setRedPoint("Ram", check("Ram") ? 1 : 0);
        }
        InviteRedBallEvent invite;
        if (const auto* team = fields ? fields->if_contains("TeamInvite") : nullptr) invite.teamInvite = *team;
        client().events().dispatchEvent("updateInviteRedBall", invite);
        if (onDone) onDone();
    };
    mod<NetProtocol>().action(15000, json::object{{"RetailId", retailId_}}, AnswerCallback(std::move(apply), owner()));
}

}  // namespace ost::session
