#pragma once
// Clients for the side modes' tests: the court's fixtures with the economy's reward road added, so that the gains an
// answer's reward list leaves (`getCurrRewardData`) and the bag's counts are the real item module's, and the server's
// date texts read in a zone of 0 hours.

#include <ctime>

#include "courtFixture.hpp"
#include "modules/campaign/sideModesWiring.hpp"
#include "modules/economy/itemMod.hpp"

namespace ost::modules::test {

/// "YYYY-MM-DD hh:mm:ss" read as UTC; 0 for another text.
inline std::int64_t utcOfText(const std::string& text) {
    std::tm tm{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec) != 6)
        return 0;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return std::int64_t(timegm(&tm));
}

/// Both reward roads: the real item module first, which turns the totals into gains, then the court's records.
inline void addItemRoad(frame::Client& client, session::NetHooks& net) {
    net.setCurrRewardData = [&client, court = net.setCurrRewardData](const std::vector<session::RemainItem>& entries) {
        client.mod<ItemMod>().setCurrRewardData(entries);
        if (court) court(entries);
    };
}

struct SideModesRecordFixture : CourtRecordFixture {
    SideModesRecordFixture() {
        addItemRoad(*client, services.hooks);
        lent.dateToSec = utcOfText;
        connectSideModes(*client, lent);
    }
    /// Moves the server clock to `kNow + seconds` as a stalled frame would, and lets the next tick run.
    void stallTo(std::int64_t seconds) {
        client->serverClock().sync(kNow + seconds - 1);
        frames(60);
    }
};

struct SideModesWireFixture : CourtWireFixture {
    SideModesWireFixture() {
        addItemRoad(*client, net.hooks);
        lent.dateToSec = utcOfText;
        connectSideModes(*client, lent);
    }
};

}  // namespace ost::modules::test
