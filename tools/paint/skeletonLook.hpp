#pragma once
// The skeleton look: a small moving figure in the game's own skeleton formats (docs/skeleton-format.md).

#include <string>
#include <vector>

#include "paint/art.hpp"
#include "paint/files.hpp"

namespace ost::paint {

/// The files of a skeleton entry whose path is "configs/skeleton/<name>.json": that JSON, the atlas
/// "sprite/atlas/<name>.atlas" and its page picture (in the login folder for the login figures).
std::vector<std::string> skeletonOutputs(const ArtItem& item);

/// Draws the page and writes the atlas and the skeleton: a robed body with a head that sways in its animation (with
/// `skins`, heads "tou1" to "tou5" too), or with `weather` five pieces of the emoji that fall and turn.
std::vector<Output> renderSkeleton(const ArtItem& item);

/// The faces of the heads "tou1" to "tou5", in this order.
const std::vector<std::string>& skinFaces();

}  // namespace ost::paint
