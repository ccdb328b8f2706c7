#pragma once
// A client with its platform wrappers and root group installed, pictures decoded headless from its own folders, an
// HTTP client and a loopback server of its own, and application-wide events that a test can send.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "base/listeners.hpp"
#include "clientFixture.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "platform/display/headless_textures.hpp"
#include "support/png_file.hpp"

namespace ost::frame::test {

using ost::test::writePng;

/// An HTTP server on a loopback port, served from its own thread.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_keep_alive_max_count(1);  // so that stopping never waits for an idle connection
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Server& operator*() { return server_; }
    httplib::Server* operator->() { return &server_; }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct WrapperFixture : ClientFixture {
    platform::HeadlessTextures textures{folders};
    platform::HttpClient http{{.folders = &folders}};
    ListenerList<const std::string&> runtime;
    LoopbackServer server;

    WrapperFixture() { stage.setTextures(&textures); }

    /// Installs the wrappers and the root group on a client made with `settings`.
    void installOn(Client& c) {
        c.install(std::make_unique<ReLib>(
            c,
            ReLibServices{.stage = stage,
                          .http = &http,
                          .runtime = {.add = [this](auto fn) { return runtime.add(std::move(fn), Owner::forever()); },
                                      .remove = [this](Token t) { runtime.remove(t); }}}));
        c.install(std::make_unique<GlobalGroup>(c, stage));
    }
    void SetUp() override { installOn(*client); }
    ReLib& wrappers() { return client->reLib(); }

    /// Steps frames, pumping the HTTP client, until `done` or about `limit` x 10 ms of real time.
    template <class Pred>
    bool until(Pred done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) {
            http.pump();
            frames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
};

}  // namespace ost::frame::test
