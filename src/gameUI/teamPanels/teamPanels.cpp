/*
 * Builds the team screens as list boards: creating a team, the hall of teams, the player's own
 * team with its applications, and invitations sent and received, plus the icons that lead to the
 * latter. A screen's state sits in a shared_ptr captured by its row builders, buttons and answers;
 * an answer changes that state and then refreshes the board, which builds its rows anew. Handlers
 * look the activity's entry up again by type or index and stop if it is gone. The team record
 * itself belongs to the entry and is read and written through its getTeamData and setTeamData, so
 * it has to be stored before a screen that shows it is built or refreshed.
 */
#include "gameUI/teamPanels/teamPanels.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/number.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/shortage.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::gameUI::teamPanels {

using gameUi::ListBoard;
using gameUi::ListRow;
using modules::TeamActivityCfg;
using modules::teamField;
using platform::Group;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr std::int64_t kGold = 1;
// The power and declaration limits are checked while typing. The name length is only printed in
// the hint; the name itself is judged by checkNickname.
constexpr std::size_t kNameTip = 16, kPowerMax = 12, kDeclarationMax = 60;
// The normal field height doubles as the threshold for a big input box: 56 is not above it, 104
// is.
constexpr double kFieldWidth = 520, kFieldHeight = 56, kDeclarationHeight = 104;

modules::TeamActivityMod& teams() { return frame::mod<modules::TeamActivityMod>(); }
std::string text(std::string_view key) { return toolkit::ui().langFile(std::string(key)); }
void toast(const std::string& s) { toolkit::common::prompt(s); }
std::int64_t num(const json::value* v) { return modules::teamNumber(v); }
// An absent field becomes an empty string rather than a number, so a missing nickname or score
// leaves a gap in the row and nothing else. Non-string values are converted through num first.
std::string str(const json::value* v) {
    if (!v) return {};
    if (v->is_string()) return std::string(v->get_string());
    return frame::TextArg(num(v)).text;
}
std::string tt(const TeamActivityCfg& cfg, std::string_view key) { return teams().teamTxt(cfg, key); }
std::string fill(std::string_view t, const frame::TextArgMap& args) { return teams().fill(t, args); }
std::string abbreviation(double n) {
    return frame::number::getAbbreviationNumber(frame::Client::current()->dictionaries(), n);
}

// Never returns null: an activity type without a row gets the shared default row, so callers can
// read limits and costs without a test. The row is static because the reference outlives the call.
const modules::TcTeamCfgRow& rule(const TeamActivityCfg& cfg) {
    static const modules::TcTeamCfgRow kNone{};
    const auto* r = teams().teamRule(cfg.activityType);
    return r ? *r : kNone;
}

/// A team request of the entry's kind.
json::object request(const TeamActivityCfg& cfg, json::object more = {}) {
    // Written after the caller's own keys, so a caller can't override the activity by passing
    // these two. The id is asked for at each request and is null when the entry has no getter for
    // it.
    more["ActivityId"] = cfg.getActivityId ? cfg.getActivityId() : json::value(nullptr);
    more["ActivityType"] = cfg.activityType;
    return more;
}

// Takes the options by value and moves them into the board. The board is returned even if the
// parent is empty, in which case it has not been inserted anywhere.
Ref<ListBoard> insertBoard(const Ref<Group>& parent, gameUi::ListBoardOptions options) {
    auto board = gameUi::newListBoard(std::move(options));
    if (auto* p = parent.get()) gameUi::insertListBoard(*p, board);
    return board;
}

using Answer = Callback<const json::value&>;
// Ties an answer to the owner of the board that asked. The handlers still test self.get() before
// they touch the board, and new handlers should keep doing so.
Answer answered(const Ref<ListBoard>& board, std::function<void(const json::value&)> fn) {
    return Answer(std::move(fn), board->owner());
}

std::int64_t myRid() { return frame::mod<session::RoleMod>().getRid(); }
std::int64_t gold() { return frame::mod<session::RoleMod>().getRoleGold(); }
std::int64_t myPower() { return frame::mod<modules::MinisterMod>().getAllMinisterCombatPower(); }

/// The cool-down text when the player may not join yet.
std::optional<std::string> coolDown(const TeamActivityCfg& cfg, std::int64_t quitTime) {
    // The result serves as both verdict and message: an empty optional lets the player join, a
    // filled one is the text to show. A remainder of exactly 0 already lets the player in.
    const std::int64_t left = teams().judgeJoinCd(cfg.activityType, quitTime);
    if (left <= 0) return std::nullopt;
    return teams().joinCdText(cfg, left);
}

// ---- Creation

struct CreateState {
    // These hold what was typed last, including texts that failed their check; the flags below
    // decide whether they may be sent.
    std::string name, power, declaration;
    // The name starts as not accepted, so creation stays blocked until the name field's listener
    // has reported a text that passes. Power and declaration start as accepted and are judged only
    // once edited.
    bool nameOk = false, powerOk = true, declarationOk = true;
    bool open = true;  ///< the recruitment box: ticked, anyone joins at once
    // Decides whether creation is free. When false, the button shows the price and the player's
    // gold is checked.
    bool firstTime = true;
};

// The one gate for creation. The button's gray state and the press handler both ask it, so a new
// condition belongs here and not in either of them.
bool passes(const CreateState& s) { return s.nameOk && s.powerOk && s.declarationOk; }

// Lays out a title with its input box below and reports each edit to the given function. The title
// stands at y and the plate starts 30 lower: for y = 10 and height 56 the centre is 10 + 30 + 28 =
// 68, so the plate covers 40 to 96 and the next field can start at 110.
void addField(ListBoard& board, Group& header, const std::string& title, double y, double height,
              const std::string& initial, std::function<void(const std::string&)> edit) {
    board.addHeaderLine(header, title, y, 22, 1001);
    auto plate = platform::create<platform::Rectangle>(platform::Parent(header), kFieldWidth, height);
    plate->x = ListBoard::kRowWidth / 2, plate->y = y + 30 + height / 2;
    toolkit::common::setNewFontColorId(*plate, toolkit::Rgb{245, 232, 200});
    toolkit::myWidget::createCommonInputBox(
        {.parent = Ref<Group>(board.header),
         .imgChat = Ref<platform::Object>(plate),
         .defaultText = initial,
         .isClean = true,
         .txtColor = 1,
         .inputFontSize = 24,
         .isBigBox = height > kFieldHeight,
         .editListener = [edit = std::move(edit)](const platform::TextInputEvent& e) { edit(e.text); }});
}

// Sends the creation request and, on success, stores the team, removes the panel and tells the
// caller. The state is expected to have gone through passes already; nothing is validated here.
void sendCreate(const Ref<ListBoard>& self, const TeamActivityCfg& cfg, std::shared_ptr<CreateState> s,
                std::function<void()> closeListener) {
    // The ticked box is inverted on the way out: open is sent as RecruitStatus 0, closed as 1. The
    // hall and the team screen read the field the same way, with 0 meaning that a player joins
    // without approval.
    auto req =
        request(cfg, {{"TeamName", s->name}, {"Declaration", s->declaration}, {"RecruitStatus", s->open ? 0 : 1}});
    // The requirement goes out as the text that was typed. Activities without a power requirement
    // send the number 0 instead.
    req["PowerRequired"] = cfg.isNeedPower ? json::value(s->power) : json::value(0);
    // The type is copied because the answer comes later and must not hold the cfg reference; the
    // entry is found again by this number.
    const std::int64_t type = cfg.activityType;
    teams().teamCallActionFunc(
        12801, std::move(req), answered(self, [self, type, closeListener](const json::value& a) {
            const auto* entry = teams().entryOf(type);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            // Status 0 and 3 both end with a team in the answer and differ only in the message.
            // The record must be stored before closeListener runs, because the hall's listener
            // opens the team screen without fetching the record again.
            if (status == 0 || status == 3) {
                toast(status == 0 ? text("FightPirateScene_CreateTeamDialog_Tip6") : tt(*entry, "tip3"));
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
                self.remove();
                // Runs after the panel has been removed, so the listener may open the next screen
                // in its place.
                if (closeListener) closeListener();
            } else if (status == 1 || status == 2 || status == 4) {
                // The panel stays open with its state intact, so the player can change the input
                // and press again.
                toast(tt(*entry, status == 1 ? "tip1" : status == 2 ? "tip2" : "tip36"));
            }
        }));
}

