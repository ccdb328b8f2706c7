// The minister's growth: the server actions that level, promote and strengthen it, and the read-only rules that the
// minister pages use to decide what to show and enable.

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// The body of the actions that need nothing beyond the minister's id: promotion (10103) and the
// halo break (10105).
struct MinisterRequest {
    std::int64_t CounsellorId = 0;
};
JSON_FIELDS(MinisterRequest, CounsellorId)

struct LevelUpRequest {
    std::int64_t CounsellorId = 0;
    bool IsUpTen = false;
};
JSON_FIELDS(LevelUpRequest, CounsellorId, IsUpTen)

struct LevelUpAnswer {
    std::int64_t CounsellorLv = 0;
    std::int64_t CounsellorSilver = 0;
    bool MiracleTrigger = false;
};
JSON_FIELDS(LevelUpAnswer, CounsellorLv, CounsellorSilver, MiracleTrigger)

struct BookRequest {
    std::int64_t CounsellorId = 0;
    std::int64_t TalentId = 0;
    std::int64_t UpgradeType = 0;
};
JSON_FIELDS(BookRequest, CounsellorId, TalentId, UpgradeType)

struct BookAnswer {
    std::int64_t TalentLv = 0;
    std::int64_t Probability = 0;
    std::int64_t AptitudeExp = 0;
};
JSON_FIELDS(BookAnswer, TalentLv, Probability, AptitudeExp)

struct PromoteAnswer {
    std::int64_t Peerages = 0;
    // Optional so that an answer without the field differs from one that carries 0: action10103
    // leaves the held BreakLv alone when it is absent.
    std::optional<std::int64_t> BreakLv;
};
JSON_FIELDS(PromoteAnswer, Peerages, BreakLv)

struct FigureRequest {
    std::int64_t CounsellorId = 0;
    std::int64_t Open = 0;
};
JSON_FIELDS(FigureRequest, CounsellorId, Open)

struct FigureAnswer {
    std::int64_t Figure = 0;
};
JSON_FIELDS(FigureAnswer, Figure)

struct HaloAnswer {
    std::int64_t HaloLv = 0;
    std::int64_t HaloBreakLv = 0;
    std::vector<session::RemainItem> RemainList;
};
JSON_FIELDS(HaloAnswer, HaloLv, HaloBreakLv, RemainList)

/// The server's `UpgradeType` of a book pop-up's kind: 1 book items, 2 scrolls, 3 book experience.
std::int64_t upgradeTypeOf(int kind) { return kind == 2 ? 3 : kind == 3 ? 2 : 1; }

/// The attribute items and the attribute icon each one shows.
constexpr std::pair<std::int64_t, int> kAttributeItems[] = {
    {201, 1}, {206, 1}, {211, 1}, {216, 1}, {202, 2}, {207, 2}, {212, 2}, {217, 2}, {203, 3}, {208, 3}, {213, 3},
    {218, 3}, {204, 4}, {209, 4}, {214, 4}, {219, 4}, {205, 6}, {210, 6}, {215, 6}, {220, 6}, {223, 5}};

}  // namespace

// Writing "Lv" through the setter also recomputes the attributes and the power, while "NowSilver"
// is merely stored. Both are in the record before `done` runs, so a page can redraw from it.
// `done` gets the miracle flag first and the new level second.
void MinisterMod::action10101(std::int64_t ministerId, bool IsUpTen, Callback<bool, std::int64_t> done) {
    mod<session::NetProtocol>().action<LevelUpAnswer>(
        10101, LevelUpRequest{ministerId, IsUpTen},
        {[this, ministerId, done = std::move(done)](const LevelUpAnswer& a) {
             setMinisterInfo(ministerId, "Lv", a.CounsellorLv);
             setMinisterInfo(ministerId, "NowSilver", a.CounsellorSilver);
             done(a.MiracleTrigger, a.CounsellorLv);
         },
         owner()});
}

