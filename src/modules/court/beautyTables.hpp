#pragma once
// The rows of the beauty design tables, as the data files hold them. Rows are read-only: copy one before changing it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// One beauty (`TcBeauty`).
struct TcBeautyRow {
    std::int64_t BeautyId = 0;
    std::string Name;
    std::string Title;
    std::string Describe;
    std::string UnlockText;
    json::value FirstDialog;
    json::value FavorDialog;
    json::value VisitDialog;
    std::int64_t InitCharm = 0;
    std::int64_t Position = 1;
    std::int64_t CounsellorId = 0;     ///< the minister whom her skills strengthen
    std::vector<std::int64_t> Skills;  ///< her skills in slot order
    std::int64_t UnlockType = 0;       ///< 0 and 3 are queued for the unlock show
    std::int64_t UnlockValue = 0;
    std::vector<std::int64_t> UnlockCondition;  ///< its second entry orders the unlock show
    std::int64_t ImgId = 0;
};
JSON_FIELDS(TcBeautyRow, BeautyId, Name, Title, Describe, UnlockText, FirstDialog, FavorDialog, VisitDialog, InitCharm,
            Position, CounsellorId, Skills, UnlockType, UnlockValue, UnlockCondition, ImgId)

/// A beauty's skill (`TcBeautySkills`).
struct TcBeautySkillsRow {
    std::int64_t SkillId = 0;
    std::string Name;
    std::int64_t IntimacyRequire = 0;   ///< intimacy at which the skill opens
    std::int64_t AdditionType = 0;      ///< `Id` of `TcBeautyAddition`, `AdditionId` of `TcBeautyStarLevel`
    std::vector<std::int64_t> AddType;  ///< attribute indices raised
    std::vector<double> AddValue;       ///< {flat points per level, percent per level}
};
JSON_FIELDS(TcBeautySkillsRow, SkillId, Name, IntimacyRequire, AdditionType, AddType, AddValue)

/// An addition kind (`TcBeautyAddition`): `Type` 0 flat, 1 percent.
struct TcBeautyAdditionRow {
    std::int64_t Id = 0;
    std::int64_t Type = 0;
    std::vector<std::int64_t> Attrs;
    double SkillValue = 0;
};
JSON_FIELDS(TcBeautyAdditionRow, Id, Type, Attrs, SkillValue)

/// A star level of an addition kind (`TcBeautyStarLevel`).
struct TcBeautyStarLevelRow {
    std::int64_t Id = 0;
    std::int64_t Level = 0;
    std::int64_t AdditionId = 0;
    double Value = 0;
    std::int64_t Exp = 0;
};
JSON_FIELDS(TcBeautyStarLevelRow, Id, Level, AdditionId, Value, Exp)

/// The experience that raising each skill slot to `SkillLv` costs (`TcBeautySkillsUpgrade`).
struct TcBeautySkillsUpgradeRow {
    std::int64_t SkillLv = 0;
    std::int64_t Skill1 = 0;
    std::int64_t Skill2 = 0;
    std::int64_t Skill3 = 0;
    std::int64_t Skill4 = 0;
    std::int64_t Skill5 = 0;
    std::int64_t Skill6 = 0;
    /// The cost of slot 1 to 6; 0 for another slot.
    std::int64_t cost(int slot) const {
        const std::int64_t costs[] = {Skill1, Skill2, Skill3, Skill4, Skill5, Skill6};
        return slot >= 1 && slot <= 6 ? costs[slot - 1] : 0;
    }
};
JSON_FIELDS(TcBeautySkillsUpgradeRow, SkillLv, Skill1, Skill2, Skill3, Skill4, Skill5, Skill6)

/// A harem rank (`TcBeautyPosition`).
struct TcBeautyPositionRow {
    std::int64_t LV = 0;
    std::int64_t NeedIntimacy = 0;
    std::int64_t NeedCharm = 0;
    std::int64_t Limit = 0;  ///< most beauties that may hold it
    std::int64_t Addition = 0;
    std::int64_t AllChildrenaddition = 0;
    std::int64_t AddChildAttributes = 0;
    std::string PositionName;
};
JSON_FIELDS(TcBeautyPositionRow, LV, NeedIntimacy, NeedCharm, Limit, Addition, AllChildrenaddition, AddChildAttributes,
            PositionName)

/// A room type of the wife competition (`TcBeautyRoom`).
struct TcBeautyRoomRow {
    std::int64_t Id = 0;
    std::int64_t Type = 0;
    std::int64_t Time = 0;
    std::int64_t Exp = 0;
    json::value CostItem;
};
JSON_FIELDS(TcBeautyRoomRow, Id, Type, Time, Exp, CostItem)

/// A figure's place in one of the beauty views.
struct BeautyPlacement {
    std::vector<double> imgPos;
    double imgScale = 1;
};
JSON_FIELDS(BeautyPlacement, imgPos, imgScale)

/// The placements of beauty figures ("sceneCfg.wivesCfg"), by beauty id.
struct WivesCfg {
    std::map<std::int64_t, BeautyPlacement> checkShareDialog;
    std::map<std::int64_t, BeautyPlacement> findBuildingDialog;
    std::map<std::int64_t, BeautyPlacement> story;
};
JSON_FIELDS(WivesCfg, checkShareDialog, findBuildingDialog, story)

}  // namespace ost::modules
