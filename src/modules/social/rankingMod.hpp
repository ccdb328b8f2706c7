#pragma once
// The rankings' records: the own server's ranks with the daily worship and its red point, the cards of other
// players (with a cache that the chat empties each time it opens), alliance cards, and the office and stage texts
// that other features show.
//
// What callers may rely on:
// - A cached card is the same record every later caller gets, so changes made to it (friend, black list) show when
//   the card is opened again; the cache is emptied by `resetRidInfo`, every 11001 answer and every "__login".
// - The login record's cross-server rank flag is forced to 0: the own-server ranking screen is the only one.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules::social {

/// The player card record (11003 and 11006), with what the card adds to it.
struct RoleInformation {
    std::string RoleId;
    std::string ShowId;
    std::string Nickname;
    std::int64_t Lv = 0;
    std::int64_t Sex = 0;
    json::value Avatar;
    json::value DressList;
    json::value Figure;
    std::string AllianceName;
    std::int64_t AllianceId = 0;
    std::int64_t Section = 0;
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    std::int64_t IsFriend = 0;
    std::int64_t IsBlack = 0;
    std::string CustomerServiceTitle;
    json::value ChatAvatar;
    json::value AvatarList;

    // Set by the card.
    std::string Rid;
    std::optional<std::int64_t> msgId;
    std::string channel;
    std::optional<std::int64_t> roleServerId;
    bool hideBtnReport = false;
    bool inMyServer = true;
    std::int64_t totalPower = 0;
    bool isDelete = false;
    bool isFriendNow = false;
};
JSON_FIELDS(RoleInformation, RoleId, ShowId, Nickname, Lv, Sex, Avatar, DressList, Figure, AllianceName, AllianceId,
            Section, Force, Intelligence, Politics, Charm, IsFriend, IsBlack, CustomerServiceTitle, ChatAvatar,
            AvatarList)

struct AllianceCard {
    std::string AllianceName;
    std::int64_t AllianceLv = 0;
    std::int64_t FlagId = 0;
    std::int64_t AllianceMenNum = 0;
    std::int64_t AlliancePower = 0;
    std::string AllianceId;
    std::string FaceBook;
    std::string OutsideNotice;
};

/// One of the two top players of the cross-server entrance: [0] of the own server, [1] of all servers.
struct CrossTopPlayer {
    std::string name;
    std::int64_t power = 0;
    std::int64_t lv = 0;
    json::value avatar;
    json::value dressList;
    json::value figure;
};

/// A row of a cross-server rank list.
struct CrossRankRow {
    std::string name;
    std::int64_t vip = 0;
    std::int64_t value3 = 0;  ///< the power, else the intimacy
    json::value server;
    json::value tTitle;  ///< the titles, an empty list when none
    std::string roleId;
    std::int64_t lv = 0;
    std::string serverName;
    std::string flagId;  ///< "1001" for the default flag
    std::string leader;
    std::int64_t power = 0;
    std::string guid;
};

/// The player's own line of the cross-server ranks; 11004 adds the worship time and place of rank type k and the
/// own alliance.
struct CrossSelf {
    std::string name;
    std::int64_t vip = 0;
    std::int64_t power = 0;
    std::int64_t intimacy = 0;
    bool isCrossRankOpen = false;
    std::map<int, std::string> time;   ///< rank type -> the worship time text
    std::map<int, std::int64_t> rank;  ///< rank type -> the own place
    std::string flagId;
    std::int64_t lv = 0;
    std::int64_t position = 0;
    std::int64_t powerAlliance = 0;
    std::string nameAlliance;
    json::value server;
    std::string guid;
};

/// A row of TcChapterCfg as the stage texts read it.
struct ChapterRow {
    std::int64_t ChapterId = 0;
    std::string Name;
};
JSON_FIELDS(ChapterRow, ChapterId, Name)

struct CrossRankData {
    std::array<std::optional<CrossTopPlayer>, 2> tPlayer;
    CrossSelf tCross;
    std::map<int, std::vector<CrossRankRow>> tRank;  ///< rank type 1 power, 2 alliance power, 3 intimacy
};

class RankingMod : public frame::Module {
public:
    void init();
    /// The worship red point: some rank was last worshipped before the current server day.
    bool isRedPoint() const;
    /// Whether the rank (its name in the worship record) was worshipped on the current server day.
    bool worshippedToday(std::string_view rank) const;
    /// Whether the cross-server rank type `rankType` (1 to 3) was worshipped on the current server day, as 11004
    /// and the worship itself last reported.
    bool crossWorshippedToday(int rankType) const;

    void action11001(Callback<> done, Callback<> onError = {});
    void action11002(std::int64_t worshipType, Callback<const json::value&> done);
    /// The card of a player of the own server, from the cache when it is held.
    void action11003(const std::string& queryId, const std::string& queryShowId,
                     Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError = {});
    /// The card of a player of another server; not cached.
    void action11006(const std::string& roleId, std::int64_t serverId,
                     Callback<const std::shared_ptr<RoleInformation>&> done, Callback<> onError = {});
    void action11007(json::object query, Callback<const AllianceCard&> done);
    /// One cross-server rank list (1 power, 2 alliance power, 3 intimacy); 11005 must have answered first.
    void action11004(int rankType, Callback<> done, Callback<> onError = {});
    /// The cross-server entrance: the two top players and the own line, the lists emptied.
    void action11005(Callback<> done);
    /// The two top players of the cross-server entrance ([0] own server, [1] all servers).
    const std::array<std::optional<CrossTopPlayer>, 2>& getPlayer() const { return cross_.tPlayer; }
    /// The player's own line of the cross-server ranks.
    const CrossSelf& getCrossData() const { return cross_.tCross; }
    /// The rows of cross-server rank type `k`; none before its 11004 answered.
    const std::vector<CrossRankRow>& getCrossRank(int k) const;

    void resetRidInfo() { cards_.clear(); }
    std::size_t cachedCards() const { return cards_.size(); }
    const json::object& getRankingData() const { return rankingData_; }
    void setRankingData(const std::string& key, json::value value) { rankingData_[key] = std::move(value); }
    const json::object& worshipTimes() const { return worship_; }

    std::string getOffice(std::int64_t level);
    /// Chapter id -> its row of TcChapterCfg, built afresh on each call.
    std::map<std::int64_t, ChapterRow> setChapterName();
    std::string getChapterName(std::int64_t chapter);
    std::string formattingSection(std::int64_t chapter, std::int64_t section);
    /// The stage text of a stage number ("3.(2)" for 3215); nullopt where the number names no stage.
    std::optional<std::string> get_section(std::int64_t sectionNum);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    json::object worship_;
    json::object rankingData_;
    CrossRankData cross_;
    std::map<std::string, std::shared_ptr<RoleInformation>> cards_;
};

}  // namespace ost::modules::social
