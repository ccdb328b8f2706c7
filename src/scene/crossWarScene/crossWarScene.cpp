/*
 * Builds the cross-server war's board and registers it as a scene. One row builder per tab turns
 * the war module's data into list rows, and the rows' buttons send the module's numbered actions.
 * Data comes in two passes: a builder first sends its request and returns whatever rows it can,
 * then the answer refreshes the board and the builder runs again on the filled data. A WarView
 * shared by the builders and the header lives as long as the board and remembers what was asked,
 * which guides ran and whether the timers run. Button callbacks look the board up again before
 * they redraw it, since it may have closed while the answer was on its way.
 */
#include "scene/crossWarScene/crossWarScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "scene/crossWarScene/crossWarGuide.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::crossWar::CrossWarMod;
using modules::crossWar::CrossWarTroop;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;
namespace cwjson = modules::crossWar::cwjson;

namespace {

// Ten ticks pass between two polls: the battlefield counts down by itself each second and takes
// the server's figures every ten. The header's height must hold both of its lines, which header()
// puts at 20 and 62.
constexpr double kTickMs = 1000, kPollMs = 10000, kHeaderHeight = 110;
// The foot bar, under the list: the troop's march on the line-up page.
constexpr double kFootHeight = 100, kFootSize = 24;
// The line-up page deals with this one troop: the id goes into its request and into the foot bar's
// line.
constexpr std::int64_t kTroopId = 1;

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }
CrossWarMod& war() { return frame::mod<CrossWarMod>(); }
// Must stay in seconds, on the scale of the war's endTime, feastEndTime and shieldTime, because
// their differences go straight to clock().
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }
void say(const std::string& line) { toolkit::common::prompt(line); }

/// What the board has asked the server for, so that each page asks once a visit.
struct WarView {
    // Holds tab numbers, and 100 for the state page's server list. Keys are not taken out again,
    // so a visit means the board's lifetime: leaving a tab and coming back sends nothing new.
    std::set<int> asked;
    // Kept apart from `asked` because both sets use the same tab numbers as keys.
    std::set<int> guided;
    // Filled after the board is made, so header() tests it before use.
    platform::Ref<platform::Text> foot;
    // Set once and not cleared, which holds the board to a single pair of repeating timers.
    bool ticking = false;
    std::string lastAttack;
};

std::vector<IconItem> icons(const modules::crossWar::AwardList& awards) {
    std::vector<IconItem> out;
    for (const auto& a : awards) out.push_back(IconItem::fromAward({.itemId = a.itemId, .num = a.num}));
    return out;
}

// Formats seconds as hh:mm:ss. Time already past shows as 00:00:00, and hours do not roll over
// into days: 35400 gives 09:50:00 and 90061 gives 25:01:01.
std::string clock(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

/// Asks once a visit; the answer redraws the board.
void askOnce(ListBoard& board, WarView& view, int key, const std::function<void(Callback<>)>& request) {
    // The key is stored before the request goes out. The answer redraws the board and so runs the
    // builder again; without the stored key each answer would send the next request without end.
    if (!view.asked.insert(key).second) return;
    request(board.refresher());
}

/// Starts the guide of a page once a visit, after the rows it speaks of are drawn.
void guideOnce(ListBoard& board, WarView& view, int tab, int troopRow = 1) {
    // The due test comes first, so a guide that is not due yet is not marked and a later redraw
    // can still start it.
    if (!crossWarGuideDue(tab) || !view.guided.insert(tab).second) return;
    auto self = board.self();
    // The builder calls this while its rows are still being put together, so the start is put off
    // until they have been returned and drawn.
    frame::reLib().delayedCall(1,
                               [self, tab, troopRow] {
                                   // The player may have closed the board or gone to another tab
                                   // in the meantime, and the guide would then point at controls
                                   // that are not there.
                                   if (auto* b = self.get(); b && b->tab() == tab)
                                       startCrossWarGuide(self, tab, troopRow);
                               },
                               {.owner = board.owner()});
}

// ---- The war's state

std::vector<ListRow> stateRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    std::vector<ListRow> out;
    const auto& w = war().getData().tWar;
    // Without a war record the page stays empty and the server list is not asked for either.
    if (!w) return out;
    for (const auto& key : w->tTipKey) out.push_back({.title = text(key)});
    const auto poster = war().getPosterTimeData();
    if (poster.tips) out.push_back({.title = text(*poster.tips)});
    for (const auto& r : w->tResult)
        out.push_back(
            {.title = langFill("CrossWarScene_Board_Result", {{"num", r.index}}),
             .text = text(r.result == 1 ? "CrossWarScene_Board_ResultGate" : "CrossWarScene_Board_ResultNone"),
             .awards = icons(r.tItems)});
    // 100 lies outside the tab numbers 1 to 8, so it cannot clash with another page's key. The
    // wrapper drops the answer's json and just redraws; the names are read from getServerList()
    // when the page is built again.
    askOnce(board, view, 100, [](Callback<> done) {
        war().action18435({[done](const json::value&) { done(); }, done.owner()});
    });
    for (const auto& s : war().getServerList())
        out.push_back({.title = langFill("CrossWarScene_Board_Server", {{"name", cwjson::strOf(s, "ServerName")}}),
                       .state = war().getIsOursServer(s) ? text("CrossWarScene_Board_OwnServer") : ""});
    (void)self;
    return out;
}

