#pragma once
// Jumps by id: the fixed places that dialogs send the player to, each opened by its screen's name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ost::gameUI::skipScene {

/// The jump ids that the shared dialogs use.
enum JumpId : int { MANAGEASSETS_DIALOG = 9, KNAPSACK_SCENE = 14 };

/// What a jump hands to the screen it opens.
struct JumpParams {
    std::optional<int> itemTyp;  ///< the bag's page: 1 silver, 2 soldiers, 3 food
};

/// The screen name of a jump id; empty for an unknown id.
std::string_view screenOf(int jumpId);

/// Opens the screen of `jumpId`; false when the id is unknown or the screen could not be opened.
bool show(int jumpId, JumpParams params = {});

}  // namespace ost::gameUI::skipScene