// The answer names no talent, so the handler keeps the requested id and uses it to find the entry
// to overwrite. If the minister or the talent isn't held, the record stays as it is, but `done`
// still runs with the answer's values.
void MinisterMod::action10102(std::int64_t ministerId, std::int64_t treasureId, int nType,
                              Callback<std::int64_t, std::int64_t> done) {
    const std::int64_t upgradeType = upgradeTypeOf(nType);
    mod<session::NetProtocol>().action<BookAnswer>(
        10102, BookRequest{ministerId, treasureId, upgradeType},
        {[this, ministerId, treasureId, upgradeType, done = std::move(done)](const BookAnswer& a) {
             if (const RoleCounsellor* r = get_minister_info(ministerId)) {
                 const auto& books = r->Talent;
                 // Entries are matched by their first value, the talent id. Empty entries are
                 // passed over before e[0] is read.
                 const auto at = std::find_if(books.begin(), books.end(),
                                              [&](const TalentEntry& e) { return !e.empty() && e[0] == treasureId; });
                 if (at != books.end()) {
                     // The setter counts list places from 1, so a talent found in the third place
                     // is written with index 3.
                     const int index = int(at - books.begin()) + 1;
                     if (upgradeType == 2) setMinisterInfo(ministerId, "AptitudeExp", a.AptitudeExp);
                     // Replaces the whole entry with id, level and probability, and sets off the
                     // recomputation of the attributes and the power.
                     setMinisterInfo(ministerId, "Talent", toJson(TalentEntry{treasureId, a.TalentLv, a.Probability}),
                                     index);
                 }
             }
             done(a.TalentLv, a.Probability);
         },
         owner()});
}

// Peerages is written before the step is looked up, because get_peerages works from the record and
// has to see the promoted one. None of the fields written here is among those that recompute the
// attributes.
void MinisterMod::action10103(std::int64_t ministerId, Callback<> done) {
    mod<session::NetProtocol>().action<PromoteAnswer>(
        10103, MinisterRequest{ministerId},
        {[this, ministerId, done = std::move(done)](const PromoteAnswer& a) {
             setMinisterInfo(ministerId, "Peerages", a.Peerages);
             if (a.BreakLv) setMinisterInfo(ministerId, "BreakLv", *a.BreakLv);
             if (const RoleCounsellor* r = get_minister_info(ministerId)) {
                 // Reaching a step gives its book experience; the server sends no item for it.
                 const auto* step = get_peerages(*r, 1);
                 // Award holds its amount in the second place, so a shorter list adds nothing. The
                 // sum is formed from the held experience before the setter overwrites it.
                 if (step && step->Award.size() >= 2)
                     setMinisterInfo(ministerId, "AptitudeExp", r->AptitudeExp + step->Award[1]);
             }
             done();
         },
         owner()});
}

// The server answers with the figure now in use, and that value, not the requested minister, is
// stored in the role. isOpenMinisterFashion later compares against it. The figure is stored before
// the event goes out, so a listener that reads the role finds the new one.
void MinisterMod::action10104(std::int64_t ministerId, int isOpen, Callback<> done) {
    mod<session::NetProtocol>().action<FigureAnswer>(
        10104, FigureRequest{ministerId, isOpen},
        {[this, done = std::move(done)](const FigureAnswer& a) {
             // The hook may be unset, in which case there is no list to clear and the rest goes
             // on.
             if (const auto& clear = courtHooks(client()).clearFashionDressList) clear();
             mod<session::RoleMod>().setRoleBase("Figure", a.Figure);
             session::RoleFieldEvent e;
             e.field = "Avatar";
             client().events().dispatchEvent("upDateInfo", e);
             done();
         },
         owner()});
}

// HaloBreakLv goes through the setter, so the attributes and the power are already recomputed when
// `done` runs. The remaining items are passed by reference into the answer; a callback that needs
// them later should copy them.
void MinisterMod::action10105(std::int64_t ministerId,
                              Callback<std::int64_t, const std::vector<session::RemainItem>&> done) {
    mod<session::NetProtocol>().action<HaloAnswer>(10105, MinisterRequest{ministerId},
                                                   {[this, ministerId, done = std::move(done)](const HaloAnswer& a) {
                                                        setMinisterInfo(ministerId, "HaloBreakLv", a.HaloBreakLv);
                                                        done(a.HaloLv, a.RemainList);
                                                    },
                                                    owner()});
}

