// The marriage actions: candidates, marrying, proposals and their answers, the marriage screen's query and the
// items returned for refused proposals.

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/courtHooks.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

// The field lists name what is exchanged as JSON. `table` of CloseApplyAnswer and `animationList`
// of MarriageQueryAnswer are left out because the handlers below fill them on the client.
JSON_FIELDS(CloseApplyAnswer::SelfApplyState, IsApplying, Reject, ApplyTargetId)
JSON_FIELDS(CloseApplyAnswer, AnimationList, msg, SelfApply)
JSON_FIELDS(ApplyEntry, ChildId, GetWaitMarryChildrenTime, ApplyTime, IsApplying, OFatherNickname, ApplyTargetId,
            Reject, BackItems)
JSON_FIELDS(MarriageQueryAnswer, ApplyList, AnimationList, ApplyCount)

namespace {

using Empty = session::NoFields;

// Shared by 11707 and 11713, which both send nothing but the child.
struct ChildRequest {
    std::int64_t ChildId = 0;
};
JSON_FIELDS(ChildRequest, ChildId)

struct CandidatesRequest {
    std::int64_t ChildId = 0;
    std::int64_t UseGold = 0;
};
JSON_FIELDS(CandidatesRequest, ChildId, UseGold)

struct CandidatesAnswer {
    std::vector<MarryCandidate> WaitMarryChildren;
    // Kept as raw JSON and handed on unread, so number and text both pass through to the callback.
    json::value RefreshTime;
    std::int64_t RefreshNum = 0;
};
JSON_FIELDS(CandidatesAnswer, WaitMarryChildren, RefreshTime, RefreshNum)

struct MarryRequest {
    std::int64_t ChildId = 0;
    std::int64_t OChildId = 0;
    std::int64_t CostType = 0;
};
JSON_FIELDS(MarryRequest, ChildId, OChildId, CostType)

struct MarryAnswer {
    PartnerChild OChild;
};
JSON_FIELDS(MarryAnswer, OChild)

struct DirectedRequest {
    std::int64_t ChildId = 0;
    std::int64_t CostType = 0;
    // Raw JSON as well: the caller's value is sent as given and later stored as the child's
    // `ApplyTargetId`.
    json::value ShowId;
};
JSON_FIELDS(DirectedRequest, ChildId, CostType, ShowId)

struct OpenRequest {
    std::int64_t ChildId = 0;
    std::int64_t CostType = 0;
    std::string DeviceId;
    json::value IsPush;
};
JSON_FIELDS(OpenRequest, ChildId, CostType, DeviceId, IsPush)

struct MarryApply {
    std::int64_t IsApplying = 0;
    json::value ApplyTime;
    std::string FatherName;
};
JSON_FIELDS(MarryApply, IsApplying, ApplyTime, FatherName)

struct ApplyAnswer {
    // The member bears the name of its type, so the type is qualified; otherwise `MarryApply`
    // would change its meaning inside the struct, which the language forbids.
    modules::MarryApply MarryApply;
};
JSON_FIELDS(ApplyAnswer, MarryApply)

struct TurnDownRequest {
    std::int64_t ORid = 0;
    std::int64_t OChildId = 0;
};
JSON_FIELDS(TurnDownRequest, ORid, OChildId)

struct WaitingAnswer {
    std::vector<MarryCandidate> WaitMarryChildren;
};
JSON_FIELDS(WaitingAnswer, WaitMarryChildren)

struct StatesRequest {
    // The key here is `ChildrenId`, unlike `ChildId` in the other requests. The member name is the
    // JSON key, so renaming it changes the message.
    std::int64_t ChildrenId = 0;
};
JSON_FIELDS(StatesRequest, ChildrenId)

struct ApplyState {
    std::int64_t IsApplying = 0;
    std::int64_t Reject = 0;
    json::value ApplyTargetId;
};
JSON_FIELDS(ApplyState, IsApplying, Reject, ApplyTargetId)

struct StatesAnswer {
    // Keyed by the id of the own child, so one answer can carry the states of several children.
    std::map<std::int64_t, ApplyState> SelfApplyList;
};
JSON_FIELDS(StatesAnswer, SelfApplyList)

struct ReturnedAnswer {
    std::vector<ChildItem> BackItem;
};
JSON_FIELDS(ReturnedAnswer, BackItem)

}  // namespace

