// The whole client over the in-process stand-in: what the player sees when the game server fails a request. The
// status policy's boxes are the interface's network popups, in the dictionary's words, never an alert of the SDK.

#include <gtest/gtest.h>

#include "clientFixture.hpp"
#include "frame/client.hpp"
#include "platform/text/text.hpp"
#include "session/net/netProtocol.hpp"
#include "toolkit/ui/netPopup.hpp"

namespace ost::launcher {
namespace {

using toolkit::uiManager::NetPopup;

struct NetBoxesTest : test::ClientFixture {
    int answered = 0;

    std::string text(std::string_view key) { return std::string(app->client().dictionaries().langFile(key)); }
    /// The mail page, a request with loading, sent as the mail board sends it.
    void askMailPage() {
        app->client().mod<session::NetProtocol>().action(
            12111, json::object{{"Page", 1}},
            session::AnswerCallback([this](const json::value&) { ++answered; }, Owner::forever()));
    }
    void failNext(int stat, int times) {
        server.control().add(standin::Fault{
            .service = "game", .action = "12111", .kind = standin::FaultKind::Stat, .status = stat, .times = times});
    }
    /// Every text on the stage, front to back, for the messages of a failure.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> out;
        std::function<void(platform::Object&)> walk = [&](platform::Object& o) {
            if (!o.isVisible) return;
            if (auto* t = dynamic_cast<platform::Text*>(&o)) out.push_back(t->text());
            if (auto* g = dynamic_cast<platform::Group*>(&o))
                for (auto& child : g->children()) walk(*child);
        };
        walk(platform.stage().root());
        return out;
    }
    std::vector<std::string> trackedEvents() {
        std::vector<std::string> ids;
        server.withStore([&](standin::Store& store) {
            for (const auto& entry : store.records("event")) {
                std::string id;
                if (const auto* v = entry.if_contains("event_id")) jsondetail::readString(*v, id);
                ids.push_back(id);
            }
        });
        return ids;
    }
    bool shows(const std::string& line) {
        const auto texts = shownTexts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
};

TEST_F(NetBoxesTest, TheSecondTransientFailureOpensTheRetryBoxWithItsCodeAndATapResends) {
    loginToMainMap();
    failNext(100, 2);
    askMailPage();
    ASSERT_TRUE(until([] { return bool(NetPopup::boxes().errorBox); })) << "the second failure opens the box";
    auto& boxes = NetPopup::boxes();
    EXPECT_EQ(boxes.typeId, 1);
    EXPECT_EQ(boxes.message->text(), text("Ui_NetPopup_ReSignInText_Tips1"));
    EXPECT_EQ(boxes.codeLine->text(), "code:100");
    EXPECT_TRUE(shows(text("Ui_NetPopup_ReSignInText_Tips1")));
    EXPECT_EQ(answered, 0);

    tapAt({app->client().layout().HALF_W, 100});  // the finger lifted anywhere on the dimming mask
    EXPECT_FALSE(NetPopup::boxes().errorBox) << "the box closes";
    ASSERT_TRUE(until([this] { return answered == 1; })) << "the tap resends the request, which now succeeds";
}

TEST_F(NetBoxesTest, ALostSessionOpensTheReloginBoxWithTheStatusInItsMessage) {
    loginToMainMap();
    failNext(297, 1);
    askMailPage();
    ASSERT_TRUE(until([] { return bool(NetPopup::boxes().errorBox); }));
    auto& boxes = NetPopup::boxes();
    EXPECT_EQ(boxes.typeId, 2);
    const std::string message = boxes.message->text();
    EXPECT_NE(message.find("(297)"), std::string::npos) << message;
    EXPECT_EQ(boxes.codeLine->text(), "") << "the code of a lost session is inside the message";
    EXPECT_TRUE(shows(message));

    tapAt({app->client().layout().HALF_W, 100});
    ASSERT_TRUE(until([this] { return scene() == session::LoginMod::kLoginScene; }))
        << "back to the login, at " << scene();
}

TEST_F(NetBoxesTest, MaintenanceAwayFromTheLoginOpensTheReloginBoxOfTheInterface) {
    loginToMainMap();
    server.control().add(standin::ScriptedAnswer{.service = "game", .action = "12111", .answer = {{"Code", 2}}});
    askMailPage();
    ASSERT_TRUE(until([] { return bool(NetPopup::boxes().reLoginBox); }));
    EXPECT_TRUE(shows(text("Ui_NetPopup_NameText_Lord")));
    EXPECT_TRUE(shows(text("Ui_NetPopup_ReSignInText_Tips3")));
    EXPECT_EQ(answered, 0);
}

// The login road reports whether a published notice came: only a document with status 1 is one. The stand-in's
// tracking service keeps the events that the SDK sends it.
TEST_F(NetBoxesTest, OnlyANoticeOfStatusOneIsReportedAsFetched) {
    struct Case {
        json::object document;
        const char* event;
    };
    const Case cases[] = {{{{"status", 1}}, "event_5"},
                          {{{"status", 0}}, "event_6"},
                          {{{"status", 2}}, "event_6"},
                          {{{"title", "no status"}}, "event_6"}};
    // Each case is a fresh installation: an event that is not repeated is reported once a device.
    std::vector<std::unique_ptr<ost::test::TempDir>> devices;
    for (const Case& c : cases) {
        SCOPED_TRACE(json::serialize(c.document));
        wiring.reset();
        const auto& device = *devices.emplace_back(std::make_unique<ost::test::TempDir>());
        std::filesystem::create_directories(device / "docs");
        app = std::make_unique<App>(platform, demoSettings(),
                                    platform::Folders::Roots{std::filesystem::path(OST_BUILD_DIR) / "resources",
                                                             device / "docs", device / "tmp"});
        wiring = std::make_unique<Wiring>(*app);
        server.control().clear();
        const std::size_t before = trackedEvents().size();
        server.control().add(standin::ScriptedAnswer{.service = "notice", .action = "outNotice", .answer = c.document});
        app->boot();
        std::vector<std::string> events;
        ASSERT_TRUE(until([&] {
            events = trackedEvents();
            events.erase(events.begin(), events.begin() + std::ptrdiff_t(std::min(before, events.size())));
            return std::count(events.begin(), events.end(), "event_5") +
                       std::count(events.begin(), events.end(), "event_6") >
                   0;
        }));
        EXPECT_EQ(std::count(events.begin(), events.end(), c.event), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.event) == "event_5" ? "event_6" : "event_5"),
                  0);
    }
}

}  // namespace
}  // namespace ost::launcher
