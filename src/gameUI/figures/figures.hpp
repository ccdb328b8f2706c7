#pragma once
// The people of the game: a minister's full figure or picture, optionally on its peerage card; the player's full
// figure, dressed by level or fashion or replaced by a minister or wife; the head picture of any kind of person;
// a player's framed head; and non-player figures with a touch silhouette and a name plate.
//
// What callers rely on:
// - Skeletal figures are "minister_<id>", "wife_<id>", "fashion_<item>", "role_<clothes>" and "npc_<id>"; they loop
//   "Idle" and move only when the player's switch is on and the builder's `isSkeleton` is set, else they hold the
//   first pose. A figure whose skeleton cannot be read is replaced by the default figure.
// - Another player's figure, avatar and dress ids are accepted only as a number, optionally after "B" (a wife) or
//   "C" (a minister); anything else draws the default figure or head.
// - Builders read the own role only for options left absent, so a caller draws another player by passing them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "modules/court/ministerRecords.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/skeletonAnim.hpp"

namespace ost::gameUI::gameUi {

// ---- Who a figure or head shows

/// The player's own figure or face.
struct OwnLook {};
struct MinisterLook {
    std::int64_t id = 0;
};
struct WifeLook {
    std::int64_t id = 0;
};
/// A figure: the player's own, a minister's or a wife's.
using Figure = std::variant<OwnLook, MinisterLook, WifeLook>;
/// A face number (1 to 5) of the player's own head.
struct FaceLook {
    std::int64_t face = 1;
};
/// A chat avatar: a face, or a minister's or wife's head.
using Avatar = std::variant<FaceLook, MinisterLook, WifeLook>;

/// A role's `Figure` as the server sends it: 0 or absent the own figure, a number a minister, "B<n>" a wife.
/// Anything else is the own figure.
Figure parseFigure(const std::optional<json::value>& value);
/// A role's `ChatAvatar`: a face number, "C<n>" a minister, "B<n>" a wife. Anything else is face 1.
Avatar parseAvatar(const std::optional<json::value>& value);

// ---- Minister portrait

struct PortraitOptions {
    std::int64_t id = 0;            ///< the minister, required
    std::string drawType = "full";  ///< "full": the skeletal figure; else the picture folder ("half", "head")
    bool isSkeleton = false;
    double imgScale = 1;
    double skeletonScale = 1;
    std::int64_t isUnlock = 0;                          ///< 0: the full figure also takes the minister's `PosScale`
    bool isShowBg = false;                              ///< the peerage card
    std::optional<std::int64_t> peerages, lv, breakLv;  ///< absent: the minister's own
    bool isBottomBg = false;
    Size bottomBg{220, 40};
    bool isGem = false;
    bool isShowLv = false;
    bool isShowIcon = false;
    bool isShowHalo = false;  ///< minister 53 only
    bool isShowBtmInfo = false;
    std::string btmText;
    bool isMask = false;
    bool isLight = false;
    bool anchorChildren = true;
};

class MinisterPortrait : public platform::Group {
public:
    explicit MinisterPortrait(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> imgMinister;
    platform::Ref<platform::Group> container;  ///< the card only
    platform::Ref<platform::Rectangle> mask;   ///< with `isMask` only
    platform::Ref<platform::Image> cardBg, frame;
    platform::Ref<platform::Object> bottomRect;

    /// The card picture for `info` (default the minister's current record). Nothing without the card.
    void updatePeerages(const std::optional<modules::RoleCounsellor>& info = std::nullopt);
    /// Replaces the bottom band by one of this size. Nothing without the card.
    void updateBottomRect(double width, double height);

    void build(PortraitOptions options);

private:
    void buildCard();
    void addCardExtras();
    void addSpecialityIcons();
    void addBottomTexts();
    PortraitOptions o_;
    double frameTop_ = 0, frameLeft_ = 0, frameBottom_ = 0;
};
platform::Ref<MinisterPortrait> draw_minister(PortraitOptions options);

/// A wife: her head portrait centred on the origin ("head"), else her figure at `imgScale`.
struct WifeOptions {
    std::int64_t wivesId = 0;
    double imgScale = 1;
    bool isSkeleton = false;
    std::string drawType = "full";
};
class WifePortrait : public platform::Group {
public:
    explicit WifePortrait(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> imgWives;
};
platform::Ref<WifePortrait> draw_wives(const WifeOptions& options);

/// A beauty's star row, as the wives' item view draws it.
struct CreateStarOptions {
    int num = 0;
    double scale = 1;
    double dis = 5;  ///< between star centres
    double x = 0, y = 0;
};
/// A group of `num` stars, star k (from 1) centred at x = (k - 0.5 - num / 2) x `dis`, each scaled by `scale`; the
/// group stands at (x, y) on the stage, for the caller to insert.
platform::Ref<platform::Group> createStar(const CreateStarOptions& options);

// ---- The player's figure

struct RoleFigureOptions {
    std::optional<std::int64_t> lv;     ///< absent: the role's level
    std::optional<json::value> avatar;  ///< the face 1 to 5 (0 counts as 1); absent: the role's `Avatar`
    std::optional<json::value> figure;  ///< absent: the role's `Figure`
    std::optional<std::vector<modules::DressEntry>> fashionId;  ///< absent: the worn dress list
    bool isSkeleton = false;
    bool isCreateRole = false;  ///< own figure in clothes 6
    double imgScale = 1;
    std::optional<double> adaptHeight, compareHeight;
    double fashionScale = 0.8;
    double figureScale = 0.8;
};

class RoleFigure : public platform::Group {
public:
    explicit RoleFigure(platform::Stage& stage) : Group(stage) {}
    enum class Kind { own, fashion, minister, wife };

