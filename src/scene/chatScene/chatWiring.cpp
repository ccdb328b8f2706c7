/*
 * Builds ready-made chat screens for the screen catalogue and passes the session's block list on
 * to the chat module. Each sample function receives a screen group, puts a chat bar, a board or a
 * player card on it, and drives the real widgets with invented data from sampleMessages. The
 * samples that open the dialog insert a bar first and use the dialog only if showChatDialog gave
 * one. defineChatScenes ties each function to its catalogue name, while connectChat stands apart
 * and installs a callback that runs whenever the session calls it.
 */
#include "scene/chatScene/chatWiring.hpp"

#include <memory>
#include <string>
#include <vector>

#include "frame/client.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/rankingMod.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatPopDialog.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "scene/chatScene/shareDialog.hpp"
#include "scene/unlock/lockedDialogSamples.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using modules::social::ChatMsg;
using platform::Group;
using platform::Ref;

namespace {

using toolkit::samples::say;

// The group must already be owned by a shared pointer, because shared_from_this throws on an
// object that is not. The cast is needed since the pointer comes back as the base type.
Ref<Group> self(Group& screen) { return Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this())); }

// Two messages from other players and then one under the player's own rid, so both kinds of row
// appear. Other samples pick entries by index (0 for the cards, 1 for the bars), so reordering
// this list changes what they show.
std::vector<ChatMsg> sampleMessages() {
    auto& data = frame::mod<session::DataMod>();
    const auto own = frame::mod<session::RoleMod>().getRid();
    const auto at = [&](int minutesAgo) {
        (void)data;
        // The arguments 0, 1 and 2 give 20:00, 21:01 and 22:02, so the times rise with the list.
        // The remainders keep the hour within 20 to 23 and the minute to a single digit.
        return std::string("2026-12-29 2") + std::to_string(minutesAgo % 4) + ":0" + std::to_string(minutesAgo % 10) +
               ":00";
    };
    return {{.Id = 1001,
             .Rid = 880001,
             .Nickname = say("温婉儿", "Lady Wen", "السيدة ون"),
             .Lv = 12,
             .ChatAvatar = "B3",
             .Time = at(0),
             .Text = say("今日早朝可有大事？[3]", "Any news from court this morning? [3]",
                         "هل من أخبار في البلاط هذا الصباح؟ [3]"),
             .ext = json::object{{"Type", 1}}},
            {.Id = 1002,
             .Rid = 880002,
             .Nickname = say("李将军", "General Li", "القائد لي"),
             .Lv = 15,
             .ChatAvatar = "C2",
             .Time = at(1),
             .Text = say("边关无事，诸位安心。有人一起打关卡吗？[12][12]",
                         "The border is quiet, rest easy. Anyone for the next campaign stage? [12][12]",
                         "الحدود هادئة، فاطمئنوا. من يرافقني إلى مرحلة الحملة التالية؟ [12][12]"),
             .ext = json::object{{"Type", 1}}},
            {.Id = 1003,
             .Rid = own,
             .Nickname = frame::mod<session::RoleMod>().getNickName(),
             .Lv = 5,
             .ChatAvatar = "1",
             .Time = at(2),
             .Text = say("你好 [3]", "hi [3]", "مرحبًا [3]"),
             .ext = json::object{{"Type", 1}}}};
}

void sampleBar(Group& screen) {
    // The bar stands on the main map, which mirrors itself as a whole in a right-to-left language before the bar's
    // first line comes.
    auto map = placeMap::paintedMap(screen);
    frame::reverseUI::reverseUI(screen);
    // The painting mirrors itself about its left edge, where the map scrolls it into view: here it stands in view.
    if (map && frame::reverseUI::getIsReverse()) map->x = toolkit::ui().SCREEN_W();
    // The bar goes in after the mirroring above, so that pass finds only the map on the screen and
    // does not turn the bar with it.
    auto bar = newChatBar({.sceneGroup = self(screen)});
    screen.insert(bar.lock());
    const auto messages = sampleMessages();
    bar->setDialogue({.MsgType = 1, .MsgData = messages[1]});
}

// All three messages are handed over in one call, which puts the player's own row beside those of
// the others.
void sampleDialog(Group& screen) {
    auto bar = newChatBar({.sceneGroup = self(screen)});
    screen.insert(bar.lock());
    auto dialog = showChatDialog(kWorldTab);
    if (dialog) dialog->refreshSendAnswer(sampleMessages());
}

// The popup takes the open dialog as its parent, so without a dialog nothing is shown over the
// bar.
void sampleShield(Group& screen) {
    auto bar = newChatBar({.sceneGroup = self(screen)});
    screen.insert(bar.lock());
    if (auto dialog = showChatDialog(kWorldTab)) chatPopDialog::shieldPopDialog({.parent = dialog.as<Group>()});
}

