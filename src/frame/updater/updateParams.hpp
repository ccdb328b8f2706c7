#pragma once
// What the updater screen hands to an update run, and what a run hands to its download queue. The screen's parts
// (the progress text and the popups) are plain functions: the screen makes them safe to call after it is gone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/updater/patchListMod.hpp"

namespace ost::frame {

/// The progress view's percentage text.
struct ProgressLabel {
    /// `fraction` from 0 to 1; `current` and `total` are the files done and in all, when files are counted.
    std::function<void(double fraction, std::optional<std::int64_t> current, std::optional<std::int64_t> total)>
        updateText;
};

/// The network popup: one text per line, and what its confirm button runs.
using NetPopupFn = std::function<void(std::vector<std::string> lines, std::function<void()> onRetry)>;

struct WifiPopupParams {
    std::int64_t obbFileSize = 0;    ///< bytes still to fetch
    std::function<void()> callback;  ///< the player agreed to download off Wi-Fi
};

struct UpdateParams {
    struct Obb {
        std::function<void()> storagePopup;  ///< too little storage: the player can only quit
        std::function<void(WifiPopupParams)> wifiPopup;
    } obb;
    struct Patcher {
        std::function<void()> onComplete;  ///< the update is over; called once per run
    } patcher;
    ProgressLabel progress;
    NetPopupFn netPopup;
    bool comingFromObb = false;  ///< set by the half-package step once the half package is complete
};

struct DownloadParams {
    std::string dType;                          ///< "patcher" for a patch list's files, "obb" for the half package's
    std::optional<PatchListData> serverConfig;  ///< the patch list ("patcher")
    std::optional<bool> isMust;                 ///< absent: the list's own `isMust`
    std::function<void()> downloadComplete;     ///< called once when the queue ends
    ProgressLabel progress;
    NetPopupFn netPopup;
};

}  // namespace ost::frame
