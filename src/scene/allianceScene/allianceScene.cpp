// The alliance scene's view, which holds the board of the player's state and swaps it when the player joins or
// leaves, the board of an alliance with its header and tabs (each tab's rows in a file of its own), and the
// definitions of the alliance family's screens.

#include "scene/allianceScene/allianceScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "scene/allianceScene/allianceDialogs.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceView.hpp"
#include "scene/allianceScene/cashPackClaimDialog.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Group;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

std::int64_t position() { return alliance().getAllianceData().Position.value_or(0); }
bool manages() { return position() >= 3; }

namespace {

void showBoard(const std::shared_ptr<AllianceView>& view);
void showBoard(const std::shared_ptr<AllianceView>& view, bool joined);

}  // namespace

/// Rebuilds the view after the player joined or left: the record first, then the board of the new state.
void reload(const std::shared_ptr<AllianceView>& view) {
    auto* root = view->root.get();
    if (!root) return;
    alliance().action11601({[view] { showBoard(view); }, root->owner()});
}

namespace {

/// The no-alliance panel in place of the board, after an expulsion or a dissolution that the player confirmed.
void allianceNoJoinDialog(const std::shared_ptr<AllianceView>& view) { showBoard(view, false); }

void allianceHeader(ListBoard& board, Group& header, int) {
    const auto& r = alliance().getAllianceData();
    board.addHeaderLine(header,
                        langFill("AllianceScene_Header_Name", {{"name", r.AllianceName.value_or("")},
                                                               {"lv", r.AllianceLv.value_or(0)},
                                                               {"fortune", r.AllianceFortune.value_or(0)}}),
                        30, 28, 1001);
    board.addHeaderLine(header,
                        langFill("AllianceScene_Header_Me", {{"position", alliance().positionName(position())},
                                                             {"num", r.ContributionNum.value_or(0)}}),
                        75, 24, 1001);
}

Ref<ListBoard> allianceBoard(const std::shared_ptr<AllianceView>& view) {
    return gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Title"),
         .tabs = {text("AllianceScene_Tab_Hall"), text("AllianceScene_Tab_Members"), text("AllianceScene_Tab_Apply"),
                  text("AllianceScene_Tab_Donate"), text("AllianceScene_Tab_Exchange")},
         .tabIndex = view->firstTab,
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             switch (tab) {
                 case 2:
                     return memberRows(b, view);
                 case 3:
                     return applicantRows(b, view);
                 case 4:
                     return donateRows(b);
                 case 5:
                     return exchangeRows(b);
                 default:
                     return hallRows(b, view);
             }
         },
         .header = allianceHeader,
         .headerHeight = 100,
         .emptyText = text("AllianceScene_Txt_Empty")});
}

void showBoard(const std::shared_ptr<AllianceView>& view, bool joined) {
    auto* root = view->root.get();
    if (!root) return;
    view->swapping = true;
    if (auto* old = view->board.get()) old->removeSelf();
    view->swapping = false;
    view->asked.clear();
    view->board = joined ? allianceBoard(view) : noAllianceBoard(view);
    auto* board = view->board.get();
    if (!board) return;
    root->insert(view->board.lock());
    // The board's own close ends the whole view, unless the view is swapping it for the board of a new state.
    board->onFinalize([view] {
        if (view->swapping) return;
        if (auto* r = view->root.get()) r->removeSelf();
    });
}

void showBoard(const std::shared_ptr<AllianceView>& view) {
    showBoard(view, alliance().getAllianceData().inAlliance());
}

}  // namespace

Ref<Group> newAllianceView(std::function<void()> onClose, int tab) {
    auto view = std::make_shared<AllianceView>();
    view->firstTab = tab;
    view->root = platform::create<Group>(ui().stage());
    view->root->name = kAllianceSceneName;
    view->onClose = std::move(onClose);
    if (view->onClose) view->root->onFinalize([close = view->onClose] { close(); });
    listenForTips(*view->root, {.updateData = [view] { showBoard(view); },
                                .reload = [view] { reload(view); },
                                .noJoin = [view] { allianceNoJoinDialog(view); },
                                .exit =
                                    [view] {
                                        if (auto* r = view->root.get()) r->removeSelf();
                                    }});
    showBoard(view);
    return view->root;
}

namespace {

/// What the war's close does: the caller's close, and, when the war was opened from the hall, the hall again once
/// the map is back (the war leaves for the map, as it does when the router opened it).
std::function<void()> warClose(const gameUI::skipScene::JumpParams& p) {
    const bool fromHall = p.lastSceneName == kAllianceSceneName;
    return [close = p.callBackFunc, fromHall] {
        if (close) close();
        // The board also goes when the whole client is taken down; there is no hall to open then.
        const auto* client = frame::Client::current();
        if (!fromHall || !client || !client->hasReLib()) return;
        auto& a = alliance();
        frame::delayedCall(0, [] { gameUI::skipScene::show(gameUI::skipScene::ALLIANCE_SCENE); }, {.owner = a.owner()});
    };
}

}  // namespace

void defineAllianceScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kAllianceSceneName, frame::ScreenKind::Overlay,
        [](const JumpParams& p) { return newAllianceView(p.callBackFunc, p.defaultTab.value_or(1)); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kTradeSceneName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newTradeBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kStoreName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newStoreBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kBossName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newBossBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, cashPackClaimDialog::kClaimDialogName, frame::ScreenKind::Overlay, [](const JumpParams& p) {
            return Ref<Group>(cashPackClaimDialog::openClaimDialog({.closeListener = p.callBackFunc}));
        });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kAllianceWarSceneName, frame::ScreenKind::Scene, [](const JumpParams& p) {
            return Ref<Group>(newAllianceWarBoard(p.isBattlefield.value_or(false), warClose(p)));
        });
}

}  // namespace ost::scene::allianceScene
