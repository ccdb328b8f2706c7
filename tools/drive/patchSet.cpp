/*
 * Builds an in-memory patch set from a resource folder: a changed file is stored under its digest
 * and described by an entry, and the entries end up in a JSON list under the updater's version.
 * Both resource reads are optional, so a folder that lacks one of the files gives a shorter list
 * and no error.
 */
#include "tools/drive/patchSet.hpp"

#include "base/json.hpp"
#include "base/urlBase64.hpp"
#include "frame/updater/patchListMod.hpp"
#include "frame/utils/fileUtils.hpp"
#include "platform/files/folders.hpp"

namespace ost::drive {

namespace {

constexpr std::string_view kDictionary = "lang/en.json";
constexpr std::string_view kStartPromptKey = "Login_LoginScene_Txt_TxtStar";
constexpr std::string_view kReplacedPicture = "assets/login/other/bg2.jpg";
constexpr std::string_view kNewPicture = "assets/login/other/bg3.jpg";

}  // namespace

standin::PatchSet samplePatchSet(const frame::Settings& settings, const std::filesystem::path& resources) {
    const platform::Folders folders(platform::Folders::defaultRoots(resources));
    const frame::FileUtils files(folders);
    const auto& keys = settings.patchKeys;
    standin::PatchSet set;
    json::array entries;
    const auto add = [&](std::string bytes, std::string fileName, std::string imgInfo) {
        // The digest comes first because the next line moves `bytes` away; for the same reason the
        // entry's size is read from the stored copy.
        const auto hash = files.produceHash(bytes, 2);
        set.files[hash] = std::move(bytes);
        entries.push_back(json::object{{"hash", hash},
                                       {"fileName", std::move(fileName)},
                                       {"imgInfo", std::move(imgInfo)},
                                       {"size", set.files[hash].size()}});
    };
    if (auto text = folders.read(kDictionary, platform::BaseDir::Resource)) {
        // Text that does not parse becomes an empty object, and the patch then holds the start
        // prompt alone.
        auto dictionary = parseJson(*text).value_or(json::object{});
        if (auto* texts = dictionary.if_object()) (*texts)[kStartPromptKey] = kPatchedStartPrompt;
        const auto module = frame::DataLoader::moduleName(kDictionary);
        add(frame::encryptPatch(keys, dumpJson(dictionary)).value_or(""),
            module + "." + std::string(frame::PatchList::kModuleExtension), "");
    }
    if (auto picture = folders.read(kNewPicture, platform::BaseDir::Resource)) {
        // The descriptor names the picture to replace, while the bytes come from another: the
        // content of bg3.jpg is published for bg2.jpg. The descriptor is encrypted, the picture
        // goes in as read.
        const auto descriptor = dumpJson(json::object{{"name", kReplacedPicture}});
        add(*picture, "loginOpening.jpg", frame::urlBase64::encode(frame::encryptPatch(keys, descriptor).value_or("")));
    }
    const json::object list{{"version", settings.GENERALVERSION},
                            {"subversion", kSamplePatchLevel},
                            {"isMust", false},
                            {"res", json::object{{frame::versionText(settings.UPDATERVERSION), entries}}}};
    set.list = dumpJson(list);
    return set;
}

}  // namespace ost::drive
