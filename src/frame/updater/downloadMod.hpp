#pragma once
// The hot update's download queue: fetches the files that a patch list or the half-package list names and that are
// not stored yet, at most ten at a time, from the update server's three hosts in turn; checks each against its digest
// and files it into the patch table as it arrives.
//
// - A success starts the next entry in list order, so at most `kDownloadParallelNum` requests are in flight.
// - A failed attempt (network error, time-out, failed digest, error page) tries the next host after 100 ms. When the
//   third host failed, the file's cycle is over: a must-have file starts its next cycle at once on the second host;
//   another file asks the player to reconnect (which starts the queue over), and its fourth failed cycle in one run
//   makes the queue give up and go on with the patches already stored.
// - Completing stores the new patch list and installs the table; giving up installs the stored patches instead.
//   Either ending calls `downloadComplete` exactly once and leaves no request in flight and no retry pending.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "frame/updater/updateParams.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::frame {

class DownloadMod : public Module {
public:
    static constexpr int kDownloadParallelNum = 10;
    static constexpr std::string_view kDirName = "patcher";
    static constexpr std::string_view kLoadingName = "hotUpdate";
    static constexpr std::int64_t kTimeoutMs = 5000;
    static constexpr double kRetryMs = 100;
    static constexpr int kMostFailedCycles = 3;

    /// Starts a queue run; also starts the queue over after the network popup.
    void downloadFile(DownloadParams params);
    /// Forgets the failed cycles of every file: a new update run starts a queue.
    void clearFailures() { failedCycles_.clear(); }

    std::size_t inFlight() const { return handles_.size(); }
    std::size_t pendingRetries() const { return retries_.size(); }
    std::int64_t done() const { return done_; }
    std::int64_t total() const { return std::int64_t(list_.size()); }

private:
    void onCreate() override;
    void startEntry(std::size_t index);
    void attempt(std::size_t index);
    void arrived(std::size_t index);
    void retrySoon(std::size_t index);
    void cycleOver(std::size_t index);
    void complete();
    void giveUp();
    void cancelAll();
    std::string addressOf(const std::string& base, const ResInfo& entry) const;
    /// Runs `fn` only while the queue run that made it is the current one.
    Callback<> current(std::function<void()> fn);

    DownloadParams params_;
    std::vector<ResInfo> list_;
    std::int64_t done_ = 0;
    bool isMust_ = false;
    bool finished_ = false, gaveUp_ = false;
    std::map<std::string, int> hostOf_;        ///< per file name: the host last used, 1 to 3
    std::map<std::string, int> failedCycles_;  ///< per file name, for the whole update run
    std::vector<Token> handles_;
    std::vector<platform::TimerHandle> retries_;
    std::unique_ptr<Lifetime> run_;  ///< ends when the run is cancelled, so that nothing of it reaches the next
};

/// The no-connection prompt of an update run: gives back the run's loading mark and, when the screen lent `popup`,
/// asks whether to try again, calling `retry` on yes.
void offerReconnect(Client& client, const NetPopupFn& popup, std::function<void()> retry);

}  // namespace ost::frame
