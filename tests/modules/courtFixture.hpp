#pragma once
// Clients for the court's tests, wired as the launcher wires the court: `CourtRecordFixture` starts from a login
// record that the test gives and answers each request itself; `CourtWireFixture` logs in to the real stand-in over
// loopback HTTP on the development wire. Both apply each answer's reward list as the bag does: silver, food, soldiers
// and experience to the role, minister and beauty items to their records, other items to a plain count.

#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "frame/client.hpp"
#include "frame/clientFixture.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "offlineLogin.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/netFixture.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "wireFixture.hpp"

namespace ost::modules::test {

/// A date text of the server's zone (UTC+8) in seconds, as the launcher's time utilities read it.
inline std::int64_t serverDateToSec(const std::string& text) {
    std::tm t{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec) != 6)
        return 0;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return std::int64_t(timegm(&t)) - 8 * 3600;
}

/// What both fixtures share: the lent hooks, the bag's counts and the reward list's road.
struct CourtClient {
    session::SessionHooks lent;
    CourtHooks court;
    std::map<std::int64_t, std::int64_t> bag;
    std::vector<std::string> refusedWords;        ///< the words of the last refused name
    std::optional<session::RemainItem> lastGain;  ///< the gain of the last item entry of a reward list
    session::LoginHooks login;                    ///< the device and account that the login state reads

    void wire(frame::Client& client, session::NetHooks& net) {
        lent.random = [](std::size_t n) { return n - 1; };
        lent.texts = &client.dictionaries();
        lent.dateToSec = serverDateToSec;
        court.getItemCount = [this](std::int64_t id) { return bag.count(id) ? bag[id] : 0; };
        connectChildren(client, court);
        court.promptSensitiveWord = [this](const std::vector<std::string>& words) { refusedWords = words; };
        court.firstGainedItem = [this]() -> std::optional<session::RemainItem> { return lastGain; };
        fillOfflineLogin(login, "device-court");
        client.provide(lent);
        client.provide(court);
        client.provide(login);
        connectCourt(client, net, lent);
        net.setCurrRewardData = [this, &client](const std::vector<session::RemainItem>& entries) {
            for (const auto& e : entries) apply(client, e);
        };
    }

    void apply(frame::Client& client, const session::RemainItem& e) {
        if (e.ItemId == 2) {
            client.mod<session::RoleMod>().setRoleSilver(e.Num);
        } else if (e.ItemId >= 3 && e.ItemId <= 5) {
            const char* fields[] = {"Food", "Soldier", "Exp"};
            client.mod<session::RoleMod>().setRoleData(fields[e.ItemId - 3], e.Num);
            bag[e.ItemId] = e.Num;
        } else if (e.CounsellorId && e.ItemId >= 1000 && e.ItemId <= 1007) {
            auto& ministers = client.mod<MinisterMod>();
            const auto id = *e.CounsellorId;
            if (e.ItemId == 1000) ministers.setMinisterInfo(id, "IsLock", e.Num);
            if (e.ItemId >= 1001 && e.ItemId <= 1004)
                ministers.setMinisterInfo(id, "PillAdd", e.Num, int(e.ItemId - 1000));
            if (e.ItemId == 1006) ministers.setMinisterInfo(id, "AptitudeExp", e.Num);
            if (e.ItemId == 1007) ministers.setMinisterInfo(id, "SkillExp", e.Num);
        } else if (e.BeautyId && e.ItemId >= 1100 && e.ItemId <= 1104) {
            const char* fields[] = {"IsUnlock", "Intimacy", "Charm", "BeautyExp", "Favor"};
            client.mod<WivesMod>().setWivesInfo(*e.BeautyId, fields[e.ItemId - 1100], e.Num);
        } else {
            lastGain =
                session::RemainItem{.ItemId = e.ItemId, .Num = e.Num - (bag.count(e.ItemId) ? bag[e.ItemId] : 0)};
            bag[e.ItemId] = e.Num;
        }
    }
};

struct CourtRecordFixture : session::test::NetFixture, CourtClient {
    CourtRecordFixture() {
        linkTables(dir / "res");
        linkTexts(dir / "res");
        wire(*client, services.hooks);
        client->runtime().jwt = "token";
        client->dictionaries().load(dir / "res", "en");
        client->mod<MinisterMod>();  // as the launcher does, so that the court takes part in every login
    }
    ~CourtRecordFixture() override {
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
    json::object lastRequest() const {
        return parseJson(parseJson(http.sent.back().request.body)->as_object().at("data").as_string())->as_object();
    }
    template <class M>
    M& mod() {
        return client->mod<M>();
    }
};

struct CourtWireFixture : WireFixture, CourtClient {
    std::atomic<std::int64_t>& serverNow = now;  ///< the stand-in's clock, which a test may move on
    CourtWireFixture() {
        linkTexts(dir / "res");
        client = makeClient(standInSettings());
        client->provide(net);
        wire(*client, net.hooks);
    }

    /// Logs a fresh account in; the login record is in place after it.
    void login(const std::string& device = "device-court") { openSession(device); }

    using WireFixture::mod;
};

}  // namespace ost::modules::test
