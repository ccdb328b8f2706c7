#include "scene/diplomacyScene/diplomacyScene.hpp"

#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/mail/mailDialog.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::diplomacyScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kTabsBelowTop = 112, kTabWidth = 220;
constexpr double kEmptyBelowMiddle = 50;

/// What the screen keeps on its content group: the tab pages, built on first selection.
struct DiplomacyView {
    Ref<Group> friends, mail;
    Ref<platform::Object> gTop;
};

void showFriends(Group& content, DiplomacyView& state) {
    if (!state.friends) {
        state.friends = platform::create<Group>(Parent(content));
        toolkit::promptWgt::EmptyPromptOptions empty;
        empty.style = 2;
        empty.textCfg.str = ui().langFile("DiplomacyScene_Friends_Empty_Tip");
        empty.y = ui().HALF_H() + kEmptyBelowMiddle;
        empty.parent = state.friends;
        toolkit::promptWgt::newEmptyPrompt(std::move(empty));
    }
    state.friends->isVisible = true;
    if (state.mail) state.mail->isVisible = false;
}

void showMail(Group& content, DiplomacyView& state) {
    if (!state.mail) {
        auto reader = placeMap::mailDialog::new_({.gDiplo = {.gTop = state.gTop}});
        content.insert(reader.lock());
        state.mail = reader;
    }
    state.mail->isVisible = true;
    if (state.friends) state.friends->isVisible = false;
}

}  // namespace

void buildDiplomacy(Group& view, const DiplomacyParams& params, std::function<void()> close) {
    auto& u = ui();
    auto board =
        gameUI::gameUi::createBoardBg({.title = gameUI::gameUi::BoardTitle{.strs = u.langFile("DiplomacyScene_Title")},
                                       .isShadow = true,
                                       .closeListener =
                                           [close](const platform::TouchEvent*) {
                                               if (close) close();
                                           },
                                       .notAutoDelete = true});
    view.insert(board.lock());
    auto content = platform::create<Group>(Parent(view));
    auto& state = content->state<DiplomacyView>();
    state.gTop = board->gTop;
    const double tabsY = (board->gTop ? board->gTop->y : 0) + kTabsBelowTop;
    Ref<Group> self = content;
    auto tabs = toolkit::myWidget::newTab(
        {.parent = Ref<Group>(board),
         .y = tabsY,
         .labels = {u.langFile("DiplomacyScene_Tab_Friends"), u.langFile("DiplomacyScene_Tab_Mail")},
         .tabWidth = kTabWidth,
         .selectFunc = [self](int index) {
             auto* c = self.get();
             if (!c) return;
             if (index == DiplomacyScene::kFriendsTab)
                 showFriends(*c, c->state<DiplomacyView>());
             else
                 showMail(*c, c->state<DiplomacyView>());
         }});
    board->gTop->toFront();
    const int tab = params.showTabIndex.value_or(DiplomacyScene::kMailTab);
    tabs->selectIndex(tab == DiplomacyScene::kFriendsTab ? DiplomacyScene::kFriendsTab : DiplomacyScene::kMailTab);
    // A right-to-left language reads the whole screen mirrored; its texts are flipped back as they are made.
    frame::reverseUI::reverseUI(view);
}

void DiplomacyScene::onCreate(Group& view) {
    auto back = params().backListener;
    buildDiplomacy(view, params(), [back] {
        frame::reLib().hideOverlay();
        if (back) back();
    });
}

void defineDiplomacyScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define<DiplomacyScene>(DiplomacyScene::kName);
    catalogue.add<DiplomacyParams>(DiplomacyScene::kName, frame::ScreenKind::Overlay, [] { return DiplomacyParams{}; });
}

}  // namespace ost::scene::diplomacyScene
