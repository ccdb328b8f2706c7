#pragma once
// Clients for the campaign's tests, wired as the launcher wires the court and the campaign. `CampaignRecordFixture`
// starts from a login record that the test gives, over design tables of which a test may replace some, and answers
// each request itself; `CampaignWireFixture` plays against the real stand-in.

#include <fstream>

#include "courtFixture.hpp"
#include "frame/globalGroup.hpp"
#include "modules/campaign/campaignHooks.hpp"

namespace ost::modules::test {

/// The campaign's hooks as a test sees them: the banners shown.
struct CampaignClient {
    CampaignHooks campaign;
    std::vector<std::string> banners;
    int youngInfoShown = 0;

    void wireCampaign(frame::Client& client, session::NetHooks& net, session::SessionHooks& lent) {
        campaign.showTaskBanner = [this](const std::string& title, const std::string& text) {
            banners.push_back(title + "|" + text);
        };
        campaign.showYoungPlayerInfo = [this] { ++youngInfoShown; };
        client.provide(campaign);
        connectCampaign(client, net, lent);
    }
};

struct CampaignRecordFixture : session::test::NetFixture, CourtClient, CampaignClient {
    /// `tables` replaces shipped tables by name with the rows given.
    explicit CampaignRecordFixture(const std::map<std::string, std::string>& tables = {}) {
        const auto res = dir / "res";
        std::filesystem::create_directories(res / "tables");
        const auto shipped = std::filesystem::path(OST_SOURCE_DIR) / "data/tables";
        for (const auto& file : std::filesystem::directory_iterator(shipped)) {
            const auto name = file.path().stem().string();
            if (tables.count(name)) {
                std::ofstream(res / "tables" / file.path().filename()) << tables.at(name);
            } else {
                std::filesystem::create_symlink(file.path(), res / "tables" / file.path().filename());
            }
        }
        std::filesystem::create_symlink(std::filesystem::path(OST_BUILD_DIR) / "resources/lang", res / "lang");
        client->install(std::make_unique<frame::GlobalGroup>(*client, stage));
        wire(*client, services.hooks);
        wireCampaign(*client, services.hooks, lent);
        client->runtime().jwt = "token";
        client->dictionaries().load(res, "en");
        client->mod<MinisterMod>();
    }
    ~CampaignRecordFixture() override {
        life.end();
        client.reset();
    }

    /// Logs in with this login record; its `SysTime` is `kNow` unless it sets one.
    void start(std::string_view record) {
        auto data = parseJson(record)->as_object();
        if (!data.contains("SysTime")) data["SysTime"] = kNow;
        client->mod<session::DataMod>().init(std::move(data));
        client->events().dispatchEvent("__login");
    }
    /// Answers the last request with Code 0 and `data`.
    void answer(std::string_view data) {
        http.answer(http.sent.size() - 1, ok(parseJson(data)->get_object()));
        frames(2);
    }
    /// Refuses the last request.
    void refuse() {
        http.answer(
            http.sent.size() - 1,
            answerText(json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}, {"Data", json::object{}}}));
        frames(2);
    }
    json::object lastRequest() const {
        return parseJson(parseJson(http.sent.back().request.body)->as_object().at("data").as_string())->as_object();
    }
    std::int64_t lastAction() const { return fromJson<std::int64_t>(lastRequest().at("ActId")); }
    template <class M>
    M& mod() {
        return client->mod<M>();
    }
};

struct CampaignWireFixture : CourtWireFixture, CampaignClient {
    CampaignWireFixture() {
        client->install(std::make_unique<frame::GlobalGroup>(*client, stage));
        wireCampaign(*client, net.hooks, lent);
    }
};

}  // namespace ost::modules::test
