// The SDK's hooks on the platform: an escaped error is logged and uploaded at the next start; the back key.

#include <gtest/gtest.h>

#include <filesystem>

#include "facadeFixture.hpp"
#include "platform/unhandled.hpp"

namespace ost::sdks::test {
namespace {

TEST(SystemHooks, AThrowingListenerIsLoggedAndTheNextStartUploadsTheLog) {
    auto server = makeServer();
    Device device(*server);
    const auto log = device.dir / "doc" / "error.log";
    std::vector<std::string> reported;
    // The sink lives outside the first start's block, because it is used again after that start
    // has ended.
    platform::ErrorSink sink([&](std::string line) { reported.push_back(std::move(line)); });
    {
        SdkStart sdk(device, 1020);
        // Must be set before start(), whose init hooks into whichever sink it finds here.
        sdk.services.errors = &sink;
        sdk.start();  // the facade's init installs the hook on the platform's sink
        ASSERT_TRUE(sdk.loggedIn());
        bool after = false;
        // guard catches the exception and reports it as its label, a colon and the message, so the
        // next guarded call still runs.
        sink.guard("timer", [] { throw std::runtime_error("listener failed"); });
        sink.guard("timer", [&] { after = true; });
        EXPECT_TRUE(after);  // the game goes on
        ASSERT_TRUE(std::filesystem::exists(log));
        std::ifstream in(log);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(text.find("timer: listener failed"), std::string::npos);
        EXPECT_EQ(reported, (std::vector<std::string>{"timer: listener failed"})) << "the sink's own hook stays";
    }
    // Between two starts the sink still reports, and writes nothing through the SDK that has gone.
    sink.guard("touch", [] { throw std::runtime_error("between starts"); });
    // Two lines now: the one from the first start and the one from just above.
    EXPECT_EQ(reported.size(), 2u);
    SdkStart next(device, 1020);
    next.start();
    // The upload takes several steps of the loop; the log's removal is the sign that it has
    // finished.
    ASSERT_TRUE(next.runUntil([&] { return !std::filesystem::exists(log); }));
}

TEST(SystemHooks, TheBackKeyRunsTheGamesCallbackOnItsRelease) {
    auto server = makeServer();
    Device device(*server);
    SdkStart sdk(device, 1020);
    int backs = 0;
    SdkInitInfo info;
    info.backKeyCallback = Callback<>([&] { ++backs; }, Owner::forever());
    sdk.api.init(std::move(info));
    // The press is left unhandled and only the release counts, so one full stroke runs the
    // callback once. Other keys are answered with false.
    EXPECT_FALSE(sdk.api.events().key("back", "down"));
    EXPECT_TRUE(sdk.api.events().key("back", "up"));
    EXPECT_FALSE(sdk.api.events().key("menu", "up"));
    EXPECT_EQ(backs, 1);
}

TEST(SystemHooks, TheExitQuestionQuitsOnlyOnConfirm) {
    auto server = makeServer();
    Device device(*server);
    SdkStart sdk(device, 1020);
    sdk.api.init();
    sdk.api.exit();
    ASSERT_EQ(sdk.views.native.size(), 1u);
    EXPECT_EQ(sdk.views.native[0].message, sdk.api.core().texts.text("exit"));
    // Button 2 cancels and button 1 confirms. Cancel is tried first, while a count of 0 can still
    // show that it does not quit.
    sdk.views.native[0].listener("clicked", 2);
    EXPECT_EQ(sdk.views.quits, 0);
    sdk.views.native[0].listener("clicked", 1);
    EXPECT_EQ(sdk.views.quits, 1);
}

}  // namespace
}  // namespace ost::sdks::test

namespace ost::sdks::test {
namespace {

std::vector<std::string> trackedEvents(standin::StandIn& server) {
    std::vector<std::string> ids;
    server.withStore([&](standin::Store& store) {
        for (const auto& entry : store.records("event")) {
            // An entry without an event_id adds an empty string, so the list has one element per
            // record and is empty only when nothing arrived.
            std::string id;
            if (const auto* v = entry.if_contains("event_id")) jsondetail::readString(*v, id);
            ids.push_back(id);
        }
    });
    return ids;
}

TEST(Tracking, ARefusedEventIsQueuedAndDeliveredAtTheNextStart) {
    auto server = makeServer();
    Device device(*server);
    device.bridge.withdraw("ADcustom");  // the SDK tracks by itself
    // The high count keeps the fault in force for every attempt of the first start.
    server->control().add(standin::Fault{
        .service = "tracking", .action = "custom_event", .kind = standin::FaultKind::Status, .times = 100});
    {
        SdkStart sdk(device, 1020);
        sdk.start();
        ASSERT_TRUE(sdk.loggedIn());
        ASSERT_TRUE(sdk.settle());
    }
    EXPECT_TRUE(trackedEvents(*server).empty());
    // Read after the first start has gone, so this is what really reached the disk.
    std::ifstream queued(device.dir / "doc" / "ads.json");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(queued), {}).find("event_7"), std::string::npos);

    // The fault has to be lifted before the next start, or the queued event would be refused
    // again.
    server->control().clear();
    SdkStart next(device, 1020);
    next.start();
    ASSERT_TRUE(next.loggedIn());
    ASSERT_TRUE(next.settle());
    const auto events = trackedEvents(*server);
    EXPECT_NE(std::find(events.begin(), events.end(), "event_7"), events.end());
}

}  // namespace
}  // namespace ost::sdks::test