// ---- The battlefield

void attack(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, const CrossWarTroop& target) {
    // The callback is bound to the board's owner and also holds the view, which may be needed
    // after the builder that made the button has returned.
    war().action18402(
        target, {[self, view](std::optional<std::int64_t> status) {
                     // A status in the answer means a refusal: 4 picks the vitality line and every
                     // other value the shield line. With no status the fight's own text is shown,
                     // if a result is there. The board is redrawn in either case.
                     auto& f = war().getData().tField;
                     if (status)
                         say(text(*status == 4 ? "CrossWarScene_Board_NoVitality" : "CrossWarScene_Board_Shielded"));
                     else if (f.tResult)
                         say(war().fightText(*f.tResult));
                     if (auto* b = self.get()) b->refresh();
                 },
                 self->owner()});
}

// Health is followed by at most one remark. Holding the place wins over a time left, so an
// occupying troop shows no arrival; one that is 75 seconds away shows 00:01:15, and one with no
// time left shows its health alone.
std::string troopLine(const CrossWarTroop& t) {
    std::string line = langFill("CrossWarScene_Board_Health", {{"num", t.bloodPer}});
    if (t.isOccupy) return line + "  " + text("CrossWarScene_Board_Holds");
    if (t.time > 0) return line + "  " + langFill("CrossWarScene_Board_Arrives", {{"time", clock(t.time)}});
    return line;
}

void startTicking(ListBoard& board, WarView& view) {
    // fieldRows() calls this at each drawing. A second pair of timers would call reduceTime()
    // twice a second and the times would fall at double speed.
    if (view.ticking) return;
    view.ticking = true;
    auto self = board.self();
    // The troops' times fall each second; the field is asked again now and then.
    frame::reLib().delayedCall(kTickMs,
                               [self] {
                                   auto* b = self.get();
                                   // On another page the timer idles instead of ending, so coming
                                   // back to the battlefield needs no new start.
                                   if (!b || b->tab() != kFieldButton) return;
                                   // Lowers the times held in the module, and must run before the
                                   // refresh so that the rows are built from the new values.
                                   war().reduceTime();
                                   b->refresh();
                               },
                               {.iterations = 0, .owner = board.owner()});
    frame::reLib().delayedCall(kPollMs,
                               [self] {
                                   auto* b = self.get();
                                   // This goes round askOnce() on purpose, because it has to
                                   // repeat; the redraw comes with the answer.
                                   if (b && b->tab() == kFieldButton) war().action18404(b->refresher());
                               },
                               {.iterations = 0, .owner = board.owner()});
}

