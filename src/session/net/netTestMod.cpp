/*
 * Measures how quickly the regions' addresses answer and keeps the region and address to use in a
 * local file. `launchTest` starts a `Run`, over all regions for a first test and over the one in
 * use otherwise; `probe` sends a POST to each address, and answers or timers lead to `finishRun`.
 * That hands over to `finishAll` or `finishInUse`, which store results, save and call back. `init`
 * has to come first, since it loads the record the others read. Region and address indices count
 * from 1.
 */
#include "session/net/netTestMod.hpp"

#include "frame/client.hpp"
#include "session/net/netServices.hpp"

namespace ost::session {

namespace {

constexpr std::int64_t kNoAnswerTime = 1000000000;
// Starting bound of the search in `finishAll`; a region slower than this is passed over.
constexpr std::int64_t kMaxChosenTime = 10000000;

/// What a probe's answer says: `Data` of the inner answer in its `data` text.
struct ProbeData {
    std::int64_t IsOpen = 0;
    std::optional<std::int64_t> IsWarnPrivacy;
    std::optional<std::int64_t> RecommendRegionAppId;
};
JSON_FIELDS(ProbeData, IsOpen, IsWarnPrivacy, RecommendRegionAppId)

struct ProbeInner {
    ProbeData Data;
};
JSON_FIELDS(ProbeInner, Data)

ProbeData readProbe(const json::value& answer) {
    const auto* obj = answer.if_object();
    const auto* data = obj ? obj->if_contains("data") : nullptr;
    // `data` is itself JSON text, so it is parsed a second time:
    // {"data":"{\"Data\":{\"IsOpen\":1}}"} gives `IsOpen` 1. Without such a string the defaults
    // stand, which read as not open.
    if (!data || !data->is_string()) return {};
    return fromJsonText<ProbeInner>(data->get_string()).Data;
}

}  // namespace

// One round of probes. The answer callbacks and timers share it through a `shared_ptr`, so it
// outlives the call that began it, and each new attempt gets a fresh one.
struct NetTestMod::Run {
    struct Probe {
        int region = 1;
        int url = 1;
        std::int64_t start = 0;
        std::int64_t end = 0;
        bool answered = false;  ///< a status of 200 came
        bool over = false;      ///< any answer came
        json::value answer;
        Token token;
    };
    // Callbacks hold an index into this and not a pointer, because `push_back` may move the
    // elements.
    std::vector<Probe> probes;
    bool all = true;
    bool isSwitchNet = false;
    bool finished = false;
    std::function<void()> callback;
};

void NetTestMod::init() {
    const auto& files = client().files();
    if (!files.isFileExist(saveFileName)) files.writeFile(saveFileName, dumpJson(toJson(NetTestRecord{})));
    // Back to defaults before reading, so a file that cannot be read or holds no JSON object
    // leaves nothing over from an earlier load.
    savedData_ = NetTestRecord{};
    if (auto text = files.readFile(saveFileName)) {
        if (auto parsed = parseJson(*text); parsed && parsed->is_object())
            savedData_ = fromJson<NetTestRecord>(*parsed);
    }
}

void NetTestMod::saveDataToLocal() { client().files().writeFile(saveFileName, dumpJson(toJson(savedData_))); }

std::vector<NetRegion> NetTestMod::getRegionList() const {
    // A lent list replaces the single region made from the settings.
    if (const auto* lent = client().provided<NetRegions>()) return lent->list;
    const auto& hosts = client().settings().hosts;
    return {
        NetRegion{.urls = {hosts.gameServer + "frontend/"}, .logUrl = hosts.log + "frontend/", .appId = kRegionAppId}};
}

std::int64_t NetTestMod::getAppIdByRegionIndex(int index) const {
    const auto regions = getRegionList();
    if (index < 1 || index > int(regions.size())) return 0;
    return regions[std::size_t(index - 1)].appId;
}

std::optional<int> NetTestMod::getRegionIndexByAppId(std::int64_t appId) const {
    const auto regions = getRegionList();
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].appId == appId) return int(i + 1);
    return std::nullopt;
}

