/*
 * Fills the festival's award board with two ticket rows and a ranks row, and handles what their
 * buttons open. A ticket button asks for the bought counts and then opens the buy list of kind
 * `kTicketShop`, whose offers and purchase `defineTicketShop` registers. The ranks button asks for
 * two lists, turns each answer into a tab and hands both to the award panel, which can ask for the
 * other two. Answers arrive later, so `openTicketShop` and `openRanks` look the board up again
 * before they build on it.
 */
#include "scene/ramadanScene/ramadanAwards.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/activityPanels/drawAwardPersonal.hpp"
#include "gameUI/popups/buyItemPop1.hpp"
#include "gameUI/registries/buyListKinds.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/ramadanScene/ramadanParts.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ramadanScene {

using gameUI::BuyOffer;
using gameUI::activityUi::AwardRankTab;
using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::RamadanMod;
using platform::Ref;
using toolkit::langFill;

namespace {

/// The buy list's own choice of ticket: 1 the first ticket, any other value the second.
constexpr struct { std::int64_t typ2, itemId; } kTickets[] = {{1, 20122}, {2, 20123}};
/// The rank types of the four lists, in the panel's order: the raise score of players and alliances, then the
/// popularity score of players and alliances; each list's red point.
constexpr const char* kRankRedKeys[] = {"RamadanRaise", "RamadanAllianceRaise", "RamadanPop", "RamadanAlliancePop"};

std::int64_t ticketOf(std::int64_t typ2) { return typ2 == 1 ? kTickets[0].itemId : kTickets[1].itemId; }

/// The count of `itemId` in a buy record's `HasBuyItem` list; 0 when absent.
std::int64_t boughtOf(const json::value& data, std::int64_t itemId) {
    // An answer that is not an object, or has no such list, counts as nothing bought, which leaves
    // the full limit on offer.
    const auto* o = data.if_object();
    const auto* list = o ? o->if_contains("HasBuyItem") : nullptr;
    return list ? RamadanMod::getItemNumByItemList(*list, itemId).value_or(0) : 0;
}

std::vector<BuyOffer> ticketOffers(std::int64_t typ2, const json::value& data) {
    const std::int64_t ticket = ticketOf(typ2);
    std::vector<BuyOffer> out;
    for (const auto& r : frame::mod<session::DataMod>().getTcData<modules::RamadanTicketCfg>("TcRamadanTicketsCfg")) {
        if (r.TicketId != ticket) continue;
        // A price type of -1 passes on -1 as the count instead of a remainder; otherwise a limit
        // of 5 with 2 bought leaves 3.
        out.push_back({.ItemId = ticket,
                       .UpperLimit = r.BuyLimit,
                       .Price = {r.BuyType, r.ConsumeNum},
                       .LimitCount = r.BuyType == -1 ? -1 : r.BuyLimit - boughtOf(data, ticket)});
    }
    return out;
}

modules::ActivityMod::ActRef festivalRef() {
    // Without server data the id is sent as a JSON null, while the type is still filled in.
    const auto* id = ram().getActServerData("ActivityId");
    return {.ActivityId = id ? *id : json::value(nullptr), .ActivityType = RamadanMod::kKind};
}

/// Asks for the bought counts, then opens the list of one ticket over the board.
void openTicketShop(const Ref<ListBoard>& self, std::int64_t typ2) {
    frame::mod<modules::ActivityMod>().action17501(
        festivalRef(), {[self, typ2](const json::value& answer) {
                            auto* b = self.get();
                            if (!b) return;
                            // `typ2` and the answer match the two parameters of `ticketOffers`,
                            // which needs the bought counts to work out what is left; that is why
                            // the list opens only after the answer.
                            gameUI::buyUI::buyItemPop1(
                                {.typ = kTicketShop,
                                 .typ2 = typ2,
                                 .data = answer,
                                 .parent = Ref<platform::Group>(self),
                                 .buySuccessListener = [self](std::int64_t, const json::value&) { refresh(self); }});
                        },
                        self->owner()});
}

// The rank awards. A list's answer of 18717: `RankList` (rows {Name, Score, RId}), `SelfRankData` {Ranking, Name,
// Score} and `HasGetAward`; its tiers are the festival configuration's `RankAwardCfg` entries of its rank type.

AwardRankTab rankTab(std::int64_t rankType, const json::value& answer) {
    // Missing parts of the answer fall back on this one empty object. It is static, so `o` and
    // `self` can stay plain references, and lookups in it simply find nothing.
    static const json::object kEmpty;
    const auto* a = answer.if_object();
    const auto& o = a ? *a : kEmpty;
    const auto* selfV = o.if_contains("SelfRankData");
    const auto& self = selfV && selfV->is_object() ? selfV->get_object() : kEmpty;
    const auto* cfg = ram().getActServerData("ActivityCfg");
    const auto* cfgO = cfg ? cfg->if_object() : nullptr;
    const auto* tiers = cfgO ? cfgO->if_contains("RankAwardCfg") : nullptr;
    // The tiers are picked by rank type; if the configuration has none, a null value is passed on
    // in their place.
    AwardRankTab tab{.awardList = RamadanMod::getRankAwardCfg(rankType, tiers ? *tiers : json::value()),
                     .myRank = num(self, "Ranking"),
                     .myScore = num(self, "Score"),
                     .isAwardTime = ram().judgeActState() == modules::kActAward,
                     .hasGetAward = num(o, "HasGetAward") != 0,
                     .tVariable = {{"RankTypeId", rankType}}};
    if (const auto* rows = o.if_contains("RankList"); rows && rows->is_array()) tab.rankList = rows->get_array();
    const auto* name = self.if_contains("Name");
    // Rank types 0 and 2 are the player lists, so an absent or empty name falls back to the
    // player's nickname there; for the alliance lists, 1 and 3, it stays empty.
    tab.myName = name && name->is_string() && !name->get_string().empty()
                     ? std::string(name->get_string())
                     : (rankType % 2 == 0 ? frame::mod<session::RoleMod>().getNickName() : std::string());
    return tab;
}

/// Asks for the two lists of rank types `first` and `first + 1`, one after the other.
void askLists(Owner owner, std::int64_t first, std::function<void(std::vector<AwardRankTab>)> done) {
    // The second request is sent only from the first one's answer, so `done` gets both tabs at
    // once and in order: `first` = 2 gives types 2 and 3. The inner callback keeps its own copy of
    // the first answer, which is only a reference here.
    ram().action18717(first, {[owner, first, done](const json::value& one) {
                                  ram().action18717(first + 1,
                                                    {[first, done, one](const json::value& two) {
                                                         done({rankTab(first, one), rankTab(first + 1, two)});
                                                     },
                                                     owner});
                              },
                              owner});
}

void openRanks(const Ref<ListBoard>& self) {
    askLists(self->owner(), 0, [self](std::vector<AwardRankTab> lists) {
        auto* b = self.get();
        if (!b) return;
        // The panel shares ownership of the lists, so they can outlive this callback.
        auto held = std::make_shared<std::vector<AwardRankTab>>(std::move(lists));
        auto panel = gameUI::activityUi::drawAwardPersonalWithSubTab(
            {.tAwardRankList = held,
             .getTab2Data =
                 [owner = b->owner()](std::function<void(std::vector<AwardRankTab>)> got) {
                     // Runs only when the panel calls for its second tab, so the popularity lists,
                     // types 2 and 3, are not requested on opening.
                     askLists(owner, 2, std::move(got));
                 },
             .ActionListener =
                 [owner = b->owner()](const json::object& claim, std::function<void(const json::value&)> onClaimed) {
                     // `RankTypeId` is the key that `rankTab` puts into `tVariable`; it tells the
                     // request which of the four lists the claim is for.
                     ram().action18718(num(claim, "RankTypeId"), {[onClaimed](const json::value& answer) {
                                                                      if (onClaimed) onClaimed(answer);
                                                                  },
                                                                  owner});
                 },
             .tRedKey = {std::begin(kRankRedKeys), std::end(kRankRedKeys)},
             .updateRankRedBall = [self](const platform::TouchEvent*) { refresh(self); }});
        b->insert(panel.lock());
    });
}

}  // namespace

