// The children's records: the child map built from the login record, the single setter, the growth seats, the
// stages, vitality and the dialogue condition, and the vitality red point.

#include "modules/court/childrenMod.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/account/afMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

/// Orders two birth times as sent: numbers by value, anything else by its text.
bool bornBefore(const json::value& a, const json::value& b) {
    // Numbers are compared as numbers because text would put 10 before 9. If only one of the two
    // is a number, both are compared as text. Equal times return false both ways, as sorting
    // requires.
    if (a.is_number() && b.is_number()) return a.to_number<double>() < b.to_number<double>();
    return fromJson<std::string>(a) < fromJson<std::string>(b);
}

// Overwrites a field only if it already holds a value and reports whether it did. A field that the
// child's record came without therefore stays absent, whatever is sent for it later.
template <class T>
bool assign(std::optional<T>& slot, const json::value& value) {
    if (!slot) return false;
    slot = fromJson<T>(value);
    return true;
}

}  // namespace

// The map must be filled before the lists are built, because the seats point at its entries.
void ChildrenMod::init() {
    init_children_info();
    const auto partners = mod<session::DataMod>().getTbData<std::vector<PartnerChild>>("OChildren");
    init_o_children_info(partners.value_or(std::vector<PartnerChild>{}));
    initYoungList();
    initUnmarriedList();
    unlockState_ = 0;
}

void ChildrenMod::init_children_info() {
    children_.clear();
    // The seats hold pointers into the map that was just emptied, so they must go with it or they
    // would dangle.
    seats_.clear();
    unmarried_.clear();
    const auto list = mod<session::DataMod>().getTbData<std::vector<Child>>("Children");
    // Should an id occur twice in the login record, the later entry wins.
    for (const auto& child : list.value_or(std::vector<Child>{})) children_[child.ChildId] = child;
}

// Adds a child, or replaces the one with the same id. The seats are rebuilt before the red point
// is worked out, since that reads them.
void ChildrenMod::add_children_info(const Child& child) {
    children_[child.ChildId] = child;
    initYoungList();
    initUnmarriedList();
    loginTimeDataHandler("login_children_vitality");
    // The newborn's attributes count in the role's power at once, not only from its first education.
    updatePower();
}

// The pointer stays good while other children are added, as map entries do not move, but not past
// init_children_info, which empties the map. Callers that wait for an answer keep the id instead.
Child* ChildrenMod::live(std::int64_t childId) {
    auto it = children_.find(childId);
    return it == children_.end() ? nullptr : &it->second;
}

const Child* ChildrenMod::get_children_info(std::int64_t childId) const {
    auto it = children_.find(childId);
    return it == children_.end() ? nullptr : &it->second;
}

// The one place where a field is changed by name, so that the side effects below are not missed.
// An unknown child, an unknown field or a field the record does not hold changes nothing and
// triggers nothing.
void ChildrenMod::setChildInfo(std::int64_t childId, std::string_view field, const json::value& value) {
    Child* c = live(childId);
    if (!c) return;
    // This array and the names below run in step: entry i of one belongs to entry i of the other.
    // A new numeric field must be added to both at the same position.
    std::optional<std::int64_t>* numbers[] = {&c->Lv,       &c->Exp,        &c->Force,  &c->Intelligence,
                                              &c->Politics, &c->Charm,      &c->Degree, &c->LastRefreshTimeUnix,
                                              &c->Married,  &c->IsApplying, &c->Reject};
    const char* names[] = {"Lv",       "Exp",        "Force",  "Intelligence",
                           "Politics", "Charm",      "Degree", "LastRefreshTimeUnix",
                           "Married",  "IsApplying", "Reject"};
    bool written = false;
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (field == names[i]) written = assign(*numbers[i], value);
    if (field == "Nickname") written = assign(c->Nickname, value);
    if (!written) return;
    // Charm stands for all four attributes here: writing Force, Intelligence or Politics alone
    // leaves the power as it was. Whoever changes several must write Charm last, as storeEducation
    // does.
    if (field == "Charm" || field == "Married") updatePower();
    // Counted after the write, so the event carries the number that includes this change.
    if (field == "Married") mod<session::AfMod>().setEvent("marriage", std::int64_t(get_children_married().size()));
}

