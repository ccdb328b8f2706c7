/*
 * Gives the dialog's files their shared lookups, prompts and text formatting, and keeps no state
 * of its own. The helpers read the client, the modules and the session hooks at call time, so
 * their results follow the current language, settings and server clock. Hooks may be unset: a
 * prompt then does nothing and a time converts to 0.
 */
#include "scene/chatScene/chatDialogParts.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/rankingMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::chatScene::dialogParts {

void promptKey(const std::string& key) {
    if (const auto& p = session::sessionHooks(ui().client()).promptKey) p(key);
}

std::string fill(std::string_view key, frame::TextArgs args) {
    return frame::sharpReplace(ui().langFile(key), std::move(args), ui().client().langCode(), &ui().client().log());
}

// A result of 0 can also mean that no conversion hook is set.
std::int64_t secondsOf(const std::string& time) {
    const auto& hook = session::sessionHooks(ui().client()).dateToSec;
    return hook && !time.empty() ? hook(time) : 0;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// counts as 1, while an emoji code such as [12] counts as 4.
std::size_t utf8Length(const std::string& s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// An absent setting gives 0, which leaves chat open from level 0.
std::int64_t unlockLevel() {
    return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
}

std::string levelName(std::int64_t level) { return frame::mod<session::RoleMod>().getOffice(level); }

void promptLock() {
    if (const auto& p = session::sessionHooks(ui().client()).prompt)
        p(fill("ChatScene_ChatDialog_TipsText_ChatLv", frame::TextArg(levelName(unlockLevel()))));
}

// The dialog must already be held by a shared pointer, so its constructor cannot call this.
Ref<ChatDialog> selfOf(ChatDialog& d) {
    return Ref<ChatDialog>(std::static_pointer_cast<ChatDialog>(d.shared_from_this()));
}

/// The stamp above a row: the time of day for today's messages, else the date and time.
std::string stampOf(const std::string& time) {
    // The cuts below reach up to 16 characters in; a shorter text is returned whole, since substr
    // throws when its start lies past the end.
    if (time.size() < 16) return time;
    auto& data = frame::mod<session::DataMod>();
    const auto today = modules::serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)).substr(0, 10);
    // From YYYY-MM-DD HH:MM:SS this takes HH:MM for a message of the server zone's current day,
    // otherwise MM-DD HH:MM.
    return time.substr(0, 10) == today ? time.substr(11, 5) : time.substr(5, 11);
}

// The live field wins; without one, the text held by the panel's input parent is used, which the
// emoji buttons also update.
std::string inputText(Group& panel, const Ref<toolkit::myWidget::InputBox>& input) {
    if (input && input->inputField) return input->inputField->text();
    return toolkit::myWidget::inputParent(panel).tInputText.text;
}

std::vector<ChatMsg> privateMessages() {
    std::vector<ChatMsg> out;
    for (const auto& m : frame::mod<DiplomacyMod>().getMsgList()) out.push_back(m.msg);
    return out;
}

}  // namespace ost::scene::chatScene::dialogParts
