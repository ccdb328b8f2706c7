// The court's children: births to the beauties, naming, education by vitality, seats, degrees, and marriage with
// the children of other families of the court. Kept as the feature state "children". Gains are told in the answers'
// own fields, never again in `RemainList`, which carries only what was paid and what a marriage awards.

#include <algorithm>

#include "base/utf8.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace court {

namespace {

// Written to the role's record by the login share when no capacity is there yet; buySeat counts up
// from it.
constexpr std::int64_t kStartingSeats = 2;
// educate stops at this level and confer requires it, so it marks the end of a child's schooling.
constexpr std::int64_t kNewbornMaxLv = 10;
// Given to each of the four attributes, so a newborn's sum is 40.
constexpr std::int64_t kNewbornAttribute = 10;

// One of the role's own children. The same record is stored and sent whole at login and at birth,
// so a change to its fields touches both the saved state and the answers.
struct ChildRecord {
    std::int64_t ChildId = 0;
    // Empty until the child is named, and educate refuses a child without a name.
    std::string Nickname;
    std::int64_t Sex = 0;
    std::int64_t Character = 1;
    std::int64_t BeautyId = 0;
    std::int64_t Lv = 1;
    std::int64_t MaxLv = kNewbornMaxLv;
    // Progress towards the next level only: educate takes off the cost of each level reached.
    std::int64_t Exp = 0;
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    // The vitality clock. The points held are the whole cool-downs between it and now, up to the
    // cap.
    std::int64_t LastRefreshTimeUnix = 0;
    std::int64_t BornTimestamp = 0;
    // 0 while the child is growing and takes up a seat. confer sets it once, which frees the seat
    // and opens marriage.
    std::int64_t Degree = 0;
    std::int64_t Married = 0;
    // 0 for no open proposal, 1 for one directed at a player, 2 for one open to all.
    std::int64_t IsApplying = 0;
    std::int64_t Reject = 0;
    std::string ApplyTime;
    std::int64_t ApplyTargetId = 0;
    std::string OFatherNickname;
    // The partner's ChildId here; the field of the same name in Partner points back to the own
    // child.
    std::int64_t MarryChildrenId = 0;
    std::string MarryTime;
};
JSON_FIELDS(ChildRecord, ChildId, Nickname, Sex, Character, BeautyId, Lv, MaxLv, Exp, Force, Intelligence, Politics,
            Charm, LastRefreshTimeUnix, BornTimestamp, Degree, Married, IsApplying, Reject, ApplyTime, ApplyTargetId,
            OFatherNickname, MarryChildrenId, MarryTime)

/// A child of another family: a candidate, and once married the partner.
struct Partner {
    std::int64_t ChildId = 0;
    // Made up by candidates together with the rest of the record.
    std::int64_t ORid = 0;
    std::string Nickname;
    std::string FatherName;
    std::int64_t Sex = 0;
    std::int64_t Character = 1;
    std::int64_t Degree = 0;
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    // Text from dateText, unlike the BornTimestamp of an own child, which is a number of seconds.
    std::string BornTimeStamp;
    std::int64_t MarryChildrenId = 0;
    std::string MarryTime;
};
JSON_FIELDS(Partner, ChildId, ORid, Nickname, FatherName, Sex, Character, Degree, Force, Intelligence, Politics, Charm,
            BornTimeStamp, MarryChildrenId, MarryTime)

struct Nursery {
    // Keyed by ChildId. Pointers to the records stay valid when other children are added, which
    // Family::child leans on.
    std::map<std::int64_t, ChildRecord> Children;
    std::vector<Partner> Partners;                            ///< married partners
    // The offers last made to each child. marry accepts only a partner found here, and the entry
    // goes once the child is married.
    std::map<std::int64_t, std::vector<Partner>> Candidates;  ///< by own child
    // Counts births and is never lowered, because the ids of new children are derived from it.
    std::int64_t Born = 0;
};
JSON_FIELDS(Nursery, Children, Partners, Candidates, Born)

Nursery nurseryOf(const Call& call, const Role& role) {
    // Returns a copy: changes are lost unless saveNursery writes them back.
    return fromJson<Nursery>(json::value(game::stateOf(call, role, "children")));
}

// Replaces the whole stored state. Code that holds a Nursery across a call to bearChild and then
// saves it would wipe out the newborn.
void saveNursery(const Call& call, const Role& role, const Nursery& n) {
    call.store.setFeatureState(role.roleId, "children", toJson(n).as_object());
}

// Reads another column of the same TcVIP table that sets the vigor cap of the beauties.
struct VipRow {
    std::int64_t Level = 0;
    std::int64_t ChildMaxVitality = 2;
};
JSON_FIELDS(VipRow, Level, ChildMaxVitality)

std::int64_t vitalityCd(const Call& call) { return cooldownOf(call, "ChildrenRecoveryVitalityCd"); }

// Falls back to 2 when the table has no row for the role's VIP level. Each call reads the role's
// record and the table again.
std::int64_t maxVitality(const Call& call, const Role& role) {
    const std::int64_t vip = numberOf(game::roleRecord(call, role).at("RoleData").as_object(), "VipLv");
    for (const auto& row : call.tables.read<VipRow>("TcVIP"))
        if (row.Level == vip) return row.ChildMaxVitality;
    return 2;
}

// Gives 0 while the record has no ChildrenCapacity, and bearChild then finds no free seat at all;
// the login share sets the first value.
std::int64_t seatsOf(const Call& call, const Role& role) {
    const auto record = game::roleRecord(call, role);
    return numberOf(record.at("RoleData").as_object(), "ChildrenCapacity");
}

/// The server's wall-clock text of a moment, as the client's date texts read it.
std::string dateText(std::int64_t seconds) {
    // Shifted into the server's zone first, so that the plain arithmetic below yields local date
    // and time.
    const std::int64_t local = seconds + zoneSeconds();
    // Expects moments from 1970 on: division rounds towards 0, so an earlier moment would give a
    // negative rest of the day.
    const std::int64_t days = local / 86400, rest = local % 86400;
    // Civil date from days since 1970-01-01.
    const std::int64_t z = days + 719468, era = z / 146097, doe = z - era * 146097;
    // The year within the 400-year era, counted from March, so that a leap day falls at the very
    // end of the year. The divisions take out the leap days gathered so far.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // `doy` is the day counted from 1 March, and `mp` the month with March as 0.
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    // January and February belong to the next calendar year, hence the added 1. For day 19782,
    // `doe` is 8765, `yoe` 23, `doy` 365 and `mp` 11, which gives day 29, month 2 and year 23 +
    // 2000 + 1: 2024-02-29.
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
    char out[96];
    // The casts match %lld, since std::int64_t is not long long on every platform.
    std::snprintf(out, sizeof out, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", (long long)y, (long long)m,
                  (long long)d, (long long)(rest / 3600), (long long)(rest / 60 % 60), (long long)(rest % 60));
    return out;
}

}  // namespace

