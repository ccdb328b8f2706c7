/*
 * Builds the marriage screen as a list board with three tabs: unmarried children, married couples
 * and proposals received. Callbacks work out the rows and the header line from ChildrenMod and
 * from a small shared state, Choosing. The first tab has two levels: asking for a child's matches
 * stores them in Choosing and turns the children's list into a list of candidates, and a wedding
 * or the back row returns to the children. Buttons that send a request leave the rows as they are,
 * and its answer refreshes the board. Those answers are tied to the board's owner.
 */
#include "scene/marriageScene/marriageScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/court/childrenMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::marriageScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::Child;
using modules::ChildrenMod;
using modules::MarryCandidate;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 60, kLineY = 30, kLineSize = 24;
constexpr int kLineColour = 1010;
// These follow the order of the tab titles given in new_, counted from 1; reordering the titles
// means changing these too.
constexpr int kUnmarriedTab = 1, kMarriedTab = 2, kReceivedTab = 3;
constexpr std::int64_t kCostGold = 1;  // the wedding is paid in gold, not with the degree's items
// The value of IsApplying for a proposal open to all. 0 means no proposal, and other values are
// shown as one made to a named father.
constexpr std::int64_t kOpenProposal = 2;

ChildrenMod& children() { return frame::mod<ChildrenMod>(); }

/// What the first tab shows: the unmarried children, or the matches fetched for one of them.
struct Choosing {
    std::int64_t childId = 0;  ///< 0: the children's list
    // Belongs to childId and is read only while that is not 0. The back row therefore leaves the
    // old matches here, and the next search replaces both fields together.
    std::vector<MarryCandidate> matches;
};
using ChoosingPtr = std::shared_ptr<Choosing>;

std::string childName(const Child& c) {
    const auto degree = children().getChildrenFourAttribute(c).degreeName;
    return toolkit::langFill("MarriageScene_Row_Child", {{"name", c.Nickname.value_or("")}, {"degree", degree}});
}

// Serves only the label of the marry button; the request itself carries the way of paying, not
// this amount. A degree without a row shows 0.
std::int64_t weddingGold(std::int64_t degree) {
    const auto* row =
        frame::mod<session::DataMod>().findTcRow<modules::TcChildrenDegreeRow>("TcChildrenDegreeCfg", {{"Id", degree}});
    return row ? row->MarryNeedGold : 0;
}

// A missing IsApplying counts as 0. An earlier refusal is shown only while no proposal runs: with
// IsApplying 0 and Reject 1 the text is the refused one, but with IsApplying 2 it is the proposal
// to all, whatever Reject says.
std::string proposalState(const Child& c) {
    switch (c.IsApplying.value_or(0)) {
        case 0:
            return ui().langFile(c.Reject.value_or(0) != 0 ? "MarriageScene_Txt_Refused" : "MarriageScene_Txt_Single");
        case kOpenProposal:
            return ui().langFile("MarriageScene_Txt_ProposingToAll");
        default:
            return toolkit::langFill("MarriageScene_Txt_ProposingTo", {{"name", c.OFatherNickname.value_or("")}});
    }
}

// Child and matches are set together and only when the answer arrives, so the children's list
// stays in place until then and the match list never shows another child's candidates. The board
// must still exist when this is called, as its owner is read at once.
void findMatches(const Ref<ListBoard>& board, const ChoosingPtr& choosing, std::int64_t childId) {
    children().action11702(
        childId, 0,
        {[board, choosing, childId](const std::vector<MarryCandidate>& list, const json::value&, std::int64_t) {
             choosing->childId = childId;
             choosing->matches = list;
             if (auto* b = board.get()) b->refresh();
         },
         board->owner()});
}

// The choice is cleared before the refresh, so that the redraw leads back to the children's list
// instead of looking for matches for a child who is now married. `child` is read only while the
// request is sent; the answer does not hold on to it.
void marry(const Ref<ListBoard>& board, const ChoosingPtr& choosing, const Child& child, std::int64_t partnerId) {
    children().action11703(
        child.ChildId, partnerId, kCostGold, child.Index,
        {[board, choosing](const modules::MarriedPair& pair) {
             choosing->childId = 0;
             choosing->matches.clear();
             toolkit::common::prompt(toolkit::langFill("MarriageScene_Txt_Married", {{"name", pair.oChild.Nickname}}));
             if (auto* b = board.get()) b->refresh();
         },
         board->owner()});
}

