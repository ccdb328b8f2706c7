/*
 * Detects newly opened systems by comparing those locked now with the remembered locked_, from
 * which each reported id is removed so that it is not reported again.
 */
#include "modules/economy/foreshowMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

struct PreviewRow {
    std::int64_t ID = 0;
};
JSON_FIELDS(PreviewRow, ID)

bool contains(const std::vector<std::int64_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

std::vector<std::int64_t> ForeshowMod::getShowID() {
    std::vector<std::int64_t> out;
    auto& role = mod<session::RoleMod>();
    for (const auto& row : mod<session::DataMod>().getTcData<PreviewRow>("TcPreviewSys"))
        if (!role.unlockRule(row.ID).first) out.push_back(row.ID);
    return out;
}

bool ForeshowMod::checkNewSys(std::int64_t id) {
    // An id that was not remembered as locked gives false, even if it is open.
    if (!contains(locked_, id) || contains(getShowID(), id)) return false;
    std::erase(locked_, id);
    return true;
}

std::optional<std::vector<std::int64_t>> ForeshowMod::checkNewSys() {
    const auto now = getShowID();
    // Equal counts are taken for no change, even when one system unlocked while another locked again.
    if (now.size() == locked_.size()) return std::nullopt;
    std::vector<std::int64_t> unlocked;
    for (auto id : locked_)
        if (!contains(now, id)) unlocked.push_back(id);
    // With 1, 2, 3 remembered and 1, 3 still locked, 2 is reported and removed; the counts then
    // agree, so the next call returns nullopt.
    std::erase_if(locked_, [&](std::int64_t id) { return contains(unlocked, id); });
    if (unlocked.empty()) return std::nullopt;
    return unlocked;
}

}  // namespace ost::modules
