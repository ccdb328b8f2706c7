#pragma once
// The children's records and the rows of their design tables. A child's record keeps the login record's fields as
// they came: a field the server did not send stays absent, and the setter writes only fields that are present.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// An own child (`Child`), from the login record's `Children` or a beauty's answer.
struct Child {
    std::int64_t ChildId = 0;
    std::optional<std::string> Nickname;  ///< "" until named
    std::optional<std::int64_t> Sex;      ///< 1 boy; any other value a girl
    std::optional<std::int64_t> Character;
    std::optional<std::int64_t> BeautyId;
    std::optional<std::int64_t> Lv;
    std::optional<std::int64_t> MaxLv;
    std::optional<std::int64_t> Exp;
    std::optional<std::int64_t> Force;
    std::optional<std::int64_t> Intelligence;
    std::optional<std::int64_t> Politics;
    std::optional<std::int64_t> Charm;
    std::optional<std::int64_t> LastRefreshTimeUnix;  ///< the vitality clock
    json::value BornTimestamp;                        ///< as sent: seconds or a date text
    std::optional<std::int64_t> Degree;
    std::optional<std::int64_t> Married;
    // Marriage state.
    std::optional<std::int64_t> IsApplying;
    std::optional<std::int64_t> Reject;
    json::value ApplyTime;
    json::value ApplyTargetId;
    std::optional<std::string> OFatherNickname;
    json::value RefreshTime;
    std::optional<std::int64_t> MarryChildId;
    std::optional<std::int64_t> MarryChildrenId;
    std::optional<std::string> MarryTime;
    std::optional<std::string> marry_time;
    std::optional<std::int64_t> marry_second;
    // Kept by the client.
    std::string ctype;        ///< "baby", "minor" or "adult"
    std::int64_t oindex = 0;  ///< seat number, from 1
    std::int64_t index = 0;
    std::int64_t Index = 0;  ///< position in the unmarried list, from 1
    std::optional<std::int64_t> proprety;

    std::int64_t lv() const { return Lv.value_or(0); }
    std::int64_t degree() const { return Degree.value_or(0); }
    bool married() const { return Married.value_or(0) != 0; }
    bool boy() const { return Sex.value_or(0) == 1; }
    /// The four attributes summed.
    std::int64_t attributeSum() const {
        return Force.value_or(0) + Intelligence.value_or(0) + Politics.value_or(0) + Charm.value_or(0);
    }
};
JSON_FIELDS(Child, ChildId, Nickname, Sex, Character, BeautyId, Lv, MaxLv, Exp, Force, Intelligence, Politics, Charm,
            LastRefreshTimeUnix, BornTimestamp, Degree, Married, IsApplying, Reject, ApplyTime, ApplyTargetId,
            OFatherNickname, RefreshTime, MarryChildId, MarryChildrenId, MarryTime, marry_time, marry_second, ctype,
            oindex, index, Index, proprety)

/// Another player's child married to an own child, as the server sends it.
struct PartnerChild {
    std::int64_t ChildId = 0;
    std::optional<std::int64_t> MarryChildrenId;  ///< the own child
    std::optional<std::int64_t> MarryChildId;     ///< the own child, in the answer of a marriage
    std::string MarryTime;
    std::string Nickname;
    std::string FatherName;
    std::int64_t Sex = 0;
    std::int64_t Character = 0;
    std::int64_t Degree = 0;
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    std::optional<std::int64_t> marry_second;
};
JSON_FIELDS(PartnerChild, ChildId, MarryChildrenId, MarryChildId, MarryTime, Nickname, FatherName, Sex, Character,
            Degree, Force, Intelligence, Politics, Charm, marry_second)

/// An own child and the partner it married. `selfChild` is null when the own child is not in the child map.
struct MarriedPair {
    PartnerChild oChild;
    Child* selfChild = nullptr;
};

/// A child of another player that an own child may marry (`WaitMarryChildren`).
struct MarryCandidate {
    std::int64_t ChildId = 0;
    std::int64_t ORid = 0;
    std::string Nickname;
    std::string FatherName;
    std::int64_t Sex = 0;
    std::int64_t Character = 0;
    std::int64_t Degree = 0;
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    std::string BornTimeStamp;
    std::optional<std::int64_t> proprety;
    std::int64_t born_second = 0;
};
JSON_FIELDS(MarryCandidate, ChildId, ORid, Nickname, FatherName, Sex, Character, Degree, Force, Intelligence, Politics,
            Charm, BornTimeStamp, proprety, born_second)

/// An item record {ItemId, Num} of an award or a returned price.
struct ChildItem {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    bool operator==(const ChildItem&) const = default;
};
JSON_FIELDS(ChildItem, ItemId, Num)

/// `TcChildrenAptitudeCfg`: the stages of an aptitude, looked up by `MaxLv`.
struct TcChildrenAptitudeRow {
    std::int64_t Id = 0;
    std::string Name;
    std::int64_t MaxLv = 0;
    std::int64_t YoungLv = 0;
    std::int64_t AdultLv = 0;
};
JSON_FIELDS(TcChildrenAptitudeRow, Id, Name, MaxLv, YoungLv, AdultLv)

/// `TcChildrenLvUpgradeCfg`: the experience that reaches a level from the one below.
struct TcChildrenLvUpgradeRow {
    std::int64_t Lv = 0;
    std::int64_t NeedExp = 0;
};
JSON_FIELDS(TcChildrenLvUpgradeRow, Lv, NeedExp)

/// `TcChildrenSeatCfg`: the price of the seat that brings the count to `SeatNum`.
struct TcChildrenSeatRow {
    std::int64_t SeatNum = 0;
    std::int64_t Price = 0;
};
JSON_FIELDS(TcChildrenSeatRow, SeatNum, Price)

/// `TcChildrenDegreeCfg`: a degree; `DegreeName` holds the boy's form, then the girl's.
struct TcChildrenDegreeRow {
    std::int64_t Id = 0;
    std::vector<std::string> DegreeName;
    std::int64_t DegreeNeedAttribute = 0;
    std::int64_t MarryNeedGold = 0;
    std::vector<std::vector<std::int64_t>> MarryNeedGoods;
    std::vector<std::vector<std::int64_t>> MarryAwards;
};
JSON_FIELDS(TcChildrenDegreeRow, Id, DegreeName, DegreeNeedAttribute, MarryNeedGold, MarryNeedGoods, MarryAwards)

/// The children's VIP column.
struct ChildVipRow {
    std::int64_t Level = 0;
    std::int64_t ChildMaxVitality = 0;
};
JSON_FIELDS(ChildVipRow, Level, ChildMaxVitality)

}  // namespace ost::modules