// Stores nothing in the module: candidates, refresh time and refresh count go straight to `done`.
// The list that getWaitMarryChildren sorts comes from action11709 instead.
void ChildrenMod::action11702(std::int64_t childId, std::int64_t useGold,
                              Callback<const std::vector<MarryCandidate>&, const json::value&, std::int64_t> done) {
    mod<session::NetProtocol>().action<CandidatesAnswer>(11702, CandidatesRequest{childId, useGold},
                                                         {[done = std::move(done)](const CandidatesAnswer& a) {
                                                              done(a.WaitMarryChildren, a.RefreshTime, a.RefreshNum);
                                                          },
                                                          owner()});
}

// On success the own child is marked, the new pair goes to the front of `pairs_`, the child leaves
// the unmarried list, and `done` runs last so that it sees the finished state. `updateIndex` is
// the child's 1-based position in `unmarried_`, taken at the time of the answer.
void ChildrenMod::action11703(std::int64_t childId, std::int64_t oChildId, std::int64_t costType,
                              std::optional<std::int64_t> updateIndex, Callback<const MarriedPair&> done,
                              session::RefusalCallback refused) {
    mod<session::NetProtocol>().action<MarryAnswer>(
        11703, MarryRequest{childId, oChildId, costType},
        {[this, childId, oChildId, updateIndex, done = std::move(done)](const MarryAnswer& a) {
             // The answer may name the own child itself; the requested id serves when it does not.
             const std::int64_t own = a.OChild.MarryChildId.value_or(childId);
             const MarriedPair pair = pairOf(a.OChild, own);
             // Null when the child is not held. The pair is stored all the same, without an own
             // side.
             if (Child* c = pair.selfChild) {
                 c->MarryChildId = oChildId;
                 c->Married = 1;
                 c->MarryTime = a.OChild.MarryTime;
                 c->marry_second = pair.oChild.marry_second;
             }
             // Inserting at the front keeps the latest marriage first without another sort, and
             // lets `done` receive the pair as `pairs_.front()`.
             pairs_.insert(pairs_.begin(), pair);
             // The range test guards the erase, as the list may have become shorter since the
             // request. With three children and index 2, the second is erased and the third gets
             // `Index` 2.
             if (updateIndex && *updateIndex >= 1 && std::size_t(*updateIndex) <= unmarried_.size()) {
                 unmarried_.erase(unmarried_.begin() + (*updateIndex - 1));
                 setIndexOnUnmarried();
             }
             // Marks the requested child too, which matters when the answer named another id as
             // the own child.
             setChildInfo(childId, "Married", 1);
             // Covers the call without a usable `updateIndex`; it finds nothing when the erase
             // above has already taken the child out.
             removeUnmarriedChild(childId);
             done(pairs_.front());
         },
         owner()},
        std::move(refused));
}

// Makes a proposal to one target. The answer does not repeat the target, so `showId` is captured
// from the request and stored with the child.
void ChildrenMod::action11704(std::int64_t childId, std::int64_t costType, const json::value& showId, Callback<> done) {
    mod<session::NetProtocol>().action<ApplyAnswer>(
        11704, DirectedRequest{childId, costType, showId},
        {[this, childId, showId, done = std::move(done)](const ApplyAnswer& a) {
             if (Child* c = live(childId)) {
                 c->IsApplying = a.MarryApply.IsApplying;
                 c->ApplyTime = a.MarryApply.ApplyTime;
                 c->OFatherNickname = a.MarryApply.FatherName;
                 c->ApplyTargetId = showId;
                 // A new proposal clears an earlier refusal; otherwise unmarriedBefore would place
                 // the child among the refused ones. The list itself is not sorted again here, so
                 // a new order needs initUnmarriedList.
                 c->Reject = 0;
             }
             done();
         },
         owner()});
}

void ChildrenMod::action11705(std::int64_t childId, std::int64_t costType, const json::value& isPush, Callback<> done) {
    // The device id is read from the login data when the request is built, so the login must have
    // filled it by then.
    const OpenRequest request{childId, costType, mod<session::LoginMod>().getData().deviceId, isPush};
    mod<session::NetProtocol>().action<ApplyAnswer>(11705, request,
                                                    {[this, childId, done = std::move(done)](const ApplyAnswer& a) {
                                                         // Takes over the proposal flag and its time only;
                                                         // the `FatherName` of the answer is not used for
                                                         // this kind of proposal.
                                                         if (Child* c = live(childId)) {
                                                             c->IsApplying = a.MarryApply.IsApplying;
                                                             c->ApplyTime = a.MarryApply.ApplyTime;
                                                         }
                                                         done();
                                                     },
                                                     owner()});
}

