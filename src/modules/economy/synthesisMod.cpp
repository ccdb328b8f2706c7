/*
 * Picks the activity whose window holds the current time and copies it into current_. The cost
 * lookup, the ordering and the make request all work on that copy, so the queries give empty, zero
 * or false results until onActivity has found one. Costs are weighed against the bag to tell how
 * often a target can be made. getItemList stores its order back into current_, and the answer to
 * action15100 writes the makes left there, so a used-up target moves to the end at the next
 * getItemList.
 */
#include "modules/economy/synthesisMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kMake = 15100;
// Positions in a synthesis row.
constexpr std::size_t kTarget = 0, kLimit = 2, kLeft = 3, kSortKey = 4, kFirst = 5, kRowSize = 6;

struct MakeRequest {
    std::int64_t ActivityId = 0;
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
};
JSON_FIELDS(MakeRequest, ActivityId, ItemId, Num)

struct MakeAnswer {
    std::int64_t SynthesisNum = 0;
};
JSON_FIELDS(MakeAnswer, SynthesisNum)

std::int64_t at(const SynthesisRow& row, std::size_t i) { return i < row.size() ? row[i] : 0; }

// Limit 0 means unlimited, and makes left is then ignored: limit 0 with 0 left is open, limit 3
// with 0 left is exhausted.
bool open(const SynthesisRow& row) { return at(row, kLimit) == 0 || at(row, kLeft) != 0; }

}  // namespace

bool SynthesisMod::onActivity() {
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    for (const auto& [id, activity] : activities_) {
        // Both ends count as inside. If windows overlap, the smallest id wins, because the map is
        // walked in key order.
        if (activity.StartDate <= now && now <= activity.EndDate) {
            current_ = activity;
            // The id is the map key, so it is copied into the record for action15100 to send.
            current_->ActivityId = id;
            return true;
        }
    }
    return false;
}

std::vector<AwardPair> SynthesisMod::getSubItemList(std::int64_t target) const {
    if (!current_) return {};
    for (const auto& [key, pairs] : current_->CostItems) {
        std::int64_t id = 0;
        // A key that does not parse as an integer is passed over.
        if (jsondetail::keyToInteger(key, id) && id == target) return readAwardPairs(pairs);
    }
    return {};
}

std::int64_t SynthesisMod::getSynthesisMinimum(std::int64_t target) const {
    const auto costs = getSubItemList(target);
    if (costs.empty()) return 0;
    const auto& items = mod<ItemMod>();
    std::int64_t least = -1;
    for (const auto& c : costs) {
        // The scarcest cost decides: a bag of 7 and 9 against costs of 2 and 4 gives 3 and 2, so 2
        // makes. A cost number of 0 or less counts as no makes, which also avoids dividing by
        // zero.
        const std::int64_t n = c.num > 0 ? items.getItemCount(c.itemId) / c.num : 0;
        least = least < 0 ? n : std::min(least, n);
    }
    return std::max<std::int64_t>(least, 0);
}

bool SynthesisMod::isShowTabRed(std::int64_t target) const {
    if (!current_ || getSynthesisMinimum(target) <= 0) return false;
    return std::any_of(current_->Synthesis.begin(), current_->Synthesis.end(), [target](const SynthesisRow& row) {
        return at(row, kTarget) == target && (at(row, kLimit) == 0 || at(row, kLeft) > 0);
    });
}

std::vector<SynthesisRow> SynthesisMod::getItemList() {
    if (!current_) return {};
    auto rows = current_->Synthesis;
    const auto n = std::int64_t(rows.size());
    std::vector<SynthesisRow> opened, exhausted;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        // Rows may be shorter than six cells; padding them keeps the direct indexing here and in
        // the sort within range.
        row.resize(std::max(row.size(), kRowSize), 0);
        // Kept from the first call on, because the reordered list is stored back and a later call
        // would otherwise take the display order for the original one.
        if (row[kFirst] == 0) row[kFirst] = std::int64_t(i + 1);  // positions count from 1
        row[kSortKey] = row[kFirst];
        (open(row) ? opened : exhausted).push_back(row);
    }
    // Open targets that cannot be made now get keys past n, behind the positions given above. With
    // 4 rows and open positions 1, 2 and 4, an unaffordable first one gets 4 + 1 = 5, so the order
    // becomes 2, 4, 1.
    for (std::size_t j = 0; j < opened.size(); ++j)
        if (!isShowTabRed(opened[j][kTarget])) opened[j][kSortKey] = n + std::int64_t(j + 1);
    const auto byKey = [](const SynthesisRow& a, const SynthesisRow& b) { return a[kSortKey] < b[kSortKey]; };
    std::stable_sort(opened.begin(), opened.end(), byKey);
    std::stable_sort(exhausted.begin(), exhausted.end(), byKey);
    opened.insert(opened.end(), exhausted.begin(), exhausted.end());
    current_->Synthesis = opened;
    return opened;
}

void SynthesisMod::action15100(std::int64_t itemId, std::int64_t num, Callback<> done) {
    const std::int64_t activity = current_ ? current_->ActivityId.value_or(0) : 0;
    mod<session::NetProtocol>().action<MakeAnswer>(kMake, MakeRequest{activity, itemId, num},
                                                   {[this, itemId, done](const MakeAnswer& answer) {
                                                        // init may have emptied current_ since the request
                                                        // was sent; done runs either way.
                                                        if (current_) {
                                                            for (auto& row : current_->Synthesis) {
                                                                if (at(row, kTarget) != itemId) continue;
                                                                row.resize(std::max(row.size(), kRowSize), 0);
                                                                row[kLeft] = answer.SynthesisNum;
                                                            }
                                                        }
                                                        done();
                                                    },
                                                    owner()});
}

}  // namespace ost::modules
