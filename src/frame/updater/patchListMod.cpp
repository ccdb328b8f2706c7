/*
 * Decides what a published patch list leads to, works out which files this client needs from it,
 * and files the stored ones in the patch table. PatchListMod compares the published list with the
 * local copy that readPatchList returns; getMaxVer and getDownloadRes then pick the entries by
 * updater version. Each entry already in the store goes through PatchList::patcherInsert, which
 * checks its digest and files it by extension. PatchListMod creates the store and the table in
 * onCreate, so none of its list or table operations may run before that. Reading the local list
 * can itself delete patches and write a new default list.
 */
#include "frame/updater/patchListMod.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/crypto.hpp"
#include "base/numbers.hpp"
#include "base/urlBase64.hpp"
#include "frame/client.hpp"
#include "frame/updater/updaterHooks.hpp"

namespace ost::frame {

namespace {

// The JSON inside a picture's deciphered descriptor; `name` becomes the key in the table's image
// map.
struct ImageDescriptor {
    std::string name;
};
JSON_FIELDS(ImageDescriptor, name)

/// Base and extension of a file name cut at its last dot; the extension is letters and digits or there is none.
std::pair<std::string_view, std::string_view> cutExtension(std::string_view fileName) {
    // "hero.v2.json" gives "hero.v2" and "json". "hero.v2-b" has a dash after its last dot, so the
    // whole name is the base and the extension is empty, which files it as a picture.
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {fileName, {}};
    const auto ext = fileName.substr(dot + 1);
    for (char c : ext)
        if (!std::isalnum(static_cast<unsigned char>(c))) return {fileName, {}};
    return {fileName.substr(0, dot), ext};
}

}  // namespace

// Used for file contents, through the table's `decrypt`, and for picture descriptors, so both must
// be enciphered with the content key and vector.
std::optional<std::string> decryptPatch(const PatchKeys& keys, std::string_view bytes) {
    return crypto::aesDecrypt(crypto::AesMode::Cbc, keys.contentKey, keys.contentIv, bytes);
}

std::optional<std::string> encryptPatch(const PatchKeys& keys, std::string_view plain) {
    return crypto::aesEncrypt(crypto::AesMode::Cbc, keys.contentKey, keys.contentIv, plain);
}

void PatchList::initPatchFiles() {
    files_ = PatchFiles{};
    // The keys are captured by value, so a table handed to the loader can still decipher without
    // referring back to this object.
    files_.decrypt = [keys = keys_](std::string_view bytes) { return decryptPatch(keys, bytes); };
}

void PatchList::patcherInsert(const ResInfo& resInfo, const std::function<void()>& onOk,
                              const std::function<void()>& onFail) {
    // Stored files are named by their hash, so the name is also the digest expected of the
    // contents. Both callbacks run before this returns, which lets callers capture local variables
    // by reference.
    auto bytes = store_.readFile(std::string(PatchStore::kDirName) + resInfo.hash);
    if (!bytes || store_.calHash(*bytes) != resInfo.hash) {
        if (onFail) onFail();
        return;
    }
    // A picture whose descriptor does not decode is not filed; fetching it again would give the same bytes.
    savePatchFilesContent(resInfo.hash, std::move(*bytes), resInfo.imgInfo, resInfo.fileName);
    if (onOk) onOk();
}

// The extension match is case-sensitive. Text and sound bytes are filed as they were read, with no
// deciphering here, and a later file of the same name replaces the earlier one. Pictures file only
// their hash, under the descriptor's path.
bool PatchList::savePatchFilesContent(const std::string& hash, std::string bytes, std::string_view imgInfo,
                                      std::string_view fileName) {
    const auto [base, ext] = cutExtension(fileName);
    const std::string name(base);
    if (ext == kModuleExtension) {
        files_.script[name] = std::move(bytes);
    } else if (ext == "json") {
        files_.json[name] = std::move(bytes);
        files_.jsonName[name] = hash;
    } else if (ext == "atlas") {
        files_.atlas[name] = std::move(bytes);
    } else if (ext == "mp3") {
        files_.musical[name] = std::move(bytes);
        files_.musicName[name] = hash;
    } else {
        // The descriptor is undone in the reverse of how it is built: URL base64, then the cipher,
        // then JSON. A step that fails leaves the later ones empty, and nothing is filed.
        const auto cipher = urlBase64::decode(imgInfo);
        const auto plain = cipher ? decryptPatch(keys_, *cipher) : std::nullopt;
        const auto descriptor = plain ? parseJson(*plain) : std::nullopt;
        if (!descriptor) return false;
        const auto path = fromJson<ImageDescriptor>(*descriptor).name;
        if (path.empty()) return false;
        files_.image[path] = hash;
    }
    return true;
}

}  // namespace ost::frame

