#pragma once
// What the diplomacy module's files share: the named rows of the design tables that it reads, and the title that a
// dress list carries.

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.hpp"
#include "base/jsonFields.hpp"

namespace ost::modules::social::diplomacyParts {

/// A row of TcCounsellor or TcBeauty, by its id and name.
struct NamedRow {
    std::int64_t CounsellorId = 0;
    std::int64_t BeautyId = 0;
    std::string Name;
};
JSON_FIELDS(NamedRow, CounsellorId, BeautyId, Name)

/// The title of a dress list: the first dress's ItemId - 400 + 61; absent for an empty list.
inline std::optional<std::int64_t> titleIdOf(const json::value& dressList, bool skip408) {
    const auto* list = dressList.if_array();
    if (!list || list->empty() || !list->front().is_object()) return std::nullopt;
    const std::int64_t item = fields::num(list->front().get_object(), "ItemId");
    if (skip408 && item == 408) return std::nullopt;
    return item - 400 + 61;
}

}  // namespace ost::modules::social::diplomacyParts
