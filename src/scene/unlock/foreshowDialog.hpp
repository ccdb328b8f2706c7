#pragma once
// The system preview: a full-screen board with one picture card for every game system still locked for the player,
// each with its name, its unlock requirement and the player's progress towards it, and a hint on how to get there.
// When nothing is locked any more it says so. It reads its data once, when built.

#include <cstdint>
#include <string>

#include "base/json.hpp"
#include "gameUI/boards/board.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::placeMap {

/// A row of the system previews.
struct PreviewSysRow {
    std::int64_t ID = 0;
    std::string Name;
    std::vector<std::int64_t> UnlockCfg;  ///< {kind, amount}
    std::string UnlockRule;
    std::string RuleDescribe;
    std::string DetailedSysDescribe;  ///< what the system offers (the locked dialog)
    std::string UnlockTitle;          ///< the unlock pop-up's title
};
JSON_FIELDS(PreviewSysRow, ID, Name, UnlockCfg, UnlockRule, RuleDescribe, DetailedSysDescribe, UnlockTitle)

namespace foreshowDialog {

inline constexpr std::string_view kName = "scene.placeMap.foreshowDialog";

/// The progress note of a card: the rank held now for a level rule, have/need for the others, nothing for the
/// cross-server war entrance.
std::string progressNote(const PreviewSysRow& row);

/// Builds the dialog (the argument is not read); the caller inserts it. Its close control removes it.
platform::Ref<platform::Group> new_(platform::Group* parent = nullptr);

}  // namespace foreshowDialog

}  // namespace ost::scene::placeMap