void defineTicketShop(frame::FeatureRegistry& registry) {
    // The kind reports itself open only in the running state, so the award stage, in which rank
    // awards are claimed, does not count as open for buying tickets.
    registry.get<gameUI::BuyListKinds>().add(
        kTicketShop, {.code = "P302",
                      .title = "AllianceWarScene_AllianceWarScene_Btn_Store",
                      .offers = ticketOffers,
                      .isOpen = [] { return ram().judgeActState() == modules::kActRunning; },
                      .purchase =
                          [](std::int64_t itemId, Callback<const json::value&> done) {
                              frame::mod<modules::ActivityMod>().action17502(festivalRef(), itemId, 1, std::move(done));
                          }});
}

std::vector<ListRow> awardRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& t : kTickets) {
        // The count is read while the row is built, so a purchase shows only once the rows are
        // built again; `openTicketShop` calls `refresh` after a purchase for that reason.
        const std::int64_t held = frame::mod<modules::ItemMod>().getItemCount(t.itemId);
        ListRow row{.item = IconItem::fromAward({.itemId = t.itemId, .num = held}),
                    .title = ram().getIngredientName(t.itemId),
                    .text = langFill("RamadanScene_Txt_Count", {{"num", held}}),
                    .buttonText = text("RamadanScene_Btn_Shop")};
        // The button's handler outlives this loop, so it takes its own copy of `typ2` and a `Ref`
        // to the board.
        row.onButton = [self, typ2 = t.typ2] { openTicketShop(self, typ2); };
        rows.push_back(std::move(row));
    }
    ListRow ranks{.picture = kIcon,
                  .title = text("RamadanScene_Txt_RankAwards"),
                  .text = text(ram().judgeActState() == modules::kActAward ? "RamadanScene_Txt_RankClaim"
                                                                           : "RamadanScene_Txt_RankLater"),
                  .buttonText = text("RamadanScene_Btn_Ranks")};
    ranks.onButton = [self] {
        // Tested at the press and not when the row is built, because the festival's record may be
        // gone by then.
        if (!ram().hasRecord()) return toast(text("Public_EventEnd"));
        openRanks(self);
    };
    rows.push_back(std::move(ranks));
    return rows;
}

}  // namespace ost::scene::ramadanScene
