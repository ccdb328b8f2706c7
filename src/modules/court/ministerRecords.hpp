#pragma once
// The minister record as the server sends it in the login record (`RoleCounsellor`) and as the minister module keeps
// it, with the results of the attribute computation.
//
// Attribute index everywhere: 1 force, 2 intelligence, 3 politics, 4 charm; the four-value lists below hold them in
// that order (element 0 is force).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// A book of a minister: {talent id, book level[, success chance in percent of the next book use]}.
using TalentEntry = std::vector<std::int64_t>;

struct RoleCounsellor {
    std::int64_t CounsellorId = 0;
    std::int64_t Id = 0;  ///< the same as `CounsellorId`
    std::int64_t CounsellorType = 1;
    std::int64_t IsLock = 1;  ///< 1 locked, 0 unlocked
    std::int64_t Lv = 1;
    std::int64_t NowSilver = 0;  ///< silver already paid toward the next level
    std::int64_t Peerages = 1;
    std::optional<std::int64_t> BreakLv;  ///< the level cap reached by breaks; absent until the first break
    std::int64_t AptitudeExp = 0;         ///< book experience
    std::int64_t SkillExp = 0;
    std::int64_t SkillLv = 1;
    std::vector<TalentEntry> Talent;
    std::int64_t HaloLv = 0;
    std::int64_t HaloBreakLv = 0;
    std::vector<std::int64_t> PillAdd{0, 0, 0, 0};  ///< attribute points from items
    std::vector<std::int64_t> BeautyAdd{0, 0, 0, 0};
    std::vector<std::int64_t> HaloAdd{0, 0, 0, 0};
    std::vector<std::int64_t> AttributeValue{0, 0, 0, 0};
    double InitAptitude = 0;           ///< total aptitude with every book at level 1
    double SumAptitude = 0;            ///< total aptitude at the last computation
    std::optional<bool> IsShowSprite;  ///< only on unlocked ministers of types 6 and 7
    std::int64_t totalAtr = 0;         ///< on the copies of the "attribute" order: the sum of the four values

    bool unlocked() const { return IsLock == 0; }
    /// The attribute value of index 1 to 4; 0 for another index.
    std::int64_t attribute(int index) const {
        return index >= 1 && index <= 4 && std::size_t(index) <= AttributeValue.size() ? AttributeValue[index - 1] : 0;
    }
    std::int64_t attributeSum() const { return attribute(1) + attribute(2) + attribute(3) + attribute(4); }
};
JSON_FIELDS(RoleCounsellor, CounsellorId, Id, CounsellorType, IsLock, Lv, NowSilver, Peerages, BreakLv, AptitudeExp,
            SkillExp, SkillLv, Talent, HaloLv, HaloBreakLv, PillAdd, BeautyAdd, HaloAdd, AttributeValue, InitAptitude,
            SumAptitude, IsShowSprite)

/// A minister's aptitudes: the total and the aptitude of each book type 1 to 4.
struct Aptitudes {
    double total = 0;
    std::array<double, 4> byType{0, 0, 0, 0};
};

/// What the beauty linked to a minister adds: flat points and a fraction, per attribute.
struct BeautyAddition {
    std::array<double, 4> flat{0, 0, 0, 0};
    std::array<double, 4> frac{0, 0, 0, 0};
};

/// The four attribute values of a minister (or a total of them) and their sum.
struct AttributeSums {
    std::int64_t total = 0;
    std::array<std::int64_t, 4> attrs{0, 0, 0, 0};
};

/// What `getHaloMinisterData` gives the shared reward tip.
struct HaloMinisterData {
    std::vector<std::int64_t> tMinisterId;   ///< ministers unlocked by the entries
    std::optional<std::int64_t> ministerId;  ///< set when a halo item of `CrossCounsellorInfo` is among them
    std::string textTip;                     ///< "" without such an item
};

/// A bag record of an attribute item that can be used on a minister.
struct AttributeItem {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::int64_t addNum = 0;  ///< what one item adds (`AddNum` of the item table)
};

}  // namespace ost::modules
