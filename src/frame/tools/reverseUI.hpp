#pragma once
// Right-to-left mirroring. Arabic is the one right-to-left language: a screen then mirrors its root group once about
// the middle of the screen, and what must keep its reading direction (texts, the pictures with writing or logos, a
// dialog built at the centre) is flipped back one by one, so that the two flips cancel for it.
//
// Mirroring sets a horizontal scale of -1; it never toggles, so a second call changes nothing. Texts are recognised as
// text objects; pictures and groups are never flipped by `setTextAnchorX`.

#include <string>
#include <string_view>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::frame::reverseUI {

/// True for the right-to-left languages ("ar").
bool getIsReverse(std::string_view langCode);
/// The same for the current client's language.
bool getIsReverse();

/// In right-to-left mode: unless `keepX`, x = `screenW` (so local x maps to screenW - x); the x scale becomes -1.
void reverseUI(platform::Object& obj, bool keepX, bool reverse, double screenW);
/// As above, for the current client's language and content width.
void reverseUI(platform::Object& obj, bool keepX = false);
/// True when the groups above `obj` turn it over an odd number of times: inside a host that is mirrored already, a
/// second mirroring would undo the host's and turn the texts back to front.
bool mirroredAbove(const platform::Object& obj);
/// For a view that mirrors itself as a screen of its own does, once it stands in its host: inside a host that shows
/// mirrored already (a mirrored scene's view) the two mirrorings cancel and its texts read back to front, so it is
/// turned over once more there. Elsewhere nothing changes.
void keepOwnMirroring(platform::Object& view);

/// Sets the horizontal anchor. In right-to-left mode a text's anchor 0 becomes 1, 0.5 stays and anything else becomes
/// 0, and the text's x scale becomes -1.
void setTextAnchorX(platform::Object& obj, double anchorX, bool reverse);
void setTextAnchorX(platform::Object& obj, double anchorX);
/// Undoes `setTextAnchorX`'s turn for every text in `obj` and below it (anchors 0 and 1 swap back, the x scale is 1
/// again, a text aligned right by the text wrapper is aligned left): a view written in one left-to-right script
/// alone, which is not mirrored, then reads as written in every language.
void standAsWritten(platform::Object& obj);
/// Both anchors, the horizontal one through `setTextAnchorX`; a group's children move with its anchor.
void setAnchor(platform::Object& obj, double anchorX, double anchorY, bool reverse);
void setAnchor(platform::Object& obj, double anchorX, double anchorY);

/// Options of a row of three texts: left, middle and right, each readable in both directions.
struct ConnectionTextOptions {
    std::string leftText, midText, rightText;
    platform::Font textFont;
    double fontSize = 25;
    Color color = Color::rgb255(255, 255, 255);
    double anchorX = 0, anchorY = 0.5;
    double x = 0, y = 0;
    double width = 0, height = 0;  ///< the right text's box; 0 fits its text
};

/// The row as a group; positions are fixed at creation.
class ConnectionText {
public:
    ConnectionText(platform::Parent parent, const ConnectionTextOptions& options);
    platform::Ref<platform::Group> group() const { return group_; }
    platform::Ref<platform::Text> left() const { return left_; }
    platform::Ref<platform::Text> mid() const { return mid_; }
    platform::Ref<platform::Text> right() const { return right_; }
    void upgradeColor(Color color);
    /// Replaces the right text, and the left one when given; nothing moves.
    void upgradeRightTxt(std::string rightText, std::optional<std::string> leftText = std::nullopt);

private:
    platform::Ref<platform::Group> group_;
    platform::Ref<platform::Text> left_, mid_, right_;
};
ConnectionText createConnectionText(platform::Parent parent, const ConnectionTextOptions& options);

/// A chapter's title: its id, ".", its name.
std::string getStageTitle(std::int64_t chapterId, std::string_view chapterName);

}  // namespace ost::frame::reverseUI
