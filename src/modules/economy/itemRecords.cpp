/*
 * Converts award lists between their JSON form and AwardPair, dropping entries that do not read as
 * a pair.
 */
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

std::optional<AwardPair> readAwardPair(const json::value& v) {
    const auto* list = v.if_array();
    // Nested values are refused in the first two places, so a list of pairs such as [[1, 5], [2,
    // 3]] is not mistaken for one pair.
    if (!list || list->size() < 2 || (*list)[0].is_structured() || (*list)[1].is_structured()) return std::nullopt;
    std::vector<std::int64_t> numbers;
    if (!readJson(v, numbers) || numbers.size() < 2) return std::nullopt;
    AwardPair pair{.itemId = numbers[0], .num = numbers[1]};
    if (numbers.size() > 2) pair.holderId = numbers[2];
    return pair;
}

std::vector<AwardPair> readAwardPairs(const json::value& v) {
    std::vector<AwardPair> out;
    if (const auto* list = v.if_array()) {
        for (const auto& e : *list)
            if (auto pair = readAwardPair(e)) out.push_back(*pair);
    }
    return out;
}

json::value awardJson(const AwardPair& pair) {
    json::array out{pair.itemId, pair.num};
    // The third element is written only for a known holder, so a pair read from two numbers goes
    // out as two.
    if (pair.holderId) out.push_back(*pair.holderId);
    return out;
}

}  // namespace ost::modules
