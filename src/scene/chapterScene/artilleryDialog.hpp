#pragma once
// The artillery board: the current and the next level of the campaign's siege gun with the share of enemies one
// shot kills, the silver invested into the current level, and the investing of more (10206), whose upgrade attempts
// the board replays one after another.
//
// What callers may rely on:
// - `cannonDialog::new_()` builds the board; the caller inserts it, or `insertInto` does, which keeps the board's own
//   right-to-left mirroring inside a host that shows mirrored already (the chapter map's view). The board removes
//   itself when it closes, and closing cancels the attempt replays still pending.
// - At the top level the invest button stays grey for good.

#include <vector>

#include "modules/campaign/stageMod.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::scene::chapterScene {

class CannonDialog : public platform::Group {
public:
    static constexpr const char* kName = "scene.chapterScene.cannonDialog";
    explicit CannonDialog(platform::Stage& stage) : Group(stage) {}

    /// Shows `data`'s invested silver against `row`'s need.
    void progressMove(const modules::CannonData& data, const modules::TcArtilleryCfgRow& row);
    /// Refreshes the texts for `data` and `row`; after an exchange (`answer`) replays its attempts.
    void upgrade(bool isFirst, const modules::CannonData& data, const modules::TcArtilleryCfgRow& row,
                 const modules::ArtilleryAnswer* answer = nullptr);
    /// The invest button: the amount popup, or the silver shortage strip.
    void invest();
    void close();

    std::vector<platform::TimerHandle> pgradeTip;
    platform::Ref<toolkit::myWidget::ProgressBar> progress;
    platform::Ref<platform::Group> nameCompo;
    platform::Ref<platform::Text> curLv, nextLv, curEffect, nextEffect, attackLabel, success;
    platform::Ref<platform::Image> arrow, silverIcon;
    platform::Ref<toolkit::myUi::OutlineText> amount;
    platform::Ref<toolkit::myWidget::Button> btnPromote;
    double lineY = 0;

private:
    void playAttempt(int kind, std::int64_t oldLv, std::int64_t newLv);
    void placeSilverIcon();
};

namespace cannonDialog {
platform::Ref<CannonDialog> new_();
/// Builds the board into `host`, reading as written there in a right-to-left language too.
platform::Ref<CannonDialog> insertInto(platform::Group& host);
/// The row of level `lv` in `TcArtilleryCfg`; nullopt past the last level.
std::optional<modules::TcArtilleryCfgRow> levelRow(std::int64_t lv);
/// An effect as a percentage: Effect x 100 in its shortest form (0.005 gives "0.5").
std::string percentText(double effect);
/// {maximum, minimum} of an investment with `held` silver and `remaining` still missing to the last level.
std::pair<std::int64_t, std::int64_t> investBounds(std::int64_t held, std::optional<std::int64_t> remaining);
}  // namespace cannonDialog

}  // namespace ost::scene::chapterScene
