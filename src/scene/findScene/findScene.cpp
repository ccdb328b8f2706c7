/*
 * Builds the list board for visits: a single visit, all visits at once, restoring vitality and
 * raising fate by gold. Each button runs a function that sends its action through FindMod, and the
 * answer's callback reports the result and refreshes the board, so that rows and header are built
 * again from the module's record. Two clocks started with the header keep its lines current
 * between refreshes, and closing the board stops them. The text of the last single visit is kept
 * in the board's own state.
 */
#include "scene/findScene/findScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "modules/court/findMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::findScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::FindMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 110;
constexpr double kVitalityY = 26, kFateY = 70, kLineSize = 26;
constexpr int kLineColour = 1010;
// Visit kinds of an answer's event.
constexpr std::int64_t kBeauty = 1, kPerson = 2;
// The fate that one raise adds.
constexpr std::int64_t kFateStep = 1;
// Used for the wording only: whether visiting all is unlocked is decided by getIsUnlockOneKey.
// Changing this number changes the texts, not the condition.
constexpr std::int64_t kOneKeyVip = 2;
// The fate that gold can raise at most, when the constants table does not say.
constexpr std::int64_t kDefaultFateTop = 100;

FindMod& find() { return frame::mod<FindMod>(); }

/// A row of the gold relief: what one raise of fate costs and adds while the fate lies in its region.
struct GoldReliefRow {
    // The lowest and highest fate for which the row holds, both included. A row whose region does
    // not have exactly two values is passed over by nextRaise.
    std::vector<std::int64_t> FateRegion;
    std::int64_t Consume = 0;
    std::int64_t AddFate = 0;
};
JSON_FIELDS(GoldReliefRow, FateRegion, Consume, AddFate)

/// The relief row for the fate held now; none once the fate has reached the relief's top.
std::optional<GoldReliefRow> nextRaise() {
    // The top is tested before the table, so with the default of 100 a fate of 100 gives nothing
    // even if a row covers it. Below the top the first matching row wins: with regions 0 to 40 and
    // 40 to 80, a fate of 40 takes the first. A fate that no row covers also gives nothing, which
    // the callers treat like a full fate.
    auto& data = frame::mod<session::DataMod>();
    const std::int64_t fate = find().getFindData().fate.value_or(0);
    if (fate >= data.getEnvCfg<std::int64_t>("GoldReliefMaxFate").value_or(kDefaultFateTop)) return std::nullopt;
    for (const auto& row : data.getTcData<GoldReliefRow>("TcVisitGoldRelief"))
        if (row.FateRegion.size() == 2 && row.FateRegion[0] <= fate && fate <= row.FateRegion[1]) return row;
    return std::nullopt;
}

/// What the board's last single visit found: shown at the top of its list until the next visit, since the toast that
/// announces it is gone after a second.
struct LastVisit {
    std::string text;
};

// Minutes and two-digit seconds, without hours: 125 gives 2:05 and 3600 gives 60:00.
std::string clock(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);  // seconds are never negative here
}

/// What a single visit found, in a line or two.
std::string visitText(const modules::VisitAnswer& answer, std::int64_t person) {
    if (answer.EventType == kBeauty) {
        const auto cfg = find().getCfgWhenFindWives(answer);
        std::string text = toolkit::langFill("FindScene_Txt_MetBeauty", {{"name", cfg.name}});
        // Only the first of the texts is shown, and a beauty without texts is announced by name
        // alone.
        if (!cfg.texts.empty()) text += "\n" + cfg.texts.front();
        return text;
    }
    // If no card is found for the person, the code runs on to the text for nothing found, as it
    // does for other event types.
    if (answer.EventType == kPerson)
        if (const auto card = find().get_data(kPerson, person))
            return toolkit::langFill("FindScene_Txt_MetPerson", {{"name", card->name}, {"post", card->post}}) + "\n" +
                   card->describe;
    return ui().langFile("FindScene_FindAutoDialog_Text_Nothing");
}

