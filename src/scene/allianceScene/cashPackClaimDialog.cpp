#include "scene/allianceScene/cashPackClaimDialog.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/controls/scroll_view.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene::cashPackClaimDialog {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kButtonPicture = "assets/unpack/chat/cash_pack_btn.png";

constexpr double kCardHalfHeight = ListBoard::kRowHeight / 2;
constexpr double kStripBottomGap = 40;
constexpr double kPagerFromBottom = 120, kPagerButtonFromCentre = 220, kPagerTextSize = 28;
constexpr double kTurnMs = 300;
constexpr int kPagerTextColour = 1001;

/// The dialog's state: which card stands in view, and the strip that holds the cards.
struct ClaimState {
    ClaimDialogOptions options;
    bool asked = false;
    std::size_t current = 0;  ///< the card in view, from 1; 0 before the first layout
    Ref<platform::ScrollView> strip;
    Ref<platform::Text> page;  ///< "2 / 5" under the strip
};

std::string pageText(std::size_t current, std::size_t n) {
    return toolkit::langFill("AllianceCashPack_Txt_Page", {{"index", std::int64_t(current)}, {"num", std::int64_t(n)}});
}

std::vector<IconItem> awardsOf(const json::value& award) {
    std::vector<IconItem> out;
    for (const auto& p : modules::readAwardPairs(award)) out.push_back(IconItem::fromAward(p));
    return out;
}

std::size_t packCount() {
    const auto& packs = alliance().getPackCfg();
    return packs ? packs->size() : 0;
}

/// The card that stands in view when the strip opens: with three packs or more the second, the first one screen
/// to its left.
std::size_t firstCard() { return alliance().getInitPackNum() >= 3 ? 2 : 1; }

/// With three packs or more the first card stands one screen left of the strip's start; the cards' group is moved
/// one screen right inside the scroll content so that it can be reached.
double contentShift() { return alliance().getInitPackNum() >= 3 ? ui().SCREEN_W() : 0; }

/// A card that cannot be claimed yet is marked once the player has seen it, so that the move after a claim passes
/// it by.
void markSeen(std::size_t i) {
    const auto& packs = alliance().getPackCfg();
    if (packs && i >= 1 && i <= packs->size() && (*packs)[i - 1].Status == "CANNOT_CLAIM")
        alliance().setSliderCfg(i, 1);
}

void turnTo(const std::shared_ptr<ClaimState>& s, std::size_t i, double ms);

ListRow cardOf(const modules::alliance::ClaimPack& pack, const Ref<ListBoard>& self,
               const std::shared_ptr<ClaimState>& s, std::size_t place) {
    ListRow r{.picture = kPackPicture,
              .title = toolkit::langFill("AllianceCashPack_Row_Title", {{"name", pack.Nickname}}),
              .text = text("AllianceCashPack_Row_Text"),
              .awards = awardsOf(pack.Award)};
    if (pack.Status == "CLAIMED") {
        r.state = text("AllianceCashPack_Txt_Claimed");
        return r;
    }
    r.buttonText = text(pack.Status == "NORMAL" ? "AllianceCashPack_Btn_Claim" : "AllianceCashPack_Txt_CannotClaim");
    r.buttonGray = pack.Status != "NORMAL";
    r.onButton = [giftId = pack.GiftId, self, s, place] {
        alliance().action11646(giftId,
                               {[self, s, place](const json::value&) {
                                    // The strip moves on to the next pack that waits, if any.
                                    if (auto next = alliance().getNextAvailableIndex(place)) s->current = *next;
                                    if (auto* b = self.get()) b->showClaimed();
                                },
                                self->owner()},
                               {[self](const std::string&) {
                                    toast(text("AllianceCashPack_Prompt_Failed"));
                                    refresh(self);
                                },
                                self->owner()});
    };
    return r;
}

