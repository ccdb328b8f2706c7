/*
 * Keeps what the server says about invitations and the recall event, and reads the award stages
 * out of the static tables. The invitation half decodes answers into typed structs and copies them
 * into one optional record, while the recall half keeps raw JSON fields and runs its actions
 * through one shared sender. In both, the answer callback stores first and calls the caller's
 * callback last, so that callback already reads the new state. Login clears the records before
 * anything of the next player is stored.
 */
#include "modules/economy/invitationMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kFriendStages = 2, kPointStages = 3;

// The answer of 13101 in the server's spelling. It is copied member by member into
// InvitationRecord, whose members are spelled differently, so a new field has to be added to both
// and to that copy.
struct RecordAnswer {
    std::int64_t Point = 0;
    std::vector<std::int64_t> RewardData;
    std::int64_t IsFirst = 0;
    std::int64_t IsInvited = 0;
    std::int64_t InvitedFriends = 0;
    std::int64_t InvitedStage = 0;
};
JSON_FIELDS(RecordAnswer, Point, RewardData, IsFirst, IsInvited, InvitedFriends, InvitedStage)

struct StageRequest {
    std::int64_t AwardStage = 0;
};
JSON_FIELDS(StageRequest, AwardStage)

struct FriendsAnswer {
    // Both numbers come back after a claim, so the local record takes the server's count and stage
    // instead of adding 1 itself.
    std::int64_t InvitedStage = 0;
    std::int64_t InvitedFriends = 0;
};
JSON_FIELDS(FriendsAnswer, InvitedStage, InvitedFriends)

struct CodeRequest {
    std::string InvitationCode;
};
JSON_FIELDS(CodeRequest, InvitationCode)

struct FirstAnswer {
    std::int64_t IsFirst = 0;
};
JSON_FIELDS(FirstAnswer, IsFirst)

}  // namespace

// The code is assigned even when the login record has none, so the code of a player who was logged
// in before does not remain.
void InvitationMod::init() { code_ = mod<session::RoleMod>().getRoleData<std::string>("InvitationCode").value_or(""); }

void InvitationMod::onLogin(frame::Event&) {
    // Another account may log in next: nothing of this player's invitations may show to it.
    record_.reset();
    init();
}

// Gives the answer callbacks something to write to when 13101 has not filled the record yet. The
// members they do not set keep their defaults, and from then on getInvitationData returns a
// record.
InvitationRecord& InvitationMod::record() {
    if (!record_) record_.emplace();
    return *record_;
}

std::optional<FriendStage> InvitationMod::getInvitedFriendsData() {
    // Stages are claimed in order, so the next one is the last claimed plus 1: with invitedStage 2
    // the search is for stage 3. Without a record nothing is known to be claimed and stage 1 is
    // offered.
    const std::int64_t next = record_ ? record_->invitedStage + 1 : 1;
    for (const auto& row : mod<session::DataMod>().getTcData<InvitationAwardRow>("TcFBInvitationAward"))
        if (row.AwardType == kFriendStages && row.Stage == next)
            return FriendStage{readAwardPairs(row.AwardItem), row.RequireNum};
    return std::nullopt;
}

std::pair<std::vector<std::int64_t>, std::vector<std::vector<AwardPair>>> InvitationMod::getAwardCfg() {
    std::vector<const InvitationAwardRow*> rows;
    for (const auto& row : mod<session::DataMod>().getTcData<InvitationAwardRow>("TcFBInvitationAward"))
        if (row.AwardType == kPointStages) rows.push_back(&row);
    // Table order is not relied on. Rows with thresholds 30, 10 and 20 come out as 10, 20 and 30,
    // and rows with equal thresholds keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->RequireNum < b->RequireNum; });
    std::pair<std::vector<std::int64_t>, std::vector<std::vector<AwardPair>>> out;
    // Both lists grow in the same pass, which is what makes index i of the thresholds belong to
    // index i of the awards.
    for (const auto* row : rows) {
        out.first.push_back(row->RequireNum);
        out.second.push_back(readAwardPairs(row->AwardItem));
    }
    return out;
}

void InvitationMod::action13101(Callback<> done) {
    mod<session::NetProtocol>().action<RecordAnswer>(
        13101, kNoFields,
        {[this, done](const RecordAnswer& a) {
             // Replaces the whole record, including flags set locally by the other actions. The
             // values are matched by position and nearly all have the same type, so a swapped pair
             // would still compile; keep the order of InvitationRecord.
             record_ =
                 InvitationRecord{a.Point, a.RewardData, a.IsFirst, a.IsInvited, a.InvitedFriends, a.InvitedStage};
             done();
         },
         owner()});
}

void InvitationMod::action13102(std::int64_t stage, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(13102, StageRequest{stage},
                                                    {[this, stage, done](const json::value&) {
                                                         // The answer's content is not used; the claim is
                                                         // noted locally in the flags. Stages count from 1
                                                         // and the vector from 0.
                                                         auto& flags = record().rewardData;
                                                         if (stage >= 1) {
                                                             // The list may be shorter than the stage. Claiming
                                                             // stage 3 with one flag stored grows it to three,
                                                             // sets index 2 and leaves index 1 at 0, still
                                                             // unclaimed.
                                                             if (flags.size() < std::size_t(stage))
                                                                 flags.resize(std::size_t(stage), 0);
                                                             flags[std::size_t(stage - 1)] = 1;
                                                         }
                                                         done();
                                                     },
                                                     owner()});
}