void ChildrenMod::updatePower() {
    auto& role = mod<session::RoleMod>();
    // "Power" without a value makes the role sum the ministers' and the children's attributes again.
    if (!role.setRoleData("Power", nullptr)) role.setRolePower();
}

std::int64_t ChildrenMod::getAdultChildrenNum() const {
    const auto married =
        std::count_if(children_.begin(), children_.end(), [](const auto& kv) { return kv.second.married(); });
    // The two groups must not overlap: a married child left in the unmarried list would be counted
    // twice.
    return std::int64_t(married) + std::int64_t(unmarried_.size());
}

std::int64_t ChildrenMod::get_current_seat() const { return mod<session::RoleMod>().number("ChildrenCapacity"); }

// The price of the next seat: with 4 seats held, the row for seat 5 is read. Nullopt means the
// table has no further seat to sell.
std::optional<std::int64_t> ChildrenMod::get_seat_cost() {
    const auto* row = mod<session::DataMod>().findTcRow<TcChildrenSeatRow>("TcChildrenSeatCfg",
                                                                           {{"SeatNum", get_current_seat() + 1}});
    if (!row) return std::nullopt;
    return row->Price;
}

// Seats the children without a degree. Each gets two numbers: index follows the child ids, the
// order of the map, and oindex follows birth. Of children 7 and 9, with 9 born first, child 7 gets
// index 1 and oindex 2, child 9 the reverse.
void ChildrenMod::initYoungList() {
    seats_.clear();
    std::int64_t counter = 1;
    for (auto& [id, child] : children_) {
        if (child.degree() != 0) continue;
        child.index = counter++;
        seats_.push_back(&child);
    }
    // The comparison follows both pointers, which holds because the list has just been refilled
    // and contains no free seats yet. Being stable, the sort keeps children born at the same time
    // in id order.
    std::stable_sort(seats_.begin(), seats_.end(),
                     [](const Child* a, const Child* b) { return bornBefore(a->BornTimestamp, b->BornTimestamp); });
    for (std::size_t i = 0; i < seats_.size(); ++i) seats_[i]->oindex = std::int64_t(i + 1);
}

// Pads the seat list with null up to the capacity, then refreshes the stage and seat number of
// each seated child. Seats are numbered from 1 while the list starts at 0, hence the shift by one.
void ChildrenMod::updateDataSource() {
    const std::int64_t capacity = get_current_seat();
    if (std::int64_t(seats_.size()) < capacity) seats_.resize(std::size_t(capacity), nullptr);
    for (std::int64_t s = 1; s <= capacity; ++s) {
        Child* c = seats_[std::size_t(s - 1)];
        if (!c) continue;
        c->ctype = getChildType(*c);
        c->oindex = s;
    }
}

// The aptitude row is found by the child's level cap, not by an id. A child without a cap is
// looked up under 0.
const TcChildrenAptitudeRow* ChildrenMod::aptitudeOf(const Child& child) {
    return mod<session::DataMod>().findTcRow<TcChildrenAptitudeRow>("TcChildrenAptitudeCfg",
                                                                    {{"MaxLv", child.MaxLv.value_or(0)}});
}

std::string ChildrenMod::getChildType(const Child& child) {
    const auto* row = aptitudeOf(child);
    // Without a row both limits are 0, so a child of level 0 or more counts as adult. With limits
    // 5 and 10, level 4 is a baby, 5 to 9 a minor and 10 an adult.
    const std::int64_t young = row ? row->YoungLv : 0, adult = row ? row->AdultLv : 0;
    if (child.lv() < young) return "baby";
    if (child.lv() < adult) return "minor";
    return "adult";
}

void ChildrenMod::setChildType(const std::vector<Child*>& list) {
    for (Child* c : list)
        if (c) c->ctype = getChildType(*c);
}

std::string ChildrenMod::getChildTime(std::int64_t lv, std::int64_t maxLv) {
    // getChildType reads only the level and the cap, so a record with just these two is enough.
    // The stage names returned here differ from its own: minor becomes Young.
    Child probe;
    probe.Lv = lv;
    probe.MaxLv = maxLv;
    const std::string stage = getChildType(probe);
    return stage == "baby" ? "Baby" : stage == "minor" ? "Young" : "Adult";
}