// Rows for the chosen child's candidates. If the child is no longer found or has married, the
// choice is reset and no rows come back; unmarriedRows reads that reset as the sign to show the
// children instead.
std::vector<ListRow> matchRows(const Ref<ListBoard>& self, const ChoosingPtr& choosing) {
    const Child* child = children().get_children_info(choosing->childId);
    std::vector<ListRow> rows;
    if (!child || child->married()) {
        choosing->childId = 0;
        return rows;
    }
    // The id is copied for the buttons, which outlive this call, rather than keeping the pointer
    // into the module's data.
    const std::int64_t gold = weddingGold(child->degree()), id = child->ChildId;
    // A candidate is summed up by the total of the four attributes: 10, 20, 30 and 40 show as 100.
    // The button looks the child up again when pressed and does nothing if it can't be found.
    for (const auto& m : choosing->matches)
        rows.push_back({.title = m.Nickname,
                        .text = toolkit::langFill(
                            "MarriageScene_Row_MatchText",
                            {{"father", m.FatherName}, {"sum", m.Force + m.Intelligence + m.Politics + m.Charm}}),
                        .buttonText = toolkit::langFill("MarriageScene_Btn_Marry", {{"num", gold}}),
                        .onButton = [self, choosing, id, partner = m.ChildId] {
                            if (const Child* c = children().get_children_info(id)) marry(self, choosing, *c, partner);
                        }});
    // Added even when there are no matches, so that an empty search still offers a way back to the
    // children.
    rows.push_back({.title = ui().langFile("MarriageScene_Row_Back"),
                    .text = ui().langFile("MarriageScene_Row_BackText"),
                    .buttonText = ui().langFile("MarriageScene_Btn_Back"),
                    .onButton = [self, choosing] {
                        choosing->childId = 0;
                        if (auto* b = self.get()) b->refresh();
                    }});
    return rows;
}

// A child with a running proposal gets one button, to withdraw it. Any other child gets two:
// search for matches or propose to all. The early return keeps the two sets apart, so a second
// proposal can't be started from the row of a child who already has one.
ListRow childRow(const Ref<ListBoard>& self, const ChoosingPtr& choosing, const Child& c) {
    const std::int64_t id = c.ChildId;
    ListRow row{.title = childName(c), .text = proposalState(c)};
    if (c.IsApplying.value_or(0) != 0) {
        row.buttonText = ui().langFile("MarriageScene_Btn_Withdraw");
        // Only the id is captured, because `c` refers to data of the module that may have changed
        // by the time the button is pressed.
        row.onButton = [self, id] {
            children().action11707(id, {[self](const modules::CloseApplyAnswer&) {
                                            if (auto* b = self.get()) b->refresh();
                                        },
                                        self->owner()});
        };
        return row;
    }
    row.buttonText = ui().langFile("MarriageScene_Btn_Matches");
    row.onButton = [self, choosing, id] { findMatches(self, choosing, id); };
    row.button2Text = ui().langFile("MarriageScene_Btn_ProposeToAll");
    // Pays with gold like the direct wedding; the refresh then shows the child's new proposal
    // state.
    row.onButton2 = [self, id] { children().action11705(id, kCostGold, 0, self->refresher()); };
    return row;
}

// The choice is tested twice because matchRows can reset it. If child 12 was chosen and has since
// married, the first test passes, matchRows sets childId to 0, and the second test lets the
// children's list follow in the same pass.
std::vector<ListRow> unmarriedRows(const Ref<ListBoard>& self, const ChoosingPtr& choosing) {
    if (choosing->childId != 0) {
        auto rows = matchRows(self, choosing);
        if (choosing->childId != 0) return rows;
    }
    std::vector<ListRow> rows;
    for (const Child* c : children().initUnmarriedList()) rows.push_back(childRow(self, choosing, *c));
    return rows;
}

std::vector<ListRow> marriedRows() {
    std::vector<ListRow> rows;
    // The own child may be missing from a pair; the couple is still listed, with an empty name on
    // that side. These rows have no buttons.
    for (const auto& pair : children().get_o_children()) {
        const std::string own = pair.selfChild ? pair.selfChild->Nickname.value_or("") : std::string();
        rows.push_back(
            {.title = toolkit::langFill("MarriageScene_Row_Couple", {{"name", own}, {"partner", pair.oChild.Nickname}}),
             .text = toolkit::langFill("MarriageScene_Row_CoupleText",
                                       {{"father", pair.oChild.FatherName}, {"time", pair.oChild.MarryTime}})});
    }
    return rows;
}