// Checks the seats, makes the child and stores it in one go, so the caller has only the beauty's
// own count left to save.
std::optional<json::object> bearChild(const Call& call, const Role& role, std::int64_t beautyId) {
    Nursery n = nurseryOf(call, role);
    // Only children without a degree take a seat. With 2 seats and two growing children nobody is
    // born; once one of them has received a degree, the next birth succeeds.
    const auto growing =
        std::count_if(n.Children.begin(), n.Children.end(), [](const auto& kv) { return kv.second.Degree == 0; });
    if (growing >= seatsOf(call, role)) return std::nullopt;
    ChildRecord c;
    // Raised before it is used, so the first child has number 1.
    n.Born += 1;
    // The third birth of role 12 gets id 12003.
    c.ChildId = role.roleId * 1000 + n.Born;
    // Sexes alternate, beginning with 1. The character below cycles in the same way through 1 to
    // 6, beginning with 2.
    c.Sex = n.Born % 2;
    c.Character = 1 + n.Born % 6;
    c.BeautyId = beautyId;
    c.Force = c.Intelligence = c.Politics = c.Charm = kNewbornAttribute;
    c.LastRefreshTimeUnix = call.now - maxVitality(call, role) * vitalityCd(call);  // born rested
    c.BornTimestamp = call.now;
    n.Children[c.ChildId] = c;
    // Stored before the record is returned, so a child that is told in an answer is already kept.
    saveNursery(call, role, n);
    return toJson(c).as_object();
}

}  // namespace court

