/*
 * Builds the friends page and the contacts page, two groups that share one state record and one
 * way of drawing. A refresh asks the server for the list of the chosen sub-tab; the answer turns
 * what the modules hold into list rows, and the scroll list draws them by position. The row
 * buttons send their own request and then refresh or redraw the page, so the modules stay the
 * source of what is shown. Callbacks keep a reference to the page and look it up again when they
 * run, because the screen may have closed in between.
 */
#include "scene/diplomacyScene/friendsPages.hpp"

#include <string>
#include <utility>
#include <vector>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/popups/confirm.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::diplomacyScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::DiplomacyMod;
using modules::social::FriendEntry;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The offsets count down from the `top` that the page builders receive. With `top` at 270 the
// sub-tabs stand at 310, the search bar at 378, the limit line at 435 and the friends' list at
// 460; the contacts' list, with no header above it, starts at 310.
constexpr double kSubTabsBelow = 40, kSubTabWidth = 200;
constexpr double kSearchBelow = 108, kSearchW = 380, kSearchH = 60, kSearchLeft = 55;
constexpr double kLimitBelow = 165, kLimitSize = 24;
constexpr double kFriendsListBelow = 190, kContactsListBelow = 40;
constexpr double kHeadScale = 0.8, kEmptySize = 30, kBottomGap = 20;
constexpr const char* kSearchFrame = "assets/unpack/image9/image156.png";
constexpr int kLimitColour = 1010, kEmptyColour = 1010;

DiplomacyMod& friends() { return frame::mod<DiplomacyMod>(); }
// Stands in for the black list's limit until the friend settings are held; 0 when the
// configuration has no such entry.
std::int64_t blackLimit() {
    return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("BlackListLimit").value_or(0);
}
std::int64_t roleLevel() { return frame::mod<session::RoleMod>().number("Lv"); }

std::string say(const std::string& key) { return ui().langFile(key); }

std::string fill(const std::string& key, frame::TextArgMap args) {
    return frame::sharpReplace(ui().langFile(key), std::move(args), ui().client().langCode(), &ui().client().log());
}

// The prompt goes through a session hook that may be unset; then nothing is shown.
void promptKey(const std::string& key) {
    if (const auto& p = session::sessionHooks(ui().client()).promptKey) p(key);
}

/// What a page keeps on its group.
struct PageState {
    // Decides between the two pages before `sub` is looked at; on the contacts page `sub` keeps
    // its default and means nothing.
    bool contacts = false;
    // Takes the index that the sub-tab bar hands over, so the list constants must follow the order
    // of the labels in `newFriendsPage`.
    int sub = kFriendList;
    double listTop = 0;
    // The scroll list reads its rows from here whenever it draws a position, so they must be
    // replaced before the list is told to draw again.
    std::vector<ListRow> rows;
    // Empty until the first `redraw`, which makes the list; later ones reuse it.
    Ref<toolkit::myWidget::ScrollList> list;
    Ref<platform::Text> empty, limitLine;
    Ref<Group> searchBar;
    Ref<toolkit::myWidget::InputBox> search;
    // Closes the whole screen, this page included; it may be empty, so it is tested before it is
    // called.
    std::function<void()> leave;
    Ref<Group> host;
};

