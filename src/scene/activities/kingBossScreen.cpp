/*
 * Builds the king boss's list board: a row for each army with its blood and an attack button,
 * under a header with the player's rank and score. Nothing is stored here; rows and header read
 * the KingBossMod anew whenever the board calls them. Requests are therefore followed by
 * refresh(), once their answers have reached the module. An attack is a chain of 18502, then
 * 18503, then 18501, each sent from the answer before it, and the board's owner goes along with
 * every request.
 */
#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/rewards/awardBoxes.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/barbarianKingMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
#include "scene/activities/activityScreenParts.hpp"
#include "scene/activities/activityScreens.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::activities {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;
using namespace parts;

namespace {

// The king boss.

modules::KingBossMod& kingBoss() { return frame::mod<modules::KingBossMod>(); }

/// A row's title: the army's boss by his name ("KingBossScene_Txt_BossName" followed by his BossId), with the army's
/// number; a boss that the texts do not name is called by his army alone.
std::string armyTitle(std::int64_t pos, std::int64_t bossId, const std::vector<std::string>& bossNames) {
    // BossId counts from 1 while the names count from 0. With three names, id 3 takes
    // bossNames[2]; ids 0 and 4 fall back to the army's number. Without the test for less than 1,
    // id 0 would pass the size test and index before the first name.
    if (bossId < 1 || std::size_t(bossId) > bossNames.size())
        return langFill("KingBossScene_Txt_Position", {{"pos", pos}});
    return langFill("KingBossScene_Txt_ArmyBoss", {{"pos", pos}, {"name", bossNames[std::size_t(bossId - 1)]}});
}

std::vector<ListRow> kingBossRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* army = kingBoss().getData2("kingBossSceneData", "ArmyList");
    // Without an army list yet the board gets no rows; the answer to 18501 draws it again.
    if (!army || !army->is_array()) return rows;
    const auto bossNames = ui().client().dictionaries().langSeries("KingBossScene_Txt_BossName");
    std::int64_t pos = 0;
    for (const auto& e : army->get_array()) {
        // Counted before the entry is checked, so a skipped entry still uses up its number: in a
        // list of object, null, object the rows are armies 1 and 3. The same number goes out with
        // 18502, so it must stay the place in the list.
        ++pos;
        const auto* o = e.if_object();
        if (!o) continue;
        ListRow row{
            .picture = "assets/unpack/activity/icon/kingBoss.png",
            .title = armyTitle(pos, num(*o, "BossId"), bossNames),
            .text = langFill("KingBossScene_Txt_Blood", {{"have", num(*o, "CurBlood")}, {"need", num(*o, "MaxBlood")}}),
            .buttonText = text("KingBossScene_Btn_Attack")};
        row.onButton = [self, pos] {
            kingBoss().action18502(
                pos,
                {[self](const json::value&) {
                     kingBoss().action18503(
                         1, false, true,
                         {[self](const json::value& answer) {
                              // An answer that is no object is shown as damage 0.
                              const auto* a = answer.if_object();
                              toast(langFill("KingBossScene_Txt_Damage", {{"damage", a ? num(*a, "TotalDamage") : 0}}));
                              // The attack's answer keeps the dialog's state only; the armies' blood comes anew
                              // from the scene data.
                              kingBoss().action18501(false,
                                                     {[self](const json::value&) { refresh(self); }, self->owner()});
                              // Draws at once with what the module holds now; the 18501 callback
                              // draws a second time when the new blood is there.
                              refresh(self);
                          },
                          self->owner()});
                 },
                 self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

void kingBossHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(header,
                        langFill("ActivityScreen_Txt_RankScore", {{"rank", placeText(num(kingBoss().getData("Rank")))},
                                                                  {"score", num(kingBoss().getData("Score"))}}),
                        20, 26, 1001);
}

}  // namespace

Ref<ListBoard> newKingBossBoard(std::function<void()> onClose) {
    auto board = gameUI::gameUi::newListBoard({.title = text("KingBossScene_Title"),
                                               .rows = [](ListBoard& b, int) { return kingBossRows(b); },
                                               .header = kingBossHeader,
                                               .headerHeight = 70,
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kKingBossName;
    // The board must exist before this request, since the request needs its owner and the callback
    // needs the board. Without an activity nothing is asked.
    if (kingBoss().hasActivity())
        kingBoss().action18501(false, {[b = board](const json::value&) { refresh(b); }, board->owner()});
    return board;
}

}  // namespace ost::scene::activities
