#pragma once
// A whole SDK core against a small gateway on a loopback port: real HTTP through the platform's client, the
// simulated native side, a documents folder of its own, hand-driven timers and clock, an archive in memory and
// views that record what they were asked to show.

#include <httplib.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/json.hpp"
#include "frame/tools/clock.hpp"
#include "platform/files/folders.hpp"
#include "platform/native/simulated_bridge.hpp"
#include "platform/net/http.hpp"
#include "sdks/file/sdkArchive.hpp"
#include "sdks/sdkCore.hpp"
#include "support/temp_dir.hpp"

namespace ost::sdks::test {

/// One request as the gateway saw it.
struct Seen {
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
    json::object envelope;  ///< the body, when it was a JSON object
    json::object data;      ///< the envelope's `data` decoded, when it was JSON text
    std::string act() const {
        return envelope.contains("act_id") ? std::string(envelope.at("act_id").as_string()) : "";
    }
    std::int64_t actionId() const {
        std::int64_t n = 0;
        if (const auto* v = data.if_contains("ActionId")) jsondetail::readInteger(*v, n);
        return n;
    }
};

struct Reply {
    std::string body;
    int status = 200;
    int delayMs = 0;
};

/// The gateway's answer {stat 1, data} around a service answer.
inline Reply delivered(const json::value& inner) {
    return {dumpJson(json::object{{"stat", 1}, {"data", dumpJson(inner)}})};
}

/// A gateway on a loopback port. `answer` decides each reply; every request is recorded.
class Gateway {
public:
    std::function<Reply(const Seen&)> answer = [](const Seen&) { return delivered(json::object{{"Stat", 0}}); };

    Gateway() {
        const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Seen seen{.path = req.path, .body = req.body};
            for (const auto& [k, v] : req.headers) seen.headers[k] = v;
            if (auto v = parseJson(req.body); v && v->is_object()) {
                seen.envelope = v->get_object();
                if (const auto* d = seen.envelope.if_contains("data"); d && d->is_string())
                    if (auto inner = parseJson(d->get_string()); inner && inner->is_object())
                        seen.data = inner->get_object();
            }
            std::function<Reply(const Seen&)> fn;
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(seen);
                fn = answer;
            }
            const auto reply = fn(seen);
            if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            res.status = reply.status;
            res.set_content(reply.body, "application/json");
        };
        server_.Post(".*", handle);
        server_.Get(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Gateway() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path = "/frontend/distribute") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }
    void setAnswer(std::function<Reply(const Seen&)> fn) {
        std::lock_guard lock(mutex_);
        answer = std::move(fn);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

class HttpRequester : public SdkRequester {
public:
    Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) override {
        return client.request(std::move(request), std::move(done));
    }
    void cancel(Token token) override { client.cancel(token); }
    platform::HttpClient client;
};

/// Timers that fire only when the test moves time on.
class ManualTimers : public SdkTimers {
public:
    Token after(double delayMs, std::function<void()> fn) override {
        const Token token{next_++};
        pending_.push_back({now_ + delayMs, token, std::move(fn)});
        return token;
    }
    void cancel(Token token) override {
        std::erase_if(pending_, [token](const Entry& e) { return e.token == token; });
    }
    void advance(double ms) {
        now_ += ms;
        for (;;) {
            auto it = std::find_if(pending_.begin(), pending_.end(), [this](const Entry& e) { return e.due <= now_; });
            if (it == pending_.end()) return;
            auto fn = std::move(it->fn);
            pending_.erase(it);
            fn();
        }
    }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Entry {
        double due;
        Token token;
        std::function<void()> fn;
    };
    double now_ = 0;
    std::uint64_t next_ = 1;
    std::vector<Entry> pending_;
};

class FixedClock : public frame::Clock {
public:
    std::int64_t nowMs() const override { return 0; }
    std::int64_t wallSeconds() const override { return seconds; }
    std::int64_t seconds = 1700000000;  // 2023-11-14 22:13:20 UTC
};