namespace actions {
namespace {

using court::ChildRecord;
using court::numberOf;
using court::Nursery;
using court::Partner;
using game::done;
using game::refused;

// The item id under which gold is paid and counted.
constexpr std::int64_t kGold = 1;
constexpr std::int64_t kRestoreItem = 511;
constexpr std::int64_t kEducationExp = 20;
// propose takes this amount and closeProposal gives it back, so both must go on using the one
// constant.
constexpr std::int64_t kProposalGold = 50;

// NeedExp is the cost of reaching Lv from the level below, not a running total.
struct LvRow {
    std::int64_t Lv = 0;
    std::int64_t NeedExp = 0;
};
JSON_FIELDS(LvRow, Lv, NeedExp)

struct SeatRow {
    // The number of seats held after the purchase, so the row for a third seat has SeatNum 3.
    std::int64_t SeatNum = 0;
    std::int64_t Price = 0;
};
JSON_FIELDS(SeatRow, SeatNum, Price)

struct DegreeRow {
    // Compared with the child's Degree; confer treats a larger Id as the higher degree.
    std::int64_t Id = 0;
    std::int64_t DegreeNeedAttribute = 0;
    std::int64_t MarryNeedGold = 0;
    // Pairs of item id and amount, handed to economy::pay as they stand.
    std::vector<std::vector<std::int64_t>> MarryNeedGoods;
    std::vector<std::vector<std::int64_t>> MarryAwards;
};
JSON_FIELDS(DegreeRow, Id, DegreeNeedAttribute, MarryNeedGold, MarryNeedGoods, MarryAwards)

/// The request's role with its children.
struct Family {
    std::optional<Role> role;
    // A working copy; handlers that change it must call saveNursery.
    Nursery nursery;
    // Points into `nursery` above, so it is valid only as long as this Family lives.
    ChildRecord* child = nullptr;  ///< the child of the request's `key`, when it names one of ours
    // Test this before touching `child`, which is null whenever a refusal is set.
    std::optional<json::object> refusal;
};

// Loads role and children for every handler below. `key` names the request field that holds the
// child's id; an empty key skips the lookup and leaves `child` null, for requests that concern the
// whole family.
Family familyOf(Call& call, std::string_view key = "ChildId") {
    Family f;
    f.role = game::roleOf(call);
    if (!f.role) {
        f.refusal = economy::notLoggedIn(call);
        return f;
    }
    f.nursery = court::nurseryOf(call, *f.role);
    if (key.empty()) return f;
    auto it = f.nursery.Children.find(call.number(key));
    if (it == f.nursery.Children.end())
        f.refusal = refused(call, "没有这个孩子", "You have no such child.");
    else
        f.child = &it->second;
    return f;
}

/// The child's clock counted from a full stock at most, so that a new cool-down is never more than the cap.
std::int64_t clampedClock(const Call& call, const Role& role, const ChildRecord& c) {
    // With a cap of 2 and a cool-down of 600 at time 10000, a stored clock of 5000 is raised to
    // 8800, while one of 9500 is already later and stays.
    return std::max(c.LastRefreshTimeUnix, call.now - court::maxVitality(call, role) * court::vitalityCd(call));
}

json::object clockEntry(const ChildRecord& c) {
    return {{"ChildId", c.ChildId}, {"LastRefreshTimeUnix", c.LastRefreshTimeUnix}};
}

// Carries the values reached, not the gains.
json::object educationOf(const ChildRecord& c) {
    return {{"ChildId", c.ChildId},
            {"Lv", c.Lv},
            {"Exp", c.Exp},
            {"Force", c.Force},
            {"Intelligence", c.Intelligence},
            {"Politics", c.Politics},
            {"Charm", c.Charm},
            {"LastRefreshTimeUnix", c.LastRefreshTimeUnix}};
}

// Two records are at work: `roleRecord` is the stored one and receives the seats, `record` is the
// one passed in and receives the children.
void loginShare(Call& call, const Role& role, json::object& record) {
    auto roleRecord = game::roleRecord(call, role);
    auto& data = roleRecord["RoleData"].as_object();
    // Written only when absent, so that seats already bought are not reset to 2.
    if (!data.contains("ChildrenCapacity")) {
        data["ChildrenCapacity"] = court::kStartingSeats;
        game::saveRoleRecord(call, role, roleRecord);
    }
    const Nursery n = court::nurseryOf(call, role);
    json::array children, partners;
    for (const auto& [id, c] : n.Children) children.push_back(toJson(c));
    for (const auto& p : n.Partners) partners.push_back(toJson(p));
    // Both lists are set even when they are empty.
    record["Children"] = std::move(children);
    record["OChildren"] = std::move(partners);
}

// 11400: every child's vitality clock.
json::object clocks(Call& call) {
    auto f = familyOf(call, "");
    if (f.refusal) return *f.refusal;
    json::array list;
    for (const auto& [id, c] : f.nursery.Children) list.push_back(clockEntry(c));
    return done({{"ChildList", std::move(list)}});
}

// `n` starts as the fallback, which therefore stands unless readInteger writes a number over it.
std::int64_t constantOf(const Call& call, const std::string& key, std::int64_t fallback) {
    std::int64_t n = fallback;
    jsondetail::readInteger(call.tables.constant(key), n);
    return n;
}

// 11401: a name within the constants' lengths; one holding a refused word is answered with those words.
json::object name(Call& call) {
    auto f = familyOf(call);
    if (f.refusal) return *f.refusal;
    const std::string nickname = call.text("Nickname");
    // Counts characters, not bytes: a Chinese name of two characters takes six bytes in UTF-8 and
    // would be misjudged by its size.
    const auto length = std::int64_t(utf8Count(nickname));
    // Both bounds are allowed lengths; with the fallbacks a name has 2 to 8 characters.
    if (length < constantOf(call, "MinChildrenNicknameLength", 2) ||
        length > constantOf(call, "MaxChildrenNicknameLength", 8))
        return refused(call, "名字长度不符", "That name is too long or too short.");
    json::array words;
    for (const auto& row : call.tables.rows("TcSensitiveWord")) {
        std::string word;
        // A row that is no object, or has no "word", leaves `word` empty.
        if (const auto* o = row.if_object(); o && o->contains("word")) jsondetail::readString(o->at("word"), word);
        // The test for an empty word is needed because find reports an empty string in every name,
        // which would turn them all down.
        if (!word.empty() && nickname.find(word) != std::string::npos) words.push_back(json::string(word));
    }
    // Answered as done rather than refused, carrying the words found; the name is not stored.
    if (!words.empty()) return done({{"SensitiveWord", std::move(words)}});
    f.child->Nickname = nickname;
    court::saveNursery(call, *f.role, f.nursery);
    return done();
}

/// One education: a vitality point for experience; each level reached raises every attribute.
bool educate(const Call& call, const Role& role, ChildRecord& c) {
    const std::int64_t cd = court::vitalityCd(call), clock = clampedClock(call, role, c);
    // No name, top level or no vitality point: all give false, and before anything has changed, so
    // the caller need not undo or save.
    if (c.Nickname.empty() || c.Lv >= c.MaxLv || call.now - clock < cd) return false;
    // Spends one point and keeps the time gathered towards the next, as with the vigor of the
    // beauties.
    c.LastRefreshTimeUnix = clock + cd;
    c.Exp += kEducationExp;
    const auto steps = call.tables.read<LvRow>("TcChildrenLvUpgradeCfg");
    for (;;) {
        // One education may bring several levels. With 35 experience and costs of 10 and then 20,
        // the child rises twice and keeps 5.
        const auto next = std::find_if(steps.begin(), steps.end(), [&](const LvRow& r) { return r.Lv == c.Lv + 1; });
        // The missing row must be tested before its NeedExp is read. Experience above the last
        // level reached stays on the child.
        if (c.Lv >= c.MaxLv || next == steps.end() || c.Exp < next->NeedExp) break;
        c.Exp -= next->NeedExp;
        c.Lv += 1;
        // A level adds 39 plus twice the character to the sum of attributes. Character 3 gains 13,
        // 12, 11 and 9, which is 45, so nine levels take a newborn's 40 to 445.
        c.Force += 10 + c.Character;
        c.Intelligence += 12;
        c.Politics += 8 + c.Character;
        c.Charm += 9;
    }
    return true;
}

// 11402: educates one child.
json::object educateOne(Call& call) {
    auto f = familyOf(call);
    if (f.refusal) return *f.refusal;
    if (!educate(call, *f.role, *f.child)) return refused(call, "孩子需要休息", "The child cannot study now.");
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"Child", educationOf(*f.child)}, {"MiracleTrigger", false}});
}

