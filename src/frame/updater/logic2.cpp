#include "frame/updater/logic2.hpp"

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "frame/updater/downloadMod.hpp"
#include "frame/updater/obbMod.hpp"
#include "frame/updater/updaterHooks.hpp"

namespace ost::frame {

namespace {

std::optional<json::value> decoded(const platform::HttpResponse& response) { return parseJson(response.body); }

}  // namespace

void UpdaterLogic::ADcustom(std::string_view id, std::string_view name) const {
    if (const auto& send = updaterHooks(client()).ADcustom) send(id, name);
}

std::string UpdaterLogic::patchListUrl(int attempt, std::int64_t localSeconds) const {
    const auto& hooks = updaterHooks(client());
    const std::string base = hooks.getUpdateUrl ? hooks.getUpdateUrl(attempt) : std::string();
    return base + versionText(client().settings().GENERALVERSION) + "/patchList.json?" + patchListStamp(localSeconds);
}

void UpdaterLogic::requestList(std::function<void(const platform::HttpResponse&)> done) {
    const auto& hooks = updaterHooks(client());
    if (hooks.applyLoading) hooks.applyLoading(kLoadingName);
    const std::int64_t now = client().clock().wallSeconds();
    const std::int64_t local = now + client().lasting<SystemZone>().offsetAt(now);
    platform::HttpRequest get{
        .url = patchListUrl(attempt_, local),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "zh-CN"}},
        .timeoutMs = kTimeoutMs};
    client().reLib().request(std::move(get), Callback<const platform::HttpResponse&>(std::move(done), owner()));
}

void UpdaterLogic::start(UpdateParams params) {
    params_ = std::move(params);
    mod<PatchListMod>().store().checkDownloadFolder();
    auto& obb = mod<ObbMod>();
    if (obb.getIsDownloadObb()) {
        ADcustom("event_33", "半包玩家数量");
        return halfPackage();
    }
    if (!params_.comingFromObb && obb.isSetObbLoader()) obb.obbLoaderInsert();
    attempt_ = 0;
    fetchList();
}

void UpdaterLogic::fetchList() {
    requestList([this](const platform::HttpResponse& response) {
        if (response.ok()) return onList(response);
        if (attempt_ < kLastAttempt) {
            ++attempt_;
            return fetchList();
        }
        attempt_ = 0;
        offerReconnect(client(), params_.netPopup, Callback<>([this] { fetchList(); }, owner()));
    });
}

void UpdaterLogic::onList(const platform::HttpResponse& response) {
    ADcustom("event_39", "拉取热更配置成功");
    auto& patches = mod<PatchListMod>();
    const auto list = decoded(response);
    switch (patches.decideUpdate(list)) {
        case UpdateDecision::Download: {
            auto& queue = mod<DownloadMod>();
            queue.clearFailures();
            return queue.downloadFile({.dType = "patcher",
                                       .serverConfig = fromJson<PatchListData>(*list),
                                       .downloadComplete = params_.patcher.onComplete,
                                       .progress = params_.progress,
                                       .netPopup = params_.netPopup});
        }
        case UpdateDecision::Keep: {
            const bool stored = patches.oldPatchInsert();
            patches.setHotVersion(stored ? std::nullopt : std::optional<double>(0));
            patches.setPatchFiles();
            return endRun();
        }
        case UpdateDecision::Banned:
            // A banned client serves no patch, but a half package keeps the files it needs to show its resources:
            // the table of this run holds only those.
            patches.setHotVersion(0);
            patches.setPatchFiles();
            return endRun();
    }
}

void UpdaterLogic::endRun() {
    const auto& hooks = updaterHooks(client());
    if (hooks.giveBackLoading) hooks.giveBackLoading(kLoadingName);
    if (params_.progress.updateText) params_.progress.updateText(1, std::nullopt, std::nullopt);
    if (params_.patcher.onComplete) params_.patcher.onComplete();
}

void UpdaterLogic::halfPackage() {
    const auto& hooks = updaterHooks(client());
    std::int64_t size = 0;
    if (const auto* v = client().mod<ConfigTables>().envCfg(kObbStorage)) readJson(*v, size);
    Callback<const StorageAnswer&> answered(
        [this](const StorageAnswer& answer) {
            if (!answer.statusCode) {
                if (params_.obb.storagePopup) params_.obb.storagePopup();
                return;
            }
            if (answer.wifi) {
                ADcustom("event_36", "wifi半包资源开始下载");
                return downloadHalfPackage(true);
            }
            const Callback<> agreed(
                [this] {
                    ADcustom("event_34", "4G半包资源开始下载");
                    downloadHalfPackage(false);
                },
                owner());
            if (params_.obb.wifiPopup)
                params_.obb.wifiPopup({.obbFileSize = mod<ObbMod>().countObbSize(), .callback = agreed});
        },
        owner());
    if (!hooks.checkStroage) return answered(StorageAnswer{.statusCode = true, .wifi = true});
    hooks.checkStroage(size, [answered](const StorageAnswer& a) { answered(a); });
}

void UpdaterLogic::downloadHalfPackage(bool wifi) {
    auto& queue = mod<DownloadMod>();
    queue.clearFailures();
    queue.downloadFile({.dType = "obb",
                        .isMust = true,
                        .downloadComplete = Callback<>(
                            [this, wifi] {
                                params_.comingFromObb = true;
                                if (wifi)
                                    ADcustom("event_37", "wifi半包资源下载完成");
                                else
                                    ADcustom("event_35", "4G半包资源下载完成");
                                start(params_);
                            },
                            owner()),
                        .progress = params_.progress,
                        .netPopup = params_.netPopup});
}

void UpdaterLogic::isHangUpdate(std::function<void()> cb) {
    attempt_ = 0;
    requestList([this, cb = std::move(cb)](const platform::HttpResponse& response) {
        const auto& hooks = updaterHooks(client());
        if (hooks.giveBackLoading) hooks.giveBackLoading(kLoadingName);
        if (!response.ok()) return cb();
        auto& patches = mod<PatchListMod>();
        const auto local = patches.readPatchList();
        const auto answer = decoded(response).value_or(json::object{});
        const auto decision = patches.decideUpdate(answer);
        if (decision != UpdateDecision::Download) return cb();
        const auto server = fromJson<PatchListData>(answer);
        const double localVersion = local.version.value_or(0);
        const double localLevel = local.subversion.value_or(localVersion);
        const double serverVersion = server.version.value_or(localVersion);
        const double serverLevel = server.subversion.value_or(localLevel);
        if (localVersion < serverVersion || localLevel < serverLevel) {
            if (hooks.restart) return hooks.restart();
        }
        cb();
    });
}

}  // namespace ost::frame
