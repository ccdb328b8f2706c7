// Enrolment and line-ups: contributions, the dispatched ministers, swaps, the reserve and the war bags.

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "modules/alliance/allianceWarJson.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules::alliance {

using namespace warjson;

namespace {

/// A value that may come as JSON text inside the answer.
json::value unwrapText(const json::value& v) {
    // Text that does not parse becomes a null value; anything that is not text passes through
    // unchanged.
    if (const auto* s = v.if_string()) return parseJson(*s).value_or(json::value());
    return v;
}

// Slots count from 1, four to a row, so the remainder gives the column: slots 1, 2, 5 and 6 pass,
// while 3 and 4 leave 3 and 0 and do not.
bool inColumns12(std::int64_t slot) { return slot % 4 == 1 || slot % 4 == 2; }

// Highest power first; equal powers fall back to the smaller id, so the order does not depend on
// how the list was filled.
void sortReserve(std::vector<BattleMinister>& list) {
    std::stable_sort(list.begin(), list.end(), [](const BattleMinister& a, const BattleMinister& b) {
        if (a.power != b.power) return a.power > b.power;
        return a.id < b.id;
    });
}

}  // namespace

// The pointer leads into the map that buildDispatch replaces, so it must not be kept across a
// server answer; look the entry up again there. It is null before any line-ups were read and for a
// role without a record.
DispatchEntry* AllianceWarMod::getDispatchData(std::int64_t roleId) {
    if (!state_.tDispatch) return nullptr;
    const auto it = state_.tDispatch->find(roleId);
    return it == state_.tDispatch->end() ? nullptr : &it->second;
}

// Makes one entry per record and then replaces the whole map, so a role missing from the records
// has no entry afterwards. A second record of the same role overwrites the first.
void AllianceWarMod::buildDispatch(const std::vector<LineupRecord>& records) {
    const auto me = mod<session::RoleMod>().getRid();
    std::map<std::int64_t, DispatchEntry> out;
    for (const auto& r : records) {
        DispatchEntry e;
        const auto rows = unwrapText(r.BattleArry);
        for (const auto& [rowKey, ids] : fromJson<std::map<std::int64_t, std::vector<std::int64_t>>>(rows)) {
            for (std::size_t p = 0; p < ids.size(); ++p) {
                // Row keys count from 1 and p from 0: the second id of row 2 gets slot (2 - 1) * 4
                // + 2 = 6. lineupRows does the reverse when a line-up is saved.
                const auto slot = (rowKey - 1) * 4 + std::int64_t(p + 1);
                const auto key = std::to_string(ids[p]);
                const auto power = r.FightList.find(key);
                const auto bag = r.ItemList.find(key);
                // Power and bag are looked up by the minister's id as text; an id without an entry
                // gets 0 for either.
                e.tDispatched[slot] = {ids[p], power == r.FightList.end() ? 0 : power->second,
                                       bag == r.ItemList.end() ? 0 : bag->second};
                e.tDispatchedId[slot] = ids[p];
            }
        }
        e.isMine = r.RoleId == me;
        // Only the player's own entry gets bags and a reserve. The reserve is made of the
        // ministers in tMinister60, which action11651 collects, less those already placed; their
        // power comes from the court module, while that of placed ministers comes from the record.
        if (e.isMine) {
            e.tBag = heldWarBags(mod<ItemMod>());
            auto& court = mod<MinisterMod>();
            for (const auto& m : state_.tMinister60) {
                const bool placed = std::any_of(e.tDispatchedId.begin(), e.tDispatchedId.end(),
                                                [&](const auto& s) { return s.second == m.CounsellorId; });
                if (!placed) e.tAlternative.push_back({m.CounsellorId, court.get_minister_fight(m.CounsellorId), 0});
            }
            sortReserve(e.tAlternative);
        }
        out[r.RoleId] = std::move(e);
    }
    state_.tDispatch = std::move(out);
}