// Called again at each refresh, so tick mark, label and gray state are computed from the state
// here and are not updated in place.
std::vector<ListRow> createRows(ListBoard& board, const TeamActivityCfg& cfg, const std::shared_ptr<CreateState>& s,
                                const std::function<void()>& closeListener) {
    auto self = board.self();
    const std::int64_t cost = rule(cfg).CreateDiamond;
    std::vector<ListRow> rows;
    ListRow recruit{.title = text("FightPirateScene_CreateTeamDialog_Txt3"),
                    .buttonText = s->open ? "\u2611" : "\u2610"};
    recruit.onButton = [self, s] {
        s->open = !s->open;
        if (auto* b = self.get()) b->refresh();
    };
    rows.push_back(std::move(recruit));
    // The label is the price when the creation isn't free: with a CreateDiamond of 200 the button
    // reads "200", while the first team shows the ordinary caption.
    ListRow create{.buttonText = s->firstTime ? tt(cfg, "createTeam") : frame::TextArg(cost).text,
                   .buttonGray = !passes(*s)};
    const std::int64_t type = cfg.activityType;
    create.onButton = [self, s, type, cost, closeListener] {
        const auto* entry = teams().entryOf(type);
        // The gray look alone doesn't decide; the press is checked again, so an invalid form is
        // never sent from here.
        if (!entry || !passes(*s)) return;
        // Having exactly the price is enough: with a cost of 200, 200 gold goes through and 199
        // opens the shortage dialog and sends nothing.
        if (!s->firstTime && gold() < cost) {
            gameUi::diamondConsumptionDialog({.parent = Ref<Group>(self)});
            return;
        }
        sendCreate(self, *entry, s, closeListener);
    };
    rows.push_back(std::move(create));
    return rows;
}

}  // namespace

// Names the icon by activity type, for example "teamInvite3" for type 3. createInviteIcon gives
// its buttons this name, so other code should build the name here too.
std::string inviteIconName(std::int64_t activityType) { return "teamInvite" + std::to_string(activityType); }

// Opens the creation panel and returns it so that the caller can watch it close. The result is
// empty when no entry stands at the index; test it before use.
Ref<ListBoard> teamCreate(TeamCreateOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return {};
    auto s = std::make_shared<CreateState>();
    // Without an isFirstTime function the creation counts as free.
    s->firstTime = cfg->isFirstTime ? cfg->isFirstTime() : true;
    s->name = tt(*cfg, "defaultName");
    s->power = text("FightPirateScene_CreateTeamDialog_Tip3");
    s->declaration = cfg->defaultDec;
    // Type and power flag are copied for the builders below, which run long after this call and
    // find the entry anew.
    const std::int64_t type = cfg->activityType;
    const bool power = cfg->isNeedPower;
    auto closeListener = o.closeListener;
    auto board = insertBoard(
        o.parent,
        {.title = tt(*cfg, "createTeam"),
         .rows =
             [type, s, closeListener](ListBoard& b, int) {
                 const auto* entry = teams().entryOf(type);
                 return entry ? createRows(b, *entry, s, closeListener) : std::vector<ListRow>{};
             },
         .header =
             [type, s, power](ListBoard& b, Group& header, int) {
                 const auto* entry = teams().entryOf(type);
                 if (!entry) return;
                 auto self = b.self();
                 // Refreshes only when the overall verdict flips, since that is all the rows take
                 // from the fields. Going from four valid letters to five changes nothing; the
                 // edit that makes the last failing field valid redraws the create button.
                 const auto recheck = [self, s](bool before) {
                     if (passes(*s) != before)
                         if (auto* shown = self.get()) shown->refresh();
                 };
                 double y = 10;
                 addField(b, header, tt(*entry, "teamName"), y, kFieldHeight, s->name,
                          [s, recheck](const std::string& t) {
                              // The old verdict has to be taken before the flag changes, otherwise
                              // recheck would compare the new value with itself and never refresh.
                              const bool before = passes(*s);
                              s->name = t;
                              // The name is kept even when it is refused, and only the flag
                              // records the result.
                              s->nameOk = frame::mod<frame::Nicknames>().checkNickname(t, frame::kRoleName, true).ok;
                              recheck(before);
                          });
                 y += 100;
                 if (power) {
                     addField(b, header, text("FightPirateScene_TeamListDialog_Btn2"), y, kFieldHeight, s->power,
                              [s, recheck](const std::string& t) {
                                  const bool before = passes(*s);
                                  s->power = t;
                                  // The limit is inclusive and measured by wlen: 12 passes, 13
                                  // blocks creation.
                                  s->powerOk = frame::stringUtils::wlen(t) <= kPowerMax;
                                  recheck(before);
                              });
                     y += 100;
                 }
                 // The declaration comes last because it is taller. With the power field it starts
                 // at y = 210, without it at 110.
                 addField(b, header, tt(*entry, "declaration"), y, kDeclarationHeight, s->declaration,
                          [s, recheck](const std::string& t) {
                              const bool before = passes(*s);
                              s->declaration = t;
                              s->declarationOk = frame::stringUtils::wlen(t) <= kDeclarationMax;
                              recheck(before);
                          });
                 // The hint goes 150 below the declaration's title: at 360 inside a header of 400
                 // with the power field, at 260 inside 300 without it. Adding a field means
                 // raising headerHeight as well.
                 b.addHeaderLine(header, langFill("Tools_Common_Prompt_Length", {{"num", std::int64_t(kNameTip)}}),
                                 y + 150, 18, 1012);
             },
         .headerHeight = power ? 400.0 : 300.0});
    board->name = "teamCreate";
    return board;
}

// ---- Team hall

namespace {

// State of one hall board, shared by its rows and its page requests. It outlives single refreshes,
// so filters and loaded pages survive them.
struct HallState {
    int aIndex = 0;
    // Mode 1 offers creating and joining. Other values give a list to browse, which is how the
    // team screen opens it with 2.
    int openType = 1;
    // The records as received, in order. Their number also determines where the next page starts,
    // so nothing but team records may be put here.
    std::vector<json::object> teams;
    // Ticked filters in the order of ticking; they are sent in this order as SortList.
    std::vector<std::int64_t> filters;
    // Set when a page brought fewer new teams than its size; it hides the row that asks for more.
    bool ended = false;
    TeamListOptions options;
};

// Declared ahead because the rows below call it from their buttons.
void loadPage(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, bool fresh);

// Replaces the hall by the team screen. The team must already be stored in the entry, because
// noPullData makes myTeam build from that record without asking for it.
void handOver(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h) {
    // Copied before the board goes, so that the rest doesn't depend on closures that the removal
    // may release. The hall's refreshListener becomes the team screen's closeListener.
    auto o = h->options;
    self.remove();
    myTeam({.parent = o.parent,
            .aIndex = o.aIndex,
            .closeListener = o.refreshListener,
            .beginListener = o.beginListener,
            .noPullData = true});
}

// Sends the join request for a team. Depending on the team's recruiting mode the same request
// either makes the player a member or files an application; the answer tells which.
void join(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, std::int64_t teamId) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    teams().teamCallActionFunc(
        12802, request(*cfg, {{"TeamId", teamId}}), answered(self, [self, h, teamId](const json::value& a) {
            const auto* entry = teams().entryAt(h->aIndex);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            // Shared by the two outcomes that hand the player a team. An answer without MyTeam
            // stores null, which teamRecord later turns into an empty record.
            const auto store = [&] {
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
            };
            // The player ends up with a team here too, so it is stored and shown just as after a
            // successful join.
            if (status == 3) {
                toast(tt(*entry, "tip8"));
                store();
                return handOver(self, h);
            }
            if (status == 0) {
                // The mode is taken from the answer, not from the row that was pressed, because
                // the team may have changed it since the list was loaded.
                const std::int64_t recruit = num(teamField(&a, "RecruitStatus"));
                for (auto& t : h->teams)
                    if (num(t.if_contains("TeamId")) == teamId) {
                        // Brings the listed record up to date so that the refresh shows it. If
                        // team 11 answers with RecruitStatus 1, its row gets IsApply 1 and a tick
                        // replaces the button.
                        t["RecruitStatus"] = recruit;
                        if (recruit != 0) t["IsApply"] = 1;
                    }
                toast(recruit == 0 ? tt(*entry, "tip7") : text("FightPirateScene_TeamListDialog_Tip4"));
                if (recruit == 0) {
                    store();
                    return handOver(self, h);
                }
                if (auto* b = self.get()) b->refresh();
                return;
            }
            // These refusals leave the list as it is; the row keeps its button.
            if (status == 1) toast(tt(*entry, "tip10"));
            if (status == 2) toast(tt(*entry, "tip11"));
            if (status == 4) toast(tt(*entry, "tip37"));
        }));
}