std::int64_t ChildrenMod::vitalityCd() {
    // A cool-down of 0 would divide by zero; a point a second is the least that still counts.
    return std::max<std::int64_t>(
        1, mod<session::DataMod>().getEnvCfg<std::int64_t>("ChildrenRecoveryVitalityCd").value_or(1));
}

std::int64_t ChildrenMod::get_max_energy() {
    const auto vip = mod<session::RoleMod>().getRoleVIPLv();
    const auto* row = mod<session::DataMod>().findTcRow<ChildVipRow>("TcVIP", {{"Level", vip}});
    // Without a row for the VIP level the maximum is 0, which makes getVitality return 0 for every
    // child.
    return row ? row->ChildMaxVitality : 0;
}

// Vitality is worked out from the clock, never stored. With a cool-down of 60, a clock of 1000 and
// the time 1150, 150 seconds give 2 points, cut to the maximum if that is lower. A clock ahead of
// the present gives a negative count, which is raised to 0.
std::int64_t ChildrenMod::getVitality(const Child& child) {
    const auto now = mod<session::DataMod>().getNowTime();
    const auto count = floorDiv(now - child.LastRefreshTimeUnix.value_or(0), vitalityCd());
    return std::max<std::int64_t>(0, std::min(count, get_max_energy()));
}

// The order of the checks decides: a nameless child is reported as such whatever its level, and a
// child at its cap before its experience or vitality is looked at.
std::string ChildrenMod::getChildCondition(const Child& child) {
    if (child.Nickname.value_or("").empty()) return "GiveName";
    if (child.lv() == child.MaxLv.value_or(0)) return "WaitInvestitive";
    const auto* next =
        mod<session::DataMod>().findTcRow<TcChildrenLvUpgradeRow>("TcChildrenLvUpgradeCfg", {{"Lv", child.lv() + 1}});
    // The row of the next level holds the experience needed to reach it. Without such a row the
    // need is 0, and a child with no negative experience cannot be in Wait.
    const std::int64_t need = next ? next->NeedExp : 0;
    const std::int64_t vitality = getVitality(child);
    if (child.Exp.value_or(0) < need && vitality > 0) return "Wait";
    if (vitality == 0) return "RunOut";
    return "GiveName";
}

bool ChildrenMod::getIsChangeChildImg(std::int64_t delta, const Child& child) {
    const auto* row = aptitudeOf(child);
    if (!row) return false;
    // The lower bound is left out and the upper one counts. At level 10 with a delta of 2, a stage
    // limit of 9, 10, 11 or 12 matches and one of 8 does not.
    const auto within = [&](std::int64_t lv) { return lv > child.lv() - delta && lv <= child.lv() + delta; };
    return within(row->YoungLv) || within(row->AdultLv);
}

std::optional<bool> ChildrenMod::isNotChildren(const std::vector<Child*>& list) {
    // An empty list has no answer, which differs from true, where seats exist and all are free.
    if (list.empty()) return std::nullopt;
    return std::all_of(list.begin(), list.end(), [](const Child* c) { return c == nullptr; });
}

std::int64_t ChildrenMod::get_child_attribute(std::int64_t childId) const {
    const Child* c = get_children_info(childId);
    return c ? c->attributeSum() : 0;
}

// Sums the attributes of all held children, whatever their stage or degree, and of the partners'
// children in the pairs. The slots are Force, Intelligence, Politics and Charm in that order, and
// the total is taken from them at the end.
session::AttributeTotals ChildrenMod::get_children_attribute() const {
    session::AttributeTotals out;
    const auto add = [&out](std::int64_t f, std::int64_t i, std::int64_t p, std::int64_t c) {
        out.attrs[0] += f;
        out.attrs[1] += i;
        out.attrs[2] += p;
        out.attrs[3] += c;
    };
    for (const auto& [id, c] : children_)
        add(c.Force.value_or(0), c.Intelligence.value_or(0), c.Politics.value_or(0), c.Charm.value_or(0));
    for (const auto& pair : pairs_)
        add(pair.oChild.Force, pair.oChild.Intelligence, pair.oChild.Politics, pair.oChild.Charm);
    out.total = out.attrs[0] + out.attrs[1] + out.attrs[2] + out.attrs[3];
    return out;
}

