// Guessing: the picks per stage and group, placing a guess and the guessing store.

#include <algorithm>

#include "frame/client.hpp"
#include "modules/alliance/allianceWarJson.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules::alliance {

using namespace warjson;

// Keeps two things apart: guess_ holds the guesses as the server reports them, and picks_ holds
// the choices not yet sent, per war id. buildGuessData replaces guess_ as a whole after
// action11656 without a group and after action11657. Picks are positions counted from 1, not ids,
// so a stage 2 pick means something only after action11656 with a group has filled allianceList.
// setTempData changes the picks, action11657 translates them into ids, and copyTempData with
// setTempDataLast allows a change to be undone.
void AllianceWarMod::buildGuessData(const json::object& a, std::int64_t guessStage) {
    GuessData g;
    g.guessStage = guessStage;
    g.leftGuessInfo = a.contains("LeftGuessInfo") ? a.at("LeftGuessInfo") : json::value();
    // Stage 0 has no bets to read, so the old guess is replaced by one that carries only the stage
    // and LeftGuessInfo.
    if (guessStage == 0) {
        guess_ = std::move(g);
        return;
    }
    g.leftScore = a.contains("LeftScore") ? a.at("LeftScore") : json::value();
    if (const auto* votes = a.if_contains("VotesNumbers"); votes && votes->is_object())
        for (int k = 1; k <= 3; ++k) g.votesNumbers[std::size_t(k - 1)] = numIn(votes->get_object(), std::to_string(k));
    const auto* bets = a.if_contains("BetInformation");
    // BetInformation may be an object or an array. For an array the key is a position from 1, so
    // "2" reads element 1; "0", a position past the end or a key that is no number gives nullptr.
    const auto betAt = [&](const std::string& key) -> const json::object* {
        if (!bets) return nullptr;
        if (const auto* o = bets->if_object()) {
            const auto* v = o->if_contains(key);
            return v ? v->if_object() : nullptr;
        }
        std::int64_t i = 0;
        if (const auto* arr = bets->if_array();
            arr && jsondetail::keyToInteger(key, i) && i >= 1 && std::size_t(i) <= arr->size())
            return (*arr)[std::size_t(i - 1)].if_object();
        return nullptr;
    };
    // In stage 1 a group can hold several bets, so they are collected under their Group number.
    if (guessStage == 1) {
        const auto add = [&](const json::value& v) {
            if (const auto* o = v.if_object()) g.guessInfo[numIn(*o, "Group")].push_back(*o);
        };
        if (bets && bets->is_array())
            for (const auto& v : bets->get_array()) add(v);
        else if (bets && bets->is_object())
            for (const auto& kv : bets->get_object()) add(kv.value());
    } else if (const auto* ranking = a.if_contains("Ranking"); ranking && ranking->is_object()) {
        // Ranking leads from bet key to slot: "7" with value 2 puts bet 7 into guessInfo[2]. A
        // slot keeps one bet, so a later key with the same slot replaces the earlier one.
        for (const auto& kv : ranking->get_object()) {
            std::int64_t slot = 0;
            if (!jsondetail::readInteger(kv.value(), slot)) continue;
            if (const auto* bet = betAt(std::string(kv.key()))) g.guessInfo[slot] = {*bet};
        }
    }
    guess_ = std::move(g);
}

// Has two uses. With a group, done gets that group's sorted bets; without one, guess_ is rebuilt
// and done gets an empty list.
void AllianceWarMod::action11656(std::optional<std::int64_t> groupId, Callback<const std::vector<json::object>&> done) {
    json::object request = idRequest();
    if (groupId) request["Group"] = *groupId;
    send(11656, std::move(request), [this, groupId, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        if (groupId) {
            std::vector<json::object> list;
            if (const auto* bets = o.if_contains("BetInformation"); bets && bets->is_object())
                for (const auto& kv : bets->get_object())
                    if (const auto* b = kv.value().if_object()) {
                        // The id exists only as the key of the entry, so it is copied inside;
                        // action11657 needs it there to build its message.
                        auto entry = *b;
                        entry["id"] = kv.key();
                        list.push_back(std::move(entry));
                    }
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& x, const auto& y) { return numIn(x, "Index") < numIn(y, "Index"); });
            // Depends on the stage from an earlier call without a group. The sorted order matters,
            // as stage 2 picks are positions in this list.
            if (guess_.guessStage == 2) picks().allianceList = list;
            return done(list);
        }
        const auto stage = numIn(o, "GuessStage");
        // Unsent picks of this war are dropped when the stage is loaded, so the call for a group
        // has to come after this one.
        if (stage != 0) picks_[warId()] = GuessPicks{};
        buildGuessData(o, stage);
        done({});
    });
}

