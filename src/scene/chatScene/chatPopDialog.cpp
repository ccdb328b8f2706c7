/*
 * Builds the mute pop-up as a list board whose rows come from a callback. Each call of it reads
 * the open channels and their stored shields anew, so the rows keep no state beyond what their
 * buttons captured.
 */
#include "scene/chatScene/chatPopDialog.hpp"

#include "frame/client.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/chatRecords.hpp"
#include "session/archive/archiveMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene::chatPopDialog {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::ChatMod;
using platform::Ref;
using toolkit::ui;

namespace {

// Any letter not tested here gets the World label; of those that shieldChannels gives, that is
// "c".
std::string labelOf(const std::string& channel) {
    if (channel == "a") return ui().langFile("ChatScene_ChatDialog_TabText_Alliance");
    if (channel == "g") return ui().langFile("ChatScene_ChatDialog_TabText_Cross");
    if (channel == "w") return ui().langFile("ChatScene_ChatDialog_TabText_CrossWar");
    return ui().langFile("ChatScene_ChatDialog_TabText_World");
}

std::vector<ListRow> rows(ListBoard& board, const std::function<void(const std::string&)>& listener) {
    std::vector<ListRow> out;
    auto& chat = frame::mod<ChatMod>();
    for (const auto& channel : shieldChannels()) {
        const std::string key(modules::social::shieldKeyOfChannel(channel));
        // Only a stored 1 counts as muted; any other value reads as shown.
        const bool muted = chat.getChatShieldByType(key) == 1;
        ListRow row;
        row.title = labelOf(channel);
        row.text = ui().langFile(muted ? "ChatScene_ShieldDialog_Text_Muted" : "ChatScene_ShieldDialog_Text_Shown");
        row.buttonText = ui().langFile(muted ? "ChatScene_ShieldDialog_Btn_Show" : "ChatScene_ShieldDialog_Btn_Mute");
        // `muted` is the state when the row was built, so a press stores the opposite of what the
        // row displays: 0 from a muted row, 1 from a shown one.
        row.onButton = [self = board.self(), listener, key, channel, muted] {
            frame::mod<ChatMod>().setChatShieldByType(key, muted ? 0 : 1);
            frame::mod<session::ArchiveMod>().save();
            if (listener) listener(channel);
            // The listener runs first and may close the board, so the reference is checked only
            // now.
            if (auto* b = self.get()) b->refresh();
        };
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

std::vector<std::string> shieldChannels() {
    std::vector<std::string> out{"c", "a"};
    // State 1 adds "g", 2 adds "w", 3 adds both; any other leaves just "c" and "a".
    const int cross = frame::mod<ChatMod>().getCrossState();
    if (cross == 1 || cross == 3) out.push_back("g");
    if (cross == 2 || cross == 3) out.push_back("w");
    return out;
}

Ref<ListBoard> shieldPopDialog(ShieldPopOptions options) {
    auto listener = std::move(options.listener);
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("ChatScene_ShieldDialog_Title"),
                                               .rows = [listener](ListBoard& b, int) { return rows(b, listener); },
                                               .onClose = std::move(options.closeListener)});
    board->name = "shieldPopDialog";
    // With the parent gone, the board is still returned, but not inserted.
    if (auto* parent = options.parent.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

}  // namespace ost::scene::chatScene::chatPopDialog