// Runs the checks that come before joining, from cheap to costly: power, cool-down, then the
// voyage status, which may need a request and a question to the player. join is reached only when
// they have passed.
void pressJoin(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, const json::object& team) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    const bool open = num(team.if_contains("RecruitStatus")) == 0;
    // Power equal to the requirement is enough. The message depends on whether the team takes
    // players at once or by application.
    if (myPower() < num(team.if_contains("PowerRequire"))) return toast(tt(*cfg, open ? "tip5" : "tip6"));
    // Without a getter the quit time counts as 0. teamList stores the value from its first answer,
    // so the hall's check uses that one.
    if (auto tip = coolDown(*cfg, cfg->getQuitTime ? cfg->getQuitTime() : 0)) return toast(*tip);
    const std::int64_t teamId = num(team.if_contains("TeamId"));
    if (cfg->ignoreVoyageStatus) return join(self, h, teamId);
    // Status 1 asks the player to confirm, other values join directly. It captures by value
    // because it may run from a later answer.
    const auto decide = [self, h, teamId](std::int64_t voyage) {
        if (voyage != 1) return join(self, h, teamId);
        gameUi::showConfirmBox({.text = text("FightPirateScene_TeamListDialog_Tip3"),
                                .confirmListener =
                                    [self, h, teamId] {
                                        // The box is closed first, since a successful join goes on
                                        // to remove the board that the box was opened on.
                                        if (auto* b = self.get())
                                            if (auto& box = gameUi::gConfirm(*b)) box.remove();
                                        join(self, h, teamId);
                                    },
                                .parent = Ref<Group>(self)});
    };
    // A non-zero status in the listed record is used as it is; with 0 the current status is
    // requested before deciding.
    const std::int64_t voyage = num(team.if_contains("VoyageStatus"));
    if (voyage != 0) return decide(voyage);
    teams().teamCallActionFunc(
        12816, request(*cfg, {{"TeamId", teamId}}),
        answered(self, [decide](const json::value& a) { decide(num(teamField(&a, "VoyageStatus"))); }));
}

// Joins the captions of the ticked filters: {2, 4} gives the Btn3 text, a comma and the Btn5 text.
// Without filters the general text is used instead. Chinese client languages get the full-width
// comma.
std::string filterLabel(const TeamActivityCfg& cfg, const std::vector<std::int64_t>& filters) {
    if (filters.empty()) return tt(cfg, "tip9");
    static constexpr const char* kFilterText[] = {
        "", "FightPirateScene_TeamListDialog_Btn2", "FightPirateScene_TeamListDialog_Btn3",
        "FightPirateScene_TeamListDialog_Btn4", "FightPirateScene_TeamListDialog_Btn5"};
    const std::string lang = frame::Client::current()->langCode();
    const std::string comma = lang == "zh-cn" || lang == "zh-tw" ? "\uff0c" : ",";
    std::string out;
    for (auto f : filters) {
        // Keeps the value inside the caption table, whose entry 0 is only a placeholder so that
        // filters can index it directly.
        if (f < 1 || f > 4) continue;
        if (!out.empty()) out += comma;
        out += text(kFilterText[f]);
    }
    return out;
}

// Ticks or unticks a filter and keeps 2 and 3 from being ticked together. From {1, 2}, toggling 3
// first gives {1, 2, 3} and then drops 2, leaving {1, 3}; toggling 3 again leaves {1}.
void toggleFilter(std::vector<std::int64_t>& filters, std::int64_t f) {
    const auto it = std::find(filters.begin(), filters.end(), f);
    if (it != filters.end()) return void(filters.erase(it));
    filters.push_back(f);
    const std::int64_t other = f == 2 ? 3 : f == 3 ? 2 : 0;
    if (other) std::erase(filters, other);
}

// Builds the hall from top to bottom: the create button, the filters, the teams and the button for
// more. It works only from the state, so answers change the state first and then refresh.
std::vector<ListRow> hallRows(ListBoard& board, const std::shared_ptr<HallState>& h) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return {};
    const std::int64_t limit = rule(*cfg).MemberLimit;
    std::vector<ListRow> rows;
    if (h->openType == 1) {
        ListRow create{.buttonText = tt(*cfg, "createTeam")};
        create.onButton = [self, h] {
            auto o = h->options;
            // The hall steps aside while the creation panel stands, and comes back when it goes.
            if (auto* hall = self.get()) hall->isVisible = false;
            auto panel =
                teamCreate({.parent = o.parent, .aIndex = o.aIndex, .closeListener = [self, h] { handOver(self, h); }});
            // The finalizer runs whichever way the panel closes. After a creation the hall may
            // have been removed by handOver, which is why the handle is tested before the hall is
            // shown again.
            if (auto* p = panel.get())
                p->onFinalize([self] {
                    if (auto* hall = self.get()) hall->isVisible = true;
                });
        };
        rows.push_back(std::move(create));
    }
    // Filter 1 concerns the power requirement, so activities without one start at 2.
    for (std::int64_t f = cfg->isNeedPower ? 1 : 2; f <= 4; ++f) {
        const bool on = std::find(h->filters.begin(), h->filters.end(), f) != h->filters.end();
        static constexpr const char* kFilterText[] = {
            "", "FightPirateScene_TeamListDialog_Btn2", "FightPirateScene_TeamListDialog_Btn3",
            "FightPirateScene_TeamListDialog_Btn4", "FightPirateScene_TeamListDialog_Btn5"};
        ListRow filter{.title = text(kFilterText[f]), .buttonText = on ? "\u2611" : "\u2610"};
        filter.onButton = [self, h, f] {
            toggleFilter(h->filters, f);
            // Filtering isn't done on the loaded records; a changed filter fetches the list again
            // from the first team.
            loadPage(self, h, true);
        };
        rows.push_back(std::move(filter));
    }
    for (const auto& team : h->teams) {
        const std::int64_t count = num(team.if_contains("MemberCount"));
        ListRow row{.title = str(team.if_contains("Name")) + " " +
                             langFill("Public_Proportion_WithBrace", {{"have", count}, {"need", limit}}),
                    .text = text("FightPirateScene_TeamListDialog_Txt1") + str(team.if_contains("LeaderName")) + "  " +
                            str(team.if_contains("Declaration"))};
        if (cfg->isNeedPower)
            row.text += "  " + text("FightPirateScene_TeamListDialog_Txt2") +
                        abbreviation(double(num(team.if_contains("PowerRequire"))));
        // A full team gets no button: with a limit of 4, a count of 4 leaves the row as plain
        // text. The browsing mode never reaches this part.
        if (h->openType == 1 && count < limit) {
            if (num(team.if_contains("IsApply")) == 1) {
                row.state = "\u2714";
            } else {
                const bool open = num(team.if_contains("RecruitStatus")) == 0;
                row.buttonText = text(open ? "TeamPanels_Btn_Join" : "TeamPanels_Btn_Apply");
                // The record is captured by copy, because a later page may replace it or clear the
                // list while this button still exists.
                row.onButton = [self, h, team] { pressJoin(self, h, team); };
            }
        }
        rows.push_back(std::move(row));
    }
    // An empty list offers no further page either.
    if (!h->ended && !h->teams.empty()) {
        ListRow more{.buttonText = text("TeamPanels_Btn_More")};
        more.onButton = [self, h] { loadPage(self, h, false); };
        rows.push_back(std::move(more));
    }
    return rows;
}