// Rebuilds the level costs from the table on each call and returns the member itself, so a
// reference kept from an earlier call sees the new content. buildSettings calls it on every reset,
// which is what fills the map for get_minister_upgrade.
const std::map<std::int64_t, std::int64_t>& MinisterMod::get_setting_upgrade() {
    levelCosts_.clear();
    // NeedItem's second value is the amount. A row without one gets no entry, so its level later
    // reads as having no cost rather than a cost of 0.
    for (const auto& row : mod<session::DataMod>().getTcData<TcCounsellorUpgradeRow>("TcCounsellorUpgrade"))
        if (row.NeedItem.size() >= 2) levelCosts_[row.Lv] = row.NeedItem[1];
    return levelCosts_;
}

std::optional<std::int64_t> MinisterMod::get_minister_upgrade(std::int64_t level) const {
    auto it = levelCosts_.find(level);
    return it == levelCosts_.end() ? std::nullopt : std::optional(it->second);
}

// Returns 1 when nothing special applies, which includes an unknown minister and an empty step
// table. The other values depend on whether the level sits exactly on its step's LvLimit and on
// how it compares with peerageLimit, when there is one.
int MinisterMod::getButtonStatusById(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r || peerageSteps_.empty()) return 1;
    const auto* cur = get_peerages(*r, 1);
    // The last entry is taken as the highest step, so peerageSteps_ has to stay in ascending
    // order.
    const auto& last = peerageSteps_.back();
    const std::int64_t lv = r->Lv, p = r->Peerages;
    // `cur` can be null. The tests below check atCap before they read cur->Peerages, and that
    // order keeps the null from being dereferenced.
    const bool atCap = cur && lv == cur->LvLimit;
    if (const auto limit = peerageLimit()) {
        // Example with a limit of 200, a last LvLimit of 300 and a current step not yet passed:
        // level 100 on a step capped at 100 gives 3, level 200 on a step capped at 200 gives 2,
        // level 300 gives 4, and a level between caps gives 1.
        if (lv < *limit) return atCap && p <= cur->Peerages ? 3 : 1;
        if (atCap && lv < last.LvLimit) return 2;
        if (lv > *limit && lv == last.LvLimit) return 4;
        return 1;
    }
    // Without a limit, 3 also needs a step above the present one. On the last step this test fails
    // and the next one gives 4.
    if (atCap && p < last.Peerages && p <= cur->Peerages) return 3;
    if (lv >= last.LvLimit) return 4;
    return 1;
}

// Returns the first item that the player holds too little of, or 0 when all are covered or the
// list is empty. With needs {5, 10} and {6, 3} and 10 and 2 held, it returns 6. Holding exactly
// the amount is enough.
std::int64_t MinisterMod::getKnightedId(const std::vector<ItemPair>& items) const {
    for (const auto& pair : items)
        if (pair.size() >= 2 && itemCount(pair[0]) < pair[1]) return pair[0];
    return 0;
}

// Loads the table on the first use and keeps it; buildSettings refills it at each reset. Pointers
// handed out by get_treasure_cfg point into this map, so they must not be kept across a reset.
const std::map<std::int64_t, TcTalentRow>& MinisterMod::get_treasure_setting() {
    if (books_.empty())
        for (const auto& row : mod<session::DataMod>().getTcData<TcTalentRow>("TcTalent")) books_[row.Id] = row;
    return books_;
}

const TcTalentRow* MinisterMod::get_treasure_cfg(std::int64_t talentId) {
    const auto& books = get_treasure_setting();
    auto it = books.find(talentId);
    return it == books.end() ? nullptr : &it->second;
}

std::optional<std::string> MinisterMod::getIsShowUpgradeSprite(std::int64_t have, std::int64_t need) const {
    return need <= have ? std::optional<std::string>("btn_blue") : std::nullopt;
}

