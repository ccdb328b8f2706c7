/*
 * Fills the team screens with invented players and teams so that the catalogue can show them
 * without a running activity. Each sample paints the backdrop through ground, builds JSON of the
 * shape that the screen reads, and hands it over in the screen's options. The exported list pairs
 * a sample's name with its builder, so names and texts of players are put together only when a
 * sample is drawn.
 */
#include "gameUI/teamPanels/teamPanelSamples.hpp"

#include <memory>

#include "frame/reLib.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

using toolkit::samples::say;

// The alliance of the sample's players.
std::string jadeCourt() { return say("翠玉庭", "Jade Court", "بلاط اليشم"); }

// The registry's entries of the team activities.
constexpr int kFleet = 1, kHorseRace = 2;

// Returns the screen itself as the parent for the panel, after the backdrop has been added. It
// relies on shared_from_this, so the screen must already be held by a shared_ptr.
Ref<Group> ground(Group& screen) {
    auto bg = frame::newImage(platform::Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    gameUi::adaptImg(*bg, ui().SCREEN_H());
    return Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this()));
}

// IsInvited starts at 0, which gives the row an invite button; callers change or add keys
// afterwards.
json::object player(std::int64_t rid, const std::string& name, std::int64_t power, const std::string& alliance) {
    return {{"Rid", rid},          {"Nickname", name},         {"Lv", 12},
            {"TotalPower", power}, {"AllianceName", alliance}, {"IsInvited", 0}};
}

// The fleet's creation panel, with its power requirement.
void sampleTeamCreate(Group& screen) { teamPanels::teamCreate({.parent = ground(screen), .aIndex = kFleet}); }

// Two teams of the horse race invite the player.
void sampleInviteList(Group& screen) {
    json::array invites;
    // Captures the array by reference, so the calls must come before it is moved into the options.
    // Team 11 gets the sender 3011.
    const auto invite = [&invites](std::int64_t teamId, const std::string& team, const std::string& from,
                                   std::int64_t members) {
        json::object row = player(3000 + teamId, from, 41000, jadeCourt());
        row["TeamId"] = teamId, row["TeamName"] = team, row["MemberCount"] = members;
        invites.push_back(std::move(row));
    };
    invite(11, say("疾蹄队", "Swift Hooves", "الحوافر السريعة"), say("温婉儿", "Lady Wen", "السيدة ون"), 3);
    invite(12, say("金鬃队", "Golden Mane", "العرف الذهبي"), say("沈听澜", "Borislav", "باسل"), 1);
    teamPanels::inviteList({.parent = ground(screen),
                            .respond = json::object{{"InviteList", std::move(invites)}, {"QuitTime", 0}},
                            .aIndex = kHorseRace});
}

// The fleet's captain invites friends: one of three has been invited already.
void sampleInviteFriends(Group& screen) {
    json::array friends{
        player(2001, say("林若雪", "Aurelia", "أمل"), 52000, jadeCourt()),
        player(2002, say("顾长风", "Cassian", "جود"), 38500, say("银门", "Silver Gate", "البوابة الفضية")),
        player(2003, say("苏晚晴", "Darya", "دانة"), 27250, say("河卫", "River Guard", "حراس النهر"))};
    // The second friend shows a tick in place of the button.
    friends[1].as_object()["IsInvited"] = 1;
    teamPanels::inviteFriendsAndAlliesDialog(
        {.parent = ground(screen), .teamId = 11, .aIndex = kFleet, .memberCount = 2, .data = std::move(friends)});
}

}  // namespace

const std::vector<toolkit::samples::Sample>& teamPanelSamples() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<toolkit::samples::Sample> list{
        {"gameUI.teamCreate", sampleTeamCreate},
        {"gameUI.inviteList", sampleInviteList},
        {"gameUI.inviteFriendsAndAlliesDialog", sampleInviteFriends},
    };
    return list;
}

}  // namespace ost::gameUI::samples