// Turns the sorted answer into what the flight effect takes, one entry for one and in the same
// order. An event without an item keeps the default item fields and carries just its EmptyEvent
// flag.
std::vector<gameUI::effects::FlyItem> flyList(const modules::VisitAnswer& answer) {
    std::vector<gameUI::effects::FlyItem> out;
    for (const auto& e : find().sortFindRespond(answer).second) {
        gameUI::effects::FlyItem f{.EmptyEvent = e.EmptyEvent};
        if (e.item) f.ItemId = e.item->ItemId, f.Num = e.item->Num, f.BeautyId = e.item->BeautyId;
        out.push_back(f);
    }
    return out;
}

// Sends a single visit. The middle value of the answer is not used; the person's id is passed on
// because visitText needs it to look up the card.
void visit(const Ref<ListBoard>& board) {
    find().action10601({[board](const modules::VisitAnswer& answer, std::optional<std::int64_t>, std::int64_t person) {
                            const std::string found = visitText(answer, person);
                            toolkit::common::prompt(found);
                            if (auto* b = board.get()) {
                                // Stored before the refresh, because rowsOf reads it to draw the
                                // last visit's row.
                                b->state<LastVisit>().text = found;
                                b->refresh();
                            }
                        },
                        board->owner()});
}

// Tests the same condition that greys its button, so a tap while locked gets an explanation and
// sends nothing. The finds are shown as flying items and do not replace the stored text of the
// last single visit.
void visitAll(const Ref<ListBoard>& board) {
    // The cast to void drops the prompt's result, so that the call can stand in the return of a
    // void function.
    if (!find().getIsUnlockOneKey())
        return void(toolkit::common::prompt(toolkit::langFill("FindScene_Txt_OneKeyLocked", {{"vip", kOneKeyVip}})));
    find().action10604({[board](const modules::VisitAnswer& answer) {
                            gameUI::effects::show_fly_item(
                                {.tempAddItem = flyList(answer), .group = Ref<platform::Group>(board)});
                            if (auto* b = board.get()) b->refresh();
                        },
                        board->owner()});
}

// Full vitality ends it with a prompt, before any action is sent.
void restore(const Ref<ListBoard>& board) {
    if (find().isVitalityFull()) return void(toolkit::common::prompt(ui().langFile("FindScene_Txt_VitalityFull")));
    find().action10603({[board] {
                            toolkit::common::prompt(ui().langFile("FindScene_Txt_VitalityRestored"));
                            if (auto* b = board.get()) b->refresh();
                        },
                        board->owner()});
}

// Uses nextRaise only to learn whether a raise is possible; what is sent is the fixed step, not
// the row's AddFate.
void raiseFate(const Ref<ListBoard>& board) {
    if (!nextRaise()) return void(toolkit::common::prompt(ui().langFile("FindScene_Txt_FateFull")));
    find().action10605(kFateStep,
                       {[board](const modules::FateAnswer&) {
                            // The new fate is read from the module's record, not from the answer,
                            // so the record has to be up to date by the time this callback runs.
                            toolkit::common::prompt(toolkit::langFill(
                                "FindScene_Txt_FateRaised", {{"num", find().getFindData().fate.value_or(0)}}));
                            if (auto* b = board.get()) b->refresh();
                        },
                        board->owner()});
}

/// What the next raise costs and adds, or that the fate stands at its top.
std::string fateText() {
    // An empty result covers both a fate at its top and one outside the table's regions, and both
    // show the full text.
    const auto raise = nextRaise();
    if (!raise) return ui().langFile("FindScene_Row_FateTextFull");
    return toolkit::langFill("FindScene_Row_FateText", {{"gold", raise->Consume}, {"num", raise->AddFate}});
}