namespace ost::frame {

std::string versionText(double version) { return formatNumber(version); }

// Second 0 gives day 0 and slot 0, hence "197001010". The slot is not padded, so the text has nine
// to eleven characters.
std::string patchListStamp(std::int64_t localSeconds) {
    const std::int64_t days = floorDiv(localSeconds, 86400);
    const std::int64_t minutes = floorMod(localSeconds, 86400) / 60;
    // The civil date of a day count (days since 1970-01-01), after Howard Hinnant's algorithm.
    const std::int64_t z = days + 719468;
    // An era is 400 years, or 146097 days. Years are counted from 1 March here, which puts the
    // leap day at the end of the year and keeps the month lengths regular.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they add one. For day 0,
    // `yoe` is 369, `era` is 4 and the month is 1, which gives 369 + 1600 + 1 = 1970.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // 00:01 gives (1 + 4) / 5 = 1, and 23:59 gives (1439 + 4) / 5 = 288.
    const std::int64_t slot = (minutes + 4) / 5;  // ceil(minutes / 5)
    char text[96];
    std::snprintf(text, sizeof text, "%04lld%02lld%02lld%lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(slot));
    return text;
}

void PatchListMod::onCreate() {
    auto& c = client();
    // The store comes first because the table keeps a reference to it.
    store_ = std::make_unique<PatchStore>(c.files(), c.data(), c.settings().patchKeys.listKey);
    table_ = std::make_unique<PatchList>(*store_, c.loaderMod(), c.settings().patchKeys);
}

std::optional<double> PatchListMod::hotVersion() { return client().lasting<HotVersion>().value; }

PatchListData PatchListMod::defaultList() {
    const auto& s = client().settings();
    const auto& hooks = updaterHooks(client());
    return {.version = s.GENERALVERSION,
            .subversion = 1,
            .localUpdateVersion = s.UPDATERVERSION,
            .showVersion = hooks.getRetailId ? s.showVersion(hooks.getRetailId()) : versionText(s.UPDATERVERSION)};
}

// Removes the stored files that checkIsInList does not recognise. The names come without their
// folder, so the prefix is put back for the deletion.
void PatchListMod::purgeOldPatches() {
    for (const auto& name : store_->getPathcerRes())
        if (!store_->checkIsInList(name)) store_->deteleFile(std::string(PatchStore::kDirName) + name);
}

// More than a read: a list stamped by an older updater triggers the purge, and the default list
// that replaces it is saved if the folder exists. That save carries the current stamp, so the next
// read does not purge again. A list without a stamp is kept as it is.
PatchListData PatchListMod::readPatchList() {
    const auto stored = store_->readNewFile(kListFile);
    auto list = stored && stored->is_object() ? std::optional(fromJson<PatchListData>(*stored)) : std::nullopt;
    if (list && list->localUpdateVersion && *list->localUpdateVersion < client().settings().UPDATERVERSION) {
        purgeOldPatches();  // the app itself was updated: its patches are stale
        list.reset();
    }
    if (list) return *list;
    store_->checkDownloadFolder();
    auto fresh = defaultList();
    if (client().files().isDirExist(kDirName)) savePatchList(fresh);
    return fresh;
}

void PatchListMod::savePatchList(PatchListData list) {
    // Overwrites whatever stamp the list brought, since readPatchList compares this value with the
    // running updater to tell stale patches.
    list.localUpdateVersion = client().settings().UPDATERVERSION;
    store_->saveFile(kListFile, toJson(list));
}

void PatchListMod::setHotVersion(std::optional<double> v) {
    auto& hot = client().lasting<HotVersion>().value;
    // Zero is settled without readPatchList and its side effects. Any other number is only a
    // signal: passing 7 does not set 7.
    if (v && *v == 0) {
        hot = 0;
        return;
    }
    hot = readPatchList().subversion.value_or(0);
}

// The ban is tested before the roll-back, so a banned client gets Banned even when the list is
// also older. An equal `subversion` still gives Download, which lets files missing from the store
// be fetched.
UpdateDecision PatchListMod::decideUpdate(const std::optional<json::value>& list) {
    const auto* object = list ? list->if_object() : nullptr;
    if (!object || object->empty()) return UpdateDecision::Keep;
    const auto data = fromJson<PatchListData>(*list);
    if (data.banRetails && getIsBaned(data)) return UpdateDecision::Banned;
    if (getIsRollBack(data)) return UpdateDecision::Keep;
    return UpdateDecision::Download;
}

// Both the retail id and the version are compared as text, so a list must write the version as
// versionText does: "1.2", not "1.20".
bool PatchListMod::getIsBaned(const PatchListData& list) {
    if (!list.banRetails) return false;
    const auto& hooks = updaterHooks(client());
    const std::int64_t retail = hooks.getRetailId ? hooks.getRetailId() : client().settings().retailId;
    const auto it = list.banRetails->find(std::to_string(retail));
    if (it == list.banRetails->end()) return false;
    const auto mine = versionText(client().settings().UPDATERVERSION);
    return std::find(it->second.begin(), it->second.end(), mine) != it->second.end();
}

bool PatchListMod::getIsRollBack(const PatchListData& list) {
    const auto local = readPatchList();
    // With a local level of 5, a published 4 is a roll-back and a published 5 is not. A level
    // missing on either side never counts as one.
    return local.subversion && list.subversion && *list.subversion < *local.subversion;
}

double PatchListMod::getMaxVer(const PatchListData& list) const {
    const double mine = client().settings().UPDATERVERSION;
    if (!list.res) return mine;
    std::optional<double> highest;
    for (const auto& [key, entries] : *list.res) {
        double v = 0;
        // Keys are compared as numbers, not text, so "10" ranks above "9". Keys that are not
        // numbers are passed over, and with none left the own updater version stands in.
        if (parseNumber(key, v) && (!highest || v > *highest)) highest = v;
    }
    return highest.value_or(mine);
}

// Takes the files of the version that stored the local list and those of the highest version. With
// keys "1.1", "1.2" and "1.3" and a local 1.2, the entries of "1.2" and "1.3" are taken and
// `maxSdks` is left out. When both versions are the same, the key matches once, so its files are
// not doubled, and `maxSdks` is added.
std::vector<ResInfo> PatchListMod::getDownloadRes(double maxVer, const PatchListData& localList,
                                                  const PatchListData& serverList) const {
    std::vector<ResInfo> out;
    if (!serverList.res) return out;
    const auto local =
        localList.localUpdateVersion ? std::optional(versionText(*localList.localUpdateVersion)) : std::nullopt;
    const auto highest = versionText(maxVer);
    for (const auto& [key, entries] : *serverList.res)
        if (key == local || key == highest) out.insert(out.end(), entries.begin(), entries.end());
    if (serverList.maxSdks && local == highest)
        out.insert(out.end(), serverList.maxSdks->begin(), serverList.maxSdks->end());
    return out;
}

// Adds to the table as it stands without emptying it first.
std::vector<ResInfo> PatchListMod::getDownloadList(const PatchListData& serverList) {
    const auto wanted = getDownloadRes(getMaxVer(serverList), readPatchList(), serverList);
    const auto names = store_->getPathcerRes();
    std::vector<ResInfo> missing;
    for (const auto& entry : wanted) {
        if (!isPatchHash(entry.hash)) continue;  // never fetched nor served
        if (!store_->compare(entry, names)) {
            missing.push_back(entry);
            continue;
        }
        // A stored file that fails its digest is damaged: it goes, and is fetched again.
        table_->patcherInsert(entry, {}, [&] {
            store_->deteleFile(std::string(PatchStore::kDirName) + entry.hash);
            missing.push_back(entry);
        });
    }
    return missing;
}

bool PatchListMod::oldPatchInsert() {
    const auto local = readPatchList();
    // The local list plays both parts, so the same selection rules apply as for a published one.
    const auto entries = getDownloadRes(getMaxVer(local), local, local);
    if (entries.empty()) return false;
    for (const auto& entry : entries)
        if (isPatchHash(entry.hash)) table_->patcherInsert(entry);
    // True says that the list named entries, not that each of them could be filed.
    return true;
}

bool isPatchHash(std::string_view hash) {
    // A hash that passes holds no slash or dot, so the store paths built from it stay directly
    // inside the patch folder.
    return hash.size() == 40 && std::all_of(hash.begin(), hash.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace ost::frame
