#pragma once
// The small display operations that every screen calls: placing and anchoring objects (mirrored for right-to-left
// languages), colouring them by colour id, greying and un-greying whole display trees, removing display trees and
// asking whether an object still exists, and plain texts in the system font.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::common {

struct XYOptions {
    /// Scales y from the design height 1334 to the content height.
    bool isAdapt = false;
};
void setXY(platform::Object& obj, std::optional<double> x, std::optional<double> y, XYOptions opts = {});

/// Anchors `obj`; `ay` defaults to `ax`. The x anchor of a text is mirrored in right-to-left mode (0 and 1 swap, and
/// the text keeps its reading direction). With `anchorChildren` a group's children move with its anchor.
void setAnchor(platform::Object& obj, double ax = 0, std::optional<double> ay = std::nullopt,
               bool anchorChildren = false);
/// The mirroring-aware x anchor alone.
void setTextAnchorX(platform::Object& obj, double ax);

/// A plain text in the system font: at (x, y), coloured by `colour`; `anchorMode` 1 anchors it left-middle, 2
/// right-middle, anything else at its centre.
platform::Ref<platform::Text> createText(platform::Parent parent, std::string_view text, double x, double y,
                                         double size, Colour colour = 1001, int anchorMode = 0);
/// A plain text object made the way every toolkit text is made: mirrored for right-to-left languages.
struct PlainText {
    platform::Parent parent;
    std::string text;
    double size = 28;
    double width = 0, height = 0;
    platform::TextAlign align = platform::TextAlign::Left;
    platform::Font font;
};
platform::Ref<platform::Text> newText(PlainText options);

/// Fill colour of a text, shape or picture.
void setNewFontColorId(platform::Object& obj, const Colour& colour);
/// Stroke colour of a line or shape.
void setNewLineColorId(platform::Object& obj, const Colour& colour);

/// Tints every leaf of a display tree. Without a colour it greys every leaf with the greyscale filter instead.
void setFillColor(platform::Object& root, std::optional<Colour> colour = std::nullopt);
/// The text "red" of the callers: 255, 0, 0.
inline constexpr Rgb kRed{255, 0, 0};
/// Takes the fill effect (the greyscale filter) off every leaf; a tint stays.
void cancelFillColor(platform::Object& root);
/// Puts `effect` (absent: the greyscale filter; null: none) on every leaf that has a fill, with `params` set on it.
void fillGrey(platform::Object& root, std::optional<std::shared_ptr<platform::Effect>> effect = std::nullopt,
              const std::map<std::string, double>& params = {});
/// Whether a leaf carries the greyscale filter.
bool isGreyed(const platform::Object& leaf);

/// Removes a display tree, children last to first. With depth 0 a group is emptied and kept. Gives the kept group,
/// or an empty handle when the object went, so that callers write the result back.
platform::Ref<platform::Object> cleanGroups(const platform::Ref<platform::Object>& obj, int depth = 1);
/// False when the object is missing or was removed.
bool isExist(const platform::Ref<platform::Object>& obj);

}  // namespace ost::toolkit::common
