// The item lists that the bag, composition and source views show.
#include <algorithm>

#include "frame/client.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kSeparateGroup = 6;
constexpr std::size_t kGridColumns = 4;

// Jump scenes whose tab follows the item jump configuration.
constexpr std::int64_t kRechargeActivity = 27;
constexpr std::int64_t kStore = 17;
constexpr std::int64_t kCashGift = 28;

}  // namespace

// Pads a list with zeros so that a grid has no ragged end. With 4 columns and 2 rows, 5 values
// grow to 8, and 9 values, already past the 8 cells, grow to 12 to fill the third line.
std::vector<std::int64_t> ItemMod::polishingArr(std::vector<std::int64_t> values, std::size_t columns,
                                                std::size_t rows) {
    const std::size_t cells = columns * rows;
    if (values.size() > cells) {
        // With no columns the remainder below would divide by zero, so the values are returned
        // unpadded.
        if (columns > 0)
            while (values.size() % columns != 0) values.push_back(0);
    } else {
        values.resize(cells, 0);
    }
    return values;
}

std::vector<ItemRecord> ItemMod::sortItemCommon(std::span<const std::optional<ItemRecord>> cells) const {
    // Carries the configuration along with the record, so that the comparison needs no lookup.
    struct Sorted {
        ItemRecord record;
        const ItemCfg* cfg;
    };
    std::vector<Sorted> kept;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const ItemCfg* cfg = getItemCfg(cell->ItemId);
        if (!cfg || cfg->SortNum == 0) continue;  // unconfigured items have no place in sorted lists
        kept.push_back({*cell, cfg});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Sorted& a, const Sorted& b) {
        // Equal sort numbers fall back to the item id, and the stable sort keeps cells of the same
        // item in the order they came.
        if (a.cfg->SortNum != b.cfg->SortNum) return a.cfg->SortNum < b.cfg->SortNum;
        return a.cfg->id() < b.cfg->id();
    });
    std::vector<ItemRecord> out;
    for (const auto& s : kept) out.push_back(s.record);
    return out;
}

// Moves the awards that were just gained to the end. With pairs A, B, C and a gain matching A in
// item and amount, the result is B, C, A; a gain of A in another amount moves nothing.
std::vector<AwardPair> ItemMod::onInsertAfter(std::vector<AwardPair> pairs) const {
    // Gains are matched by item and amount; resources never move.
    std::vector<AwardPair> collected;
    for (const auto& gain : getTempItemData()) {
        const ItemCfg* cfg = getItemCfg(gain.ItemId);
        if (gain.Num <= 0 || !cfg || cfg->Type1 == itemKind::kResource) continue;
        for (const auto& p : pairs)
            if (p.itemId == gain.ItemId && p.num == gain.Num) collected.push_back(p);
    }
    const auto isCollected = [&](const AwardPair& p) {
        return std::any_of(collected.begin(), collected.end(),
                           [&](const AwardPair& c) { return c.itemId == p.itemId && c.num == p.num; });
    };
    std::erase_if(pairs, isCollected);
    pairs.insert(pairs.end(), collected.begin(), collected.end());
    return pairs;
}

// Asks whether the stock covers at least two rounds: a pair needing 3 requires 6 in the bag. An
// empty list gives true.
bool ItemMod::isBatchUse(std::span<const AwardPair> pairs) const {
    return std::all_of(pairs.begin(), pairs.end(),
                       [this](const AwardPair& p) { return getItemCount(p.itemId) >= 2 * p.num; });
}

std::pair<std::vector<CompositeCell>, std::vector<CompositeCell>> ItemMod::getCompositeData() {
    std::vector<CompositeCell> grid, separate;
    for (const auto& row : mod<session::DataMod>().getTcData<ItemMixRow>("TcItemMix")) {
        const auto demand = readAwardPairs(row.Demand);
        CompositeCell cell{.ItemId = row.Target, .Num = getItemCount(row.Target), .Type = row.Type};
        // The cell shows just the first ingredient of the recipe. A recipe without one keeps the
        // default Id and requireNum.
        if (!demand.empty()) cell.Id = demand.front().itemId, cell.requireNum = demand.front().num;
        (row.Type == kSeparateGroup ? separate : grid).push_back(cell);
    }
    for (std::size_t p = 0; p < grid.size(); ++p) {
        // Puts a heading cell at the start of each line of four, taking its image from the type of
        // the item it pushes aside. Types 1, 1, 1, 2, 2 become heading 1, three items, heading 2,
        // two items. The size is read again on each pass because the list grows, and table order
        // decides which type heads a line.
        if (p % kGridColumns == 0) grid.insert(grid.begin() + std::ptrdiff_t(p), CompositeCell{.imgId = grid[p].Type});
    }
    return {grid, separate};
}

std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> ItemMod::getCompositeIdData() {
    std::vector<std::int64_t> grid, separate;
    for (const auto& row : mod<session::DataMod>().getTcData<ItemMixRow>("TcItemMix")) {
        // Unlike getCompositeData, this takes all ingredients of a recipe. An id used by several
        // recipes appears once for each use.
        for (const auto& pair : readAwardPairs(row.Demand))
            (row.Type == kSeparateGroup ? separate : grid).push_back(pair.itemId);
    }
    return {grid, separate};
}

std::pair<std::vector<ItemJump>, std::vector<ItemJump>> ItemMod::getItemJumpAndNoJumo(std::int64_t id) {
    const auto* row = mod<session::DataMod>().findTcRow<ItemOutputJumpRow>("TcItemOutputJump", {{"ItemId", id}});
    if (!row) return {};
    // A key missing from the configuration counts as closed, and find avoids adding it to the map.
    const auto open = [this](const char* key) {
        const auto it = jumpConfig_.find(key);
        return it != jumpConfig_.end() && it->second == 1;
    };
    std::vector<ItemJump> entries;
    if (!row->FixedJump.empty() || !row->PossibleJump.empty()) {
        for (auto scene : row->FixedJump) entries.push_back({scene, 0});
        // The tab index doubles as the verdict: -1 means no way to jump yet, and anything else is
        // the tab to open. Fixed scenes start at 0 and so are offered in any case.
        for (auto scene : row->PossibleJump) entries.push_back({scene, -1});
    }
    for (auto& e : entries) {
        if (e.sceneId == kRechargeActivity && (open("1") || open("2"))) e.tabIndex = open("1") ? 1 : 3;
        // Key 4 wins over key 3. A possible jump to the store gets tab 2 if 4 is open, tab 1 if
        // only 3 is, and with neither keeps -1 and ends in the named list.
        if (e.sceneId == kStore && (open("4") || open("3"))) e.tabIndex = open("4") ? 2 : 1;
        if (e.sceneId == kCashGift && open("5")) e.tabIndex = 0;
    }
    std::vector<ItemJump> offered, named;
    // The scenes that never allow a jump come first in the named list, followed by the possible
    // ones that stayed closed.
    for (auto scene : row->NoJump) named.push_back({scene, -1});
    for (const auto& e : entries) (e.tabIndex == -1 ? named : offered).push_back(e);
    return {offered, named};
}

}  // namespace ost::modules
