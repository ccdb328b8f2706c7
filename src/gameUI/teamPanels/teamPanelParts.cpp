/*
 * Wraps the modules that the team screens call into short helpers, so that screens read answers,
 * build requests and show texts in one manner. Most of them forward to a module looked up at the
 * call and keep no state. The reading helpers turn an absent value into something printable or
 * comparable instead of failing, so callers can pass the result of a field lookup straight in.
 */
#include "gameUI/teamPanels/teamPanelParts.hpp"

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

namespace ost::gameUI::teamPanels::parts {

using gameUi::ListBoard;
using gameUi::ListRow;
using modules::TeamActivityCfg;
using modules::teamField;
using platform::Group;
using platform::Ref;
using toolkit::langFill;

modules::TeamActivityMod& teams() { return frame::mod<modules::TeamActivityMod>(); }
std::string text(std::string_view key) { return toolkit::ui().langFile(std::string(key)); }
void toast(const std::string& s) { toolkit::common::prompt(s); }
std::int64_t num(const json::value* v) { return modules::teamNumber(v); }
std::string str(const json::value* v) {
    // An absent value gives an empty string, a string comes back unchanged, and the rest goes
    // through num, so 12 reads as "12".
    if (!v) return {};
    if (v->is_string()) return std::string(v->get_string());
    return frame::TextArg(num(v)).text;
}
std::string tt(const TeamActivityCfg& cfg, std::string_view key) { return teams().teamTxt(cfg, key); }
std::string fill(std::string_view t, const frame::TextArgMap& args) { return teams().fill(t, args); }
std::string abbreviation(double n) {
    return frame::number::getAbbreviationNumber(frame::Client::current()->dictionaries(), n);
}

const modules::TcTeamCfgRow& rule(const TeamActivityCfg& cfg) {
    // The fallback row is static because a reference to it is returned.
    static const modules::TcTeamCfgRow kNone{};
    const auto* r = teams().teamRule(cfg.activityType);
    return r ? *r : kNone;
}

/// A team request of the entry's kind.
json::object request(const TeamActivityCfg& cfg, json::object more) {
    // These two keys overwrite entries of the same name in more. An entry without getActivityId
    // sends null.
    more["ActivityId"] = cfg.getActivityId ? cfg.getActivityId() : json::value(nullptr);
    more["ActivityType"] = cfg.activityType;
    return more;
}

Ref<ListBoard> insertBoard(const Ref<Group>& parent, gameUi::ListBoardOptions options) {
    auto board = gameUi::newListBoard(std::move(options));
    // With an empty parent the board is still returned, only not inserted.
    if (auto* p = parent.get()) gameUi::insertListBoard(*p, board);
    return board;
}

using Answer = Callback<const json::value&>;
Answer answered(const Ref<ListBoard>& board, std::function<void(const json::value&)> fn) {
    // The callback is bound to the board's owner, so the board must exist already.
    return Answer(std::move(fn), board->owner());
}

std::int64_t myRid() { return frame::mod<session::RoleMod>().getRid(); }
std::int64_t gold() { return frame::mod<session::RoleMod>().getRoleGold(); }
std::int64_t myPower() { return frame::mod<modules::MinisterMod>().getAllMinisterCombatPower(); }

/// The cool-down text when the player may not join yet.
std::optional<std::string> coolDown(const TeamActivityCfg& cfg, std::int64_t quitTime) {
    const std::int64_t left = teams().judgeJoinCd(cfg.activityType, quitTime);
    // Zero counts as elapsed.
    if (left <= 0) return std::nullopt;
    return teams().joinCdText(cfg, left);
}

}  // namespace ost::gameUI::teamPanels::parts