// 11403: educates every growing child that has vitality.
json::object educateAll(Call& call) {
    auto f = familyOf(call, "");
    if (f.refusal) return *f.refusal;
    json::array list;
    // Spends one point per child, not all that it holds. Children who cannot study are left out of
    // the answer instead of failing the request.
    for (auto& [id, c] : f.nursery.Children)
        if (c.Degree == 0 && educate(call, *f.role, c)) list.push_back(educationOf(c));
    // An empty list means that no record has changed, so nothing needs saving.
    if (list.empty()) return refused(call, "孩子们需要休息", "No child can study now.");
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"Children", std::move(list)}, {"MiracleTrigger", false}});
}

/// Restores a child's vitality in full for one restoring item.
std::optional<json::object> restore(Call& call, const Role& role, ChildRecord& c, json::array& remain) {
    // Pays before it touches the clock, so a refused payment leaves the child as it was. pay
    // receives the caller's `remain`, which goes into the answer.
    if (!economy::pay(call, role, {{kRestoreItem, 1}}, remain)) return refused(call, "道具不足", "Not enough items.");
    // Sets a full stock whatever was left, so remaining points do not add to it.
    c.LastRefreshTimeUnix = call.now - court::maxVitality(call, role) * court::vitalityCd(call);
    // Empty means success throughout these helpers; a value is the refusal to send back.
    return std::nullopt;
}

