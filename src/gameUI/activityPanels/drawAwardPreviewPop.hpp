#pragma once
// Which awards each band of results earns, before or during an activity: one block per band, a caption naming the
// band (a race stage with its distance range, or a score range with its grade) over the band's award icons. Four
// activity kinds, three of them with two tabs of award lists; the chrome is the rank board's. It sends nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

enum class AwardPreviewKind { horseRace = 1, feast = 2, ramadanPlace1 = 3, ramadanPlace2 = 4 };

/// An award list: pairs {item id, count}; only the first two elements of each are read.
using AwardPairList = std::vector<std::vector<std::int64_t>>;

/// A score range of the feast's finish awards.
struct FeastScoreRange {
    std::int64_t beginScore = 0, endScore = 0;
};

/// Where the captions come from, as the activities' logic keeps it; empty sources give empty captions.
struct AwardPreviewSources {
    /// The horse race's stage distances, in stage order.
    std::function<std::vector<std::int64_t>()> stageMeters;
    /// The feast's score ranges for the kind of feast on screen, in table order.
    std::function<std::vector<FeastScoreRange>()> feastRanges;
    /// The feast's grade text of a score, for the feast on screen.
    std::function<std::string(std::int64_t score)> feastGrade;
};

/// A row of the Ramadan collecting places' score table.
struct RamadanCollectScoreRow {
    std::int64_t CollectPlaces = 0, Level = 0, Grade = 0, PrepareScoreStart = 0, PrepareScoreEnd = 0;
};
JSON_FIELDS(RamadanCollectScoreRow, CollectPlaces, Level, Grade, PrepareScoreStart, PrepareScoreEnd)

struct AwardPreviewPopOptions {
    int typ = 1;
    std::optional<std::string> title;
    std::optional<std::vector<std::string>> tLabel;
    /// Kinds 1, 3, 4: band r's lists by tab; kind 2: one list per band, as `listData[r][0]`.
    std::vector<std::vector<AwardPairList>> listData;
    std::optional<int> tabSizeType;
    AwardPreviewSources sources;
};

/// The caption of band `r` (from 1) under tab `t`; empty when the kind's source has no such band.
std::string awardPreviewCaption(const AwardPreviewPopOptions& o, int r, int t);
/// The height of a band's award panel for `n` awards: 196 + (rows - 2) x 90, seven awards a row.
double awardPanelHeight(std::size_t n);

/// The popup group (carrying `rankBoard(popup).gContent`), for the caller to insert.
platform::Ref<platform::Group> drawAwardPreviewPop(AwardPreviewPopOptions options);

}  // namespace ost::gameUI::gameUi
