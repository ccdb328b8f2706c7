#pragma once
// The login screens' fixture with the game server's network lent over the development build's plain wire: each
// request waits until the test answers it.

#include <string_view>

#include "loginFixture.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/netFixture.hpp"
#include "session/sessionHooks.hpp"

namespace ost::scene::test {

struct NetScreensFixture : LoginScreensFixture {
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{3 * 3600};
    session::test::RecordingHooks rec;
    session::NetServices services{http, sockets, zone, rec.make()};

    NetScreensFixture() { startNet("en"); }
    /// With a screen, pictures are drawn for real and the frame can be read.
    explicit NetScreensFixture(std::unique_ptr<platform::Screen> screen)
        : LoginScreensFixture(resources(), std::move(screen)) {
        startNet("en");
    }
    ~NetScreensFixture() override {
        toolkit.reset();
        client.reset();
    }
    /// A fresh client in `lang` with the login screens' services and the network.
    void startNet(const std::string& lang, frame::Settings settings = session::test::NetFixture::devSettings()) {
        toolkit.reset();
        client.reset();
        settings.language = lang;
        client = std::make_unique<frame::Client>(
            settings, frame::ClientServices{folders, platform.scheduler(), clock, platform.errors()});
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
        toolkit = std::make_unique<toolkit::Ui>(
            *client, toolkit::UiServices{.stage = platform.stage(), .back = back, .texts = &texts});
        client->provide<toolkit::Ui>(*toolkit);
        texts.load(resources(), lang);
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        client->provide(hooks);
        client->provide(services);
        client->runtime().jwt = "token";
    }
    /// The fields of request `i`.
    json::object request(std::size_t i) const { return parseJson(http.body(i).at("data").as_string())->as_object(); }
    /// Answers the last request with Code 0 and `data`.
    void answer(json::object data) {
        http.answer(http.sent.size() - 1, session::test::NetFixture::ok(std::move(data)));
        frames(2);
    }
};

/// A court screen over the network: the session's texts, the toolkit rooted in the global group, the English
/// dictionaries, a group to build the screen in and the minister module; `login` starts from a stored login record.
struct CourtScreensFixture : NetScreensFixture {
    platform::Ref<platform::Group> screen;
    session::SessionHooks sessionHooks;

    CourtScreensFixture() {
        sessionHooks.texts = &texts;
        client->provide(sessionHooks);
        toolkit->setRoot(client->globalGroup().group());
        client->dictionaries().load(resources(), "en");
        screen = platform::create<platform::Group>(platform.stage());
        client->mod<modules::MinisterMod>();
    }
    void login(std::string_view recordJson) {
        auto record = parseJson(recordJson);
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
};

}  // namespace ost::scene::test
