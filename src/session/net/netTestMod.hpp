#pragma once
// The region test: before anything else talks to the game server, every pool address of every region (first run)
// or of the region in use (later runs) is probed with action 9002, and the fastest open one is kept in
// "netTest.json". The record then answers every question for an address: the game server's pool, the log service,
// the region's application id. Regions and addresses count from 1.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::session {

struct NetRegion {
    std::vector<std::string> urls;  ///< pool addresses, each ending in "/frontend/"
    std::string logUrl;
    std::int64_t appId = 0;
};

/// The build's region list, when the launcher lends one; otherwise one region on the game-server host.
struct NetRegions {
    std::vector<NetRegion> list;
};

struct RegionTestResult {
    int regionIndex = 1;
    int urlIndex = 1;
    std::int64_t lastTime = 1000000000;
    int openState = 0;
};
JSON_FIELDS(RegionTestResult, regionIndex, urlIndex, lastTime, openState)

/// The whole content of "netTest.json".
struct NetTestRecord {
    std::vector<RegionTestResult> testRecoder;
    bool isFirstTest = true;
    int inUseRegionIndex = 1;
    int inUseUrlIndex = 1;
    std::optional<std::int64_t> isNeedPrivacy = 1;
};
JSON_FIELDS(NetTestRecord, testRecoder, isFirstTest, inUseRegionIndex, inUseUrlIndex, isNeedPrivacy)

class NetTestMod : public frame::Module {
public:
    static constexpr std::int64_t maxTimeOut = 4000;
    static constexpr std::int64_t minTimeOut = 80;
    static constexpr const char* saveFileName = "netTest.json";
    static constexpr std::int64_t kRegionAppId = 1024;

    /// The full test on the first run, the in-use test otherwise; then `callBackFunc`.
    void launchTest(std::function<void()> callBackFunc);
    void testAllRegions(std::function<void()> callBackFunc);
    void testInuseRegion(std::function<void()> callBackFunc, bool isSwitchNet = false);

    /// The build's regions: those lent as `NetRegions`, else one on the game-server host of the settings.
    std::vector<NetRegion> getRegionList() const;
    int getInUseRegionIndex() const { return savedData_.inUseRegionIndex; }
    std::int64_t getInUseRegionTestTime() const;
    std::int64_t getAppId() const { return getAppIdByRegionIndex(getInUseRegionIndex()); }
    std::int64_t getAppIdByRegionIndex(int index) const;
    std::optional<int> getRegionIndexByAppId(std::int64_t appId) const;
    std::string getPoolUrlByRegionIndex(int index) const;
    std::string getBestPoolUrl() const;
    std::string getBestLogUrl() const;
    static std::string getDistributeUrl(const std::string& address) { return address + "distribute"; }
    void resetInUseRegionIndex(int index);
    /// Selects the build's region configuration again and writes the record.
    void switchNet();

    const NetTestRecord& getSavedData() const { return savedData_; }
    void saveDataToLocal();
    /// The probe's body for a region.
    std::string packSendInfo(int regionIndex) const;

protected:
    void onCreate() override { init(); }

private:
    struct Run;
    void init();
    void probe(const std::shared_ptr<Run>& run, const std::vector<int>& regions);
    void onProbeAnswer(const std::shared_ptr<Run>& run, std::size_t probe, bool answered, const json::value& answer);
    void finishAll(const std::shared_ptr<Run>& run);
    void finishInUse(const std::shared_ptr<Run>& run);
    void finishRun(const std::shared_ptr<Run>& run);
    RegionTestResult resultOf(const Run& run, int region) const;
    const RegionTestResult* recorded(int region) const;
    void store(const RegionTestResult& result);
    void keepPrivacy(const Run& run);

    NetTestRecord savedData_;
};

}  // namespace ost::session
