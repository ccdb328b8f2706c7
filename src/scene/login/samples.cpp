#include "scene/login/samples.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/timeUtils.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/account/accountDialog.hpp"
#include "scene/login/appointmentView.hpp"
#include "scene/login/customerServerDialog.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/outAppNoticeDialog.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::login {

namespace {

// The login screen takes no parameters: what it shows (version, servers of the archive) is the login module's state.
bool openLoginScene(platform::SceneManager& scenes) { return scenes.gotoScene(LoginScene::kName); }
bool openSdkScene(platform::SceneManager& scenes) { return scenes.gotoScene(SdkScene::kName); }

// The agreement as a new installation sees it: the acceptance is forgotten in memory only, never saved.
bool openServiceAgreement(platform::SceneManager&) {
    frame::mod<session::ArchiveMod>().set("protocol", false);
    return bool(serviceAgreement::new_({}, {}).group);
}

// The server list over the login screen, as its server button opens it.
bool openSelectServerDialog(platform::SceneManager& scenes) {
    if (scenes.currentName() != LoginScene::kName && !scenes.gotoScene(LoginScene::kName)) return false;
    return bool(selectServerDialog::new_(scenes.view(LoginScene::kName)).group);
}

// A notice as the publisher writes one: a title, three paragraphs and the opening of the server in two days.
session::NoticeDocument sampleNotice() {
    auto& client = *frame::Client::current();
    const std::int64_t opening = client.clock().wallSeconds() + 2 * 86400 + 3 * 3600;
    session::NoticeDocument doc;
    doc.status = 1;
    doc.raw = json::object{
        {"title", toolkit::ui().langFile("Login_OutAppNoticeDialog_Sample_Title")},
        {"notice_content",
         json::object{
             {"style",
              json::object{{"title_size", ""}, {"title_color", 1005}, {"content_size", ""}, {"content_color", 1001}}},
             {"paragraph_content",
              json::array{json::value(toolkit::ui().langFile("Login_OutAppNoticeDialog_Sample_P1")),
                          json::value(toolkit::ui().langFile("Login_OutAppNoticeDialog_Sample_P2")),
                          json::value(toolkit::ui().langFile("Login_OutAppNoticeDialog_Sample_P3"))}}}}};
    // Written as the server's wall clock (three hours east); two days ahead, the zone hardly matters.
    doc.raw["open_time"] = frame::formatTable("%Y/%m/%d %H:%M:%S", frame::utcTable(opening + 3 * 3600));
    return doc;
}

bool openOutAppNoticeDialog(platform::SceneManager&) {
    return bool(outAppNoticeDialog::new_(
                    sampleNotice(), {}, [](const std::string&) { return true; },
                    [] { return std::string("https://example.org/court"); })
                    .group);
}

bool openCustomerServerDialog(platform::SceneManager&) {
    return bool(
        customerServerDialog::new_({.contacts = std::vector<std::string>{"800 123 456", "court@example.org"}}).group);
}

// The screen as the hub opens it after the first main task.
bool openAppointmentView(platform::SceneManager&) {
    frame::mod<appointment::AppointmentView>().create({});
    return bool(frame::mod<appointment::AppointmentView>().viewGroup());
}

// The account of the player in play; before any login, a believable one of the sample's own.
bool openAccountDialog(platform::SceneManager&) {
    if (frame::mod<session::RoleMod>().getNickName().empty()) {
        frame::mod<session::DataMod>().init(json::object{
            {"RoleBase",
             json::object{{"Nickname", "Lord Bao"}, {"ShowId", "100254"}, {"Avatar", 2}, {"ChatAvatar", "2"}}}});
    }
    auto dialog = accountDialog::new_();
    if (dialog.group) frame::Client::current()->globalGroup().group()->insert(dialog.group.lock());
    return bool(dialog.group);
}

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LoginScene::kName, openLoginScene},
        {SdkScene::kName, openSdkScene},
        {selectServerDialog::kName, openSelectServerDialog},
        {"scene.login.serviceAgreement", openServiceAgreement},
        {outAppNoticeDialog::kName, openOutAppNoticeDialog},
        {customerServerDialog::kName, openCustomerServerDialog},
        {appointment::kName, openAppointmentView},
        {accountDialog::kName, openAccountDialog},
    };
    return list;
}

}  // namespace ost::scene::login
