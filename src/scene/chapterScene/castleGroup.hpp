#pragma once
// The castles of the chapter map, indexed by position: 1 to 5 the sections of the chapter, 6 the boss castle; in
// the tutorial's scripted battle 1 is the first castle and 2 the boss castle. The chapter map fills it and hands
// its markers their tap handlers; the attack dialog refreshes it after a one-key push.

#include <functional>
#include <optional>
#include <vector>

#include "frame/utils/backUtils.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/display/object.hpp"
#include "scene/chapterScene/castle.hpp"

namespace ost::scene::chapterScene {

/// The castles of a chapter as the campaign state gives them; in the scripted battle its two castles.
std::vector<CastleCfg> castleCfgs(modules::StageMod& stage, std::int64_t chapter);

class CastleGroup : public platform::Group {
public:
    explicit CastleGroup(platform::Stage& stage) : Group(stage) {}

    /// The markers, position 1 first.
    std::vector<platform::Ref<CastleMarker>> castle;

    /// The marker at a position counted from 1; nullptr outside the list.
    CastleMarker* at(std::int64_t position) const;
    /// Moves every marker whose state differs to the state stored now: from the scripted battle's records when
    /// `target` is below 0, else from the current chapter.
    void updateStatus(std::optional<int> target, bool noAnimation);
    /// After a one-key push: the castle of the current Section gets its tap handler; those before it are disabled.
    void updateCastleTouchEvent();
    /// Back key off and the screen blocked while the dust rises over the current castle; then `done`. The key stays
    /// off until `endFight` (the push's result takes it over) or until this group goes. A dust that goes before it
    /// settles (its castle removed) unblocks the screen, gives the key back and skips `done`.
    void showFightAnimation(std::function<void()> done);
    void endFight() { fightHold_.release(); }

private:
    frame::BackHold fightHold_;
};

}  // namespace ost::scene::chapterScene
