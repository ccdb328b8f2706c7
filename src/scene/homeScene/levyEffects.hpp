#pragma once
// The residence's shared pieces of display: the god-time burst of a miracle, the resource flight of a levy, the
// floating gain labels, the rows of the yield popup and the speech bubbles of its figures.

#include <cstdint>
#include <string>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::homeScene {

/// A callback that does nothing once `owner` has ended.
template <class... Args, class F>
Callback<Args...> owned(Owner owner, F&& fn) {
    return Callback<Args...>(std::forward<F>(fn), std::move(owner));
}

/// Puts the god-time burst into `parent` at `at`; gives it.
platform::Ref<platform::Group> showGodTime(platform::Group& parent, Vec2 at);
/// Flies the resource icons of levy `kind` from `from` (in `parent`) to the top bar's counter.
void flyResources(platform::Group& parent, int kind, Vec2 from);

enum class FloatStyle {
    single,    ///< floats away (in 400 ms, out 400 ms)
    repeated,  ///< rises 200 while shrinking to 0.6 and fading out over 800 ms
};
/// A gain label at `at`: a dark shade bar, the resource icon of `kind` and "+value".
platform::Ref<platform::Group> floatGainLabel(platform::Group& parent, int kind, std::int64_t value, Vec2 at,
                                              FloatStyle style);

/// One row of the yield popup for levy `kind` at height `y`.
void addYieldRow(platform::Group& popup, int kind, double y);
/// A speech bubble with `text` at `at`; its tail points down-left, or down-right when `mirrored`.
platform::Ref<platform::Group> addSpeech(platform::Group& parent, const std::string& text, Vec2 at, Size box,
                                         bool mirrored);

}  // namespace ost::scene::homeScene
