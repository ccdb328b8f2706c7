/*
 * Fetches an activity's missing pictures into the folder of its id and version, after deleting
 * that activity's other version folders. `downActyPics` makes one shared `PicsRun` per call, and
 * the callbacks of its downloads report to it through `ended`; the last of them sets off `finish`,
 * which shows the toast and calls the listener. Names are checked before they are used on disk or
 * in a request.
 */
#include "gameUI/gameTools/actyDownTool.hpp"

#include <memory>
#include <regex>

#include "frame/client.hpp"
#include "frame/tools/downloads.hpp"
#include "frame/utils/fileUtils.hpp"
#include "modules/economy/itemMod.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameTools {

namespace {

/// The counts of one call, shared by its downloads.
struct PicsRun {
    DownActyPicsOptions o;
    int fetching = 0, done = 0, succeeded = 0;  ///< downloads started, ended, and ended well

    void finish() const {
        if (!o.notPrompt)
            toolkit::common::prompt(toolkit::ui().langFile(
                succeeded >= fetching ? "Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Sucess"
                                      : "Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Fail"));
        if (o.finishListener) o.finishListener();
    }
    void ended(bool ok) {
        ++done;
        if (ok) ++succeeded;
        // `fetching` no longer counts files found on disk: of 5 names with 2 present it is 3, so
        // the third ending finishes the run.
        if (done == fetching) finish();
    }
};

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Keeps an id or version literal inside the pattern: the dot of "1.2" is escaped, so it
        // does not match "1x2".
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

/// Deletes the folders of the activity's other versions: a run of letters, the id and "_", but not the version.
void deleteOutdated(const frame::FileUtils& files, const std::string& root, const std::string& actyId,
                    const std::string& version) {
    // The letters must stand directly before the id: for id 5, "active5_2" matches and
    // "active15_2" does not. The pattern has to agree with the names that `actyVersionFolder`
    // builds.
    const std::regex ofActivity("[A-Za-z]+" + escaped(actyId) + "_");
    const std::regex ofVersion("[A-Za-z]+" + escaped(actyId) + "_" + escaped(version));
    std::vector<std::string> outdated;
    files.iteratorChildDir(root, [&](const std::string& name, const std::string& path) {
        if (std::regex_search(name, ofActivity) && !std::regex_search(name, ofVersion)) outdated.push_back(path);
    });
    // Deletes after the walk, so that the folder does not change while it is being listed.
    for (const auto& path : outdated) files.deleteAllFile(path, true);
}

}  // namespace

std::string actyVersionFolder(std::string_view actyName, std::string_view actyId, std::string_view version) {
    return std::string(actyName) + "/active" + std::string(actyId) + "_" + std::string(version);
}

bool isSinglePathComponent(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void ActyDownTool::downActyPics(DownActyPicsOptions options) {
    // The callbacks share ownership of the run, so the options and counts outlive this call until
    // the last callback is gone.
    auto run = std::make_shared<PicsRun>(PicsRun{std::move(options)});
    const auto& o = run->o;
    const auto& files = client().files();
    // These three names form the folder path. If one is refused, no folder is made or deleted and
    // every file takes the failing branch below.
    const bool safeFolder =
        isSinglePathComponent(o.actyName) && isSinglePathComponent(o.actyId) && isSinglePathComponent(o.version);
    const std::string folder = actyVersionFolder(o.actyName, o.actyId, o.version);
    const std::string remote = o.cdnUrl.value_or(mod<modules::ItemMod>().getUniversalItemBaseUrl().value_or("")) +
                               "active/active" + o.actyId + "/";
    run->fetching = int(o.resList.size());
    if (safeFolder) {
        files.createDir(o.actyName);
        files.createDir(folder);
        deleteOutdated(files, o.actyName, o.actyId, o.version);
    }
    auto& downloads = mod<frame::Downloads>();
    for (const auto& name : o.resList) {
        const std::string local = folder + "/" + name;
        if (safeFolder && isSinglePathComponent(name) && files.isFileExist(local)) {
            --run->fetching;
            continue;
        }
        if (!safeFolder || !isSinglePathComponent(name)) {
            // A name that would leave the activity's folder is never fetched: it fails on a later frame, as a
            // download does.
            client().scheduler().timer(0, [run] { run->ended(false); }, {.count = 1, .owner = owner()});
            continue;
        }
        downloads.downloadItemPic(remote + name, local, Callback<>([run] { run->ended(false); }, owner()),
                                  Callback<>([run] { run->ended(true); }, owner()));
    }
    // With nothing started no callback would reach `finish`, so the listener is called here, and
    // no toast appears.
    if (run->fetching <= 0 && o.finishListener) o.finishListener();
    if (o.beginListener) o.beginListener();
}

}  // namespace ost::gameUI::gameTools
