#pragma once
// Clients for the economy's tests, with the economy wired into the network's hooks as the launcher wires it:
// `RecordFixture` starts from a login record that the test gives and answers each request itself; `EconomyFixture`
// logs in to the real stand-in (`WireFixture`).

#include <string>

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/netFixture.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"
#include "wireFixture.hpp"

namespace ost::modules::test {

/// A client on the development wire whose requests the test answers, started from a login record it gives.
struct RecordFixture : frame::test::ClientFixture {
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};
    session::SessionHooks lent;

    RecordFixture() {
        linkTables(dir / "res");
        lent.random = [](std::size_t n) { return n - 1; };
        client = makeClient(session::test::NetFixture::devSettings());
        client->provide(net);
        client->provide(lent);
        connectEconomy(*client, net.hooks, lent);
        client->runtime().jwt = "token";
    }
    ~RecordFixture() override {
        life.end();
        client.reset();
    }
    /// Owns what a test asks of the client; it ends before the client goes.
    Lifetime life;

    /// Logs in with this login record; its `SysTime` is `kNow` unless it sets one.
    void start(std::string_view record) {
        auto data = parseJson(record)->as_object();
        if (!data.contains("SysTime")) data["SysTime"] = kNow;
        client->mod<session::DataMod>().init(std::move(data));
        client->events().dispatchEvent("__login");
    }
    /// Answers the last request with Code 0 and `data`, which rides the reward road like any answer.
    void answer(std::string_view data) {
        http.answer(http.sent.size() - 1, session::test::NetFixture::ok(parseJson(data)->get_object()));
        frames(2);
    }
    json::object lastRequest() const {
        return parseJson(parseJson(http.sent.back().request.body)->as_object().at("data").as_string())->as_object();
    }
    template <class M>
    M& mod() {
        return client->mod<M>();
    }
};
struct EconomyFixture : WireFixture {
    session::SessionHooks lent;

    EconomyFixture() {
        lent.random = [](std::size_t n) { return n - 1; };
        net.hooks.refreshRedPoint = [this](const session::RedPoints& p) {
            client->mod<session::RedPointMod>().refreshRedPoint(p.points);
        };
        remake();
    }

    /// A fresh client start on the same devices.
    void remake() {
        client = makeClient(standInSettings());
        client->provide(net);
        client->provide(lent);
        connectEconomy(*client, net.hooks, lent);
    }

    /// Logs the account of `device` in, from a fresh client; the login record is in place after it.
    void login(const std::string& device) {
        remake();
        openSession(device);
    }

    /// Moves the server's clock on by whole days.
    void nextDay(int days = 1) { now += std::int64_t(days) * 86400; }
};

}  // namespace ost::modules::test
