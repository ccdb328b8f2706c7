#pragma once
// A client with the hot update's hooks lent, against an update server of three hosts on a loopback port: each host
// serves the files that a test publishes, unless the test breaks it.

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "frame/updater/patchListMod.hpp"
#include "frame/updater/updaterHooks.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {

struct UpdaterFixture : WrapperFixture {
    UpdaterHooks hooks;
    std::string platformName = "linux";
    std::vector<std::string> events;
    std::set<std::string> marks;
    int restarts = 0;
    std::optional<StorageAnswer> storage = StorageAnswer{.statusCode = true, .wifi = true};

    std::mutex mutex;
    std::map<std::string, std::string> published;  ///< path below a host -> body
    std::set<int> brokenHosts;                     ///< hosts that answer with an error page
    std::vector<std::string> asked;                ///< "hN/path", in arrival order
    std::atomic<int> inFlight{0}, mostInFlight{0};

    UpdaterFixture() {
        server->Get(R"(/h(\d)/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            const int host = std::stoi(req.matches[1]);
            const std::string path = req.matches[2];
            const int now = ++inFlight;
            for (int most = mostInFlight; now > most && !mostInFlight.compare_exchange_weak(most, now);) {
            }
            std::lock_guard lock(mutex);
            asked.push_back("h" + std::to_string(host) + "/" + path);
            --inFlight;
            const auto it = published.find(path);
            if (brokenHosts.contains(host) || it == published.end()) {
                res.status = 200;  // an error page: the status is not looked at, the digest fails
                res.set_content("<html>busy</html>", "text/html");
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        hooks.ADcustom = [this](std::string_view id, std::string_view) { events.emplace_back(id); };
        hooks.getRetailId = [] { return std::int64_t(9); };
        hooks.checkStroage = [this](std::int64_t, std::function<void(const StorageAnswer&)> done) {
            if (storage) done(*storage);
        };
        hooks.applyLoading = [this](std::string_view m) { marks.insert(std::string(m)); };
        hooks.giveBackLoading = [this](std::string_view m) { marks.erase(std::string(m)); };
        hooks.getUpdateUrl = [this](std::optional<int> previous) {
            const int host = previous ? *previous % 3 + 1 : 1;
            return server.url("/h" + std::to_string(host) + "/");
        };
        hooks.restart = [this] { ++restarts; };
        hooks.platform = [this] { return platformName; };
    }
    void SetUp() override {
        WrapperFixture::SetUp();
        client->provide(hooks);
    }
    /// A client of other settings, with the same hooks and wrappers.
    void remake(Settings settings) {
        client = makeClient(std::move(settings));
        installOn(*client);
        client->provide(hooks);
    }

    PatchListMod& patches() { return client->mod<PatchListMod>(); }

    /// Publishes `bytes` as a patch file on every host; returns its entry.
    ResInfo publishFile(const std::string& fileName, const std::string& bytes, std::string imgInfo = {},
                        const std::string& folder = "1.9/") {
        ResInfo entry{patches().store().calHash(bytes), fileName, std::move(imgInfo), std::int64_t(bytes.size())};
        std::lock_guard lock(mutex);
        published[folder + entry.hash] = bytes;
        return entry;
    }
    /// A data module patch: JSON text, enciphered as the packaging tool does.
    ResInfo publishModule(const std::string& module, const std::string& json) {
        return publishFile(module + ".module", *encryptPatch(client->settings().patchKeys, json));
    }
    void publishList(const PatchListData& list) {
        std::lock_guard lock(mutex);
        published["1.9/patchList.json"] = dumpJson(toJson(list));
    }
    void publishListText(const std::string& text) {
        std::lock_guard lock(mutex);
        published["1.9/patchList.json"] = text;
    }
    /// A list of level `subversion` with `entries` for this updater version.
    static PatchListData listOf(double subversion, std::vector<ResInfo> entries, bool isMust = false) {
        return {.version = 1.9,
                .subversion = subversion,
                .isMust = isMust,
                .res = std::map<std::string, std::vector<ResInfo>>{{"1.901", std::move(entries)}}};
    }
    std::size_t askedCount() {
        std::lock_guard lock(mutex);
        return asked.size();
    }
    std::vector<std::string> askedSoFar() {
        std::lock_guard lock(mutex);
        return asked;
    }
};

}  // namespace ost::frame::test