void addPager(Group& header, const std::shared_ptr<ClaimState>& s, double height) {
    const auto n = packCount();
    if (n < 2) return;
    const double y = height - kPagerFromBottom;
    s->page = toolkit::common::createText(platform::Parent(header), pageText(s->current, n), ui().HALF_W(), y,
                                          kPagerTextSize, kPagerTextColour);
    const auto step = [s](int by) {
        const auto to = std::int64_t(s->current) + by;
        if (to >= 1 && to <= std::int64_t(packCount())) turnTo(s, std::size_t(to), kTurnMs);
    };
    const struct {
        const char* label;
        double dx;
        int by;
    } buttons[] = {{"AllianceCashPack_Btn_Previous", -kPagerButtonFromCentre, -1},
                   {"AllianceCashPack_Btn_Next", kPagerButtonFromCentre, 1}};
    for (const auto& b : buttons)
        toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(header.shared_from_this())),
                                      .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
                                      .x = ui().HALF_W() + b.dx,
                                      .y = y,
                                      .text = text(b.label),
                                      .fontSize = 26,
                                      .onRelease = [step, by = b.by] { step(by); }});
}

/// The cards on a strip one screen wide per card, laid out by `getPackXY`, the pager below them.
void buildStrip(ListBoard& board, Group& header, const std::shared_ptr<ClaimState>& s) {
    // Outside an alliance (the catalogue's sample) there is nothing to ask.
    if (!s->asked && alliance().getAllianceData().inAlliance()) {
        s->asked = true;
        alliance().setSliderCfg(std::nullopt);
        alliance().action11645({[self = board.self()] { refresh(self); }, board.owner()});
    }
    const auto& packs = alliance().getPackCfg();
    const auto n = packCount();
    const double height = ui().SCREEN_H() - header.y - kStripBottomGap;
    if (n == 0) {
        toolkit::common::createText(platform::Parent(header), text("AllianceCashPack_Txt_Empty"), ui().HALF_W(),
                                    height / 2, 30, 1010);
        return;
    }
    if (s->current < 1 || s->current > n) s->current = firstCard();
    auto strip = platform::create<platform::ScrollView>(
        header, platform::ScrollViewOptions{.width = ui().SCREEN_W(),
                                            .height = height,
                                            .scrollWidth = double(n) * ui().SCREEN_W(),
                                            .verticalScrollDisabled = true,
                                            .isBounceEnabled = false,
                                            .hideBackground = true,
                                            .hideScrollBar = true,
                                            .listener = [s](const platform::ScrollEvent& e) {
                                                if (e.phase != platform::ScrollPhase::Ended || !s->strip) return;
                                                // A drag ends on the nearest whole card.
                                                const double at = -s->strip->getContentPosition().x / ui().SCREEN_W();
                                                const auto last = std::int64_t(packCount());
                                                const auto i = std::clamp<std::int64_t>(std::llround(at) + 1, 1, last);
                                                turnTo(s, std::size_t(i), kTurnMs);
                                            }});
    s->strip = strip;
    auto cards = platform::create<Group>(platform::Parent(*strip));
    strip->insert(cards.lock());
    cards->x = contentShift();
    auto self = board.self();
    for (std::size_t i = 1; i <= n; ++i) {
        const auto [x, y] = alliance().getPackXY(i, ui().SCREEN_W());
        auto card = gameUI::gameUi::newListRow(cardOf((*packs)[i - 1], self, s, i), *strip);
        cards->insert(card.lock());
        card->x = x - ui().HALF_W();
        card->y = y - kCardHalfHeight;
    }
    turnTo(s, s->current, 0);
    addPager(header, s, height);
}

void turnTo(const std::shared_ptr<ClaimState>& s, std::size_t i, double ms) {
    auto* strip = s->strip.get();
    if (!strip) return;
    s->current = i;
    markSeen(i);
    // Card i stands on the strip's page i: the content stands one screen further left for each card before it.
    strip->scrollToPosition({.x = -double(i - 1) * ui().SCREEN_W(), .time = ms});
    if (auto* page = s->page.get()) page->setText(pageText(i, packCount()));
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
    auto board =
        gameUI::gameUi::newListBoard({.title = text("AllianceCashPack_Title"),
                                      .rows = [](ListBoard&, int) { return std::vector<ListRow>{}; },
                                      .header = [s](ListBoard& b, Group& header, int) { buildStrip(b, header, s); },
                                      // The strip takes the whole board below the title.
                                      .headerHeight = ui().SCREEN_H(),
                                      .onClose =
                                          [s] {
                                              if (s->options.closeListener) s->options.closeListener();
                                          }});
    board->name = kClaimDialogName;
    if (auto* parent = s->options.parent.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

}  // namespace ost::scene::allianceScene::cashPackClaimDialog