// Fetches one page with the current filters. With fresh set it starts over, otherwise it continues
// after the teams already held.
void loadPage(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, bool fresh) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    json::array sort;
    for (auto f : h->filters) sort.push_back(f);
    // Positions count from 1: with 20 teams held the next page starts at 21.
    const std::int64_t start = fresh ? 1 : std::int64_t(h->teams.size()) + 1;
    teams().teamCallActionFunc(
        12810,
        request(
            *cfg,
            {{"SortList", std::move(sort)}, {"StartIndex", start}, {"TeamCount", modules::TeamActivityMod::kPageSize}}),
        answered(self, [self, h, fresh](const json::value& a) {
            // The old list is dropped only when the answer is there, so the rows stay visible
            // while the request is under way.
            if (fresh) h->teams.clear(), h->ended = false;
            const auto* list = teamField(&a, "TeamList");
            std::size_t added = 0;
            if (list && list->is_array())
                for (const auto& t : list->get_array()) {
                    if (!t.is_object()) continue;
                    const auto id = num(t.get_object().if_contains("TeamId"));
                    // A team may turn up again when the list shifted between two requests. Its
                    // record is then replaced in place, which keeps one row for each TeamId and
                    // doesn't count as added.
                    auto it = std::find_if(h->teams.begin(), h->teams.end(),
                                           [id](const json::object& o) { return num(o.if_contains("TeamId")) == id; });
                    if (it != h->teams.end())
                        *it = t.get_object();
                    else
                        h->teams.push_back(t.get_object()), ++added;
                }
            // Only teams that were not held before count towards a full page.
            if (added < std::size_t(modules::TeamActivityMod::kPageSize)) h->ended = true;
            if (auto* b = self.get()) b->refresh();
        }));
}

}  // namespace

// Opens the hall, but only once the first page has arrived; until then no board is shown. Mode and
// listeners travel in the options, which later steps read from the state.
void teamList(TeamListOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return;
    // During the award period the hall stays closed and the entry's tip is shown instead.
    if (cfg->checkAwardTime && cfg->checkAwardTime()) return toast(cfg->awardTip);
    auto h = std::make_shared<HallState>();
    h->aIndex = o.aIndex;
    h->openType = o.openType;
    h->options = o;
    const std::int64_t type = cfg->activityType;
    auto parent = o.parent;
    // No board exists yet to own the answer, so the parent's owner is used, or the module's when
    // there is no parent.
    auto owner = parent ? parent->owner() : teams().owner();
    teams().teamCallActionFunc(
        12810,
        request(*cfg,
                {{"SortList", json::array{}}, {"StartIndex", 1}, {"TeamCount", modules::TeamActivityMod::kPageSize}}),
        Answer(
            [h, type, parent](const json::value& a) {
                const auto* entry = teams().entryOf(type);
                if (!entry) return;
                // Stored for the cool-down check that pressJoin makes later.
                if (entry->setQuitTime) entry->setQuitTime(num(teamField(&a, "QuitTime")));
                if (const auto* list = teamField(&a, "TeamList"); list && list->is_array())
                    for (const auto& t : list->get_array())
                        if (t.is_object()) h->teams.push_back(t.get_object());
                // Same rule as in loadPage; here the list was empty before, so its size is the
                // number received.
                h->ended = h->teams.size() < std::size_t(modules::TeamActivityMod::kPageSize);
                auto board = insertBoard(parent, {.title = tt(*entry, "titleName"),
                                                  .rows = [h](ListBoard& b, int) { return hallRows(b, h); },
                                                  .header =
                                                      [h](ListBoard& b, Group& header, int) {
                                                          const auto* shown = teams().entryAt(h->aIndex);
                                                          if (shown)
                                                              b.addHeaderLine(header, filterLabel(*shown, h->filters),
                                                                              12, 22, 110);
                                                      },
                                                  .headerHeight = 50,
                                                  .emptyText = tt(*entry, "tip9")});
                board->name = h->openType == 1 ? "teamList" : "teamListBrowse";
            },
            owner));
}

// ---- My team

namespace {

// State of the team screen. The team itself is not kept here but read from the entry each time, so
// that changes made by other screens show up at the next refresh.
struct MyTeamState {
    MyTeamOptions options;
    // Filled by buildMyTeam from the stored record before the board is inserted; the row and
    // header builders rely on them being set.
    bool leader = false, atSea = false, open = false;
    std::int64_t members = 0;
};

// Returns a copy, empty when no team is stored. Changing it has no effect until it goes back
// through saveTeam, so the pattern is read, change, save, refresh.
json::object teamRecord(const TeamActivityCfg& cfg) {
    const auto* t = cfg.getTeamData ? cfg.getTeamData() : nullptr;
    return t && t->is_object() ? t->get_object() : json::object{};
}

// Replaces the whole record, so pass one that came from teamRecord and not just the changed keys.
void saveTeam(const TeamActivityCfg& cfg, json::object team) {
    if (cfg.setTeamData) cfg.setTeamData(std::move(team));
}

// Gives an empty array when the list is missing or of another type. The order matters to callers:
// the first member is treated as the leader.
json::array membersOf(const json::object& team) {
    const auto* m = team.if_contains("MemberList");
    return m && m->is_array() ? m->get_array() : json::array{};
}

// Leaves the team after confirmation. A leader and an ordinary member send different actions,
// while the clean-up afterwards is shared.
void leaveTeam(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, bool leader) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(leader ? 12807 : 12808,
                               request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
                               answered(self, [self, m, leader](const json::value& a) {
                                   const auto* entry = teams().entryAt(m->options.aIndex);
                                   if (!entry) return;
                                   // Clearing the record comes before closeListener, so that the
                                   // screen behind already finds the player without a team.
                                   if (entry->setTeamData) entry->setTeamData(nullptr);
                                   // A leader's departure also restores the free creation that
                                   // CreateState::firstTime stands for, given that the entry
                                   // reports it back through isFirstTime.
                                   if (leader && entry->setFirstTime) entry->setFirstTime(1);
                                   if (entry->setMyScore) entry->setMyScore(num(teamField(&a, "MyScore")));
                                   // The new quit time is what the cool-down for the next team is
                                   // measured from.
                                   if (entry->setQuitTime) entry->setQuitTime(num(teamField(&a, "QuitTime")));
                                   if (auto* b = self.get()) {
                                       if (auto& box = gameUi::gConfirm(*b)) box.remove();
                                   }
                                   // The confirm box goes first, then the board. The listener is
                                   // copied out beforehand and runs last, when this screen is
                                   // gone.
                                   auto close = m->options.closeListener;
                                   self.remove();
                                   if (close) close();
                               }));
}

// Asks whether to dismiss a member, naming the price or the free dismissals left, and sends the
// request on confirmation. The closures carry copies of what they need, since the member's row may
// be rebuilt meanwhile.
void kick(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, const json::object& member) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto& r = rule(*cfg);
    auto team = teamRecord(*cfg);
    // Dismissals count against the limit only at sea, or always where the activity ignores the
    // voyage status.
    const bool counted = cfg->ignoreVoyageStatus || m->atSea;
    const std::int64_t kicks = num(team.if_contains("KickCount"));
    // With a KickLimit of 3, a KickCount of 2 is still free and the tip speaks of 1 left out of 3;
    // at 3 the next one costs KickDiamond.
    const bool paid = counted && kicks >= r.KickLimit;
    const std::string nickname = str(member.if_contains("Nickname"));
    std::string tip;
    if (!counted)
        tip = fill(text("FightPirateScene_MyTeamDialog_Tip7"), {{"nickname", nickname}});
    else if (!paid)
        tip = fill(tt(*cfg, "tip13"), {{"nickname", nickname}, {"num1", r.KickLimit - kicks}, {"num2", r.KickLimit}});
    else
        tip = fill(tt(*cfg, "tip14"), {{"nickname", nickname}, {"num", r.KickDiamond}});
    const std::int64_t cost = paid ? r.KickDiamond : 0;
    const json::value rid = member.contains("Rid") ? member.at("Rid") : json::value(nullptr);
    gameUi::showConfirmBox(
        {.text = tip,
         .confirmListener =
             [self, m, cost, counted, rid] {
                 // Gold is checked at confirmation and not when the question is asked, because it
                 // may change in between. A free dismissal has cost 0.
                 if (gold() < cost) {
                     gameUi::diamondConsumptionDialog({.parent = Ref<Group>(self)});
                     return;
                 }
                 const auto* entry = teams().entryAt(m->options.aIndex);
                 if (!entry) return;
                 // The record is read again here, as the question may have stood open for a while.
                 const auto kickTeam = teamRecord(*entry);
                 teams().teamCallActionFunc(
                     12806,
                     request(*entry, {{"TeamId", kickTeam.contains("TeamId") ? kickTeam.at("TeamId") : nullptr},
                                      {"MemberRid", rid}}),
                     answered(self, [self, m, counted](const json::value& a) {
                         const auto* kicked = teams().entryAt(m->options.aIndex);
                         if (!kicked) return;
                         auto kickedTeam = teamRecord(*kicked);
                         // The answer's list replaces the members as a whole; without one the held
                         // list stays.
                         if (const auto* list = teamField(&a, "MemberList")) kickedTeam["MemberList"] = *list;
                         // The counter is kept up locally so that the next question shows the
                         // right number without a new request.
                         if (counted) kickedTeam["KickCount"] = num(kickedTeam.if_contains("KickCount")) + 1;
                         // Must come before the refresh, which reads the members from the stored
                         // record.
                         saveTeam(*kicked, kickedTeam);
                         if (auto* b = self.get()) {
                             if (auto& box = gameUi::gConfirm(*b)) box.remove();
                             b->refresh();
                         }
                     }));
             },
         .parent = Ref<Group>(self)});
}

