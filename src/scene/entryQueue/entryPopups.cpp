#include "scene/entryQueue/entryPopups.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/guide/guide.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/notices/noticeSteps.hpp"
#include "scene/registries/entrySteps.hpp"
#include "scene/unlock/unlockAnnounce.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using toolkit::ui;
using Next = std::function<void()>;
using Step = frame::Queue::Step;

namespace {

constexpr int kNoviceGuide = 9;
// The map's x for the minister chain; mirrored, the map's x counts from its other end (as for the wives' guide).
constexpr double kMinisterGuideMapX = -400, kMinisterGuideMapXMirrored = 1060;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }

const EntryPopupHooks& hooks() {
    static const EntryPopupHooks kNone;
    const auto* lent = ui().client().provided<EntryPopupHooks>();
    return lent ? *lent : kNone;
}

platform::Ref<Group> selfRef(Group& g) {
    return platform::Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this()));
}

void noviceGuide(const std::string& chain, std::int64_t step) {
    gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = chain, .step = step});
}

// The novice status, as the role's `LastStatus` gives it.
std::string statusName() { return role().getStatus().first; }

bool isNovice() { return !role().judgeIsGuided(kNoviceGuide) && statusName() != "over" && role().number("Lv") == 1; }

}  // namespace

void lockMap(Group& scene, bool locked) {
    auto& state = scene.state<EntryPopupState>();
    state.isNotEnable = locked;
    if (state.mainGroup) toolkit::moveMapState(*state.mainGroup).isNotEnable = locked;
}

void moveMap(Group& scene, double x) {
    auto& state = scene.state<EntryPopupState>();
    state.mapX = x;
    if (!state.mainGroup) return;
    if (const auto& moveToPos = toolkit::moveMapState(*state.mainGroup).moveToPos) moveToPos(x);
}

namespace {

Step storyStep(platform::Ref<Group> scene) {
    return [scene](Next next) {
        const auto& h = hooks();
        if (statusName() != "story" || !h.story) return next();
        h.story("TcStoryInterlude", 1, [scene] {
            role().action10018("collectGuide", 0,
                               {[scene] {
                                    noviceGuide("collectGuide", 0);
                                    if (auto* s = scene.get()) lockMap(*s);
                                },
                                scene->owner()});
        });
    };
}

Step noviceGuideStep(platform::Ref<Group> scene) {
    return [scene](Next next) {
        const auto& h = hooks();
        const auto [name, step] = role().getStatus();
        const bool applies = h.isNoviceChain && h.isNoviceChain(name) && name != "upLv" && name != "over";
        auto* s = scene.get();
        if (!applies || !s) return next();
        if (name == "minister") moveMap(*s, ui().isReverse() ? kMinisterGuideMapXMirrored : kMinisterGuideMapX);
        noviceGuide(name, step > 0 ? 1 : 0);
        lockMap(*s);
    };
}

// What the queue does once the board that holds it has gone. Closed (its flag cleared), the queue goes on through
// `goOn` (a board that the queue built has already gone on through its close listener). Taken away with its flag
// still set (the Go of a guide hint), the run ends there: the next arrival on the map starts the list again and
// builds the board anew, and the steps after it wait until that board closes.
void whenBoardGoes(Group& board, platform::Ref<Group> scene, std::uint64_t hold, Next goOn) {
    // A close button runs its listener (which clears the flag) before it removes the board. The session's main
    // tasks own the check, so a board freed after the session has gone does nothing.
    auto& tasks = frame::mod<modules::MainTaskMod>();
    board.onFinalize(Callback<>(
        [scene, hold, goOn = std::move(goOn), &tasks] {
            auto* map = scene.get();
            if (!map) return;  // the map went with it
            auto& state = map->state<EntryPopupState>();
            if (state.boardHold != hold) return;  // a start skipped it, or a later board holds the queue
            if (tasks.getIsDialogCreate()) return state.popQueue.reset();
            if (goOn) frame::reLib().delayedCall(0, goOn, {.owner = map->owner()});  // once the removal is over
        },
        tasks.owner()));
}

Step mainTaskStep(platform::Ref<Group> scene) {
    return [scene](Next next) {
        auto* s = scene.get();
        if (!s || !frame::mod<modules::MainTaskMod>().getIsDialogCreate()) return next();
        auto& state = s->state<EntryPopupState>();
        const auto hold = ++state.boardHold;
        if (auto* board = state.gMainTaskDialog.group.get(); board && state.gMainTaskDialog.update) {
            // The board is still there: it is brought up to date and holds the queue while it stands (or until a
            // start skips it).
            state.gMainTaskDialog.update();
            whenBoardGoes(*board, scene, hold, next);
            return;
        }
        if (const auto& make = hooks().createTaskBoard)
            state.gMainTaskDialog = make(*s, next);
        else
            mainTaskDialog::createTaskBoard(*s, next);  // which keeps itself as the state's board
        if (auto* board = state.gMainTaskDialog.group.get()) whenBoardGoes(*board, scene, hold, {});
    };
}

Step ministerUnlockStep(platform::Ref<Group> scene) {
    return [scene](Next next) {
        const auto shown = frame::mod<modules::MinisterMod>().newUnLock_returnId().second;
        const auto& h = hooks();
        auto* s = scene.get();
        if (shown.empty() || !h.unLockMinisterAnimation || !s) return next();
        h.unLockMinisterAnimation(*s, shown, next);
    };
}

Step wivesUnlockStep(platform::Ref<Group> scene) {
    return [scene](Next next) {
        if (auto* s = scene.get()) return (void)wivesUnlock(*s, next);
        next();
    };
}

Step antiAddictionStep() {
    return [](Next next) {
        const auto& h = hooks();
        auto& state = ui().client().lasting<AntiAddictState>();
        if (h.isYoung && h.isYoung() && !state.antiAddictPop && h.antiAddiction) {
            if (auto root = ui().client().globalGroup().group()) state.antiAddictPop = h.antiAddiction(*root);
        }
        next();
    };
}

}  // namespace

void runPopQueue(Group& scene, PopQueueOptions options) {
    auto& state = scene.state<EntryPopupState>();
    if (state.popQueue && state.popQueue->size() > 0) {
        // A run is still under way: only a start that asks for it drops the step that holds it.
        if (options.isSkip) {
            ++state.boardHold;
            state.popQueue->skip();
        }
        return;
    }
    state.popQueue = frame::tableUtils::newQueue();
    auto& queue = *state.popQueue;
    const auto self = selfRef(scene);
    const auto& steps = frame::registered<EntrySteps>(ui().client());
    // The level-up guide closes the novice steps and opens the ordinary ones: the chain that leads to the first
    // promotion starts on any arrival once it is due.
    if (isNovice()) {
        queue.add(storyStep(self));
        queue.add(noviceGuideStep(self));
        queue.add(levelUpGuideStep());
        steps.addTo(queue, EntryPhase::Novice, self, options.isLogin);
    } else {
        // Arriving from the login road first shows the notices of the login, once.
        if (options.isLogin) noticeSteps::addAll(queue, self);
        queue.add(levelUpGuideStep());
        queue.add(mainTaskStep(self));
        queue.add(ministerUnlockStep(self));
        queue.add(wivesUnlockStep(self));
        queue.add(antiAddictionStep());
        queue.add(visitUnlockStep(self));
        steps.addTo(queue, EntryPhase::Ordinary, self, options.isLogin);
    }
    queue.pop();
}

}  // namespace ost::scene::placeMap