// Row order is shields (for a member who joined), vitality, then the troops. The view comes as a
// shared pointer because the attack buttons keep it beyond this call.
std::vector<ListRow> fieldRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    // The sample field stands without a server.
    if (!war().getData().tField.isFake)
        askOnce(board, *view, kFieldButton, [](Callback<> done) { war().action18401(true, std::move(done)); });
    std::vector<ListRow> out;
    const auto& f = war().getData().tField;
    // Until troops are known nothing is shown, not even shields and vitality, and the timers are
    // not started.
    if (f.tTroop.empty()) return out;
    startTicking(board, *view);
    const auto& w = war().getData().tWar;
    if (w && w->isJoin) {
        // The aid is worked out anew at each drawing, so the row changes from countdown to claim
        // button on a tick, without a request.
        const auto& aid = war().updateAid();
        ListRow shield{.title = langFill("CrossWarScene_Board_Shields", {{"num", f.shieldNum}}),
                       .text = langFill("CrossWarScene_Board_ShieldTimes", {{"time", aid.time1}, {"zone", aid.zone}})};
        // An unset flag counts as not yet time, which leads to the countdown.
        if (aid.isTime.value_or(false)) {
            shield.buttonText = text("CrossWarScene_Board_ClaimShield");
            shield.onButton = [self] {
                war().action18406({[self](std::int64_t) {
                                       if (auto* b = self.get()) b->refresh();
                                   },
                                   self->owner()});
            };
        } else {
            // With shieldTime 90 seconds ahead this reads 00:01:30; once it has passed, clock()
            // holds it at zero.
            shield.state = langFill("CrossWarScene_Board_NextShield", {{"time", clock(f.shieldTime - now())}});
        }
        out.push_back(std::move(shield));
    }
    ListRow vitality{.title = langFill("CrossWarScene_Board_Vitality", {{"num", f.strength}}),
                     .text = langFill("CrossWarScene_Board_SilverPrice", {{"num", f.tPrice.silverPrice}}),
                     .buttonText = text("CrossWarScene_Board_Buy"),
                     .buttonGray = f.tPrice.isLimit,
                     .onButton = [self] {
                         // The limit is read again at the press, since the row shows the state of
                         // its last drawing and the price data may have changed since.
                         if (war().getData().tField.tPrice.isLimit) return say(text("CrossWarScene_Board_SilverLimit"));
                         war().action18403(1, {[self](std::optional<bool>) {
                                                   if (auto* b = self.get()) b->refresh();
                                               },
                                               self->owner()});
                     }};
    out.push_back(std::move(vitality));
    // Rows count from 1, so the first troop stands right after those already pushed: row 3 when
    // shields and vitality are there, row 2 for a watcher. The call must therefore stay between
    // the vitality row and the troop loop.
    guideOnce(board, *view, kFieldButton, int(out.size()) + 1);
    for (const auto& t : war().getAllTroop()) {
        ListRow row{.title = t.alliance, .text = troopLine(t)};
        if (t.isMy && t.bloodPer > 0) {
            row.buttonText = text("CrossWarScene_Board_Protect");
            // The troop is copied into the button, because the loop's reference has ended long
            // before a press.
            row.onButton = [self, t] {
                war().action18405(t, {[self](std::int64_t status) {
                                          // Every status but 0 is told as having no shield; the
                                          // redraw follows in both cases.
                                          if (status != 0) say(text("CrossWarScene_Board_NoShield"));
                                          if (auto* b = self.get()) b->refresh();
                                      },
                                      self->owner()});
            };
        } else if (!t.isMy && t.bloodPer > 0 && w && w->isWarTime) {
            // Outside war time a living rival falls through all the branches and shows neither
            // button nor state.
            row.buttonText = text("CrossWarScene_Board_Attack");
            row.onButton = [self, view, t] { attack(self, view, t); };
        } else if (t.bloodPer <= 0) {
            row.state = text("CrossWarScene_TroopRank_Text_Defeated");
        }
        out.push_back(std::move(row));
    }
    return out;
}

// ---- Cheering

