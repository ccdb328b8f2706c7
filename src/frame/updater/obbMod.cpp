#include "frame/updater/obbMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/updater/patchListMod.hpp"
#include "frame/updater/updaterHooks.hpp"

namespace ost::frame {

bool ObbMod::onAndroid() const {
    const auto& hooks = updaterHooks(client());
    return hooks.platform && hooks.platform() == "android";
}

bool ObbMod::isFlagFileExist() const {
    // The shipped resources only: the patch-aware picture lookup would count a downloaded flag.
    return client().folders().exists(kFlagFile, platform::BaseDir::Resource);
}

std::vector<ResInfo> ObbMod::getObbList() const {
    const auto text = client().data().read(kObbList);
    return text ? fromJsonText<std::vector<ResInfo>>(*text) : std::vector<ResInfo>{};
}

bool ObbMod::completeCheck() const {
    const auto names = mod<PatchListMod>().store().getPathcerRes();
    const auto list = getObbList();
    return std::all_of(list.begin(), list.end(),
                       [&](const ResInfo& e) { return std::find(names.begin(), names.end(), e.hash) != names.end(); });
}

std::vector<ResInfo> ObbMod::getDownloadList() {
    auto& patches = mod<PatchListMod>();
    const auto names = patches.store().getPathcerRes();
    std::vector<ResInfo> missing;
    for (const auto& entry : getObbList()) {
        if (!isPatchHash(entry.hash)) continue;
        if (!patches.store().compare(entry, names)) {
            missing.push_back(entry);
            continue;
        }
        patches.patcherInsert(entry, {}, [&] {  // damaged: fetched again
            patches.store().deteleFile(std::string(PatchStore::kDirName) + entry.hash);
            missing.push_back(entry);
        });
    }
    return missing;
}

bool ObbMod::isSetObbLoader() const { return onAndroid() && !isFlagFileExist(); }

bool ObbMod::getIsDownloadObb() const { return onAndroid() && !isFlagFileExist() && !completeCheck(); }

std::int64_t ObbMod::countObbSize() const {
    const auto names = mod<PatchListMod>().store().getPathcerRes();
    std::int64_t total = 0;
    for (const auto& entry : getObbList())
        if (std::find(names.begin(), names.end(), entry.hash) == names.end()) total += entry.size;
    return total;
}

void ObbMod::obbLoaderInsert() {
    auto& patches = mod<PatchListMod>();
    for (const auto& entry : getObbList())
        if (isPatchHash(entry.hash)) patches.patcherInsert(entry);
}

}  // namespace ost::frame
