/*
 * Draws the feast as lists of rows, on a tabbed board with hall, feast and log or on a detail
 * board with the feast alone, and registers the scenes that open them. The row builders read the
 * feast module's current data each time they run, and buttons such as those for hosting or sitting
 * send a request to the module; its reply then redraws the board, changes its tab or plays an
 * animation. Replies may come after the board has closed, so callbacks look it up again before
 * touching it. The dishes picked so far are kept with the board.
 */
#include "scene/feastScene/feastScene.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/activityPanels/drawAwardPreviewPop.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "scene/feastScene/feastGuide.hpp"
#include "scene/feastScene/feastSocial.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using fields::num;
using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::FeastMod;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

constexpr const char* kIcon = "assets/unpack/activity/icon/feast.png";
// Numbered from 1 in the order of `.tabs` in newFeastBoard; selectTab and the rows and header
// callbacks rely on the two staying in step.
enum Tab { kHallTab = 1, kFeastTab, kLogTab };
// Indexed by DeskType, which runs from 1 to 4; the empty entry at 0 only keeps the others in
// place, and seatTitle clamps so that it is not reached.
constexpr const char* kDeskKeys[] = {"", "FeastScene_Txt_DeskHonoured", "FeastScene_Txt_DeskOrdinary",
                                     "FeastScene_Txt_DeskFree", "FeastScene_Txt_DeskVip"};

std::string text(std::string_view key) { return toolkit::langText(key); }
void toast(const std::string& message) { toolkit::common::prompt(message); }
FeastMod& feast() { return frame::mod<FeastMod>(); }

// A null pointer or a value that is not an object gives one shared empty object, so callers can
// probe for keys without testing first. The static makes that reference outlive the call;
// otherwise the result refers into the value passed in and lasts only as long as it does.
const json::object& objectOf(const json::value* v) {
    static const json::object kEmpty;
    return v && v->is_object() ? v->get_object() : kEmpty;
}
const json::object& hostList() { return objectOf(feast().getServerData("HostList")); }
// Both keys are needed before anything of the feast is drawn: feastRows and feastHeader return
// early without them, and newFeastDetail asks for a feast.
bool feastShown() { return hostList().contains("DinnerWay") && hostList().contains("MaxSeat"); }
bool myFeast() { return hostList().contains("ShowId") && feast().getIsMyFeast(hostList().at("ShowId")); }

std::string typeName(std::int64_t type) {
    const auto* row = feast().getFeastByType(type);
    return row ? row->Name : std::string();
}

void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

/// Plays a feast animation once over the middle of the board, then `next`.
void playEffect(const Ref<ListBoard>& board, const char* name, std::function<void()> next = {}) {
    auto* b = board.get();
    auto made = gameUI::gameUi::mySprite().createSprite({.sprName = name, .loopCount = 1});
    auto sprite = made.as<toolkit::FrameSprite>();
    // If the board has closed or the sprite cannot be made, `next` still runs at once, so a chain
    // of effects is not cut short by a missing picture.
    if (!b || !sprite) {
        if (next) next();
        return;
    }
    b->insert(sprite.lock());
    const auto size = b->stage().contentSize();
    sprite->x = size.width / 2, sprite->y = size.height / 2;
    // The sprite plays a single loop, and its completion starts `next`; that is how two effects
    // follow each other instead of overlapping.
    if (next) sprite->onComplete = [next = std::move(next)](const platform::SpriteEvent&) { next(); };
    sprite->play();
}

std::string seatTitle(const modules::FeastSeat& s) {
    // The clamp comes before the cast, since a negative number cast first would become a huge
    // index. DeskType 0 reads as 1 and 9 as 4, so the table is not overrun.
    const auto desk = std::size_t(std::clamp<std::int64_t>(s.DeskType, 1, 4));
    return langFill("FeastScene_Txt_Seat", {{"pos", s.Position}, {"desk", text(kDeskKeys[desk])}});
}

