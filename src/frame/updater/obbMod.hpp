#pragma once
// The half package: an Android build that ships without part of its resources. Full packages carry the flag picture
// "assets/isComplete.png"; a half package lacks it and fetches the files of its half-package list (the data module
// "obbList") into the patch store before the patch list is asked for. From then on they are served through the patch
// table like patches. On every other platform nothing here applies.

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/module.hpp"
#include "frame/updater/fileMod.hpp"

namespace ost::frame {

class ObbMod : public Module {
public:
    static constexpr std::string_view kObbList = PatchStore::kObbList;
    static constexpr std::string_view kFlagFile = "assets/isComplete.png";

    /// Whether the package itself ships the flag picture; a downloaded copy does not count.
    bool isFlagFileExist() const;
    std::vector<ResInfo> getObbList() const;
    /// Whether every entry is in the patch store (by name; the digest is checked when it is filed).
    bool completeCheck() const;
    /// The entries not stored yet; those already stored are filed now.
    std::vector<ResInfo> getDownloadList();
    /// An Android build without the flag picture.
    bool isSetObbLoader() const;
    /// An Android half package with files still missing.
    bool getIsDownloadObb() const;
    /// The bytes of the entries not stored yet.
    std::int64_t countObbSize() const;
    /// Files every stored entry of the list; missing and failing ones are skipped.
    void obbLoaderInsert();

private:
    bool onAndroid() const;
};

}  // namespace ost::frame
