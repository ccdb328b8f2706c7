/*
 * Turns a levy kind into what a view shows: stock or countdown, text colour, the yield of one levy
 * and the popup texts. The clocks and the cap come from the levy module and the totals from the
 * role module, with nothing kept between calls. Stock text and colour both rest on levyState, so
 * they agree on when a kind is empty. planArmyLevies reads no module and works from its arguments
 * alone.
 */
#include "modules/court/homeSceneLogic.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

namespace {

// levyKind finds a row by position, so the rows must stay in kind order.
constexpr std::array<LevyKind, 3> kKinds{{
    {1, "HomeScene_ManageAssetsDialog_Title_Business", 2, 2, 2, "collect_silver", 4, "Silver"},
    {2, "HomeScene_ManageAssetsDialog_Title_Farm", 3, 3, 3, "collect_food", 5, "Food"},
    {3, "HomeScene_ManageAssetsDialog_Title_Army", 4, 4, 1, "collect_soldier", 6, "Soldier"},
}};

std::string text(std::string_view key) { return toolkit::ui().langFile(key); }

std::string fill(std::string_view key, std::int64_t value) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(text(key), frame::TextArg(value), c.langCode(), &c.log());
}

}  // namespace

const LevyKind& levyKind(int kind) {
    if (kind < 1 || kind > 3) throw std::out_of_range(fmt::format("levy kind {}", kind));
    return kKinds[std::size_t(kind - 1)];
}

namespace homeSceneLogic {

std::int64_t power(int n) { return frame::mod<session::RoleMod>().getRolePower(n); }

std::string formatTime(std::int64_t seconds) {
    if (seconds <= 0) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string stockText(std::int64_t count, std::int64_t max, std::int64_t toNext) {
    if (count <= 0) return formatTime(toNext);
    auto& c = *frame::Client::current();
    return frame::sharpReplace(text("Public_Proportion_Type"), frame::TextArgMap{{"have", count}, {"need", max}},
                               c.langCode(), &c.log());
}

LevyState levyState(int kind) {
    // Called for its range check alone; the index into the clocks below has none of its own.
    levyKind(kind);
    auto& levies = frame::mod<modules::ManageAssetsMod>();
    const std::int64_t cd = levies.get_stage_cd();
    const std::int64_t base = levies.levyClocks()[std::size_t(kind - 1)];
    const std::int64_t now = frame::mod<session::DataMod>().getNowTime();
    // With a clock of 1000, an interval of 120 and now at 1090, no levy is ready and 30 s remain.
    return {levies.levyCount(kind), levies.get_max_GainTimes(), base + cd - now};
}

bool notGetAward(int kind) { return levyState(kind).count <= 0; }

std::string getTextTimes(int kind) {
    const auto s = levyState(kind);
    return stockText(s.count, s.max, s.toNext);
}

toolkit::Colour getTextColor(int kind) { return notGetAward(kind) ? 1015 : 1001; }

std::int64_t getAddValue(int kind) {
    const auto& k = levyKind(kind);
    if (kind != 3) return power(k.attribute);
    // Each soldier costs one food: a total of 500 with 320 food held yields 320.
    return std::min(frame::mod<session::RoleMod>().getRoleFood(), power(4));
}

bool notGetRes(int kind) { return kind == 3 && frame::mod<session::RoleMod>().getRoleFood() == 0; }

std::string getPopTitleText(int kind) { return text(levyKind(kind).titleKey); }

std::string getShowValue(int kind) { return fill(fmt::format("Home_Scene_Add_{}", kind), getAddValue(kind)); }

std::string getMyValue(int kind) {
    return fill(fmt::format("Home_Scene_Add_{}", kind + 3), power(levyKind(kind).attribute));
}

ArmyPlan planArmyLevies(std::int64_t food, std::int64_t farmLevies, std::int64_t p3, std::int64_t armyStock,
                        std::int64_t p4) {
    if (armyStock <= 0) return {};
    // Levies that yield no soldiers cost no food, so the whole stock is planned; this also keeps a
    // zero out of the division below.
    if (p4 <= 0) return {armyStock, 0};
    const std::int64_t available = std::max<std::int64_t>(0, food + farmLevies * p3);
    // Rounds up, so a remainder of food still pays for a smaller last levy: 350 food at 100 a levy
    // plans 4, the last worth 50, while a stock of 2 plans 2 full ones.
    const std::int64_t levies = std::min(armyStock, (available + p4 - 1) / p4);
    // Without food the plan stays empty; going on would report a last levy of `p4` soldiers.
    if (levies == 0) return {};
    const std::int64_t last = available < p4 * levies ? available - p4 * (levies - 1) : p4;
    return {levies, last};
}

}  // namespace homeSceneLogic

}  // namespace ost::scene::homeScene