// Turns down another player's proposal. The content of the answer is ignored; its arrival alone
// switches the marriage red point off through the event.
void ChildrenMod::action11706(std::int64_t oRid, std::int64_t oChildId, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(11706, TurnDownRequest{oRid, oChildId},
                                                    {[this, done = std::move(done)](const json::value&) {
                                                         MarriageBallEvent e;
                                                         e.key = 3;
                                                         e.isShow = false;
                                                         client().events().dispatchEvent("updateMarriageBall", e);
                                                         done();
                                                     },
                                                     owner()});
}

// Closes a proposal and ends in one of two ways: `done` with the closed state, or `married` when
// the answer reports a marriage. The two are not both called for one answer.
void ChildrenMod::action11707(std::int64_t childId, Callback<const CloseApplyAnswer&> done,
                              Callback<const std::string&, const std::vector<MarriedPair>&> married,
                              session::RefusalCallback refused) {
    mod<session::NetProtocol>().action<CloseApplyAnswer>(
        11707, ChildRequest{childId},
        {[this, childId, done = std::move(done), married = std::move(married)](const CloseApplyAnswer& a) {
             if (!a.AnimationList.empty()) {
                 // The child married while its proposal was open: the marriage is stored, the closing reported as
                 // failed.
                 const PartnerChild& e = a.AnimationList.front();
                 // Only the first entry is read. An entry without `MarryChildrenId` looks up id 0.
                 const MarriedPair pair = pairOf(e, e.MarryChildrenId.value_or(0));
                 if (Child* own = pair.selfChild) {
                     own->MarryChildrenId = e.ChildId;
                     own->Married = 1;
                     own->marry_time = e.MarryTime;
                 }
                 pairs_.insert(pairs_.begin(), pair);
                 // Repeats the marking for the requested child, which covers an entry that names
                 // no own child or a different one. When both are the same child, the same values
                 // are written twice.
                 if (Child* c = live(childId)) {
                     c->Married = 1;
                     c->MarryChildrenId = e.ChildId;
                     c->marry_time = e.MarryTime;
                 }
                 // Must follow the marking: the rebuild leaves out married children, so the child
                 // drops out and the others are sorted and numbered anew.
                 initUnmarriedList();
                 // The server's text has priority; the dictionary text stands in when the answer
                 // has no `msg`.
                 const std::string text =
                     a.msg ? *a.msg : std::string(client().dictionaries().langFile("Modules_ChildrenMod_FailureTips"));
                 if (married) married(text, {pairs_.front()});
                 // Returning here keeps the closing branch from overwriting the proposal fields
                 // and from reporting success through `done`.
                 return;
             }
             if (Child* c = live(childId)) {
                 c->IsApplying = a.SelfApply.IsApplying;
                 c->Reject = a.SelfApply.Reject;
                 // A closed proposal has no running time, so the stored one is cleared along with
                 // the new state.
                 c->ApplyTime = nullptr;
                 c->ApplyTargetId = a.SelfApply.ApplyTargetId;
             }
             // The answer arrives const, so a copy takes the value for `table`. Without the hook,
             // `table` keeps its default.
             CloseApplyAnswer answer = a;
             if (const auto& first = courtHooks(client()).firstGainedItem) answer.table = first();
             done(answer);
         },
         owner()},
        std::move(refused));
}

