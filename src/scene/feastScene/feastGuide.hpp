#pragma once
// The feast's guide, shown over the guide's sample feast the first time the feast scene opens: the story that asks
// whether to learn the feast, then the chain's records one part after another: hosting (a host button where the
// chain's first hole falls, then a seat of the sample feast), the feast, the hall, the store and the ranking. Its
// end is kept on the device, and the sample gives way to the real hall.

#include <cstdint>

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::feastScene {

/// Starts the guide over `board`, which shows the guide's sample feast from then on.
void startFeastGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board);
/// True while the guide shows record `step` of its chain.
bool feastGuideAt(std::int64_t step);
/// The seat of the sample feast taken in the guide: the guide goes on over the feast.
void feastGuideSeat(const platform::Ref<gameUI::gameUi::ListBoard>& board);
/// The place of the list row at `index` (from 0), as a guide record's hole {x, y, w, h}.
std::vector<double> rowHole(gameUI::gameUi::ListBoard& board, std::size_t index);

}  // namespace ost::scene::feastScene
