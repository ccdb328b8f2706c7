#pragma once
// What the team screens share: the team activities' module and texts, numbers read from the answers, requests of an
// entry's kind, the board that a screen inserts into its parent, and the player's own values.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/activities/teamActivity.hpp"

namespace ost::gameUI::teamPanels::parts {

modules::TeamActivityMod& teams();
std::string text(std::string_view key);
void toast(const std::string& s);
std::int64_t num(const json::value* v);
std::string str(const json::value* v);
std::string tt(const modules::TeamActivityCfg& cfg, std::string_view key);
std::string fill(std::string_view t, const frame::TextArgMap& args);
std::string abbreviation(double n);

const modules::TcTeamCfgRow& rule(const modules::TeamActivityCfg& cfg);

/// A team request of the entry's kind.
json::object request(const modules::TeamActivityCfg& cfg, json::object more = {});

platform::Ref<gameUi::ListBoard> insertBoard(const platform::Ref<platform::Group>& parent,
                                             gameUi::ListBoardOptions options);

using Answer = Callback<const json::value&>;
Answer answered(const platform::Ref<gameUi::ListBoard>& board, std::function<void(const json::value&)> fn);

std::int64_t myRid();
std::int64_t gold();
std::int64_t myPower();

/// The cool-down text when the player may not join yet.
std::optional<std::string> coolDown(const modules::TeamActivityCfg& cfg, std::int64_t quitTime);

}  // namespace ost::gameUI::teamPanels::parts
