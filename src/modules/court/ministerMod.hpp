#pragma once
// The player's ministers: one record per row of `TcCounsellor`, locked until the server unlocks it, merged from the
// login record, grown by the server's answers, and the attribute values and combat power computed from them.
//
// What callers may rely on:
// - Records exist for every minister from the first use; unlocking is one-way.
// - Records change only through `setMinisterInfo`. A change of level, books, halo, items, beauty or lock recomputes
//   the minister's attribute values (for a new member of a halo group, every member's) and, unless told to skip it,
//   the role's power.
// - On every login the beauties take the new login record first, then the ministers, then the children (through the
//   court's hooks), and only then is the role's power recomputed.
// - A login entry that lacks fields keeps the defaults of a fresh record for them; `BreakLv` stays absent until sent.
// - Lists of records are copies, sorted stably; the live record is given only by `get_minister_info`.
// - An action's callback runs only on success, after the answer's reward list has reached the records.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/ministerRecords.hpp"
#include "modules/court/ministerTables.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

class MinisterMod : public frame::Module {
public:
    // --- Records and lists.
    /// The live record; nullptr for an id that names no minister.
    const RoleCounsellor* get_minister_info(std::int64_t id) const;
    const TcCounsellorRow* get_minister_setting(std::int64_t id) const;
    const std::map<std::int64_t, TcCounsellorRow>& get_setting_info() const { return settings_; }
    /// The live locked records.
    std::vector<const RoleCounsellor*> get_minister_lock() const;
    /// Writes a field of the record; see the header comment. `index` counts from 1 (a book's position for "Talent",
    /// an attribute for the four-value lists). Unknown ids and fields change nothing.
    void setMinisterInfo(std::int64_t id, std::string_view field, const json::value& value,
                         std::optional<int> index = {}, bool skipPower = false);
    /// A number field of the record (an element of a list field with `index`); nullopt for no such minister or field.
    std::optional<std::int64_t> ministerField(std::int64_t id, std::string_view field,
                                              std::optional<int> index = {}) const;

    /// Unlocked copies: without order unsorted; 0 by `InitAptitude` ascending; other orders descending; ties by id.
    std::vector<RoleCounsellor> get_minister_UnLock(std::optional<int> order = {}) const;
    std::vector<RoleCounsellor> get_minister_UnLockBySumAptitude(std::optional<int> order = {});
    /// Copies of all records: unlocked before locked, then by id.
    std::vector<RoleCounsellor> getCfdMinisterInfo() const;
    /// (unlocked ministers of the type, their ids).
    std::pair<std::int64_t, std::vector<std::int64_t>> get_minister_amount(std::int64_t type) const;
    std::int64_t get_all_type_minister_amount(std::int64_t type) const;
    /// The unlocked copies in the order of the sort condition (1 grade, 2 fight, 3 talent, 4 attribute); empty for
    /// another condition.
    std::vector<RoleCounsellor> getSortData();
    /// "id", "grade", "talent", "attribute" or "fight"; descending with ties by id, except "id".
    std::vector<RoleCounsellor> ministerSorte(std::string_view key);
    int getMinistersSortCondition() const { return sortCondition_; }
    void setMinistersSortCondition(int condition) { sortCondition_ = condition; }
    int getCheckFlag() const { return checkFlag_.value_or(0); }
    void setCheckFlag(int flag) { checkFlag_ = flag; }

    // --- Attributes and power.
    /// The aptitudes; stores `SumAptitude` on the live record. `allAtOne` counts every book at level 1.
    Aptitudes get_treasure_aptitude(std::int64_t id, bool allAtOne = false);
    /// The same sums over a list of books {talent id, level}; nothing is stored.
    Aptitudes getAllAptitude(const std::vector<TalentEntry>& books, bool allAtOne = false);
    BeautyAddition get_wives_attribute(std::int64_t id);
    AttributeSums get_minister_attribute(std::int64_t id) const;
    /// Over all unlocked ministers.
    AttributeSums get_all_attribute() const;
    std::int64_t get_minister_fight(std::int64_t id);
    std::int64_t getAllMinisterCombatPower();

    // --- Speciality, peerage steps and card frame.
    /// 7 none, 1-4 the one flagged attribute, 5 balanced (2 or 3 flags), 6 all; with `wantList`, 2 or 3 flags give
    /// the flagged indices instead.
    std::variant<int, std::vector<int>> getSpecialityType(std::int64_t id, bool wantList = false,
                                                          std::optional<std::vector<std::int64_t>> flags = {}) const;
    int getSpecialityBg(std::int64_t id) const;
    std::span<const TcPeeragesUpgradeRow> get_setting_peerages();
    /// The index (from 1) of the record's peerage step; 1 when none fits.
    int getIndexByMInfo(const RoleCounsellor& record) const;
    /// which -1: the step before the current one, 1 the current, 2 the next; nullptr beyond either end.
    const TcPeeragesUpgradeRow* get_peerages(const RoleCounsellor& record, int which) const;
    bool getIsBreakableByLv(std::int64_t level);
    std::int64_t getBgNumByPeerages(std::int64_t peerages, std::int64_t level,
                                    std::optional<std::int64_t> breakLv = {});