// 11404: one child's vitality, for an item.
json::object restoreOne(Call& call) {
    auto f = familyOf(call);
    if (f.refusal) return *f.refusal;
    json::array remain;
    if (auto no = restore(call, *f.role, *f.child, remain)) return *no;
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"LastRefreshTimeUnix", f.child->LastRefreshTimeUnix}, {"RemainList", std::move(remain)}});
}

// 11405: every growing child's vitality, an item each.
json::object restoreAll(Call& call) {
    auto f = familyOf(call, "");
    if (f.refusal) return *f.refusal;
    json::array remain, list;
    for (auto& [id, c] : f.nursery.Children) {
        // Children with a degree no longer study, so no item is spent on them.
        if (c.Degree != 0) continue;
        if (auto no = restore(call, *f.role, c, remain)) return *no;
        list.push_back(clockEntry(c));
    }
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"NewTimeList", std::move(list)}, {"RemainList", std::move(remain)}});
}

// 11406: the next growth seat, for its price in gold.
json::object buySeat(Call& call) {
    auto f = familyOf(call, "");
    if (f.refusal) return *f.refusal;
    // Seats are bought one at a time: with 2 held, the row with SeatNum 3 sets the price.
    const std::int64_t next = court::seatsOf(call, *f.role) + 1;
    const auto rows = call.tables.read<SeatRow>("TcChildrenSeatCfg");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const SeatRow& r) { return r.SeatNum == next; });
    // The last row of the table is the limit, and it is tested before any gold is taken.
    if (row == rows.end()) return refused(call, "席位已满", "There are no more seats.");
    json::array remain;
    if (!economy::pay(call, *f.role, {{kGold, row->Price}}, remain))
        return refused(call, "元宝不足", "Not enough gold.");
    auto record = game::roleRecord(call, *f.role);
    // Written to the role's record, not the nursery, since seatsOf reads it there.
    record["RoleData"].as_object()["ChildrenCapacity"] = next;
    game::saveRoleRecord(call, *f.role, record);
    return done({{"Capacity", next}, {"RemainList", std::move(remain)}});
}

