/*
 * Builds text fields and small boards on top of ListBoard, and wraps the module, language and
 * prompt calls these boards make. Typed text goes from a field's listeners into a shared string,
 * and reaches the caller through onText as it changes or through onButton on a press.
 * openTextBoard puts such a field in its header and the button in the row below, so the two meet
 * in one shared string. over inserts a finished board into its host, and hostOf finds the host of
 * an open board, so that a further board can go beside it.
 */
#include "scene/allianceScene/allianceInput.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

modules::alliance::AllianceMod& alliance() { return frame::mod<modules::alliance::AllianceMod>(); }
std::string text(std::string_view key) { return ui().langFile(std::string(key)); }
void toast(const std::string& message) { toolkit::common::prompt(message); }
void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

namespace {

constexpr const char* kFieldFrame = "assets/unpack/image9/image30.png";
constexpr double kFieldH = 70, kButtonW = 150, kButtonH = 64, kGap = 20, kRowW = ListBoard::kRowWidth;

/// Puts a board over the screen that asked for it, so that it goes with that screen.
Ref<ListBoard> over(const Ref<Group>& host, Ref<ListBoard> board) {
    // With the host gone the board is still returned, but nothing here inserts it.
    if (auto* h = host.get(); h && board) h->insert(board.lock());
    return board;
}

}  // namespace

// Gives an empty Ref when the board is gone or has no parent, which over then treats as no host.
// The cast is unchecked: the parent has to be a Group.
Ref<Group> hostOf(const Ref<ListBoard>& board) {
    auto* b = board.get();
    auto* parent = b ? b->parent() : nullptr;
    if (!parent) return {};
    return Ref<Group>(std::static_pointer_cast<Group>(parent->shared_from_this()));
}

void addInputRow(Group& header, InputRow row) {
    auto line = platform::create<Group>(Parent(header));
    line->y = row.y;
    const double left = ui().HALF_W() - kRowW / 2;
    // A button takes 150 and a gap of 20 from the row, so the field is then 170 narrower than
    // kRowW.
    const double fieldW = row.button.empty() ? kRowW : kRowW - kButtonW - kGap;
    auto frameImg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kFieldFrame, .cornerWidth = 20, .cornerHeight = 20, .width = fieldW, .height = kFieldH},
        Parent(line));
    // Without its frame the row gets neither field nor button.
    if (!frameImg) return;
    frameImg->x = left + fieldW / 2;
    // Shared, because the listeners and the button's handler use it after this function has
    // returned.
    auto typed = std::make_shared<std::string>();
    auto box = toolkit::myWidget::createCommonInputBox(
        {.parent = line,
         .imgChat = frameImg,
         .defaultPrompt = row.prompt,
         .promptColor = 9,
         .txtColor = 1001,
         .inputFontSize = 28,
         .inputType = row.password ? std::optional<std::string>("password") : std::nullopt,
         .isMask = toolkit::myWidget::InputMask::parent,
         .editListener =
             [typed, onText = row.onText](const platform::TextInputEvent& e) {
                 *typed = e.text;
                 if (onText) onText(e.text);
             },
         .endListener =
             [typed, onText = row.onText](const platform::TextInputEvent& e) {
                 *typed = e.text;
                 // The end of input reports the text once more, so onText may get the same text
                 // twice and has to bear that.
                 if (onText) onText(e.text);
             }});
    if (row.button.empty()) return;
    toolkit::myWidget::newButton({.parent = line,
                                  .default_ = toolkit::myWidget::kBtn2,
                                  .width = kButtonW,
                                  .height = kButtonH,
                                  .x = left + kRowW - kButtonW / 2,
                                  .text = row.button,
                                  .fontSize = 26,
                                  .onRelease = [typed, box, onButton = row.onButton] {
                                      std::string t = *typed;
                                      // The field's present text wins over the last one the
                                      // listeners saw; that one serves when the box is gone.
                                      if (auto* b = box.get(); b && b->inputField) t = b->inputField->text();
                                      if (onButton) onButton(t);
                                  }});
}

Ref<ListBoard> openTextBoard(TextBoardOptions o) {
    auto typed = std::make_shared<std::string>();
    // The rows and header callbacks both need the options after this call returns, so they share
    // one copy.
    auto shared = std::make_shared<TextBoardOptions>(std::move(o));
    return over(shared->host, gameUI::gameUi::newListBoard(
                                  {.title = shared->title,
                                   .rows =
                                       [shared, typed](ListBoard& b, int) {
                                           auto self = b.self();
                                           ListRow row{.title = shared->title, .buttonText = shared->button};
                                           row.onButton = [shared, typed, self] {
                                               // Read at the press, not when the row was built: the
                                               // header's listeners fill it in between.
                                               const std::string text = *typed;
                                               if (auto* board = self.get()) board->removeSelf();
                                               if (shared->onText) shared->onText(text);
                                           };
                                           return std::vector<ListRow>{row};
                                       },
                                   .header =
                                       [shared, typed](ListBoard&, Group& header, int) {
                                           // No button is given, so the field takes the full
                                           // width; its default y of 60 is the middle of the 120
                                           // high header.
                                           addInputRow(header,
                                                       {.prompt = shared->prompt,
                                                        .password = shared->password,
                                                        .onText = [typed](const std::string& t) { *typed = t; }});
                                       },
                                   .headerHeight = 120}));
}

Ref<ListBoard> openRowsBoard(const Ref<Group>& host, std::string title,
                             std::function<std::vector<ListRow>(ListBoard&)> rows, std::string emptyText) {
    return over(host,
                gameUI::gameUi::newListBoard({.title = std::move(title),
                                              .rows = [rows = std::move(rows)](ListBoard& b, int) { return rows(b); },
                                              .emptyText = std::move(emptyText)}));
}

}  // namespace ost::scene::allianceScene
