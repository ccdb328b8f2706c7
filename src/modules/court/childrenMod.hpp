#pragma once
// The player's children and their marriages. Children are born to the beauties, take growth seats, are named and
// educated through three stages by spending vitality, receive a degree at their top level and then marry other
// players' children. The server decides every outcome; the module stores its answers and reads the design tables.
//
// What callers may rely on:
// - The records are built from the login record at load and on every login (the court's login order runs `init`),
//   and change only through the answers and `setChildInfo`, which writes only fields that a record holds. Lists hold
//   the records themselves: a change shows in every list at once.
// - Writing `Charm` or `Married` recomputes the role's power, which counts every own child and every partner.
// - An action's callback runs only on success, after its answer has reached the records; a refusal is shown by the
//   network and stores nothing. The error callbacks of 11703, 11707 and 11711 receive the refused answer.
// - Vitality is a count read from the child's clock: min(floor((now - clock) / cool-down), VIP maximum).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"
#include "modules/court/beautyTables.hpp"
#include "modules/court/childrenRecords.hpp"
#include "session/net/netRecords.hpp"
#include "session/net/netServices.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

struct RoleBeauty;

/// The marriage screen's badge event ("updateMarriageBall"); key 3 is the received-proposals badge.
struct MarriageBallEvent : frame::Event {
    int key = 0;
    std::optional<bool> isShow;
};

/// A stage's portrait positions: sex (1, 0) to appearance (1 to 6) to a position value.
using DtPosBySex = std::map<std::int64_t, std::map<std::int64_t, std::int64_t>>;

/// What one education changed: the level always, the attributes for the child asked about.
struct EducationChange {
    std::int64_t index = 0;  ///< the child's seat (all-seat education only)
    std::int64_t dLv = 0;
    std::optional<std::int64_t> dForce, dIntel, dPolitics, dCharm;
};

/// What chat shows of a child that holds a degree.
struct ChildFourAttribute {
    std::string degreeName;
    std::optional<std::int64_t> sum;  ///< only when all four attributes are present
    const RoleBeauty* mother = nullptr;
    const TcBeautyRow* motherRow = nullptr;
};

/// The answer of closing a proposal (11707).
struct CloseApplyAnswer {
    std::vector<PartnerChild> AnimationList;
    std::optional<std::string> msg;
    struct SelfApplyState {
        std::int64_t IsApplying = 0;
        std::int64_t Reject = 0;
        json::value ApplyTargetId;
    };
    SelfApplyState SelfApply;
    std::optional<session::RemainItem> table;  ///< the first item gained with the answer
};

/// A proposal state of an own child, as 11708 reports it.
struct ApplyEntry {
    std::int64_t ChildId = 0;
    json::value GetWaitMarryChildrenTime;
    json::value ApplyTime;
    std::int64_t IsApplying = 0;
    std::string OFatherNickname;
    json::value ApplyTargetId;
    std::int64_t Reject = 0;
    std::vector<ChildItem> BackItems;
};

/// The marriage screen's query (11708), with the new marriages by their position (from 1) in `AnimationList`.
struct MarriageQueryAnswer {
    std::vector<ApplyEntry> ApplyList;
    std::vector<PartnerChild> AnimationList;
    std::int64_t ApplyCount = 0;
    std::map<std::int64_t, MarriedPair> animationList;
};

class ChildrenMod : public frame::Module {
public:
    // --- Records and seats.
    /// Rebuilds everything that a login restores: the child map, the married pairs, the seats, the unmarried list.
    void init();
    void init_children_info();
    /// Takes a newborn into the child map and the lists, renews the vitality red point and the role's power.
    void add_children_info(const Child& child);
    const Child* get_children_info(std::int64_t childId) const;
    /// The single writer of a record's fields: only an existing child's present fields are written.
    void setChildInfo(std::int64_t childId, std::string_view field, const json::value& value);
    const std::map<std::int64_t, Child>& getAllChildren() const { return children_; }
    std::int64_t getChildrenNum() const { return std::int64_t(children_.size()); }
    std::int64_t getAdultChildrenNum() const;
    std::int64_t get_current_seat() const;
    std::optional<std::int64_t> get_seat_cost();
    /// The seats in birth order; a null entry is an empty seat.
    std::vector<Child*>& getYoungList() { return seats_; }
    void initYoungList();
    void updateDataSource();

    // --- Stages, vitality, conditions.
    std::string getChildType(const Child& child);
    void setChildType(const std::vector<Child*>& list);
    std::string getChildTime(std::int64_t lv, std::int64_t maxLv);
    std::string getChildCondition(const Child& child);
    bool getIsChangeChildImg(std::int64_t delta, const Child& child);
    /// True when every seat is empty; nullopt for a list without entries.
    static std::optional<bool> isNotChildren(const std::vector<Child*>& list);
    std::int64_t get_max_energy();
    std::int64_t getVitality(const Child& child);
    std::int64_t get_child_attribute(std::int64_t childId) const;
    /// The four attributes summed over every own child and every partner, and their total.
    session::AttributeTotals get_children_attribute() const;
    ChildFourAttribute getChildrenFourAttribute(const Child& child);
    std::vector<std::string> get_children_degree_name(std::int64_t degreeId);
    std::optional<std::string> getChildLevel(const Child& child);
    /// The portrait positions of `childrenCfg` for a stage word, by sex and appearance; nullopt for another word.
    std::optional<DtPosBySex> getChildrenDtPos(const std::string& stage);
    /// The whole table, by stage word.
    std::map<std::string, DtPosBySex> getChildrenDtPos();
    bool getChildRed() const { return red_; }
    void loginTimeDataHandler(const std::string& timerKey);
    int getUnlockState() const { return unlockState_; }
    void setUnlockState(int state) { unlockState_ = state; }

