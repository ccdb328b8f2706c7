#include "sdks/file/adsFile.hpp"

#include "platform/files/folders.hpp"

namespace ost::sdks {

namespace {
std::string activateKey(std::int64_t appId) { return "Activate" + std::to_string(appId); }

template <class T>
std::vector<T> takeObjects(json::array& list) {
    std::vector<T> records;
    for (const auto& entry : list)
        if (entry.is_object()) records.push_back(fromJson<T>(entry));
    list.clear();
    return records;
}
}  // namespace

AdsFile::AdsFile(const platform::Folders& folders) : folders_(folders) {
    if (const auto text = folders_.read(kName, platform::BaseDir::Documents))
        if (auto v = parseJson(*text); v && v->is_object()) root_ = std::move(v->get_object());
}

json::object& AdsFile::localAds() {
    auto& v = root_["localAds"];
    if (!v.is_object()) v = json::object{};
    return v.get_object();
}

json::array& AdsFile::list(std::string_view key) {
    auto& v = localAds()[key];
    if (!v.is_array()) v = json::array{};
    return v.get_array();
}

bool AdsFile::isSendActivateByLocal(std::int64_t appId) {
    if (!root_.contains("localAds") || !root_["localAds"].is_object()) {
        localAds();
        save();
    }
    const auto* flag = localAds().if_contains(activateKey(appId));
    bool sent = false;
    if (flag) jsondetail::readBool(*flag, sent);
    return sent;
}

void AdsFile::setLocalActivate(std::int64_t appId) {
    localAds()[activateKey(appId)] = true;
    save();
}

void AdsFile::setLocalActivateFail(const ActivateRecord& record) {
    list("activateEvent").push_back(toJson(record));
    save();
}

void AdsFile::setLocalCustomFail(const CustomRecord& record) {
    list("customEvent").push_back(toJson(record));
    save();
}

std::vector<ActivateRecord> AdsFile::getLocalActivateFail() {
    auto records = takeObjects<ActivateRecord>(list("activateEvent"));
    save();
    return records;
}

std::vector<CustomRecord> AdsFile::getLocalCustomFail() {
    auto records = takeObjects<CustomRecord>(list("customEvent"));
    save();
    return records;
}

void AdsFile::save() { folders_.write(kName, dumpJson(root_), platform::BaseDir::Documents); }

}  // namespace ost::sdks
