/*
 * Draws the chat bubble of a message that shares a minister, a wife or a child, and opens a board
 * with the details of what is shared. The bubble holds one underlined line of text and a button. A
 * press on the button sends the message's `Id` through the chat dialog that is current at that
 * moment, and the answer is handed to the board together with a copy of the message. While the
 * board is open the chat input is hidden, and closing the board shows it again.
 */
#include "scene/chatScene/shareCard.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using fields::num;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::ChatMsg;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The line takes the top 40 units of the card and the button follows after the gap: its y is 40 +
// 12 + 56 / 2 = 80.
constexpr double kLineSize = 26, kMinLineSize = 16, kLineWidth = 450, kLineHeight = 40, kButtonGap = 12,
                 kUnderlineStroke = 2;
constexpr const char* kDetailsButton = "assets/unpack/image9/image38.png";
constexpr double kDetailsW = 150, kDetailsH = 56;

/// The line of a share: the minister's or the wife's name from the tables, the child's from the message or, for the
/// player's own unmarried child, from the nursery.
std::string shareLine(const ChatMsg& msg) {
    // A name carried by the message wins, and the `ShareId` lookup runs only when that name is
    // empty. If no unmarried child has the id, or the child has no nickname, the name stays empty
    // and the sentence is still returned.
    if (msg.kind() == 4) {
        std::string name;
        if (const auto* v = msg.extField("ChildName")) jsondetail::readString(*v, name);
        if (name.empty()) {
            std::int64_t id = 0;
            if (const auto* v = msg.extField("ShareId")) jsondetail::readInteger(*v, id);
            for (const auto* child : frame::mod<modules::ChildrenMod>().getChildrenUnMarried())
                if (child && child->ChildId == id) name = child->Nickname.value_or("");
        }
        return toolkit::langFill("ChatScene_ChatDialog_ShareText_MyChild", frame::TextArgList{frame::TextArg(name)});
    }
    return frame::mod<modules::social::DiplomacyMod>().previewText(msg);
}

// Gives two rows: the sender with the line of the share, taken from the message, then the figures,
// taken from the answer. `msg.kind()` decides which fields of the answer are read, so both must
// belong to the same share.
std::vector<ListRow> detailRows(const ChatMsg& msg, const json::object& answer) {
    const auto text = [](std::string_view key) { return ui().langFile(key); };
    ListRow owner{.title = msg.Nickname, .text = shareLine(msg)};
    std::vector<ListRow> rows{owner};
    switch (msg.kind()) {
        case 2:
            rows.push_back(
                {.title = text("ChatScene_CheckShare_Txt_Minister"),
                 .text = toolkit::langFill("ChatScene_CheckShare_Txt_MinisterLv",
                                           {{"lv", num(answer, "Lv")}, {"peerage", num(answer, "Peerages")}})});
            break;
        case 3:
            rows.push_back(
                {.title = text("ChatScene_CheckShare_Txt_Wife"),
                 .text = toolkit::langFill("ChatScene_CheckShare_Txt_WifeAttr",
                                           {{"intimacy", num(answer, "Intimacy")}, {"charm", num(answer, "Charm")}})});
            break;
        // Any kind other than 2 and 3 ends here and is shown as a child, so a new kind of share
        // needs its own case above.
        default:
            rows.push_back(
                {.title = text("ChatScene_CheckShare_Txt_Child"),
                 .text = toolkit::langFill("ChatScene_CheckShare_Txt_ChildAttr",
                                           {{"lv", num(answer, "Lv")}, {"attr", num(answer, "TotalAttr")}})});
            break;
    }
    return rows;
}

}  // namespace

