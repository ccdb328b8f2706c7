// The children's server actions: vitality clocks, naming, education, seats and the degree.

#include "frame/client.hpp"
#include "modules/court/childrenMod.hpp"
#include "modules/court/courtHooks.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

using Empty = session::NoFields;

// The body of 11402, 11404 and 11407, the three actions that name a single child and send nothing
// else.
struct ChildRequest {
    std::int64_t ChildId = 0;
};
JSON_FIELDS(ChildRequest, ChildId)

struct NameRequest {
    std::int64_t ChildId = 0;
    std::string Nickname;
};
JSON_FIELDS(NameRequest, ChildId, Nickname)

struct ClockEntry {
    // The clock of one child's vitality: the moment from which getVitality counts the points
    // gained. Vitality itself is not sent.
    std::int64_t ChildId = 0;
    std::int64_t LastRefreshTimeUnix = 0;
};
JSON_FIELDS(ClockEntry, ChildId, LastRefreshTimeUnix)

struct ClockListAnswer {
    // Two actions share this answer and each reads one list: 11400 takes ChildList, 11405 takes
    // NewTimeList.
    std::vector<ClockEntry> ChildList;
    std::vector<ClockEntry> NewTimeList;
};
JSON_FIELDS(ClockListAnswer, ChildList, NewTimeList)

struct NameAnswer {
    // Its presence alone marks the name as refused, even when the list is empty.
    std::optional<std::vector<std::string>> SensitiveWord;
};
JSON_FIELDS(NameAnswer, SensitiveWord)

struct EducateAnswer {
    // The type is qualified because the member bears the same name and would otherwise change what
    // Child means inside this struct.
    modules::Child Child;
    bool MiracleTrigger = false;
};
JSON_FIELDS(EducateAnswer, Child, MiracleTrigger)

struct EducateAllAnswer {
    std::vector<Child> Children;
    // One flag for the whole batch, so it does not tell which child it belongs to.
    bool MiracleTrigger = false;
};
JSON_FIELDS(EducateAllAnswer, Children, MiracleTrigger)

struct ClockAnswer {
    std::int64_t LastRefreshTimeUnix = 0;
};
JSON_FIELDS(ClockAnswer, LastRefreshTimeUnix)

struct SeatAnswer {
    // The new total of seats, not the number added: it is stored as it stands and used as the
    // target size of the seat list.
    std::int64_t Capacity = 0;
};
JSON_FIELDS(SeatAnswer, Capacity)

struct DegreeAnswer {
    std::int64_t ChildDegree = 0;
};
JSON_FIELDS(DegreeAnswer, ChildDegree)

}  // namespace

// The clocks go through setChildInfo, which ignores an id that is not held and a record that came
// without a clock, so a stray entry does no harm.
void ChildrenMod::action11400(Callback<> done) {
    mod<session::NetProtocol>().action<ClockListAnswer>(11400, Empty{},
                                                        {[this, done = std::move(done)](const ClockListAnswer& a) {
                                                             for (const auto& e : a.ChildList)
                                                                 setChildInfo(e.ChildId, "LastRefreshTimeUnix",
                                                                              e.LastRefreshTimeUnix);
                                                             done();
                                                         },
                                                         owner()});
}

void ChildrenMod::action11401(std::int64_t childId, const std::string& nickname, Callback<> done) {
    mod<session::NetProtocol>().action<NameAnswer>(
        11401, NameRequest{childId, nickname},
        {[this, childId, nickname, done = std::move(done)](const NameAnswer& a) {
             // A refused name ends here: the prompt is shown if one is installed, the old name
             // stays and done is not called.
             if (a.SensitiveWord) {
                 if (const auto& prompt = courtHooks(client()).promptSensitiveWord) prompt(*a.SensitiveWord);
                 return;
             }
             // The answer does not repeat the accepted name, so the one that was sent is captured
             // by value and stored.
             setChildInfo(childId, "Nickname", json::value(nickname));
             done();
         },
         owner()});
}

// Copies an education answer into the held record through the setter. A field the answer lacks is
// written back with its present value. The record passed in must be the live one, because the
// fallbacks are read from it while the writes go by its id.
void ChildrenMod::storeEducation(Child& child, const Child& answer) {
    // In this order, so that the power is recomputed once, when the charm is written.
    setChildInfo(child.ChildId, "Lv", answer.Lv.value_or(child.lv()));
    setChildInfo(child.ChildId, "Exp", answer.Exp.value_or(child.Exp.value_or(0)));
    setChildInfo(child.ChildId, "Force", answer.Force.value_or(child.Force.value_or(0)));
    setChildInfo(child.ChildId, "Intelligence", answer.Intelligence.value_or(child.Intelligence.value_or(0)));
    setChildInfo(child.ChildId, "Politics", answer.Politics.value_or(child.Politics.value_or(0)));
    // The setter recomputes the power on this write, so the three other attributes must already be
    // in place. A record that holds no charm skips the recomputation, because the setter does not
    // fill an absent field.
    setChildInfo(child.ChildId, "Charm", answer.Charm.value_or(child.Charm.value_or(0)));
    setChildInfo(child.ChildId, "LastRefreshTimeUnix",
                 answer.LastRefreshTimeUnix.value_or(child.LastRefreshTimeUnix.value_or(0)));
}

