#pragma once
// The boss duel's inner parts, shared by its files: the fixed places of the field, the few lookups every step makes,
// and the choreography, whose steps each hand on to the next. Only the duel's own files include this.

#include <functional>
#include <string>
#include <string_view>

#include "frame/tools/translate.hpp"
#include "scene/chapterScene/bossDuel.hpp"

namespace ost::toolkit {
class FrameSprite;
}

namespace ost::scene::chapterScene {

namespace duel {

inline constexpr Vec2 kOwnBlocks[2] = {{91, 606}, {345, 780}};
inline constexpr Vec2 kEnemyBlocks[2] = {{397, 377}, {625, 519}};
inline constexpr Vec2 kBossEntry{823, 305}, kBossPost{568, 455}, kBossCharge{402, 561};
inline constexpr Vec2 kOwnEntry{-76, 937}, kOwnPost{197, 756}, kOwnCharge{336, 611}, kOwnRetreat{-76, 856};
inline constexpr double kHintY = 520, kHintScale = 2.3, kHintRepeatMs = 2000;
inline constexpr double kMarchDx = 6.928, kMarchDy = 4;
inline constexpr const char* kStretch = "btnStretch";
inline constexpr const char* kShrink = "btnShrink";
inline constexpr const char* kBlood = "bloodTransition";

modules::StageMod& campaign();
/// A dictionary text with its #placeholders# filled.
std::string fill(std::string_view key, const frame::TextArgs& args);
void showGuide(const std::string& chain, std::int64_t step);
/// The kind of the player's guide status ("stage", "stage2", ...).
std::string statusKind();
/// The head of the boss minister list, which the duel shows next; null when the list is empty.
const modules::BattleMinister* firstMinister();
const modules::BattleMinister* ministerById(std::int64_t id);
toolkit::FrameSprite* frameSprite(const platform::Ref<platform::Object>& o);
/// Plays the one-shot sprite `name` in `parent` at `at`.
platform::Ref<platform::Object> playAt(platform::Group& parent, const std::string& name, Vec2 at, double scale = 1);
platform::Ref<BossDuel> selfOf(BossDuel& d);

}  // namespace duel

// The duel's choreography: generals, hint, blow, banner, charge and result, each step handing on to the next.
struct DuelChoreography {
    // The generals (bossDuelFigures.cpp).
    static void bothArmiesStand(BossDuel& d, const std::function<void()>& done);
    static platform::Ref<DuelGeneral> newGeneral(BossDuel& d, bool boss, Vec2 at);
    static void setHead(DuelGeneral& g, platform::Ref<platform::Object> portrait, double x);
    static void createBossGeneral(BossDuel& d);
    static void changeMiniterHead(DuelGeneral& g, const modules::BattleMinister* m);
    static platform::Ref<DuelGeneral> createMyGeneral(BossDuel& d, bool isReplacement, std::function<void()> onArrive,
                                                      const modules::BattleMinister* shown);
    static void quit(BossDuel& d, const platform::Ref<DuelGeneral>& g, std::function<void()> onDone,
                     std::function<void()> onStart);

    // Arrival, the back key and the hint (bossDuel.cpp).
    static void arrivalCheck(BossDuel& d);
    static void offerButtons(BossDuel& d);
    static void registerClose(BossDuel& d);
    static void startHint(BossDuel& d);
    static void cancelHints(BossDuel& d);

    // The blow (bossDuelBlow.cpp).
    static void blowAnswered(BossDuel& d);
    static void guideBlow(BossDuel& d);
    static void skillBanner(BossDuel& d);
    static void charge(BossDuel& d);
    static void clash(BossDuel& d, const platform::Ref<DuelGeneral>& own, const platform::Ref<DuelGeneral>& boss);
    static int blowResult();
    static void result(BossDuel& d);
    static void soldiers(BossDuel& d, int side, const std::string& status);
    static void won(BossDuel& d);
    static void showWin(BossDuel& d);
    static void failed(BossDuel& d);
    static void nextGeneral(BossDuel& d, const platform::Ref<DuelGeneral>& own);

    // The chooser behind the shown minister's head (bossDuelBars.cpp).
    static void openChooser(BossDuel& d);
    static void choose(BossDuel& d, const modules::BattleMinister& record);
};

}  // namespace ost::scene::chapterScene
