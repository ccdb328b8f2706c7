#include "frame/updater/patchListMod.hpp"

#include <cctype>

#include "base/crypto.hpp"
#include "frame/tools/urlBase64.hpp"

namespace ost::frame {

namespace {

struct ImageDescriptor {
    std::string name;
};
JSON_FIELDS(ImageDescriptor, name)

/// Base and extension of a file name cut at its last dot; the extension is letters and digits or there is none.
std::pair<std::string_view, std::string_view> cutExtension(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return {fileName, {}};
    const auto ext = fileName.substr(dot + 1);
    for (char c : ext)
        if (!std::isalnum(static_cast<unsigned char>(c))) return {fileName, {}};
    return {fileName.substr(0, dot), ext};
}

}  // namespace

std::optional<std::string> decryptPatch(const PatchKeys& keys, std::string_view bytes) {
    return crypto::aesDecrypt(crypto::AesMode::Cbc, keys.contentKey, keys.contentIv, bytes);
}

std::optional<std::string> encryptPatch(const PatchKeys& keys, std::string_view plain) {
    return crypto::aesEncrypt(crypto::AesMode::Cbc, keys.contentKey, keys.contentIv, plain);
}

void PatchList::initPatchFiles() {
    files_ = PatchFiles{};
    files_.decrypt = [keys = keys_](std::string_view bytes) { return decryptPatch(keys, bytes); };
}

void PatchList::patcherInsert(const ResInfo& resInfo, const std::function<void()>& onOk,
                              const std::function<void()>& onFail) {
    auto bytes = store_.readFile(std::string(PatchStore::kDirName) + resInfo.hash);
    if (!bytes || store_.calHash(*bytes) != resInfo.hash) {
        if (onFail) onFail();
        return;
    }
    // A picture whose descriptor does not decode is not filed; fetching it again would give the same bytes.
    savePatchFilesContent(resInfo.hash, std::move(*bytes), resInfo.imgInfo, resInfo.fileName);
    if (onOk) onOk();
}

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