// 11407: at the top level, the highest degree that the child's attributes reach.
json::object confer(Call& call) {
    auto f = familyOf(call);
    if (f.refusal) return *f.refusal;
    ChildRecord& c = *f.child;
    // A degree is given once and not revised later, and only when schooling is complete.
    if (c.Degree != 0 || c.Lv < c.MaxLv) return refused(call, "尚不能册封", "The child cannot receive a degree yet.");
    const std::int64_t sum = c.Force + c.Intelligence + c.Politics + c.Charm;
    // Starting from 1 means that a child receives a degree even when its sum reaches no row.
    std::int64_t degree = 1;
    // Takes the largest Id among the rows reached, so the order of the table does not matter. With
    // needs of 0, 300 and 500 for degrees 1 to 3, a sum of 445 gives degree 2.
    for (const auto& row : call.tables.read<DegreeRow>("TcChildrenDegreeCfg"))
        if (row.DegreeNeedAttribute <= sum) degree = std::max(degree, row.Id);
    c.Degree = degree;
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"ChildDegree", degree}});
}

// --- Marriage. The other families' children are made up on the spot: three candidates of the other sex and the
// same degree for each own child that asks.

constexpr const char* kCandidateNames[] = {"Lan", "Yun", "Ming", "Hua", "Jing", "Rui"};
// Picked by a remainder of 6, like the candidates' names; a change in the number of entries must
// be matched wherever that 6 is written.
constexpr const char* kFathers[] = {"Lord Zhao", "Lord Qian", "Lord Sun", "Lord Li", "Lord Zhou", "Lord Wu"};

/// The own child of the request, ready to marry: holding a degree and unmarried.
std::optional<json::object> marriageable(Call& call, const Family& f) {
    // Must come first, because `child` is null when the lookup was refused. It also lets callers
    // skip a test of their own.
    if (f.refusal) return f.refusal;
    if (f.child->Degree == 0 || f.child->Married != 0)
        return refused(call, "孩子尚不能婚配", "This child cannot marry.");
    return std::nullopt;
}

// 11702: three candidates for an own child.
json::object candidates(Call& call) {
    auto f = familyOf(call);
    if (auto no = marriageable(call, f)) return *no;
    const ChildRecord& own = *f.child;
    const std::int64_t sum = own.Force + own.Intelligence + own.Politics + own.Charm;
    std::vector<Partner> list;
    json::array out;
    for (std::int64_t k = 0; k < 3; ++k) {
        Partner p;
        // Own child 12003 gets candidates 9120030 to 9120032. The factor of 10 leaves room for
        // `k`, so the offers of different children do not collide.
        p.ChildId = 9'000'000 + own.ChildId * 10 + k;
        p.ORid = 880'000 + k;
        p.Nickname = kCandidateNames[(own.ChildId + k) % 6];
        p.FatherName = kFathers[(own.ChildId + k) % 6];
        // An own child of sex 1 is offered sex 0; any other value is offered 1.
        p.Sex = own.Sex == 1 ? 0 : 1;
        // Three different characters within 1 to 6: an own character of 3 gives 4, 5 and 6.
        p.Character = 1 + (own.Character + k) % 6;
        p.Degree = own.Degree;
        // Each attribute is the own child's average, shifted by 10, 0 and -10. A sum of 445
        // averages 111 in whole numbers and gives 121, 111 and 101.
        p.Force = p.Intelligence = p.Politics = p.Charm = sum / 4 + 10 * (1 - k);
        p.BornTimeStamp = court::dateText(call.now - 86400 * (k + 1));
        list.push_back(p);
        out.push_back(toJson(p));
    }
    // Replaces earlier offers and is saved, because marry looks the chosen partner up here. The
    // ids depend only on the own child, so asking again offers the same ones.
    f.nursery.Candidates[own.ChildId] = std::move(list);
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"WaitMarryChildren", std::move(out)}, {"RefreshTime", call.now}, {"RefreshNum", 1}});
}