std::vector<ListRow> cheerRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    // WINNER turns the page into a single lottery row; with another status it lists the servers
    // and their cheers.
    const auto status = war().getCheerStatus();
    // Both requests share one key, so a board sends just one of them, chosen by the status at the
    // page's first drawing.
    askOnce(board, view, kCheerButton, [status](Callback<> done) {
        if (status == "WINNER")
            war().action18420(std::move(done));
        else
            war().action18407(std::move(done));
    });
    std::vector<ListRow> out;
    const auto& cheer = war().getCheerData();
    if (!cheer) return out;
    if (status == "WINNER") {
        // The status becomes the end of a language key, so each value that getCheerWinnerStatus()
        // can return needs its own text entry.
        const auto mine = war().getCheerWinnerStatus();
        ListRow row{.title = text("CrossWarScene_Board_Lottery"), .text = text("CrossWarScene_Board_Lottery_" + mine)};
        // A claim is offered in this one state; in the others the text alone tells how things
        // stand.
        if (mine == "NOT_CLAIMED") {
            row.buttonText = text("CrossWarScene_Board_Claim");
            row.onButton = [self] {
                war().action18427({[self] {
                                       if (auto* b = self.get()) b->showClaimed();
                                   },
                                   self->owner()});
            };
        }
        out.push_back(std::move(row));
        return out;
    }
    // The bonus is kept in tenths, so 25 is shown as 2.5. It is turned into a double before the
    // division, as whole-number division would drop the fraction.
    for (const auto& s : cheer->ServerList) {
        ListRow row{.title = langFill("CrossWarScene_Board_Server", {{"name", cwjson::textOf(s.ServerId)}}),
                    .text = langFill("CrossWarScene_Board_Cheers",
                                     {{"num", s.CheerNum}, {"add", double(war().cheerBonusOf(s.CheerNum)) / 10}})};
        if (war().getIsMyServer(s.ServerId)) {
            // The player's own server gets the button while cheering is open and allowed, and a
            // mark as the own server otherwise. Other servers get neither.
            if (status == "CHEER" && war().getCanCheer()) {
                row.buttonText = text("CrossWarScene_Board_Cheer");
                row.onButton = [self] { war().action18409(self->refresher()); };
            } else {
                row.state = text("CrossWarScene_Board_OwnServer");
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

// ---- The feast

void enterSubFeast(const Ref<ListBoard>& self, std::int64_t seat, const json::value& sub) {
    // A visit takes two requests: this one enters the chosen feast, and its answer goes on to take
    // a seat there with the same `sub` and `seat`.
    war().action18422(sub, seat,
                      {[self, seat, sub] {
                           const auto& feast = war().getCurrentFeastData();
                           say(langFill("CrossWarScene_Board_Guests", {{"num", std::int64_t(feast.GuestList.size())}}));
                           // The guest count is told before this test, so a player who cannot join
                           // or has claimed already still learns it; then the visit ends without a
                           // seat.
                           if (!feast.JoinStatus.canJoin || feast.JoinStatus.status == "CLAIMED") return;
                           war().feastType = 1;
                           const auto free = war().getRandomSeat(1);
                           // A full table yields no seat, and dereferencing the empty optional
                           // below would be undefined.
                           if (!free) return;
                           // The outcomes are kept apart: the plain listener says that the player
                           // is seated, while the occupied one just redraws so that the rows show
                           // the new state.
                           war().action18424(war().getCurrentSeats(false), *free, 1, 0, sub, seat,
                                             {.listener = {[self](const std::vector<std::int64_t>&) {
                                                               say(text("CrossWarScene_Board_Seated"));
                                                               if (auto* b = self.get()) b->refresh();
                                                           },
                                                           self->owner()},
                                              .occupiedListener = {[self](const std::vector<std::int64_t>&) {
                                                                       if (auto* b = self.get()) b->refresh();
                                                                   },
                                                                   self->owner()},
                                              .endListener = self->refresher()});
                       },
                       self->owner()},
                      self->refresher());
}

std::vector<ListRow> feastRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    askOnce(board, view, kFeastButton, [](Callback<> done) { war().action18421(std::move(done)); });
    std::vector<ListRow> out;
    const auto& hall = war().getMainSceneFeast();
    // The guide and the rows wait for the hall, so the guide is not marked as run on an empty
    // page.
    if (!hall) return out;
    guideOnce(board, view, kFeastButton);
    const auto leader = war().getMainSceneLeaderData();
    // The opening row goes in before the guests, so when it is there it holds the page's first
    // button, the one the feast's guide points at.
    if (leader.Name.is_null() && war().getIsWinnerLeader() && war().getCanOpenFeast()) {
        out.push_back({.title = text("CrossWarScene_Board_OpenFeast"),
                       .buttonText = text("CrossWarScene_Board_Open"),
                       .onButton = [self] {
                           war().action18423({[self](const json::value&) {
                                                  if (auto* b = self.get()) b->refresh();
                                              },
                                              self->owner()});
                       }});
    }
    for (const auto& [seat, guest] : hall->GuestList) {
        ListRow row{.title = langFill("CrossWarScene_Board_Seat", {{"num", seat}}),
                    .text = cwjson::textOf(guest.Name) + "  " +
                            langFill("CrossWarScene_Board_Guests", {{"num", guest.JoinGuests}})};
        row.buttonText = text("CrossWarScene_Board_Visit");
        // Seat and feast id are copied under names of their own: the guest belongs to the module's
        // hall, which may have been replaced by the time of the press.
        row.onButton = [self, seat = seat, sub = guest.SubDinnerId] { enterSubFeast(self, seat, sub); };
        out.push_back(std::move(row));
    }
    return out;
}

// ---- Ranks, achievements, reports

std::vector<ListRow> rankRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    askOnce(board, view, kRankButton, [](Callback<> done) {
        // The second request starts from the first one's answer and only the second redraws, so
        // the page appears with both answers in.
        war().action18410(2, {[done] { war().action18410(3, done); }, done.owner()});
    });
    std::vector<ListRow> out;
    const auto& rank = war().getData().tRank;
    // Places are counted from the order of the list and not read from its entries, so the list
    // must arrive sorted.
    std::int64_t place = 0;
    for (const auto& a : rank.alliances)
        out.push_back({.title = langFill("CrossWarScene_Board_Place", {{"num", ++place}}) + "  " + a.alliance,
                       .text = langFill("CrossWarScene_Board_Score", {{"num", cwjson::textOf(a.score)}})});
    // The players' list starts again at place 1.
    place = 0;
    const auto& mine = war().getData().tMyAlliance;
    for (const auto& p : rank.players) {
        ListRow row{
            .title = langFill("CrossWarScene_Board_Place", {{"num", ++place}}) + "  " + cwjson::textOf(p.player),
            .text = langFill("CrossWarScene_Board_Damage", {{"num", cwjson::textOf(p.damage)}})};
        // Compared as text, so the flag may be held as a number or as a string.
        const bool claimed = mine && cwjson::textOf(mine->IsGetPersonalDamageAward) == "1";
        // The award belongs to the first row, and the player's own rank must be 1 as well, which
        // makes that row his own. contains() has to come before at(), which throws on a missing
        // key.
        if (place == 1 && mine && mine->tMyRank.contains(2) && cwjson::textOf(mine->tMyRank.at(2).rank) == "1") {
            if (claimed) {
                row.state = text("CrossWarScene_Board_Claimed");
            } else {
                row.buttonText = text("CrossWarScene_Board_Claim");
                row.onButton = [self] {
                    war().action18411(3, {[self](const std::vector<modules::crossWar::AwardList>&) {
                                              // The record is looked up again, because it may have
                                              // been cleared or replaced between the press and the
                                              // answer.
                                              auto& m = war().getData().tMyAlliance;
                                              // Marked here because the ranks are not asked for
                                              // twice a visit; the next drawing then shows the
                                              // award as claimed.
                                              if (m) m->IsGetPersonalDamageAward = 1;
                                              if (auto* b = self.get()) b->showClaimed();
                                          },
                                          self->owner()});
                };
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<ListRow> achievementRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    askOnce(board, view, kAchieveButton, [](Callback<> done) { war().action18437(std::move(done)); });
    std::vector<ListRow> out;
    const auto& data = war().getAchievementData();
    if (!data) return out;
    // Fixes the order of the two sides; one that is missing from the data is passed over.
    for (const int side : {1, 2}) {
        const auto at = data->find(side);
        if (at == data->end()) continue;
        for (const auto& a : at->second) {
            ListRow row{.title = a.name,
                        .text = langFill("CrossWarScene_Board_Progress", {{"num1", a.num1}, {"num2", a.num2}})};
            // The stage to claim next, counted from 1: with getAward 0 it is stage 1 and its items
            // are tTAwards[0]. With three award sets and getAward 3 it is stage 4, past the end,
            // and no items are shown. The lower bound matters too, as stage 0 would pass the size
            // test and then index before the start.
            const auto stage = a.getAward + 1;
            if (a.statusIndex <= 3 && stage >= 1 && std::size_t(stage) <= a.tTAwards.size())
                row.awards = icons(a.tTAwards[std::size_t(stage - 1)]);
            // Index 1 can be claimed, 3 is done, and the rest count as still going.
            if (a.statusIndex == 1) {
                row.buttonText = text("CrossWarScene_Board_Claim");
                // Id and stage are copied, so the claim names the very stage that the row showed.
                row.onButton = [self, id = a.achievementId, stage] {
                    war().action18438(id, stage,
                                      {[self](const json::value&) {
                                           if (auto* b = self.get()) b->showClaimed();
                                       },
                                       self->owner()});
                };
            } else {
                row.state = text(a.statusIndex == 3 ? "CrossWarScene_Board_Done" : "CrossWarScene_Board_Going");
            }
            out.push_back(std::move(row));
        }
    }
    return out;
}

// The report's key picks the sentence and its values fill the named gaps, passed on as strings.
std::string reportLine(const modules::crossWar::ReportText& r) {
    frame::TextArgMap args;
    for (const auto& [k, v] : r.values) args.emplace(k, frame::TextArg(v.str));
    return langFill(r.key, args);
}

std::vector<ListRow> reportRows(ListBoard& board, WarView& view) {
    askOnce(board, view, kReportButton, [](Callback<> done) { war().action18439(std::move(done)); });
    std::vector<ListRow> out;
    for (const auto& r : war().getData().tReportList)
        out.push_back({.title = reportLine(war().getTextAndValue(r, false))});
    return out;
}

// ---- The line-up

std::vector<ListRow> lineUpRows(ListBoard& board, WarView& view) {
    auto self = board.self();
    // The redraw finds something to show once the module has built its dispatch data; `built`
    // guards both this page and the foot bar's line.
    askOnce(board, view, kLineUpButton, [](Callback<> done) { war().action18431(kTroopId, 1, std::move(done)); });
    std::vector<ListRow> out;
    const auto& d = war().getData().tDispatch;
    if (!d.built) return out;
    guideOnce(board, view, kLineUpButton);
    const auto& ids = war().getData().tIdList;
    static constexpr const char* kListKeys[] = {"CrossWarScene_Board_Attacker", "CrossWarScene_Board_Defender",
                                                "CrossWarScene_Board_Spare"};
    // The lists come as attackers, defenders and spares, in step with kListKeys. The bound of 3
    // keeps a longer list from reading past those labels.
    for (std::size_t l = 0; l < d.tMinister.size() && l < 3; ++l)
        for (std::size_t i = 0; i < d.tMinister[l].size(); ++i) {
            const auto& m = d.tMinister[l][i];
            // A minister without a setting is shown by the bare id, so the row still appears.
            const auto* minister = frame::mod<modules::MinisterMod>().get_minister_setting(m.id);
            ListRow row{.title = text(kListKeys[l]) + "  " + (minister ? minister->Name : std::to_string(m.id)),
                        .text = langFill("CrossWarScene_Board_Power", {{"num", m.power}})};
            // An attacker swaps with the first defender.
            if (l == 0 && ids.size() > 1 && !ids[1].empty()) {
                row.buttonText = text("CrossWarScene_Board_Swap");
                // The attacker is held by id and not by position, because a swap can reorder the
                // list while the button stands.
                row.onButton = [self, a = m.id] {
                    const auto& now = war().getData().tIdList;
                    // The lists are read anew at the press: an earlier swap may have changed the
                    // first defender or left none.
                    if (now.size() < 2 || now[1].empty()) return;
                    war().action18432(a, now[1].front(), self->refresher());
                };
            }
            out.push_back(std::move(row));
        }
    return out;
}

/// The foot bar's line of a page: the troop's march on the line-up page, nothing elsewhere.
std::string footLine(int tab) {
    // Gives empty text for the other tabs, which wipes the line when the player leaves the line-up
    // page.
    const auto& d = war().getData().tDispatch;
    if (tab != kLineUpButton || !d.built) return {};
    return langFill("CrossWarScene_Board_Troop", {{"num", kTroopId}}) + "  " +
           langFill("CrossWarScene_Board_March", {{"time", d.time}, {"num", d.tTroop.num}});
}

void header(ListBoard& board, platform::Group& group, int tab, WarView& view) {
    // Done before the war test, since the foot bar's line does not depend on the war record. The
    // text outlives page changes, so it has to be set at each drawing.
    if (auto* foot = view.foot.get()) foot->setText(footLine(tab));
    const auto& w = war().getData().tWar;
    if (!w) return;
    // The stage number ends the language key, so stage 3 reads CrossWarScene_Board_Stage3, and a
    // new stage needs its text entry.
    board.addHeaderLine(group, text("CrossWarScene_Board_Stage" + std::to_string(w->stage)), 20, 26, 1001);
    // The war's end goes before the feast's when both could apply; with neither the line stays
    // empty and is not added. The clock moves on at redraws, which the timers bring about on the
    // battlefield page alone.
    std::string line;
    if (w->isWarTime || w->isTroop)
        line = langFill("CrossWarScene_Board_Ends", {{"time", clock(w->endTime - now())}});
    else if (w->hasFeast)
        line = langFill("CrossWarScene_Board_FeastEnds", {{"time", clock(w->feastEndTime - now())}});
    if (!line.empty()) board.addHeaderLine(group, line, 62, 22, 1001);
}

}  // namespace

namespace {
/// The catalogue opens the screen without the war's state: it shows the module's sample field in the first war.
void sampleWar() {
    auto& data = war().getData();
    // The times are set around the present, 600 seconds in and 35400 to go, so the header starts
    // at 09:50:00 whenever the screen is opened.
    data.tWar = modules::crossWar::WarRecord{.stage = 3,
                                             .isJoin = true,
                                             .isWarTime = true,
                                             .isRound1 = true,
                                             .isRound2 = false,
                                             .isTroop = true,
                                             .startTime = now() - 600,
                                             .endTime = now() + 35400};
    war().setFakeData();
}
}  // namespace

Ref<ListBoard> newCrossWarBoard(int button, std::function<void()> onClose) {
    // A war record that is already there is left untouched.
    if (!war().getData().tWar) sampleWar();
    // Shared by the row and header functions, and by the attack buttons made from it.
    auto view = std::make_shared<WarView>();
    std::vector<std::string> tabs;
    // Tab i takes text entry i, so the strip follows the button constants. A new page needs its
    // constant, the loop's bound, a case in the switch below and a text entry.
    for (int i = kStateButton; i <= kLineUpButton; ++i)
        tabs.push_back(text("CrossWarScene_Board_Tab" + std::to_string(i)));
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("CrossWarScene_Board_Title"),
         .tabs = tabs,
         .tabIndex = button,
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             switch (tab) {
                 case kFieldButton:
                     return fieldRows(b, view);
                 case kCheerButton:
                     return cheerRows(b, *view);
                 case kFeastButton:
                     return feastRows(b, *view);
                 case kRankButton:
                     return rankRows(b, *view);
                 case kAchieveButton:
                     return achievementRows(b, *view);
                 case kReportButton:
                     return reportRows(b, *view);
                 case kLineUpButton:
                     return lineUpRows(b, *view);
                 default:
                     return stateRows(b, *view);
             }
         },
         .header = [view](ListBoard& b, platform::Group& g, int tab) { header(b, g, tab, *view); },
         .headerHeight = kHeaderHeight,
         .emptyText = text("CrossWarScene_Board_Empty"),
         .footHeight = kFootHeight,
         // The line-up's bags and ministers are built once a visit. The module may be gone before the board (the
         // client ends before its screens at the app's end): then there is nothing to clean.
         .onClose =
             [clean = Callback<>([] { war().cleanData(); }, war().owner()), onClose = std::move(onClose)] {
                 // The module is cleaned first, so the caller's function already finds it without
                 // this visit's data.
                 clean();
                 // The function is empty by default, and calling an empty std::function throws.
                 if (onClose) onClose();
             }});
    board->name = kCrossWarSceneName;
    const auto& u = ui();
    // The board is this text's parent, so it has to exist first. A header drawn before now found
    // no foot text, which is why the first line is set here. The height puts it in the middle of
    // the bar, 50 above the foot's lower edge.
    view->foot = toolkit::common::createText(platform::Parent(*board), footLine(board->tab()), u.HALF_W(),
                                             u.SCREEN_H() - kFootHeight / 2 + u.client().layout().BOTTOM_MOVE_Y,
                                             kFootSize, 1001);
    return board;
}

void defineCrossWarScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kCrossWarSceneName, frame::ScreenKind::Scene, [](const gameUI::skipScene::JumpParams& p) {
            // A jump may name its tab, so 4 opens straight on the feast; without one the state
            // page opens. The jump's callback runs when the board closes.
            return Ref<platform::Group>(newCrossWarBoard(p.tabIndex.value_or(kStateButton), p.callBackFunc));
        });
}

}  // namespace ost::scene::crossWarScene
