#pragma once
// The dialogs with which the network and session layers tell the player that something is wrong with the connection
// or the account: the network error box (retry, or session lost), the re-login box of a server under maintenance and
// the frozen-account dialog. The first two are single shared boxes: a call while one is open updates it.
//
//     auto& popups = ui().client().mod<NetPopup>();
//     popups.netErrorPopBox({.typeId = 1, .errorCode = "-1000", .listener = [this] { resend(); }});
//
// Every failed request queues its resend while the box is open, so one tap resends them all. "__logout" empties the
// queued listeners but leaves a shown box.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "frame/utils/backUtils.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::uiManager {

inline constexpr std::string_view kSoldierRunTag = "netErrSoldierRun";

struct NetErrorOptions {
    int typeId = 1;                        ///< 1: a request failed and can be retried; 2: the session is lost
    std::optional<std::string> errorCode;  ///< a status number or a client code such as "-1000"
    std::function<void()> listener;        ///< runs when the box closes
};

struct FrozenOptions {
    int Frozen = 1;                  ///< 1 temporary, 2 permanent
    std::int64_t FrozenEndTime = 0;  ///< the end of a temporary freeze, in server seconds
};

/// The boxes on show. They outlive the module, which a logout releases, so they hang on the root group.
struct NetPopupBoxes {
    platform::Ref<platform::Group> errorBox;
    int typeId = 1;
    platform::Ref<platform::Text> message, codeLine;
    platform::Ref<platform::Group> reLoginBox;
    std::function<void()> reLoginCallback;
    /// The back key is off while a box is open; a box removed with the root's children gives it back too.
    frame::BackHold errorHold, reLoginHold;
    platform::Ref<platform::Group> frozen;
    platform::Ref<platform::Text> countdown;
};

class NetPopup : public frame::Module {
public:
    void netErrorPopBox(NetErrorOptions options);
    void reLoginPopBox(std::function<void()> callback);
    void frozenDialog(FrozenOptions options);
    /// Empties both listener stores.
    void init();

    /// The finger lifted on the error box: closes it and runs the listeners of its kind.
    void closeErrorBox();
    std::size_t retryListeners() const { return retry_.size(); }
    static NetPopupBoxes& boxes();

private:
    void onLogout() override { init(); }
    void buildErrorBox();
    void runSoldier(const platform::Ref<platform::Object>& soldier, double fromX);
    void updateErrorBox(const NetErrorOptions& options);
    void buildReLoginBox();
    void tickFrozen(std::int64_t endTime);
    void quit();

    std::vector<std::function<void()>> retry_;
    std::function<void()> session_;
};

}  // namespace ost::toolkit::uiManager