// Asks to change the recruiting mode: 0 lets players join at once, 1 makes them apply. The tick
// isn't moved in advance, only redrawn after the answer.
void setRecruit(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, std::int64_t wanted) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(
        12819,
        request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"RecruitStatus", wanted}}),
        answered(self, [self, m, wanted](const json::value& a) {
            const auto* entry = teams().entryAt(m->options.aIndex);
            if (!entry) return;
            // A refused switch leaves the record as it was; the box and the applications follow the record.
            if (num(teamField(&a, "Status")) == 0) {
                // The record is fetched anew instead of using the one from before the request, so
                // that changes made while waiting aren't overwritten.
                auto held = teamRecord(*entry);
                held["RecruitStatus"] = wanted;
                saveTeam(*entry, held);
            }
            if (auto* b = self.get()) b->refresh();
        }));
}

// Declared ahead for the applications button; the definition needs the application rows that come
// further down.
void openApplications(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m);

// Builds the rows of the team screen: the recruiting box, one row for each member slot, then the
// buttons to begin, to browse and to see applications. What a slot offers depends on who is
// looking.
std::vector<ListRow> myTeamRows(ListBoard& board, const std::shared_ptr<MyTeamState>& m) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return {};
    const auto& r = rule(*cfg);
    const auto team = teamRecord(*cfg);
    const auto members = membersOf(team);
    const std::int64_t rid = myRid();
    std::vector<ListRow> rows;
    // Only the leader sees the box, and only where the activity limits the number of joins.
    if (r.JoinNumLimit > 0 && m->leader) {
        const bool ticked = num(team.if_contains("RecruitStatus")) == 0;
        ListRow recruit{
            .title = text("FightPirateScene_CreateTeamDialog_Txt3"),
            .text = langFill("Public_Team_RemainJoinNum",
                             {{"remain", num(team.if_contains("RemainJoinCount"))}, {"max", r.JoinNumLimit}}),
            .buttonText = ticked ? "\u2611" : "\u2610"};
        // Sends the opposite of what was drawn: a ticked box asks for 1, an unticked one for 0.
        recruit.onButton = [self, m, ticked] { setRecruit(self, m, ticked ? 1 : 0); };
        rows.push_back(std::move(recruit));
    }
    // Slots count from 1 up to the limit, members from index 0. With a limit of 4 and two members,
    // slots 1 and 2 show members[0] and members[1], and slots 3 and 4 become empty rows.
    for (std::int64_t slot = 1; slot <= r.MemberLimit; ++slot) {
        ListRow row;
        if (slot == 1) row.text = tt(*cfg, "tip34");
        // The text above the remaining members differs for the leader and for the others.
        if (slot == 2) row.text = tt(*cfg, m->leader ? "tip32" : "tip31");
        if (std::size_t(slot) <= members.size()) {
            const auto& member = members[std::size_t(slot - 1)].as_object();
            const std::int64_t memberRid = num(member.if_contains("Rid"));
            row.title = str(member.if_contains("Nickname")) + "  " + str(member.if_contains("Score"));
            if (cfg->isNeedPower) row.title += "  " + abbreviation(double(num(member.if_contains("TotalPower"))));
            // Three cases follow in order: the leader's own row offers leaving, the leader sees a
            // dismissal on each other member, and an ordinary member gets a button on the own row
            // alone.
            if (slot == 1 && m->leader) {
                row.buttonText = text("TeamPanels_Btn_Leave");
                const bool warn = cfg->ignoreVoyageStatus || m->atSea;
                row.onButton = [self, m, warn] {
                    const auto* entry = teams().entryAt(m->options.aIndex);
                    if (!entry) return;
                    gameUi::showConfirmBox(
                        {.text = warn ? tt(*entry, "tip12") : text("FightPirateScene_MyTeamDialog_Tip5"),
                         .confirmListener = [self, m] { leaveTeam(self, m, true); },
                         .parent = Ref<Group>(self)});
                };
            } else if (slot > 1 && m->leader) {
                row.buttonText = text("TeamPanels_Btn_Kick");
                // The member is copied into the closure, as the array it comes from is local to
                // this call.
                row.onButton = [self, m, member] { kick(self, m, member); };
            } else if (memberRid == rid) {
                row.buttonText = text("TeamPanels_Btn_Quit");
                const bool warn = cfg->ignoreVoyageStatus || m->atSea;
                row.onButton = [self, m, warn] {
                    const auto* entry = teams().entryAt(m->options.aIndex);
                    if (!entry) return;
                    // Integer division cuts off the remainder: a JoinCD of 86400 shows 24, and
                    // 5400 shows 1.
                    const auto tip = warn ? fill(tt(*entry, "tip15"), {{"num", rule(*entry).JoinCD / 3600}})
                                          : text("FightPirateScene_MyTeamDialog_Tip10");
                    gameUi::showConfirmBox({.text = tip,
                                            .confirmListener = [self, m] { leaveTeam(self, m, false); },
                                            .parent = Ref<Group>(self)});
                };
            }
        } else {
            row.title = text("TeamPanels_Txt_EmptySlot");
            row.buttonText = text("TeamPanels_Btn_Invite");
            row.onButton = [self, m] {
                const auto* entry = teams().entryAt(m->options.aIndex);
                if (!entry) return;
                // The button stands in empty slots for ordinary members too; they get a message
                // instead of the dialog.
                if (!m->leader) return toast(tt(*entry, "tip35"));
                const auto current = teamRecord(*entry);
                const json::value teamId = current.contains("TeamId") ? current.at("TeamId") : nullptr;
                // The friends are fetched first and handed to the dialog ready-made. Type 1 asks
                // for friends; the dialog itself asks for Type 2 when its alliance tab is opened.
                teams().teamCallActionFunc(
                    12813, request(*entry, {{"TeamId", teamId}, {"Type", 1}}),
                    answered(self, [self, m, teamId](const json::value& a) {
                        const auto* invited = teams().entryAt(m->options.aIndex);
                        if (!invited) return;
                        const auto invitedTeam = teamRecord(*invited);
                        // A missing or malformed list opens the dialog with no friends rather than
                        // not at all.
                        const auto* list = teamField(&a, "List");
                        inviteFriendsAndAlliesDialog(
                            {.parent = Ref<Group>(self),
                             .teamId = teamId,
                             .aIndex = m->options.aIndex,
                             .memberCount = std::int64_t(membersOf(invitedTeam).size()),
                             .remainJoinCount = num(invitedTeam.if_contains("RemainJoinCount")),
                             .data = list && list->is_array() ? list->get_array() : json::array{}});
                    }));
            };
        }
        rows.push_back(std::move(row));
    }
    ListRow begin{.buttonText = cfg->txtBtn};
    begin.onButton = [self, m] {
        const auto* entry = teams().entryAt(m->options.aIndex);
        if (!entry) return;
        // Before the voyage only the leader may begin; once at sea, members may too. Activities
        // that ignore the voyage status skip this rule.
        if (!entry->ignoreVoyageStatus && !m->leader && !m->atSea)
            return toast(text("FightPirateScene_MyTeamDialog_Tip4"));
        // The listener gets a function that removes this board, so it decides itself whether and
        // when the screen closes.
        if (m->options.beginListener) m->options.beginListener([self] { self.remove(); });
    };
    rows.push_back(std::move(begin));
    ListRow browse{.buttonText = tt(*cfg, "titleName")};
    browse.onButton = [self, m] { teamList({.parent = Ref<Group>(self), .aIndex = m->options.aIndex, .openType = 2}); };
    rows.push_back(std::move(browse));
    // Applications exist only in the approval mode, so the button goes away when the leader
    // switches to open recruiting. The dot marks waiting applications.
    if (m->leader && num(team.if_contains("RecruitStatus")) == 1) {
        ListRow apply{.text = num(team.if_contains("IsHaveApply")) == 1 ? "\u25cf" : "",
                      .buttonText = text("FightPirateScene_ApplyListDialog_Txt1")};
        apply.onButton = [self, m] { openApplications(self, m); };
        rows.push_back(std::move(apply));
    }
    return rows;
}

