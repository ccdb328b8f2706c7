/*
 * Checks and fetches the pictures that a marketing configuration names. picturesOf reduces the
 * configuration to a type, a version and a list of file names, and both public functions start
 * from it, so a configuration it refuses reaches neither the file check nor the downloader.
 */
#include "scene/holidayMarketingActivity/marketingPictures.hpp"

#include <vector>

#include "frame/client.hpp"
#include "gameUI/gameTools/actyDownTool.hpp"
#include "modules/activities/holidayMarketingMod.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::holidayMarketingActivity {

namespace {

constexpr const char* kRoot = "marketing";

struct Pictures {
    std::string type, version;
    std::vector<std::string> files;
};

/// The configuration's folder names and files; nullopt when any of them is not safe to use as a path.
std::optional<Pictures> picturesOf(const json::object& cfg) {
    auto type = wholeNumberText(cfg.if_contains("ActivityType"));
    auto version = wholeNumberText(cfg.if_contains("Version"));
    if (!type || !version) return std::nullopt;
    Pictures out{*type, *version, {}};
    // A configuration without an ImgUrl object is accepted with an empty file list, whereas one
    // bad name inside it refuses the whole configuration.
    if (const auto* v = cfg.if_contains("ImgUrl"); v && v->is_object())
        for (const auto& kv : v->get_object()) {
            const auto* name = kv.value().if_string();
            if (!name || !gameUI::gameTools::isSinglePathComponent(*name)) return std::nullopt;
            out.files.emplace_back(*name);
        }
    return out;
}

}  // namespace

// Gives one spelling for each number, so that the same version leads to the same folder: the text
// "007" and the number 7 both give "7". Negative numbers, fractions and null give nullopt.
std::optional<std::string> wholeNumberText(const json::value* v) {
    if (!v) return std::nullopt;
    if (v->is_int64()) return v->get_int64() >= 0 ? std::optional(std::to_string(v->get_int64())) : std::nullopt;
    if (v->is_uint64()) return std::to_string(v->get_uint64());
    if (const auto* s = v->if_string()) {
        const std::string_view text(*s);
        // Eighteen digits fit in a signed 64-bit integer, so stoll below cannot overflow; the
        // digit check also rules out signs and spaces.
        if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return std::to_string(std::stoll(std::string(text)));
    }
    return std::nullopt;
}

bool checkIconImage(frame::Client& client, std::string_view kind) {
    const auto* cfg = client.mod<modules::HolidayMarketingMod>().getActivityData(kind);
    if (!cfg) return false;
    const auto pictures = picturesOf(*cfg);
    if (!pictures) return false;
    const auto folder = gameUI::gameTools::actyVersionFolder(kRoot, pictures->type, pictures->version);
    // One absent file is enough for false. With no files listed the loop is skipped and the answer
    // is true.
    for (const auto& file : pictures->files)
        if (!client.files().isFileExist(folder + "/" + file)) return false;
    return true;
}

void handleImgData(frame::Client& client, HandleImgOptions options) {
    const auto pictures = picturesOf(options.data);
    if (!pictures) {
        if (!options.notPrompt)
            toolkit::common::prompt(
                toolkit::ui().langFile("Modules_UniversalActiviesMod_HandlePicData_Prompt_Txt_Fail"));
        // The listener is called on refusal too, so a caller waiting for the end is not left
        // hanging; notPrompt silences the message alone.
        if (options.finishListener) options.finishListener();
        return;
    }
    client.mod<gameUI::gameTools::ActyDownTool>().downActyPics({.actyName = kRoot,
                                                                .actyId = pictures->type,
                                                                .version = pictures->version,
                                                                .resList = pictures->files,
                                                                .notPrompt = options.notPrompt,
                                                                .finishListener = std::move(options.finishListener)});
}

}  // namespace ost::scene::holidayMarketingActivity
