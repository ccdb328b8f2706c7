#include "scene/login/samples.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/timeUtils.hpp"
#include "scene/account/accountDialog.hpp"
#include "scene/login/antiAddiction.hpp"
#include "scene/login/appointmentView.hpp"
#include "scene/login/customerServerDialog.hpp"
#include "scene/login/outAppNoticeDialog.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "scene/login/updateDialog.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::login {

namespace {

platform::Ref<platform::Group> self(platform::Group& g) {
    return platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(g.shared_from_this()));
}

// The agreement as a new installation sees it: the acceptance is forgotten in memory only, never saved. The dialog
// stands on the stage; the sample's screen takes it in, so that it goes with the screen.
void buildServiceAgreement(platform::Group& screen) {
    frame::mod<session::ArchiveMod>().set("protocol", false);
    if (auto dialog = serviceAgreement::new_({}, {}).group.lock()) screen.insert(dialog);
}

// The server list, as the login screen's server button opens it.
void buildSelectServerDialog(platform::Group& screen) { selectServerDialog::new_(self(screen)); }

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

void buildOutAppNoticeDialog(platform::Group& screen) {
    auto dialog = outAppNoticeDialog::new_(
        sampleNotice(), {}, [](const std::string&) { return true; },
        [] { return std::string("https://example.org/court"); });
    if (auto group = dialog.group.lock()) screen.insert(group);
}

void buildCustomerServerDialog(platform::Group& screen) {
    auto dialog =
        customerServerDialog::new_({.contacts = std::vector<std::string>{"800 123 456", "court@example.org"}});
    if (auto group = dialog.group.lock()) screen.insert(group);
}

// The screen as the hub opens it after the first main task.
void buildAppointmentView(platform::Group& screen) {
    frame::mod<appointment::AppointmentView>().create({});
    if (auto group = frame::mod<appointment::AppointmentView>().viewGroup().lock()) screen.insert(group);
}

// The account of the player in play; before any login, a believable one of the sample's own.
}  // namespace

void ensureSampleAccount() {
    if (frame::mod<session::RoleMod>().getNickName().empty()) {
        frame::mod<session::DataMod>().init(json::object{
            {"RoleBase",
             json::object{{"Nickname", "Lord Bao"}, {"ShowId", "100254"}, {"Avatar", 2}, {"ChatAvatar", "2"}}}});
    }
}

namespace {

void buildAccountDialog(platform::Group& screen) {
    ensureSampleAccount();
    auto dialog = accountDialog::new_();
    if (auto group = dialog.group.lock()) screen.insert(group);
}

// A version answer around the running version: a few small versions above it (suggested), or a new line that it
// is below (forced), with notes and the rewards of crossing the line.
session::VersionInfo versionAnswer(bool forced) {
    double current = 1;
    try {
        current = std::stod(frame::mod<session::LoginMod>().getData().ver);
    } catch (const std::exception&) {
    }
    // Notes are kept for the versions of the newest line only: a line's own number has none.
    const double line = forced ? current + 0.2 : current, a = line + 0.01, b = line + 0.02;
    const auto text = [](double v) { return fmt::format("{:.2f}", v); };
    session::VersionInfo info;
    info.ForceUpdateInfo.Version = "[" + text(line) + "," + text(a) + "," + text(b) + "]";
    info.ForceUpdateInfo.UpdateUrl = "https://example.org/ostravel";
    json::object notes;
    // The notes come in the player's language, as a server writes them for the client that asks.
    const auto say = [](const char* key) { return json::value(toolkit::ui().langFile(key)); };
    notes[text(a)] =
        json::array{say("LoginScene_Update_SampleNote_Beauties"), say("LoginScene_Update_SampleNote_Harem")};
    notes[text(b)] = json::array{say("LoginScene_Update_SampleNote_Banquet"), say("LoginScene_Update_SampleNote_Seal"),
                                 say("LoginScene_Update_SampleNote_Texts")};
    info.ForceUpdateInfo.UpContent = notes;
    if (forced) info.VersionAward = {{1, 200}, {2, 50000}};
    return info;
}

// The popup as the login screen shows it; the sample neither opens the store nor ends the app.
void buildUpdate(platform::Group& screen, bool forced) {
    frame::globalGroup().isShowedSuggestUpdate = false;
    const updateDialog::UpdateActions stay{.openUrl = [](std::string_view) { return true; }, .exitApp = [] {}};
    if (auto box = updateDialog::createUpdateView(versionAnswer(forced), stay).lock()) screen.insert(box);
}
void buildSuggestedUpdate(platform::Group& screen) { buildUpdate(screen, false); }
void buildForcedUpdate(platform::Group& screen) { buildUpdate(screen, true); }

// A minor who has played just over an hour.
constexpr std::int64_t kSampleOnline = 3700;

void buildAntiAddictionPanel(platform::Group& screen) {
    frame::mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = kSampleOnline;
    antiAddiction::new_(self(screen));
}

void buildAntiAddictionInfo(platform::Group& screen) {
    frame::mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = kSampleOnline;
    if (auto pop = antiAddiction::createInfoPop().lock()) screen.insert(pop);
}

// The kick-out's countdown; the sample's logout does nothing.
void buildKickOut(platform::Group& screen) {
    if (auto pop = antiAddiction::kickOutPop([] {}).lock()) screen.insert(pop);
}

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {selectServerDialog::kName, buildSelectServerDialog},
        {"scene.login.serviceAgreement", buildServiceAgreement},
        {outAppNoticeDialog::kName, buildOutAppNoticeDialog},
        {customerServerDialog::kName, buildCustomerServerDialog},
        {appointment::kName, buildAppointmentView},
        {accountDialog::kName, buildAccountDialog},
        {"scene.login.updateDialog.suggested", buildSuggestedUpdate},
        {"scene.login.updateDialog.forced", buildForcedUpdate},
        {"scene.placeMap.antiAddiction.panel", buildAntiAddictionPanel},
        {"scene.placeMap.antiAddiction.info", buildAntiAddictionInfo},
        {"scene.placeMap.antiAddiction.kickOut", buildKickOut},
    };
    return list;
}

}  // namespace ost::scene::login
