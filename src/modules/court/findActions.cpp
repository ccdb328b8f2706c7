// The visits' server actions 10601 to 10607.

#include "frame/client.hpp"
#include "modules/court/findMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

using Empty = session::NoFields;

// Optional fields let the handler tell a field that was not sent from a sent zero. `TransferNum`
// is a plain count of transfers already used, so an answer without it reads as none used.
struct VisitDataRecord {
    std::optional<std::int64_t> Vitality;
    std::optional<std::int64_t> Fate;
    std::optional<std::string> FateTime;
    std::int64_t TransferNum = 0;
    std::optional<std::int64_t> VitalityTime;
    std::optional<json::value> PraiseGuide;
};
JSON_FIELDS(VisitDataRecord, Vitality, Fate, FateTime, TransferNum, VitalityTime, PraiseGuide)

struct VisitDataAnswer {
    VisitDataRecord VisitData;
};
JSON_FIELDS(VisitDataAnswer, VisitData)

struct RecoverAnswer {
    // Absent when the answer names no new vitality; the stored value then stays.
    std::optional<std::int64_t> RecoverVitality;
};
JSON_FIELDS(RecoverAnswer, RecoverVitality)

struct NumRequest {
    std::int64_t Num = 0;
};
JSON_FIELDS(NumRequest, Num)

struct StatusRequest {
    std::int64_t Status = 0;
};
JSON_FIELDS(StatusRequest, Status)

struct ImpressionRequest {
    std::vector<std::int64_t> WivesIdList;
};
JSON_FIELDS(ImpressionRequest, WivesIdList)

struct ImpressionAnswer {
    // Kept as plain JSON because this module does not read the list; it only passes it on to the
    // callback.
    json::value WivesImpressionList;
};
JSON_FIELDS(ImpressionAnswer, WivesImpressionList)

struct AnyAnswer {};
// Stands for an answer whose content is not looked at; its arrival is all that counts.
JSON_FIELDS(AnyAnswer)

}  // namespace

// Shared by 10601 and 10604. The elapsed vitality time is taken over with every answer, while
// fate, its time and the vitality are written only when the answer carries them, so a partial
// answer does not wipe them. A running countdown keeps the full moment it computed at its start;
// new values shift it only when it is started again.
void FindMod::storeVisit(const VisitAnswer& a) {
    record_.vitalityOverTime = a.VitalityTime;
    if (a.FateTime) record_.fate_time = a.FateTime;
    if (a.Fate) record_.fate = a.Fate;
    if (a.Vitality) record_.vitality = a.Vitality;
}

void FindMod::action10601(Callback<const VisitAnswer&, std::optional<std::int64_t>, std::int64_t> done) {
    mod<session::NetProtocol>().action<VisitAnswer>(10601, Empty{},
                                                    {[this, done = std::move(done)](const VisitAnswer& a) {
                                                         storeVisit(a);
                                                         // 10604 does not touch this field; only this action
                                                         // and 10602 renew it.
                                                         record_.PraiseGuide = a.PraiseGuide;
                                                         // Worked out once and handed to the callback,
                                                         // because an event of type 0 picks its building at
                                                         // random and a second call could name another one.
                                                         // The building is nullopt when no row holds the
                                                         // person.
                                                         const auto [building, person] = buildingOf(a);
                                                         done(a, building, person);
                                                     },
                                                     owner()});
}

// Reloads the whole visit record, and calls back once every field is in place, so the callback can
// start the countdowns from the new values.
void FindMod::action10602(Callback<> done) {
    mod<session::NetProtocol>().action<VisitDataAnswer>(10602, Empty{},
                                                        {[this, done = std::move(done)](const VisitDataAnswer& a) {
                                                             const auto& d = a.VisitData;
                                                             // Tests presence, not value: a sent 0 is stored, an
                                                             // absent field keeps the old count.
                                                             if (d.Vitality) record_.vitality = d.Vitality;
                                                             // Copied as it comes: without a value in the answer
                                                             // the field becomes empty, which the fate countdown
                                                             // reads as 0.
                                                             record_.fate = d.Fate;
                                                             if (d.FateTime) record_.fate_time = d.FateTime;
                                                             // The server counts the transfers used, the record
                                                             // those left: with 5 allowed by the VIP row and 2
                                                             // used, 3 is stored.
                                                             record_.transferNum = transfersLeft(d.TransferNum);
                                                             record_.vitalityOverTime = d.VitalityTime;
                                                             record_.PraiseGuide = d.PraiseGuide;
                                                             done();
                                                         },
                                                         owner()});
}

void FindMod::action10603(Callback<> done) {
    mod<session::NetProtocol>().action<RecoverAnswer>(10603, Empty{},
                                                      {[this, done = std::move(done)](const RecoverAnswer& a) {
                                                           // The recovered value replaces the stored one
                                                           // instead of being added to it, and it is not cut to
                                                           // the VIP maximum as `setVitality` would do.
                                                           if (a.RecoverVitality) record_.vitality = a.RecoverVitality;
                                                           done();
                                                       },
                                                       owner()});
}

// Stores the visit like 10601 but works out no building. The callback receives the whole answer,
// from which `sortFindRespond` or `getCfgWhenFindWives` can build what is shown.
void FindMod::action10604(Callback<const VisitAnswer&> done) {
    mod<session::NetProtocol>().action<VisitAnswer>(10604, Empty{},
                                                    {[this, done = std::move(done)](const VisitAnswer& a) {
                                                         storeVisit(a);
                                                         done(a);
                                                     },
                                                     owner()});
}

// Spends `Num` on fate. The answer brings the new fate and the transfers used so far; the fate
// clock's start time is not changed here.
void FindMod::action10605(std::int64_t Num, Callback<const FateAnswer&> done) {
    mod<session::NetProtocol>().action<FateAnswer>(10605, NumRequest{Num},
                                                   {[this, done = std::move(done)](const FateAnswer& a) {
                                                        if (a.Fate) record_.fate = a.Fate;
                                                        // Converted from used to left as in 10602, so both
                                                        // actions leave the same kind of count in the
                                                        // record.
                                                        record_.transferNum = transfersLeft(a.TransferNum);
                                                        // Played when the answer arrives, not when the
                                                        // request is sent, and before the callback runs.
                                                        mod<session::MusicMod>().play("common", "use_recover_item");
                                                        done(a);
                                                    },
                                                    owner()});
}

// Leaves the visit record alone: the status goes to the server and the callback merely learns that
// the answer came.
void FindMod::action10606(std::int64_t Status, Callback<> done) {
    mod<session::NetProtocol>().action<AnyAnswer>(10606, StatusRequest{Status},
                                                  {[done = std::move(done)](const AnyAnswer&) { done(); }, owner()});
}

void FindMod::action10607(std::int64_t, std::vector<std::int64_t> wivesIdList,
                          Callback<const WivesImpressionList&> done) {
    // The ids are moved into the request, and the answer's list goes straight to the callback;
    // nothing of it is kept in the record.
    mod<session::NetProtocol>().action<ImpressionAnswer>(
        10607, ImpressionRequest{std::move(wivesIdList)},
        {[done = std::move(done)](const ImpressionAnswer& a) { done(a.WivesImpressionList); }, owner()});
}

}  // namespace ost::modules