// Gives one text per report, in the order received; without reports the list still holds one empty
// text.
std::vector<std::string> AllianceWarMod::buildEnrollReport(const std::vector<ContributionReport>& reports) const {
    if (reports.empty()) return {""};
    const auto& texts = client().dictionaries();
    const auto lang = client().langCode();
    std::vector<std::string> out;
    for (const auto& r : reports) {
        // ItemList holds the item id and then the count, possibly as JSON text; a missing part
        // counts as 0.
        const auto pair = fromJson<std::vector<std::int64_t>>(unwrapText(r.ItemList));
        const auto item = pair.empty() ? 0 : pair[0];
        const auto count = pair.size() > 1 ? pair[1] : 0;
        const bool diamonds = item == 1;
        const bool added = r.Addition != 0;
        // The key joins the item and the outcome: item 1 with an Addition of 5 ends in
        // EnrollReportDiamondAddition, another item with an Addition of 0 in
        // EnrollReportGrainShort.
        const std::string key = std::string("AllianceWarScene_AllianceWarScene_Text_EnrollReport") +
                                (diamonds ? "Diamond" : "Grain") + (added ? "Addition" : "Short");
        frame::TextArgMap args{{"player", r.NickName},
                               {"consume", frame::number::getAbbreviationNumber(texts, double(count), 8)}};
        // Only the argument that belongs to the chosen text is added: the gain once something was
        // added, else the amount still short.
        if (added)
            args.insert_or_assign("addition", frame::TextArg(r.Addition));
        else
            args.insert_or_assign("short",
                                  frame::TextArg(frame::number::getAbbreviationNumber(texts, double(r.Short), 8)));
        out.push_back(frame::sharpReplace(texts.langFile(key), args, lang));
    }
    return out;
}

// Fills the resource side of the enrolment data from the answer, the config and the player's
// balances. The caller has already set the members and totals.
void AllianceWarMod::fillEnroll(EnrollData& e, const EnrollAnswer& a, bool joined) {
    auto& data = mod<session::DataMod>();
    const auto& blood = data.getTcData<WarBloodRow>(kWarBloodTable);
    // Null when the table has no row for the stage, which the callers below must check.
    const auto rowOf = [&](std::int64_t stage) -> const WarBloodRow* {
        for (const auto& r : blood)
            if (r.Stage == stage) return &r;
        return nullptr;
    };
    const auto* cur = rowOf(joined ? a.ResourceStage : 2);
    const auto* next = rowOf(joined ? a.ResourceStage + 1 : 2);
    e.grainLv = a.ResourceStage;
    e.hasGrain = a.TotalFood;
    // Past the last stage there is no next row, and both the requirement and the gain become 0.
    // Additions in the table are cumulative, so the gain of one stage is a difference: 12 after 10
    // gives 2.
    e.needGrain = next ? next->ResourceRequireNum : 0;
    e.grainAddition = next && cur ? next->ResourceCumulativeAddition - cur->ResourceCumulativeAddition : 0;
    e.diamondLv = a.DiamondStage;
    e.hasDiamond = a.TotalDiamond;
    // The price rises by 100 every ten stages: stages 0 to 9 need 200, stage 10 needs 300 and
    // stage 25 needs 400. action11653 repeats this formula, so both must change together.
    e.needDiamond = 200 + floorDiv(a.DiamondStage, 10) * 100;
    e.diamondAddition = data.getEnvCfg<std::int64_t>("AllianceWarDiamondAddition").value_or(0);
    auto& role = mod<session::RoleMod>();
    e.myGrain = role.getRoleFood();
    e.myDiamond = role.getRoleGold();
    e.leastGrain = data.getEnvCfg<std::int64_t>("AllianceWarLeastGrain").value_or(0);
    e.leastDiamond = data.getEnvCfg<std::int64_t>("AllianceWarLeastDiamond").value_or(0);
    e.levelAdd = data.getEnvCfg<std::int64_t>("AllianceWarLevelAdd").value_or(0);
    e.diamondAdd = data.getEnvCfg<std::int64_t>("AllianceWarDiamondAdd").value_or(0);
    // The status is held in the war state and in the enrolment data; every action that changes it
    // has to write both.
    e.warStatus = state_.warStatus = a.WarStatus;
    e.tReport = buildEnrollReport(a.ContributionReports);
}

namespace {

std::int64_t bloodWith(std::int64_t basic, double addition) {
    // The addition is a percentage: 1000 with 15 gives 1150. The result is rounded to the nearest
    // whole number.
    return std::int64_t(std::llround(double(basic) * (1 + addition / 100)));
}

}  // namespace