void AllianceWarMod::action11657(const GuessPlacement& guess, Callback<const json::value&> done) {
    json::object request{{"Group", guess.groupId},
                         {"Stage", guess.stage + 2},
                         {"ItemId", guess.itemId},
                         {"Num", guess.num},
                         {"Id", warId()}};
    if (guess.data) {
        json::object message;
        auto& p = picks();
        // Empty data means picks by rank, read through allianceList; filled data means picks of
        // one group, read through data itself. Without data no Message is sent. Positions outside
        // the list are skipped.
        if (guess.data->empty()) {
            for (std::size_t slot = 1; slot <= 3; ++slot) {
                const auto& list = p.byRank[slot - 1];
                if (list.empty()) continue;
                const auto pos = list.front();
                if (pos >= 1 && std::size_t(pos) <= p.allianceList.size())
                    message[textIn(p.allianceList[std::size_t(pos - 1)], "id")] = std::int64_t(slot);
            }
        } else if (guess.groupId >= 1 && guess.groupId <= 3) {
            auto& list = p.byGroup[std::size_t(guess.groupId - 1)];
            // Numbers follow the list, not the order of picking: picks 3 and 1 become 1 and 3, so
            // the first entry is sent as 1 and the third as 2. The stored picks are sorted too.
            std::sort(list.begin(), list.end());
            for (std::size_t k = 0; k < list.size(); ++k) {
                const auto pos = list[k];
                if (pos >= 1 && std::size_t(pos) <= guess.data->size())
                    message[textIn((*guess.data)[std::size_t(pos - 1)], "id")] = std::int64_t(k + 1);
            }
        }
        request["Message"] = std::move(message);
    }
    // The stage is captured by value because guess is a reference that may be gone when the answer
    // arrives.
    send(11657, std::move(request), [this, stage = guess.stage, done](const json::value& answer) {
        buildGuessData(objectOf(answer), stage);
        done(answer);
    });
}

void AllianceWarMod::action11659(std::int64_t storeId, std::int64_t itemIndex, std::int64_t itemCount,
                                 Callback<const json::value&> done) {
    auto request = idRequest();
    request["StoreId"] = storeId;
    request["Index"] = itemIndex;
    request["ItemCount"] = itemCount;
    handOn(11659, std::move(request), std::move(done));
}

// Stage 2 uses the lists by rank, any other stage those by group. The index is clamped, so 0 reads
// the first list and 5 the third.
std::vector<std::int64_t>& AllianceWarMod::pickList(std::int64_t guessStage, std::int64_t index) {
    auto& p = picks();
    auto& lists = guessStage == 2 ? p.byRank : p.byGroup;
    return lists[std::size_t(std::clamp<std::int64_t>(index, 1, 3) - 1)];
}

// Works as a toggle and returns 1 for removed, 2 for added and 0 for full. In stage 1 with 1, 2
// and 3 picked, 4 returns 0; picking 2 again returns 1, and then 4 returns 2. Stage 2 allows one
// pick per slot.
int AllianceWarMod::setTempData(std::int64_t guessStage, std::int64_t value, std::int64_t group, std::int64_t slot) {
    auto& list = pickList(guessStage, guessStage == 2 ? slot : group);
    const std::size_t limit = guessStage == 2 ? 1 : 3;
    if (const auto it = std::find(list.begin(), list.end(), value); it != list.end()) {
        list.erase(it);
        return 1;
    }
    if (list.size() >= limit) return 0;
    list.push_back(value);
    return 2;
}

const std::vector<std::int64_t>& AllianceWarMod::getTempData(std::int64_t guessStage, std::int64_t group,
                                                             std::int64_t slot) {
    return pickList(guessStage, slot != 0 ? slot : group);
}

// There is one saved copy only, so a second call overwrites the first. Undoing needs the same
// stage and index.
void AllianceWarMod::copyTempData(std::int64_t guessStage, std::int64_t index) {
    savedPicks_ = pickList(guessStage, index);
}

// Without apply the saved picks are put back. With apply the picks of all three slots are written
// into guess_, using the stage stored there; nothing is sent.
void AllianceWarMod::setTempDataLast(std::int64_t guessStage, std::int64_t index, bool apply) {
    if (!apply) {
        pickList(guessStage, index) = savedPicks_;
        return;
    }
    auto& p = picks();
    for (std::int64_t slot = 1; slot <= 3; ++slot) {
        const auto& list = pickList(guess_.guessStage, slot);
        auto& info = guess_.guessInfo[slot];
        info.clear();
        if (!list.empty() && list.front() >= 1 && std::size_t(list.front()) <= p.allianceList.size())
            info.push_back(p.allianceList[std::size_t(list.front() - 1)]);
    }
}

// Sorts list by order and puts unmatched values at the end: order B, A with list A, C, B gives B,
// A, C. A match is used up, so a duplicate in list needs its own entry in order to move.
std::vector<json::value> AllianceWarMod::resetMyGuessData(const std::vector<json::value>& order,
                                                          std::vector<json::value> list, std::int64_t guessStage) {
    if (guessStage == 2) return list;
    std::vector<json::value> out;
    for (const auto& want : order) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it != want) continue;
            out.push_back(*it);
            // base() of a reverse iterator points one element further, hence std::next to hit the
            // match itself. The erase invalidates it, so the loop must be left at once.
            list.erase(std::next(it).base());
            break;
        }
    }
    out.insert(out.end(), list.begin(), list.end());
    return out;
}

}  // namespace ost::modules::alliance