    // --- Red-point conditions.
    bool checkMinisterRed(std::int64_t id);
    /// The books that can rise with book experience, by talent id.
    std::map<std::int64_t, bool> checkAptitudeExp(std::int64_t id);
    bool checkAptitudeExp(std::int64_t id, bool anyOnly);
    bool checkHalo(std::int64_t id);
    /// 1 or 0 by nearly the test of `checkHalo`: the halo level differs from the top instead of lying below it.
    int halo_point(std::int64_t id);
    bool checkOfficialUp(std::int64_t id);

    // --- New-unlock lists and unlock rewards.
    void newUnLock_add(std::int64_t id);
    std::pair<const std::vector<std::int64_t>&, const std::vector<std::int64_t>&> newUnLock_returnId() const {
        return {newUnlocks_, newUnlocksShow_};
    }
    /// 2 empties the list of the unlock show, any other value the list screen's marks.
    void newUnLock_clear(int which = 1);
    HaloMinisterData getHaloMinisterData(const std::vector<session::RemainItem>& data,
                                         std::optional<std::int64_t> ministerId);

    // --- Growth actions.
    /// Levels up (ten levels with `IsUpTen`); done(miracle, new level).
    void action10101(std::int64_t ministerId, bool IsUpTen, Callback<bool, std::int64_t> done);
    /// Raises a book: kind 1 with book items, 2 with scrolls, 3 with book experience; done(level, probability).
    void action10102(std::int64_t ministerId, std::int64_t treasureId, int nType,
                     Callback<std::int64_t, std::int64_t> done);
    /// Promotes to the next peerage, or breaks the level cap past the peerage limit.
    void action10103(std::int64_t ministerId, Callback<> done);
    /// Lends (1) or takes back (0) the minister's figure for the player.
    void action10104(std::int64_t ministerId, int isOpen, Callback<> done = {});
    /// Raises the group halo; stores the break level; done(new halo level, reward list). The caller stores `HaloLv`.
    void action10105(std::int64_t ministerId, Callback<std::int64_t, const std::vector<session::RemainItem>&> done);

    // --- Growth rules.
    const std::map<std::int64_t, std::int64_t>& get_setting_upgrade();
    /// The silver of a level's row; nullopt above the last level.
    std::optional<std::int64_t> get_minister_upgrade(std::int64_t level) const;
    /// 1 level-up, 2 break, 3 promote, 4 level-up disabled.
    int getButtonStatusById(std::int64_t id);
    /// The first item whose count held is below the count asked; 0 when every one is held.
    std::int64_t getKnightedId(const std::vector<ItemPair>& items) const;
    const std::map<std::int64_t, TcTalentRow>& get_treasure_setting();
    const TcTalentRow* get_treasure_cfg(std::int64_t talentId);
    std::optional<std::string> getIsShowUpgradeSprite(std::int64_t have, std::int64_t need) const;
    std::optional<std::string> getIsShowBreakSprite(const RoleCounsellor& record);
    bool getCanHaloBreak(std::int64_t id);
    bool getIsHaloBreakComplete(std::int64_t id);
    std::int64_t getHaloBreakMaxLv();
    /// (per-level text, at-top text) of the level halo with the current (or next) break; nullopt past the last.
    std::optional<std::pair<std::string, std::string>> getHaloBreakData(std::int64_t id, bool next = false);
    std::int64_t getHaloLvAddEffect(std::int64_t id);
    /// (crit probability, crit damage) of a skill level.
    static std::pair<double, std::int64_t> getHurtAndProbability(std::int64_t lv);
    static std::int64_t getSkillLvExp(std::int64_t lv);
    /// The attribute icon of an attribute item; 1 for an item not listed.
    static int getItemBookAddAttr(std::optional<std::int64_t> itemId);
    /// Whether the item is one of the attribute items that a minister's Items page lists and uses.
    static bool isAttributeItem(std::int64_t itemId);
    /// The attribute items held, by `addNum` descending, then item id.
    std::vector<AttributeItem> getAwordItem() const;
    std::int64_t getAwordItemAllNum() const;
    bool isOpenMinisterFashion(std::int64_t id) const;

    /// The court's login order: beauties, ministers, children, then the role's power.
    void loginReset();

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override { loginReset(); }

private:
    void reset();
    void buildSettings();
    RoleCounsellor defaultRecord(const TcCounsellorRow& row);
    void computeAttributes(RoleCounsellor& record);
    void recomputeGroup(std::int64_t type);
    void updatePower();
    RoleCounsellor* live(std::int64_t id);
    std::int64_t itemCount(std::int64_t itemId) const;
    std::optional<std::int64_t> peerageLimit();
    std::vector<RoleCounsellor> sortedBy(std::vector<RoleCounsellor> list,
                                         const std::function<double(const RoleCounsellor&)>& key, bool ascending);

    std::map<std::int64_t, RoleCounsellor> records_;
    std::map<std::int64_t, TcCounsellorRow> settings_;
    std::map<std::int64_t, TcTalentRow> books_;
    std::map<std::int64_t, std::int64_t> levelCosts_;
    std::vector<TcPeeragesUpgradeRow> peerageSteps_;
    std::vector<std::int64_t> newUnlocks_;
    std::vector<std::int64_t> newUnlocksShow_;
    int sortCondition_ = 1;
    std::optional<int> checkFlag_;
};

}  // namespace ost::modules