    platform::Ref<toolkit::SkeletonFigure> imgRole;
    std::int64_t avatar = 1;
    std::int64_t clothId = 0;
    Kind kind = Kind::own;
    std::int64_t lv = 1;
    std::int64_t figureId = 0;  ///< the minister's or wife's id
    modules::DressEntry fashion;
    bool isSkeleton = false;

    /// Starts "Idle" again, moving or standing by the switch.
    void resetSkeletonState();
    /// The fashion item shown; 0 when none.
    std::int64_t getFasionId() const { return fashion.ItemId; }
    /// Scales and moves the figure by its row of the figure table.
    void setAdapt();
};
platform::Ref<RoleFigure> createRoleAndCloth(RoleFigureOptions options = {});

// ---- Heads

struct AvatarOptions {
    std::string ctype;  ///< required: "baby", "minor", "adult", "wives", "minister", "user", "envoy", "chapter",
                        ///< "couple", "barbarian_king", "sea_king", "relic"
    std::optional<std::int64_t> cid;
    std::string ministerType = "head";
    std::optional<json::value> gender;  ///< children: 1 "boy", 0 "girl", other values as they are
    std::optional<std::int64_t> lv;
    std::optional<json::value> avatar;  ///< "user": absent the role's `ChatAvatar`
    std::optional<json::value> figure;  ///< "user": absent the role's `Figure`
    std::optional<std::vector<modules::DressEntry>> fashionId;
    bool isCreateRole = false;
    std::optional<double> scale;
    std::optional<std::int64_t> maskId;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY;
    struct Child {
        std::int64_t Sex = 1;  ///< 1 boy, other girl
        std::int64_t Character = 1;
    };
    std::optional<Child> selfChild, oChild;
};
class AvatarHead : public platform::Group {
public:
    explicit AvatarHead(platform::Stage& stage) : Group(stage) {}
    std::string ctype;
};
platform::Ref<AvatarHead> createAvatar(AvatarOptions options);

struct UserHeadOptions {
    std::optional<json::value> avatar;  ///< the player's `ChatAvatar`, required
    std::optional<std::int64_t> lv;
    std::optional<std::vector<modules::DressEntry>> fashionId;
    std::optional<json::value> figure;
    double scale = 1;  ///< of a minister or wife head
    std::optional<double> maskY;
    bool onlyHead = false;
    std::optional<modules::DressEntry> avatarList;  ///< the avatar frame item
    /// Accepted and drawn nowhere: the head carries no VIP badge.
    std::optional<std::int64_t> vipLv;
    bool notVip = false;
};
platform::Ref<platform::Group> createUserHead(const UserHeadOptions& options);

// ---- Non-player figures

struct NpcOptions {
    std::string nId;  ///< required: a number or a name such as "story_3"
    bool isSkeleton = false;
    double imgScale = 1;
    std::optional<double> adaptHeight;
    bool isFlip = false;
    std::optional<double> xScale;  ///< of the silhouette
    bool isBlinking = false;       ///< the figure itself answers a tap
    std::function<void()> listener;
    platform::Ref<platform::Object> rect;  ///< the touch target of the silhouette instead of itself
};

struct NpcPlateOptions {
    std::string npcName;
    double x = 0, y = 0;
    double txtSize = 25;
    double width = 360, height = 47;
};

class NpcFigure : public platform::Group {
public:
    explicit NpcFigure(platform::Stage& stage) : Group(stage) {}
    platform::Ref<toolkit::SkeletonFigure> imgNpc;
    /// Set on the parent group by the two methods.
    platform::Ref<platform::Image> imgNpc2;
    platform::Ref<platform::Text> btnName;
    platform::Ref<platform::Group> gBtn;

    /// Adds the invisible silhouette to the parent (the group must be inserted first).
    void createTouchImg(std::optional<double> x, std::optional<double> y, double scale, double anchorY = 0.5);
    /// Adds the bobbing name plate to the parent and gives it.
    platform::Ref<platform::Group> createTouchBtn(const NpcPlateOptions& options);

    NpcOptions options;
};
platform::Ref<NpcFigure> createNPC(NpcOptions options);

struct ImageStateOptions {
    platform::Ref<platform::Object> target;
    double yOffSet = 0;
};
/// Moves the target down by the offset and back, 2000 ms each way, for ever (tag "upAndDown"); it stops with the
/// target or its tag.
void changeImageState(const ImageStateOptions& options);

// ---- The figure table

struct RoleCfgRow {
    double scale = 1, offsetX = 0, offsetY = 0;
};
struct RoleCfg {
    std::map<std::int64_t, RoleCfgRow> fashionCfg, ministerCfg, lvCfg, wifeCfg;
};

}  // namespace ost::gameUI::gameUi
