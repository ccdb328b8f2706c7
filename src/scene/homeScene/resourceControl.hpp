#pragma once
// The fixed picture of one levy card that the novice guide shows over its levy steps: the card with its title,
// attribute total and yield, a fixed "3/3" stock and a levy button that does nothing.

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::scene::homeScene {

class AssetsCard : public platform::Group {
public:
    explicit AssetsCard(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Text> txtManageCount;
};

namespace resourceControl {
/// The card of levy `kind` (1 to 3) in its light box; the caller inserts it.
platform::Ref<AssetsCard> createAssetsGroup(int kind);
}  // namespace resourceControl

}  // namespace ost::scene::homeScene