// Gives the sprite name when the bag covers the next halo break, and nothing when the breaks are
// complete, the next row is missing or a cost is malformed.
std::optional<std::string> MinisterMod::getIsShowBreakSprite(const RoleCounsellor& record) {
    if (getIsHaloBreakComplete(record.CounsellorId)) return std::nullopt;
    const auto& rows = mod<session::DataMod>().getTcData<TcCounsellorHaloBreakCfgRow>("TcCounsellorHaloBreakCfg");
    if (rows.empty() || rows.front().ConsumeItem.empty() || rows.front().ConsumeItem[0].empty()) return std::nullopt;
    // The item's id comes from the first row and the amount from the next level's row, so the rows
    // are expected to cost the same item. At HaloBreakLv 2, the row with BreakLv 3 sets the
    // amount; if that is 40, holding 40 is enough.
    const std::int64_t item = rows.front().ConsumeItem[0][0];
    const auto next =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.BreakLv == record.HaloBreakLv + 1; });
    if (next == rows.end() || next->ConsumeItem.empty() || next->ConsumeItem[0].size() < 2) return std::nullopt;
    return itemCount(item) >= next->ConsumeItem[0][1] ? std::optional<std::string>("btn_blue") : std::nullopt;
}

// Tells whether the minister's type has halo breaks at all. It looks at neither the reached level
// nor the items held.
bool MinisterMod::getCanHaloBreak(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    const auto& rows = mod<session::DataMod>().getTcData<TcCounsellorHaloBreakCfgRow>("TcCounsellorHaloBreakCfg");
    return r && std::any_of(rows.begin(), rows.end(),
                            [&](const auto& row) { return row.CounsellorType == r->CounsellorType; });
}

std::int64_t MinisterMod::getHaloBreakMaxLv() {
    const auto& rows = mod<session::DataMod>().getTcData<TcCounsellorHaloBreakCfgRow>("TcCounsellorHaloBreakCfg");
    // Takes the last row as the highest, so it relies on the table being in ascending BreakLv
    // order.
    return rows.empty() ? 0 : rows.back().BreakLv;
}

// An unknown minister counts as not complete. With an empty table the maximum is 0, so a minister
// at HaloBreakLv 0 counts as complete.
bool MinisterMod::getIsHaloBreakComplete(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    return r && r->HaloBreakLv == getHaloBreakMaxLv();
}

// Returns two ready texts: the bonus per halo level and the bonus at the halo's MaxLv. `next` asks
// for the level after the present one, so a page can show both side by side.
std::optional<std::pair<std::string, std::string>> MinisterMod::getHaloBreakData(std::int64_t id, bool next) {
    const RoleCounsellor* r = get_minister_info(id);
    auto& data = mod<session::DataMod>();
    const auto* halo =
        data.findTcRow<TcCounsellorHaloRow>("TcCounsellorHalo", {{"CounsellorType", 2}, {"UpgradeType", 2}});
    if (!r || !halo) return std::nullopt;
    const std::int64_t b = r->HaloBreakLv + (next ? 1 : 0);
    const auto* brk = data.findTcRow<TcCounsellorHaloBreakCfgRow>("TcCounsellorHaloBreakCfg", {{"BreakLv", b}});
    // No row at or above the maximum means there is no further level to show. A missing row below
    // it is accepted and adds 0, leaving the halo's own percentage.
    if (!brk && b >= getHaloBreakMaxLv()) return std::nullopt;
    // Example: 0.01 from the break plus 0.02 from the halo is 0.03 per level, and with a MaxLv of
    // 100 it is 3 at the top. The texts show these as percentages, 3 and 300.
    const double perLevel = (brk ? brk->AddPercent : 0) + halo->AddPercent;
    const double atTop = perLevel * double(halo->MaxLv);
    const auto& texts = client().dictionaries();
    // Replaces the first occurrence of the mark; a text without it comes back unchanged.
    const auto fill = [](std::string text, std::string_view mark, const std::string& value) {
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
        return text;
    };
    const auto percentText = [&](double v) {
        const std::string percent =
            fill(std::string(texts.langFile("MinisterScene_MinisterInfo_GetCharacterWivesSkill_UpPercent")), "#num#",
                 formatNumber(v * 100));
        return fill(std::string(texts.langFile("Public_Plus_Type")), "#text#", percent);
    };
    return std::pair{percentText(perLevel), percentText(atTop)};
}

