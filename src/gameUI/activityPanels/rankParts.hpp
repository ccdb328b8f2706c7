#pragma once
// What the rank boards and the award preview share: the modal chrome (mask, panel, frame, title plate, the looping
// laurel, the close button, the show and hide animations) and the drawing of one ranked list with its titles, bottom
// strip and own row. Positions are from the panel's centre, y down; column x from the left edge of the 750 px wide
// content area.

#include <functional>
#include <string>

#include "gameUI/activityPanels/drawRank.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::gameUI::gameUi::rankParts {

inline constexpr double kContentWidth = 750;
inline constexpr double kRankX = 100, kNameX = 357, kScoreX = 635, kServerX = 528;
inline constexpr double kRowPitch = 74, kRowHeight = 64;
inline constexpr int kRowsPerBatch = 12;
inline constexpr const char* kTabImage = "assets/unpack/button/btn147.png";
inline constexpr const char* kTabOverImage = "assets/unpack/button/btn147_over.png";

/// x of a column in the content group, whose origin is the panel's centre.
inline double columnX(double fromLeft) { return fromLeft - kContentWidth / 2; }

struct ChromeSpec {
    std::string title;
    double panelWidth = 724, panelHeight = 1040, frameWidth = 728, frameHeight = 1048;
    /// Runs after the hide animation, before the board goes.
    std::function<void()> onClosed;
};

/// The board group with its chrome; the body goes into `rankBoard(board).gContent` between the panel and the frame
/// (`bodyAt` is the 1-based child index that keeps it there).
struct Chrome {
    platform::Ref<platform::Group> board, content;
    int bodyAt = 0;
};
Chrome buildChrome(const ChromeSpec& spec);
/// Inserts `body` into the content below the frame.
void insertBody(const Chrome& chrome, const platform::Ref<platform::Object>& body);

/// Where a list is drawn.
struct ListPlace {
    double titleY = 0, listTop = 0, listHeight = 0;
    double shadeWidth = 720;
    bool withServerTitle = false;
};

/// Draws list `k` (from 1) of the options into `into`: the column titles, the list, the bottom strip and the own row.
void drawList(platform::Group& into, const RankBoardOptions& o, int k, const ListPlace& place);

/// The own row of record `k` at y 480; nothing when the record is missing.
void drawOwnRow(platform::Group& into, const RankBoardOptions& o, int k);

/// The rank as image digits (or a medal for 1 to 3 with `medals`), scaled 0.95, centred on (x, y).
platform::Ref<platform::Object> rankCell(platform::Group& into, std::int64_t rank, bool medals, double x, double y);

/// The texts of a list's own record: rank "999+" when unranked, the name rule, the score.
std::string ownRankText(const OwnRankRecord& r);
std::string ownNameText(const OwnRankRecord& r);

/// A panel's stroked heading in the light face with its dark rim, in the gold gradient unless `gradient` is false.
platform::Ref<toolkit::myUi::OutlineText> headingText(platform::Group& into, const std::string& text, double size,
                                                      bool gradient = true);

/// The title of an activity pop-up (the points shop, the credit store, the food shop): the plate at `plateScale`,
/// the heading `textY` from its centre and, with `crown`, the crown above it.
struct PopupTitle {
    std::string text;
    double size = 40, plateScale = 0.75, textY = 0;
    bool gradient = true, crown = false;
};
platform::Ref<platform::Group> popupTitle(const PopupTitle& title);

}  // namespace ost::gameUI::gameUi::rankParts