void InvitationMod::action13103(Callback<> done) {
    mod<session::NetProtocol>().action<FriendsAnswer>(13103, kNoFields,
                                                      {[this, done](const FriendsAnswer& a) {
                                                           record().invitedStage = a.InvitedStage;
                                                           record().invitedFriends = a.InvitedFriends;
                                                           done();
                                                       },
                                                       owner()});
}

void InvitationMod::action13104(const std::string& invitationCode, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(13104, CodeRequest{invitationCode},
                                                    {[this, done](const json::value&) {
                                                         // The answer is not read: its arrival is the sign
                                                         // that the code was accepted, since a refused action
                                                         // does not call back.
                                                         record().isInvited = 1;
                                                         done();
                                                     },
                                                     owner()});
}

void InvitationMod::action13105(Callback<> done) {
    mod<session::NetProtocol>().action<FirstAnswer>(13105, kNoFields,
                                                    {[this, done](const FirstAnswer& a) {
                                                         record().isFirst = a.IsFirst;
                                                         done();
                                                     },
                                                     owner()});
}

const json::value* RecallMod::getData(std::string_view field) const {
    // The pointer leads into the record and is good only until that field is erased or the record
    // is replaced or dropped, which an answer or a login can do.
    return record_ ? record_->if_contains(field) : nullptr;
}

// Decodes the stored JSON anew on each call and returns copies, so changing a cell does not change
// the record. A missing TaskCfg gives an empty board.
std::vector<RecallCell> RecallMod::taskCells() const {
    const auto* cells = getData("TaskCfg");
    return cells ? fromJson<std::vector<RecallCell>>(*cells) : std::vector<RecallCell>{};
}

void RecallMod::setData(const std::string& field, json::value value) {
    // Setting a field after the record was dropped starts a new one that holds just this field.
    if (!record_) record_.emplace();
    (*record_)[field] = std::move(value);
}

void RecallMod::send(std::int64_t action, const json::object& request, std::vector<const char*> fields,
                     Callback<> done) {
    // The callback runs after this method has returned, so the field list is moved into it. It
    // holds bare pointers, which is fine for string literals; a pointer into a temporary string
    // would dangle.
    mod<session::NetProtocol>().action(action, request,
                                       session::AnswerCallback(
                                           [this, fields = std::move(fields), done](const json::value& answer) {
                                               // An answer that is not a JSON object leaves data
                                               // null, and the loop then erases all the listed
                                               // fields instead of failing.
                                               const auto* data = answer.if_object();
                                               if (!record_) record_.emplace();
                                               for (const char* field : fields) {
                                                   const auto* v = data ? data->if_contains(field) : nullptr;
                                                   // Erasing keeps an old value from passing for a
                                                   // current one. If 18807 answers with TaskCfg and
                                                   // DartsNum but no Countdown, the old Countdown goes,
                                                   // while fields outside the list, such as RewardCfg,
                                                   // stay.
                                                   if (v)
                                                       (*record_)[field] = *v;
                                                   else
                                                       record_->erase(field);
                                               }
                                               done();
                                           },
                                           owner()));
}

void RecallMod::action18801(Callback<> done) {
    // The list decides what the action may touch. A field the answer carries but the list omits is
    // ignored, and a listed field the answer omits is erased, so list exactly what the server
    // sends for the action.
    send(18801, {}, {"RecallCode", "RecallPlayer", "CanClaimRecalledReward", "CanClaimAcceptedReward", "RewardCfg"},
         done);
}
void RecallMod::action18802(const json::object& request, Callback<> done) {
    send(18802, request, {"RecallPlayer", "CanClaimRecalledReward"}, done);
}
void RecallMod::action18803(const json::object& request, Callback<> done) {
    send(18803, request, {"CanClaimAcceptedReward"}, done);
}
void RecallMod::action18804(Callback<> done) { send(18804, {}, {"StartTime", "EndTime", "LightData"}, done); }
void RecallMod::action18805(const json::object& request, Callback<> done) { send(18805, request, {"LightData"}, done); }
void RecallMod::action18806(Callback<> done) {
    send(18806, {}, {"TaskCfg", "Countdown", "TaskCompleteAward", "DartsNum"}, done);
}
void RecallMod::action18807(const json::object& request, Callback<> done) {
    // TaskCompleteAward is left out here, so the value stored by 18806 survives this action.
    send(18807, request, {"TaskCfg", "DartsNum", "Countdown"}, done);
}
void RecallMod::action18808(Callback<> done) { send(18808, {}, {"DartsNum"}, done); }
void RecallMod::action18809(const json::object& request, Callback<> done) { send(18809, request, {"DartsNum"}, done); }

}  // namespace ost::modules
