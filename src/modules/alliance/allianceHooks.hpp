#pragma once
// What the alliance needs of the two wars, which stand above it and call it in turn: the cross-server war's winner
// poster and entrance, and the alliance war's button. The launcher lends them (`client.provide`); a missing hook
// reads as a war that is not running.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules::alliance {

struct AllianceHooks {
    /// 1 while the cross-server war's winner poster is still wanted, else 0.
    std::function<std::int64_t()> getNeedReqPoster;
    std::function<void(std::int64_t)> setNeedReqPoster;
    std::function<void(const json::value& poster)> setWinnerPoster;
    std::function<void(bool)> setIsShowPoster;
    /// Whether the cross-server war's entrance shows.
    std::function<bool()> isShowCorssWarEnter;
    /// Whether the alliance war's button shows.
    std::function<bool()> isBtnWar;
};

std::vector<std::string> missingHooks(const AllianceHooks& hooks);

}  // namespace ost::modules::alliance
