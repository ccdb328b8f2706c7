#pragma once
// The pictures of an activity, fetched from the content server into a folder of the documents folder per activity
// and picture version ("<actyName>/active<actyId>_<version>/<file>"). A new version gets a new folder and the
// folders of the activity's older versions are deleted.
//
// What callers may rely on:
// - A file already present is not fetched again; a failed one is fetched again on the next call.
// - A file is kept only when its download answered 2xx; it is written under a temporary name and renamed.
// - Names from the server (`actyId`, `version`, every file name) must be single path components: an empty name,
//   "..", or one holding "/" or "\" is refused and counts as a failed download.
// - `finishListener` runs once per call, after every file is present or has been tried; before `beginListener`
//   when nothing had to be fetched.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.hpp"

namespace ost::gameUI::gameTools {

struct DownActyPicsOptions {
    std::string actyName;  ///< the root folder ("marketing")
    std::string actyId;
    std::string version;
    std::vector<std::string> resList;   ///< the file names to fetch
    std::optional<std::string> cdnUrl;  ///< ends with "/"; absent: the login record's activity picture address
    bool notPrompt = false;             ///< no toast at the end
    std::function<void()> beginListener;
    std::function<void()> finishListener;
};

/// The version folder of an activity: "<actyName>/active<actyId>_<version>".
std::string actyVersionFolder(std::string_view actyName, std::string_view actyId, std::string_view version);

/// Whether a name from the server may name a file or folder: one path component, not empty, not "." or "..".
bool isSinglePathComponent(std::string_view name);

class ActyDownTool : public frame::Module {
public:
    /// Starts fetching what is missing; the results come through the listeners and the toast.
    void downActyPics(DownActyPicsOptions options);
};

}  // namespace ost::gameUI::gameTools
