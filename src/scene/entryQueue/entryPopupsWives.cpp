// The plain show of newly unlocked beauties that the entry queue runs: one popup per beauty, in unlock order.

#include <memory>

#include "frame/client.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/court/beautyTables.hpp"
#include "modules/court/wivesMod.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

// All three heights are positions inside the popup's `otherBox`: the name and the note stand 230
// and 275 below the portrait's y of -60.
constexpr double kPortraitScale = 0.8, kPortraitY = -60, kNameY = 170, kNoteY = 215;

// An id without a row in the `TcBeauty` table gives an empty name, so the popup still opens, with
// its name line blank.
std::string beautyName(std::int64_t id) {
    const auto* row = frame::mod<session::DataMod>().findTcRow<modules::TcBeautyRow>("TcBeauty", {{"BeautyId", id}});
    return row ? row->Name : std::string();
}

/// Shows beauty `at` of `ids`, and on closing the next one; after the last, `listener`.
void showFrom(Ref<Group> holder, std::shared_ptr<const std::vector<std::int64_t>> ids, std::size_t at,
              std::function<void()> listener) {
    // A holder that is gone ends the run just as the end of the list does. Both ways reach
    // `listener`, so whoever waits for the popups goes on.
    auto* parent = holder.get();
    if (!parent || at >= ids->size()) {
        holder.remove();
        if (listener) listener();
        return;
    }
    const auto id = (*ids)[at];
    // The button must close its own box, but the box does not exist yet while its options are
    // written. The listener therefore captures this empty cell, which the last line of the
    // function fills.
    auto self = std::make_shared<Ref<gameUI::gameUi::PopupBox>>();
    // Closing the box leads to the next step. With two ids, step 0 shows the first, its closing
    // calls step 1 for the second, and step 2 equals the size, so the holder goes and `listener`
    // runs.
    auto box = gameUI::gameUi::createPopupBoxBg(
        {.parent = holder,
         .title = ui().langFile("EntryPopups_WivesUnlock_Title"),
         .btnText = ui().langFile("EntryPopups_WivesUnlock_Ok"),
         .btnListener =
             [self] {
                 if (auto* p = self->get()) p->onClose();
             },
         .closeListener = [holder, ids, at, listener] { showFrom(holder, ids, at + 1, listener); }});
    // Without a portrait the popup keeps its title, name and note.
    if (auto portrait = gameUI::gameUi::draw_wives({.wivesId = id, .imgScale = kPortraitScale, .drawType = "half"})) {
        box->otherBox->insert(portrait.lock());
        portrait->y = kPortraitY;
    }
    auto content = Ref<Group>(box->otherBox);
    toolkit::txtWgt::newStrokeText({.parent = content, .text = beautyName(id), .y = kNameY, .fontSize = 32});
    toolkit::txtWgt::newText({.parent = content,
                              .text = ui().langFile("EntryPopups_WivesUnlock_Note"),
                              .y = kNoteY,
                              .fontSize = 24,
                              .color = 1003});
    *self = box;
}

}  // namespace

// Returns the holder of the running popups, or null when there is nothing to show; in that case
// `listener` has already run by the time the caller gets the result.
Ref<Group> wivesUnlock(Group& parent, std::function<void()> listener) {
    // The popups share this one list, made at the start, so a change to the module's own list
    // while a popup is open does not shift the index.
    auto ids = std::make_shared<const std::vector<std::int64_t>>(frame::mod<modules::WivesMod>().getUnlockWives());
    if (ids->empty()) {
        if (listener) listener();
        return nullptr;
    }
    auto holder = platform::create<Group>(platform::Parent(parent));
    holder->name = "wivesUnlock";
    showFrom(holder, ids, 0, std::move(listener));
    return holder;
}

}  // namespace ost::scene::placeMap
