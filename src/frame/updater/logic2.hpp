#pragma once
// The hot update's run. The updater screen calls `start`: a half package is completed first; then the patch list
// that the update server publishes for the client's general version is fetched (three hosts in turn, then the
// network popup for as long as the player retries) and decides between downloading, keeping the stored patches and
// serving none. A run always ends with one call of the screen's `onComplete`, the patch table installed.
//
// On a return from the background, `isHangUpdate` asks the first host once: when a newer patch state is published,
// the game restarts through the launcher (and passes the updater screen again); otherwise play goes on. Downloaded
// files replace data only: nothing fetched is ever run.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/module.hpp"
#include "frame/updater/updateParams.hpp"
#include "platform/net/http.hpp"

namespace ost::frame {

class UpdaterLogic : public Module {
public:
    static constexpr std::string_view kLoadingName = "hotUpdate";
    static constexpr std::int64_t kTimeoutMs = 5000;
    static constexpr int kLastAttempt = 2;
    /// The design constant of the free storage that the half package asks for.
    static constexpr std::string_view kObbStorage = "ObbStorage";

    void start(UpdateParams params);
    /// The resume check: `cb` when the game may simply resume, else a restart.
    void isHangUpdate(std::function<void()> cb);

    /// The address of the patch list on host `attempt` (0 to 2) at the phone's local time `localSeconds`.
    std::string patchListUrl(int attempt, std::int64_t localSeconds) const;

private:
    void requestList(std::function<void(const platform::HttpResponse&)> done);
    void fetchList();
    void onList(const platform::HttpResponse& response);
    void halfPackage();
    void downloadHalfPackage(bool wifi);
    void endRun();
    void ADcustom(std::string_view id, std::string_view name) const;

    UpdateParams params_;
    int attempt_ = 0;
};

}  // namespace ost::frame