// The pointer goes into `testRecoder`; a later `store` may append to it and invalidate the
// pointer.
const RegionTestResult* NetTestMod::recorded(int region) const {
    for (const auto& r : savedData_.testRecoder)
        if (r.regionIndex == region) return &r;
    return nullptr;
}

std::string NetTestMod::getPoolUrlByRegionIndex(int index) const {
    const auto regions = getRegionList();
    if (index < 1 || index > int(regions.size())) index = 1;
    const auto& urls = regions[std::size_t(index - 1)].urls;
    if (urls.empty()) return {};
    const auto* result = recorded(index);
    const int url = result ? result->urlIndex : 1;
    return url >= 1 && url <= int(urls.size()) ? urls[std::size_t(url - 1)] : urls.front();
}

// The saved indices may not fit the present region list: a region out of range falls back to
// region 1, and an address out of range to that region's first.
std::string NetTestMod::getBestPoolUrl() const {
    const auto regions = getRegionList();
    int region = savedData_.inUseRegionIndex;
    if (region < 1 || region > int(regions.size())) region = 1;
    const auto& urls = regions[std::size_t(region - 1)].urls;
    if (urls.empty()) return {};
    const int url = savedData_.inUseUrlIndex;
    return url >= 1 && url <= int(urls.size()) ? urls[std::size_t(url - 1)] : urls.front();
}

std::string NetTestMod::getBestLogUrl() const {
    const auto regions = getRegionList();
    const int region = savedData_.inUseRegionIndex;
    if (region < 1 || region > int(regions.size())) return regions.empty() ? std::string() : regions.front().logUrl;
    return regions[std::size_t(region - 1)].logUrl;
}

std::int64_t NetTestMod::getInUseRegionTestTime() const {
    const auto* r = recorded(savedData_.inUseRegionIndex);
    return r ? r->lastTime : kNoAnswerTime;
}

void NetTestMod::resetInUseRegionIndex(int index) {
    savedData_.inUseRegionIndex = index;
    const auto* r = recorded(index);
    // An address index means something only within its region, so the previous region's index
    // cannot be kept.
    savedData_.inUseUrlIndex = r ? r->urlIndex : 1;
    saveDataToLocal();
}

void NetTestMod::switchNet() {
    // One configuration serves both builds here: selecting it again only rereads it.
    saveDataToLocal();
}

std::string NetTestMod::packSendInfo(int regionIndex) const {
    const std::int64_t appId = getAppIdByRegionIndex(regionIndex);
    return dumpJson(json::object{{"version", "1.8"},
                                 {"app_id", appId},
                                 {"data", dumpJson(json::object{{"ActionId", 9002}})},
                                 {"act_id", "qorn_route_" + std::to_string(appId)}});
}

void NetTestMod::launchTest(std::function<void()> callBackFunc) {
    if (!savedData_.isNeedPrivacy) savedData_.isNeedPrivacy = 1;
    if (savedData_.isFirstTest)
        testAllRegions(std::move(callBackFunc));
    else
        testInuseRegion(std::move(callBackFunc));
}

void NetTestMod::testAllRegions(std::function<void()> callBackFunc) {
    auto run = std::make_shared<Run>();
    run->callback = std::move(callBackFunc);
    netServices(client()).hooks.netTestWaiting(true);
    std::vector<int> regions;
    for (int i = 1; i <= int(getRegionList().size()); ++i) regions.push_back(i);
    probe(run, regions);
}

void NetTestMod::testInuseRegion(std::function<void()> callBackFunc, bool isSwitchNet) {
    auto run = std::make_shared<Run>();
    run->callback = std::move(callBackFunc);
    run->all = false;
    run->isSwitchNet = isSwitchNet;
    // A repeat run leaves the waiting screen as the first run put it.
    if (!isSwitchNet) netServices(client()).hooks.netTestWaiting(true);
    probe(run, {savedData_.inUseRegionIndex});
}

