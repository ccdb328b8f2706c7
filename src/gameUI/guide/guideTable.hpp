#pragma once
// The guide table: every guide chain, built from the design table "TcGuide" on first use with the layout, the
// mirroring and the texts of that moment. Each row of the file is one record of one chain ({group, chain, index,
// and the record's fields}); coordinates are layout expressions (guideExpr.hpp) and bubble texts are dictionary
// keys, a list of keys being joined in order.
//
// What callers rely on:
// - The built table is shared, not copied: a request's `rect` written into a record stays until the next build.
// - A change of language rebuilds it on the next read (in the new language, with the layout of that moment); a
//   restart drops it with the other modules.
// - A value that does not evaluate is reported to the debug log and left out of its record.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::gameUI::guide {

/// The bubble of a record.
struct GuideText {
    std::string text;     ///< the dictionary text, looked up when the table is built
    bool colors = false;  ///< drawn as rich text: its marked segments take colour 109
    std::optional<double> x, y;
    double size = 26;
    int color = 1;
};

/// An illustration shown with the bubble.
struct GuideImg {
    std::int64_t id = 0;
    std::string anchor;
};

/// One darkened strip of a multi-hole record: its rectangle and the hole's offset and scale of 30 units.
struct GuideStrip {
    double x = 0, y = 0, w = 0, h = 0;
    double dx = 0, dy = 0, sx = 1, sy = 1;
};

/// The dialogue played before a record.
struct GuideStory {
    std::string dialogConfig;
    std::int64_t configNum = 0;
};
JSON_FIELDS(GuideStory, dialogConfig, configNum)

/// One step of a chain. Every field is optional.
struct GuideStep {
    std::optional<std::vector<double>> rect;  ///< {x, y} or {x, y, w, h}: the hole's centre and size
    bool circle = false;
    Vec2 circleScale{1, 1};
    bool needCircleScale = false;
    std::vector<GuideStrip> multiRect;  ///< several strips with holes instead of `rect`
    double maksAlpha = 0.8;             ///< the overlay's opacity (the field is spelled so)
    std::optional<GuideText> txt;
    std::optional<GuideImg> img;
    std::optional<Vec2> fingerXY;
    std::optional<GuideStory> story;
    bool save = false;
    bool canSkip = false;
    bool onlyTouch = false;  ///< a tap record: the whole screen takes the tap
    bool isContinue = false;
    bool over = false;
};

using GuideChain = std::vector<GuideStep>;

/// The built table: group -> chain name -> records (index 1 is element 0).
struct GuideGroups {
    std::map<std::string, GuideChain, std::less<>> noviceGuide, otherGuide;
};

class GuideTable : public frame::Module {
public:
    static constexpr std::string_view kTable = "TcGuide";

    /// The table, built now when it is not built for the current language.
    GuideGroups& groups();
    /// The chain of a group ("noviceGuide" or "otherGuide"); nullptr when the group has none of that name.
    GuideChain* chain(std::string_view guideType, std::string_view stepName);
    /// Whether `name` is a chain of the novice group.
    bool isNoviceChain(std::string_view name);
    /// Drops the built table; the next read builds it again.
    void clean() { built_.reset(); }

private:
    std::optional<GuideGroups> built_;
    std::string builtLanguage_;
};

}  // namespace ost::gameUI::guide