// Reads the enrolment, rebuilds the line-ups of all listed members, and stores the enrolment data
// only once it is complete.
void AllianceWarMod::action11655(Callback<> done) {
    send(11655, stageRequest(), [this, done](const json::value& answer) {
        const auto a = answerAs<EnrollAnswer>(answer);
        EnrollData e;
        // Both additions are summed before the loop, because each member's totalBlood is derived
        // from the sum.
        e.addition = double(a.ResourceAddition + a.DiamondAddition);
        buildDispatch(a.BattleArrayList);
        const auto me = mod<session::RoleMod>().getRid();
        std::optional<EnrollMember> mine;
        std::vector<EnrollMember> others;
        for (std::size_t k = 0; k < a.BattleArrayList.size(); ++k) {
            const auto& r = a.BattleArrayList[k];
            EnrollMember m{.lv = r.Lv,
                           .name = r.Name,
                           .rid = r.RoleId,
                           .vipLv = r.VipLv,
                           .avatar = r.ChatAvatar,
                           .dressList = r.DressList,
                           .figure = r.Figure,
                           .totalPower = r.TotalFight,
                           .basicBlood = r.BaseBlood,
                           .totalBlood = bloodWith(r.BaseBlood, e.addition),
                           .isMine = r.RoleId == me,
                           .k = std::int64_t(k + 1)};
            if (m.isMine)
                mine = m;
            else
                others.push_back(m);
        }
        // The place in the answer, k, settles equal powers, so the earlier record stays in front.
        std::stable_sort(others.begin(), others.end(), [](const auto& x, const auto& y) {
            return x.totalPower != y.totalPower ? x.totalPower > y.totalPower : x.k < y.k;
        });
        // The player's own member leads the list whatever its power; the rest follow by power.
        if (mine) e.tJoin.push_back(*mine);
        e.tJoin.insert(e.tJoin.end(), others.begin(), others.end());
        for (const auto& m : e.tJoin)
            e.totalPower += m.totalPower, e.basicBlood += m.basicBlood, e.totalBlood += m.totalBlood;
        e.numJoin = std::int64_t(a.BattleArrayList.size());
        e.isEnoughMember = e.numJoin >= kLeastMembers;
        e.allianceLv = state_.allianceData.AllianceLv.value_or(1);
        // Without a row for the alliance's level, numLimit keeps its default.
        for (const auto& row : mod<session::DataMod>().getTcData<AllianceLvRow>(kLvTable))
            if (row.AllianceLv == e.allianceLv) e.numLimit = row.TopMemberLimit;
        if (mine) e.isJoin = true;
        fillEnroll(e, a, mine.has_value());
        state_.tEnroll = std::move(e);
        done();
    });
}

namespace {

struct ContributionAnswer {
    std::int64_t NowResourceNum = 0, NowStage = 0;
    // Optional, so that an answer without a total can be told from a total of 0.
    std::optional<double> TotalAddition;
    double NowResourceAddition = 0;
    std::vector<ContributionReport> ContributionReports;
};
JSON_FIELDS(ContributionAnswer, NowResourceNum, NowStage, TotalAddition, NowResourceAddition, ContributionReports)

}  // namespace