void takeSeat(const Ref<ListBoard>& self, std::int64_t position) {
    const auto* id = hostList().if_contains("DinnerId");
    // A feast without an id, such as the guide's sample, has nothing to send a request for, so the
    // press does nothing.
    if (!id) return;
    feast().action12456({{"DinnerId", *id}, {"Position", position}, {"AttendType", 5}},
                        {[self](const json::value& a) {
                             // A reply that is not an object counts as status 0, the same as
                             // success. Success plays the joining effect and calls showClaimed;
                             // any other status shows the seat-taken message and refreshes.
                             const auto status = a.is_object() ? num(a.get_object(), "Status") : 0;
                             if (status != 0) toast(text("FeastScene_Txt_SeatTaken"));
                             if (status == 0) playEffect(self, "feast_join");
                             if (auto* b = self.get()) status == 0 ? b->showClaimed() : b->refresh();
                         },
                         self->owner()});
}

/// The dish choice of the player's seat: the main dishes, then (type 2) the desserts.
struct DishChoice {
    // Places in the dish lists, counted from 1, in the order picked. Empty means the main dish is
    // being chosen; one entry means the dessert is next.
    std::vector<std::int64_t> places;
};

// Gives no dish rows when the player has no seat, has already chosen, or is past the deadline. The
// stage comes from `choice`: with nothing picked the main dishes (kind 1) are listed, afterwards
// kind 2.
std::vector<ListRow> dishRows(const Ref<ListBoard>& self, const std::shared_ptr<DishChoice>& choice) {
    std::vector<ListRow> rows;
    const auto mine = feast().getSeatInfoInFeast();
    if (mine.empty() || FeastMod::isChooseFood(&mine)) return rows;
    const std::int64_t deadline = num(mine, "EndDishesTime");
    if (deadline > 0 && feast().isOverSelesctTime(deadline)) return rows;
    const std::int64_t type = num(hostList(), "DinnerWay");
    const std::int64_t kind = choice->places.empty() ? 1 : 2;
    const auto dishes = feast().dishesOf(type, kind);
    std::int64_t place = 0;
    for (const auto* d : dishes) {
        ++place;
        ListRow row{.picture = kIcon,
                    .title = d->Desc,
                    .text = langFill("FeastScene_Txt_DishPoint", {{"num", d->Point}}),
                    .buttonText = text("FeastScene_Btn_Choose")};
        // For type 2 with desserts on offer, pressing the third main dish leaves {3} and redraws
        // with the desserts; pressing the first dessert makes {3, 1}, and both go out in one
        // request. For another type, or when no desserts are configured, {3} is sent straight
        // away.
        row.onButton = [self, choice, place, type] {
            choice->places.push_back(place);
            const bool more = type == 2 && choice->places.size() < 2 && !feast().dishesOf(type, 2).empty();
            if (more) return refresh(self);
            // Emptied before sending, so the next draw starts from the main dishes again and an
            // old pick cannot be added to a new one.
            auto places = std::exchange(choice->places, {});
            feast().action12467(places, {[self](const json::value&) { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

void openVip(const Ref<ListBoard>& self) {
    // Checked again here at the press, because the row's grey button was decided when the list was
    // last drawn.
    if (feast().getRemainVipNum() <= 0) return toast(text("FeastScene_Txt_NoVipLeft"));
    // A refusal shows only a message; otherwise the second effect waits for the first to finish.
    // The refresh follows in both cases without waiting for the effects, so the number of VIP
    // seats left is read again.
    feast().action12461(1, {[self](const json::value& a) {
                                if (a.is_object() && num(a.get_object(), "Status") != 0)
                                    toast(text("FeastScene_Txt_VipRefused"));
                                else
                                    playEffect(self, "feast_add_vip", [self] { playEffect(self, "feast_seat_vip"); });
                                refresh(self);
                            },
                            self->owner()});
}

void endFeast(const Ref<ListBoard>& self) {
    // Two requests in order: 12455 ends the feast, and 12450 then asks the hall anew, without
    // waiting for the effects. The tab changes only after the second reply, because hallRows
    // builds the claim row from FinishData.
    feast().action12455({[self] {
                             // The settling: the feast's clash and its burst, then the hall with the result.
                             playEffect(self, "feast_vs", [self] { playEffect(self, "feast_vs_explosion"); });
                             feast().action12450({[self] {
                                                      if (auto* b = self.get()) b->selectTab(kHallTab);
                                                  },
                                                  self->owner()});
                         },
                         self->owner()});
}

void showAwards(const Ref<ListBoard>& self) {
    auto* b = self.get();
    if (!b) return;
    const auto preview = feast().getPreviewAwardData();
    gameUI::gameUi::AwardPreviewPopOptions o{.typ = int(gameUI::gameUi::AwardPreviewKind::feast)};
    for (const auto& award : preview.awards) {
        gameUI::gameUi::AwardPairList list;
        for (const auto& p : modules::readAwardPairs(award)) list.push_back({p.itemId, p.num});
        o.listData.push_back({list});
    }
    // The bands are copied into the closure because `preview` is a local that may be gone by the
    // time the popup asks for them.
    o.sources.feastRanges = [bands = preview.bands] {
        std::vector<gameUI::gameUi::FeastScoreRange> out;
        for (const auto& [from, to] : bands) out.push_back({from, to});
        return out;
    };
    o.sources.feastGrade = [type = num(hostList(), "DinnerWay")](std::int64_t score) {
        return text(feast().getGradeByScore(type, score));
    };
    b->insert(gameUI::gameUi::drawAwardPreviewPop(std::move(o)).lock());
}

}  // namespace

/// The rows of the feast on screen: the host's controls, then its seats in the layout's order.
std::vector<ListRow> feastRows(ListBoard& board, const std::shared_ptr<DishChoice>& choice) {
    auto self = board.self();
    std::vector<ListRow> rows;
    if (!feastShown()) return rows;
    const bool mine = myFeast();
    ListRow awards{.picture = kIcon, .title = text("FeastScene_Txt_Awards"), .buttonText = text("FeastScene_Btn_View")};
    awards.onButton = [self] { showAwards(self); };
    rows.push_back(std::move(awards));
    // These rows are for the host only. The VIP row greys at zero or below but still shows 0
    // rather than a negative number; the invite row further needs a real feast id.
    if (mine) {
        const auto left = feast().getRemainVipNum();
        ListRow vip{.picture = kIcon,
                    .title = text("FeastScene_Txt_VipSeats"),
                    .text = langFill("FeastScene_Txt_VipLeft", {{"num", std::max<std::int64_t>(left, 0)}}),
                    .buttonText = text("FeastScene_Btn_OpenVip"),
                    .buttonGray = left <= 0};
        vip.onButton = [self] { openVip(self); };
        rows.push_back(std::move(vip));
        ListRow end{
            .picture = kIcon, .title = text("FeastScene_Txt_EndFeast"), .buttonText = text("FeastScene_Btn_End")};
        end.onButton = [self] { endFeast(self); };
        rows.push_back(std::move(end));
        // The guide's sample feast has no id: nobody can be invited to it, nor told of it.
        if (hostList().contains("DinnerId")) rows.push_back(guestsRow(self));
    }
    for (auto& d : dishRows(self, choice)) rows.push_back(std::move(d));
    const bool seated = feast().isAttendFeast();
    for (const auto& s : feast().getSeatInfo()) {
        ListRow row{.picture = kIcon, .title = seatTitle(s)};
        if (s.taken()) {
            row.text = fields::textOf(s.entry, "Nickname");
            // Guest pictures open a look-up, except the player's own. The entry is copied into the
            // handler, which outlives this loop.
            if (!feast().isMySelfByRid(s.entry.contains("Rid") ? s.entry.at("Rid") : json::value()))
                row.onPicture = [self, entry = s.entry] { lookUpGuest(self, entry); };
            if (FeastMod::isChooseFood(&s.entry)) row.state = text("FeastScene_Txt_Dined");
        } else {
            row.text = text("FeastScene_Txt_EmptySeat");
            if (mine && s.DeskType == 1 && feast().getIsShowFeastGuide()) {
                // The guide's sample feast: its honoured seat is where the guide takes the player next.
                row.buttonText = text("FeastScene_Btn_Sit");
                row.onButton = [self] { feastGuideSeat(self); };
            } else if (!mine && !seated && s.DeskType == 2) {
                // A guest can sit only at an ordinary desk (type 2), and only while not yet
                // seated; the host gets no button here outside the guide.
                row.buttonText = text("FeastScene_Btn_Sit");
                row.onButton = [self, p = s.Position] { takeSeat(self, p); };
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

void feastHeader(ListBoard& board, platform::Group& group) {
    if (!feastShown()) return;
    const auto& h = hostList();
    const std::int64_t type = num(h, "DinnerWay"), score = num(h, "Score");
    board.addHeaderLine(
        group, langFill("FeastScene_Txt_Host", {{"name", fields::textOf(h, "NickName")}, {"type", typeName(type)}}), 8,
        24, 1001);
    board.addHeaderLine(
        group,
        langFill("FeastScene_Txt_Score", {{"score", score}, {"grade", text(feast().getGradeByScore(type, score))}}), 44,
        22, 1001);
    // The time left is measured against the server's clock, not the device's: a full-seat time of
    // 1000 with the server at 940 passes 60 to countdownText.
    const std::int64_t left = feast().getFullSeatRemainTime() - gameUI::gameUi::panelClock::serverNow();
    board.addHeaderLine(
        group, langFill("FeastScene_Txt_TimeLeft", {{"time", gameUI::gameUi::panelClock::countdownText(left)}}), 76, 20,
        1001);
}

// Status 2 is a refusal: it shows a message and leaves the player in the hall. Any other reply
// opens the feast tab.
void openFeast(const Ref<ListBoard>& self, const json::value& dinnerId) {
    feast().action12457(dinnerId, {[self](const json::value& a) {
                                       if (a.is_object() && num(a.get_object(), "Status") == 2)
                                           return toast(text("ChatScene_ChatDialog_Txt_Msg15_Tip9"));
                                       if (auto* b = self.get()) b->selectTab(kFeastTab);
                                   },
                                   self->owner()});
}

void hostFeast(const Ref<ListBoard>& self, std::int64_t type) {
    feast().action12451({{"DinnerType", type}, {"IsWiseKing", 0}, {"IsPublic", 1}}, {[self](const json::value&) {
                                                                                         if (auto* b = self.get())
                                                                                             b->selectTab(kFeastTab);
                                                                                     },
                                                                                     self->owner()});
}

// The hall is asked again once the claim is answered, and showClaimed waits for that second reply,
// so the claim row and the hosting rows are decided on fresh data.
void claimFinish(const Ref<ListBoard>& self, const json::value& dinnerId) {
    feast().action12462(dinnerId, json::value(1),
                        {[self](const json::value&) {
                             feast().action12450({[self] {
                                                      if (auto* b = self.get()) b->showClaimed();
                                                  },
                                                  self->owner()});
                         },
                         self->owner()});
}

std::string costText(const modules::DinnerTypeRow& row) {
    std::vector<modules::ItemRecord> cost;
    for (const auto& c : row.ConsumeItem)
        if (c.size() >= 2) cost.push_back({.ItemId = c[0], .Num = c[1]});
    return frame::mod<modules::ItemMod>().itemListLine(cost);
}

// Rows come in this order: the finished feast's award, hosting, feasts, store, famous feasts. The
// guide finds its holes by row index, so a change of order can move them.
std::vector<ListRow> hallRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto& finish = objectOf(feast().getServerData("FinishData"));
    if (!finish.empty()) {
        const std::int64_t type = num(finish, "DinnerWay"), score = num(finish, "Score");
        ListRow row{.picture = kIcon,
                    .title = text("FeastScene_Txt_Finished"),
                    .text = langFill("FeastScene_Txt_FinishScore",
                                     {{"score", score}, {"grade", text(feast().getGradeByScore(type, score))}}),
                    .buttonText = text("FeastScene_Btn_Claim")};
        for (const auto& p :
             modules::readAwardPairs(finish.contains("MasterAward") ? finish.at("MasterAward") : json::value(nullptr)))
            row.awards.push_back(IconItem::fromAward(p));
        row.onButton = [self, id = finish.contains("DinnerId") ? finish.at("DinnerId") : json::value(nullptr)] {
            claimFinish(self, id);
        };
        rows.push_back(std::move(row));
    }
    const auto& own = objectOf(feast().getServerData("SelfDinner"));
    // Hosting waits until the player has neither a running feast nor an unclaimed result. Types 1
    // and 2 are the ones offered, and one without a config row is passed over.
    if (own.empty() && finish.empty())
        for (std::int64_t type : {1, 2}) {
            const auto* cfg = feast().getFeastByType(type);
            if (!cfg) continue;
            ListRow row{.picture = kIcon,
                        .title = langFill("FeastScene_Txt_HostType", {{"type", cfg->Name}}),
                        .text = costText(*cfg),
                        .buttonText = text("FeastScene_Btn_Host")};
            row.onButton = [self, type] { hostFeast(self, type); };
            rows.push_back(std::move(row));
        }
    // The player's own feast first: hosted since the hall answered, it is not among the hall's feasts yet.
    std::vector<json::object> feasts;
    if (own.contains("DinnerId")) feasts.push_back(own);
    const auto* list = feast().getServerData("Dinners");
    if (list && list->is_array())
        for (const auto& d : list->get_array()) {
            const auto& f = objectOf(&d);
            // Entries that are not objects arrive here as empty and are dropped, as is the
            // player's own feast, already placed first. Ids are compared as text: own id 7 and a
            // list of 5, 7, 9 give 7, 5, 9.
            if (!f.empty() &&
                !(own.contains("DinnerId") && fields::textOf(f, "DinnerId") == fields::textOf(own, "DinnerId")))
                feasts.push_back(f);
        }
    for (const auto& f : feasts) {
        ListRow row{.picture = kIcon,
                    .title = langFill("FeastScene_Txt_FeastOf", {{"name", fields::textOf(f, "Nickname")},
                                                                 {"type", typeName(num(f, "DinnerWay"))}}),
                    .text = langFill("FeastScene_Txt_FeastScore", {{"score", num(f, "Score")}}),
                    .buttonText = text("FeastScene_Btn_Open")};
        row.onButton = [self, id = f.contains("DinnerId") ? f.at("DinnerId") : json::value(nullptr)] {
            openFeast(self, id);
        };
        rows.push_back(std::move(row));
    }
    ListRow store{.picture = kIcon, .title = text("FeastScene_Txt_Store"), .buttonText = text("FeastScene_Btn_Open")};
    store.onButton = [self] {
        if (auto* b = self.get()) openFeastStore(*b);
    };
    rows.push_back(std::move(store));
    // After the store, whose place the guide shows.
    ListRow famous{.picture = kIcon,
                   .title = text("FeastScene_Txt_Famous"),
                   .text = langFill("FeastScene_Txt_FamousLeft", {{"num", num(feast().getServerData("FamousTimes"))}}),
                   .buttonText = text("FeastScene_Btn_Open")};
    famous.onButton = [self] {
        openFamousFeasts(self, [self] {
            if (auto* b = self.get()) b->selectTab(kFeastTab);
        });
    };
    rows.push_back(std::move(famous));
    return rows;
}

std::vector<ListRow> logRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& e : feast().getFeastLogList()) {
        ListRow row{.picture = kIcon,
                    .title = fields::textOf(e, "Nickname"),
                    .text = langFill("FeastScene_Txt_LogSeat", {{"pos", num(e, "Position")}})};
        // The log has its own key for the person, RoleId where seats use Rid; the player's own
        // entries get no look-up.
        if (!feast().isMySelfByRid(e.contains("RoleId") ? e.at("RoleId") : json::value()))
            row.onPicture = [self, entry = e] { lookUpGuest(self, entry); };
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

Ref<ListBoard> newFeastBoard(std::function<void()> onClose) {
    // Held by the rows callback and the dish buttons together, so a picked main dish is still
    // there when the list is redrawn with desserts.
    auto choice = std::make_shared<DishChoice>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("FeastScene_Title"),
         .tabs = {text("FeastScene_Tab_Hall"), text("FeastScene_Tab_Feast"), text("FeastScene_Tab_Log")},
         .rows = [choice](ListBoard& b, int tab) -> std::vector<ListRow> {
             if (tab == kFeastTab) return feastRows(b, choice);
             if (tab == kLogTab) return logRows(b);
             return hallRows(b);
         },
         .header =
             [](ListBoard& b, platform::Group& g, int tab) {
                 if (tab != kHallTab) feastHeader(b, g);
             },
         .headerHeight = 104,
         .emptyText = text("FeastScene_Txt_NoFeast"),
         .onClose = std::move(onClose)});
    board->name = kSceneName;
    frame::mod<session::MusicMod>().play({.kind = "bgm", .name = "feast"});
    // This comes last because the guide runs over a finished board; it puts its sample feast on it
    // from here on.
    if (feast().getIsShowFeastGuide()) startFeastGuide(board->self());
    return board;
}

Ref<ListBoard> newFeastDetail(std::function<void()> closeListener) {
    auto choice = std::make_shared<DishChoice>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("FeastScene_Tab_Feast"),
                                      .rows = [choice](ListBoard& b, int) { return feastRows(b, choice); },
                                      .header = [](ListBoard& b, platform::Group& g, int) { feastHeader(b, g); },
                                      .headerHeight = 104,
                                      .emptyText = text("FeastScene_Txt_NoFeast"),
                                      .onClose = std::move(closeListener)});
    board->name = kDetailName;
    // Opened with no feast at hand (from the catalogue rather than a feast's card): ask the hall and show the first
    // feast that it lists, as its card would.
    if (!feastShown()) {
        feast().action12450({[self = board->self()] {
                                 const auto* dinners = feast().getServerData("Dinners");
                                 const auto* list = dinners ? dinners->if_array() : nullptr;
                                 const auto* first = list && !list->empty() ? list->front().if_object() : nullptr;
                                 const auto* id = first ? first->if_contains("DinnerId") : nullptr;
                                 auto* b = self.get();
                                 // Any gap on the way, such as an empty hall or a first entry
                                 // without an id, stops here and leaves the empty text showing.
                                 // The board must exist too, since its owner goes with the next
                                 // request.
                                 if (!id || !b) return;
                                 feast().action12457(*id, {[self](const json::value&) {
                                                               if (auto* shown = self.get()) shown->refresh();
                                                           },
                                                           b->owner()});
                             },
                             board->owner()});
    }
    return board;
}

// When the compatibility check for "newFeast" answers true, the older board and store are used. It
// is asked inside the scene factories, at opening, so the choice is not fixed at registration.
bool olderFeastRuns() { return frame::mod<session::CompatibleMod>().getIsCompatible("newFeast"); }

// kSceneName and kStoreName choose between older and newer when opened, while kOldSceneName,
// kOldStoreName and kDetailName each lead to one fixed kind. The main scene is registered as a
// Scene, the others as overlays.
void defineFeastScenes(frame::FeatureRegistry& registry) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), kSceneName, frame::ScreenKind::Scene,
                                    [](const JumpParams& p) {
                                        if (olderFeastRuns())
                                            return Ref<platform::Group>(newOldFeastBoard(p.callBackFunc));
                                        return Ref<platform::Group>(newFeastBoard(p.callBackFunc));
                                    });
    gameUI::gameUi::defineViewScene(
        registry.scenes(), registry.catalogue(), kOldSceneName, frame::ScreenKind::Overlay,
        [](const JumpParams& p) { return Ref<platform::Group>(newOldFeastBoard(p.callBackFunc)); });
    auto detail = [](const JumpParams& p) { return Ref<platform::Group>(newFeastDetail(p.callBackFunc)); };
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), kDetailName, frame::ScreenKind::Overlay,
                                    detail);
    auto store = [](const JumpParams& p) {
        return olderFeastRuns() ? newOldFeastStore(p.callBackFunc) : newFeastStore(p.callBackFunc);
    };
    // The store is also defined as a jump view when the client provides a place for one; without
    // it the scene registration below still stands.
    if (auto* views = registry.client().provided<gameUI::skipScene::JumpViews>()) views->define(kStoreName, store);
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), kStoreName, frame::ScreenKind::Overlay,
                                    store);
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), kOldStoreName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return newOldFeastStore(p.callBackFunc); });
}

}  // namespace ost::scene::feastScene