/// The archive's record in memory.
class MemoryArchive : public SdkArchive {
public:
    std::optional<std::string> text(std::string_view key) const override {
        const auto* v = record.if_contains(key);
        if (!v || !v->is_string()) return std::nullopt;
        return std::string(v->get_string());
    }
    void setText(std::string_view key, std::string value) override { record[key] = value; }
    void removeKey(std::string_view key) override { record.erase(key); }
    std::int64_t deviceId() const override {
        std::int64_t n = 0;
        if (const auto* v = record.if_contains("deviceID")) jsondetail::readInteger(*v, n);
        return n;
    }
    void setDeviceId(std::int64_t seconds) override { record["deviceID"] = seconds; }
    bool eventSent(std::string_view key) const override {
        const auto* v = record.if_contains(key);
        return v && *v == 1;
    }
    void markEventSent(std::string_view key) override { record[key] = 1; }
    bool appStartActive() const override {
        const auto* v = record.if_contains("isAppActive");
        return v && *v == 1;
    }
    void setAppStartActive() override { record["isAppActive"] = 1; }
    std::vector<AccountEntry> accounts() const override { return list; }
    void replaceAccounts(std::vector<AccountEntry> accounts) override { list = std::move(accounts); }
    void setIsAllAccount(std::string value) override { record["isAllAccount"] = value; }
    void clean() override {
        record.erase("deviceToken");
        ++cleans;
    }

    json::object record;
    std::vector<AccountEntry> list;
    int cleans = 0;
};

/// Records what the SDK asked its views to show; a network alert's button can be pressed.
class RecordingUi : public SdkUi {
public:
    void showLoading() override { ++spinnerShown; }
    void hideLoading() override { ++spinnerHidden; }
    void toast(std::string_view text) override { toasts.emplace_back(text); }
    void netAlert(std::string_view text, std::function<void()> reconnect) override {
        alerts.emplace_back(text);
        reconnects.push_back(std::move(reconnect));
        cancels.emplace_back();
    }
    void confirmAlert(std::string_view text, std::function<void()> confirm,
                      std::function<void()> cancel = {}) override {
        alerts.emplace_back(text);
        reconnects.push_back(std::move(confirm));
        cancels.push_back(std::move(cancel));
    }
    void enterAlert(std::string_view text) override { messages.emplace_back(text); }

    int spinnerShown = 0, spinnerHidden = 0;
    std::vector<std::string> toasts, alerts, messages;
    std::vector<std::function<void()>> reconnects, cancels;
};

/// The SDK's texts of the tests.
inline SdkTextLoader testTexts() {
    return [](std::string_view module) -> std::optional<json::object> {
        if (module == "sdks.language.simplified")
            return json::object{{"appNetError", "网络异常"}, {"dataError", "数据获取失败"}};
        if (module == "sdks.language.english")
            return json::object{{"appNetError", "Network error, reconnect"}, {"dataError", "Fetching data failed"}};
        return std::nullopt;
    };
}

/// One installation: its documents folder, native side and archive outlive the starts made on it.
struct Installation {
    ost::test::TempDir dir;
    platform::Folders folders{{.resource = dir / "res", .documents = dir / "doc", .temporary = dir / "tmp"}};
    platform::SimulatedBridge bridge{folders};
    MemoryArchive archive;
    Gateway gateway;

    Installation() {
        // The SDK's own tracking is what most tests look at; the native tracking is offered where a test says so.
        bridge.withdraw("ADactivate");
        bridge.withdraw("ADcustom");
        bridge.withdraw("gzipCompress");
    }
};

/// One start of the SDK on an installation.
struct SdkWorld {
    explicit SdkWorld(Installation& inst, SdkSettings settings = defaultSettings())
        : inst(inst),
          services{.bridge = inst.bridge,
                   .folders = inst.folders,
                   .http = http,
                   .timers = timers,
                   .clock = clock,
                   .zone = zone,
                   .archive = inst.archive,
                   .ui = ui,
                   .device = {},
                   .random = [this] { return randomValue; }},
          core(services, withGateway(std::move(settings)), testTexts()) {
        core.config.langRequire();
    }

    static SdkSettings defaultSettings() {
        SdkSettings s;
        s.appId = 1020;
        s.retailId = 9;
        return s;
    }
    SdkSettings withGateway(SdkSettings s) const {
        for (auto& [app, url] : s.frontendUrlList) url = inst.gateway.url();
        for (auto& [app, url] : s.logFrontendUrlList) url = inst.gateway.url("/log/distribute");
        s.adTrackHost = inst.gateway.url("");
        return s;
    }

    /// Pumps HTTP and the native side until `done` holds; false after five seconds.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            http.client.pump();
            inst.bridge.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Pumps until nothing is in flight.
    bool settle() {
        return pumpUntil([this] { return http.client.pending() == 0 && inst.bridge.queued() == 0; });
    }

    Installation& inst;
    HttpRequester http;
    ManualTimers timers;
    FixedClock clock;
    frame::FixedZone zone{3600};
    RecordingUi ui;
    std::uint32_t randomValue = 0;
    SdkServices services;
    SdkCore core;
    /// What the test registers ends with this, before the core goes.
    Lifetime life;
};

}  // namespace ost::sdks::test
