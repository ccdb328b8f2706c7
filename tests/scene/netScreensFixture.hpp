#pragma once
// The login screens' fixture with the game server's network lent over the development build's plain wire: each
// request waits until the test answers it.

#include "loginFixture.hpp"
#include "session/netFixture.hpp"

namespace ost::scene::test {

struct NetScreensFixture : LoginScreensFixture {
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{3 * 3600};
    session::test::RecordingHooks rec;
    session::NetServices services{http, sockets, zone, rec.make()};

    NetScreensFixture() { startNet("en"); }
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

}  // namespace ost::scene::test
