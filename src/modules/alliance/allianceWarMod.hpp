#pragma once
// The alliance war: a server-run tournament of twelve stages between alliances (sign-up, four rounds of a war stage
// and a settlement, guessing before the war stages of rounds 3 and 4). The server decides stages, groups, fights and
// awards; this module keeps what its answers carry, derives the flags and texts that the war screens show, and wraps
// the war's server actions 11651 to 11676.
//
// What callers may rely on:
// - Everything read belongs to one reading of the war state (`action11651`). A new reading is built aside and takes
//   the place of the old one whole when its answer arrives; a refused or failed reading leaves the old one, so a
//   screen never reads a war state without its `tWar`.
// - Every other action sends the `Id` and `Stage` of that `tWar`; its answer lands in the state current when it
//   arrives. Callbacks run only on success; a refusal changes nothing (a refused line-up save puts the line-up and
//   the reserve back as they were before the edit).
// - The guessing records outlive readings and logins; the crusade notices shown are kept in the local archive until
//   a reading reports another round.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/alliance/allianceWarRecords.hpp"

namespace ost::modules::alliance {

struct LineupSwap {
    std::int64_t idA = 0, idB = 0;
};
struct WarContribution {
    std::int64_t itemId = 0, num = 0;
};
struct WarBagUse {
    std::int64_t counsellorId = 0, itemId = 0, level = 0;
};
struct GuessPlacement {
    std::int64_t groupId = 0, stage = 0, itemId = 0, num = 0;
    /// Absent: no Message; empty: the rank picks; else the group's alliance list.
    std::optional<std::vector<json::object>> data;
};

/// The period of each stage 1 to 12, and the derived round figures.
struct WarStageRow {
    std::int64_t period = 1;
    std::optional<std::int64_t> raceIndex;
    bool warTime = false;
    std::int64_t awardLevel = 0, guessState = 3;
};
WarStageRow warStageRow(std::int64_t stage);

class AllianceWarMod : public frame::Module {
public:
    static constexpr std::int64_t kCrusadeSeconds = 600;
    static constexpr std::int64_t kActionWindowSeconds = 10800;
    static constexpr std::int64_t kLeastMembers = 3;
    static constexpr std::int64_t kEnrollLevel = 60;
    static constexpr std::size_t kEnrollMinisters = 16;

    void init();

    // The war state.
    void action11651(Callback<> done);
    const WarInfo* getWarData() const { return state_.tWar ? &*state_.tWar : nullptr; }
    const EnrollData* getEnrollData() const { return state_.tEnroll ? &*state_.tEnroll : nullptr; }
    DispatchEntry* getDispatchData(std::int64_t roleId);
    FieldData* getFieldData() { return state_.tField ? &*state_.tField : nullptr; }
    const FightData* getFightData() const { return state_.tFight ? &*state_.tFight : nullptr; }
    const MyAllianceData* getMyAllianceData() const { return state_.tAlliance ? &*state_.tAlliance : nullptr; }
    const std::vector<GroupReportEntry>* getGroupReport() const { return state_.tReport ? &*state_.tReport : nullptr; }
    const GroupListData* getGroupData() const { return state_.tGroup ? &*state_.tGroup : nullptr; }
    const WarState& state() const { return state_; }
    std::int64_t getGroupId();
    std::vector<std::string> getDialogue() const;
    bool isBtnWar() const;
    std::int64_t getAwardStage() const;
    std::int64_t checkAwardState(int kind) const;
    std::int64_t getGuessState() const;

    // The award lists.
    void setAwardList();
    /// The whole list of a kind; for kinds 1 and 2 the four levels one after the other.
    const std::vector<WarAwardEntry>& getAwardList(int kind) const;
    /// The entries of one level (round 1 to 4) of kinds 1 and 2.
    std::vector<WarAwardEntry> getAwardListOfLevel(int kind, std::int64_t level) const;
    bool checkInAwardList(int kind, std::int64_t rank) const;

    // Enrolment and line-ups.
    void action11655(Callback<> done);
    void action11653(const WarContribution& c, Callback<> done);
    void action11673(Callback<> done);
    void action11652(const LineupSwap& swap, Callback<> done);
    void action11654(const WarBagUse& use, Callback<const json::value&> done);
    void action11676(Callback<> done);
    /// The line-up of slots as sent: rows "1", "2", ... of four ids each.
    static json::object lineupRows(const std::map<std::int64_t, std::int64_t>& slots);

