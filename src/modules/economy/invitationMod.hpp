#pragma once
// Invitation and recall: players bring in other players. Every player has an invitation code; friends who start
// with it count for the inviter, who claims staged awards for the friends invited and for invitation points, and a
// new player enters someone's code once. A recall calls a lapsed player back with a code of its own; both sides can
// claim awards, and the recall event adds a row of lamps and a board of task cells and darts.
//
// What callers may rely on: the code follows the login record; the invitation record and the recall record start
// empty at every login (another account may log in next) and hold what the answers bring. A refused action changes
// nothing and never calls back.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct InvitationRecord {
    std::int64_t point = 0;
    std::vector<std::int64_t> rewardData;  ///< claim flags of the point stages, by stage from 1; 1 claimed
    std::int64_t isFirst = 0;
    std::int64_t isInvited = 0;  ///< 1 once the player has entered a code
    std::int64_t invitedFriends = 0;
    std::int64_t invitedStage = 0;  ///< the last friend stage claimed
};
JSON_FIELDS(InvitationRecord, point, rewardData, isFirst, isInvited, invitedFriends, invitedStage)

/// A row of `TcFBInvitationAward`.
struct InvitationAwardRow {
    std::int64_t AwardType = 0;  ///< 1 a new player's award, 2 friend stages, 3 point stages
    std::int64_t Stage = 0;
    std::int64_t RequireNum = 0;
    json::value AwardItem;
};
JSON_FIELDS(InvitationAwardRow, AwardType, Stage, RequireNum, AwardItem)

struct FriendStage {
    std::vector<AwardPair> AwardItem;
    std::int64_t RequireNum = 0;
};

class InvitationMod : public frame::Module {
public:
    const std::string& getInvitationCode() const { return code_; }
    /// The record; empty until 13101 has answered in this login.
    const std::optional<InvitationRecord>& getInvitationData() const { return record_; }
    /// The award and requirement of the next friend stage; nullopt when every stage is claimed.
    std::optional<FriendStage> getInvitedFriendsData();
    /// The point stages by threshold: the thresholds and their awards, in matching order.
    std::pair<std::vector<std::int64_t>, std::vector<std::vector<AwardPair>>> getAwardCfg();

    void action13101(Callback<> done = {});
    /// Claims the award of a point stage.
    void action13102(std::int64_t stage, Callback<> done = {});
    /// Claims the next friend stage.
    void action13103(Callback<> done = {});
    /// Enters another player's invitation code.
    void action13104(const std::string& invitationCode, Callback<> done = {});
    void action13105(Callback<> done = {});

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override;

private:
    InvitationRecord& record();

    std::string code_;
    std::optional<InvitationRecord> record_;
};

/// A cell of the recall event's board (`TaskCfg`).
struct RecallCell {
    std::int64_t GridId = 0;  ///< 1 to 16
    std::string GridType;     ///< "TASK", "DART" or "GIFTPACK"
    std::int64_t TaskId = 0;  ///< of a task cell
    std::int64_t CurrentNum = 0;
    bool IsClaimed = false;
};
JSON_FIELDS(RecallCell, GridId, GridType, TaskId, CurrentNum, IsClaimed)

/// The recall event: a thin store of what the server sends.
class RecallMod : public frame::Module {
public:
    /// A field of the record; nullptr when it has none or the record was dropped.
    const json::value* getData(std::string_view field) const;
    /// The whole record; nullptr when it was dropped.
    const json::object* getData() const { return record_ ? &*record_ : nullptr; }
    void setData(const std::string& field, json::value value);
    /// Drops the whole record.
    void setData() { record_.reset(); }
    /// The board's cells as the last answer sent them.
    std::vector<RecallCell> taskCells() const;

    void action18801(Callback<> done);
    void action18802(const json::object& request, Callback<> done);
    void action18803(const json::object& request, Callback<> done);
    void action18804(Callback<> done);
    void action18805(const json::object& request, Callback<> done);
    void action18806(Callback<> done);
    void action18807(const json::object& request, Callback<> done);
    void action18808(Callback<> done);
    void action18809(const json::object& request, Callback<> done);

    void init() { record_ = json::object{}; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    /// Sends the action and stores `fields` of the answer; a field the answer lacks is cleared.
    void send(std::int64_t action, const json::object& request, std::vector<const char*> fields, Callback<> done);

    std::optional<json::object> record_;
};

}  // namespace ost::modules
