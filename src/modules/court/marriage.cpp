// The marriage half of the children: the unmarried list and its order, the married pairs, the candidates, the
// proposal picker of chat, and the marriage actions.

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/courtHooks.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Two numbers compare by value. Anything else compares as text, character by character, so for
// text the order follows time only when the format runs from year to second with fixed widths.
bool bornLater(const json::value& a, const json::value& b) {
    if (a.is_number() && b.is_number()) return a.to_number<double>() > b.to_number<double>();
    return fromJson<std::string>(a) > fromJson<std::string>(b);
}

/// The unmarried order: open proposals first (refused ones first among them), then by degree, by the attribute sum,
/// and the later birth first.
bool unmarriedBefore(const Child* a, const Child* b) {
    const auto applyA = a->IsApplying.value_or(0), applyB = b->IsApplying.value_or(0);
    if (applyA != applyB) return applyA > applyB;
    // `Reject` is compared only between children with the same non-zero `IsApplying`; without a
    // proposal a differing `Reject` changes nothing and the degree decides.
    if (applyA != 0 && a->Reject.value_or(0) != b->Reject.value_or(0))
        return a->Reject.value_or(0) > b->Reject.value_or(0);
    if (a->degree() != b->degree()) return a->degree() > b->degree();
    if (a->attributeSum() != b->attributeSum()) return a->attributeSum() > b->attributeSum();
    return bornLater(a->BornTimestamp, b->BornTimestamp);
}

}  // namespace

std::int64_t ChildrenMod::dateToSec(const std::string& text) const {
    const auto& toSec = session::sessionHooks(client()).dateToSec;
    // Gives 0 when the hook is not set or the text is empty, so an undated record goes to the end
    // of the lists sorted latest first.
    return toSec && !text.empty() ? toSec(text) : 0;
}

// The list holds pointers into `children_`, so it must be rebuilt after entries there are removed,
// and after a change of degree or marriage that should move a child in or out.
std::vector<Child*>& ChildrenMod::initUnmarriedList() {
    unmarried_.clear();
    for (auto& [id, child] : children_) {
        if (child.degree() <= 0 || child.married()) continue;
        if (!child.IsApplying) child.IsApplying = 0;
        if (!child.Reject) child.Reject = 0;
        unmarried_.push_back(&child);
    }
    // Sorting comes before numbering because `Index` is the 1-based position in this order.
    std::stable_sort(unmarried_.begin(), unmarried_.end(), unmarriedBefore);
    setIndexOnUnmarried();
    return unmarried_;
}

void ChildrenMod::setIndexOnUnmarried() {
    for (std::size_t i = 0; i < unmarried_.size(); ++i) unmarried_[i]->Index = std::int64_t(i + 1);
}

// Leaves the `Index` of the remaining children as it was; setIndexOnUnmarried numbers them from 1
// again.
void ChildrenMod::removeUnmarriedChild(std::int64_t childId) {
    std::erase_if(unmarried_, [childId](const Child* c) { return c->ChildId == childId; });
}

std::vector<Child*> ChildrenMod::getUnmarriedChildrenNotIsApplying() const {
    std::vector<Child*> out;
    for (Child* c : unmarried_)
        if (c->IsApplying.value_or(0) == 0) out.push_back(c);
    return out;
}

std::vector<Child*> ChildrenMod::get_children_married() {
    std::vector<Child*> out;
    for (auto& [id, c] : children_)
        if (c.married()) out.push_back(&c);
    return out;
}

// Works on a copy, so `unmarried_` keeps its order. The sort is stable and the seated children are
// appended last, so at equal level an unmarried child stands before a seated one.
std::vector<Child*> ChildrenMod::getChildrenUnMarried() {
    std::vector<Child*> out = unmarried_;
    for (Child* c : seats_)
        if (c) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Child* a, const Child* b) { return a->lv() > b->lv(); });
    return out;
}

