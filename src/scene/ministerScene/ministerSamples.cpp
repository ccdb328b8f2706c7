// The catalogue's samples of the minister screens: each builds its screen or pop-up with the player's own ministers.

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "modules/court/ministerMod.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "scene/ministerScene/ministerScene.hpp"
#include "scene/ministerScene/ministerUnlockAnimation.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using platform::Group;
using platform::Ref;

namespace {

// `kHaloMinister` serves both the halo tab and the halo break dialog, so another id here must suit
// both samples.
constexpr std::int64_t kSampleMinister = 1, kHaloMinister = 11, kSpecialMinister = 52;
constexpr std::int64_t kSampleBook = 501;

/// The sample's screen, mirrored as a screen is for right-to-left languages.
Ref<Group> holder(Group& screen) {
    if (toolkit::ui().isReverse()) frame::reverseUI::reverseUI(screen);
    // The handle refers to the screen itself, not to a new group, so whatever is inserted goes
    // directly into the sample's screen.
    return gameUI::gameUi::selfOf(screen);
}

// `tab` is a page id. No cards, list or close listener are passed, so card updates do nothing here
// and closing just removes the panel.
void infoOn(Group& screen, std::int64_t id, int tab) {
    holder(screen)->insert(newInfo({.counsellorId = id, .defaultTab = tab}).lock());
}

void info(Group& screen) { infoOn(screen, kSampleMinister, kDetail); }
void culture(Group& screen) { infoOn(screen, kSampleMinister, kCulture); }
void aword(Group& screen) { infoOn(screen, kSampleMinister, kAword); }
// Shows the halo page only if the minister's `CounsellorType` is above 1; otherwise the panel
// falls back to Detail.
void halo(Group& screen) { infoOn(screen, kHaloMinister, kHalo); }
// Depends on the player's progress: without an unlocked beauty linked to this minister, the Detail
// page appears instead.
void beauty(Group& screen) { infoOn(screen, kSampleMinister, kBeauty); }

void attrDetail(Group& screen) {
    ministerDialog::createAttrDetailDialog(
        {.parent = holder(screen), .id = kSampleMinister, .posY = toolkit::ui().HALF_H() + 420});
}
// Same dialog and position as `attrDetail`, with only `typ` set to 2.
void attrDetailCompact(Group& screen) {
    ministerDialog::createAttrDetailDialog(
        {.parent = holder(screen), .id = kSampleMinister, .typ = 2, .posY = toolkit::ui().HALF_H() + 420});
}
void skillDetail(Group& screen) {
    ministerDialog::createSkillDetailDialog(
        {.parent = holder(screen), .id = kSampleMinister, .posY = toolkit::ui().HALF_H() + 155});
}
void haloDetails(Group& screen) {
    holder(screen)->insert(
        ministerDialog::haloDetailsDialog({.ministerId = kSpecialMinister, .typ = 2, .isInfo = true}).lock());
}
void promotKnight(Group& screen) {
    // The dialog may come back empty, and then the screen stays as it is. No `callBack` is given,
    // so the panel's follow-up steps do not run here.
    if (auto d = ministerDialog::createPromotKnight({.parent = holder(screen), .id = kSampleMinister}))
        holder(screen)->insert(d.lock());
}
void promotSuccess(Group& screen) {
    ministerDialog::createPromotSuccess({.parent = holder(screen), .id = kSampleMinister});
}
void bookUpGrade(Group& screen) {
    const auto* r = frame::mod<modules::MinisterMod>().get_minister_info(kSampleMinister);
    // Takes the first book of the first talent group. Both levels are checked for emptiness before
    // indexing, and a missing record or an empty list falls back to 501.
    const std::int64_t book = r && !r->Talent.empty() && !r->Talent[0].empty() ? r->Talent[0][0] : kSampleBook;
    holder(screen)->insert(
        ministerDialog::createBookUpGrade({.id = kSampleMinister, .parent = holder(screen), .aptiId = book}).lock());
}
void haloBreak(Group& screen) {
    auto box = ministerDialog::haloBreakDialog({.counsellorId = kHaloMinister});
    // The box is filled and made visible before it is inserted, then centred on the screen.
    box->update();
    box->isVisible = true;
    holder(screen)->insert(box.lock());
    box->x = toolkit::ui().HALF_W(), box->y = toolkit::ui().HALF_H();
}
void shortItem(Group& screen) { ministerDialog::showShortItemDialog({.parent = holder(screen), .itemId = 583}); }
void unlockShow(Group& screen) {
    // The animation takes a list of ids; here it holds just minister 2.
    auto show = frame::mod<MinisterUnlockShow>().unLockMinisterAnimation(std::vector<std::int64_t>{2});
    if (show) screen.insert(show.lock());
}

}  // namespace

// Pairs each catalogue name with the function that fills its screen; a new sample needs both a
// function above and a row here.
const std::vector<Sample>& samples() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Sample> list{
        {MinisterInfo::kName, info},
        {"scene.ministerScene.ministerInfo.culture", culture},
        {"scene.ministerScene.ministerInfo.aword", aword},
        {"scene.ministerScene.ministerInfo.halo", halo},
        {"scene.ministerScene.ministerInfo.beauty", beauty},
        {"scene.ministerScene.ministerDialog.attrDetail", attrDetail},
        {"scene.ministerScene.ministerDialog.attrDetailCompact", attrDetailCompact},
        {"scene.ministerScene.ministerDialog.skillDetail", skillDetail},
        {"scene.ministerScene.ministerDialog.haloDetails", haloDetails},
        {"scene.ministerScene.ministerDialog.promotKnight", promotKnight},
        {"scene.ministerScene.ministerDialog.promotSuccess", promotSuccess},
        {"scene.ministerScene.ministerDialog.bookUpGrade", bookUpGrade},
        {"scene.ministerScene.ministerDialog.haloBreak", haloBreak},
        {"scene.ministerScene.ministerDialog.shortItem", shortItem},
        {"scene.ministerScene.ministerUnlockAnimation", unlockShow},
    };
    return list;
}

}  // namespace ost::scene::ministerScene
