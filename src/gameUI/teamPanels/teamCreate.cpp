/*
 * Puts up the board on which a player founds a team and sends the finished form as action 12801.
 * One shared CreateState holds the typed texts, the verdict on each and the recruitment tick; the
 * input listeners write it, and the rows and the request read it. An edit that changes the overall
 * verdict refreshes the board, which regrays the create button. On success the reply stores the
 * new team, removes the board and only then runs the caller's closeListener, so that listener may
 * open the next panel.
 */
#include <memory>

#include "frame/client.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/number.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/teamPanels/teamPanelParts.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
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
using namespace parts;

namespace {

constexpr std::int64_t kGold = 1;
constexpr std::size_t kNameTip = 16, kPowerMax = 12, kDeclarationMax = 60;
// The plain height is also the threshold in addField: a taller plate, here the 104 of the
// declaration, gets the big input box.
constexpr double kFieldWidth = 520, kFieldHeight = 56, kDeclarationHeight = 104;
// Each field's title stands just above its own plate, and the next field's title well below it, so that a title
// reads with the field it names; the name's length tip stands under the name's plate.
constexpr double kPlateBelowTitle = 24, kFieldStep = 120, kNameTipBelowPlate = 14, kNameStep = 140;

// ---- Creation

struct CreateState {
    // These hold the text as last reported by the inputs, even when it fails its check; the Ok
    // flags beside them carry the verdict. The power stays text up to the request.
    std::string name, power, declaration;
    // The name starts as not passed, so the create button stays gray until an edit brings a name
    // that checkNickname accepts. The other two start as passed, so their prefilled texts need no
    // edit.
    bool nameOk = false, powerOk = true, declarationOk = true;
    bool open = true;  ///< the recruitment box: ticked, anyone joins at once
    // Read once when the panel opens. While true, the button bears the create label and the gold
    // check is skipped.
    bool firstTime = true;
};

// The one test behind the button's gray look, the press itself and the refresh after an edit; a
// new checked field must be added here to count in all three.
bool passes(const CreateState& s) { return s.nameOk && s.powerOk && s.declarationOk; }

// Lays out one field from the top down: the title at y, then the plate, then an input box laid on
// the plate. Each change of the input reaches `edit` as the whole current text.
void addField(ListBoard& board, Group& header, const std::string& title, double y, double height,
              const std::string& initial, std::function<void(const std::string&)> edit) {
    board.addHeaderLine(header, title, y, 22, 1001);
    auto plate = platform::create<platform::Rectangle>(platform::Parent(header), kFieldWidth, height);
    // Half the height is added because y is the plate's middle: with y 10 and height 56 it is 10 +
    // 24 + 28 = 62, so the plate spans 34 to 90.
    plate->x = ListBoard::kRowWidth / 2, plate->y = y + kPlateBelowTitle + height / 2;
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

// The state is held by shared pointer, so it lives until the request is built even if the board
// goes.
void sendCreate(const Ref<ListBoard>& self, const TeamActivityCfg& cfg, std::shared_ptr<CreateState> s,
                std::function<void()> closeListener) {
    // RecruitStatus runs opposite to the tick: 0 for a ticked box, 1 for an unticked one. The hall
    // reads it the same way, 0 meaning open.
    auto req =
        request(cfg, {{"TeamName", s->name}, {"Declaration", s->declaration}, {"RecruitStatus", s->open ? 0 : 1}});
    req["PowerRequired"] = cfg.isNeedPower ? json::value(s->power) : json::value(0);
    // The reply comes later, so it keeps the type and looks the config up again instead of holding
    // on to the `cfg` reference.
    const std::int64_t type = cfg.activityType;
    teams().teamCallActionFunc(
        12801, std::move(req), answered(self, [self, type, closeListener](const json::value& a) {
            const auto* entry = teams().entryOf(type);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            // Status 3 ends the form just as 0 does, with another toast; 1, 2 and 4 only toast and
            // leave the form up with its texts.
            if (status == 0 || status == 3) {
                toast(status == 0 ? text("FightPirateScene_CreateTeamDialog_Tip6") : tt(*entry, "tip3"));
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
                // The board goes before the listener runs. When the hall opened this panel, that
                // listener removes the hall as well and opens the team's own panel.
                self.remove();
                if (closeListener) closeListener();
            } else if (status == 1 || status == 2 || status == 4) {
                toast(tt(*entry, status == 1 ? "tip1" : status == 2 ? "tip2" : "tip36"));
            }
        }));
}

std::vector<ListRow> createRows(ListBoard& board, const TeamActivityCfg& cfg, const std::shared_ptr<CreateState>& s,
                                const std::function<void()>& closeListener) {
    auto self = board.self();
    const std::int64_t cost = rule(cfg).CreateDiamond;
    std::vector<ListRow> rows;
    ListRow recruit{.title = text("FightPirateScene_CreateTeamDialog_Txt3"),
                    .buttonText = s->open ? "\u2611" : "\u2610"};
    recruit.onButton = [self, s] {
        // The tick is a character chosen while the rows are built, so the flip shows only through
        // the refresh.
        s->open = !s->open;
        if (auto* b = self.get()) b->refresh();
    };
    rows.push_back(std::move(recruit));
    ListRow create{.buttonText = s->firstTime ? tt(cfg, "createTeam") : frame::TextArg(cost).text,
                   .buttonGray = !passes(*s)};
    const std::int64_t type = cfg.activityType;
    // The press tests the form again instead of relying on the gray look, and the gold check
    // applies only from the second creation on. Gold equal to the cost is enough.
    create.onButton = [self, s, type, cost, closeListener] {
        const auto* entry = teams().entryOf(type);
        if (!entry || !passes(*s)) return;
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

Ref<ListBoard> teamCreate(TeamCreateOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return {};
    auto s = std::make_shared<CreateState>();
    // An activity without isFirstTime counts as a first creation, so no cost is shown or checked
    // here.
    s->firstTime = cfg->isFirstTime ? cfg->isFirstTime() : true;
    s->name = tt(*cfg, "defaultName");
    s->power = text("FightPirateScene_CreateTeamDialog_Tip3");
    s->declaration = cfg->defaultDec;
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
                 // Compares the verdict from before the edit with the one after it, so typing that
                 // leaves it unchanged causes no refresh. Each listener must therefore read
                 // `before` ahead of writing the state.
                 const auto recheck = [self, s](bool before) {
                     if (passes(*s) != before)
                         if (auto* shown = self.get()) shown->refresh();
                 };
                 // With the power field the titles stand at 10, 150 and 270, and the last plate
                 // ends at 270 + 24 + 104 = 398, within the 420 of headerHeight. Without it the
                 // declaration moves up to 150 and ends at 278, within 300. A change to a step or
                 // height must keep both sums inside.
                 double y = 10;
                 addField(b, header, tt(*entry, "teamName"), y, kFieldHeight, s->name,
                          [s, recheck](const std::string& t) {
                              const bool before = passes(*s);
                              s->name = t;
                              s->nameOk = frame::mod<frame::Nicknames>().checkNickname(t, frame::kRoleName, true).ok;
                              recheck(before);
                          });
                 b.addHeaderLine(header, langFill("Tools_Common_Prompt_Length", {{"num", std::int64_t(kNameTip)}}),
                                 y + kPlateBelowTitle + kFieldHeight + kNameTipBelowPlate, 18, 1012);
                 y += kNameStep;
                 if (power) {
                     addField(b, header, text("FightPirateScene_TeamListDialog_Btn2"), y, kFieldHeight, s->power,
                              [s, recheck](const std::string& t) {
                                  const bool before = passes(*s);
                                  s->power = t;
                                  s->powerOk = frame::stringUtils::wlen(t) <= kPowerMax;
                                  recheck(before);
                              });
                     y += kFieldStep;
                 }
                 addField(b, header, tt(*entry, "declaration"), y, kDeclarationHeight, s->declaration,
                          [s, recheck](const std::string& t) {
                              const bool before = passes(*s);
                              s->declaration = t;
                              s->declarationOk = frame::stringUtils::wlen(t) <= kDeclarationMax;
                              recheck(before);
                          });
             },
         .headerHeight = power ? 420.0 : 300.0});
    board->name = "teamCreate";
    return board;
}

}  // namespace ost::gameUI::teamPanels