// Builds the rows afresh on each call, so the grey states follow the record: a missing vitality
// counts as 0 and greys the visit button. The row of the last visit comes first and is there only
// once a single visit has left a text.
std::vector<ListRow> rowsOf(ListBoard& board, int) {
    const auto self = board.self();
    const auto& record = find().getFindData();
    // Binds one of the functions above to this board as a button callback. It takes a plain
    // function pointer, so a function used here must have the same signature as visit.
    auto action = [self](void (*f)(const Ref<ListBoard>&)) { return [self, f] { f(self); }; };
    std::vector<ListRow> rows;
    if (const auto& last = board.state<LastVisit>().text; !last.empty())
        rows.push_back({.title = ui().langFile("FindScene_Row_LastVisit"), .text = last});
    rows.push_back({.title = ui().langFile("FindScene_Row_Visit"),
                    .text = ui().langFile("FindScene_Row_VisitText"),
                    .buttonText = ui().langFile("FindScene_Btn_Visit"),
                    .buttonGray = record.vitality.value_or(0) <= 0,
                    .onButton = action(visit)});
    rows.push_back({.title = ui().langFile("FindScene_Row_VisitAll"),
                    .text = toolkit::langFill("FindScene_Row_VisitAllText", {{"vip", kOneKeyVip}}),
                    .buttonText = ui().langFile("FindScene_Btn_VisitAll"),
                    .buttonGray = !find().getIsUnlockOneKey(),
                    .onButton = action(visitAll)});
    rows.push_back({.title = ui().langFile("FindScene_Row_Restore"),
                    .text = ui().langFile("FindScene_Row_RestoreText"),
                    .buttonText = ui().langFile("FindScene_Btn_Restore"),
                    .buttonGray = find().isVitalityFull(),
                    .onButton = action(restore)});
    rows.push_back({.title = ui().langFile("FindScene_Row_Fate"),
                    .text = fateText(),
                    .buttonText = ui().langFile("FindScene_Btn_Fate"),
                    .buttonGray = !nextRaise(),
                    .onButton = action(raiseFate)});
    return rows;
}

/// The header: vitality with the time to its next point, and fate; the clocks keep both lines current.
void addHeader(ListBoard& board, platform::Group& header, int) {
    // Both lines start with the values held now, so they are not blank before the first tick. On a
    // tick the vitality line changes to a text that also has the time to the next point.
    const auto& record = find().getFindData();
    auto vitality =
        board.addHeaderLine(header, toolkit::langFill("FindScene_Txt_Vitality", {{"num", record.vitality.value_or(0)}}),
                            kVitalityY, kLineSize, kLineColour);
    auto fate = board.addHeaderLine(header, toolkit::langFill("FindScene_Txt_Fate", {{"num", record.fate.value_or(0)}}),
                                    kFateY, kLineSize, kLineColour);
    // The callbacks hold the lines by Ref and test them, since a tick can come when its line is
    // gone. They are tied to the header's owner, not to the board's.
    find().startVitalityTime({[vitality](std::int64_t next) {
                                  if (auto* t = vitality.get())
                                      t->setText(toolkit::langFill(
                                          "FindScene_Txt_VitalityNext",
                                          {{"num", find().getFindData().vitality.value_or(0)}, {"time", clock(next)}}));
                              },
                              header.owner()});
    // The fate clock passes no value, so each tick reads the fate from the record.
    find().startFateTime(
        {[fate] {
             if (auto* t = fate.get())
                 t->setText(toolkit::langFill("FindScene_Txt_Fate", {{"num", find().getFindData().fate.value_or(0)}}));
         },
         header.owner()});
}

}  // namespace

// Makes the board and wraps the caller's callback in its own closing step.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    // The clocks are stopped before the caller's callback runs, so whatever it opens does not find
    // them running. The callback may be empty, and calling an empty std::function would throw,
    // hence the test.
    auto onClose = [done = params.callBackFunc] {
        find().stopVitalityTime();
        find().stopFateTime();
        if (done) done();
    };
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("FindScene_Title"),
                                               .rows = rowsOf,
                                               .header = addHeader,
                                               .headerHeight = kHeaderHeight,
                                               .onClose = std::move(onClose)});
    board->name = kName;
    return board;
}

// Registers the board as an overlay under the same name that new_ gives it, with the jump's
// parameters handed on so that its callback is run on closing.
void defineFindScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::findScene
