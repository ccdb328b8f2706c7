/*
 * Builds the festival's board of seven tabs and plays its rounds, kitchen and stew. The rows are
 * made anew at each refresh from the module's data and from a view state that lives with the
 * board. A tab's first drawing sends its requests and sets a flag, so that the refresh made by an
 * answer does not ask again. Button handlers send a request or change the view state, then refresh
 * the board. Callbacks are bound to the board's owner.
 */
#include "scene/ramadanScene/ramadanScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "scene/ramadanScene/ramadanAwards.hpp"
#include "scene/ramadanScene/ramadanGuide.hpp"
#include "scene/ramadanScene/ramadanParts.hpp"
#include "scene/ramadanScene/ramadanTents.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ramadanScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::RamadanMod;
using modules::RoundList;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// The values start at 1 and follow the order of the tab titles in `newRamadanBoard`; change both
// together.
enum Tab { kFarmTab = 1, kHallTab, kHeldTab, kKitchenTab, kTentTab, kMarketTab, kAwardsTab };

/// A place's round as the board plays it: the round record, the wave, and the pieces collected in this wave.
struct Place {
    // Null until the server has answered, and again once a round is over. The same pointer is
    // handed to the module's requests, and the handlers read the record again after the answer.
    std::shared_ptr<json::object> round;
    std::int64_t caught = 0;  ///< pieces taken in the current wave
    RoundList collected;      ///< the hall's pieces so far
    // Set before the request goes out and cleared when a round ends, which makes the next drawing
    // fetch a new record.
    bool asked = false;
    bool guided = false;  ///< the place's guide was asked for on this view
};

struct RamadanView {
    // Indexed by the place's number less one: the farm is at 0, the hall at 1.
    Place places[2];
    // Not cleared again, so the kitchen's first requests go out once for each board.
    bool kitchenAsked = false;
    // Shared with the market's rows, so that its state outlasts their rebuilding.
    std::shared_ptr<MarketView> market = std::make_shared<MarketView>();
};

bool running() { return ram().judgeActState() == modules::kActRunning; }

void askRound(const Ref<ListBoard>& self, Place& place, int which) {
    // Set first, as each refresh calls `placeRows` again and would otherwise send the request once
    // more while the answer is under way.
    place.asked = true;
    auto keep = [self, &place](const json::value& a) {
        // Keeps a copy of the answer; one that is no object leaves the round as it was.
        if (a.is_object()) place.round = std::make_shared<json::object>(a.get_object());
        place.collected = RamadanMod::readRoundList(place.round ? place.round->if_contains("RoundVegetable") : nullptr);
        refresh(self);
    };
    if (which == RamadanMod::kFarm)
        ram().action18705({keep, self->owner()});
    else
        ram().action18702({keep, self->owner()});
}

std::string listKey(int which) { return which == RamadanMod::kFarm ? "RoundAnimal" : "RoundVegetable"; }

// Starts a round of the given kind. The festival must be running and the round record must have
// arrived; otherwise the tap prompts or does nothing.
void openRound(const Ref<ListBoard>& self, const std::shared_ptr<RamadanView>& view, int which, int kind) {
    if (!running()) return toast(text("Public_EventEnd"));
    auto& place = view->places[which - 1];
    if (!place.round) return;
    // Pieces counted earlier must not go into the new round's first report.
    place.caught = 0;
    const auto done = [self, view, which](const json::value&) {
        auto& p = view->places[which - 1];
        // The hall's pieces are read again from the record, dropping what was picked on the board
        // before.
        p.collected = RamadanMod::readRoundList(p.round->if_contains("RoundVegetable"));
        refresh(self);
    };
    if (which == RamadanMod::kFarm)
        ram().action18707(place.round, kind, {done, self->owner()});
    else
        ram().action18704(place.round, kind, {done, self->owner()});
}

