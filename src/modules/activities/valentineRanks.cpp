// Ranks: the rank award tiers from the configuration, the rank record for the rank award board, the score and
// the claim.

#include <algorithm>

#include "modules/activities/valentineJson.hpp"
#include "modules/activities/valentineMod.hpp"

namespace ost::modules {

using namespace valentinejson;

// Turns `RankCfg` into `tRankAward`, a pair of lists with personal tiers first and alliance tiers
// second. The pair is written even when the configuration has no tiers, and `rankTiers` and
// `action12905` ignore a value with fewer than two lists.
void ValentineMod::buildRankConfig(const json::object& cfg) {
    // Personal then alliance, each by first rank.
    json::array personal, alliance;
    std::vector<std::pair<std::int64_t, json::value>> tiers[2];
    if (const auto* list = cfg.if_contains("RankCfg"); list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* t = e.if_object();
            if (!t) continue;
            // RankType 0 is personal; a tier with any other value goes to the alliance list.
            const bool isPersonal = num(*t, "RankType") == 0;
            const auto ranks = numbers(t->if_contains("Ranks"));
            const json::value chief = t->contains("Chief") ? t->at("Chief") : json::value(json::array{});
            const json::value member = t->contains("Member") ? t->at("Member") : json::value(json::array{});
            // The shape of `Awards` depends on the list: a personal tier holds the chief's awards
            // directly, an alliance tier holds the pair chief, member. `rankTiers` relies on this
            // when it unpacks them.
            json::object tier{{"Ranks", toJson(ranks)},
                              {"Awards", isPersonal ? chief : json::value(json::array{chief, member})}};
            tiers[isPersonal ? 0 : 1].emplace_back(ranks.empty() ? 0 : ranks.front(), std::move(tier));
        }
    json::array both;
    for (auto& list : tiers) {
        // The order matters beyond display, because `action12905` uses a tier's position in this
        // list as its AwardId. Tiers starting at ranks 11, 1 and 2 become 1, 2, 11, so a player
        // ranked first gets AwardId 1. Equal first ranks keep the order of the configuration.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        json::array out;
        for (auto& t : list) out.push_back(std::move(t.second));
        both.push_back(std::move(out));
    }
    data_["tRankAward"] = std::move(both);
}

std::vector<RankAwardCfg> ValentineMod::rankTiers(int kind) const {
    std::vector<RankAwardCfg> out;
    const auto* both = getData("tRankAward");
    // Before the configuration is built there are no tiers, and the caller gets an empty list.
    if (!both || !both->is_array() || both->get_array().size() < 2) return out;
    const auto& list = both->get_array()[kind == 0 ? 0 : 1];
    if (!list.is_array()) return out;
    for (const auto& e : list.get_array()) {
        const auto* t = e.if_object();
        if (!t) continue;
        const auto ranks = numbers(t->if_contains("Ranks"));
        // `Ranks` is read as an interval from its first to its last number, so [4, 10] gives first
        // 4 and last 10. An empty list gives 0 and 0.
        RankAwardCfg tier{.first = ranks.empty() ? 0 : ranks.front(), .last = ranks.empty() ? 0 : ranks.back()};
        const json::value awards = t->contains("Awards") ? t->at("Awards") : json::value(json::array{});
        if (kind == 0) {
            tier.awards = readAwardPairs(awards);
        } else if (awards.is_array() && awards.get_array().size() >= 2) {
            tier.awards = readAwardPairs(awards.get_array()[0]);
            tier.memberAwards = readAwardPairs(awards.get_array()[1]);
        }
        out.push_back(std::move(tier));
    }
    return out;
}

void ValentineMod::action12905(Done done) {
    // The owner is read before `done` is moved into the handler; afterwards `done` could no longer
    // be asked for it.
    const Owner who = done.owner();
    send(12905, request(),
         {[this, done = std::move(done)](const json::object& a) {
              json::object rank;
              const auto* awards = getData("tRankAward");
              // With no usable configuration, two empty lists stand in, so the board still gets
              // its fields and no tier is achieved.
              const auto& tiers = awards && awards->is_array() && awards->get_array().size() >= 2
                                      ? awards->get_array()
                                      : json::array{json::array{}, json::array{}};
              rank["singleAward"] = tiers[0];
              rank["allianceAward"] = tiers[1];
              json::array variables;
              // Both rankings go through the same loop; this table names the answer's list and the
              // record keys for each, and `kind` also picks the tier list and the claim's
              // AwardType.
              const struct {
                  const char *list, *rankKey, *mineKey, *achieved;
                  int kind;
              } lists[] = {
                  {"SingleRankList", "singleRank", "mySingleRank", "isAchieveSingleRank", 0},
                  {"AllianceRankList", "allianceRank", "myAllianceRank", "isAchieveAllianceRank", 1},
              };
              for (const auto& l : lists) {
                  const auto* o = objectAt(a, l.list);
                  rank[l.rankKey] = o && o->contains("RankList") ? o->at("RankList") : json::array{};
                  const auto* self = o ? objectAt(*o, "SelfRankData") : nullptr;
                  rank[l.mineKey] = self ? json::value(*self) : json::value(json::object{});
                  if (l.kind == 1)
                      rank["myAllianceName"] = self && self->contains("Name") ? self->at("Name") : json::value("");
                  const std::int64_t r = self ? num(*self, "Ranking") : 0;
                  std::optional<std::int64_t> at;
                  const auto& list = tiers[std::size_t(l.kind)];
                  if (list.is_array())
                      for (std::size_t i = 0; i < list.get_array().size(); ++i) {
                          const auto* t = list.get_array()[i].if_object();
                          const auto ranks = t ? numbers(t->if_contains("Ranks")) : std::vector<std::int64_t>{};
                          // Both ends of the interval count. With tiers [1, 1], [2, 5] and [6,
                          // 20], a Ranking of 4 gives tier 2. Positions start at 1, and if tiers
                          // overlap the later one wins.
                          if (!ranks.empty() && ranks.front() <= r && r <= ranks.back()) at = std::int64_t(i + 1);
                      }
                  json::object claim{{"AwardType", l.kind}, {"ActivityId", request()["ActivityId"]}};
                  // Without a matching tier the achieved key stays out of the record and the claim
                  // carries no AwardId, so readers must test for presence instead of comparing
                  // with 0.
                  if (at) {
                      rank[l.achieved] = *at;
                      claim["AwardId"] = *at;
                  }
                  variables.push_back(std::move(claim));
              }
              // Evaluated when the answer arrives and then stored, so it does not follow the clock
              // until the next 12905 answer.
              rank["isInReceiveTime"] = isAwardTime();
              rank["hasGetSingleAward"] = num(a, "ReceivedSAward");
              rank["hasGetAllianceAward"] = num(a, "ReceivedAAward");
              rank["tVariable"] = std::move(variables);
              data_["tRank"] = std::move(rank);
              done();
          },
          who});
}

void ValentineMod::action12908(Callback<std::int64_t> done) {
    auto req = request();
    req["ActivityType"] = kKind;
    const Owner who = done.owner();
    send(12908, std::move(req), {[done = std::move(done)](const json::object& a) { done(num(a, "RoleScore")); }, who});
}

void ValentineMod::action12909(const json::object& claim, Done done) {
    auto req = request();
    // Takes an entry of `tVariable` as the claim. Its AwardType goes out under the name RankType,
    // and a claim without one asks for the personal award.
    req["RankType"] = claim.contains("AwardType") ? claim.at("AwardType") : json::value(0);
    const Owner who = done.owner();
    send(12909, std::move(req), {[done = std::move(done)](const json::object&) { done(); }, who});
}

}  // namespace ost::modules
