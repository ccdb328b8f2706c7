#include "frame/updater/fileMod.hpp"

#include <algorithm>

#include "base/rc4.hpp"

namespace ost::frame {

void PatchStore::checkDownloadFolder() const {
    if (!files_.isDirExist(kDirName)) files_.createDir("patcher");
}

bool PatchStore::checkIsInList(std::string_view hash) const {
    const auto text = data_.read(kObbList);
    if (!text) return false;
    const auto entries = fromJsonText<std::vector<ResInfo>>(*text);
    return std::any_of(entries.begin(), entries.end(), [&](const ResInfo& e) { return e.hash == hash; });
}

std::vector<std::string> PatchStore::getPathcerRes() const {
    std::vector<std::string> names;
    files_.iterateDir(
        "patcher", [&](const std::string&, const std::string& name, const auto&) { names.push_back(name); }, {}, true);
    return names;
}

bool PatchStore::compare(const ResInfo& resInfo, const std::optional<std::vector<std::string>>& names) const {
    const auto stored = names ? *names : getPathcerRes();
    return std::find(stored.begin(), stored.end(), resInfo.hash) != stored.end();
}

std::optional<json::value> PatchStore::readNewFile(std::string_view name, FileUtils::BaseDir base) const {
    const auto bytes = files_.readFile(name, base);
    if (!bytes) return std::nullopt;
    const auto plain = rc4::crypt(listKey_, *bytes);
    if (!verifyFile(name, plain, base)) return std::nullopt;
    return parseJson(plain);
}

bool PatchStore::saveFile(std::string_view name, std::string_view text, FileUtils::BaseDir base) const {
    if (!files_.writeFile(name, rc4::crypt(listKey_, text), base)) return false;
    return createHashFile(name, text, base);
}

}  // namespace ost::frame