// Brings the children up to date with the server: proposal states first, then marriages concluded
// meanwhile, then the count and the red point. `done` comes last and gets a copy of the answer
// with the new pairs added.
void ChildrenMod::action11708(Callback<const MarriageQueryAnswer&> done) {
    mod<session::NetProtocol>().action<MarriageQueryAnswer>(
        11708, Empty{},
        {[this, done = std::move(done)](const MarriageQueryAnswer& a) {
             for (const auto& entry : a.ApplyList) {
                 Child* c = live(entry.ChildId);
                 // An entry for a child that is not held is skipped whole, including its returned
                 // items.
                 if (!c) continue;
                 c->RefreshTime = entry.GetWaitMarryChildrenTime;
                 c->ApplyTime = entry.ApplyTime;
                 c->IsApplying = entry.IsApplying;
                 c->OFatherNickname = entry.OFatherNickname;
                 c->ApplyTargetId = entry.ApplyTargetId;
                 c->Reject = entry.Reject;
                 // Keeps the first returned item per child. An empty list leaves an item noted by
                 // an earlier query in place.
                 if (!entry.BackItems.empty()) returnedByChild_[entry.ChildId] = entry.BackItems.front();
             }
             MarriageQueryAnswer answer = a;
             for (std::size_t i = 0; i < a.AnimationList.size(); ++i) {
                 const PartnerChild& e = a.AnimationList[i];
                 const std::int64_t own = e.MarryChildrenId.value_or(0);
                 // The server may report a marriage that is already stored; without this test a
                 // repeated query would list the pair twice and show it as new again.
                 if (hasPair(own, e.ChildId)) continue;
                 const MarriedPair pair = pairOf(e, own);
                 if (Child* c = pair.selfChild) {
                     c->MarryChildrenId = e.ChildId;
                     c->Married = 1;
                     c->MarryTime = e.MarryTime;
                 }
                 // Each new pair goes to the front, so of several new ones the last in the answer
                 // ends up first.
                 pairs_.insert(pairs_.begin(), pair);
                 // The key is the 1-based place in the server's list, not a running count: with
                 // three entries of which the second is known, the keys are 1 and 3.
                 answer.animationList[std::int64_t(i + 1)] = pair;
             }
             applyCount_ = a.ApplyCount;
             MarriageBallEvent e;
             e.key = 3;
             // Sent after the count is stored, so a listener that reads the module sees the new
             // value. `isShow` keeps its default here.
             client().events().dispatchEvent("updateMarriageBall", e);
             done(answer);
         },
         owner()});
}

void ChildrenMod::action11709(Callback<> done) {
    mod<session::NetProtocol>().action<WaitingAnswer>(11709, Empty{},
                                                      {[this, done = std::move(done)](const WaitingAnswer& a) {
                                                           // Replaces the list in the order received. The sums
                                                           // and the order come from getWaitMarryChildren, so
                                                           // positions for deleteChildFromWaitMarryChildren
                                                           // should be taken after that call.
                                                           waiting_ = a.WaitMarryChildren;
                                                           done();
                                                       },
                                                       owner()});
}

void ChildrenMod::action11710(Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(11710, Empty{},
                                                    {[this, done = std::move(done)](const json::value&) {
                                                         // Candidates and count are emptied together before
                                                         // the event, so listeners do not see one without the
                                                         // other.
                                                         waiting_.clear();
                                                         applyCount_ = 0;
                                                         MarriageBallEvent e;
                                                         e.key = 3;
                                                         client().events().dispatchEvent("updateMarriageBall", e);
                                                         done();
                                                     },
                                                     owner()});
}

void ChildrenMod::action11711(std::int64_t childId, Callback<> done, session::RefusalCallback refused) {
    mod<session::NetProtocol>().action<StatesAnswer>(11711, StatesRequest{childId},
                                                     {[this, done = std::move(done)](const StatesAnswer& a) {
                                                          // Updates whichever children the answer names, not
                                                          // just the requested one; ids that are not held are
                                                          // passed over. The stored time is cleared in each
                                                          // case, as this answer carries none.
                                                          for (const auto& [id, state] : a.SelfApplyList) {
                                                              Child* c = live(id);
                                                              if (!c) continue;
                                                              c->IsApplying = state.IsApplying;
                                                              c->Reject = state.Reject;
                                                              c->ApplyTargetId = state.ApplyTargetId;
                                                              c->ApplyTime = nullptr;
                                                          }
                                                          done();
                                                      },
                                                      owner()},
                                                     std::move(refused));
}

void ChildrenMod::action11713(std::int64_t childId, Callback<> done) {
    mod<session::NetProtocol>().action<ReturnedAnswer>(11713, ChildRequest{childId},
                                                       {[this, done = std::move(done)](const ReturnedAnswer& a) {
                                                            // Replaces the result of the previous call. The
                                                            // child id is not kept with it, so the list belongs
                                                            // to whichever answer came last.
                                                            singleReturned_ = a.BackItem;
                                                            if (done) done();
                                                        },
                                                        owner()});
}

}  // namespace ost::modules