namespace {

// Compares the answer with the record as it was before. It must run ahead of storeEducation: the
// record passed as before is the live one, and once the answer is stored the differences would
// come out as 0.
EducationChange changeOf(const Child& before, const Child& answer, bool withAttributes) {
    EducationChange out;
    // A missing level counts as unchanged. A child at level 4 whose answer says 5 gets 1, and one
    // whose answer has no level gets 0.
    out.dLv = answer.Lv.value_or(before.lv()) - before.lv();
    if (!withAttributes) return out;
    out.dForce = answer.Force.value_or(0) - before.Force.value_or(0);
    out.dIntel = answer.Intelligence.value_or(0) - before.Intelligence.value_or(0);
    out.dPolitics = answer.Politics.value_or(0) - before.Politics.value_or(0);
    out.dCharm = answer.Charm.value_or(0) - before.Charm.value_or(0);
    return out;
}

}  // namespace

void ChildrenMod::action11402(std::int64_t childId, Callback<const EducationChange&, bool> done) {
    mod<session::NetProtocol>().action<EducateAnswer>(11402, ChildRequest{childId},
                                                      {[this, childId, done = std::move(done)](const EducateAnswer& a) {
                                                           // The child is looked up when the answer arrives,
                                                           // not when the request leaves, because a login in
                                                           // between rebuilds the map and a pointer kept from
                                                           // before would dangle. If the child is gone, done is
                                                           // not called.
                                                           Child* c = live(childId);
                                                           if (!c) return;
                                                           const EducationChange change = changeOf(*c, a.Child, true);
                                                           storeEducation(*c, a.Child);
                                                           done(change, a.MiracleTrigger);
                                                       },
                                                       owner()});
}

// Educates all children at once. The seat is not sent; it only selects the child whose attribute
// differences are worked out. Unlike the other actions here, done runs once for each held child in
// the answer, and not at all when there is none.
void ChildrenMod::action11403(std::int64_t seat, Callback<const EducationChange&, bool> done) {
    mod<session::NetProtocol>().action<EducateAllAnswer>(
        11403, Empty{},
        {[this, seat, done = std::move(done)](const EducateAllAnswer& a) {
             mod<session::MusicMod>().play("child", "one_key_educate");
             // Seat numbers by child id, taken once before the loop. Free seats are null and are
             // passed over.
             std::map<std::int64_t, std::int64_t> seatOf;
             for (const Child* c : seats_)
                 if (c) seatOf[c->ChildId] = c->oindex;
             for (const auto& answer : a.Children) {
                 Child* c = live(answer.ChildId);
                 if (!c) continue;  // a child that is not ours changes nothing
                 // Seats count from 1, so 0 stands for a child without a seat. With seat 3 asked
                 // for, the child on seat 3 gets its attribute differences and a child on seat 2
                 // only its level difference.
                 const std::int64_t index = seatOf.count(answer.ChildId) ? seatOf[answer.ChildId] : 0;
                 EducationChange change = changeOf(*c, answer, index == seat);
                 change.index = index;
                 storeEducation(*c, answer);
                 done(change, a.MiracleTrigger);
             }
         },
         owner()});
}

void ChildrenMod::action11404(std::int64_t childId, Callback<> done) {
    mod<session::NetProtocol>().action<ClockAnswer>(11404, ChildRequest{childId},
                                                    {[this, childId, done = std::move(done)](const ClockAnswer& a) {
                                                         mod<session::MusicMod>().play("common", "use_recover_item");
                                                         // Storing the new clock is enough to change the
                                                         // vitality, since getVitality derives it from the
                                                         // clock on each call.
                                                         setChildInfo(childId, "LastRefreshTimeUnix",
                                                                      a.LastRefreshTimeUnix);
                                                         done();
                                                     },
                                                     owner()});
}

void ChildrenMod::action11405(Callback<> done) {
    mod<session::NetProtocol>().action<ClockListAnswer>(
        11405, Empty{},
        {[this, done = std::move(done)](const ClockListAnswer& a) {
             mod<session::MusicMod>().play("common", "use_recover_item");
             for (const auto& e : a.NewTimeList) setChildInfo(e.ChildId, "LastRefreshTimeUnix", e.LastRefreshTimeUnix);
             done();
         },
         owner()});
}

void ChildrenMod::action11406(Callback<> done) {
    mod<session::NetProtocol>().action<SeatAnswer>(11406, Empty{},
                                                   {[this, done = std::move(done)](const SeatAnswer& a) {
                                                        // get_current_seat reads this role value, so it is
                                                        // set along with the seat list. The list only grows:
                                                        // from 4 entries and a capacity of 5 it gains one
                                                        // null entry, while a list that is already longer is
                                                        // left alone, as cutting it would drop seated
                                                        // children.
                                                        mod<session::RoleMod>().setRoleData("ChildrenCapacity",
                                                                                            a.Capacity);
                                                        // The new seat is empty; a seated child keeps its seat.
                                                        if (std::int64_t(seats_.size()) < a.Capacity)
                                                            seats_.resize(std::size_t(a.Capacity), nullptr);
                                                        done();
                                                    },
                                                    owner()});
}

void ChildrenMod::action11407(std::int64_t childId, Callback<> done) {
    mod<session::NetProtocol>().action<DegreeAnswer>(11407, ChildRequest{childId},
                                                     {[this, childId, done = std::move(done)](const DegreeAnswer& a) {
                                                          setChildInfo(childId, "Degree", a.ChildDegree);
                                                          // The degree is written first so that the rebuilt
                                                          // list is made from the new value. The seat list is
                                                          // not rebuilt here.
                                                          initUnmarriedList();
                                                          done();
                                                      },
                                                      owner()});
}

}  // namespace ost::modules
