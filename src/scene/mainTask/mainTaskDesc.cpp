// The description of a main task: the type's text with its requirement and subject filled in.

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

namespace {

using toolkit::ui;

// Values of MainTaskType that need special treatment. A type that is not listed here shows both
// its subject and its requirement as plain digits.
constexpr std::int64_t kRoleLevel = 1, kMinisterLevel = 2, kPeerage = 4, kItemUses = 5, kStage = 9, kSpent = 40;
// Swapped in by replaceAll as bare text; it does not go through sharpReplace as the other
// placeholders do.
constexpr std::string_view kSubject = "spec_num";

// Read only when the language is Russian; the field names double as the keys that JSON_FIELDS
// maps.
struct ItemRuRow {
    std::string Name;
    std::int64_t ItemId = 0;
};
JSON_FIELDS(ItemRuRow, Name, ItemId)

session::DataMod& data() { return frame::mod<session::DataMod>(); }

// Russian names come from their own table, and an id without a row there is shown as digits: the
// lookup does not fall back to ItemMod's name.
std::string itemName(std::int64_t id) {
    if (ui().langCode() == "ru") {
        const auto* row = data().findTcRow<ItemRuRow>("TcItemRu", {{"ItemId", id}});
        return row ? row->Name : std::to_string(id);
    }
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
    return cfg ? cfg->Name : std::to_string(id);
}

// The subject's value; a minister, peerage or item without a row leaves the raw number.
std::string subjectOf(const modules::TcMainTaskRow& task) {
    const std::int64_t spec = task.SpecNum;
    switch (task.MainTaskType) {
        case kMinisterLevel: {
            const auto* row = data().findTcRow<modules::TcCounsellorRow>("TcCounsellor", {{"CounsellorId", spec}});
            return row ? row->Name : std::to_string(spec);
        }
        case kPeerage: {
            const auto* row =
                data().findTcRow<modules::TcPeeragesUpgradeRow>("TcPeeragesUpgrade", {{"Peerages", spec}});
            return row ? row->Describe : std::to_string(spec);
        }
        case kItemUses:
        case kSpent:
            return itemName(spec);
        default:
            return std::to_string(spec);
    }
}

// For a role-level task the number stands for an office, so the player reads the office's name;
// elsewhere 20 is simply "20".
std::string requirementOf(const modules::TcMainTaskRow& task) {
    if (task.MainTaskType == kRoleLevel) return frame::mod<session::RoleMod>().getOffice(task.RequireNum);
    return std::to_string(task.RequireNum);
}

std::string fill(std::string_view text, const frame::TextArgs& args) {
    return frame::sharpReplace(text, args, ui().langCode(), &ui().client().log());
}

// Type 9: the stage's chapter as a numbered title and its section (the boss for section 0).
std::string fillStage(const std::string& text, std::int64_t requireNum) {
    auto& stage = frame::mod<modules::StageMod>();
    // One number carries both chapter and section. If the chapter has no row, its name is left
    // empty but the title still gets its number.
    const auto [chapter, section] = modules::StageMod::getChapterFestival(requireNum);
    const auto* chapterRow = stage.getChapterData(chapter);
    const std::string chapterName = numberedTitle(chapter, chapterRow ? chapterRow->Name : "");
    std::string sectionName;
    if (section == 0) {
        sectionName = chapterRow ? chapterRow->BossName : "";
    } else if (const auto* row = stage.getScetionData(chapter, section)) {
        // A section without a row leaves the name empty, so the placeholder is still filled, with
        // nothing.
        sectionName = row->Name;
    }
    return fill(text, frame::TextArgMap{{"chaName", chapterName}, {"secName", sectionName}});
}

// The search resumes behind the inserted text, so a value that itself contains `what` is not
// replaced again. With "7" for "spec_num", "spec_num/spec_num" matches at 0, resumes at 1, matches
// at 2 and ends as "7/7". `what` must not be empty, because an empty string matches at every
// position and the loop would not end.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string replaceDesc(const modules::TcMainTaskTypeNameRow& type, const modules::TcMainTaskRow& task) {
    std::string text = type.describe;
    if (task.MainTaskType == kStage) text = fillStage(text, task.RequireNum);
    if (text.find("requireNum") != std::string::npos) text = fill(type.describe, frame::TextArg(requirementOf(task)));
    // Done last, on the text as filled so far; a description without the word passes through
    // unchanged.
    replaceAll(text, kSubject, subjectOf(task));
    return text;
}

}  // namespace ost::scene::placeMap::mainTaskDialog
