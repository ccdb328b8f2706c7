#include "scene/allianceScene/cashPackClaimDialog.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene::cashPackClaimDialog {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kButtonPicture = "assets/unpack/chat/cash_pack_btn.png";

struct ClaimState {
    ClaimDialogOptions options;
    bool asked = false;
};

std::vector<IconItem> awardsOf(const json::object& raw) {
    std::vector<IconItem> out;
    if (const auto* award = raw.if_contains("Award"))
        for (const auto& p : modules::readAwardPairs(*award)) out.push_back(IconItem::fromAward(p));
    return out;
}

std::vector<ListRow> rowsOf(ListBoard& board, const std::shared_ptr<ClaimState>& s) {
    auto self = board.self();
    // Outside an alliance (the catalogue's sample) there is nothing to ask.
    if (!s->asked && alliance().getAllianceData().inAlliance()) {
        s->asked = true;
        alliance().action11645({[self] { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    const auto& packs = alliance().getPackCfg();
    if (!packs) return rows;
    for (const auto& pack : *packs) {
        ListRow r{
            .picture = kPackPicture,
            .title = toolkit::langFill("AllianceCashPack_Row_Title", {{"name", fields::textOf(pack.raw, "Nickname")}}),
            .text = text("AllianceCashPack_Row_Text"),
            .awards = awardsOf(pack.raw)};
        if (pack.Status == "CLAIMED") {
            r.state = text("AllianceCashPack_Txt_Claimed");
        } else {
            r.buttonText = text("AllianceCashPack_Btn_Claim");
            r.buttonGray = pack.Status != "NORMAL";
            r.onButton = [giftId = pack.GiftId, self] {
                alliance().action11646(giftId,
                                       {[self](const json::value&) {
                                            if (auto* b = self.get()) b->showClaimed();
                                        },
                                        self->owner()},
                                       {[self](const std::string&) {
                                            toast(text("AllianceCashPack_Prompt_Failed"));
                                            refresh(self);
                                        },
                                        self->owner()});
            };
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace

void ClaimButton::update() const {
    if (auto* b = button_.get()) b->isVisible = alliance().getIsShowPack().value_or(false);
}

ClaimButton newCliamButton(ClaimButtonOptions options) {
    // The button's handler keeps the options and a weak handle on the button itself.
    struct Shared {
        ClaimButtonOptions options;
        ClaimButton claim;
    };
    auto shared = std::make_shared<Shared>(Shared{.options = std::move(options)});
    const auto& o = shared->options;
    auto button = toolkit::myWidget::newButton(
        {.parent = o.parent, .default_ = kButtonPicture, .x = o.x, .y = o.y, .onRelease = [shared] {
             if (shared->options.setInputVisible) shared->options.setInputVisible(false);
             // A claim changes whether packs still wait: the button follows once the board is closed.
             openClaimDialog({.parent = shared->options.parent, .closeListener = [shared] {
                                  if (shared->options.setInputVisible) shared->options.setInputVisible(true);
                                  shared->claim.update();
                              }});
         }});
    shared->claim = ClaimButton{Ref<platform::Object>(button)};
    shared->claim.update();
    return shared->claim;
}

Ref<ListBoard> openClaimDialog(ClaimDialogOptions options) {
    auto s = std::make_shared<ClaimState>();
    s->options = std::move(options);
    auto board = gameUI::gameUi::newListBoard({.title = text("AllianceCashPack_Title"),
                                               .rows = [s](ListBoard& b, int) { return rowsOf(b, s); },
                                               .emptyText = text("AllianceCashPack_Txt_Empty"),
                                               .onClose =
                                                   [s] {
                                                       if (s->options.closeListener) s->options.closeListener();
                                                   }});
    board->name = kClaimDialogName;
    if (auto* parent = s->options.parent.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

}  // namespace ost::scene::allianceScene::cashPackClaimDialog
