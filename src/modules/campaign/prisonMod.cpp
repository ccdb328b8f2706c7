// The campaign's prisoners and their punishment.

#include "modules/campaign/prisonMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// Holds the prisoner list and the chapter, soldiers and blood of the last load. Both actions
// rebuild the list through takePrisoners, but only getPrisoners touches the other three, so
// getIsMax goes on answering from the last load after a punishment. The award helpers work on item
// ids alone: getPunishAward gathers them and getPunishAwardStr turns them into names.
struct PrisonAnswer {
    json::value prisoners;  ///< prisoner id as text -> count
    std::optional<std::int64_t> currentChapter;
    std::optional<double> soldiers;
    std::optional<double> blood;
};
JSON_FIELDS(PrisonAnswer, prisoners, currentChapter, soldiers, blood)

struct PunishRequest {
    std::int64_t prisoner_id = 0;
    bool many = false;
};
JSON_FIELDS(PunishRequest, prisoner_id, many)

struct PunishAnswer {
    json::value prisoners;
    std::optional<std::int64_t> fame;
    std::vector<session::RemainItem> remainList;
};
JSON_FIELDS(PunishAnswer, prisoners, fame, remainList)

}  // namespace

void PrisonMod::takePrisoners(const json::value& map) {
    prisoners_.clear();
    // The answer keys the prisoners by text; reading them into a map with number keys sorts them
    // by value, so 9 comes before 10.
    for (const auto& [id, count] : fromJson<std::map<std::int64_t, std::int64_t>>(map))
        prisoners_.push_back({id, count});
}

void PrisonMod::getPrisoners(Callback<> done) {
    mod<session::NetProtocol>().action<PrisonAnswer>(10501, json::value(json::object{}),
                                                     {[this, done = std::move(done)](const PrisonAnswer& a) {
                                                          takePrisoners(a.prisoners);
                                                          chapter_ = a.currentChapter;
                                                          soldiers_ = a.soldiers;
                                                          blood_ = a.blood;
                                                          done();
                                                      },
                                                      owner()});
}

void PrisonMod::punishPrisoner(std::int64_t prisonerId, bool many,
                               Callback<const std::vector<Prisoner>&, const std::vector<session::RemainItem>&> done) {
    mod<session::NetProtocol>().action<PunishAnswer>(10502, PunishRequest{prisonerId, many},
                                                     {[this, done = std::move(done)](const PunishAnswer& a) {
                                                          takePrisoners(a.prisoners);
                                                          // Fame is set to the answer's number, not added to;
                                                          // without one the role's fame stays.
                                                          if (a.fame)
                                                              mod<session::RoleMod>().setRoleData("Fame", *a.fame);
                                                          // The list passed is the member itself, which the
                                                          // next answer rebuilds, so a caller that keeps it
                                                          // needs a copy.
                                                          done(prisoners_, a.remainList);
                                                      },
                                                      owner()});
}

// Counts 0, 0, 3 give 3 and counts 0, 0 give 2; an empty list gives 0, which is no position.
std::int64_t PrisonMod::getCurrentPrisoner() const {
    for (std::size_t i = 0; i < prisoners_.size(); ++i)
        if (prisoners_[i].count > 0) return std::int64_t(i) + 1;
    return std::int64_t(prisoners_.size());
}

bool PrisonMod::getIsMax() const { return soldiers_ && blood_ && *soldiers_ == 0 && *blood_ == 0; }

// {5, 1}, {7, 2}, {5, 3} give 5, 7; an empty entry is passed over.
std::vector<std::int64_t> PrisonMod::getPunishAward(const std::vector<std::vector<std::int64_t>>& pairs) {
    std::vector<std::int64_t> out;
    for (const auto& pair : pairs)
        if (!pair.empty() && std::find(out.begin(), out.end(), pair[0]) == out.end()) out.push_back(pair[0]);
    return out;
}

std::string PrisonMod::getPunishAwardStr(const std::vector<std::int64_t>& itemIds) const {
    std::string out;
    for (std::int64_t id : itemIds) {
        const auto* cfg = mod<ItemMod>().getItemCfg(id);
        if (!cfg) continue;
        // Tested on the text so far and not on the index, so a skipped first item leaves no
        // separator in front.
        if (!out.empty()) out += "、";
        out += cfg->Name;
    }
    return out;
}

}  // namespace ost::modules
