/*
 * Draws one row per growth seat, followed by rows that act on all children and a row for buying a
 * seat, under a header with a name input. Each button sends a ChildrenMod action, and the answer
 * refreshes the board, which draws its rows again from the module's current data. The screen
 * itself keeps only the typed name, in a NameField shared by the input, the row buttons and the
 * naming answer. A child's row offers a single action, chosen by childRow from its name and
 * condition.
 */
#include "scene/childrenScene/childrenScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/court/childrenMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene::childrenScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::Child;
using modules::ChildrenMod;
using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 150, kSeatsY = 26, kFieldY = 95, kLineSize = 24;
constexpr double kFieldWidth = 420, kFieldHeight = 56;
constexpr int kLineColour = 1010;
// The one Sex value compared; a missing Sex is read as 0 and takes the girl's text.
constexpr std::int64_t kBoy = 1;

ChildrenMod& children() { return frame::mod<ChildrenMod>(); }

/// What the field at the top holds: the name for the next child to be named.
struct NameField {
    // Lives as long as a handler of the board holds it, so the text outlasts the input box, which
    // is created anew with each header and takes this as its default.
    std::string text;
};

std::string childTitle(const Child& c) {
    const auto& nickname = c.Nickname.value_or("");
    if (!nickname.empty()) return nickname;
    return ui().langFile(c.Sex.value_or(0) == kBoy ? "ChildrenScene_Txt_NewBoy" : "ChildrenScene_Txt_NewGirl");
}

std::string stageKey(const Child& c) {
    // An answer other than "baby" or "minor" is shown as adult.
    const auto type = children().getChildType(c);
    return type == "baby"    ? "ChildrenScene_Txt_Baby"
           : type == "minor" ? "ChildrenScene_Txt_Young"
                             : "ChildrenScene_Txt_Adult";
}

// The name is read at the press, not when the row was built, so typing needs no refresh to take
// effect. An empty field only prompts and sends nothing.
void nameChild(const Ref<ListBoard>& board, std::int64_t id, const std::shared_ptr<NameField>& field) {
    if (field->text.empty()) return void(toolkit::common::prompt(ui().langFile("ChildrenScene_Txt_TypeName")));
    children().action11401(id, field->text,
                           {[board, field] {
                                // Cleared before the refresh, so that the header is not filled
                                // with the used name again and the next child does not get it by
                                // mistake. Until the answer comes the text stays in the field.
                                field->text.clear();
                                if (auto* b = board.get()) b->refresh();
                            },
                            board->owner()});
}

void educate(const Ref<ListBoard>& board, std::int64_t id) {
    // What the answer carries is ignored; the refresh reads the new state from the module through
    // childRow.
    children().action11402(id, {[board](const modules::EducationChange&, bool) {
                                    if (auto* b = board.get()) b->refresh();
                                },
                                board->owner()});
}

