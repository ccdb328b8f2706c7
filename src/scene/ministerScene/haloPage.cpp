// The Halo tab of the minister info panel, for ministers of a halo group: the group halo, which grows with the
// number of the group's ministers unlocked, and the minister's own halo, raised a level at a time with its item and,
// at its top, broken through for a larger gain per level.

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/ministerBadges.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/ministerScene/ministerComponent.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

using gameUI::gameUi::selfOf;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Distances from the screen's bottom edge: the group halo's row is highest at H - 380, the
// minister's own halo follows at H - 235, and the item and button, the break box or the closing
// text take the lowest place.
constexpr double kRow1 = 380, kRow2 = 235, kBreakRow = 95;
constexpr const char* kPanelPicture = "assets/unpack/image9/image6.png";

modules::MinisterMod& ministers() { return frame::mod<modules::MinisterMod>(); }

// UpgradeRequire is read through the JSON helper into a number that starts at 0. The result is the
// item count that the page compares with what the player holds.
std::int64_t requirement(const modules::TcCounsellorHaloRow& row) {
    std::int64_t n = 0;
    jsondetail::readInteger(row.UpgradeRequire, n);
    return n;
}

/// One halo's row: icon (its details on a tap), name, level against the top and the gain per level.
void haloRow(MinisterInfo& info, const modules::TcCounsellorHaloRow& halo, std::int64_t level, std::int64_t top,
             double y) {
    auto& u = ui();
    auto& page = *info.page;
    auto panel = gameUI::gameUi::createNinePatchImgWithType(
        {.imgPath = kPanelPicture, .cornerWidth = 40, .cornerHeight = 40, .width = 690, .height = 130});
    page.insert(panel.lock());
    panel->x = u.HALF_W(), panel->y = y;
    auto icon = gameUI::ministerUI::haloPicture(Parent(page), halo.CounsellorType, halo.UpgradeType);
    icon->x = 90, icon->y = y;
    // The id and the type are copied for the tap handler, which runs long after this function has
    // returned; capturing the references info or halo would leave it with dangling ones.
    const std::int64_t id = info.ministerId;
    const int typ = int(halo.UpgradeType);
    toolkit::common::touchDelegate({.target = icon, .onRelease = [id, typ](const platform::TouchEvent&) {
                                        auto box = ministerDialog::haloDetailsDialog(
                                            {.ministerId = id, .typ = typ, .isInfo = true});
                                        // The details box goes into the root group and not into
                                        // the page, so it is no child of the tab. The mirroring
                                        // for reversed layouts is applied to the box by itself,
                                        // after it has been inserted.
                                        ui().root()->insert(box.lock());
                                        if (ui().isReverse()) frame::reverseUI::reverseUI(*box, true);
                                    }});
    toolkit::common::createText(Parent(page), halo.SkillName, 150, y - 35, 26, 1010, 1);
    toolkit::common::createText(
        Parent(page),
        trFill("MinisterScene_MiniSterInfo_Halo_TxtLevel", frame::TextArgMap{{"lv", level}, {"maxLv", top}}), 150, y,
        22, 1001, 1);
    // AddPercent is a fraction and the text wants a percentage: 0.05 is shown as 5.
    toolkit::common::createText(
        Parent(page), trFill("MinisterScene_MiniSterInfo_Halo_TxtPercent", frame::TextArg(halo.AddPercent * 100)), 150,
        y + 35, 22, 1006, 1);
}

// Sends the raise (10105) and carries its result into the data first and the panel second. The
// item counts that come with the answer are not used here.
void raiseHalo(MinisterInfo& info) {
    auto self = selfOf(info);
    const std::int64_t id = info.ministerId;
    ministers().action10105(id, {[self, id](std::int64_t haloLv, const std::vector<session::RemainItem>&) {
                                // The new level is stored before the panel is looked at, for two
                                // reasons: it must be kept even if the panel has closed meanwhile,
                                // and the Halo page takes its level from this record when it is
                                // built again.
                                ministers().setMinisterInfo(id, "HaloLv", haloLv);
                                frame::mod<session::MusicMod>().play("common", "minister_lv_up");
                                auto* s = self.get();
                                // A panel that has closed or moved on to another minister is left
                                // alone.
                                if (!s || s->ministerId != id) return;
                                s->updateCard("Attribute");
                                s->selectTab(s->indexOf(kHalo));
                                s->updataRed();
                            }});
}

}  // namespace