// Draws the team's name, total score and status. It also has a side effect: the total is handed to
// the entry, so each drawing of the header updates the score kept there.
void headerOfTeam(ListBoard& b, Group& header, const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    std::int64_t score = 0;
    // The total is the sum over the stored members: scores of 300, 150 and 50 give 500.
    for (const auto& mem : membersOf(team)) score += num(teamField(&mem, "Score"));
    if (cfg->setTeamScore) cfg->setTeamScore(score);
    b.addHeaderLine(header, str(team.if_contains("TeamName")), 10, 28, 103);
    std::string status;
    // The first condition that holds wins: at sea comes before a full team, and that before the
    // recruiting mode.
    if (m->atSea && !cfg->ignoreVoyageStatus)
        status = text("FightPirateScene_MyTeamDialog_Tip1");
    else if (m->members == 4)
        status = text("FightPirateScene_MyTeamDialog_Tip2");
    else
        status = text(m->open ? "FightPirateScene_TeamListDialog_Btn3" : "FightPirateScene_TeamListDialog_Btn4");
    b.addHeaderLine(header, tt(*cfg, "tip33") + " " + abbreviation(double(score)) + "   " + status, 52, 22, 1001);
}

// Creates the board from the team stored in the entry. Both ways through myTeam end here, so the
// record must be in place before the call.
void buildMyTeam(const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    const auto members = membersOf(team);
    // The emptiness test has to stay in front, because the first member is read right after it.
    // The player leads the team exactly when the first member carries the player's Rid.
    m->leader = !members.empty() && num(teamField(&members[0], "Rid")) == myRid();
    m->atSea = num(team.if_contains("VoyageStatus")) == 1;
    m->members = std::int64_t(members.size());
    m->open = num(team.if_contains("RecruitStatus")) == 0;
    auto close = m->options.closeListener;
    auto board =
        insertBoard(m->options.parent, {.title = tt(*cfg, "txtMyTeam"),
                                        .rows = [m](ListBoard& b, int) { return myTeamRows(b, m); },
                                        .header = [m](ListBoard& b, Group& header, int) { headerOfTeam(b, header, m); },
                                        .headerHeight = 90});
    board->name = "myTeam";
    // The close listener runs for the back button and the back key only; the leave answers call it themselves.
    auto closed = std::make_shared<bool>(false);
    (void)closed;
    (void)close;
}

// ---- Applications

struct ApplyState {
    // State of the applications board. It keeps a handle to the team board underneath because
    // accepting a player changes the members shown there.
    std::shared_ptr<MyTeamState> team;
    Ref<ListBoard> myTeamBoard;
    // The local list of open applications; answered ones are taken out here without fetching the
    // list again.
    json::array applicants;
};

// Clears the mark for waiting applications once none are left and redraws the team screen. With
// applicants remaining it does nothing, so it can be called whenever the board closes.
void applicationCheck(const std::shared_ptr<ApplyState>& s) {
    if (!s->applicants.empty()) return;
    const auto* cfg = teams().entryAt(s->team->options.aIndex);
    if (!cfg) return;
    auto team = teamRecord(*cfg);
    team["IsHaveApply"] = 0;
    saveTeam(*cfg, team);
    if (auto* b = s->myTeamBoard.get()) b->refresh();
}

// Removes the entries with this Rid and leaves the list unchanged when there is none. Rids are
// compared through num, so both sides are read in the same way.
void dropApplicant(const std::shared_ptr<ApplyState>& s, const json::value& rid) {
    auto& a = s->applicants;
    a.erase(std::remove_if(a.begin(), a.end(),
                           [&](const json::value& e) { return num(teamField(&e, "Rid")) == num(&rid); }),
            a.end());
}

// Gives each applicant two rows, one to accept, with power and alliance, and one to reject,
// followed by a button that rejects all.
std::vector<ListRow> applyRows(ListBoard& board, const std::shared_ptr<ApplyState>& s) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->team->options.aIndex);
    if (!cfg) return {};
    std::vector<ListRow> rows;
    for (const auto& a : s->applicants) {
        const auto& o = a.as_object();
        // Copied out because the buttons outlive this loop and dropApplicant shortens the array
        // they would otherwise point into.
        const json::value rid = o.contains("Rid") ? o.at("Rid") : json::value(nullptr);
        const std::string nickname = str(o.if_contains("Nickname"));
        std::string info;
        if (cfg->isNeedPower)
            info = text("FightPirateScene_ApplyListDialog_Txt2") +
                   frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                             double(num(o.if_contains("TotalPower")))) +
                   "  ";
        info += text("Ui_GameUi_ShowRoleInformation_Text_AllianceName") + str(o.if_contains("AllianceName"));
        ListRow accept{.title = nickname, .text = info, .buttonText = text("TeamPanels_Btn_Accept")};
        accept.onButton = [self, s, rid, nickname] {
            const auto* entry = teams().entryAt(s->team->options.aIndex);
            if (!entry) return;
            const auto team = teamRecord(*entry);
            // Checks the room against the stored record at the press, so players accepted earlier
            // on this board already count.
            if (std::int64_t(membersOf(team).size()) >= rule(*entry).MemberLimit)
                return toast(fill(tt(*entry, "tip18"), {{"nickname", nickname}}));
            teams().teamCallActionFunc(
                12803,
                request(*entry,
                        {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"MemberRid", rid}}),
                answered(self, [self, s, rid, nickname](const json::value& answer) {
                    const auto* accepted = teams().entryAt(s->team->options.aIndex);
                    if (!accepted) return;
                    auto acceptedTeam = teamRecord(*accepted);
                    if (const auto* list = teamField(&answer, "MemberList")) acceptedTeam["MemberList"] = *list;
                    // Saved whatever the status is; without a MemberList in the answer the record
                    // goes back as it was.
                    saveTeam(*accepted, acceptedTeam);
                    const std::int64_t status = num(teamField(&answer, "Status"));
                    if (status == 0) toast(fill(tt(*accepted, "tip16"), {{"nickname", nickname}}));
                    if (status == 1) toast(fill(tt(*accepted, "tip17"), {{"nickname", nickname}}));
                    if (status == 2) toast(fill(tt(*accepted, "tip18"), {{"nickname", nickname}}));
                    if (status == 3) toast(text("FightPirateScene_ApplyListDialog_Tip1"));
                    if (status == 4) toast(tt(*accepted, "tip37"));
                    // Status 2 shows the same text as the full team above, and the application
                    // stays for when a place is free. After the other answers the applicant leaves
                    // the list.
                    if (status != 2) dropApplicant(s, rid);
                    // The team board takes its members from the record just saved, and this board
                    // its rows from the shortened list.
                    if (auto* b = s->myTeamBoard.get()) b->refresh();
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(accept));
        ListRow reject{.title = nickname, .buttonText = text("TeamPanels_Btn_Reject")};
        reject.onButton = [self, s, rid] {
            const auto* entry = teams().entryAt(s->team->options.aIndex);
            if (!entry) return;
            const auto team = teamRecord(*entry);
            teams().teamCallActionFunc(
                12809,
                request(*entry, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr},
                                 {"MemberRid", rid},
                                 {"IsAll", 0}}),
                answered(self, [self, s, rid](const json::value&) {
                    // The answer's content isn't read: once it has arrived, the application is
                    // taken off the list.
                    dropApplicant(s, rid);
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(reject));
    }
    ListRow all{.buttonText = text("MarriageScene_TiQinRequest_ButtonText_OneKeyReject"),
                .buttonGray = s->applicants.empty()};
    all.onButton = [self, s] {
        // The button is gray when nothing is left, and this stops the press as well.
        if (s->applicants.empty()) return;
        const auto* entry = teams().entryAt(s->team->options.aIndex);
        if (!entry) return;
        const auto team = teamRecord(*entry);
        teams().teamCallActionFunc(
            12809, request(*entry, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"IsAll", 1}}),
            answered(self, [self, s](const json::value&) {
                // The order matters: applicationCheck acts only on an empty list, so clearing
                // comes first, and the board is removed last.
                s->applicants.clear();
                applicationCheck(s);
                self.remove();
            }));
    };
    rows.push_back(std::move(all));
    return rows;
}