// Sends a contribution and updates the enrolment data in place, touching only the figures of the
// item given, plus the shared addition, blood and reports.
void AllianceWarMod::action11653(const WarContribution& c, Callback<> done) {
    auto request = stageRequest();
    // stageRequest adds the guid, which this request goes without.
    request.erase("AllianceGuid");
    request["ItemId"] = c.itemId;
    request["Num"] = c.num;
    // The item id is copied into the handler, since c is only a reference and may be gone when the
    // answer arrives.
    send(11653, std::move(request), [this, item = c.itemId, done](const json::value& answer) {
        // With no enrolment data held there is nothing to update, but the caller is still told of
        // the success.
        if (!state_.tEnroll) return done();
        const auto a = answerAs<ContributionAnswer>(answer);
        auto& e = *state_.tEnroll;
        auto& role = mod<session::RoleMod>();
        if (item == 1) {
            e.myDiamond = role.getRoleGold();
            e.hasDiamond = a.NowResourceNum;
            e.diamondLv = a.NowStage;
            e.needDiamond = 200 + floorDiv(a.NowStage, 10) * 100;
        } else {
            e.myGrain = role.getRoleFood();
            e.hasGrain = a.NowResourceNum;
            e.grainLv = a.NowStage;
            const auto& blood = mod<session::DataMod>().getTcData<WarBloodRow>(kWarBloodTable);
            const WarBloodRow *cur = nullptr, *next = nullptr;
            for (const auto& r : blood) {
                if (r.Stage == a.NowStage) cur = &r;
                if (r.Stage == a.NowStage + 1) next = &r;
            }
            e.needGrain = next ? next->ResourceRequireNum : 0;
            e.grainAddition = next && cur ? next->ResourceCumulativeAddition - cur->ResourceCumulativeAddition : 0;
        }
        // A total from the server replaces the held one; otherwise the increment is added to it,
        // so 10 held and 2 gained give 12.
        e.addition = a.TotalAddition ? *a.TotalAddition : e.addition + a.NowResourceAddition;
        e.totalBlood = 0;
        for (auto& m : e.tJoin) {
            // Computed from basicBlood each time, never from the previous total, so that repeated
            // contributions do not compound.
            m.totalBlood = bloodWith(m.basicBlood, e.addition);
            e.totalBlood += m.totalBlood;
        }
        e.tReport = buildEnrollReport(a.ContributionReports);
        done();
    });
}

// Reads just the player's own line-up and the war status. The dispatch map then holds that single
// entry, or an empty line-up when the answer carries no record.
void AllianceWarMod::action11673(Callback<> done) {
    send(11673, stageRequest(), [this, done](const json::value& answer) {
        const auto& o = objectOf(answer);
        auto record = o.contains("BattleArrayList") ? fromJson<LineupRecord>(o.at("BattleArrayList")) : LineupRecord{};
        // The player's own line-up comes without its RoleId.
        record.RoleId = mod<session::RoleMod>().getRid();
        state_.warStatus = numIn(o, "WarStatus");
        if (state_.tEnroll) state_.tEnroll->warStatus = state_.warStatus;
        buildDispatch({record});
        done();
    });
}

// Slots 1 to 6 become row "1" with four ids and row "2" with two. An empty slot is skipped rather
// than padded, and no slots at all give an empty object.
json::object AllianceWarMod::lineupRows(const std::map<std::int64_t, std::int64_t>& slots) {
    json::object rows;
    json::array row;
    const auto last = slots.empty() ? 0 : slots.rbegin()->first;
    for (std::int64_t slot = 1; slot <= last; ++slot) {
        if (const auto it = slots.find(slot); it != slots.end()) row.push_back(it->second);
        if (slot % 4 == 0) {
            rows[std::to_string(slot / 4)] = std::move(row);
            // The array was moved from and has to be made anew before the next row is collected.
            row = json::array();
        }
    }
    // A last row that is not full is sent as it is.
    if (!row.empty()) rows[std::to_string(last / 4 + 1)] = std::move(row);
    return rows;
}