void NetTestMod::probe(const std::shared_ptr<Run>& run, const std::vector<int>& regions) {
    auto& net = netServices(client());
    const auto list = getRegionList();
    for (int region : regions) {
        if (region < 1 || region > int(list.size())) continue;
        const auto& urls = list[std::size_t(region - 1)].urls;
        for (std::size_t u = 0; u < urls.size(); ++u) {
            const std::size_t index = run->probes.size();
            const std::int64_t now = client().clock().nowMs();
            run->probes.push_back({.region = region, .url = int(u + 1), .start = now, .end = now + maxTimeOut + 1});
            platform::HttpRequest http{.method = "POST",
                                       .url = getDistributeUrl(urls[u]),
                                       .body = packSendInfo(region),
                                       .timeoutMs = maxTimeOut};
            run->probes[index].token = net.http.request(
                std::move(http), {[this, run, index](const platform::HttpResponse& r) {
                                      const bool ok = r.ok() && r.status == 200;
                                      auto parsed = ok ? parseJson(r.body) : std::nullopt;
                                      // A 200 whose body is not JSON still counts as answered, but
                                      // its empty object reads as not open.
                                      onProbeAnswer(run, index, ok, parsed ? *parsed : json::value(json::object{}));
                                  },
                                  owner()});
        }
        // Started for each probed region; the first to fire ends the run, and the others find
        // `finished` set.
        client().scheduler().timer(double(maxTimeOut), [this, run] { finishRun(run); }, {.count = 1, .owner = owner()});
    }
    // With nothing to probe, for instance when the saved region is out of range, no answer would
    // end the run, so a timer does.
    if (run->probes.empty())
        client().scheduler().timer(0, [this, run] { finishRun(run); }, {.count = 1, .owner = owner()});
}

void NetTestMod::onProbeAnswer(const std::shared_ptr<Run>& run, std::size_t index, bool answered,
                               const json::value& answer) {
    if (run->finished) return;
    auto& p = run->probes[index];
    const std::int64_t now = client().clock().nowMs();
    p.over = true;
    p.answered = answered;
    // A failed probe gets an end beyond `maxTimeOut`, but it is `answered` that keeps it out of
    // the timing here and in `resultOf`.
    p.end = answered ? now : now + maxTimeOut;
    if (answered) p.answer = answer;
    const bool fast = answered && p.end - p.start <= minTimeOut;
    const bool allOver = std::all_of(run->probes.begin(), run->probes.end(), [](const auto& q) { return q.over; });
    // One reply within `minTimeOut` ends the run with the rest still pending; otherwise it goes on
    // until every probe is over or a timer fires.
    if (fast || allOver) finishRun(run);
}

RegionTestResult NetTestMod::resultOf(const Run& run, int region) const {
    RegionTestResult r{.regionIndex = region};
    for (const auto& p : run.probes) {
        if (p.region != region || !p.answered) continue;
        const std::int64_t time = p.end - p.start;
        if (time <= r.lastTime) {  // on equal times the later address
            r.lastTime = time;
            r.urlIndex = p.url;
        }
        // One address reporting 1 opens the whole region, whether or not it is the fastest.
        if (readProbe(p.answer).IsOpen == 1) r.openState = 1;
    }
    return r;
}

void NetTestMod::store(const RegionTestResult& result) {
    for (auto& r : savedData_.testRecoder)
        if (r.regionIndex == result.regionIndex) {
            // Replaced in place so that a region keeps a single entry; `recorded` returns the
            // first match and would otherwise find the old one.
            r = result;
            return;
        }
    savedData_.testRecoder.push_back(result);
}