    // --- Marriage lists.
    std::vector<Child*>& initUnmarriedList();
    std::vector<Child*>& get_children_unmarried() { return unmarried_; }
    void setIndexOnUnmarried();
    void removeUnmarriedChild(std::int64_t childId);
    std::vector<Child*> getUnmarriedChildrenNotIsApplying() const;
    std::vector<Child*> get_children_married();
    std::vector<Child*> getChildrenUnMarried();
    std::vector<Child*> filterSameSex(std::optional<std::int64_t> sex, std::optional<std::int64_t> degree,
                                      std::optional<std::int64_t> order);
    static std::vector<Child> filterReject(const std::vector<Child*>& list);
    static std::vector<Child> filterReject2(const std::vector<Child*>& list);
    std::vector<ChildItem> getMarryAwardByDegree(std::int64_t degree);
    const std::vector<MarriedPair>& get_o_children() const { return pairs_; }
    void init_o_children_info(const std::vector<PartnerChild>& partners);
    std::vector<MarryCandidate>& getWaitMarryChildren();
    void deleteChildFromWaitMarryChildren(std::int64_t position);
    std::int64_t getApplyCount() const { return applyCount_; }
    void setApplyCount(std::int64_t count) { applyCount_ = count; }
    void subApplyCount() { --applyCount_; }
    void applyCountReset() { applyCount_ = 0; }
    const std::vector<ChildItem>& getSingleRejectedProps() const { return singleReturned_; }
    const std::map<std::int64_t, ChildItem>& getTiQinRejectedProps() const { return returnedByChild_; }

    // --- Children's actions.
    void action11400(Callback<> done);
    void action11401(std::int64_t childId, const std::string& nickname, Callback<> done);
    void action11402(std::int64_t childId, Callback<const EducationChange&, bool> done);
    /// Educates every seated child: done once per child of the answer, in its order.
    void action11403(std::int64_t seat, Callback<const EducationChange&, bool> done);
    void action11404(std::int64_t childId, Callback<> done);
    void action11405(Callback<> done);
    void action11406(Callback<> done);
    void action11407(std::int64_t childId, Callback<> done);

    // --- Marriage actions.
    void action11702(std::int64_t childId, std::int64_t useGold,
                     Callback<const std::vector<MarryCandidate>&, const json::value&, std::int64_t> done);
    void action11703(std::int64_t childId, std::int64_t oChildId, std::int64_t costType,
                     std::optional<std::int64_t> updateIndex, Callback<const MarriedPair&> done,
                     session::RefusalCallback refused = {});
    void action11704(std::int64_t childId, std::int64_t costType, const json::value& showId, Callback<> done);
    void action11705(std::int64_t childId, std::int64_t costType, const json::value& isPush, Callback<> done);
    void action11706(std::int64_t oRid, std::int64_t oChildId, Callback<> done);
    /// Closes a proposal. When the child married meanwhile the marriage is stored and `married` receives the
    /// message and the new pair instead; `refused` receives a refused answer.
    void action11707(std::int64_t childId, Callback<const CloseApplyAnswer&> done,
                     Callback<const std::string&, const std::vector<MarriedPair>&> married = {},
                     session::RefusalCallback refused = {});
    void action11708(Callback<const MarriageQueryAnswer&> done);
    void action11709(Callback<> done);
    void action11710(Callback<> done);
    void action11711(std::int64_t childId, Callback<> done, session::RefusalCallback refused = {});
    void action11713(std::int64_t childId, Callback<> done = {});

protected:
    void onCreate() override { init(); }

private:
    Child* live(std::int64_t childId);
    const TcChildrenAptitudeRow* aptitudeOf(const Child& child);
    std::int64_t vitalityCd();
    void updatePower();
    void storeEducation(Child& child, const Child& answer);
    MarriedPair pairOf(const PartnerChild& partner, std::int64_t ownChildId);
    bool hasPair(std::int64_t ownChildId, std::int64_t partnerId) const;
    void announceHarem();
    std::int64_t dateToSec(const std::string& text) const;

    std::map<std::int64_t, Child> children_;
    std::vector<Child*> seats_;
    std::vector<Child*> unmarried_;
    std::vector<MarriedPair> pairs_;
    std::vector<MarryCandidate> waiting_;
    std::int64_t applyCount_ = 0;
    std::vector<ChildItem> singleReturned_;
    std::map<std::int64_t, ChildItem> returnedByChild_;
    bool red_ = false;
    int unlockState_ = 0;
};

}  // namespace ost::modules
