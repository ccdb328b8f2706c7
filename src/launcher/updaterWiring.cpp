// The hot update's hooks: the SDK's reports and storage check, the loading layer, the update server's hosts and
// the launcher's restart; and the resume check and the patch level that the records and the login read.

#include "frame/tools/device.hpp"
#include "frame/updater/logic2.hpp"
#include "frame/updater/patchListMod.hpp"
#include "launcher/app.hpp"
#include "launcher/wiring.hpp"
#include "session/net/urlTools.hpp"
#include "toolkit/ui/loading.hpp"

namespace ost::launcher {

void Wiring::lendUpdater() {
    auto& h = updater_;
    h.ADcustom = [this](std::string_view id, std::string_view name) {
        sdk_->ADcustom({.eventId = std::string(id), .eventName = std::string(name)});
    };
    h.getRetailId = [this] { return sdk_->getRetailId(); };
    h.checkStroage = [this](std::int64_t size, std::function<void(const frame::StorageAnswer&)> done) {
        sdk_->checkStroage(size, Callback<const platform::NativeStorageResult&>(
                                     [done = std::move(done)](const platform::NativeStorageResult& r) {
                                         done({.statusCode = r.statusCode != 0, .wifi = r.wifi});
                                     },
                                     life_.owner()));
    };
    h.applyLoading = [this](std::string_view mark) {
        client_.mod<toolkit::uiManager::Loading>().applyLoading({.markName = std::string(mark)});
    };
    h.giveBackLoading = [this](std::string_view mark) {
        client_.mod<toolkit::uiManager::Loading>().giveBackLoading({.markName = std::string(mark)});
    };
    h.getUpdateUrl = [this](std::optional<int> previous) {
        return client_.mod<session::UrlTools>().getUpdateUrl(previous);
    };
    // From inside a callback of the session it ends: the launcher's restart is made for that.
    h.restart = [this] { app_.launcher().restart(); };
    h.platform = [] { return frame::deviceOS(); };
    client_.provide(updater_);
}

std::int64_t Wiring::hotVersion() {
    const auto level = client_.lasting<frame::HotVersion>().value;
    return level ? std::int64_t(*level) : 0;
}

void Wiring::isHangUpdate(std::function<void()> goOn) {
    client_.mod<frame::UpdaterLogic>().isHangUpdate(std::move(goOn));
}

}  // namespace ost::launcher
