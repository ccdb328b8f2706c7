// The table of jumps is what the features registered (`gameUI/registries/jumpTable.hpp`): each feature declares the
// jumps to its screens in its own folder, and a screen whose feature is not part of this build opens the shared board
// that stands for it.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::gameUI::skipScene {

namespace {
const JumpTable& table() { return frame::registered<JumpTable>(*frame::Client::current()); }
}  // namespace

const JumpEntry* entryOf(int jumpId) { return table().entryOf(jumpId); }

std::vector<int> jumpIds() { return table().ids(); }

std::string_view jumpName(int jumpId) { return table().nameOf(jumpId); }

std::string_view screenOf(int jumpId) {
    const auto* e = entryOf(jumpId);
    return e ? std::string_view(e->path) : std::string_view{};
}

}  // namespace ost::gameUI::skipScene
