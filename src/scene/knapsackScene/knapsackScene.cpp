/*
 * Turns the held item records into the rows of a list board and wires each row's button to what
 * the item can do. itemsOf picks and sorts the records of a page, rowOf makes a row of each, and
 * the board calls back into both when it builds its rows. Whether an item counts as a box, and
 * under which resource it is listed, rests on its `TcItemRandom` row alone. Opening a box runs
 * from the row's button to the count popup and on to the server action, whose answer shows the
 * gains and refreshes the board.
 */
#include "scene/knapsackScene/knapsackScene.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::knapsackScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

/// A row of `TcItemRandom`: the outcomes of opening a box, {itemId, num, weight}.
struct BoxRow {
    std::int64_t ItemId = 0;
    std::int64_t ChooseNum = 0;
    std::vector<std::vector<std::int64_t>> WeightCfg;
};
JSON_FIELDS(BoxRow, ItemId, ChooseNum, WeightCfg)

/// The server opens at most this many at once.
constexpr std::int64_t kMostAtOnce = 100;
/// Items of this kind are used on a minister, in the ministers' screen, as the attribute items are.
constexpr std::int64_t kMinisterItemKind = 3;

// Null when the item has no row in the table, which isBox and resourceOf take to mean that it is
// no box.
const BoxRow* boxRow(std::int64_t itemId) {
    return frame::mod<session::DataMod>().findTcRow<BoxRow>("TcItemRandom", {{"ItemId", itemId}});
}

// Page numbers and item ids run in different orders, so the two must not be mixed: page 3
// (soldiers) gives item 4 and page 4 (food) gives item 3. A result of 0 means no filter, which
// covers kAll and numbers outside the enum.
std::int64_t pageResource(int page) {
    switch (page) {
        case kSilver:
            return modules::itemId::kSilver;
        case kSoldiers:
            return modules::itemId::kSoldier;
        case kFood:
            return modules::itemId::kFood;
        default:
            return 0;
    }
}

void showGains(const Ref<ListBoard>& board) {
    if (!board) return;
    auto prompt = gameUI::gameUi::createRewardPrompt({});
    board->insert(prompt.lock());
    board->refresh();
}

// The popup's limit is the held number capped at kMostAtOnce: 250 held allow 100, 30 held allow
// 30. The listener captures the id and the type rather than `cfg`, so it keeps no pointer into the
// table while the popup is open. An item without a configuration goes out with type 0.
void openBox(const Ref<ListBoard>& board, const modules::ItemRecord& record) {
    auto& items = frame::mod<modules::ItemMod>();
    const auto* cfg = items.getItemCfg(record.ItemId);
    gameUI::gameUi::itemUsePopup({.item = gameUI::gameUi::IconItem(record),
                                  .limite_count = std::min(record.Num, kMostAtOnce),
                                  .listener =
                                      [board, id = record.ItemId, type = cfg ? cfg->ItemType : 0](std::int64_t count) {
                                          // An empty board stops the request here, before its
                                          // owner is read for the callback.
                                          if (!board) return;
                                          frame::mod<modules::ItemMod>().action10391(
                                              type, id, count,
                                              {[board](const json::value&) { showGains(board); }, board->owner()});
                                      },
                                  .parent = Ref<platform::Group>(board)});
}

/// A tap on an item's icon shows its details (name, use and where it comes from) over the bag, until the next touch.
void showDetails(const Ref<ListBoard>& board, const modules::ItemRecord& record) {
    if (!board) return;
    // The layer hangs on the stage and not on the board, so closing the board would not by itself
    // take it along; the onFinalize hook below does that.
    auto layer = platform::create<platform::Group>(platform::Parent(ui().stage()));
    const Ref<platform::Group> self = layer;
    toolkit::myUi::createMaskLayer(
        {.alpha = 0.3, .parent = platform::Parent(layer), .maskListener = [self] { self.remove(); }});
    layer->insert(
        gameUI::gameUi::showItemDetails({.Item = gameUI::gameUi::IconItem(record), .itemDetailBg_y = ui().HALF_H()})
            .lock());
    // The tip goes with the bag, however the bag is closed.
    board->onFinalize([self] { self.remove(); });
}

