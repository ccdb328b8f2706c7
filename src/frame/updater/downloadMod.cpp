#include "frame/updater/downloadMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/updater/obbMod.hpp"
#include "frame/updater/updaterHooks.hpp"

namespace ost::frame {

namespace {
constexpr std::string_view kObb = "obb";
constexpr int kLastHost = 3;
}  // namespace

void DownloadMod::onCreate() {
    // A release ends the run with the module: nothing in flight may call back into it.
    owner().onEnd([this] { cancelAll(); });
}

Callback<> DownloadMod::current(std::function<void()> fn) { return Callback<>(std::move(fn), run_->owner()); }

void DownloadMod::downloadFile(DownloadParams params) {
    cancelAll();
    run_ = std::make_unique<Lifetime>();
    params_ = std::move(params);
    list_.clear();
    done_ = 0;
    hostOf_.clear();
    finished_ = gaveUp_ = false;
    isMust_ = params_.isMust ? *params_.isMust : params_.serverConfig && params_.serverConfig->isMust.value_or(false);
    if (params_.dType == kObb)
        list_ = mod<ObbMod>().getDownloadList();
    else if (params_.serverConfig)
        list_ = mod<PatchListMod>().getDownloadList(*params_.serverConfig);
    if (list_.empty()) return complete();
    const std::size_t first = std::min<std::size_t>(kDownloadParallelNum, list_.size());
    for (std::size_t i = 0; i < first; ++i) startEntry(i);
}

void DownloadMod::startEntry(std::size_t index) { attempt(index); }

std::string DownloadMod::addressOf(const std::string& base, const ResInfo& entry) const {
    if (params_.dType == kObb) return base + "obb/" + entry.hash;
    return base + versionText(client().settings().GENERALVERSION) + "/" + entry.hash;
}

void DownloadMod::attempt(std::size_t index) {
    const ResInfo& entry = list_[index];
    int& host = hostOf_[entry.fileName];
    if (host >= kLastHost) return cycleOver(index);
    const auto& hooks = updaterHooks(client());
    const std::optional<int> previous = host == 0 ? std::nullopt : std::optional(host);
    const std::string base = hooks.getUpdateUrl ? hooks.getUpdateUrl(previous) : std::string();
    host = host + 1;
    platform::HttpRequest get{.url = addressOf(base, entry),
                              .timeoutMs = kTimeoutMs,
                              .saveTo = platform::HttpSaveTo{.path = std::string(kDirName) + "/" + entry.hash}};
    auto token = std::make_shared<Token>();
    Callback<const platform::HttpResponse&> done(
        [this, index, token](const platform::HttpResponse& response) {
            std::erase(handles_, *token);
            if (response.ok())
                arrived(index);
            else
                retrySoon(index);
        },
        run_->owner());
    *token = client().reLib().request(std::move(get), std::move(done));
    if (*token) handles_.push_back(*token);
}

void DownloadMod::arrived(std::size_t index) {
    // The status is not looked at: an error page fails the digest like a damaged file.
    bool ok = false;
    auto& patches = mod<PatchListMod>();
    patches.patcherInsert(list_[index], [&ok] { ok = true; });
    if (!ok) {
        // What arrived is not the file: it must not stand in the store as if it were.
        patches.store().deteleFile(std::string(PatchStore::kDirName) + list_[index].hash);
        return retrySoon(index);
    }
    ++done_;
    const auto total = std::int64_t(list_.size());
    if (params_.progress.updateText) params_.progress.updateText(double(done_) / double(total), done_, total);
    if (done_ == total) return complete();
    const std::size_t next = std::size_t(done_) + kDownloadParallelNum - 1;
    if (next < list_.size()) startEntry(next);
}

void DownloadMod::retrySoon(std::size_t index) {
    auto again = current([this, index] { attempt(index); });
    const auto timer = client().reLib().delayedCall(kRetryMs, [again] { again(); }, {.owner = run_->owner()});
    std::erase_if(retries_, [this](platform::TimerHandle h) { return !client().scheduler().isActive(h); });
    retries_.push_back(timer);
}

void DownloadMod::cycleOver(std::size_t index) {
    const std::string& name = list_[index].fileName;
    if (isMust_) {
        hostOf_[name] = 1;  // the next cycle starts on the second host, at once
        return attempt(index);
    }
    if (++failedCycles_[name] > kMostFailedCycles) return giveUp();
    cancelAll();
    offerReconnect(client(), params_.netPopup,
                   Callback<>(
                       [this] {
                           const auto& h = updaterHooks(client());
                           if (h.applyLoading) h.applyLoading(kLoadingName);
                           downloadFile(params_);
                       },
                       owner()));
}

void offerReconnect(Client& client, const NetPopupFn& popup, std::function<void()> retry) {
    const auto& hooks = updaterHooks(client);
    if (hooks.giveBackLoading) hooks.giveBackLoading(DownloadMod::kLoadingName);
    if (!popup) return;
    const auto& texts = client.dictionaries();
    popup({std::string(texts.langFile("Updater_Logic_Text_NoConnect")),
           std::string(texts.langFile("Updater_Logic_Text_Reconnect"))},
          std::move(retry));
}

void DownloadMod::complete() {
    if (finished_ || gaveUp_) return;
    finished_ = true;
    cancelAll();
    if (params_.dType != kObb && params_.serverConfig) {
        auto& patches = mod<PatchListMod>();
        patches.savePatchList(*params_.serverConfig);
        patches.setHotVersion(params_.serverConfig->subversion);
        patches.setPatchFiles();
    }
    if (params_.progress.updateText) params_.progress.updateText(1, std::nullopt, std::nullopt);
    const auto& hooks = updaterHooks(client());
    if (hooks.giveBackLoading) hooks.giveBackLoading(kLoadingName);
    if (auto done = params_.downloadComplete) done();
}

void DownloadMod::giveUp() {
    if (finished_ || gaveUp_) return;
    gaveUp_ = true;
    cancelAll();
    auto& patches = mod<PatchListMod>();
    patches.initPatchFiles();  // what this run filed is dropped
    auto& obb = mod<ObbMod>();
    if (obb.isSetObbLoader()) obb.obbLoaderInsert();
    const bool stored = patches.oldPatchInsert();
    patches.setHotVersion(stored ? std::nullopt : std::optional<double>(0));
    patches.setPatchFiles();
    if (params_.progress.updateText) params_.progress.updateText(1, std::nullopt, std::nullopt);
    const auto& hooks = updaterHooks(client());
    if (hooks.giveBackLoading) hooks.giveBackLoading(kLoadingName);
    if (auto done = params_.downloadComplete) done();
}

void DownloadMod::cancelAll() {
    auto handles = std::move(handles_);
    handles_.clear();
    for (auto token : handles) client().reLib().cancelRequest(token);
    auto retries = std::move(retries_);
    retries_.clear();
    for (auto timer : retries) client().reLib().cancel(timer);
    if (run_) run_->end();
}

}  // namespace ost::frame