std::int64_t MinisterMod::getHaloLvAddEffect(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r || r->HaloLv < 0) return 0;
    auto& data = mod<session::DataMod>();
    const auto* special =
        data.findTcRow<TcCounsellorSpecialHaloRow>("TcCounsellorSpecialHalo", {{"HaloType", r->CounsellorType}});
    if (!special || special->UpgradeLv.size() < 3) return 0;
    const std::int64_t u2 = special->UpgradeLv[1], u3 = special->UpgradeLv[2];
    // Rounds the halo level down to the threshold it has reached, because skill rows are looked up
    // by exact level. With thresholds 10 and 20, level 25 looks up 20, level 15 looks up 10 and
    // level 5 looks up 0.
    const std::int64_t level = r->HaloLv >= u3 ? u3 : r->HaloLv >= u2 ? u2 : 0;
    const auto* skill = data.findTcRow<TcCounsellorSpecialSkillRow>("TcCounsellorSpecialSkill",
                                                                    {{"CounsellorId", id}, {"Level", level}});
    return skill ? skill->Effect : 0;
}

// The pair holds the probability first and the damage second. Below 570 the two grow in turn:
// damage by 3 on reaching an odd level, probability by 0.35 on reaching an even one. Level 1 gives
// 0.35 and 100, level 2 gives 0.7 and 100, level 3 gives 0.7 and 103.
std::pair<double, std::int64_t> MinisterMod::getHurtAndProbability(std::int64_t lv) {
    // From here the probability stays at 100 and each level adds 3 damage. The start joins the
    // formula below without a jump: level 569 gives 100 + 3 * 284 = 952 as well.
    if (lv >= 570) return {100, 952 + (lv - 570) * 3};
    const std::int64_t damage = 100 + 3 * (floorDiv(lv + 1, 2) - 1);
    const double probability = std::min(0.35 * double(floorDiv(lv, 2) + 1), 100.0);
    return {probability, damage};
}

std::int64_t MinisterMod::getSkillLvExp(std::int64_t lv) {
    // Levels go in pairs with the same cost: 9 and 10 both give k = 5, hence 0.75 + 5.15 + 1 =
    // 6.9, which the added 0.5 and the floor round to 7.
    const double k = double(floorDiv(lv + 1, 2));
    return std::int64_t(std::floor(0.03 * k * k + 1.03 * k + 1 + 0.5));
}

// Icon 1 is also the answer for no item and for an item outside the table, so it doesn't prove
// that the item is an attribute item; isAttributeItem does.
int MinisterMod::getItemBookAddAttr(std::optional<std::int64_t> itemId) {
    if (!itemId) return 1;
    for (const auto& [item, icon] : kAttributeItems)
        if (item == *itemId) return icon;
    return 1;
}

bool MinisterMod::isAttributeItem(std::int64_t itemId) {
    return std::ranges::any_of(kAttributeItems, [itemId](const auto& entry) { return entry.first == itemId; });
}

// Lists the held attribute items, strongest first and by lower id among equals. An item without a
// configuration gets addNum 0 but is still listed.
std::vector<AttributeItem> MinisterMod::getAwordItem() const {
    std::vector<AttributeItem> out;
    const auto& cfgOf = courtHooks(client()).getItemCfg;
    for (const auto& [item, icon] : kAttributeItems) {
        const std::int64_t held = itemCount(item);
        if (held <= 0) continue;
        const auto cfg = cfgOf ? cfgOf(item) : std::nullopt;
        out.push_back({item, held, cfg ? cfg->AddNum : 0});
    }
    std::stable_sort(out.begin(), out.end(), [](const AttributeItem& a, const AttributeItem& b) {
        return a.addNum != b.addNum ? a.addNum > b.addNum : a.ItemId < b.ItemId;
    });
    return out;
}

// Counts pieces, not kinds: 3 of one item and 2 of another give 5. Negative counts are taken as 0
// so that they can't lower the total.
std::int64_t MinisterMod::getAwordItemAllNum() const {
    std::int64_t sum = 0;
    for (const auto& [item, icon] : kAttributeItems) sum += std::max<std::int64_t>(0, itemCount(item));
    return sum;
}

bool MinisterMod::isOpenMinisterFashion(std::int64_t id) const {
    return mod<session::RoleMod>().getRoleBase<std::int64_t>("Figure") == id;
}

}  // namespace ost::modules