std::vector<std::string> ChildrenMod::get_children_degree_name(std::int64_t degreeId) {
    const auto& rows = mod<session::DataMod>().getTcData<TcChildrenDegreeRow>("TcChildrenDegreeCfg");
    // The degree is used as a position, degree 1 being the first row, whereas
    // getChildrenFourAttribute searches by Id. The two agree only while the table is sorted by Id
    // from 1 without gaps. Degree 0 or one past the end gives no names.
    if (degreeId < 1 || std::size_t(degreeId) > rows.size()) return {};
    return rows[std::size_t(degreeId - 1)].DegreeName;
}

namespace {

/// The form of a two-form degree name for the child's sex; nullopt when the name lacks it.
std::optional<std::string> formFor(const std::vector<std::string>& forms, bool boy) {
    const std::size_t at = boy ? 0 : 1;
    if (at >= forms.size()) return std::nullopt;
    return forms[at];
}

}  // namespace

ChildFourAttribute ChildrenMod::getChildrenFourAttribute(const Child& child) {
    ChildFourAttribute out;
    const auto* row =
        mod<session::DataMod>().findTcRow<TcChildrenDegreeRow>("TcChildrenDegreeCfg", {{"Id", child.degree()}});
    if (row) out.degreeName = formFor(row->DegreeName, child.boy()).value_or("");
    // The sum is set only when all four attributes are present, so a partial record does not pass
    // for a weak child.
    if (child.Force && child.Intelligence && child.Politics && child.Charm) out.sum = child.attributeSum();
    if (child.BeautyId) {
        out.mother = mod<WivesMod>().get_wives_info(*child.BeautyId);
        out.motherRow = mod<WivesMod>().get_wives_setting(*child.BeautyId);
    }
    return out;
}

std::optional<std::string> ChildrenMod::getChildLevel(const Child& child) {
    // A child with a degree shows its title, which may be nullopt; one still growing shows its
    // level and cap, such as 3/10.
    if (child.degree() != 0) return formFor(get_children_degree_name(child.degree()), child.boy());
    return std::to_string(child.lv()) + "/" + std::to_string(child.MaxLv.value_or(0));
}

std::map<std::string, DtPosBySex> ChildrenMod::getChildrenDtPos() {
    const auto* table = mod<session::DataMod>().getTcData("childrenCfg").entry("childrenDtPos");
    return table ? fromJson<std::map<std::string, DtPosBySex>>(*table) : std::map<std::string, DtPosBySex>{};
}

std::optional<DtPosBySex> ChildrenMod::getChildrenDtPos(const std::string& stage) {
    // The whole table is converted again on each call, so a caller that needs several stages does
    // better with the overload that returns them all.
    const auto all = getChildrenDtPos();
    const auto it = all.find(stage);
    if (it == all.end()) return std::nullopt;
    return it->second;
}

void ChildrenMod::announceHarem() {
    session::RedBallEvent e;
    e.key = "harem";
    client().events().dispatchEvent("updateRedBall", e);
}

void ChildrenMod::loginTimeDataHandler(const std::string& timerKey) {
    // Children fill the list from the front and free seats are added behind them, so a null first
    // seat means that nobody is seated.
    if (seats_.empty() || seats_.front() == nullptr) {
        red_ = false;
        announceHarem();
        return;
    }
    // The red point waits until the last child is full, so the latest clock counts. Children at
    // their cap are left out, as they are no longer educated.
    std::int64_t latest = 0;
    for (const Child* c : seats_)
        if (c && c->lv() < c->MaxLv.value_or(0)) latest = std::max(latest, c->LastRefreshTimeUnix.value_or(0));
    // With a latest clock of 1000, a cool-down of 60 and a maximum of 5, all are full at 1300.
    // Asked at 1200, the point goes off and a timer is set for 1300; asked at 1300, it lights at
    // once.
    const std::int64_t full = latest + vitalityCd() * get_max_energy();
    red_ = full <= mod<session::DataMod>().getNowTime();
    announceHarem();
    if (red_) return;
    client().timerListener().addListenerByKey(double(full), timerKey,
                                              {[this] {
                                                   red_ = true;
                                                   announceHarem();
                                               },
                                               owner()});
}

}  // namespace ost::modules