// Works only for a group that a shared pointer already owns: `shared_from_this` throws otherwise,
// so it must not be called on a group still under construction.
Ref<Group> selfOf(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

std::vector<ListRow> rowsOf(Group& page);

const char* emptyKey(const PageState& s) {
    if (s.contacts) return "DiplomacyScene_DiplomacyScene_Prompt_NoRecent";
    if (s.sub == kRequestList) return "DiplomacyScene_Requests_Empty_Tip";
    if (s.sub == kBlackList) return "DiplomacyScene_Black_Empty_Tip";
    return "DiplomacyScene_Friends_Empty_Tip";
}

// Draws from what the modules hold and asks the server for nothing. The rows are stored first,
// then the empty text is set by their count, and the list comes last because it reads the stored
// rows.
void redraw(Group& page) {
    auto& s = page.state<PageState>();
    s.rows = rowsOf(page);
    const int total = int(s.rows.size());
    if (auto* empty = s.empty.get()) {
        empty->setText(say(emptyKey(s)));
        empty->isVisible = total == 0;
    }
    // The list made on the first call keeps its draw function, which looks up the current rows in
    // the page's state. A new total is therefore enough here; a captured copy of the rows would go
    // on showing the old ones.
    if (auto* list = s.list.get()) return list->reDrawList(total, true);
    const Ref<Group> self = selfOf(page);
    // The list fills the screen from `listTop` down to 20 above the bottom edge: on a screen 1280
    // high with the list at 460 that is 800. On a very short screen it still keeps the height of
    // one row.
    s.list = toolkit::myWidget::drawScrollList(
        {.top = s.listTop,
         .left = 0,
         .width = ui().SCREEN_W(),
         .height = std::max(ListBoard::kRowHeight, ui().SCREEN_H() - s.listTop - kBottomGap),
         .totalMember = total,
         .drawViewG = [self](int position, platform::ScrollView& view, std::optional<int>) -> Ref<platform::Object> {
             // The list expects an object for any position it asks for, so a page that is gone or
             // a position outside the rows gives an empty group instead.
             auto* p = self.get();
             if (!p) return platform::create<Group>(Parent(ui().stage()));
             const auto& rows = p->state<PageState>().rows;
             if (position < 1 || position > int(rows.size())) return platform::create<Group>(Parent(ui().stage()));
             // Positions count from 1 and the rows from 0: position 1 draws `rows[0]`.
             return gameUI::gameUi::newListRow(rows[std::size_t(position - 1)], view);
         },
         .rowHeight = ListBoard::kRowHeight,
         .addY = 0,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    // The list was made without a parent, so it is put into the page here and moves, hides and
    // goes with it.
    page.insert(s.list.lock());
}

/// A callback that draws the page again, dropped once the page is gone.
Callback<> redrawer(Group& page) {
    return {[self = selfOf(page)] {
                if (auto* p = self.get()) redraw(*p);
            },
            page.owner()};
}

// ---- The rows

std::function<Ref<Group>()> headOf(const FriendEntry& e) {
    // The fields are copied into the closure, because it runs when the row is drawn, and by then
    // the entry it was made from may have been replaced by a newer answer.
    return [avatar = e.avatar, lv = e.lv, frames = e.avatarList] {
        auto head = chatScene::playerHead(avatar, lv, frames);
        if (head) head->xScale = head->yScale = kHeadScale;
        return head;
    };
}

// Closing the card refreshes the page, so the list follows what was changed from the card. It
// serves both pages: on the contacts page `refreshFriendsPage` passes the call on to
// `refreshContactsPage`.
void openCard(Group& page, const std::string& rid) {
    chatScene::showRoleInformation(
        {.rid = rid, .parent = page.state<PageState>().host, .closeListener = [self = selfOf(page)](const auto&) {
             if (auto* p = self.get()) refreshFriendsPage(*p);
         }});
}

/// Leaves the screen for the private chat with `rid`; reading the conversation there takes it off the unread count.
void chatWith(Group& page, const std::string& rid) {
    // Copied out of the state before it is called, since leaving takes the page and its state
    // away. For the same reason the page is not touched after `leave()`.
    auto leave = page.state<PageState>().leave;
    friends().setUnReadFalse(rid);
    if (leave) leave();
    chatScene::showChatDialog(chatScene::kPrivateTab, rid);
}

// An online friend shows the word for it; for the others the entry's time text stands in its
// place.
std::string friendLine(const FriendEntry& e) {
    const std::string state = e.isOnline ? say("DiplomacyScene_Friends_Text_Online") : e.time;
    return fill("DiplomacyScene_Friends_Text_Line", {{"power", e.power}, {"state", state}});
}

std::string titleOf(const FriendEntry& e) {
    return fill("DiplomacyScene_Friends_Text_Title", {{"name", e.name}, {"lv", e.lv}});
}

// Asks for a yes before `action` runs. The box is looked up through the host at that moment and
// closed first, so that it does not stay over what the action brings.
void confirmThen(Group& page, const std::string& textKey, std::function<void()> action) {
    gameUI::gameUi::showConfirmBox({.text = say(textKey),
                                    .confirmListener =
                                        [self = selfOf(page), action] {
                                            if (auto* p = self.get())
                                                if (auto* host = p->state<PageState>().host.get())
                                                    if (auto& box = gameUI::gameUi::gConfirm(*host)) box->onClose();
                                            // Runs even when the page is gone and the box could
                                            // not be looked up, so an `action` passed in here must
                                            // check for the page itself.
                                            action();
                                        },
                                    .isCancel = true,
                                    .parent = page.state<PageState>().host});
}

std::vector<ListRow> friendRows(Group& page) {
    std::vector<ListRow> rows;
    // The handlers copy the player's id rather than refer to `e`: they run long after this loop,
    // when a refresh may have replaced the list.
    for (const auto& e : friends().getFriendList()) {
        ListRow row{.title = titleOf(e), .text = friendLine(e)};
        row.face = headOf(e);
        row.onPicture = [self = selfOf(page), rid = e.rid] {
            if (auto* p = self.get()) openCard(*p, rid);
        };
        row.buttonText = say("DiplomacyScene_DiplomacyScene_Btn_PrivateChat");
        row.onButton = [self = selfOf(page), rid = e.rid] {
            if (auto* p = self.get()) chatWith(*p, rid);
        };
        row.button2Text = say("DiplomacyScene_Friends_Btn_Delete");
        row.onButton2 = [self = selfOf(page), rid = e.rid] {
            auto* p = self.get();
            if (!p) return;
            // The deletion passes three waits: the tap, the yes and the server's answer. The page
            // is looked up anew after each of them, and the row goes once the refresh has brought
            // the new list.
            confirmThen(*p, "DiplomacyScene_Friends_Text_SureDelete", [self, rid] {
                auto* q = self.get();
                if (!q) return;
                friends().action18115({{"RoleId", rid}}, {[self] {
                                                              if (auto* r = self.get()) refreshFriendsPage(*r);
                                                          },
                                                          q->owner()});
            });
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> requestRows(Group& page) {
    std::vector<ListRow> rows;
    // Makes the handler for both buttons of a request: `reject` 0 accepts, 1 refuses. The page is
    // taken by reference only while the rows are being built; the handler returned holds its own
    // reference object, since it outlives this call.
    const auto answer = [&page](const std::string& rid, int reject) {
        return [self = selfOf(page), rid, reject] {
            auto* p = self.get();
            if (!p) return;
            friends().action18114({{"RoleId", rid}, {"Reject", reject}}, {[self](std::int64_t) {
                                                                              if (auto* q = self.get())
                                                                                  refreshFriendsPage(*q);
                                                                          },
                                                                          p->owner()});
        };
    };
    for (const auto& e : friends().getRequestList()) {
        ListRow row{.title = titleOf(e), .text = e.time};
        row.face = headOf(e);
        row.onPicture = [self = selfOf(page), rid = e.rid] {
            if (auto* p = self.get()) openCard(*p, rid);
        };
        row.buttonText = say("DiplomacyScene_Requests_Btn_Accept");
        row.onButton = answer(e.rid, 0);
        row.button2Text = say("DiplomacyScene_Requests_Btn_Refuse");
        row.onButton2 = answer(e.rid, 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Joins two lists held by two modules, the friends' black list and the chat's blocked players.
// Each has its own request for taking a player off, so the rows cannot share a handler.
std::vector<ListRow> blackRows(Group& page) {
    std::vector<ListRow> rows;
    for (const auto& e : friends().getBlackList()) {
        ListRow row{.title = titleOf(e), .text = say("DiplomacyScene_Black_Text_BlackListed")};
        row.face = headOf(e);
        row.buttonText = say("DiplomacyScene_Black_Btn_Remove");
        row.onButton = [self = selfOf(page), rid = e.rid] {
            auto* p = self.get();
            if (!p) return;
            friends().action18117(0, rid, true,
                                  {[self, rid](std::int64_t status) {
                                       // The separately held black id is cleared only if the
                                       // server answered with status 1 and it names this very
                                       // player; another player's id stays. The page is refreshed
                                       // whatever the status.
                                       if (status == 1 && friends().blackId() == rid)
                                           friends().setBlackId(std::nullopt);
                                       if (auto* q = self.get()) refreshFriendsPage(*q);
                                   },
                                   p->owner()});
        };
        rows.push_back(std::move(row));
    }
    // The players whose chat lines are blocked stand below the black list: they are taken off it here too.
    if (const auto& blocked = frame::mod<modules::social::ChatMod>().blockList())
        for (const auto& b : *blocked) {
            // A blocked player without a nickname is called by the id: `Rid` 1234 gives the title
            // "1234". These rows set no head, so there is no card to open from them.
            ListRow row{.title = b.Nickname.empty() ? std::to_string(b.Rid) : b.Nickname,
                        .text = say("DiplomacyScene_Black_Text_Blocked")};
            row.buttonText = say("DiplomacyScene_Black_Btn_Unblock");
            row.onButton = [self = selfOf(page), rid = b.Rid] {
                auto* p = self.get();
                if (!p) return;
                auto& chat = frame::mod<modules::social::ChatMod>();
                chat.action12309(rid, 0, "",
                                 {[self] {
                                      auto* q = self.get();
                                      if (!q) return;
                                      // Said only after the server has answered. The refresh that
                                      // follows asks for the blocked players again while the black
                                      // list is selected, which takes the row away.
                                      promptKey("DiplomacyScene_Black_Prompt_Unblocked");
                                      refreshFriendsPage(*q);
                                  },
                                  p->owner()});
            };
            rows.push_back(std::move(row));
        }
    return rows;
}

// The customer service comes first and is there even when no recent contact is held; the recent
// contacts follow in the order the module gives them.
std::vector<ListRow> contactRows(Group& page) {
    std::vector<ListRow> rows;
    auto& d = friends();
    const auto cs = d.getCustomerServiceData();
    ListRow service{.title = cs.name, .text = cs.text};
    service.picture = "assets/unpack/character/wives/head/20.png";  // wife 20 speaks for the service
    if (cs.unread) service.title += say("DiplomacyScene_Contacts_Text_New");
    service.buttonText = say("DiplomacyScene_Contacts_Btn_View");
    service.onButton = [self = selfOf(page)] {
        auto* p = self.get();
        if (!p) return;
        // Marked as read before the final `redraw`, which builds the row again from the module's
        // data without asking the server. That draw does not wait for the card to be closed.
        friends().setUnReadFalse(modules::social::kCustomerServiceRid);
        chatScene::showRoleInformation({.rid = modules::social::kCustomerServiceRid,
                                        .parent = p->state<PageState>().host,
                                        .isCustomerService = true});
        redraw(*p);
    };
    rows.push_back(std::move(service));
    for (const auto& e : d.getRecentList()) {
        ListRow row;
        // A team entry stands for no single player, so it gets no head, card or delete button, and
        // its chat opens on the private tab without an id. The text names the speaker when there
        // is one: player "A" with text "Hi" reads "A: Hi".
        if (e.isTeam) {
            row.title = e.name;
            row.text = e.player.empty() ? e.text : e.player + ": " + e.text;
            row.buttonText = say("DiplomacyScene_DiplomacyScene_Btn_PrivateChat");
            row.onButton = [self = selfOf(page)] {
                auto* p = self.get();
                if (!p) return;
                // The copy keeps the function alive while it runs, though the page's state may go
                // with the screen it closes.
                if (auto leave = p->state<PageState>().leave) leave();
                chatScene::showChatDialog(chatScene::kPrivateTab);
            };
            rows.push_back(std::move(row));
            continue;
        }
        row.title = e.name + (e.unread ? say("DiplomacyScene_Contacts_Text_New") : "");
        // The time goes before the text, two spaces apart, as in "12:30  Hi"; without a time the
        // text stands alone.
        row.text = e.time.empty() ? e.text : e.time + "  " + e.text;
        row.face = headOf(e);
        row.onPicture = [self = selfOf(page), rid = e.rid] {
            if (auto* p = self.get()) openCard(*p, rid);
        };
        row.buttonText = say("DiplomacyScene_DiplomacyScene_Btn_PrivateChat");
        row.onButton = [self = selfOf(page), rid = e.rid] {
            if (auto* p = self.get()) chatWith(*p, rid);
        };
        row.button2Text = say("DiplomacyScene_Friends_Btn_Delete");
        row.onButton2 = [self = selfOf(page), rid = e.rid] {
            auto* p = self.get();
            if (!p) return;
            friends().action18124({{"RoleId", rid}}, {[self, rid] {
                                                          // The held list is changed here as well, because the
                                                          // redraw reads only that list and sends no request;
                                                          // without this the deleted contact would still be
                                                          // drawn.
                                                          friends().deleteRecent(rid);
                                                          if (auto* q = self.get()) redraw(*q);
                                                      },
                                                      p->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// The one place that picks the source of the rows. A `sub` other than requests or black list falls
// through to the friends.
std::vector<ListRow> rowsOf(Group& page) {
    auto& s = page.state<PageState>();
    if (s.contacts) return contactRows(page);
    if (s.sub == kRequestList) return requestRows(page);
    if (s.sub == kBlackList) return blackRows(page);
    return friendRows(page);
}

// ---- The friends page's header

void showLimit(Group& page) {
    auto& s = page.state<PageState>();
    auto* line = s.limitLine.get();
    // `newFriendsPage` makes the line after it has selected the first sub-tab, so a draw that
    // comes before then finds none.
    if (!line) return;
    // The limits held with the friend settings win. Until they are there, the friends' limit is
    // worked out from the role's level and the black list's comes from the configuration.
    const auto& settings = friends().getData();
    std::string text;
    if (s.sub == kFriendList)
        text = fill("DiplomacyScene_Friends_Text_Limit",
                    {{"num", std::int64_t(friends().getFriendList().size())},
                     {"limit", settings ? settings->friendLimit : DiplomacyMod::friendLimitOf(roleLevel())}});
    else if (s.sub == kBlackList)
        text = fill("DiplomacyScene_Black_Text_Limit", {{"num", std::int64_t(friends().getBlackList().size())},
                                                        {"limit", settings ? settings->blackLimit : blackLimit()}});
    // The requests have no limit, so the text is still empty for them and the line is hidden.
    line->setText(text);
    line->isVisible = !text.empty();
}

void search(Group& page) {
    auto& s = page.state<PageState>();
    auto* box = s.search.get();
    // Read before `afterUserInput` runs, so that nothing it does to the field can change the id
    // that is sent.
    std::string id = box && box->inputField ? box->inputField->text() : "";
    if (box) box->afterUserInput();
    // Strips spaces at both ends: "  42 " becomes "42 " and then "42". For spaces alone the first
    // search finds nothing, which erases the whole text; the second then erases from 0 in an empty
    // string, and the check below asks for an id.
    id.erase(0, id.find_first_not_of(' '));
    id.erase(id.find_last_not_of(' ') + 1);
    if (id.empty()) return promptKey("DiplomacyScene_Friends_Prompt_EnterId");
    friends().action18112(id, std::nullopt,
                          {[self = selfOf(page)](std::int64_t) {
                               auto* p = self.get();
                               if (!p) return;
                               auto& st = p->state<PageState>();
                               // The field is emptied only once the answer is in, so an id that
                               // got none can be sent again without typing it anew.
                               if (auto* b = st.search.get(); b && b->inputField) b->inputField->setText("");
                               refreshFriendsPage(*p);
                           },
                           page.owner()});
}

void buildSearch(Group& page, double y) {
    auto& s = page.state<PageState>();
    s.searchBar = platform::create<Group>(Parent(page));
    s.searchBar->y = y;
    auto frameImg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kSearchFrame, .cornerWidth = 20, .cornerHeight = 20, .width = kSearchW, .height = kSearchH},
        Parent(s.searchBar));
    // The frame is placed by its middle: 55 + 380 / 2 = 245 puts its left edge at 55. The button's
    // x, 55 + 380 + 110 = 545, is counted from the frame's right edge.
    if (frameImg) frameImg->x = kSearchLeft + kSearchW / 2;
    s.search = toolkit::myWidget::createCommonInputBox({.parent = s.searchBar,
                                                        .imgChat = frameImg,
                                                        .defaultPrompt = say("DiplomacyScene_Friends_Text_SearchTip"),
                                                        .promptColor = 9,
                                                        .txtColor = 1001,
                                                        .inputFontSize = 26,
                                                        .expandTouch = true});
    toolkit::myWidget::newButton({.parent = s.searchBar,
                                  .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
                                  .x = kSearchLeft + kSearchW + 110,
                                  .text = say("DiplomacyScene_DiplomacyScene_Btn_AddFriend"),
                                  .fontSize = 26,
                                  .onRelease = [self = selfOf(page)] {
                                      if (auto* p = self.get()) search(*p);
                                  }});
}

void selectSub(Group& page, int sub) {
    auto& s = page.state<PageState>();
    s.sub = sub;
    // There is no search bar yet at the first selection, since `newFriendsPage` selects before it
    // builds the bar. The bar then needs no hiding, as that selection is the friend list.
    if (s.searchBar) s.searchBar->isVisible = sub == kFriendList;
    refreshFriendsPage(page);
}

// Makes what both pages share, but neither list nor rows: those come with the first `redraw`. The
// empty text is centred between the list's top and the screen's bottom, at 870 for a list at 460
// on a screen 1280 high.
Ref<Group> newPage(Group& parent, double listTop, bool contacts, Ref<Group> host, std::function<void()> leave) {
    auto page = platform::create<Group>(Parent(parent));
    auto& s = page->state<PageState>();
    s.host = std::move(host);
    s.contacts = contacts;
    s.listTop = listTop;
    s.leave = std::move(leave);
    s.empty = toolkit::common::createText(
        Parent(page),
        say(contacts ? "DiplomacyScene_DiplomacyScene_Prompt_NoRecent" : "DiplomacyScene_Friends_Empty_Tip"),
        ui().HALF_W(), (listTop + ui().SCREEN_H()) / 2, kEmptySize, kEmptyColour);
    // Hidden until a draw has counted the rows, so a page still waiting for its answer does not
    // claim to be empty.
    s.empty->isVisible = false;
    return page;
}

}  // namespace

Ref<Group> newFriendsPage(Group& parent, double top, Ref<Group> host, std::function<void()> leave) {
    auto page = newPage(parent, top + kFriendsListBelow, false, std::move(host), std::move(leave));
    const Ref<Group> self = page;
    // Selecting the first sub-tab also sends the page's first request through `selectSub`. That is
    // why `showFriends` refreshes only a page that was already there; doing it for a new one would
    // ask twice.
    toolkit::myWidget::newTab({.parent = self,
                               .y = top + kSubTabsBelow,
                               .labels = {say("DiplomacyScene_Tab_FriendList"), say("DiplomacyScene_Tab_Requests"),
                                          say("DiplomacyScene_Tab_BlackList")},
                               .tabWidth = kSubTabWidth,
                               .selectFunc =
                                   [self](int i) {
                                       if (auto* p = self.get()) selectSub(*p, i);
                                   }})
        ->selectIndex(kFriendList);
    buildSearch(*page, top + kSearchBelow);
    auto& s = page->state<PageState>();
    s.limitLine =
        toolkit::common::createText(Parent(page), "", ui().HALF_W(), top + kLimitBelow, kLimitSize, kLimitColour);
    s.limitLine->isVisible = false;
    return page;
}

// Sends the request that belongs to the chosen sub-tab and draws when it is answered. The rows on
// screen are not cleared in the meantime.
void refreshFriendsPage(Group& page) {
    auto& s = page.state<PageState>();
    if (s.contacts) return refreshContactsPage(page);
    // Reads the chosen sub-tab when it runs, not when the request was sent. If the player moved
    // from friends to requests meanwhile, the late answer draws the requests held so far, and the
    // requests' own answer draws them again.
    const auto draw = Callback<>{[self = selfOf(page)] {
                                     auto* p = self.get();
                                     if (!p) return;
                                     showLimit(*p);
                                     redraw(*p);
                                 },
                                 page.owner()};
    auto& d = friends();
    if (s.sub == kRequestList) return d.action18113(draw);
    // The black list's rows come from two modules, so two requests run one after the other and the
    // draw waits for the second; drawing after the first would show blocked players from an older
    // answer.
    if (s.sub == kBlackList)
        return d.action18119(
            {[self = selfOf(page), draw] {
                 auto* p = self.get();
                 if (!p) return;
                 frame::mod<modules::social::ChatMod>().action12308({[draw](const auto&) { draw(); }, p->owner()});
             },
             page.owner()});
    d.action18120(draw);
}

// Neither draws nor asks for anything: the caller must follow with `refreshContactsPage`, as
// `showContacts` does, or the page stays blank.
Ref<Group> newContactsPage(Group& parent, double top, Ref<Group> host, std::function<void()> leave) {
    return newPage(parent, top + kContactsListBelow, true, std::move(host), std::move(leave));
}

void refreshContactsPage(Group& page) {
    // The bottom bar and the notice ask for the friends' home before they open the screen; it is asked for here
    // only when nothing is held, since every answer resets the guide's state that the screen is running.
    redraw(page);
    // The page is passed for both callbacks of the request, so it is drawn again whichever of them
    // runs.
    if (!friends().getData()) friends().action18121(redrawer(page), redrawer(page));
}

}  // namespace ost::scene::diplomacyScene
