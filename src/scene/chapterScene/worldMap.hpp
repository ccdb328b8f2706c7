#pragma once
// The world map behind the chapter map's map button: a horizontally scrollable map of the empire's cities, each
// standing for a block of chapters. Flags mark the capital, the cities whose chapters are all cleared and the city
// of the current chapter; a red dot marks a city with city awards to claim. A city's popup lists one row per
// chapter, from which the player claims the award of every cleared chapter; an award that unlocks a tribute
// country shows its envoy, whose button leads to the tribute scene.
//
// What callers may rely on:
// - `updateMapRedBall` runs whenever the world map goes (its board, a forward button or the whole scene), once the
//   red points polled then have come back, and only while the caller's badge still stands.
// - `closeListener` runs only when the board closes it.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "modules/campaign/stageMod.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::scene::chapterScene {

/// The map's size in its own units (four tiles side by side).
inline constexpr double kWorldMapWidth = 2740, kWorldMapHeight = 1624;

struct WorldMapOptions {
    /// Refreshes the chapter map's badge; it checks that its badge still stands.
    std::function<void()> updateMapRedBall;
    std::function<void()> closeListener;
};

/// What a city's flag shows at a chapter.
enum class CityFlag { none, capital, enemy, mine };
CityFlag cityFlag(const modules::TcCityRow& city, std::int64_t chapter);

/// What a row of a city's popup offers.
enum class AwardRowState { claimable, forward, locked, completed };
/// The state of `row` at the current chapter `c`, with `lastChapter` the number of award rows and `bossBlood` the
/// boss's blood left.
AwardRowState awardRowState(const modules::CityAwardRow& row, std::int64_t c, std::int64_t lastChapter,
                            double bossBlood);

class WorldMap : public platform::Group {
public:
    static constexpr const char* kName = "scene.chapterScene.mapDialog";
    static constexpr double kRowHeight = 148;
    static constexpr double kReorderMs = 200;

    explicit WorldMap(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> map;
    std::vector<modules::TcCityRow> cities;
    std::vector<modules::CityAwardRow> rewardData;  ///< the rows of the open popup, in display order
    platform::Ref<toolkit::myWidget::ScrollList> listG;
    std::map<std::int64_t, platform::Ref<platform::Object>> tRedList;
    std::int64_t cityId = 0;
    platform::Ref<platform::Group> popup, enevyUnlock;
    platform::TimerHandle reorderTimer;

    void setup(WorldMapOptions options);
    /// The popup of a city's awards.
    void showCountryPopup(std::int64_t city);
    /// Claims the award of the row with this chapter.
    void claim(std::int64_t chapter);
    /// The envoy of a country that a claim unlocked.
    void showEnvoyPopup(std::int64_t countryId);

private:
    void createWorldMap();
    void addCity(const modules::TcCityRow& city, double& focusX);
    platform::Ref<platform::Group> createAwardRow(std::size_t index);
    void markClaimed(std::int64_t chapter);
    struct RowParts {
        platform::Ref<platform::Text> status;
        platform::Ref<toolkit::myWidget::Button> button;
        platform::Ref<platform::Object> stamp;
    };
    WorldMapOptions o_;
    platform::Ref<platform::Group> labels_, plates_, names_;
    std::map<std::int64_t, RowParts> rowParts_;
};

namespace mapDialog {
/// The world map; the caller inserts it.
platform::Ref<WorldMap> new_(WorldMapOptions options);
}  // namespace mapDialog

}  // namespace ost::scene::chapterScene