void sampleShare(Group& screen) {
    auto bar = newChatBar({.sceneGroup = self(screen)});
    screen.insert(bar.lock());
    if (auto dialog = showChatDialog(kWorldTab))
        shareDialog({.parent = dialog.as<Group>(), .channel = "c", .data = sampleMessages()});
}

// The bar's reference sits in a shared pointer because two places need the same one: the header
// callback, which may fill it through syncTeamChatBar, and the end of this function, which writes
// a line into it.
void sampleTeamBar(Group& screen) {
    // The bar stands at the foot of a team's board, here the fleet's, which lists the team's captains; the board
    // mirrors itself in a right-to-left language before the bar's first line comes.
    auto bar = std::make_shared<Ref<ChatBar>>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = toolkit::ui().langFile("FightPirateScene_FightPirateScene_Title"),
         .rows =
             [](gameUI::gameUi::ListBoard&, int) {
                 std::vector<gameUI::gameUi::ListRow> rows;
                 for (const auto& m : sampleMessages())
                     rows.push_back(
                         {.title = m.Nickname, .text = say("等级 ", "Level ", "المستوى ") + std::to_string(m.Lv)});
                 return rows;
             },
         .header = [bar](gameUI::gameUi::ListBoard& b, Group&,
                         int) { syncTeamChatBar(b, *bar, 50000, json::value(500001)); },
         .footHeight = 90});
    if (!board) return;
    screen.insert(board.lock());
    // The reference stays empty if the header callback has not made a bar by now; the board then
    // stands without a line.
    if (!*bar) return;
    // The line carries the same activity type and team id that the header gave to syncTeamChatBar,
    // so it belongs to the team whose bar this is.
    auto line = sampleMessages()[1];
    line.TeamId = 500001, line.ActivityType = 50000;
    (*bar)->setDialogue({.MsgType = 8, .Channel = "t", .MsgData = line});
}

// Two cards from one record: the first is open with 120 of 180 blood left, the second is the same
// with IsInvalid set to 1.
void sampleCards(Group& screen) {
    auto bar = newChatBar({.sceneGroup = self(screen)});
    screen.insert(bar.lock());
    auto aid = sampleMessages()[0];
    aid.Text = "";
    aid.ext = json::object{{"Type", 12}};
    aid.TeamRecord = json::object{{"IsInvalid", 0},     {"AreaId", 1},        {"NameId", 1},
                                  {"PirateQuality", 3}, {"RemainBlood", 120}, {"TotalBlood", 180}};
    auto over = aid;
    // The copy needs an id of its own, as it would otherwise share 1001 with the message it was
    // made from.
    over.Id = 1004;
    over.TeamRecord.as_object()["IsInvalid"] = 1;
    if (auto dialog = showChatDialog(kWorldTab)) dialog->refreshSendAnswer({aid, over});
}

// The record is complete here, so showRoleCard can draw the card without a ranking request.
void sampleCard(Group& screen) {
    auto record = std::make_shared<modules::social::RoleInformation>();
    record->RoleId = record->Rid = "880001";
    record->ShowId = "880001";
    record->Nickname = say("温婉儿", "Lady Wen", "السيدة ون");
    record->Lv = 12;
    record->Avatar = 1;
    record->Figure = "B3";  // the beauty whose head she wears in chat
    record->AllianceName = say("凌云阁", "Cloud Pavilion", "جناح السحاب");
    record->AllianceId = 1024;
    record->Section = 2315;
    record->Force = 12050, record->Intelligence = 12052, record->Politics = 12051, record->Charm = 12057;
    // Summed from the four attributes (48210 here), so the power line agrees with the lines below
    // it when one of them is changed.
    record->totalPower = record->Force + record->Intelligence + record->Politics + record->Charm;
    showRoleCard({.rid = "880001", .parent = self(screen)}, record);
}

struct Sample {
    std::string_view name;
    void (*build)(Group& screen);
};

}  // namespace

void defineChatScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    // Static, so the list is built once and its entries stay valid after this function returns.
    static const std::vector<Sample> samples{{"chatScene.chatBar", sampleBar},
                                             {"chatScene.chatDialog", sampleDialog},
                                             {"chatScene.shieldPopDialog", sampleShield},
                                             {"chatScene.shareDialog", sampleShare},
                                             {"chatScene.teamChatBar", sampleTeamBar},
                                             {"chatScene.chatCards", sampleCards},
                                             {"chatScene.roleInformation", sampleCard}};
    catalogue.addSamples(scenes, samples);
}

void connectChat(session::SessionHooks& hooks) {
    // Replaces whatever the hook held before. The chat module is looked up when the hook is
    // called, not when it is set.
    hooks.refreshBlockList = [](const json::value& list) {
        frame::mod<modules::social::ChatMod>().refreshBlockList(
            fromJson<std::vector<modules::social::BlockEntry>>(list));
    };
}

}  // namespace ost::scene::chatScene
