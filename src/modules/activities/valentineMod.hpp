#pragma once
// The Valentine festival: flowers of several kinds, bound into bouquets or arranged on the positions of a wreath whose
// score earns a grade; wreaths and bouquets sent to the festival's beauty; a credit store whose stages unlock by
// value; a personal and an alliance ranking with rank awards. The server decides every outcome: the module keeps the
// festival's windows, constants and configuration and turns each answer into the records that the screen reads by
// key (`getData`).
//
// What callers may rely on:
// - The state record is empty after loading and after every login; an entry rebuilds it, keeping only the
//   configuration (`tActivityCfg`) and the windows (`tActivityAll`).
// - The windows are open at both ends: their four instants belong to none of them.
// - An error answer stores nothing and the callback does not run.
// - Server values that index the lists (a wreath position, a flower item id) outside their range are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/activityAwards.hpp"

namespace ost::modules {

class ValentineMod : public frame::Module {
public:
    static constexpr std::int64_t kKind = 90000;
    /// The item id of flower kind f is kFlowerBase + f.
    static constexpr std::int64_t kFlowerBase = 90000;
    static constexpr const char* kRedKey = "Val";
    static constexpr const char* kGuideKey = "valentineGuide";
    /// The festival guide's parts, each shown once.
    static constexpr int kGuideStages = 4;

    void init();
    void setActivity(const json::object& records);
    /// The first window record whose open interval (showTime, endTime) holds the server time.
    std::optional<json::object> getActivity() const;
    bool isDisplayTime() const;
    bool isActivityTime() const;
    bool isAwardTime() const;
    bool isRedPoint() const;

    /// A field of the state record; null when it has none.
    const json::value* getData(std::string_view key) const;
    void setData(std::string_view key, json::value value);

    void updateFlowerNum(std::int64_t flowerIndex, std::int64_t count);
    /// Builds `tShop` from a record with `HasBuyItem` [{ItemId, Count}].
    void setShopData(const json::value& bought);
    /// Loads a wreath into the wreath record; without information, the next wreath of the last answer.
    void setNewWreath(const json::value* info = nullptr, std::optional<std::int64_t> filled = std::nullopt);

    bool isShowGuide(int stage) const;
    void saveGuidStage(int stage);
    void setGuideData(std::int64_t grade, const std::string& gradeName, std::int64_t score);

    /// The extra score for `placed` flowers on a wreath.
    std::int64_t extraScore(std::int64_t placed) const;
    /// The grade name that a sum earns at entry; empty when it earns none.
    std::string entryGradeName(std::int64_t sum) const;
    /// The tiers of `tRankAward`: 0 personal, 1 alliance.
    std::vector<RankAwardCfg> rankTiers(int kind) const;
    /// `tCredit` in its typed form.
    CreditStoreData creditStore() const;
    /// The number of flower kinds that the constants know.
    std::int64_t flowerKinds() const;

    using Answer = Callback<const json::value&>;
    using Done = Callback<>;
    void action12901(Answer done);
    /// A placement (`fIndex` flower index, or `itemId`, at `index`) or, with `isFinish`, the end of the wreath; done
    /// gets 1 or 2 when a placement completed the wreath (on a filled or an empty position), else null.
    struct Placement {
        std::int64_t index = 0;
        std::optional<std::int64_t> fIndex, itemId;
        bool isFinish = false;
    };
    void action12902(const Placement& p, Answer done);
    void action12903(std::int64_t sendType, Done done);
    void action12904(std::int64_t itemId, std::int64_t makeNum, Done done);
    void action12905(Done done);
    void action12906(Done done);
    void action12907(std::int64_t stage, std::int64_t itemId, std::optional<std::int64_t> itemCount,
                     Callback<std::int64_t, std::int64_t> done);
    void action12908(Callback<std::int64_t> done);
    void action12909(const json::object& claim, Done done);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::int64_t now() const;
    bool within(std::string_view from, std::string_view to) const;
    json::object request() const;
    void send(std::int64_t id, json::object req, Callback<const json::object&> handle);
    json::object& record(std::string_view key);
    void giftStock(const json::object& answer);
    void flowerCounts(const json::value* map);
    void selectFlower();
    std::int64_t flowerCount(std::int64_t index) const;
    std::string gradeName(std::int64_t grade) const;
    std::int64_t wreathIdOf(std::int64_t grade) const;
    std::int64_t bouquetIdOf(std::int64_t flowerIndex) const;
    void buildConfig(const json::object& cfg);
    void buildRankConfig(const json::object& cfg);
    void buildCreditConfig(const json::object& cfg);
    void buildMain(const json::object& answer);
    void buildWreath(const json::object& answer);

    json::object data_;
};

}  // namespace ost::modules
