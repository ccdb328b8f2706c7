#pragma once
// What the screens of the lantern festival, the king boss and the barbarian king share: texts, numbers and award
// lists read from the answers, the board's refresh and claim effects, and the period strip of a header.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "base/jsonFields.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::scene::activities::parts {

std::string text(std::string_view key);

using fields::num;

std::vector<gameUI::gameUi::IconItem> iconsOf(const std::vector<modules::AwardPair>& pairs);
/// An award list as pairs [[id, num], ...] or as records [{ItemId, Num}, ...].
std::vector<modules::AwardPair> pairsOf(const json::value& list);
std::vector<gameUI::gameUi::IconItem> iconsOf(const json::value& list);

void refresh(const platform::Ref<gameUI::gameUi::ListBoard>& board);
void claimed(const platform::Ref<gameUI::gameUi::ListBoard>& board);
void toast(const std::string& message);
void ended();

std::string periodText(bool running);
/// A place on a rank, or "Not ranked" before the first score (the server sends place 0).
std::string placeText(std::int64_t place);

/// The period strip under a header's first line: running to the end, or the award period to its close; `shift`
/// moves it along the row, away from a button that shares it.
void periodStrip(platform::Group& header, std::string_view key, bool running, std::int64_t start, std::int64_t end,
                 double y, std::function<void()> runOut, double shift = 0);

/// A button of a header, with the plain face, named `name`.
void headerButton(platform::Group& header, const std::string& name, const std::string& label, double x, double y,
                  double scale, std::function<void()> onRelease);

}  // namespace ost::scene::activities::parts
