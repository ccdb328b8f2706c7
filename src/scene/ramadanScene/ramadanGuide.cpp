/*
 * Decides which festival guide may start and remembers on the device which have been shown. The
 * flags sit in one archive object, with a key for each part. The festival's own guide comes first:
 * a story, then records that chain through their listeners, then the guide of the open place. The
 * other guides are single records, apart from the kitchen's, which its screen moves on step by
 * step.
 */
#include "scene/ramadanScene/ramadanGuide.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/story.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::scene::ramadanScene {

using gameUI::gameUi::ListBoard;
using modules::RamadanMod;
using platform::Ref;

namespace {

constexpr const char* kArchiveKey = "ramadanGuide";
constexpr const char* kSceneChain = "ramadanSceneGuide";
// The festival chain's parts after its story: each a tap record closed by an end record.
constexpr std::int64_t kSceneParts[] = {2, 4, 6, 8, 10};

// A missing archive, a value that is no object, a missing key and an integer 0 all count as not
// shown; anything else stored, such as 1 or true, counts as shown.
bool shown(const char* part) {
    const auto* flags = frame::mod<session::ArchiveMod>().getLocalDataBykey(kArchiveKey);
    const auto* o = flags ? flags->if_object() : nullptr;
    const auto* v = o ? o->if_contains(part) : nullptr;
    return v && !(v->is_int64() && v->get_int64() == 0);
}

void markShown(const char* part) {
    auto& archive = frame::mod<session::ArchiveMod>();
    const auto* held = archive.getLocalDataBykey(kArchiveKey);
    // Works on a copy of the whole object, so that setting one part keeps the others; a held value
    // of another type is replaced.
    json::object flags = held && held->is_object() ? held->get_object() : json::object{};
    flags[part] = 1;
    archive.set(kArchiveKey, std::move(flags));
    archive.save();
}

const char* placePart(int place) { return place == RamadanMod::kFarm ? "farm" : "hall"; }
const char* placeChain(int place) { return place == RamadanMod::kFarm ? "farmDialogGuide" : "morningHallDialogGuide"; }

// Marks the part before the guide appears, so a refresh meanwhile cannot start it twice. When
// another guide layer is up it returns unmarked, and a later call may still show it.
void onceGuide(const Ref<ListBoard>& board, const char* part, const char* chain) {
    if (!board.get() || shown(part) || gameUI::guide::hasLayer()) return;
    markShown(part);
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = chain, .step = 1, .listener = [] {}});
}

void placeGuide(const Ref<ListBoard>& board, int place) { onceGuide(board, placePart(place), placeChain(place)); }

// Shows one record and calls itself for the next from the listener: parts 0 to 4 show records 2,
// 4, 6, 8 and 10, and part 5 marks the scene and goes on to the place. Left halfway, the scene
// stays unmarked and is offered again.
void scenePart(const Ref<ListBoard>& board, std::size_t part, int place) {
    if (part >= std::size(kSceneParts)) {
        markShown("scene");
        return placeGuide(board, place);
    }
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide,
                                .stepName = kSceneChain,
                                .step = kSceneParts[part],
                                .listener = [board, part, place] { scenePart(board, part + 1, place); }});
}

}  // namespace

void ramadanGuide(const Ref<ListBoard>& board, int place) {
    auto* b = board.get();
    if (!b) return;
    if (shown("scene")) return placeGuide(board, place);
    auto* chain = frame::mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kOtherGuide, kSceneChain);
    if (!chain || chain->empty() || !chain->front().story || gameUI::guide::hasLayer()) return;
    // The story's first line asks: going on runs the chain's parts, declining ends the guide.
    auto& root = frame::Client::current()->globalGroup();
    // Set before the story starts, so that it is in place when the first line is answered.
    root.nextGuideListener = Callback<>([board, place] { scenePart(board, 0, place); }, b->owner());
    // This listener only marks the scene; the place's guide is left for a later call.
    gameUI::story::story().new_({.dialogConfig = chain->front().story->dialogConfig,
                                 .configNum = chain->front().story->configNum,
                                 .listener = Callback<>([] { markShown("scene"); }, b->owner())});
}

void markGuidesShown() {
    // Holds every key the guides above test; a new guide's key must be added here too.
    for (const char* part : {"scene", "farm", "hall", "tent", "market", "cook"}) markShown(part);
}

void tentGuide(const Ref<ListBoard>& board) { onceGuide(board, "tent", "tentDialogGuide"); }
void marketGuide(const Ref<ListBoard>& board) { onceGuide(board, "market", "ramadanMarketGuide"); }

void cookGuide(const Ref<ListBoard>& board, CookStep step) {
    constexpr const char* kChain = "cookDialogGuide";
    if (!board.get()) return;
    // `cook` starts the guide only when the chain is not on screen, otherwise it is the second
    // step of a running one. `done` never starts it.
    const bool starts = step == CookStep::menu || (step == CookStep::cook && !gameUI::guide::isShowing(kChain));
    if (starts) {
        if (shown("cook") || gameUI::guide::hasLayer()) return;
        markShown("cook");
    } else if (!gameUI::guide::isShowing(kChain)) {
        return;
    }
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide,
                                .stepName = kChain,
                                .step = static_cast<std::int64_t>(step),
                                .listener = [] {}});
}

}  // namespace ost::scene::ramadanScene