// Fetches the applications and opens them on top of the team board. The state shares the team
// screen's MyTeamState, so both look at the same entry.
void openApplications(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(
        12812, request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
        answered(self, [self, m](const json::value& a) {
            auto s = std::make_shared<ApplyState>();
            s->team = m;
            s->myTeamBoard = self;
            if (const auto* list = teamField(&a, "ApplyList"); list && list->is_array())
                s->applicants = list->get_array();
            // The board is inserted into the team board itself. Closing it runs applicationCheck,
            // which clears the mark if the last application was dealt with one by one.
            auto board = insertBoard(Ref<Group>(self), {.title = text("FightPirateScene_ApplyListDialog_Txt1"),
                                                        .rows = [s](ListBoard& b, int) { return applyRows(b, s); },
                                                        .emptyText = text("TeamPanels_Txt_NoApplicants"),
                                                        .onClose = [s] { applicationCheck(s); }});
            board->name = "applyList";
        }));
}

}  // namespace

// Opens the team screen. Callers that have just stored the team set noPullData and get the board
// at once; otherwise the team is fetched and stored first, and the board appears with the answer.
void myTeam(MyTeamOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return;
    auto m = std::make_shared<MyTeamState>();
    m->options = o;
    if (o.noPullData) return buildMyTeam(m);
    // The request names the team from the held record, or null when none is held.
    const auto team = teamRecord(*cfg);
    auto owner = o.parent ? o.parent->owner() : teams().owner();
    teams().teamCallActionFunc(
        12811, request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
        Answer(
            [m](const json::value& a) {
                const auto* entry = teams().entryAt(m->options.aIndex);
                if (!entry) return;
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
                buildMyTeam(m);
            },
            owner));
}

// ---- Invitations

namespace {

struct InviteState {
    // State of the invitation dialog. The options stay as they were when it opened, so the member
    // count and remaining joins are those of that moment.
    InviteDialogOptions options;
    // Index 0 holds the friends given by the caller, index 1 the alliance members. The board
    // numbers its tabs from 1, hence the mapping of tab 2 to index 1 below.
    json::array tabs[2];
    bool fetchedAlliance = false;
};

// Builds the rows of one tab. The alliance members are requested the first time their tab is
// drawn, so a player who only invites friends causes no such request; until the answer comes the
// tab is empty.
std::vector<ListRow> inviteRows(ListBoard& board, const std::shared_ptr<InviteState>& s, int tab) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->options.aIndex);
    if (!cfg) return {};
    if (tab == 2 && !s->fetchedAlliance) {
        // Set before the request goes out, so that a refresh during the wait doesn't send a second
        // one.
        s->fetchedAlliance = true;
        const auto alliance = frame::mod<session::RoleMod>().getRoleBase<std::string>("AllianceGuid").value_or("");
        if (alliance.empty()) {
            toast(text("ChatScene_ChatDialog_Prompt_NoUnion"));
            // Taken back because nothing was fetched: opening the tab again repeats the check. The
            // dialog then returns to the friends.
            s->fetchedAlliance = false;
            board.selectTab(1);
            return {};
        }
        teams().teamCallActionFunc(12813, request(*cfg, {{"TeamId", s->options.teamId}, {"Type", 2}}),
                                   answered(self, [self, s](const json::value& a) {
                                       const auto* list = teamField(&a, "List");
                                       s->tabs[1] = list && list->is_array() ? list->get_array() : json::array{};
                                       if (auto* b = self.get()) b->refresh();
                                   }));
    }
    std::vector<ListRow> rows;
    auto& data = s->tabs[tab == 2 ? 1 : 0];
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto& o = data[i].as_object();
        std::string info;
        if (cfg->isNeedPower || cfg->isShowPower)
            info = cfg->powerText +
                   frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                             double(num(o.if_contains("TotalPower")))) +
                   "  ";
        info += text("Ui_GameUi_ShowRoleInformation_Text_AllianceName") + str(o.if_contains("AllianceName"));
        ListRow row{.title = str(o.if_contains("Nickname")), .text = info};
        // An invited player keeps the row but gets a tick instead of a button, so the same
        // invitation isn't sent twice from here.
        if (num(o.if_contains("IsInvited")) == 1) {
            row.state = "\u2714";
        } else {
            row.buttonText = text("TeamPanels_Btn_Invite");
            const json::value rid = o.contains("Rid") ? o.at("Rid") : json::value(nullptr);
            row.onButton = [self, s, tab, rid] {
                const auto* entry = teams().entryAt(s->options.aIndex);
                if (!entry) return;
                if (s->options.memberCount >= rule(*entry).MemberLimit) return toast(tt(*entry, "tip19"));
                // Only the value 0 blocks the invitation; other values let it pass.
                if (s->options.remainJoinCount == 0) return toast(tt(*entry, "tip37"));
                // InviteType is the tab number: 1 for a friend, 2 for an alliance member.
                teams().teamCallActionFunc(
                    12804, request(*entry, {{"TeamId", s->options.teamId}, {"MemberRid", rid}, {"InviteType", tab}}),
                    answered(self, [self, s, tab, rid](const json::value& a) {
                        const auto* inviting = teams().entryAt(s->options.aIndex);
                        if (!inviting) return;
                        // Uses the tab from which the invitation was sent, as the player may have
                        // switched tabs before the answer.
                        auto& list = s->tabs[tab == 2 ? 1 : 0];
                        const std::int64_t status = num(teamField(&a, "Status"));
                        // Takes the player out of that tab's list only. It is used for status 1
                        // and 2, while 3, 4 and 5 show a message and leave the row in place.
                        const auto drop = [&] {
                            list.erase(std::remove_if(list.begin(), list.end(),
                                                      [&](const json::value& e) {
                                                          return num(teamField(&e, "Rid")) == num(&rid);
                                                      }),
                                       list.end());
                        };
                        if (status == 0) {
                            toast(text("FightPirateScene_InviteTip1"));
                            // Marks the entry in the stored list, which the refresh below turns
                            // into the tick.
                            for (auto& e : list)
                                if (num(teamField(&e, "Rid")) == num(&rid)) e.as_object()["IsInvited"] = 1;
                        } else if (status == 1) {
                            toast(text("FightPirateScene_InviteTip3")), drop();
                        } else if (status == 2) {
                            toast(text("FightPirateScene_InviteTip4")), drop();
                        } else if (status == 3) {
                            toast(tt(*inviting, "tip20"));
                        } else if (status == 4) {
                            toast(tt(*inviting, "tip19"));
                        } else if (status == 5) {
                            toast(tt(*inviting, "tip37"));
                        }
                        if (auto* b = self.get()) b->refresh();
                    }));
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// State of the received invitations, filled once when the list opens and shortened as they are
// answered.
struct InvitationsState {
    int aIndex = 0;
    json::array invites;
    // The player's quit time from the same answer as the invitations; the cool-down check uses it
    // instead of the entry's getter.
    std::int64_t quitTime = 0;
};

// Sends the acceptance and sorts the outcomes: success closes the list, a known refusal shows a
// message and drops the invitation, and the rest leaves everything as it was.
void acceptInvite(const Ref<ListBoard>& self, const std::shared_ptr<InvitationsState>& s, const json::value& teamId) {
    const auto* cfg = teams().entryAt(s->aIndex);
    if (!cfg) return;
    teams().teamCallActionFunc(
        12805, request(*cfg, {{"TeamId", teamId}}), answered(self, [self, s, teamId](const json::value& a) {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            if (status == 0) {
                toast(tt(*entry, "tip7"));
                // The list is removed before the listener runs, so a screen opened by the listener
                // isn't covered by it.
                self.remove();
                if (entry->inviteSuccessListener) entry->inviteSuccessListener();
                return;
            }
            // Indexed by status: 1 gives tip8, 2 tip10, 3 tip11 and 6 tip37. Status 5 has a text
            // of its own, and 4 has none, so it returns without touching the list.
            const char* keys[] = {nullptr, "tip8", "tip10", "tip11", nullptr, nullptr, "tip37"};
            if (status == 5)
                toast(text("FightPirateScene_ApplyListDialog_Tip1"));
            else if (status >= 1 && status <= 6 && keys[status])
                toast(tt(*entry, keys[status]));
            else
                return;
            // Reached only after a message was shown: the invitation can no longer be used and
            // goes away.
            auto& list = s->invites;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const json::value& e) { return num(teamField(&e, "TeamId")) == num(&teamId); }),
                list.end());
            if (auto* b = self.get()) b->refresh();
        }));
}

