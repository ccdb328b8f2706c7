#pragma once
// The shapes in which items travel: bag records, award pairs of tables and mail, item configurations, and the gains
// of the latest answer. Every feature of the economy speaks in these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

using session::kNoFields;
using session::NoFields;

/// Fixed item ids: the role's resources and the beauties' star experience.
namespace itemId {
inline constexpr std::int64_t kGold = 1;
inline constexpr std::int64_t kSilver = 2;
inline constexpr std::int64_t kFood = 3;
inline constexpr std::int64_t kSoldier = 4;
inline constexpr std::int64_t kExp = 5;
inline constexpr std::int64_t kFame = 6;
inline constexpr std::int64_t kBeautyStarExp = 16;
/// Universal items lie strictly between these; their configuration may come from the server.
inline constexpr std::int64_t kUniversalFirst = 10001;
inline constexpr std::int64_t kUniversalLast = 19999;
}  // namespace itemId

/// Kinds of `Type1`.
namespace itemKind {
inline constexpr std::int64_t kResource = 1;
inline constexpr std::int64_t kDress = 5;  ///< `ExpireTime` is absolute
inline constexpr std::int64_t kWifeBound = 12;
inline constexpr std::int64_t kTimedDress = 13;  ///< `ExpireTime` counts the seconds left
inline constexpr std::int64_t kMinisterBound = 101;
inline constexpr std::int64_t kWifeItem = 102;
inline constexpr std::int64_t kWifeUse = 103;
}  // namespace itemKind

/// A bag record: the total held of one item.
struct ItemRecord {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::optional<std::int64_t> ExpireTime;
};
JSON_FIELDS(ItemRecord, ItemId, Num, ExpireTime)

/// The award form of design tables and mail: {itemId, num[, ministerOrWifeId]}.
struct AwardPair {
    std::int64_t itemId = 0;
    std::int64_t num = 0;
    std::optional<std::int64_t> holderId;
};

/// Reads `[id, num]` or `[id, num, holder]`; anything shorter gives nullopt.
std::optional<AwardPair> readAwardPair(const json::value& v);
std::vector<AwardPair> readAwardPairs(const json::value& v);
json::value awardJson(const AwardPair& pair);

/// A gain of the latest answer: {ItemId, Num = gain[, Id = minister or wife]}, or for an item not held before the
/// entry itself (its `Num` then is the new total).
struct RewardEntry {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::optional<std::int64_t> Id;
    std::optional<std::int64_t> ExpireTime;
};
JSON_FIELDS(RewardEntry, ItemId, Num, Id, ExpireTime)

/// An item configuration: a `TcItem` row, or a configuration the server sent for a universal item (which names its
/// item by `ItemId`).
struct ItemCfg {
    std::int64_t Id = 0;
    std::optional<std::int64_t> ItemId;
    std::string Name;
    std::string Describe;
    std::string Output;
    std::int64_t Type1 = 0;
    std::int64_t Type2 = 0;
    std::int64_t SortNum = 0;
    std::int64_t AddNum = 0;
    std::int64_t UseFlag = 0;
    std::int64_t ItemType = 0;
    std::int64_t Icon = 0;  ///< the number of its picture
    /// The id it names: `ItemId` of a server configuration, else `Id`.
    std::int64_t id() const { return ItemId.value_or(Id); }
};
JSON_FIELDS(ItemCfg, Id, ItemId, Name, Describe, Output, Type1, Type2, SortNum, AddNum, UseFlag, ItemType, Icon)

}  // namespace ost::modules
