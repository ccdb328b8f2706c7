#include "session/login/createRoleMod.hpp"

#include "frame/client.hpp"
#include "frame/utils/stringUtils.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::session {

bool CreateRoleMod::createRole(const std::string& name, std::int64_t avatar, const SceneRequest& scene) {
    const auto& h = loginHooks(client());
    // Names may never break the placeholder or rich-text markup of the texts that show them.
    if (name.find_first_of("#&") != std::string::npos) {
        netServices(client()).hooks.promptKey("Tools_Common_Prompt_Illegal");
        return false;
    }
    if (h.checkNickname(name)) return false;
    const CreateRoleRequest request{
        .Rid = h.getRid(), .Name = frame::stringUtils::removeHeadAndTailSpace(name), .Sex = kSex, .Avatar = avatar};
    mod<NetProtocol>().action<CreateRoleAnswer>(
        10011, request,
        Callback<const CreateRoleAnswer&>(
            [this, trimmed = request.Name, avatar, scene](const CreateRoleAnswer& answer) {
                if (answer.SensitiveWord) {
                    loginHooks(client()).promptSensitiveWord(*answer.SensitiveWord);
                    return;
                }
                onFounded(trimmed, avatar, scene);
            },
            owner()),
        // A refusal may mean that the role exists already: the login record that sent the player here may have
        // been spoiled on its way. Logging in again reads the role afresh; a role that has its portrait goes to the
        // hub, and one that has none stays on this screen (it is current already), where the player may try again.
        RefusalCallback([this](const ResponseBody&) { mod<LoginMod>().loginAndEnter(); }, owner()));
    return true;
}

void CreateRoleMod::onFounded(const std::string& name, std::int64_t avatar, const SceneRequest& scene) {
    const auto& h = loginHooks(client());
    h.setFoundedRole(name, avatar, kSex);
    h.ADcustom(
        {.eventId = "event_17", .eventName = "创建角色成功", .roleId = std::to_string(h.getRid()), .isRepeat = false});
    h.setEvent("role", 1);
    if (scene.isFirstCreateRole && scene.callLoopFunc15000) scene.callLoopFunc15000();
    h.gotoScene({.name = LoginMod::kMainScene});
}

CreateRoleMod::Change CreateRoleMod::changeAvatar(std::int64_t avatar, Callback<> done) {
    auto& role = mod<RoleMod>();
    if (role.getRoleBase<std::int64_t>("Avatar") == avatar && role.getRoleBase<std::int64_t>("Sex") == kSex)
        return Change::same;
    const ChangeAvatarRequest request{.Rid = role.getRid(), .Sex = kSex, .Avatar = avatar};
    mod<NetProtocol>().action<json::value>(10013, request,
                                           Callback<const json::value&>(
                                               [this, avatar, done](const json::value&) {
                                                   auto& r = mod<RoleMod>();
                                                   r.setRoleBase("Avatar", avatar);
                                                   r.setRoleBase("Sex", kSex);
                                                   client().events().dispatchEvent("upDateItem");
                                                   done();
                                               },
                                               owner()));
    return Change::sent;
}

}  // namespace ost::session
