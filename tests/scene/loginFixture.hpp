#pragma once
// The login screens on a headless client: the toolkit, the wrappers and the root group installed, the scene manager
// of the platform, and the login module over small fake hooks (a route of three servers and an archive history that
// the test sets).

#include <map>
#include <string>
#include <vector>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "session/login/loginHooks.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/toolkitFixture.hpp"

namespace ost::scene::test {

struct LoginScreensFixture : toolkit::test::ToolkitFixture {
    std::vector<session::ServerHistoryEntry> history;
    std::map<std::string, sdks::ServerInfo> servers{
        {"1", {.id = "1", .name = "Jade Palace", .state = 1}},
        {"2", {.id = "2", .name = "Lotus Gate", .state = 2}},
        {"7", {.id = "7", .name = "Autumn Court", .state = 3}},
    };
    std::vector<std::string> selected;
    std::vector<sdks::AdCustomEvent> tracked;
    session::LoginHooks hooks = makeHooks();

    /// The shipped sample content, so that a picture or text missing from it fails the test.
    static std::filesystem::path resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

    LoginScreensFixture() : ToolkitFixture(resources(), nullptr) { restart("en"); }
    /// Drawing every frame on `screen`, with the pictures of `resources`.
    LoginScreensFixture(std::filesystem::path resources, std::unique_ptr<platform::Screen> screen)
        : ToolkitFixture(std::move(resources), std::move(screen)) {
        restart("en");
    }

    /// A fresh client in `lang` with everything the login screens use.
    void restart(const std::string& lang) {
        start(lang);
        texts.load(resources(), lang);
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        client->provide(hooks);
    }

    session::LoginMod& login() { return client->mod<session::LoginMod>(); }

    session::LoginHooks makeHooks() {
        session::LoginHooks h;
        h.getUid = [] { return std::string("u-1001"); };
        h.getToken = [] { return std::string(); };
        h.getDeviceId = [] { return std::string("device-1"); };
        h.getRetailId = [] { return std::int64_t(1); };
        h.getAppId = [] { return std::int64_t(1020); };
        h.getRoute = [] { return std::optional<sdks::RouteInfo>(); };
        h.getServerInfo = [this](std::optional<std::string> id) -> std::optional<sdks::ServerInfo> {
            auto it = servers.find(id.value_or(""));
            if (it == servers.end()) return std::nullopt;
            return it->second;
        };
        h.setServerInfo = [this](const std::string& id) { selected.push_back(id); };
        h.getServerState = [](std::optional<std::string>) { return 1; };
        h.getAccountInfo = [] { return std::optional<sdks::AccountInfo>(); };
        h.ADcustom = [this](const sdks::AdCustomEvent& e) { tracked.push_back(e); };
        h.hotVersion = [] { return std::int64_t(0); };
        h.serverHistory = [this] { return history; };
        return h;
    }
};

}  // namespace ost::scene::test