// 11703: marries an own child to one of its candidates, for gold (cost type 1) or the degree's items (2).
json::object marry(Call& call) {
    auto f = familyOf(call);
    if (auto no = marriageable(call, f)) return *no;
    ChildRecord& own = *f.child;
    // The index makes an empty list for a child that never asked, and the search below then fails.
    // That empty entry is not stored, as the refusal returns before the save.
    auto& offered = f.nursery.Candidates[own.ChildId];
    const auto partner = std::find_if(offered.begin(), offered.end(),
                                      [&](const Partner& p) { return p.ChildId == call.number("OChildId"); });
    if (partner == offered.end()) return refused(call, "对方已另有婚约", "That match is no longer available.");
    const auto degrees = call.tables.read<DegreeRow>("TcChildrenDegreeCfg");
    const auto row =
        std::find_if(degrees.begin(), degrees.end(), [&](const DegreeRow& r) { return r.Id == own.Degree; });
    // Partner and degree are both settled before the payment, so a refusal up to here costs
    // nothing.
    if (row == degrees.end()) return refused(call, "没有这个功名", "There is no such degree.");
    json::array remain;
    // Any CostType other than 2 pays in gold. A MarryNeedGold of 200 becomes the single pair {1,
    // 200}, the same shape as the item list.
    const auto price = call.number("CostType") == 2
                           ? row->MarryNeedGoods
                           : std::vector<std::vector<std::int64_t>>{{kGold, row->MarryNeedGold}};
    if (!economy::pay(call, *f.role, price, remain))
        return refused(call, "聘礼不足", "You cannot pay for the wedding.");
    // Counts are read after the payment, so an award of an item that was just paid adds to the
    // reduced stock. Entries without an amount are skipped.
    for (const auto& award : row->MarryAwards)
        if (award.size() >= 2)
            remain.push_back(
                game::setItemCount(call, *f.role, award[0], game::itemCount(call, *f.role, award[0]) + award[1]));
    // A copy is needed: `partner` points into the candidate list, which is erased below.
    Partner wed = *partner;
    wed.MarryChildrenId = own.ChildId;
    wed.MarryTime = court::dateText(call.now);
    // The two records are linked both ways, each holding the other's id, with the same wedding
    // time.
    own.Married = 1;
    own.IsApplying = 0;
    own.MarryChildrenId = wed.ChildId;
    own.MarryTime = wed.MarryTime;
    f.nursery.Partners.push_back(wed);
    // From here on `offered` and `partner` must not be used.
    f.nursery.Candidates.erase(own.ChildId);
    court::saveNursery(call, *f.role, f.nursery);
    auto answer = toJson(wed).as_object();
    answer["MarryChildId"] = own.ChildId;
    return done({{"OChild", std::move(answer)}, {"RemainList", std::move(remain)}});
}

/// Opens a proposal of an own child for the proposal's gold; `kind` 1 directed, 2 open to all.
std::optional<json::object> propose(Call& call, Family& f, std::int64_t kind, json::array& remain) {
    // Covers the refusals of the lookup too, so callers can use `f.child` once this function has
    // returned empty.
    if (auto no = marriageable(call, f)) return no;
    if (f.child->IsApplying != 0) return refused(call, "已在提亲中", "A proposal is already open.");
    // The last check, so that gold is taken only when the proposal will open.
    if (!economy::pay(call, *f.role, {{kGold, kProposalGold}}, remain))
        return refused(call, "元宝不足", "Not enough gold.");
    // Changed in memory only; both callers save the nursery afterwards.
    f.child->IsApplying = kind;
    f.child->Reject = 0;
    f.child->ApplyTime = court::dateText(call.now);
    return std::nullopt;
}

// 11704: a proposal to the player of a show id.
json::object proposeTo(Call& call) {
    auto f = familyOf(call);
    json::array remain;
    if (auto no = propose(call, f, 1, remain)) return *no;
    const std::int64_t showId = call.number("ShowId");
    f.child->ApplyTargetId = showId;
    // A name is picked from the show id: 14 leaves 2 and takes the third. Negative ids are raised
    // to 0 first, since a negative remainder cast to an unsigned size would index far outside the
    // array.
    f.child->OFatherNickname = kFathers[std::size_t(std::max<std::int64_t>(showId, 0) % 6)];
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"MarryApply",
                  {{"IsApplying", 1}, {"ApplyTime", f.child->ApplyTime}, {"FatherName", f.child->OFatherNickname}}},
                 {"RemainList", std::move(remain)}});
}

// 11705: a proposal open to the whole server.
json::object proposeOpenly(Call& call) {
    auto f = familyOf(call);
    json::array remain;
    if (auto no = propose(call, f, 2, remain)) return *no;
    court::saveNursery(call, *f.role, f.nursery);
    return done(
        {{"MarryApply", {{"IsApplying", 2}, {"ApplyTime", f.child->ApplyTime}}}, {"RemainList", std::move(remain)}});
}

