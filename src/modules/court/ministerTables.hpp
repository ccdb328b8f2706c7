#pragma once
// The rows of the minister design tables, as the data files hold them. Rows are read-only: copy one before changing
// it. Lists of pairs ({itemId, count}) stay as the files write them, a list of two numbers.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// A pair {item id, count} of a cost or award list.
using ItemPair = std::vector<std::int64_t>;

/// One minister (`TcCounsellor`).
struct TcCounsellorRow {
    std::int64_t CounsellorId = 0;
    std::int64_t CounsellorType = 1;  ///< 1 no halo; 2 to 7 halo groups; 6 and 7 the special ones
    std::string Name;
    std::string ShortName;
    std::string Introduction;
    json::value Dialogue;  ///< a text or a list of lines
    std::int64_t ImgId = 0;
    std::vector<std::int64_t> Speciality;  ///< four flags: force, intelligence, politics, charm
    std::vector<std::int64_t> Talent;      ///< the books, in the order the record keeps them
};
JSON_FIELDS(TcCounsellorRow, CounsellorId, CounsellorType, Name, ShortName, Introduction, Dialogue, ImgId, Speciality,
            Talent)

/// One book (`TcTalent`); its book item is `TalentType` + 500.
struct TcTalentRow {
    std::int64_t Id = 0;
    std::int64_t TalentType = 1;
    std::int64_t StarLevel = 1;
    std::string Name;
    std::int64_t ImgId = 0;
    std::int64_t BookId() const { return TalentType + 500; }
};
JSON_FIELDS(TcTalentRow, Id, TalentType, StarLevel, Name, ImgId)

/// A book star level (`TcStar`).
struct TcStarRow {
    std::int64_t StarLevel = 0;
    std::int64_t Effect = 0;         ///< aptitude per book level
    std::int64_t Probability = 0;    ///< success chance in percent of a book-item try
    std::int64_t ConsumeScroll = 0;  ///< items a book-item or scroll try spends
    std::int64_t ConsumeExp = 0;     ///< book experience a try with experience spends
};
JSON_FIELDS(TcStarRow, StarLevel, Effect, Probability, ConsumeScroll, ConsumeExp)

/// A halo of a minister group (`TcCounsellorHalo`): `UpgradeType` 1 grows with the group's size, 2 with `HaloLv`.
struct TcCounsellorHaloRow {
    std::int64_t CounsellorType = 0;
    std::int64_t UpgradeType = 0;
    double AddPercent = 0;
    std::vector<std::int64_t> AddType;  ///< four flags
    std::int64_t MaxLv = 0;
    json::value UpgradeRequire;  ///< items per level; a number or numeric text
    std::int64_t ItemId = 0;
    std::int64_t IsSpecial = 0;
    std::string SkillName;
    std::string Description;
    std::string CombinationName;
};
JSON_FIELDS(TcCounsellorHaloRow, CounsellorType, UpgradeType, AddPercent, AddType, MaxLv, UpgradeRequire, ItemId,
            IsSpecial, SkillName, Description, CombinationName)

/// A halo break step (`TcCounsellorHaloBreakCfg`).
struct TcCounsellorHaloBreakCfgRow {
    std::int64_t BreakLv = 0;
    std::int64_t CounsellorType = 0;
    std::int64_t HaloType = 0;
    double AddPercent = 0;
    std::vector<ItemPair> ConsumeItem;
};
JSON_FIELDS(TcCounsellorHaloBreakCfgRow, BreakLv, CounsellorType, HaloType, AddPercent, ConsumeItem)

/// The special halo of types 6 and 7 (`TcCounsellorSpecialHalo`).
struct TcCounsellorSpecialHaloRow {
    std::int64_t HaloType = 0;
    std::vector<std::int64_t> UpgradeLv;  ///< the halo levels that open the three special skills
    json::value SkillName;
    json::value DescriptionHalo;
    json::value Description;  ///< the effects of the three special skills
};
JSON_FIELDS(TcCounsellorSpecialHaloRow, HaloType, UpgradeLv, SkillName, DescriptionHalo, Description)

/// `TcCounsellorSpecialSkill`.
struct TcCounsellorSpecialSkillRow {
    std::int64_t CounsellorId = 0;
    std::int64_t Level = 0;
    std::int64_t Effect = 0;
};
JSON_FIELDS(TcCounsellorSpecialSkillRow, CounsellorId, Level, Effect)

/// The silver to rise to level `Lv` (`TcCounsellorUpgrade`): `NeedItem` = {2, silver}.
struct TcCounsellorUpgradeRow {
    std::int64_t Lv = 0;
    std::vector<std::int64_t> NeedItem;
};
JSON_FIELDS(TcCounsellorUpgradeRow, Lv, NeedItem)

/// A peerage step (`TcPeeragesUpgrade`).
struct TcPeeragesUpgradeRow {
    std::int64_t Peerages = 0;
    std::int64_t LvLimit = 0;
    std::int64_t TalentLvLimit = 0;
    std::vector<ItemPair> ConsumeItem;
    std::vector<std::int64_t> Award;  ///< {1006, book experience}; empty for the first step
    std::string Describe;
};
JSON_FIELDS(TcPeeragesUpgradeRow, Peerages, LvLimit, TalentLvLimit, ConsumeItem, Award, Describe)

/// A band of the card frame above the peerage limit (`bgCfg` of the peerage look).
struct PeerageBand {
    std::int64_t began = 0;
    std::int64_t ended = 0;
    std::int64_t bgId = 0;
};
JSON_FIELDS(PeerageBand, began, ended, bgId)

/// A star of a peerage badge.
struct PeerageStar {
    double x = 0;
    double y = 0;
    std::optional<double> rotation;
    std::optional<double> scale;
};
JSON_FIELDS(PeerageStar, x, y, rotation, scale)

/// The peerage badge of a step.
struct PeerageIcon {
    std::int64_t iconId = 0;
    std::int64_t starId = 0;
    std::vector<PeerageStar> star;
};
JSON_FIELDS(PeerageIcon, iconId, starId, star)

/// The peerage look ("sceneCfg.peerageUICfg").
struct PeerageUICfg {
    std::vector<PeerageBand> bgCfg;
    std::map<std::int64_t, PeerageIcon> iconCfg;  ///< by step index, from 1
};
JSON_FIELDS(PeerageUICfg, bgCfg, iconCfg)

/// Where a minister's figure is drawn (a row of `counsellorPos`, in minister id order).
struct CounsellorPos {
    std::int64_t Id = 0;
    double PosX = 0;
    double PosY = 0;
    double PosScale = 1;
    double UnlockX = 0;
    double UnlockY = 0;
    double UnlockScale = 1;
    double UnlockFacing = 1;
    double StudyPosX = 0;
    double StudyPosY = 0;
    double StudyScale = 1;
};
JSON_FIELDS(CounsellorPos, Id, PosX, PosY, PosScale, UnlockX, UnlockY, UnlockScale, UnlockFacing, StudyPosX, StudyPosY,
            StudyScale)

struct StoryMinisterScale {
    double skeletonScale = 0.7;
};
JSON_FIELDS(StoryMinisterScale, skeletonScale)

/// The minister figures' placements ("sceneCfg.ministersCfg").
struct MinistersCfg {
    std::vector<CounsellorPos> counsellorPos;
    std::map<std::int64_t, StoryMinisterScale> storyMinisterCfg;
};
JSON_FIELDS(MinistersCfg, counsellorPos, storyMinisterCfg)

}  // namespace ost::modules