Ref<ListBoard> checkShareDialog(CheckShareOptions options) {
    // The callbacks below run after this function has returned, so they share ownership of the
    // options instead of referring to the parameter.
    auto o = std::make_shared<CheckShareOptions>(std::move(options));
    if (o->setInputVisible) o->setInputVisible(false);
    // The rows are worked out from the stored message and answer whenever the board asks for them,
    // whatever index it passes. `onClose` is the one place here that undoes the hiding above.
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("ChatScene_CheckShare_Title"),
                                               .rows = [o](ListBoard&, int) { return detailRows(o->msg, o->answer); },
                                               .onClose =
                                                   [o] {
                                                       if (o->setInputVisible) o->setInputVisible(true);
                                                   }});
    board->name = kCheckShareName;
    // Without a parent the board is not inserted anywhere, and placing the returned board is left
    // to the caller.
    if (auto* parent = o->parent.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

// `open` stays empty because the details button made in `build` does the opening itself.
gameUI::ChatCards::Handler shareCard() {
    return {.build = [](Group& parent, const ChatMsg& msg) -> Ref<Group> {
                auto card = platform::create<Group>(Parent(parent));
                // The line only tells what is shared, in one line that fits the bubble; the details button under
                // it opens what is shared.
                const std::string label = shareLine(msg);
                // The size lies between 16 and 26, depending on how wide the label is against the
                // limit of 450. The underline's position depends on it too.
                const double size = toolkit::common::reduceFontSize(
                    {.label = label, .size = kLineSize, .minSize = kMinLineSize, .limitWidth = kLineWidth});
                auto line = toolkit::common::newText({.parent = Parent(card), .text = label, .size = size});
                if (line) {
                    toolkit::common::setTextAnchorX(*line, 0);
                    line->anchorY = 0.5, line->y = kLineHeight / 2;
                    toolkit::common::setNewFontColorId(*line, 1004);
                    auto underline =
                        platform::create<platform::Rectangle>(Parent(card), line->width(), kUnderlineStroke);
                    underline->anchorX = 0, underline->anchorY = 0.5;
                    // Half the font size below the line's middle, plus 2: size 26 gives 20 + 13 +
                    // 2 = 35 and size 16 gives 20 + 8 + 2 = 30, both inside the line's height of
                    // 40.
                    underline->y = kLineHeight / 2 + size / 2 + 2;
                    toolkit::common::setNewFontColorId(*underline, 1004);
                }
                // `msg` is only a reference handed to `build`, while the press and its answer come
                // later, so the handlers capture their own copy.
                const ChatMsg copy = msg;
                toolkit::myWidget::newButton({.parent = card,
                                              .default_ = kDetailsButton,
                                              .width = kDetailsW,
                                              .height = kDetailsH,
                                              .x = kDetailsW / 2,
                                              .y = kLineHeight + kButtonGap + kDetailsH / 2,
                                              .text = ui().langFile("ChatScene_ChatDialog_Btn_Details"),
                                              .fontSize = 24,
                                              .onRelease = [copy] {
                                                  // Looked up at the press, not when the card is
                                                  // built, so the dialog of that moment supplies the
                                                  // channel and the owner. With no dialog the press
                                                  // does nothing.
                                                  const Ref<ChatDialog> dialog = frame::mod<ChatHost>().dialog;
                                                  auto* d = dialog.get();
                                                  if (!d) return;
                                                  auto& chat = frame::mod<modules::social::ChatMod>();
                                                  // The board is made only in the answer's callback,
                                                  // so the chat input stays visible while the request
                                                  // is under way.
                                                  chat.action12305(
                                                      d->channel(), copy.Id,
                                                      {[dialog, copy](const json::object& answer) {
                                                           checkShareDialog({.parent = dialog.as<Group>(),
                                                                             .msg = copy,
                                                                             .answer = answer,
                                                                             .setInputVisible = [dialog](bool visible) {
                                                                                 // The board may close after the dialog is gone,
                                                                                 // hence the check at each call.
                                                                                 if (auto* x = dialog.get())
                                                                                     x->setInputVisible(visible);
                                                                             }});
                                                       },
                                                       d->owner()});
                                              }});
                return card;
            },
            .open = {}};
}

}  // namespace ost::scene::chatScene