// 11706 and 11710: no other family proposes here, so there is nothing to turn down.
json::object turnDown(Call& call) {
    auto f = familyOf(call, "");
    // The role is loaded only to refuse a request that comes before the login.
    return f.refusal ? *f.refusal : done();
}

json::object applyState(const ChildRecord& c) {
    return {{"IsApplying", c.IsApplying}, {"Reject", c.Reject}, {"ApplyTargetId", c.ApplyTargetId}};
}

// 11707: closes an own proposal; its gold comes back.
json::object closeProposal(Call& call) {
    auto f = familyOf(call);
    if (f.refusal) return *f.refusal;
    ChildRecord& c = *f.child;
    // Without this test every repeated request would pay out the proposal's gold again.
    if (c.IsApplying == 0) return refused(call, "没有进行中的提亲", "No proposal is open.");
    json::array remain;
    remain.push_back(game::setItemCount(call, *f.role, kGold, game::itemCount(call, *f.role, kGold) + kProposalGold));
    c.IsApplying = 0;
    c.Reject = 0;
    // Time and target go back to empty and 0, and the answer below is built after that, so it
    // shows the closed state.
    c.ApplyTime.clear();
    c.ApplyTargetId = 0;
    court::saveNursery(call, *f.role, f.nursery);
    return done({{"AnimationList", json::array{}}, {"SelfApply", applyState(c)}, {"RemainList", std::move(remain)}});
}

// 11708: the marriage screen's query: the own proposals; nobody has proposed to this player.
json::object marriageQuery(Call& call) {
    auto f = familyOf(call, "");
    if (f.refusal) return *f.refusal;
    json::array applies;
    for (const auto& [id, c] : f.nursery.Children) {
        // Keeps the same children that marriageable lets through: those with a degree and no
        // partner.
        if (c.Degree == 0 || c.Married != 0) continue;
        applies.push_back(json::object{{"ChildId", id},
                                       {"GetWaitMarryChildrenTime", call.now},
                                       {"ApplyTime", c.ApplyTime},
                                       {"IsApplying", c.IsApplying},
                                       {"OFatherNickname", c.OFatherNickname},
                                       {"ApplyTargetId", c.ApplyTargetId},
                                       {"Reject", c.Reject}});
    }
    return done({{"ApplyList", std::move(applies)}, {"AnimationList", json::array{}}, {"ApplyCount", 0}});
}

// 11709: the proposals received: none.
json::object received(Call& call) {
    auto f = familyOf(call, "");
    return f.refusal ? *f.refusal : done({{"WaitMarryChildren", json::array{}}});
}

// 11711: the proposal state of the children asked about.
json::object proposalStates(Call& call) {
    // This request names its child under "ChildrenId", not under the default key.
    auto f = familyOf(call, "ChildrenId");
    if (f.refusal) return *f.refusal;
    // The answer is an object keyed by child id as text, here with a single entry.
    return done({{"SelfApplyList", {{std::to_string(f.child->ChildId), applyState(*f.child)}}}});
}

// 11713: items returned for a refused proposal: none, since no proposal is refused here.
json::object returned(Call& call) {
    // The request must still name one of the role's own children, although the answer does not
    // depend on which.
    auto f = familyOf(call);
    return f.refusal ? *f.refusal : done({{"BackItem", json::array{}}});
}

}  // namespace

// Binds the request codes to their handlers; turnDown serves two of them. The login share sets the
// first seats, without which no child can be born.
void courtChildren(Registry& registry) {
    registry.loginShare("courtChildren", loginShare);
    registry.actions(game::kService, {{"11400", clocks},
                                      {"11401", name},
                                      {"11402", educateOne},
                                      {"11403", educateAll},
                                      {"11404", restoreOne},
                                      {"11405", restoreAll},
                                      {"11406", buySeat},
                                      {"11407", confer},
                                      {"11702", candidates},
                                      {"11703", marry},
                                      {"11704", proposeTo},
                                      {"11705", proposeOpenly},
                                      {"11706", turnDown},
                                      {"11707", closeProposal},
                                      {"11708", marriageQuery},
                                      {"11709", received},
                                      {"11710", turnDown},
                                      {"11711", proposalStates},
                                      {"11713", returned}});
}

}  // namespace actions
}  // namespace ost::standin