// Proposals from other fathers. Turning one down needs both the proposer's ORid and the child's
// id, so the button copies the two from the entry.
std::vector<ListRow> receivedRows(const Ref<ListBoard>& self) {
    std::vector<ListRow> rows;
    for (const auto& m : children().getWaitMarryChildren())
        rows.push_back({.title = m.Nickname,
                        .text = toolkit::langFill(
                            "MarriageScene_Row_MatchText",
                            {{"father", m.FatherName}, {"sum", m.Force + m.Intelligence + m.Politics + m.Charm}}),
                        .buttonText = ui().langFile("MarriageScene_Btn_TurnDown"),
                        .onButton = [self, rid = m.ORid, child = m.ChildId] {
                            children().action11706(rid, child,
                                                   {[self] {
                                                        // The count is lowered here and the list is asked
                                                        // for again, so that the header, which reads
                                                        // getApplyCount, and the rows agree after the
                                                        // refresh.
                                                        children().subApplyCount();
                                                        children().action11709(self->refresher());
                                                    },
                                                    self->owner()});
                        }});
    // The row for turning down all proposals comes only after at least one real entry; without
    // proposals the list stays empty.
    if (!rows.empty())
        rows.push_back({.title = ui().langFile("MarriageScene_Row_TurnDownAll"),
                        .text = ui().langFile("MarriageScene_Row_TurnDownAllText"),
                        .buttonText = ui().langFile("MarriageScene_Btn_TurnDown"),
                        .onButton = [self] {
                            children().action11710({[self] {
                                                        // Resets the whole count, where turning down a
                                                        // single proposal takes off just one.
                                                        children().applyCountReset();
                                                        children().action11709(self->refresher());
                                                    },
                                                    self->owner()});
                        }});
    return rows;
}

// A tab number other than the married or received one falls through to the unmarried list.
std::vector<ListRow> rowsOf(ListBoard& board, int tab, const ChoosingPtr& choosing) {
    const auto self = board.self();
    if (tab == kMarriedTab) return marriedRows();
    if (tab == kReceivedTab) return receivedRows(self);
    return unmarriedRows(self, choosing);
}

// The header follows the same split as the rows: on the first tab it names the chosen child while
// a choice stands and counts the unmarried children otherwise. The received tab shows the module's
// own count, not the number of rows.
void addHeader(ListBoard& board, platform::Group& header, int tab, const ChoosingPtr& choosing) {
    std::string line;
    if (tab == kReceivedTab) {
        line = toolkit::langFill("MarriageScene_Txt_Received", {{"num", children().getApplyCount()}});
    } else if (tab == kUnmarriedTab && choosing->childId != 0) {
        // The child may be gone while still chosen; the line then carries an empty name.
        const Child* c = children().get_children_info(choosing->childId);
        line = toolkit::langFill("MarriageScene_Txt_MatchesFor", {{"name", c ? c->Nickname.value_or("") : ""}});
    } else if (tab == kUnmarriedTab) {
        line = toolkit::langFill("MarriageScene_Txt_Unmarried",
                                 {{"num", std::int64_t(children().initUnmarriedList().size())}});
    } else {
        line =
            toolkit::langFill("MarriageScene_Txt_Couples", {{"num", std::int64_t(children().get_o_children().size())}});
    }
    board.addHeaderLine(header, line, kLineY, kLineSize, kLineColour);
}

}  // namespace

// Each opening gets its own Choosing, so the screen starts at the children's list. The row and
// header callbacks share it by pointer, as do the button handlers that change it, which keeps it
// alive for as long as one of them exists.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto choosing = std::make_shared<Choosing>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("MarriageScene_Title"),
         .tabs = {ui().langFile("MarriageScene_Tab_Unmarried"), ui().langFile("MarriageScene_Tab_Married"),
                  ui().langFile("MarriageScene_Tab_Received")},
         .rows = [choosing](ListBoard& b, int tab) { return rowsOf(b, tab, choosing); },
         .header = [choosing](ListBoard& b, platform::Group& h, int tab) { addHeader(b, h, tab, choosing); },
         .headerHeight = kHeaderHeight,
         .emptyText = ui().langFile("MarriageScene_Txt_Empty"),
         .onClose = params.callBackFunc});
    // The same kName under which the screen is registered, so that it can be found by it.
    board->name = kName;
    // Opened by name as well as by its jump, the screen asks for the proposal states and the proposals received.
    children().action11708(
        {[board](const modules::MarriageQueryAnswer&) { children().action11709(board->refresher()); }, board->owner()});
    // The requests need not be answered yet at this point. Until then the board shows what
    // ChildrenMod already holds; the proposals received are asked for only after the proposal
    // states have come, and the refresh follows that second answer.
    return board;
}

}  // namespace ost::scene::marriageScene