ListRow childRow(const Ref<ListBoard>& self, Child& c, const std::shared_ptr<NameField>& field) {
    // The handlers below keep the id and not the Child reference, which is only sure to hold while
    // the rows are being built.
    const std::int64_t id = c.ChildId;
    ListRow row{.title = childTitle(c),
                .text = toolkit::langFill("ChildrenScene_Txt_State", {{"stage", ui().langFile(stageKey(c))},
                                                                      {"lv", c.lv()},
                                                                      {"max", c.MaxLv.value_or(0)},
                                                                      {"vitality", children().getVitality(c)},
                                                                      {"full", children().get_max_energy()}})};
    const auto condition = children().getChildCondition(c);
    // The order of the tests matters: a child without a name is offered naming whatever its
    // condition, so conferring, restoring and educating are reached by named children only. For
    // example, an unnamed child in "RunOut" shows the Name button, and the same child once named
    // shows Restore.
    if (c.Nickname.value_or("").empty()) {
        row.buttonText = ui().langFile("ChildrenScene_Btn_Name");
        row.onButton = [self, id, field] { nameChild(self, id, field); };
    } else if (condition == "WaitInvestitive") {
        row.buttonText = ui().langFile("ChildrenScene_Btn_Confer");
        row.onButton = [self, id] { children().action11407(id, self->refresher()); };
    } else if (condition == "RunOut") {
        row.buttonText = ui().langFile("ChildrenScene_Btn_Restore");
        row.onButton = [self, id] { children().action11404(id, self->refresher()); };
    } else {
        // Every condition other than "WaitInvestitive" and "RunOut" ends here, so a condition
        // added to the module would show Educate until it gets a branch of its own.
        row.buttonText = ui().langFile("ChildrenScene_Btn_Educate");
        row.onButton = [self, id] { educate(self, id); };
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int, const std::shared_ptr<NameField>& field) {
    const auto self = board.self();
    // Both calls precede getYoungList, so the seats are drawn from the list as these updates leave
    // it, on each rebuild.
    children().initYoungList();
    children().updateDataSource();
    std::vector<ListRow> rows;
    // A null entry is a seat without a child and gets a row with no button. With entries {child,
    // null} the board shows the child's row, then an empty seat, then the rows below.
    for (Child* c : children().getYoungList()) {
        if (c) {
            rows.push_back(childRow(self, *c, field));
        } else {
            rows.push_back({.title = ui().langFile("ChildrenScene_Row_EmptySeat"),
                            .text = ui().langFile("ChildrenScene_Row_EmptySeatText")});
        }
    }
    rows.push_back({.title = ui().langFile("ChildrenScene_Row_EducateAll"),
                    .text = ui().langFile("ChildrenScene_Row_EducateAllText"),
                    .buttonText = ui().langFile("ChildrenScene_Btn_Educate"),
                    .onButton = [self] {
                        children().action11403(0, {[self](const modules::EducationChange&, bool) {
                                                       if (auto* b = self.get()) b->refresh();
                                                   },
                                                   self->owner()});
                    }});
    rows.push_back({.title = ui().langFile("ChildrenScene_Row_RestoreAll"),
                    .text = ui().langFile("ChildrenScene_Row_RestoreAllText"),
                    .buttonText = ui().langFile("ChildrenScene_Btn_Restore"),
                    .onButton = [self] { children().action11405(self->refresher()); }});
    ListRow seat{.title = ui().langFile("ChildrenScene_Row_BuySeat")};
    // No price means that no further seat is offered: the row stays, with the text for all seats
    // and without a button. The price is looked up on each rebuild, so a purchase shows the next
    // one after its refresh.
    if (const auto price = children().get_seat_cost()) {
        seat.text = toolkit::langFill("ChildrenScene_Row_BuySeatText", {{"num", *price}});
        seat.buttonText = ui().langFile("ChildrenScene_Btn_Buy");
        seat.onButton = [self] { children().action11406(self->refresher()); };
    } else {
        seat.text = ui().langFile("ChildrenScene_Row_AllSeats");
    }
    rows.push_back(std::move(seat));
    return rows;
}

/// The seats line and the name field; what is typed is kept for the next Name.
void addHeader(ListBoard& board, Group& header, const std::shared_ptr<NameField>& field) {
    board.addHeaderLine(header,
                        toolkit::langFill("ChildrenScene_Txt_Seats", {{"num", children().getChildrenNum()},
                                                                      {"seat", children().get_current_seat()}}),
                        kSeatsY, kLineSize, kLineColour);
    auto plate = platform::create<platform::Rectangle>(platform::Parent(header), kFieldWidth, kFieldHeight);
    plate->x = ListBoard::kRowWidth / 2, plate->y = kFieldY;
    toolkit::common::setNewFontColorId(*plate, toolkit::Rgb{245, 232, 200});
    // The box sits over the plate drawn above. Its listener writes each edit into the shared
    // field, where nameChild finds it.
    toolkit::myWidget::createCommonInputBox(
        {.parent = Ref<Group>(board.header),
         .imgChat = Ref<platform::Object>(plate),
         .defaultText = field->text,
         .isClean = true,
         .defaultPrompt = ui().langFile("ChildrenScene_Txt_NamePrompt"),
         .txtColor = 1,
         .inputFontSize = 24,
         .editListener = [field](const platform::TextInputEvent& e) { field->text = e.text; }});
}

}  // namespace

// One NameField is made per board and captured by both the rows and the header, which is what
// joins the input to the Name buttons. A new screen therefore starts with an empty name. The
// jump's callBackFunc serves as the close handler.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto field = std::make_shared<NameField>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("ChildrenScene_Title"),
         .rows = [field](ListBoard& b, int tab) { return rowsOf(b, tab, field); },
         .header = [field](ListBoard& b, Group& header, int) { addHeader(b, header, field); },
         .headerHeight = kHeaderHeight,
         .onClose = params.callBackFunc});
    board->name = kName;
    return board;
}

}  // namespace ost::scene::childrenScene