// Returns the children whose `Sex` differs from `sex`, with the given degree and no open proposal.
// Giving `order` has a lasting effect: it re-sorts `unmarried_` itself, while the `Index` values
// stay those of the earlier order.
std::vector<Child*> ChildrenMod::filterSameSex(std::optional<std::int64_t> sex, std::optional<std::int64_t> degree,
                                               std::optional<std::int64_t> order) {
    if (order) {
        // The comparator below dereferences `proprety`, so it must be filled for the whole list
        // first.
        for (Child* c : unmarried_)
            if (!c->proprety) c->proprety = c->attributeSum();
        const bool largestFirst = *order == 0;
        std::stable_sort(unmarried_.begin(), unmarried_.end(), [largestFirst](const Child* a, const Child* b) {
            return largestFirst ? *a->proprety > *b->proprety : *a->proprety < *b->proprety;
        });
    }
    // Stands after the sort, so a call with `order` alone still sorts and then returns nothing.
    if (!sex || !degree) return {};
    std::vector<Child*> out;
    for (Child* c : unmarried_)
        if (c->Sex.value_or(0) != *sex && c->degree() == *degree && c->IsApplying.value_or(0) == 0) out.push_back(c);
    return out;
}

std::vector<Child> ChildrenMod::filterReject(const std::vector<Child*>& list) {
    std::vector<Child> out;
    for (const Child* c : list)
        if (c && c->Reject.value_or(0) == 0) out.push_back(*c);
    return out;
}

// Drops a child only when it was refused and has no open proposal: `Reject` 1 with `IsApplying` 1
// stays here, while filterReject drops it.
std::vector<Child> ChildrenMod::filterReject2(const std::vector<Child*>& list) {
    std::vector<Child> out;
    for (const Child* c : list)
        if (c && !(c->Reject.value_or(0) == 1 && c->IsApplying.value_or(0) == 0)) out.push_back(*c);
    return out;
}

std::vector<ChildItem> ChildrenMod::getMarryAwardByDegree(std::int64_t degree) {
    const auto* row = mod<session::DataMod>().findTcRow<TcChildrenDegreeRow>("TcChildrenDegreeCfg", {{"Id", degree}});
    std::vector<ChildItem> out;
    if (!row) return out;
    for (const auto& pair : row->MarryAwards)
        if (pair.size() >= 2) out.push_back({pair[0], pair[1]});
    return out;
}

// `selfChild` is null when live() does not find the own child, so users of the pair must test it.
// The marriage time is converted only when the partner record brings none.
MarriedPair ChildrenMod::pairOf(const PartnerChild& partner, std::int64_t ownChildId) {
    MarriedPair pair{partner, live(ownChildId)};
    if (!pair.oChild.marry_second) pair.oChild.marry_second = dateToSec(partner.MarryTime);
    return pair;
}

bool ChildrenMod::hasPair(std::int64_t ownChildId, std::int64_t partnerId) const {
    return std::any_of(pairs_.begin(), pairs_.end(), [&](const MarriedPair& p) {
        return p.selfChild && p.selfChild->ChildId == ownChildId && p.oChild.ChildId == partnerId;
    });
}

// Rebuilds the pairs with the latest marriage first; the actions keep to this by inserting a new
// pair at the front.
void ChildrenMod::init_o_children_info(const std::vector<PartnerChild>& partners) {
    pairs_.clear();
    for (const auto& partner : partners) pairs_.push_back(pairOf(partner, partner.MarryChildrenId.value_or(0)));
    std::stable_sort(pairs_.begin(), pairs_.end(), [](const MarriedPair& a, const MarriedPair& b) {
        return a.oChild.marry_second.value_or(0) > b.oChild.marry_second.value_or(0);
    });
}

std::vector<MarryCandidate>& ChildrenMod::getWaitMarryChildren() {
    // Both sort keys are filled before sorting, since the comparator dereferences `proprety`.
    for (auto& c : waiting_) {
        if (!c.proprety) c.proprety = c.Force + c.Intelligence + c.Politics + c.Charm;
        c.born_second = dateToSec(c.BornTimeStamp);
    }
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const MarryCandidate& a, const MarryCandidate& b) {
        if (a.Degree != b.Degree) return a.Degree > b.Degree;
        if (*a.proprety != *b.proprety) return *a.proprety > *b.proprety;
        return a.born_second > b.born_second;
    });
    return waiting_;
}

// `position` counts from 1 in the current order of `waiting_`; a position outside the list is
// ignored.
void ChildrenMod::deleteChildFromWaitMarryChildren(std::int64_t position) {
    if (position >= 1 && std::size_t(position) <= waiting_.size()) waiting_.erase(waiting_.begin() + (position - 1));
}

}  // namespace ost::modules