// Gives each invitation two rows: one to accept, with the sender, the team and its size, and one
// to reject.
std::vector<ListRow> invitationRows(ListBoard& board, const std::shared_ptr<InvitationsState>& s) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->aIndex);
    if (!cfg) return {};
    const std::int64_t limit = rule(*cfg).MemberLimit;
    std::vector<ListRow> rows;
    for (const auto& inv : s->invites) {
        const auto& o = inv.as_object();
        const json::value teamId = o.contains("TeamId") ? o.at("TeamId") : json::value(nullptr);
        const std::int64_t count = num(o.if_contains("MemberCount"));
        std::string info = tt(*cfg, "tip22") + str(o.if_contains("TeamName")) + "(" +
                           langFill("Public_Proportion_Type", {{"have", count}, {"need", limit}}) + ")";
        if (cfg->isNeedPower)
            info += "  " + text("FightPirateScene_ApplyListDialog_Txt2") +
                    frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                              double(num(o.if_contains("TotalPower"))));
        ListRow accept{.title = fill(cfg->inviteTip, {{"nickname", str(o.if_contains("Nickname"))}}),
                       .text = info,
                       .buttonText = text("TeamPanels_Btn_Accept")};
        // Checks in the same spirit as pressJoin in the hall: room, cool-down, then the voyage.
        // The member count is the one that came with the invitation.
        accept.onButton = [self, s, teamId, count] {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            if (count >= rule(*entry).MemberLimit) return toast(tt(*entry, "tip10"));
            if (auto tip = coolDown(*entry, s->quitTime)) return toast(*tip);
            // The status is requested in either case. For activities that ignore the voyage the
            // answer is not looked at, and the acceptance follows directly.
            const bool ask = !entry->ignoreVoyageStatus;
            teams().teamCallActionFunc(12816, request(*entry, {{"TeamId", teamId}}),
                                       answered(self, [self, s, teamId, ask](const json::value& a) {
                                           if (!ask || num(teamField(&a, "VoyageStatus")) != 1)
                                               return acceptInvite(self, s, teamId);
                                           gameUi::showConfirmBox({.text = text("FightPirateScene_TeamListDialog_Tip3"),
                                                                   .confirmListener =
                                                                       [self, s, teamId] {
                                                                           // Closes the question before accepting, as a success
                                                                           // removes the whole list.
                                                                           if (auto* b = self.get())
                                                                               if (auto& box = gameUi::gConfirm(*b))
                                                                                   box.remove();
                                                                           acceptInvite(self, s, teamId);
                                                                       },
                                                                   .parent = Ref<Group>(self)});
                                       }));
        };
        rows.push_back(std::move(accept));
        ListRow reject{.title = str(o.if_contains("TeamName")), .buttonText = text("TeamPanels_Btn_Reject")};
        reject.onButton = [self, s, teamId] {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            teams().teamCallActionFunc(
                12817, request(*entry, {{"TeamId", teamId}}), answered(self, [self, s, teamId](const json::value&) {
                    auto& list = s->invites;
                    // The invitation disappears once the rejection is answered, whatever the
                    // answer says.
                    list.erase(std::remove_if(
                                   list.begin(), list.end(),
                                   [&](const json::value& e) { return num(teamField(&e, "TeamId")) == num(&teamId); }),
                               list.end());
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(reject));
    }
    return rows;
}

}  // namespace

// Opens the dialog for inviting players. The caller brings the friends; the alliance tab loads its
// own list.
void inviteFriendsAndAlliesDialog(InviteDialogOptions o) {
    auto s = std::make_shared<InviteState>();
    // Must stand before the next line, which moves the options away. From there on the options are
    // read from the state.
    s->tabs[0] = o.data;
    s->options = std::move(o);
    auto board = insertBoard(s->options.parent, {.title = text("Character_InvitationDialog_Tab_Invite"),
                                                 .tabs = {text("DiplomacyScene_DiplomacyScene_Tab_Friend"),
                                                          text("AllianceScene_AllianceJoin_Text_AllianceMember")},
                                                 .rows = [s](ListBoard& b, int tab) { return inviteRows(b, s, tab); },
                                                 .emptyText = text("DiplomacyScene_DiplomacyScene_Text_NoFriends")});
    board->name = "inviteFriendsAndAlliesDialog";
}

// Shows the invitations contained in an answer that the caller already has, so opening it sends no
// request.
void inviteList(InviteListOptions o) {
    auto s = std::make_shared<InvitationsState>();
    s->aIndex = o.aIndex;
    s->quitTime = num(teamField(&o.respond, "QuitTime"));
    if (const auto* list = teamField(&o.respond, "InviteList"); list && list->is_array())
        for (const auto& inv : list->get_array()) {
            // Each invitation is copied because the answer is only read, while the copy gets the
            // common quit time written into it.
            json::value copy = inv;
            if (auto* obj = copy.if_object()) (*obj)["QuitTime"] = s->quitTime;
            s->invites.push_back(std::move(copy));
        }
    auto board = insertBoard(o.parent, {.title = text("Character_InvitationDialog_Tab_Invite"),
                                        .rows = [s](ListBoard& b, int) { return invitationRows(b, s); },
                                        .emptyText = text("TeamPanels_Txt_NoInvitations")});
    board->name = "inviteList";
}

// Adds a hidden button for each team activity to the given column and lets an event decide which
// ones show. A press fetches the invitations of that activity and opens them as a list.
void createInviteIcon(const Ref<Group>& gAcitve) {
    auto* root = gAcitve.get();
    if (!root) return;
    auto& ui = toolkit::ui();
    const double baseY = ui.SCREEN_H() - 400 + ui.client().layout().BOTTOM_MOVE_Y - ui.client().layout().TOP_MOVE_Y;
    // Shared with the event listener below, which needs the icons after this function has
    // returned. Each is paired with its activity type as text, the form in which the event names
    // it.
    auto icons = std::make_shared<std::vector<std::pair<std::string, Ref<toolkit::myWidget::Button>>>>();
    for (const auto& [typeText, index] : teams().getTypeToIndex()) {
        const auto* entry = teams().entryAt(index);
        if (!entry) continue;
        // Index and type are copied into plain variables so that the button's handler captures
        // values and not parts of the map being walked.
        const int aIndex = index;
        const std::string type = typeText;
        auto button = toolkit::myWidget::newButton(
            {.parent = gAcitve,
             .default_ = std::string("assets/unpack/button/btn5.png"),
             .x = 40,
             .y = baseY,
             .imgTxt = "assets/unpack/button/combination/" + entry->iconPath + ".png",
             .onRelease = [gAcitve, aIndex, type](const toolkit::myWidget::ButtonEvent&) {
                 auto* hub = gAcitve.get();
                 if (!hub) return;
                 teams().actionTeam(
                     12818, {{"ActivityType", type}},
                     Answer(
                         [gAcitve, aIndex](const json::value& a) {
                             // The column is looked up again when the answer arrives. The list
                             // goes into the column's parent, not into the column, so without a
                             // parent nothing opens.
                             auto* column = gAcitve.get();
                             if (!column || !column->parent()) return;
                             auto parent = std::static_pointer_cast<Group>(column->parent()->shared_from_this());
                             inviteList({.parent = Ref<Group>(parent), .respond = a, .aIndex = aIndex});
                         },
                         hub->owner()),
                     teams().entryAt(aIndex) ? teams().entryAt(aIndex)->dealHintData : modules::TeamHintHandler{});
             }});
        button->name = inviteIconName(entry->activityType);
        // Stays hidden until an event lists invitations for this type.
        button->isVisible = false;
        icons->push_back({type, button});
    }
    frame::Client::current()->events().addEventListener<session::InviteRedBallEvent>(
        "updateInviteRedBall",
        [icons, baseY](session::InviteRedBallEvent& e) {
            // Hiding all icons first means an event without a teamInvite object simply clears the
            // column.
            for (auto& [type, icon] : *icons)
                if (auto* b = icon.get()) b->isVisible = false;
            const auto* invites = e.teamInvite.if_object();
            if (!invites) return;
            double y = baseY;
            // Visible icons close up without gaps, from the base upwards in steps of 70. If the
            // second and third types have invitations and baseY is 500, they stand at 500 and 430.
            // Only the presence of the key counts, not its value.
            for (auto& [type, icon] : *icons) {
                if (!invites->contains(type)) continue;
                if (auto* b = icon.get()) b->isVisible = true, b->y = y;
                y -= 70;
            }
        },
        root->owner());
}

}  // namespace ost::gameUI::teamPanels
