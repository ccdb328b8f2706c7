#pragma once
// The levy rules that the residence's views read: the stock of each levy kind (1 business/silver, 2 farm/food,
// 3 army/soldiers), the countdown text and its colour, the yield of one levy, the food check, the texts of the yield
// popup, and the army's food plan of the one-key levy. Everything is read afresh from the role record and the levy
// module at each call, so that a view refreshed by its timer shows the state of that moment.
//
// What callers may rely on:
// - The cool-down is that of the levy module, which never falls below 60 s, so no rule here divides by zero.
// - Kinds outside 1 to 3 are a programming fault (std::out_of_range).

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/ui/colors.hpp"

namespace ost::scene::homeScene {

/// The fixed facts of one levy kind.
struct LevyKind {
    int kind = 0;
    std::string_view titleKey;
    std::int64_t itemId = 0;     ///< the resource gained
    int attribute = 0;           ///< the attribute whose total is the yield
    int resIcon = 0;             ///< "assets/unpack/icon/res/<n>.png"
    std::string_view sound;      ///< on the "common" channel
    std::int64_t guideStep = 0;  ///< step of the guide chain "collectGuide" when pressed
    std::string_view deadlineKey;
};
const LevyKind& levyKind(int kind);

/// The item that restores levies.
inline constexpr std::int64_t kRestoreItem = 508;

namespace homeSceneLogic {

struct LevyState {
    std::int64_t count = 0;   ///< levies in stock
    std::int64_t max = 0;     ///< the cap
    std::int64_t toNext = 0;  ///< seconds to the next levy (meaningful while `count` is 0 or less)
};
LevyState levyState(int kind);

bool notGetAward(int kind);
std::string getTextTimes(int kind);
toolkit::Colour getTextColor(int kind);
std::int64_t getAddValue(int kind);
bool notGetRes(int kind);
std::string getPopTitleText(int kind);
std::string getShowValue(int kind);
std::string getMyValue(int kind);

/// The attribute total `n` (1 to 4) of the role's ministers and children.
std::int64_t power(int n);
/// "HH:MM:SS"; "00:00:00" at or below zero.
std::string formatTime(std::int64_t seconds);
/// The stock text: `have`/`need` while above 0, else the countdown.
std::string stockText(std::int64_t count, std::int64_t max, std::int64_t toNext);

/// The army's share of a one-key levy: the food held plus the farm levies of the same press pays for the soldiers.
struct ArmyPlan {
    std::int64_t levies = 0;     ///< planned army levies
    std::int64_t lastValue = 0;  ///< the soldiers of the last one
};
/// `food` held, `farmLevies` of the same press, P3, the army stock and P4. With P4 at 0 every army levy yields 0.
ArmyPlan planArmyLevies(std::int64_t food, std::int64_t farmLevies, std::int64_t p3, std::int64_t armyStock,
                        std::int64_t p4);

}  // namespace homeSceneLogic

}  // namespace ost::scene::homeScene
