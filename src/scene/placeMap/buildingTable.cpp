#include "scene/placeMap/buildingTable.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace ost::scene::placeMap {

namespace {

std::vector<Vec2> pairs(std::initializer_list<double> flat) {
    std::vector<Vec2> out;
    for (auto it = flat.begin(); it + 1 < flat.end(); it += 2) out.push_back({*it, *(it + 1)});
    return out;
}

constexpr std::array<std::string_view, 16> kAllianceKeys{"allianceTrade",
                                                         "allianceDailyTask",
                                                         "allianceAgreeApply",
                                                         "allianceWar",
                                                         "allianceWarVitalityFull",
                                                         "CrossWar",
                                                         "CrossWarGateAwardRank",
                                                         "CrossWarPersonalDamageRank",
                                                         "CrossWarAllianceScoreRank",
                                                         "CrossWarAchievementSingle",
                                                         "CrossWarAchievementAlliance",
                                                         "CrossWarNewFeast",
                                                         "CrossWarFeastHasReward",
                                                         "CrossWarCheerAward",
                                                         "CrossWarCheerFull",
                                                         "CrossWarVitalityFull"};

}  // namespace

bool isAllianceKey(const std::string& key) {
    return std::find(kAllianceKeys.begin(), kAllianceKeys.end(), key) != kAllianceKeys.end();
}
bool isFeastKey(const std::string& key) { return key == "DinnerSelf" || key == "DinnerAttend"; }

std::vector<BuildingRow> buildingTable(bool pirateShown, bool pirateRunning) {
    using T = BuildingTap;
    std::vector<BuildingRow> rows{
        {.name = "PlaceMap_MainScene_Text_StageName",
         .img_id = 2,
         .txtPos = {1260, 380},
         .imgPos = {1232, 457},
         .vertices = pairs({314, 0,   363, 131, 354, 337, 89,  384, 56,  371, 53,  263,
                            0,   197, 42,  198, 76,  55,  124, 179, 276, 165, 313, 0}),
         .red_name = "cityAward",
         .listener = T::Campaign},
        {.name = "PlaceMap_MainScene_Text_HomeName",
         .img_id = 3,
         .txtPos = {1108, 984},
         .imgPos = {1108, 984},
         .vertices = pairs({218, 0,   282, 89,  314, 31,  321, 85,  409, 158, 413, 135, 449, 194, 414, 210, 423,
                            242, 331, 233, 229, 272, 170, 268, 150, 223, 128, 275, 116, 223, 110, 262, 69,  245,
                            13,  211, 0,   160, 66,  136, 72,  43,  81,  130, 114, 94,  145, 119, 217, 0}),
         .red_name = "home",
         .listener = T::Residence},
        {.name = "PlaceMap_MainScene_Text_HaremName",
         .img_id = 4,
         .txtPos = {716, 850},
         .imgPos = {716, 832},
         .vertices = pairs({366, 0,   371, 62,  387, 20,  420, 113, 476, 142, 429, 242, 404, 237, 417, 329,
                            95,  383, 55,  313, 1,   293, 5,   248, 50,  238, 14,  227, 8,   154, 101, 112,
                            120, 18,  127, 107, 213, 106, 216, 32,  223, 84,  308, 6,   362, 63,  365, 0}),
         .red_name = "minister",
         .listener = T::Ministers},
        {.name = "PlaceMap_MainScene_Text_RankingName",
         .img_id = 5,
         .txtPos = {450, 894},
         .imgPos = {399, 894},
         .vertices =
             pairs({135, 0, 188, 225, 30, 252, 0, 205, 38, 166, 51, 208, 73, 134, 83, 164, 98, 128, 108, 152, 134, 0}),
         .verticesOffsetXY = Vec2{-90, -110},
         .red_name = "ranking",
         .getHint = RedHint::Ranking,
         .listener = T::Rankings},
        {.name = "PlaceMap_TopActivityDialog_Btn_HorseRace",
         .img_id = 6,
         .txtPos = {286, 502},
         .imgPos = {286, 502},
         .vertices =
             pairs({31, 0, 55, 161, 84, 100, 99, 148, 144, 116, 215, 187, 212, 245, 129, 209, 75, 250, 2, 145, 30, 0}),
         .red_name = "Hor",
         .getHint = RedHint::HorseRace,
         .listener = T::HorseRace},
        {.name = "PlaceMap_MainScene_Text_SignInName",
         .img_id = 7,
         .txtPos = {1534, 500},
         .imgPos = {1534, 544},
         .vertices = pairs({57, 21, 100, 70, 100, 137, 47, 152, 9, 127, 56, 21}),
         .red_name = "sign",
         .getHint = RedHint::Sign,
         .listener = T::SignIn},
        {.name = "PlaceMap_MainScene_Text_Alliance",
         .img_id = 11,
         .txtPos = {1284, 700},
         .imgPos = {1284, 644},
         .vertices = pairs({150, 0, 297, 117, 297, 178, 106, 225, 2, 164, 0, 96, 149, 0}),
         .red_name = "alliance",
         .sys_id = 6,
         .listener = T::Alliance},
        {.name = "InfiniteWarScene_InfiniteWarScene_Title",
         .img_id = 12,
         .txtPos = {640, 540},
         .imgPos = {632, 516},
         .vertices = pairs({334, 0,   418, 64,  475, 183, 115, 249, 0,  98,  152, 74,  161, 39,  167, 70,  212,
                            65,  215, 31,  220, 60,  263, 56,  273, 22, 279, 53,  307, 29,  333, 52,  333, 0}),
         .red_name = "Inf",
         .sys_id = 15,
         .listener = T::InfiniteWar},
        {.name = "ExploreMysteryScene_ExploreMysteryScene_Title",
         .img_id = 13,
         .txtPos = {1412, 1000},
         .imgPos = {1412, 1000},
         .vertices = pairs(
             {94, 14, 131, 41, 221, 14, 300, 99, 256, 103, 283, 109, 258, 129, 212, 106, 78, 129, 14, 71, 93, 14}),
         .red_name = "exp",
         .listener = T::Relic},
        {.name = "PlaceMap_MainScene_Text_Feast",
         .img_id = 14,
         .txtPos = {710, 344},
         .imgPos = {710, 344},
         .vertices = pairs({312, 0,  379, 104, 18,  175, 21,  58, 54,  88, 81,  49, 102, 82, 126, 38,
                            152, 76, 167, 29,  198, 63,  212, 22, 246, 53, 272, 10, 296, 45, 311, 0}),
         .red_name = "feast",
         .listener = T::Feast},
        {.name = "FightPirateScene_FightPirateScene_Title",
         .img_id = 18,
         .txtPos = {1875, 1000},
         .imgPos = {1883, 939},
         .vertices = pairs({6, 0, 200, 0, 262, 96, 141, 109, 5, 60}),
         .red_name = "sea",
         .isNotShow = !pirateShown,
         .spriteType = pirateRunning ? "fire_1" : "",
         .listener = T::FightPirate},
    };
    std::erase_if(rows, [](const BuildingRow& r) { return r.isNotShow; });
    return rows;
}

}  // namespace ost::scene::placeMap