// The end of a wave: the farm reports the pieces caught in it, the hall its pieces when the last wave is done.
void reportWave(const Ref<ListBoard>& self, const std::shared_ptr<RamadanView>& view, int which) {
    auto& place = view->places[which - 1];
    if (!place.round) return;
    // Kind, wave and total are taken at the tap; the answer's handler goes on from these and not
    // from what the record holds by then.
    const int kind = int(num(place.round->if_contains("Type")));
    const std::int64_t wave = num(place.round->if_contains("Wave"));
    const std::int64_t total = ram().getTotalWave(which, kind);
    const auto after = [self, view, which, wave, total](const json::value& a) {
        auto& p = view->places[which - 1];
        // Cleared on the answer and not at the tap, since the count belongs to the wave just
        // reported.
        p.caught = 0;
        const auto* o = a.if_object();
        const auto* remain = o ? o->if_contains("RemainList") : nullptr;
        // A `RemainList` with entries in it means that the round is over; a missing or empty one
        // means that another wave follows.
        if (remain && remain->is_array() && !remain->get_array().empty()) {
            // The score has to be worked out before the record is dropped below.
            const RoundList pieces = RamadanMod::readRoundList(p.round->if_contains(listKey(which)));
            const auto [score, grade] = ram().getScoreAndGrade(which, int(num(p.round->if_contains("Type"))), pieces);
            toast(langFill("RamadanScene_Txt_RoundOver", {{"score", score}, {"grade", ram().getStrByGrade(grade)}}));
            // With no record and `asked` cleared, the refresh below makes `placeRows` ask for the
            // next round.
            p.asked = false;
            p.round.reset();
        } else {
            (*p.round)["Wave"] = std::min(wave + 1, total);
        }
        refresh(self);
    };
    // The farm reports at the end of each wave. The hall sends its pieces once, at the last wave;
    // before that its wave only moves on here, with no request, so 2 of 5 becomes 3.
    if (which == RamadanMod::kFarm) {
        ram().action18706(place.round, wave, place.caught, {after, self->owner()});
    } else if (wave >= total) {
        ram().action18703(place.round, place.collected, wave, {after, self->owner()});
    } else {
        (*place.round)["Wave"] = wave + 1;
        refresh(self);
    }
}

