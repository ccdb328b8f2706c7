#include "scene/diplomacyScene/diplomacyScene.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guide.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/economy/mailMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/diplomacyScene/friendsPages.hpp"
#include "scene/mail/mailDialog.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::diplomacyScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The three tabs stand where the diplomacy guide's holes are: 218 wide, 225 apart, 225 below the top.
constexpr double kTabsBelowTop = 225, kTabWidth = 218, kTabGap = 7, kTabHeight = 62;
constexpr double kPagesBelowTabs = 45;
constexpr double kMailListBelowTop = 157;  // where the mail reader puts its list below `gTop`
constexpr int kGuideBit = 2;
constexpr std::int64_t kGuideLastRecord = 5;  // its "over" record
constexpr const char* kGuideChain = "diplomacyGuide";

/// What the screen keeps on its content group: the tab pages, built on first selection.
struct DiplomacyView {
    Ref<Group> friends, contacts, mail;
    Ref<platform::Object> gTop;
    double pagesTop = 0;
    std::function<void()> close;
    Ref<Group> host;  ///< the screen's view, where cards and questions stand above the tabs
};

// The guide that the bottom bar starts runs over the tabs: mail, friends, contacts, one record each; choosing the
// tab that a record points at asks for the next, and the last one ends it and marks it seen on the server.
void guideOnTab(int index) {
    const auto* shown = gameUI::guide::shownRequest();
    if (!shown || shown->stepName != kGuideChain) return;
    const std::int64_t expected = index + 1;  // record 2 points at tab 1
    if (shown->step != expected) return;
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = kGuideChain, .step = expected + 1});
    if (expected + 1 == kGuideLastRecord) frame::mod<modules::WifeCompeteMod>().action18100(kGuideBit);
}

bool guideStarting() {
    const auto* shown = gameUI::guide::shownRequest();
    return shown && shown->stepName == kGuideChain && shown->step == 1;
}

void startGuide() {
    if (!guideStarting()) return;
    gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide, .stepName = kGuideChain, .step = 2});
}

void hideAll(DiplomacyView& state) {
    for (auto* page : {state.friends.get(), state.contacts.get(), state.mail.get()})
        if (page) page->isVisible = false;
}

void showMail(Group& content, DiplomacyView& state);

/// Opened with no mail held (from the catalogue rather than the mail button, which asks first): asks for the first
/// page, and builds the reader again over it when it brings mail.
void askFirstPage(Group& content) {
    frame::mod<modules::MailMod>().action12111(
        0, {[content = platform::Parent(content).group](const std::vector<modules::Mail>& page) {
                auto* c = content.get();
                if (!c || page.empty()) return;
                auto& state = c->state<DiplomacyView>();
                const bool shown = state.mail && state.mail->isVisible;
                if (auto reader = state.mail) reader.remove();
                state.mail = {};
                if (shown) showMail(*c, state);
            },
            content.owner()});
}

void showMail(Group& content, DiplomacyView& state) {
    if (!state.mail) {
        // The reader's list starts below the tabs, so it can stand in front of them: the pop-ups that it holds (the
        // claimed rewards) then shade the tabs with the rest of the screen.
        auto reader = placeMap::mailDialog::new_({.gDiplo = {.gTop = state.gTop}});
        if (auto* host = state.host.get()) host->insert(reader.lock());
        state.mail = reader;
        if (frame::mod<modules::MailMod>().getMailList().empty()) askFirstPage(content);
    }
    hideAll(state);
    state.mail->isVisible = true;
}

void showFriends(Group& content, DiplomacyView& state) {
    const bool made = !state.friends;
    if (made) state.friends = newFriendsPage(content, state.pagesTop, state.host, state.close);
    hideAll(state);
    state.friends->isVisible = true;
    if (!made) refreshFriendsPage(*state.friends);
}

void showContacts(Group& content, DiplomacyView& state) {
    if (!state.contacts) state.contacts = newContactsPage(content, state.pagesTop, state.host, state.close);
    hideAll(state);
    state.contacts->isVisible = true;
    refreshContactsPage(*state.contacts);
}

void showTab(Group& content, int index) {
    auto& state = content.state<DiplomacyView>();
    if (index == DiplomacyScene::kFriendsTab)
        showFriends(content, state);
    else if (index == DiplomacyScene::kContactsTab)
        showContacts(content, state);
    else
        showMail(content, state);
}

}  // namespace

void buildDiplomacy(Group& view, const DiplomacyParams& params, std::function<void()> close) {
    auto& u = ui();
    // The friends' tabs need the friend feature: closed on the server or not yet unlocked, the mail stands alone, and
    // the screen is called what the bottom bar's button calls it then.
    const auto& friends = frame::mod<modules::social::DiplomacyMod>();
    const bool friendsOpen = !params.isFriendClose && !friends.isFriendClose() && friends.getIsFriendUnlock();
    const std::string title = u.langFile(friendsOpen ? "DiplomacyScene_Title" : "DiplomacyScene_Tab_Mail");
    auto board = gameUI::gameUi::createBoardBg({.title = gameUI::gameUi::BoardTitle{.strs = title},
                                                .isShadow = true,
                                                .closeListener =
                                                    [close](const platform::TouchEvent*) {
                                                        if (close) close();
                                                    },
                                                .notAutoDelete = true});
    view.insert(board.lock());
    auto content = platform::create<Group>(Parent(view));
    auto& state = content->state<DiplomacyView>();
    state.close = close;
    state.host = Ref<Group>(std::static_pointer_cast<Group>(view.shared_from_this()));
    const double tabsY = kTabsBelowTop + u.client().layout().TOP_MOVE_Y;
    state.pagesTop = tabsY + kPagesBelowTabs;
    // The mail reader starts its list a fixed distance below the screen's top part: that part ends under the tabs.
    auto topPart = platform::create<Group>(Parent(content));
    topPart->y = state.pagesTop - kMailListBelowTop;
    state.gTop = topPart;
    std::vector<std::string> labels{u.langFile("DiplomacyScene_Tab_Mail")};
    if (friendsOpen) {
        labels.push_back(u.langFile("DiplomacyScene_Tab_Friends"));
        labels.push_back(u.langFile("DiplomacyScene_Tab_Contacts"));
    }
    Ref<Group> self = content;
    // The tabs stand above the pages, whose backgrounds take the touches that reach them.
    auto tabs = toolkit::myWidget::newTab({.parent = state.host,
                                           .y = tabsY,
                                           .labels = labels,
                                           .spaceX = kTabGap,
                                           .tabWidth = kTabWidth,
                                           .tabHeight = kTabHeight,
                                           .selectFunc = [self](int index) {
                                               auto* c = self.get();
                                               if (!c) return;
                                               showTab(*c, index);
                                               guideOnTab(index);
                                           }});
    board->gTop->toFront();
    int tab = params.showTabIndex.value_or(DiplomacyScene::kMailTab);
    if (tab < 1 || tab > int(labels.size())) tab = DiplomacyScene::kMailTab;
    // The guide's first tap here is on the mail tab, and a selected tab takes no tap: it opens on the friends.
    if (friendsOpen && guideStarting()) tab = DiplomacyScene::kFriendsTab;
    tabs->selectIndex(tab);
    // A right-to-left language reads the whole screen mirrored; its texts are flipped back as they are made.
    frame::reverseUI::reverseUI(view);
    // Once the overlay stands, so that the guide's layer lies above it.
    frame::reLib().delayedCall(0, [] { startGuide(); }, {.owner = content->owner()});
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
