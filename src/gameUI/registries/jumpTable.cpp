/*
 * Keeps the jump rows in an ordered map and hands out pointers and views into them, not copies.
 */
#include "gameUI/registries/jumpTable.hpp"

namespace ost::gameUI {

void JumpTable::add(int id, std::string name, skipScene::JumpEntry entry) {
    rows_[id] = {std::move(name), std::move(entry)};
}

const skipScene::JumpEntry* JumpTable::entryOf(int id) const {
    auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : &it->second.entry;
}

std::string_view JumpTable::nameOf(int id) const {
    auto it = rows_.find(id);
    // The view points at the row's own string, so don't keep it past another add of this id.
    return it == rows_.end() ? std::string_view{} : std::string_view(it->second.name);
}

std::vector<int> JumpTable::ids() const {
    std::vector<int> out;
    for (const auto& [id, row] : rows_) out.push_back(id);
    return out;
}

}  // namespace ost::gameUI