// Trades idA, which must be placed, with idB, which may be placed or in the reserve. The line-up
// is edited at once and sent afterwards. If there is no entry, the ids are equal or one is not
// found, it returns without sending and without calling done.
void AllianceWarMod::action11652(const LineupSwap& swap, Callback<> done) {
    auto* entry = getDispatchData(mod<session::RoleMod>().getRid());
    if (!entry || swap.idA == swap.idB) return;
    const auto slotOf = [&](std::int64_t id) -> std::optional<std::int64_t> {
        for (const auto& [slot, m] : entry->tDispatched)
            if (m.id == id) return slot;
        return std::nullopt;
    };
    const auto a = slotOf(swap.idA);
    if (!a) return;
    // Kept so that a refused save leaves the line-up as the server has it.
    auto before = std::make_shared<DispatchEntry>(*entry);
    // Copies are taken first, because writing one slot would otherwise destroy the minister that
    // the other slot needs.
    auto copyA = entry->tDispatched.at(*a);
    if (const auto b = slotOf(swap.idB)) {
        auto copyB = entry->tDispatched.at(*b);
        // A minister keeps its bag only while it does not leave columns 1 and 2 for 3 or 4. With A
        // in slot 2 and B in slot 3, A loses its bag and B keeps its own; between slots 1 and 6
        // both keep theirs.
        if (inColumns12(*a) && !inColumns12(*b))
            copyA.bagId = 0;
        else if (inColumns12(*b) && !inColumns12(*a))
            copyB.bagId = 0;
        entry->tDispatched[*a] = copyB;
        entry->tDispatched[*b] = copyA;
        // The id map mirrors tDispatched and is what gets sent, so both must change together.
        entry->tDispatchedId[*a] = copyB.id;
        entry->tDispatchedId[*b] = copyA.id;
    } else {
        auto& reserve = entry->tAlternative;
        const auto k = std::find_if(reserve.begin(), reserve.end(), [&](const auto& m) { return m.id == swap.idB; });
        if (k == reserve.end()) return;
        // Copied out before the reserve place is overwritten with the minister leaving the
        // line-up. Both lose their bags in this trade.
        auto in = *k;
        in.bagId = 0;
        copyA.bagId = 0;
        *k = copyA;
        entry->tDispatched[*a] = in;
        entry->tDispatchedId[*a] = in.id;
        // The newcomer took the place of another power, so the order has to be restored; k is not
        // usable after this.
        sortReserve(reserve);
    }
    auto request = stageRequest();
    request.erase("AllianceGuid");
    // The rows go out as JSON text inside the request, a form that unwrapText can read back.
    request["BattleArry"] = dumpJson(lineupRows(entry->tDispatchedId));
    // Taken before sending and captured by value, so the handler acts on the status this request
    // was built from even if it changes meanwhile.
    const bool first = state_.warStatus == 0;
    if (first) request["WarStatus"] = 1;
    const auto rid = mod<session::RoleMod>().getRid();
    send(
        11652, std::move(request),
        [this, first, done](const json::value& answer) {
            const auto& o = objectOf(answer);
            if (const auto* remain = o.if_contains("RemainList")) setBagCounts(*remain);
            if (first) {
                state_.warStatus = 1;
                if (state_.tEnroll) state_.tEnroll->warStatus = 1;
            }
            done();
        },
        [this, rid, before] {
            // The entry is looked up again, since another answer may have replaced the map and
            // left the earlier pointer dangling. tBag is not put back: the edit never touched it,
            // and another answer may have updated it.
            if (auto* held = getDispatchData(rid)) {
                held->tDispatched = before->tDispatched;
                held->tDispatchedId = before->tDispatchedId;
                held->tAlternative = before->tAlternative;
            }
        });
}

// Updates the counts of bags already in the player's tBag; ids not found there are ignored, and
// anything but an array changes nothing.
void AllianceWarMod::setBagCounts(const json::value& remainList) {
    auto* entry = getDispatchData(mod<session::RoleMod>().getRid());
    if (!entry || !remainList.is_array()) return;
    for (const auto& e : remainList.get_array()) {
        const auto& o = objectOf(e);
        for (auto& bag : entry->tBag)
            if (bag.bagId == numIn(o, "ItemId")) bag.num = numIn(o, "Num");
    }
}

// Besides updating the bag counts, it hands the caller the remaining list, or a null value if the
// answer has none.
void AllianceWarMod::action11654(const WarBagUse& use, Callback<const json::value&> done) {
    auto request = stageRequest();
    request.erase("AllianceGuid");
    request["CounsellorId"] = use.counsellorId;
    request["ItemId"] = use.itemId;
    request["Level"] = use.level;
    send(11654, std::move(request), [this, done](const json::value& answer) {
        const auto* remain = objectOf(answer).if_contains("RemainList");
        if (remain) setBagCounts(*remain);
        done(remain ? *remain : json::value());
    });
}

void AllianceWarMod::action11676(Callback<> done) {
    send(11676, {{"WarStatus", 2}}, [this, done](const json::value&) {
        // Set only once the server has accepted, so a refusal leaves the old status in both
        // places.
        state_.warStatus = 2;
        if (state_.tEnroll) state_.tEnroll->warStatus = 2;
        done();
    });
}

}  // namespace ost::modules::alliance