// Where several answers carry `IsWarnPrivacy`, the last in sending order wins, not the last to
// arrive. An answer without it leaves the saved value alone.
void NetTestMod::keepPrivacy(const Run& run) {
    for (const auto& p : run.probes)
        if (p.answered)
            if (auto warn = readProbe(p.answer).IsWarnPrivacy) savedData_.isNeedPrivacy = *warn;
    if (!savedData_.isNeedPrivacy) savedData_.isNeedPrivacy = 1;
}

void NetTestMod::finishRun(const std::shared_ptr<Run>& run) {
    if (run->finished) return;
    // Set before anything else, since the remaining timers still call this method and the results
    // must be handled once.
    run->finished = true;
    auto& net = netServices(client());
    for (const auto& p : run->probes)
        if (!p.over) net.http.cancel(p.token);
    if (run->all)
        finishAll(run);
    else
        finishInUse(run);
}

void NetTestMod::finishAll(const std::shared_ptr<Run>& run) {
    auto& hooks = netServices(client()).hooks;
    const int regionCount = int(getRegionList().size());
    bool anyOpen = false;
    for (int region = 1; region <= regionCount; ++region) {
        const auto r = resultOf(*run, region);
        // Stored even for a region without an answer, so its result from an earlier test cannot
        // compete in the choice below.
        store(r);
        anyOpen = anyOpen || r.openState == 1;
    }
    if (!anyOpen) {
        // The run's callback is not called here but carried into the next test. The wrapper bears
        // `owner()` because the lambda holds a bare `this`.
        Callback<> retry(
            [this, callback = run->callback] {
                // Saves first, because `init` rereads the file and would otherwise drop the
                // results just stored.
                switchNet();
                init();
                testAllRegions(callback);
            },
            owner());
        hooks.netTestRetry([retry] { retry(); });
        return;
    }
    int chosen = 1;
    std::int64_t best = kMaxChosenTime;
    for (int region = 1; region <= regionCount; ++region) {
        const auto* r = recorded(region);
        // With regions 1 to 3 open at 400, 250 and 250 ms, `best` goes to 400, then 250, then 250
        // again, and region 3 is chosen: equal times go to the later region.
        if (r && r->openState == 1 && r->lastTime <= best) {
            best = r->lastTime;
            chosen = region;
        }
    }
    // The server's recommendation counts only when the winner was slower than `minTimeOut`; an
    // application id that matches no region is ignored.
    if (best > minTimeOut) {
        const auto* r = recorded(chosen);
        for (const auto& p : run->probes) {
            if (p.region != chosen || !r || p.url != r->urlIndex || !p.answered) continue;
            auto recommended = readProbe(p.answer).RecommendRegionAppId;
            auto region = recommended ? getRegionIndexByAppId(*recommended) : std::nullopt;
            if (region && recorded(*region)) chosen = *region;
        }
    }
    savedData_.inUseRegionIndex = chosen;
    savedData_.inUseUrlIndex = recorded(chosen) ? recorded(chosen)->urlIndex : 1;
    keepPrivacy(*run);
    savedData_.isFirstTest = false;
    // Saved before the callback, so whatever it starts already reads the chosen region and
    // address.
    saveDataToLocal();
    hooks.netTestWaiting(false);
    if (run->callback) run->callback();
}

void NetTestMod::finishInUse(const std::shared_ptr<Run>& run) {
    auto& hooks = netServices(client()).hooks;
    const int region = savedData_.inUseRegionIndex;
    const auto r = resultOf(*run, region);
    // A region that is not open gets one more round. With `isSwitchNet` set the second result is
    // kept whatever it says, so the test cannot repeat without end.
    if (r.openState != 1 && !run->isSwitchNet) {
        switchNet();
        testInuseRegion(run->callback, true);
        return;
    }
    store(r);
    savedData_.inUseUrlIndex = r.urlIndex;
    keepPrivacy(*run);
    saveDataToLocal();
    hooks.netTestWaiting(false);
    if (run->callback) run->callback();
}

}  // namespace ost::session