ListRow rowOf(const Ref<ListBoard>& board, const modules::ItemRecord& record) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(record.ItemId);
    ListRow row{
        .item = gameUI::gameUi::IconItem(record), .title = cfg ? cfg->Name : "", .text = cfg ? cfg->Describe : ""};
    row.onPicture = [board, record] { showDetails(board, record); };
    // The box test comes first: an item that has a box row and is also of the ministers' kind gets
    // the use button. An item that passes neither test keeps a row without a button.
    if (isBox(record.ItemId)) {
        row.buttonText = ui().langFile("Public_Use");
        row.onButton = [board, record] { openBox(board, record); };
    } else if (modules::MinisterMod::isAttributeItem(record.ItemId) || (cfg && cfg->Type1 == kMinisterItemKind)) {
        row.buttonText = ui().langFile("KnapsackScene_Btn_ToMinister");
        row.onButton = [] { gameUI::skipScene::show(gameUI::skipScene::MINISTER_SCENE); };
    }
    return row;
}

}  // namespace

// The page is one above the type because page 1 lists all items: type 1 gives page 2 and type 3
// gives page 4, while 0, 4 or no type give page 1.
int pageOf(std::optional<int> itemTyp) {
    if (!itemTyp || *itemTyp < 1 || *itemTyp > 3) return kAll;
    return *itemTyp + 1;
}

bool isBox(std::int64_t itemId) { return boxRow(itemId) != nullptr; }

// Outcomes {2, 100, 5} and {2, 500, 1} give 2, since both start with item 2; {2, 100, 5} and {3,
// 100, 5} give nullopt.
std::optional<std::int64_t> resourceOf(std::int64_t itemId) {
    const auto* row = boxRow(itemId);
    if (!row || row->WeightCfg.empty()) return std::nullopt;
    const std::int64_t first = row->WeightCfg.front().empty() ? 0 : row->WeightCfg.front().front();
    // The range test needs the three resource ids to be neighbours, with silver lowest and
    // soldiers highest. An empty first outcome counts as 0 and fails here.
    if (first < modules::itemId::kSilver || first > modules::itemId::kSoldier) return std::nullopt;
    for (const auto& outcome : row->WeightCfg)
        if (outcome.empty() || outcome.front() != first) return std::nullopt;
    return first;
}

std::vector<modules::ItemRecord> itemsOf(int page) {
    auto& items = frame::mod<modules::ItemMod>();
    std::vector<std::optional<modules::ItemRecord>> cells;
    for (const auto& [id, record] : items.getItemData())
        if (record.Num > 0) cells.emplace_back(record);
    auto sorted = items.sortItemCommon(cells);
    const std::int64_t resource = pageResource(page);
    if (resource == 0) return sorted;
    // An empty optional is unequal to any id, so items that are no box and boxes with mixed
    // outcomes leave the page along with those of another resource. The order that the sort gave
    // is kept.
    std::erase_if(sorted, [resource](const modules::ItemRecord& r) { return resourceOf(r.ItemId) != resource; });
    return sorted;
}

// The tabs must be listed in the order of the Page enum, since a tab's position, counted from 1,
// is the page number that `rows` receives.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("KnapsackScene_Title"),
         .tabs = {ui().langFile("KnapsackScene_Tab_All"), ui().langFile("KnapsackScene_Tab_Silver"),
                  ui().langFile("KnapsackScene_Tab_Soldiers"), ui().langFile("KnapsackScene_Tab_Food")},
         .tabIndex = pageOf(params.itemTyp),
         .rows =
             [](ListBoard& self, int page) {
                 std::vector<ListRow> rows;
                 for (const auto& record : itemsOf(page)) rows.push_back(rowOf(self.self(), record));
                 return rows;
             },
         .emptyText = ui().langFile("KnapsackScene_Empty"),
         .oneTextSize = true,
         .onClose = params.callBackFunc});
    board->name = kViewName;
    return board;
}

void defineKnapsackScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                          gameUI::skipScene::JumpViews& views) {
    // One builder serves the jump and both overlays, so a change to new_ reaches every way in that
    // is defined here.
    auto build = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); };
    views.define(kViewName, build);
    gameUI::gameUi::defineViewScene(scenes, catalogue, kSceneName, frame::ScreenKind::Overlay, build);
    gameUI::gameUi::defineViewScene(scenes, catalogue, kViewName, frame::ScreenKind::Overlay, build);
}

}  // namespace ost::scene::knapsackScene
