#pragma once
// The small displays of a minister that the minister screens, battles, rankings and hub dialogs share: the star row of
// halo breaks, the peerage badge, the halo badge, and what follows a reward that brings new ministers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "modules/court/ministerRecords.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "session/net/netServices.hpp"

namespace ost::gameUI::ministerUI {

/// Stars of one tier in a star row.
inline constexpr int STARS_LIMITED = 5;
/// The highest star count a row shows.
inline constexpr int kMaxStars = STARS_LIMITED * 5;

/// The values of a minister's `CounsellorType`; halo pictures are named by the same numbers.
enum class tCounsellorType : int {
    BONUS = 0,
    GENERAL = 1,
    THE_FIVE = 2,
    THE_FOUR = 3,
    ADMIRAL = 4,
    ONE_ON_ONE_CROSS = 5,
    TEN_CROSS_POWER = 6,
    TEN_CROSS_INTIMACY = 7,
};

/// What a star row shows after `update`.
enum class StarsShown { row, none, beyondRange };

struct StarsOptions {
    platform::Ref<platform::Group> parent;  ///< required
    double x = 0, y = 0;
    double offsetX = 17;  ///< between star centres
};

class StarRow : public platform::Group {
public:
    explicit StarRow(platform::Stage& stage) : Group(stage) { anchorX = anchorY = 0.5; }
    std::vector<platform::Ref<platform::Object>> stars;
    /// n from 1 to 25: `n mod 5` stars (0 read as 5) of tier `ceil(n / 5)`; 0 hides the row (`none`), above 25 too
    /// (`beyondRange`).
    StarsShown update(int n);
    double offsetX = 17;
};
platform::Ref<StarRow> getStars(const StarsOptions& options);

struct PeerageIconOptions {
    platform::Ref<platform::Group> parent;
    double x = 0, y = 0, scale = 1;
};

class PeerageBadge : public platform::Group {
public:
    explicit PeerageBadge(platform::Stage& stage) : Group(stage) { anchorX = anchorY = 0.5; }
    /// Draws the badge of the record's peerage step, or of the step before it with `previous`.
    PeerageBadge& update(const modules::RoleCounsellor& info, bool previous = false);
    /// Hands the badge to `fn` (an entrance effect) and returns it.
    PeerageBadge& play(const std::function<void(PeerageBadge&)>& fn);
};
platform::Ref<PeerageBadge> getPeerageIcon(const PeerageIconOptions& options);

/// The packed sheet of the halo pictures ("auraIcon_<counsellorType>_<haloNum>").
inline constexpr std::string_view kMinisterPack = "minister";

/// The halo picture of a minister type and halo number, cut from that sheet into `parent`; empty when the sheet
/// lacks it.
platform::Ref<platform::Image> haloPicture(platform::Parent parent, std::int64_t counsellorType, std::int64_t haloNum);

struct HaloIconOptions {
    int counsellorType = 0;
    int haloNum = 1;
    platform::Ref<platform::Group> parent;
};

class HaloBadge : public platform::Group {
public:
    explicit HaloBadge(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> picture;
    platform::Ref<StarRow> starRow;
    /// Shows the halo break level `n`; above 25 the whole badge hides.
    HaloBadge& update(int n);
};
platform::Ref<HaloBadge> getHaloIcon(const HaloIconOptions& options);

struct MinisterUnlockOptions {
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    std::vector<session::RemainItem> data;
    std::optional<std::int64_t> ministerId;
    std::function<void()> listener;
};
/// After a reward: the unlock presentation of new ministers, else the tip of a cross-server minister item whose OK
/// opens that minister, else nothing.
void ministerUnlockOrGuide(MinisterUnlockOptions options);

}  // namespace ost::gameUI::ministerUI
