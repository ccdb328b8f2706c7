// The Beauty tab of the minister info panel, for a minister whom an unlocked beauty's skills strengthen: her skill
// slots with their levels, what the next level costs in her experience, and the button that raises a slot.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The rows are offsets from the screen's bottom edge, since the page places everything at H minus
// the row. A larger y lies lower, so slots run downwards: the third slot (index 2) sits at H - 370
// + 2 * 58 = H - 254.
constexpr double kHeadingRow = 430, kFirstSlotRow = 370, kSlotPitch = 58, kSlotX = 50, kButtonX = 670;

modules::WivesMod& wives() { return frame::mod<modules::WivesMod>(); }

/// The experience that raising slot `slot` from `level` costs; nullopt at the top level.
std::optional<std::int64_t> nextCost(int slot, std::int64_t level) {
    // Each table row is keyed by the level it leads to, so the price of going from 3 to 4 stands
    // in the row with SkillLv 4. At the top level that row does not exist, and the missing row is
    // what the page reads as "no further raise".
    const auto* row = frame::mod<session::DataMod>().findTcRow<modules::TcBeautySkillsUpgradeRow>(
        "TcBeautySkillsUpgrade", {{"SkillLv", level + 1}});
    return row ? std::optional(row->cost(slot)) : std::nullopt;
}

// Sends the raise (10403) and redraws only after the answer. The level texts and the costs held by
// the buttons are fixed when the page is built, so the handler selects the Beauty tab again
// instead of patching single texts.
void raise(MinisterInfo& info, std::int64_t beautyId, int slot) {
    auto self = selfOf(info);
    const std::int64_t ministerId = info.ministerId;
    wives().action10403(beautyId, slot, {[self, ministerId] {
                            frame::mod<session::MusicMod>().play("common", "minister_lv_up");
                            auto* s = self.get();
                            // The answer comes later: by then the panel may be gone or show
                            // another minister. The sound plays in either case, but the panel is
                            // touched only if it still shows the minister the raise was asked for.
                            if (!s || s->ministerId != ministerId) return;
                            s->updateCard("Attribute");
                            s->selectTab(s->indexOf(kBeauty));
                            s->updataRed();
                        }});
}

}  // namespace

// Searches the unlocked beauties in the order the module gives them and returns the first whose
// setting row names this minister as CounsellorId. Empty records and beauties without a setting
// row are passed over; nullopt means that no unlocked beauty is linked to the minister.
std::optional<std::int64_t> linkedBeauty(std::int64_t ministerId) {
    for (const auto* record : wives().get_wives_unlock())
        if (const auto* row = record ? wives().get_wives_setting(record->BeautyId) : nullptr;
            row && row->CounsellorId == ministerId)
            return record->BeautyId;
    return std::nullopt;
}

void buildBeautyPage(MinisterInfo& info) {
    auto& u = ui();
    auto& page = *info.page;
    const double H = u.SCREEN_H();
    const auto beautyId = linkedBeauty(info.ministerId);
    const auto* record = beautyId ? wives().get_wives_info(*beautyId) : nullptr;
    const auto* row = beautyId ? wives().get_wives_setting(*beautyId) : nullptr;
    // Both pointers stay null when no beauty is linked, so this one test covers that case as well
    // as a missing record or row. Everything below, the use of *beautyId included, relies on it.
    if (!record || !row) return;
    toolkit::common::createText(Parent(page),
                                trFill("MinisterScene_MiniSterInfo_Beauty_TxtTitle", frame::TextArg(row->Name)), kSlotX,
                                H - kHeadingRow, 26, 1010, 1);
    toolkit::common::createText(
        Parent(page), trFill("MinisterScene_MiniSterInfo_Beauty_TxtExp", frame::TextArg(record->BeautyExp.value_or(0))),
        u.SCREEN_W() - 40, H - kHeadingRow, 24, 1006, 2);
    // The list is copied, and a record without skills counts as an empty list: the page then shows
    // its two headings and no slot.
    const auto slots = record->Skills.value_or(std::vector<modules::BeautySkill>{});
    auto self = selfOf(info);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A skipped entry still uses up its index, so the later slots keep their number and their
        // row. With entry 1 empty, entry 2 is still slot 3 and a gap stays at H - 312.
        if (slots[i].empty()) continue;
        const int slot = int(i) + 1;
        const double y = H - kFirstSlotRow + kSlotPitch * double(i);
        const auto* skill = wives().get_skill_setting(slots[i][0]);
        // The first part of a slot's entry is the skill id used just above; the level is read
        // through the record by the slot number, which starts at 1 and not at 0 like the index.
        const std::int64_t level = record->skillPart(slot, 1);
        toolkit::common::createText(Parent(page), skill ? skill->Name : "", kSlotX, y, 24, 1010, 1);
        // A level of zero or less is a locked slot: it shows the intimacy it requires, or 0 when
        // the skill has no setting row, and gets neither cost nor button.
        if (level <= 0) {
            toolkit::common::createText(Parent(page),
                                        trFill("MinisterScene_MiniSterInfo_Beauty_TxtLocked",
                                               frame::TextArg(skill ? skill->IntimacyRequire : 0)),
                                        kSlotX + 200, y, 22, 1012, 1);
            continue;
        }
        const auto cost = nextCost(slot, level);
        // The line turns to colour 1008 only when the cost exceeds the experience held. With 500
        // held, a cost of 500 keeps colour 1001 and 501 changes it; at the top level there is no
        // cost, so the colour is 1001 too.
        toolkit::common::createText(
            Parent(page),
            cost ? trFill("MinisterScene_MiniSterInfo_Beauty_TxtLevel",
                          frame::TextArgMap{{"lv", level}, {"need", *cost}})
                 : trFill("MinisterScene_MinisterDialog_CreateBookUpGrade_UpdateInfo_TxtLv",
                          frame::TextArg(tr("Public_Max"))),
            kSlotX + 190, y, 20,
            cost && *cost > record->BeautyExp.value_or(0) ? toolkit::Colour(1008) : toolkit::Colour(1001), 1);
        if (!cost) continue;
        const std::int64_t need = *cost, id = *beautyId;
        auto up = toolkit::myWidget::newButton({.parent = info.page,
                                                .default_ = toolkit::myWidget::kBtn2,
                                                .x = kButtonX,
                                                .y = y,
                                                .defaultScale = 0.6,
                                                .text = tr("MinisterScene_MiniSterInfo_Beauty_BtnUp"),
                                                .onRelease = [self, id, slot, need] {
                                                    // The experience is read afresh on each tap, because
                                                    // it may have changed since the page was drawn,
                                                    // while the cost is the one worked out at build
                                                    // time. A button is therefore made even for a slot
                                                    // that is too dear now, and the tap answers with the
                                                    // prompt.
                                                    auto* s = self.get();
                                                    const auto* b = wives().get_wives_info(id);
                                                    if (!s || !b) return;
                                                    if (b->BeautyExp.value_or(0) < need) {
                                                        toolkit::common::prompt(
                                                            tr("MinisterScene_MiniSterInfo_Beauty_Prompt_NoExp"));
                                                        return;
                                                    }
                                                    raise(*s, id, slot);
                                                }});
        // The name carries the slot number from 1, so the first slot's button is "beautyUp1".
        up->name = "beautyUp" + std::to_string(slot);
    }
}

}  // namespace ost::scene::ministerScene
