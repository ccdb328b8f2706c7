/*
 * Decides which platforms the account dialog offers, with their text keys and icons, and gathers
 * the role and login data it shows. The list functions depend only on the State passed in, which
 * currentState fills from the running client. getChangeList makes the base choice and
 * getPlatformList derives from it. The role, login and binding queries read the session modules or
 * the login hooks at call time, and those that use the hooks need a current frame::Client.
 */
#include "scene/account/accountLogic.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/loginHooks.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::accountLogic {

namespace {

using List = std::vector<std::string>;

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Dereferences the current client, so one must exist before this is called. Single hooks may be
// unset, so callers test each one before calling it.
const session::LoginHooks& hooks() { return session::loginHooks(*frame::Client::current()); }

}  // namespace

const Cfg& cfg() {
    static const Cfg rules;
    return rules;
}

State currentState() {
    const auto& h = hooks();
    // An unset isIphoneOS hook counts as not iOS, which sends getChangeList on to the channel list
    // or the default one.
    return {.ios = h.isIphoneOS && h.isIphoneOS(),
            .langCode = toolkit::ui().langCode(),
            .retailId = frame::mod<session::LoginMod>().getData().retailId};
}

const std::map<std::string, std::string>& getSocialCfg() {
    static const std::map<std::string, std::string> texts{
        {"vkontakte", "Character_AccountDialog_Text_VK"},   {"facebook", "Character_AccountDialog_Text_FB"},
        {"google", "Character_AccountDialog_Text_GGL"},     {"apple", "Character_AccountDialog_Text_IOS"},
        {kDevice, "Character_AccountDialog_Text_DeviceID"}, {"huawei", "Character_AccountDialog_Text_HUAWEI"},
    };
    return texts;
}

// A channel added to Cfg::retailLoginIds also needs its text key here, or getRetailLoginInfo
// returns an empty platformName for it.
std::optional<std::string> getRetailCfg(std::int64_t retailId) {
    if (retailId == 7) return std::string("Character_AccountDialog_xiaomiAccount");
    return std::nullopt;
}

bool isShowVK(const std::string& langCode) { return langCode == "ru"; }

std::vector<std::string> getRetailSocialCfg(std::int64_t retailId, const std::string& langCode) {
    // Repeats the id in Cfg::retailSocialLoginIds. An id added there without a list here leaves
    // its players nothing to bind or switch to outside iOS.
    if (retailId != 12) return {};
    return isShowVK(langCode) ? List{"huawei", "vkontakte", "facebook", kDevice} : List{"huawei", "facebook", kDevice};
}

std::vector<std::string> getChangeList(const State& s) {
    const bool ru = isShowVK(s.langCode);
    // iOS is tested before the channel, so channel 12 on iOS gets this list, which has no device
    // account. Off iOS, channel 12 with "ru" gives huawei, vkontakte, facebook, revezar, and
    // channel 0 with "en" gives facebook, google, revezar.
    if (s.ios) return ru ? List{"vkontakte", "facebook", "apple"} : List{"facebook", "apple"};
    if (contains(cfg().retailSocialLoginIds, s.retailId)) return getRetailSocialCfg(s.retailId, s.langCode);
    return ru ? List{"vkontakte", "facebook", "google", kDevice} : List{"facebook", "google", kDevice};
}

std::vector<std::string> getPlatformList(const State& s) {
    auto list = getChangeList(s);
    std::erase(list, std::string(kDevice));
    return list;
}

std::string switchLabelKey(const std::string& platform, bool current) {
    // Each pair holds the logout text first and the name second.
    static const std::map<std::string, std::pair<const char*, const char*>> labels{
        {"facebook", {"Character_AccountDialog_Text_FBLogout", "Character_AccountDialog_Text_FB"}},
        {"vkontakte", {"Character_AccountDialog_Text_VKLogout", "Character_AccountDialog_Text_VK"}},
        {"google", {"Character_AccountDialog_Text_GGLLogout", "Character_AccountDialog_Text_GGL"}},
        {kDevice, {"Character_AccountDialog_Text_Logined", "Character_AccountDialog_Text_Device"}},
        {"apple", {"Character_AccountDialog_Text_GCLogout", "Character_AccountDialog_Text_IOS"}},
        {"huawei", {"Character_AccountDialog_Text_HUAWEILogout", "Character_AccountDialog_Text_HUAWEI"}},
    };
    const auto it = labels.find(platform);
    // An unknown platform gives an empty key, so a platform added to the change lists needs a row
    // above.
    if (it == labels.end()) return {};
    return current ? it->second.first : it->second.second;
}

std::string iconPath(const std::string& platform, bool current) {
    // The device account alone has two icons, logined.png and unlogin.png; facebook gives
    // facebook.png whether current or not.
    const std::string name = platform == kDevice ? (current ? "logined" : "unlogin") : platform;
    return "assets/unpack/icon/login/" + name + ".png";
}

RoleInfo getRoleInfo() {
    const auto& role = frame::mod<session::RoleMod>();
    const auto server = frame::mod<session::LoginMod>().getData().getServerInfo;
    return {.roleName = role.getNickName(),
            .roleId = role.getRoleBase<std::string>("ShowId").value_or(""),
            .serverName = server ? server->name : std::string()};
}

SocialLoginInfo getSocailLoginInfo() {
    const auto s = currentState();
    const auto& h = hooks();
    return {.platformName = h.getLoginPlatform ? h.getLoginPlatform() : std::string(),
            .isHaveVK = isShowVK(s.langCode),
            .platFormList = getPlatformList(s)};
}

RetailLoginInfo getRetailLoginInfo() {
    const auto& h = hooks();
    // An unset hook gives nullopt, which compares unequal to "visitor", so the player then counts
    // as having an account.
    const auto type = h.getThirdAccType ? h.getThirdAccType() : std::nullopt;
    return {.platformName = getRetailCfg(currentState().retailId).value_or(""), .isVisitor = type == "visitor"};
}

bool isRetailLogin() { return contains(cfg().retailLoginIds, currentState().retailId); }

// Looks at the channel and not at the device: channel 12 is returned on iOS too, although
// getChangeList uses the iOS list there.
std::optional<std::int64_t> isRetailSocialLogin() {
    const auto id = currentState().retailId;
    if (contains(cfg().retailSocialLoginIds, id)) return id;
    return std::nullopt;
}

// Accepts the list as an object keyed by platform, or as an array whose elements are platform
// names or such objects. Only the presence of the key counts, not its value; a list of another
// shape means not bound.
bool isBound(const std::string& platform) {
    const auto& list = frame::mod<session::BindingMod>().accountList();
    if (const auto* obj = list.if_object()) return obj->contains(platform);
    if (const auto* arr = list.if_array())
        return std::any_of(arr->begin(), arr->end(), [&](const json::value& e) {
            if (const auto* s = e.if_string()) return *s == platform;
            const auto* o = e.if_object();
            return o && o->contains(platform);
        });
    return false;
}

}  // namespace ost::scene::accountLogic
