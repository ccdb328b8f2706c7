#pragma once
// The pictures of a kept holiday marketing configuration, in the documents folder under
// "marketing/active<ActivityType>_<Version>/", one file per entry of its `ImgUrl`. The server's `ActivityType` and
// `Version` must be whole numbers and every file name a plain name (no separator, not ".."): any other value is
// treated as a failed download and no folder is made, written or deleted for it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {
class Client;
}

namespace ost::scene::holidayMarketingActivity {

/// The decimal text of a whole number given as a number or a text of digits; nullopt for anything else.
std::optional<std::string> wholeNumberText(const json::value* v);

/// True when every picture of the kept configuration of `kind` ("Login", "GroupBuy", "Turntable") is on the device.
bool checkIconImage(frame::Client& client, std::string_view kind);

struct HandleImgOptions {
    json::object data;  ///< the configuration
    bool notPrompt = false;
    std::function<void()> finishListener;
};
/// Fetches the configuration's missing pictures; a configuration with unsafe names fails as a download does.
void handleImgData(frame::Client& client, HandleImgOptions options);

}  // namespace ost::scene::holidayMarketingActivity