    // The battlefield.
    void action11661(std::optional<std::int64_t> groupId, bool notLoading, Callback<> done);
    void action11663(std::int64_t restoreType, std::int64_t ministerId, Callback<bool> done);
    void action11665(std::int64_t ministerId, const std::string& fortressGuid, Callback<> done);
    void action11674(std::int64_t counsellorId, Callback<std::int64_t, std::optional<WarCrusade>> done);
    void action11664(Callback<> done);
    void action11666(Callback<> done);
    void action11672(Callback<> done);
    void action11662(Callback<const json::value&> done);
    void action11667(Callback<const json::value&> done) { handOn(11667, stageRequest(), std::move(done)); }
    void action11668(Callback<const json::value&> done) { handOn(11668, stageRequest(), std::move(done)); }
    void action11669(Callback<const json::value&> done) { handOn(11669, stageRequest(), std::move(done)); }
    void action11670(Callback<const json::value&> done) { handOn(11670, stageRequest(), std::move(done)); }
    void action11671(std::int64_t rankStyle, Callback<const json::value&> done);
    void action11675(Callback<const json::value&> done) { handOn(11675, {}, std::move(done)); }
    static double reportKey(const FieldReport& report);
    static double crusadeKey(const WarCrusade& crusade);
    bool isReportRead(const FieldReport& report) const;
    void logReport(const FieldReport& report);
    bool isCrusadeShown(const WarCrusade& crusade);
    void logCrusade(const WarCrusade& crusade);

    // Guessing.
    void action11656(std::optional<std::int64_t> groupId, Callback<const std::vector<json::object>&> done);
    void action11657(const GuessPlacement& guess, Callback<const json::value&> done);
    void action11658(Callback<const json::value&> done) { handOn(11658, idRequest(), std::move(done)); }
    void action11659(std::int64_t storeId, std::int64_t itemIndex, std::int64_t itemCount,
                     Callback<const json::value&> done);
    void action11660(Callback<const json::value&> done) { handOn(11660, idRequest(), std::move(done)); }
    int setTempData(std::int64_t guessStage, std::int64_t value, std::int64_t group, std::int64_t slot = 0);
    const std::vector<std::int64_t>& getTempData(std::int64_t guessStage, std::int64_t group, std::int64_t slot = 0);
    void copyTempData(std::int64_t guessStage, std::int64_t index);
    void setTempDataLast(std::int64_t guessStage, std::int64_t index, bool apply);
    static std::vector<json::value> resetMyGuessData(const std::vector<json::value>& order,
                                                     std::vector<json::value> list, std::int64_t guessStage);
    const GuessData& getGuessData() const { return guess_; }
    GuessPicks& picks() { return picks_[warId()]; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer,
              std::function<void()> onRefused = {}, bool notLoading = false);
    void handOn(std::int64_t id, json::object request, Callback<const json::value&> done);
    std::int64_t warId() const;
    json::object idRequest() const;
    json::object stageRequest() const;
    void fillWar(WarInfo& war, const WarAnswer& a) const;
    void buildDispatch(const std::vector<LineupRecord>& records);
    void fillEnroll(EnrollData& e, const EnrollAnswer& a, bool joined);
    std::vector<std::string> buildEnrollReport(const std::vector<ContributionReport>& reports) const;
    void setBagCounts(const json::value& remainList);
    void fillMinisterPrices(FieldMinister& m) const;
    std::int64_t restorePrice(std::int64_t type, std::int64_t count) const;
    std::string resultText(bool attack, std::int64_t result, std::int64_t bagId) const;
    void buildGuessData(const json::object& answer, std::int64_t guessStage);
    std::vector<std::int64_t>& pickList(std::int64_t guessStage, std::int64_t index);

    WarState state_;
    std::array<std::vector<WarAwardEntry>, 4> awards_;
    std::array<std::vector<std::int64_t>, 4> awardLevels_;  ///< the level of each entry of kinds 1 and 2
    GuessData guess_;
    std::map<std::int64_t, GuessPicks> picks_;
    std::vector<std::int64_t> savedPicks_;
    std::int64_t randomAi_ = 0;
};

}  // namespace ost::modules::alliance
