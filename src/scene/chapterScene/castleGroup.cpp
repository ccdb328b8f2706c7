/*
 * Brings the castle markers in line with the campaign state and plays the fight effect on the
 * castle of the current section. Positions count from 1 in the campaign's Section and in at, but
 * from 0 in the castle list itself. showFightAnimation puts up a mask that comes down when the
 * effect ends or is destroyed, whichever happens first.
 */
#include "scene/chapterScene/castleGroup.hpp"

#include <memory>
#include <utility>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

std::vector<CastleCfg> castleCfgs(modules::StageMod& stage, std::int64_t chapter) {
    std::vector<CastleCfg> out;
    for (const auto& c : stage.getCastleImgCfg(chapter))
        out.push_back({.cid = c.cid, .name = c.name, .status = c.status, .sId = c.sId});
    return out;
}

CastleMarker* CastleGroup::at(std::int64_t position) const {
    if (position < 1 || position > std::int64_t(castle.size())) return nullptr;
    return castle[std::size_t(position - 1)].get();
}

void CastleGroup::updateStatus(std::optional<int> target, bool noAnimation) {
    auto& stage = frame::mod<modules::StageMod>();
    std::vector<CastleCfg> states;
    // A negative target stands for the scripted battle, whose castles come from guide records 1
    // and 2 instead of the chapter.
    if (target && *target < 0) {
        for (int i = 1; i <= 2; ++i)
            if (const auto* g = stage.getGuideData(i)) states.push_back({.cid = g->cid, .status = g->status});
    } else {
        states = castleCfgs(stage, stage.getStageData().Chapter);
    }
    for (std::size_t i = 0; i < states.size() && i < castle.size(); ++i) {
        auto* marker = castle[i].get();
        if (marker && marker->status != states[i].status) marker->updateStatus(states[i].status, noAnimation);
    }
}

void CastleGroup::updateCastleTouchEvent() {
    const auto section = frame::mod<modules::StageMod>().getStageData().Section;
    for (std::int64_t k = 1; k <= std::int64_t(castle.size()); ++k) {
        auto* marker = at(k);
        if (!marker) continue;
        if (k == section && marker->addTouchListener) marker->addTouchListener();
        if (k < section) marker->enabled = false;
    }
}

void CastleGroup::showFightAnimation(std::function<void()> done) {
    toolkit::ui().back().holdBack(fightHold_, *this);
    auto& root = frame::globalGroup();
    root.show_mask();
    auto* marker = at(frame::mod<modules::StageMod>().getStageData().Section);
    auto settled = std::make_shared<bool>(false);
    auto finish = [settled, done = std::move(done)] {
        // finish and the finalize handler share settled, so the mask is taken down once, by
        // whichever comes first.
        if (std::exchange(*settled, true)) return;
        frame::globalGroup().hide_mask();
        if (done) done();
    };
    auto dust = marker ? gameUI::gameUi::playSprite(*marker, "dust2", 1, 1) : platform::Ref<platform::Object>();
    auto* sprite = dynamic_cast<toolkit::FrameSprite*>(dust.get());
    // With no marker or no sprite nothing would ever complete, so the fight is finished at once
    // and done still runs.
    if (!sprite) return finish();
    sprite->onComplete = [finish](const platform::SpriteEvent&) { finish(); };
    // Covers an effect destroyed before its end: the mask goes, endFight is called if the group
    // still lives, and done is not run.
    sprite->onFinalize([settled, self = gameUI::gameUi::selfOf(*this)] {
        if (std::exchange(*settled, true)) return;
        if (auto* client = frame::Client::current()) client->globalGroup().hide_mask();
        if (auto* castles = self.get()) castles->endFight();
    });
}

}  // namespace ost::scene::chapterScene