// Builds the tab from the current record each time: up to two halo rows, then exactly one of three
// endings in the lowest row, which are the raise button, the break box or the text for a finished
// halo. Without a record the page stays empty.
void buildHaloPage(MinisterInfo& info) {
    auto& u = ui();
    auto& data = frame::mod<session::DataMod>();
    const auto* record = ministers().get_minister_info(info.ministerId);
    if (!record) return;
    const double H = u.SCREEN_H();
    const auto type = record->CounsellorType;
    // UpgradeType 1 is the group halo. Its level is not stored but counted: the first number of
    // the group's amount is the level and the amount of all ministers of that type is the top. A
    // missing row leaves out this part only.
    if (const auto* group = data.findTcRow<modules::TcCounsellorHaloRow>(
            "TcCounsellorHalo", {{"CounsellorType", type}, {"UpgradeType", 1}}))
        haloRow(info, *group, ministers().get_minister_amount(type).first,
                ministers().get_all_type_minister_amount(type), H - kRow1);
    // UpgradeType 2 is the minister's own halo, whose level comes from the record. Without this
    // row there is nothing to raise or break, so the page ends after the group halo.
    const auto* own = data.findTcRow<modules::TcCounsellorHaloRow>("TcCounsellorHalo",
                                                                   {{"CounsellorType", type}, {"UpgradeType", 2}});
    if (!own) return;
    haloRow(info, *own, record->HaloLv, own->MaxLv, H - kRow2);
    auto self = selfOf(info);
    // The test is strict: a halo at 9 of 10 gets the button, one at 10 of 10 goes on to the break
    // below.
    if (record->HaloLv < own->MaxLv) {
        auto& items = frame::mod<modules::ItemMod>();
        // Both numbers are fixed while the page is built and are captured by the button, so text,
        // colour and tap agree with each other. They are renewed when the page is built again, as
        // raiseHalo does after its answer.
        const std::int64_t need = requirement(*own), have = items.getItemCount(own->ItemId);
        auto icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = own->ItemId, .Num = have}),
             .isShowDetail = true});
        info.page->insert(icon.lock());
        icon->xScale = icon->yScale = 0.55, icon->x = 150, icon->y = H - kBreakRow;
        // Holding exactly the needed number is enough: 3 of 3 gives colour 1006, 2 of 3 gives
        // 1008.
        auto counter = toolkit::common::createText(
            Parent(*info.page), trFill("Public_Proportion_Type", frame::TextArgMap{{"have", have}, {"need", need}}),
            210, H - kBreakRow, 24, have >= need ? toolkit::Colour(1006) : toolkit::Colour(1008), 1);
        (void)counter;
        const std::int64_t item = own->ItemId;
        auto up = toolkit::myWidget::newButton({.parent = info.page,
                                                .default_ = toolkit::myWidget::kBtn2,
                                                .x = 580,
                                                .y = H - kBreakRow,
                                                .text = tr("MinisterScene_MiniSterInfo_Halo_BtnUp"),
                                                .onRelease = [self, have, need, item] {
                                                    // With too few items the tap asks the item module
                                                    // about the missing item (10307) and sends no raise.
                                                    auto* s = self.get();
                                                    if (!s) return;
                                                    if (have < need)
                                                        return frame::mod<modules::ItemMod>().action10307(item);
                                                    raiseHalo(*s);
                                                }});
        up->name = "haloUp";
        // Below the top the page ends here, so the raise button and the break box never share the
        // row.
        return;
    }
    // At the top: the break, where the server's tables know it.
    if (!frame::mod<session::CompatibleMod>().getIsCompatible("fiveHaloBreak") &&
        ministers().getCanHaloBreak(info.ministerId) && !ministers().getIsHaloBreakComplete(info.ministerId)) {
        // The callback selects the Halo tab again, which is how the page follows a break. It holds
        // only the panel's handle and does nothing once the panel is gone.
        auto box = ministerDialog::haloBreakDialog(
            {.attrType = std::nullopt, .counsellorId = info.ministerId, .callback = [self] {
                 if (auto* s = self.get()) s->selectTab(s->indexOf(kHalo));
             }});
        // The box's two values are filled here, and update also hides the box when no break is
        // left.
        box->update();
        info.page->insert(box.lock());
        box->x = u.HALF_W(), box->y = H - kBreakRow - 30;
        box->yScale = box->xScale = 0.6;
        return;
    }
    // Reached only at the top level, when "fiveHaloBreak" is reported, the minister cannot break
    // the halo, or all breaks are done.
    toolkit::common::createText(Parent(*info.page), tr("MinisterScene_MiniSterInfo_Halo_TxtTop"), u.HALF_W(),
                                H - kBreakRow, 24, 1006);
}

}  // namespace ost::scene::ministerScene
