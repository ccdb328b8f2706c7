#pragma once
// "ads.json" in the documents folder: which applications the SDK's own activation report reached, and the reports
// waiting to be sent again at the next start. Read once when made; rewritten whole after every change.

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::platform {
class Folders;
}

namespace ost::sdks {

/// An activation report waiting to be sent again.
struct ActivateRecord {
    std::int64_t AppId = 0;
    std::int64_t RetailId = 0;
};
JSON_FIELDS(ActivateRecord, AppId, RetailId)

/// An event report waiting to be sent again.
struct CustomRecord {
    std::int64_t AppId = 0;
    std::int64_t RetailId = 0;
    std::string eventId;
    std::string eventName;
    json::value extData = "";
};
JSON_FIELDS(CustomRecord, AppId, RetailId, eventId, eventName, extData)

class AdsFile {
public:
    static constexpr std::string_view kName = "ads.json";

    explicit AdsFile(const platform::Folders& folders);

    /// Whether the SDK's own activation of that application succeeded.
    bool isSendActivateByLocal(std::int64_t appId);
    void setLocalActivate(std::int64_t appId);
    void setLocalActivateFail(const ActivateRecord& record);
    void setLocalCustomFail(const CustomRecord& record);
    /// The queued reports; the file's list is emptied at once.
    std::vector<ActivateRecord> getLocalActivateFail();
    std::vector<CustomRecord> getLocalCustomFail();
    void save();

private:
    json::object& localAds();
    json::array& list(std::string_view key);

    const platform::Folders& folders_;
    json::object root_;
};

}  // namespace ost::sdks
