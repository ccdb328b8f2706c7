/*
 * Builds a three-tab board whose rows rowsOf draws from the court modules, each row previewing its
 * card through cardText. A press on a row runs post, which checks the time since the last share
 * and then sends the kind and id through ChatMod. One ShareState is held jointly by the row
 * buttons, the answer handler and the close handler. Its shared flag tells a picker that closes
 * after a share from one that was dismissed.
 */
#include "scene/chatScene/shareDialog.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "scene/chatScene/chatDialogParts.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::ChatMsg;
using namespace dialogParts;

namespace {

// Held by shared_ptr because the buttons and the pending answer still use the options after
// shareDialog has returned.
struct ShareState {
    ShareDialogOptions options;
    bool shared = false;
};

/// What the card of a share will read, as the chat draws it.
std::string cardText(std::int64_t type, std::int64_t id, const std::string& childName) {
    // This message is a local one for the preview and carries nothing but ext. A child's name has
    // to be put in, while a minister or wife is given by id alone.
    ChatMsg card;
    json::object ext{{"Type", type}, {"ShareId", id}};
    if (type == kShareChild) ext["ChildName"] = childName;
    card.ext = ext;
    return frame::mod<DiplomacyMod>().previewText(card);
}

void post(const Ref<ListBoard>& board, const std::shared_ptr<ShareState>& s, std::int64_t type, std::int64_t id) {
    auto* b = board.get();
    if (!b) return;
    auto& chat = frame::mod<ChatMod>();
    if (const auto last = chat.getLastShareTime()) {
        const auto left = *last + ChatMod::kShareGap - chat.now();
        if (left > 0) {
            // Rounds the seconds left up to whole minutes: 61 gives (61 + 59) / 60 = 2 and 1 gives
            // 1, so the prompt cannot say 0. The return that follows applies even when no prompt
            // hook is set.
            if (const auto& p = session::sessionHooks(ui().client()).prompt)
                p(fill("ChatScene_ShareDialog_Prompt_Wait", frame::TextArg(std::to_string((left + 59) / 60))));
            return;
        }
    }
    // Stays unset when the channel has no messages, since back() must not be called on an empty
    // vector.
    std::optional<std::string> time;
    if (!s->options.data.empty()) time = s->options.data.back().Time;
    chat.action12306(id, s->options.channel, type, time,
                     {[board, s](const modules::social::ChatSendAnswer& answer) {
                          // Set before the board is removed, because the close handler reads it to
                          // decide whether closeListener runs.
                          s->shared = true;
                          if (s->options.callBackFunc) s->options.callBackFunc(answer);
                          board.remove();
                      },
                      b->owner()});
}

std::vector<ListRow> rowsOf(ListBoard& board, const std::shared_ptr<ShareState>& s, int tab) {
    std::vector<ListRow> rows;
    const auto self = board.self();
    const auto add = [&](std::int64_t type, std::int64_t id, const std::string& title, std::string childName = {}) {
        ListRow row{.title = title,
                    .text = cardText(type, id, childName),
                    .buttonText = ui().langFile("ChatScene_ShareDialog_Btn_Share")};
        // The press comes after rowsOf has returned, so the handler copies what it needs; the
        // board reference and the locals of this call must not be captured by reference.
        row.onButton = [self, s, type, id] { post(self, s, type, id); };
        rows.push_back(std::move(row));
    };
    // Tabs count from 1 in the order of the titles given in shareDialog. A number other than 1 or
    // 2 lists the children.
    if (tab == 1) {
        auto& ministers = frame::mod<modules::MinisterMod>();
        for (const auto& m : ministers.get_minister_UnLock()) {
            const auto& settings = ministers.get_setting_info();
            // A minister without a settings row is still listed and can be shared, with the id
            // standing in for the name.
            const auto it = settings.find(m.CounsellorId);
            add(kShareMinister, m.CounsellorId,
                it == settings.end() ? std::to_string(m.CounsellorId) : it->second.Name);
        }
    } else if (tab == 2) {
        auto& wives = frame::mod<modules::WivesMod>();
        for (const auto* w : wives.get_wives_unlock()) {
            if (!w) continue;
            const auto* row = wives.get_wives_setting(w->BeautyId);
            add(kShareWife, w->BeautyId, row ? row->Name : std::to_string(w->BeautyId));
        }
    } else {
        for (const auto& [id, child] : frame::mod<modules::ChildrenMod>().getAllChildren()) {
            const std::string name = child.Nickname.value_or("");
            if (name.empty()) continue;  // an unnamed child has nothing to show yet
            add(kShareChild, child.ChildId, name, name);
        }
    }
    return rows;
}

}  // namespace

Ref<ListBoard> shareDialog(ShareDialogOptions options) {
    auto s = std::make_shared<ShareState>();
    s->options = std::move(options);
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("ChatScene_ShareDialog_Title"),
         .tabs = {ui().langFile("ChatScene_ShareDialog_Tab_Minister"), ui().langFile("ChatScene_ShareDialog_Tab_Wife"),
                  ui().langFile("ChatScene_ShareDialog_Tab_Child")},
         .rows = [s](ListBoard& b, int tab) { return rowsOf(b, s, tab); },
         .emptyText = ui().langFile("ChatScene_ShareDialog_Text_Empty"),
         .onClose =
             [s] {
                 if (!s->shared && s->options.closeListener) s->options.closeListener();
             }});
    board->name = "shareDialog";
    // The parent is read from the state because options has been moved from. With a null parent
    // the board is returned without being inserted anywhere.
    if (auto* parent = s->options.parent.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

}  // namespace ost::scene::chatScene