// Draws a farm or hall tab in one of two states: the rounds on offer while the record's `Type` is
// 0, else the round being played with its score and pieces. Until the record arrives there are no
// rows and the board shows its empty text.
std::vector<ListRow> placeRows(ListBoard& board, const std::shared_ptr<RamadanView>& view, int which) {
    auto self = board.self();
    auto& place = view->places[which - 1];
    if (!place.asked && ram().hasRecord() && ram().isShowActivity()) askRound(self, place, which);
    std::vector<ListRow> rows;
    if (!place.round) return rows;
    // Waits for the record, so the guide does not start over an empty tab. The flag keeps later
    // refreshes from asking again; `ramadanGuide` itself knows what was shown before.
    if (!place.guided) {
        place.guided = true;
        ramadanGuide(self, which);
    }
    const int kind = int(num(place.round->if_contains("Type")));
    const std::string crit = which == RamadanMod::kFarm ? "IsFarmCrit" : "IsMorningHallCrit";
    if (kind == 0) {
        // A critical round takes the place of the common one: the first row then offers kind 3 in
        // place of 1. The second row offers kind 2 either way.
        const bool critical = num(ram().getActServerData(crit)) == 1;
        const struct {
            int kind;
            const char *title, *button;
        } kinds[] = {{critical ? 3 : 1, critical ? "RamadanScene_Txt_CritRound" : "RamadanScene_Txt_CommonRound",
                      "RamadanScene_Btn_Start"},
                     {2, "RamadanScene_Txt_Level2Round", "RamadanScene_Btn_StartLevel2"}};
        for (const auto& k : kinds) {
            ListRow row{
                .picture = kIcon,
                .title = text(k.title),
                .text = langFill("RamadanScene_Txt_RoundCost", {{"tickets", ram().getConsumeTicketsNum(which, k.kind)},
                                                                {"waves", ram().getTotalWave(which, k.kind)}}),
                .buttonText = text(k.button)};
            // Copies the kind, as `kinds` is gone when the button is tapped.
            row.onButton = [self, view, which, kind = k.kind] { openRound(self, view, which, kind); };
            rows.push_back(std::move(row));
        }
    } else {
        const std::int64_t wave = num(place.round->if_contains("Wave"));
        const std::int64_t total = ram().getTotalWave(which, kind);
        // The farm's pieces come from the round record. The hall's come from the view, where picks
        // are gathered before they are sent, so its score follows each pick.
        const RoundList pieces = which == RamadanMod::kFarm
                                     ? RamadanMod::readRoundList(place.round->if_contains("RoundAnimal"))
                                     : place.collected;
        const auto [score, grade] = ram().getScoreAndGrade(which, kind, pieces);
        ListRow head{
            .picture = kIcon,
            .title = langFill("RamadanScene_Txt_Wave", {{"wave", wave}, {"total", total}}),
            .text = langFill("RamadanScene_Txt_Score", {{"score", score}, {"grade", ram().getStrByGrade(grade)}}),
            .buttonText = text(wave >= total ? "RamadanScene_Btn_Finish" : "RamadanScene_Btn_NextWave")};
        head.onButton = [self, view, which] { reportWave(self, view, which); };
        rows.push_back(std::move(head));
        if (which == RamadanMod::kFarm) {
            ListRow catchRow{.picture = kIcon,
                             .title = text("RamadanScene_Txt_Catch"),
                             .text = langFill("RamadanScene_Txt_Caught", {{"num", place.caught}}),
                             .buttonText = text("RamadanScene_Btn_Catch")};
            catchRow.onButton = [self, view] {
                // Counted on the board only; the number reaches the server when the wave is
                // reported.
                ++view->places[0].caught;
                refresh(self);
            };
            rows.push_back(std::move(catchRow));
        }
        for (const auto& [id, count] : pieces) {
            ListRow row{
                .item = IconItem::fromAward({.itemId = id, .num = count}),
                .title = ram().getIngredientTypTwoNames().empty() ? std::string() : text("RamadanScene_Txt_Piece"),
                .text = langFill("RamadanScene_Txt_Count", {{"num", count}})};
            if (which == RamadanMod::kHall) {
                row.buttonText = text("RamadanScene_Btn_Pick");
                // Changes the view's own list, which is sent with the hall's last wave. The id is
                // copied because `pieces` is local to this drawing.
                row.onButton = [self, view, id = id] {
                    RamadanMod::updateRoundVegetable({id}, view->places[1].collected);
                    refresh(self);
                };
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Shows what the module holds without asking for it. Quality 2 reads as fine and any other as
// ordinary; entries with a count of 0 are listed too, unlike in the stew.
std::vector<ListRow> heldRows() {
    std::vector<ListRow> rows;
    for (const auto& h : ram().dealIngredientsList())
        rows.push_back({.item = IconItem::fromAward({.itemId = h.ItemId, .num = h.Num}),
                        .title = ram().getIngredientName(h.ItemId) + "  " +
                                 text(h.QualityTyp == 2 ? "RamadanScene_Txt_Fine" : "RamadanScene_Txt_Ordinary"),
                        .text = langFill("RamadanScene_Txt_Count", {{"num", h.Num}})});
    return rows;
}

// The kitchen: choose one of the day's menus, cook it from a meat and a vegetable of its kinds; the stew: put held
// pieces in and taste it.

void askKitchen(const Ref<ListBoard>& self, const std::shared_ptr<RamadanView>& view) {
    // Set before the requests, as their answers refresh the board and lead back to `kitchenRows`.
    view->kitchenAsked = true;
    const auto again = [self](const json::value&) { refresh(self); };
    ram().action18720({[self](const json::value&) {
                           refresh(self);
                           // Whether a menu was chosen is read only after the answer. It picks the
                           // guide's first step: the cook button when there is a menu, the menu
                           // button when there is none.
                           const bool chosen = num(ram().getActServerData("MenuTyp")) != 0;
                           // The player may have gone to another tab meanwhile, where the guide
                           // would have no button to lead to.
                           if (auto* b = self.get(); b && b->tab() == kKitchenTab)
                               cookGuide(self, chosen ? CookStep::cook : CookStep::menu);
                       },
                       self->owner()});
    ram().action18727({again, self->owner()});
    // The cauldron's data is asked for only while it is open; `addStewRows` reads it under the
    // same condition.
    if (ram().judgeCauldronOpen()) ram().action18714({again, self->owner()});
}

/// Before a menu is chosen: the dishes of the day's menu with the ingredients each needs.
void addMenuRows(std::vector<ListRow>& rows, const Ref<ListBoard>& self) {
    for (auto dish : ram().dealPreviewItemCfg().dishes) {
        // Index 0 is the meat and 1 the vegetable. Both stay blank when the dish has no menu
        // record with at least two materials.
        std::string needs[2];
        for (const auto& r : frame::mod<session::DataMod>().getTcData<modules::RamadanMenu>("TcRamadanMenuCfg"))
            if (r.Id == dish && r.FoodMaterial.size() >= 2)
                for (int k = 0; k < 2; ++k) {
                    // A menu names kinds and not items, so the first item of the kind lends its
                    // name; a kind without items stays blank.
                    const auto kinds = ram().getItemListByTypTwo(r.FoodMaterial[std::size_t(k)]);
                    needs[k] = kinds.empty() ? std::string() : nameOf(kinds.front());
                }
        ListRow row{.item = IconItem::fromAward({.itemId = dish, .num = 1}),
                    .title = langFill("RamadanScene_Txt_Menu", {{"name", nameOf(dish)}}),
                    .text = langFill("RamadanScene_Txt_MenuNeeds", {{"meat", needs[0]}, {"vegetable", needs[1]}}),
                    .buttonText = text("RamadanScene_Btn_Choose")};
        row.onButton = [self, dish] {
            if (!running()) return toast(text("Public_EventEnd"));
            // The refresh comes before the guide's step, as the cook buttons replace the menu rows
            // once the chosen menu is known.
            ram().action18721(dish, {[self](const json::value&) {
                                         refresh(self);
                                         cookGuide(self, CookStep::cook);
                                     },
                                     self->owner()});
        };
        rows.push_back(std::move(row));
    }
}

/// With a menu chosen: each pairing of its meats and vegetables, with its grade and scores, cooked once both are held.
void addCookRows(std::vector<ListRow>& rows, const Ref<ListBoard>& self, std::int64_t menu) {
    // The list holds meats at 0 and 1 and vegetables at 2 and 3. Four entries give four rows,
    // (0,2), (0,3), (1,2) and (1,3); three give two, and fewer give none.
    const auto ids = ram().getDetailIngredientList(menu).first;
    for (std::size_t m = 0; m < ids.size() && m < 2; ++m)
        for (std::size_t v = 2; v < ids.size() && v < 4; ++v) {
            const auto [meat, meatNeed] = ids[m];
            const auto [vegetable, vegetableNeed] = ids[v];
            // The grade depends on the pairing, and both scores follow from the grade.
            const auto [grade, name] = ram().getQualityGradeAndName({meat, vegetable});
            const auto [pop, hearty] = ram().getMakeScore(grade);
            ListRow row{
                .item = IconItem::fromAward({.itemId = menu, .num = 1}),
                .title = langFill("RamadanScene_Txt_Dish", {{"meat", nameOf(meat)}, {"vegetable", nameOf(vegetable)}}),
                .text = langFill("RamadanScene_Txt_DishScore", {{"grade", name}, {"pop", pop}, {"hearty", hearty}}),
                .buttonText = text("RamadanScene_Btn_Cook")};
            // Each ingredient is held against its own need: with 1 meat held and 2 needed the
            // button is gray, however many vegetables there are.
            row.buttonGray =
                ram().getIngredientNum(meat) < meatNeed || ram().getIngredientNum(vegetable) < vegetableNeed;
            // Keeps the gray state of this drawing, so a tap on a gray button explains itself
            // instead of sending a request. A refresh makes a new handler with the counts of that
            // time.
            row.onButton = [self, meat, vegetable, gray = row.buttonGray] {
                if (!running()) return toast(text("Public_EventEnd"));
                if (gray) return toast(text("RamadanScene_Txt_NotEnough"));
                ram().action18722(meat, vegetable, 1,
                                  {[self](const json::value&) {
                                       toast(text("RamadanScene_Txt_Cooked"));
                                       cookGuide(self, CookStep::done);
                                       // The dishes and the popularity come back anew.
                                       const auto again = [self](const json::value&) { refresh(self); };
                                       ram().action18727({again, self->owner()});
                                       if (ram().judgeCauldronOpen()) ram().action18714({again, self->owner()});
                                   },
                                   self->owner()});
            };
            rows.push_back(std::move(row));
        }
}

/// The dishes made, and while the stew's cauldron is open its progress, its tasting and the held ingredients to put in.
void addStewRows(std::vector<ListRow>& rows, const Ref<ListBoard>& self) {
    // Adds up the counts of all dishes: entries of 2 and 3 show as 5.
    std::int64_t dishes = 0;
    for (const auto& d : ram().dealDishList()) dishes += d.Num;
    rows.push_back({.picture = kIcon, .title = langFill("RamadanScene_Txt_MyDish", {{"num", dishes}})});
    // While the cauldron is closed the tab ends with this notice, before any of the stew's data is
    // read.
    if (!ram().judgeCauldronOpen()) {
        rows.push_back({.picture = kIcon, .title = text("RamadanScene_Txt_StewClosed")});
        return;
    }
    // Read once for the row's text, its gray state and the tap, so that the three agree until the
    // next refresh.
    const std::int64_t eat = num(ram().getActServerData("RemainEatTimes"));
    ListRow stew{.picture = kIcon,
                 .title = langFill("RamadanScene_Txt_Stew",
                                   {{"progress", num(ram().getActServerData("ProgressNum"))}, {"eat", eat}}),
                 .text = langFill("RamadanScene_Txt_StewScore", {{"score", num(ram().getActServerData("PopScore"))},
                                                                 {"rank", num(ram().getActServerData("PopRank"))}}),
                 .buttonText = text("RamadanScene_Btn_Taste"),
                 .buttonGray = eat <= 0};
    stew.onButton = [self, eat] {
        if (eat <= 0) return toast(text("RamadanScene_Txt_NotEnough"));
        // No further request follows a tasting; the rows are only drawn again from what the module
        // then holds.
        ram().action18715({[self](const json::value&) {
                               toast(text("RamadanScene_Txt_Tasted"));
                               refresh(self);
                           },
                           self->owner()});
    };
    rows.push_back(std::move(stew));
    for (const auto& h : ram().dealIngredientsList()) {
        // An ingredient that has run out cannot be put in and gets no row.
        if (h.Num <= 0) continue;
        ListRow row{.item = IconItem::fromAward({.itemId = h.ItemId, .num = h.Num}),
                    .title = nameOf(h.ItemId),
                    .text = langFill("RamadanScene_Txt_PutIn", {{"num", h.Num}}),
                    .buttonText = text("RamadanScene_Btn_PutIn")};
        row.onButton = [self, id = h.ItemId] {
            // Two requests in a row: the cauldron's data is asked for when the first is answered,
            // and the board refreshes only on the second answer.
            ram().action18716(id, 1,
                              {[self](const json::value&) {
                                   // The held counts come back with the cauldron's data.
                                   ram().action18714({[self](const json::value&) { refresh(self); }, self->owner()});
                               },
                               self->owner()});
        };
        rows.push_back(std::move(row));
    }
}

// Puts the kitchen above the stew. Unlike a place's tab it does not wait for its requests: rows
// are drawn at once from the data held and again on each answer.
std::vector<ListRow> kitchenRows(ListBoard& board, const std::shared_ptr<RamadanView>& view) {
    auto self = board.self();
    if (!view->kitchenAsked && ram().hasRecord() && ram().isShowActivity()) askKitchen(self, view);
    std::vector<ListRow> rows;
    // The chosen menu is a dish's id, which the cook rows use for their picture and ingredients; 0
    // means that none is chosen yet.
    const std::int64_t menu = num(ram().getActServerData("MenuTyp"));
    if (menu == 0)
        addMenuRows(rows, self);
    else
        addCookRows(rows, self, menu);
    addStewRows(rows, self);
    return rows;
}

// Draws two lines above the rows: day, raise score and rank, then the festival's state. A day the
// module cannot give shows as 0.
void header(ListBoard& board, platform::Group& group) {
    const auto day = ram().judgeDayNum();
    board.addHeaderLine(group,
                        langFill("RamadanScene_Txt_Header", {{"day", day.value_or(0)},
                                                             {"score", num(ram().getActServerData("RaiseScore"))},
                                                             {"rank", num(ram().getActServerData("RaiseRank"))}}),
                        20, 24, 1001);
    // Any state other than running or award reads as no event.
    const int state = ram().judgeActState();
    board.addHeaderLine(group,
                        text(state == modules::kActRunning ? "ActivityScreen_Txt_Running"
                             : state == modules::kActAward ? "ActivityScreen_Txt_Award"
                                                           : "ActivityScreen_Txt_NoEvent"),
                        62, 22, 1001);
}

}  // namespace

// Makes the board with its view state. The rows function holds that state, so it survives tab
// changes and refreshes, while a board opened later starts with a new one.
Ref<ListBoard> newRamadanBoard(std::function<void()> onClose) {
    auto view = std::make_shared<RamadanView>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("RamadanScene_Title"),
         .tabs = {text("RamadanScene_Tab_Farm"), text("RamadanScene_Tab_Hall"), text("RamadanScene_Tab_Held"),
                  text("RamadanScene_Tab_Kitchen"), text("RamadanScene_Tab_Tent"), text("RamadanScene_Tab_Market"),
                  text("RamadanScene_Tab_Awards")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             if (tab == kHeldTab) return heldRows();
             if (tab == kKitchenTab) return kitchenRows(b, view);
             if (tab == kTentTab) return tentRows(b);
             if (tab == kMarketTab) return marketRows(b, view->market);
             if (tab == kAwardsTab) return awardRows(b);
             // Takes the farm for any tab not handled above, so a new tab needs its own line
             // before this one.
             return placeRows(b, view, tab == kHallTab ? RamadanMod::kHall : RamadanMod::kFarm);
         },
         .header = [](ListBoard& b, platform::Group& g, int) { header(b, g); },
         .headerHeight = 100,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .onClose = std::move(onClose)});
    board->name = kSceneName;
    // Asks for the festival's data on opening, under the same condition as the tabs' own requests;
    // the answer draws the open tab again.
    if (ram().hasRecord() && ram().isShowActivity())
        ram().action18701(false, {[self = board->self()](const json::value&) { refresh(self); }, board->owner()});
    return board;
}

// Registers the board as a scene under its name. The jump's callback becomes the board's
// `onClose`.
void defineRamadanScene(frame::FeatureRegistry& registry) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(
        registry.scenes(), registry.catalogue(), kSceneName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newRamadanBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::ramadanScene
