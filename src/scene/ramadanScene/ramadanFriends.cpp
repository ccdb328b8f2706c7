/*
 * Builds the market's friend picker as a list board whose rows are made anew from the diplomacy
 * module at each refresh. The board opens with the friends already held, and the answer to the
 * request sent on opening refreshes it. A tap on a row removes the picker and passes the choice to
 * the caller's function.
 */
#include "scene/ramadanScene/ramadanFriends.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/ramadanScene/ramadanParts.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::ramadanScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::DiplomacyMod;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr double kHeadScale = 0.8;

DiplomacyMod& friends() { return frame::mod<DiplomacyMod>(); }

std::vector<ListRow> friendRows(ListBoard& board, const std::function<void(const MarketFriend&)>& chosen) {
    auto self = board.self();
    // Makes a row's handler with its own copies of the choice and the callback, as the list it
    // came from is gone by the tap. The picker is removed before `chosen` runs.
    const auto pick = [self, chosen](const MarketFriend& picked) {
        return [self, chosen, picked] {
            if (auto* b = self.get()) b->removeSelf();
            if (chosen) chosen(picked);
        };
    };
    const auto list = friends().getFriendList();
    std::vector<ListRow> rows;
    // This row is there even with no friends, so the notice about having none is put in its text.
    ListRow everyone{.picture = kIcon,
                     .title = text("RamadanMarket_Btn_ToAll"),
                     .text = list.empty() ? text("RamadanMarket_Txt_NoFriends") : std::string(),
                     .buttonText = text("RamadanMarket_Btn_Choose")};
    // An empty `rid` and name stand for everyone.
    everyone.onButton = pick({});
    rows.push_back(std::move(everyone));
    for (const auto& f : list) {
        ListRow row{.title = f.name,
                    .text = langFill("RamadanMarket_Txt_FriendLevel", {{"lv", f.lv}}),
                    .buttonText = text("RamadanMarket_Btn_Choose")};
        // Copies the friend's fields, since the function may run after `list` has gone.
        row.face = [avatar = f.avatar, lv = f.lv, frames = f.avatarList] {
            auto head = chatScene::playerHead(avatar, lv, frames);
            if (head) head->xScale = head->yScale = kHeadScale;
            return head;
        };
        row.onButton = pick({.rid = f.rid, .name = f.name});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// An empty `rid` means everyone and so matches no friend, giving an empty name.
std::string friendName(const std::string& rid) {
    for (const auto& f : friends().getFriendList())
        if (!rid.empty() && f.rid == rid) return f.name;
    return {};
}

Ref<ListBoard> openFriendPicker(const Ref<ListBoard>& host, std::function<void(const MarketFriend&)> chosen) {
    auto board = gameUI::gameUi::newListBoard({.title = text("RamadanMarket_Title_Friends"),
                                               .rows = [chosen](ListBoard& b, int) { return friendRows(b, chosen); },
                                               .emptyText = text("RamadanMarket_Txt_NoFriends")});
    // With the host gone the board is still returned, but is not inserted.
    if (auto* parent = host.get()) gameUI::gameUi::insertListBoard(*parent, board);
    if (auto* b = board.get()) friends().action18120(b->refresher());
    return board;
}

}  // namespace ost::scene::ramadanScene
