/*
 * Plays single story dialogues inside the catalogue's full-screen group. The samples go through
 * play, which hands the story player a table, an entry in it and the line to start from. Those
 * whose dialogue only dims what is below it paint the court first, as without it there would be
 * nothing to dim.
 */
#include "gameUI/samples/storySamples.hpp"

#include "frame/reLib.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/story/story.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// The court behind a dialogue that only dims what stands below it.
void ground(Group& screen) {
    auto bg = frame::newImage(platform::Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    gameUi::adaptImg(*bg, ui().SCREEN_H());
}

// entry and index pick the dialogue and its starting line, the first unless told otherwise. The
// group is passed as parent so that the story stays inside the sample.
void play(Group& screen, std::string_view table, std::int64_t entry, std::int64_t index = 1) {
    story::story().new_(
        {.dialogConfig = std::string(table), .configNum = entry, .index = index, .parent = self(screen)});
}

void opening(Group& screen) { play(screen, story::kStoryInterlude, 1); }
void bossSection(Group& screen) {
    ground(screen);
    play(screen, story::kSectionInterlude, 6);
}
void rating(Group& screen) { play(screen, story::kOtherInterlude, 5); }
void ratingReward(Group& screen) { play(screen, story::kOtherInterlude, 5, 3); }
void feast(Group& screen) {
    ground(screen);
    play(screen, story::kOtherInterlude, 14);
}
void gardenMeeting(Group& screen) { play(screen, story::kOtherInterlude, 9, 3); }
void flowerStreet(Group& screen) { play(screen, story::kVisitPlot, 1); }

}  // namespace

const std::vector<toolkit::samples::Sample>& storySamples() {
    // The story layer mirrors itself in right-to-left languages.
    static const std::vector<toolkit::samples::Sample> list{{"story.opening", opening},
                                                            {"story.bossSection", bossSection},
                                                            {"story.rating", rating},
                                                            {"story.ratingReward", ratingReward},
                                                            {"story.feast", feast},
                                                            {"story.gardenMeeting", gardenMeeting},
                                                            {"story.flowerStreet", flowerStreet}};
    // The list is static, so the reference outlives the call.
    return list;
}

}  // namespace ost::gameUI::samples
