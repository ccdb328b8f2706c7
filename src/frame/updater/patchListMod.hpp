#pragma once
// Builds the patch table from the patch store: every stored file that passes its digest check is filed under its
// kind, and the table is handed to the loader when the update ends. A file that is missing or fails its check is
// never filed, so it is never served.
//
// Kinds, by the extension after the file name's last dot: "module" a data module (filed under the name before the
// dot), "json" a skeleton file, "atlas" an atlas, "mp3" a sound, anything else a picture, filed under the resource
// path named by its enciphered descriptor.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.hpp"
#include "frame/settings.hpp"
#include "frame/updater/fileMod.hpp"
#include "frame/updater/loader.hpp"

namespace ost::frame {

class PatchList {
public:
    static constexpr std::string_view kModuleExtension = "module";

    PatchList(const PatchStore& store, PatchLoader& loader, const PatchKeys& keys)
        : store_(store), loader_(loader), keys_(keys) {
        initPatchFiles();
    }

    /// Starts an empty table.
    void initPatchFiles();
    /// Hands the table built so far to the loader.
    void setPatchFiles() { loader_.setPatchFiles(files_); }
    /// Checks the stored file of `resInfo` against its hash and files it; calls `onOk` or `onFail`.
    void patcherInsert(const ResInfo& resInfo, const std::function<void()>& onOk = {},
                       const std::function<void()>& onFail = {});
    /// Files checked bytes under their kind; false when a picture's descriptor does not decode.
    bool savePatchFilesContent(const std::string& hash, std::string bytes, std::string_view imgInfo,
                               std::string_view fileName);

    const PatchFiles& patchFiles() const { return files_; }

private:
    const PatchStore& store_;
    PatchLoader& loader_;
    PatchKeys keys_;
    PatchFiles files_;
};

/// A patch list: the one the update server publishes for the client's general version, or the local copy.
struct PatchListData {
    std::optional<double> version;     ///< general version of the published state; read by the resume check
    std::optional<double> subversion;  ///< patch level, higher is newer
    std::optional<bool> isMust;        ///< every file must arrive: the download queue retries without end
    /// Retail id -> updater versions that get no patches.
    std::optional<std::map<std::string, std::vector<std::string>>> banRetails;
    /// Updater version -> its files.
    std::optional<std::map<std::string, std::vector<ResInfo>>> res;
    /// Files only for clients whose updater version is the highest key of `res`.
    std::optional<std::vector<ResInfo>> maxSdks;
    std::optional<double> localUpdateVersion;  ///< local copy only: the updater version that stored it
    std::optional<std::string> showVersion;    ///< default local list only: the version shown
};
JSON_FIELDS(PatchListData, version, subversion, isMust, banRetails, res, maxSdks, localUpdateVersion, showVersion)

/// What a published list leads to.
enum class UpdateDecision {
    Download,    ///< fetch what is missing and serve the new list
    Banned = 1,  ///< this retail id and updater version get no patches
    Keep = 2,    ///< no list, an empty one, or a roll-back: the stored patches stay in force
};

/// The patch list's cache breaker for local time `localSeconds` (seconds since 1970 in the phone's zone): the date
/// as eight digits, then the five-minute slot of the day (0 at midnight, then 1 to 288).
std::string patchListStamp(std::int64_t localSeconds);

/// The patch level in force; unset until an update run or a restart sets it. It outlives every release.
struct HotVersion {
    std::optional<double> value;
};

/// The hot update's list and table operations, over the patch store in the documents folder.
class PatchListMod : public Module {
public:
    static constexpr std::string_view kDirName = "patcher";
    static constexpr std::string_view kListFile = "patcher/lastPCfg";
    static constexpr std::string_view kListHashFile = "patcher/lastPCfghash";

    PatchStore& store() { return *store_; }
    PatchList& table() { return *table_; }

    /// The local list; the default list when none is stored, it fails its checks, or an older updater stored it.
    PatchListData readPatchList();
    /// Stores `list` as the local list, stamped with this updater version.
    void savePatchList(PatchListData list);
    /// 0 sets the patch level to 0; anything else, or nothing, to the stored list's `subversion`.
    void setHotVersion(std::optional<double> v);
    std::optional<double> hotVersion();

    UpdateDecision decideUpdate(const std::optional<json::value>& list);
    bool getIsBaned(const PatchListData& list);
    bool getIsRollBack(const PatchListData& list);
    double getMaxVer(const PatchListData& list) const;
    std::vector<ResInfo> getDownloadRes(double maxVer, const PatchListData& localList,
                                        const PatchListData& serverList) const;
    /// The entries of `serverList` still to fetch; those already stored are filed now, and a stored file that fails
    /// its digest is deleted and fetched again.
    std::vector<ResInfo> getDownloadList(const PatchListData& serverList);
    /// Files the stored list's patches; false when that list names none.
    bool oldPatchInsert();

    // The table operations.
    void initPatchFiles() { table_->initPatchFiles(); }
    void setPatchFiles() { table_->setPatchFiles(); }
    void patcherInsert(const ResInfo& resInfo, const std::function<void()>& onOk = {},
                       const std::function<void()>& onFail = {}) {
        table_->patcherInsert(resInfo, onOk, onFail);
    }

private:
    void onCreate() override;
    PatchListData defaultList();
    void purgeOldPatches();

    std::unique_ptr<PatchStore> store_;
    std::unique_ptr<PatchList> table_;
};

/// Whether `hash` names a patch file: exactly 40 lower-case hexadecimal characters. Other entries are neither
/// fetched nor served.
bool isPatchHash(std::string_view hash);

/// A version as the lists write it: at most 14 significant digits, no trailing zeros.
std::string versionText(double version);

/// The patch ciphers: AES-128-CBC with the content key and vector. Nullopt when the bytes do not decipher.
std::optional<std::string> decryptPatch(const PatchKeys& keys, std::string_view bytes);
std::optional<std::string> encryptPatch(const PatchKeys& keys, std::string_view plain);

}  // namespace ost::frame
