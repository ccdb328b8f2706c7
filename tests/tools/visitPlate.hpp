#pragma once
// The visits' tutorial names the place under its finger on a plate, which lies in the middle of the spotlight. The
// finger's hand stands over the plate; the plate's words must be seen beside it, not under it.

#include <string>
#include <vector>

#include "drawnInk.hpp"
#include "gameUI/guide/storyUnlock.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/text/text.hpp"

namespace ost::drive {

/// What the player sees of the plate's words and of the finger over them.
struct VisitPlateInk {
    bool found = false;
    std::size_t words = 0, wordsUnderFinger = 0;
    Rect plate, hole;  ///< the plate as drawn, and the spotlight's target, in content units
};

namespace visitPlate {
template <class T>
void collect(platform::Object& root, std::vector<T*>& out) {
    if (auto* found = dynamic_cast<T*>(&root)) out.push_back(found);
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children()) collect<T>(*c, out);
}

inline platform::Object* named(platform::Object& root, const std::string& name) {
    if (root.name == name) return &root;
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = named(*c, name)) return found;
    return nullptr;
}
}  // namespace visitPlate

/// Draws the tutorial's finger and the plate's words each alone, and counts the words' pixels that the finger
/// covers.
inline VisitPlateInk visitPlateInk(platform::Platform& platform) {
    auto* layer = visitPlate::named(platform.stage().root(), gameUI::storyUnlock::kName);
    auto* plate = layer ? visitPlate::named(*layer, "storyUnlockPlate") : nullptr;
    if (!plate) return {};
    std::vector<platform::Sprite*> sprites;
    std::vector<platform::Text*> words;
    visitPlate::collect(*layer, sprites);
    visitPlate::collect(*plate, words);
    if (sprites.size() != 1 || words.size() != 1) return {};
    const auto inks = drawnInk(platform, {sprites[0], words[0]});
    std::vector<platform::Rectangle*> targets;
    visitPlate::collect(*layer, targets);
    return {.found = true,
            .words = inks[1].count(),
            .wordsUnderFinger = inks[1].shared(inks[0]),
            .plate = plate->contentBounds(),
            .hole = targets.empty() ? Rect{} : targets.front()->contentBounds()};
}

}  // namespace ost::drive
