// The background rule of a resume, the anti-addiction holder re-armed at every login, and what a login restores.
#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/registries/rankSortParts.hpp"
#include "session/system/loginProcessMod.hpp"
#include "session/system/systemEventMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Sends suspend and resume events to SystemEventMod on a virtual clock and counts the hooks and
// events that follow. pause() is one full round of suspend, time passing and resume. The remaining
// tests dispatch "__login" or call LoginProcessMod directly, to see what a login sets up again:
// the anti-addiction record and its clock, the map's start and the stored sort flags.
struct SystemEventsTest : SessionFixture {
    // Nothing resets these within a test, so the expectations are running totals.
    int logouts = 0, polls = 0, resumes = 0, ticks = 0;
    SystemEventsTest() {
        hooks().handleLogout = [this] { ++logouts; };
        hooks().action15000 = [this] { ++polls; };
        hooks().resetTimeZones = [] {};
        hooks().antiAddictTimer = [this] { ++ticks; };
        client->events().addEventListener("__applicationResume", [this] { ++resumes; });
    }
    SystemEventMod& system() { return client->mod<SystemEventMod>(); }
    // Moves the clock by hand, in milliseconds, without stepping a frame.
    void pause(std::int64_t seconds) {
        system().onSystemEvent("applicationSuspend");
        clock.ms += seconds * 1000;
        system().onSystemEvent("applicationResume");
    }
};

TEST_F(SystemEventsTest, AResumeAfterTheLimitLogsOutAndAShorterOnePolls) {
    client->runtime().alreadyLogin = true;
    clock.ms = 1'000'000;
    // One second below the limit still polls. The 360 seconds of the second pause already count as
    // too long, so the limit itself logs out.
    pause(359);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(logouts, 0);
    pause(360);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(resumes, 1);  // no resume event after a logout
    // The suspended time adds up over both pauses: 359 + 360.
    EXPECT_EQ(system().getSuspendTime(), 719);
}

TEST_F(SystemEventsTest, AResumeWithoutASuspendIsNoPauseAndNobodyLoggedInIsLeftAlone) {
    client->runtime().alreadyLogin = true;
    // A clock far from zero matters here: if the missing suspend were taken as time 0, the pause
    // would be 5000 seconds and would log out.
    clock.ms = 5'000'000;
    system().onSystemEvent("applicationResume");
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(system().lastPause(), 0);

    client->runtime().alreadyLogin.reset();
    // Well over the limit, yet with alreadyLogin empty it neither logs out nor polls.
    pause(1000);
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(polls, 1);
}

TEST_F(SystemEventsTest, EveryLoginStartsAFreshAntiAddictionRecordAndClock) {
    client->mod<PlaceMapMod>().antiAddtionData().isKick = true;
    client->events().dispatchEvent("__login");
    EXPECT_FALSE(client->mod<PlaceMapMod>().antiAddtionData().isKick);
    seconds(1.1);
    EXPECT_EQ(ticks, 1);  // one clock, not one per set-up

    client->release();  // a logout cancels the clock; the next login arms it again
    client->mod<PlaceMapMod>();
    client->events().dispatchEvent("__login");
    seconds(1.1);
    // One more tick on top of the first. A clock that outlived the release would bring it to 3.
    EXPECT_EQ(ticks, 2);
}

TEST_F(SystemEventsTest, ALoginRestoresTheMapStartAndTheStoredFlags) {
    bool mirrored = true;
    std::optional<RankSort> restored;
    hooks().getIsReverse = [&] { return mirrored; };
    hooks().uid = [] { return std::string("u1"); };
    hooks().sid = [] { return std::string("5"); };
    frame::registered<RankSortParts>(*client).add({.restore = [&](const RankSort& flags) { restored = flags; }});
    // The flags are stored by uid and then sid, which must match the two hooks above. Only two are
    // given, so the others show their defaults: stage and stageTransiton true, checkFlagOneKeyFind
    // false.
    client->mod<ArchiveMod>().set("rankSort", *parseJson(R"({"u1": {"5": {"alliance": false, "ministerSorte": 3}}})"));
    auto& process = client->mod<LoginProcessMod>();
    process.after_login_initdata();
    EXPECT_EQ(process.mainX("scene.placeMap.mainScene"), 1460);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->alliance, false);
    EXPECT_EQ(restored->stage, true);
    EXPECT_EQ(restored->ministerSorte, 3);
    EXPECT_EQ(restored->stageTransiton, true);
    EXPECT_FALSE(restored->checkFlagOneKeyFind);
    mirrored = false;
    // The mirroring is asked for again at this call, so the start moves from 1460 to -800 without
    // another login.
    process.setMoveMapInit();
    EXPECT_EQ(process.mainX("scene.placeMap.mainScene"), -800);
}

}  // namespace
}  // namespace ost::session::test
