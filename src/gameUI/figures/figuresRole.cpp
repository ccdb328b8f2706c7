// The player's figure, the heads of every kind of person and the framed player head.

#include <fmt/format.h>

#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;
using toolkit::ui;

JSON_FIELDS(RoleCfgRow, scale, offsetX, offsetY)
JSON_FIELDS(RoleCfg, fashionCfg, ministerCfg, lvCfg, wifeCfg)

namespace {

// During role creation these fixed pictures replace the clothes of the level: 6 for the whole
// figure, 5 for the head.
constexpr std::int64_t kCreateRoleClothes = 6, kCreateRoleHeadClothes = 5;
constexpr std::string_view kHeadFrame = "assets/unpack/other/head_bg/head_bg_7.png";

/// The clothes picture of a role level (`ClothesImgId` of its rank row).
struct LvClothesRow {
    std::int64_t Level = 0;
    std::int64_t ClothesImgId = 1;
};
JSON_FIELDS(LvClothesRow, Level, ClothesImgId)

std::int64_t levelClothes(std::int64_t lv) {
    // A level without a row gets clothes picture 1, so callers always receive a usable number.
    const auto* row = frame::mod<session::DataMod>().findTcRow<LvClothesRow>("TcLvUpgradeCfg", {{"Level", lv}});
    return row ? row->ClothesImgId : 1;
}

std::int64_t roleLevel() { return frame::mod<session::RoleMod>().number("Lv"); }

/// The head skin of a face: 1 "tou5" ... 5 "tou1".
std::string headSkin(std::int64_t face) { return fmt::format("tou{}", 6 - std::clamp<std::int64_t>(face, 1, 5)); }

// A given list is used even when it is empty, which means no fashion is worn. Only an absent list
// falls back to the player's own dresses. Callers recognise "no fashion" by an ItemId that is not
// above 0.
modules::DressEntry pickFashion(const std::optional<std::vector<modules::DressEntry>>& given) {
    auto& items = frame::mod<modules::ItemMod>();
    const auto list = given ? *given : items.getFashionDressList();
    if (list.empty()) return {};
    return items.showFashionId(&list);
}

// Reads a value of the logged-in player, used where the options of a figure or head leave it out.
std::optional<json::value> roleBase(std::string_view key) {
    return frame::mod<session::RoleMod>().getRoleBase<json::value>(key);
}

}  // namespace

// Builds a figure for any person: what the options leave out is taken from the player's own role.
// A wife or minister look comes first, then a worn fashion, then the clothes of the level. The
// choice is stored in the group, because setAdapt later finds its row by it.
Ref<RoleFigure> createRoleAndCloth(RoleFigureOptions o) {
    auto g = platform::create<RoleFigure>(platform::Parent(ui().stage()));
    g->lv = o.lv.value_or(roleLevel());
    const auto face = parseAvatar(o.avatar ? o.avatar : roleBase("Avatar"));
    // An avatar that is a minister or wife has no face number, so face 1 stands in.
    g->avatar = std::get_if<FaceLook>(&face) ? std::get<FaceLook>(face).face : 1;
    g->clothId = levelClothes(g->lv);
    g->fashion = pickFashion(o.fashionId);
    g->isSkeleton = o.isSkeleton;
    const Figure figure = parseFigure(o.figure ? o.figure : roleBase("Figure"));
    std::string name;
    double scale = 1;
    std::optional<std::string> skin;
    if (const auto* wife = std::get_if<WifeLook>(&figure)) {
        g->kind = RoleFigure::Kind::wife, g->figureId = wife->id;
        name = fmt::format("wife_{}", wife->id), scale = o.figureScale;
    } else if (const auto* minister = std::get_if<MinisterLook>(&figure)) {
        g->kind = RoleFigure::Kind::minister, g->figureId = minister->id;
        name = fmt::format("minister_{}", minister->id), scale = o.figureScale;
    } else if (g->fashion.ItemId > 0) {
        g->kind = RoleFigure::Kind::fashion;
        name = fmt::format("fashion_{}", g->fashion.ItemId), scale = o.fashionScale;
        // Only fashion and level clothes take a head skin; wives and ministers are drawn without
        // one.
        skin = headSkin(g->avatar);
    } else {
        // Role creation changes only the picture that is loaded. The stored clothId is still that
        // of the level.
        name = fmt::format("role_{}", o.isCreateRole ? kCreateRoleClothes : g->clothId);
        skin = headSkin(g->avatar);
    }
    // The result can be the default figure, or empty when that fails too. An empty result skips
    // the scaling, and the group is returned without a figure.
    g->imgRole = figureOrDefault(*g, name, {.skin = skin, .isSkeleton = o.isSkeleton});
    if (auto* fig = g->imgRole.get()) {
        // The factor of the kind goes on the figure and the final size on the group, so setAdapt
        // can correct the figure without touching the size the caller asked for.
        fig->xScale *= scale, fig->yScale *= scale;
        double final = o.imgScale;
        if (o.adaptHeight) {
            // The height is measured after the kind's factor is applied: a figure 500 high at
            // yScale 0.8 counts as 400, and adaptHeight 200 then gives 0.5. A compareHeight
            // replaces the measurement, so different figures can share one ratio. With adaptHeight
            // set, imgScale is not used.
            const double base = o.compareHeight.value_or(fig->height() * fig->yScale);
            final = base > 0 ? *o.adaptHeight / base : 1;
        }
        g->xScale *= final, g->yScale *= final;
    }
    return g;
}

// Clears the current animation before starting the figure again with the motion choice stored when
// it was built.
void RoleFigure::resetSkeletonState() {
    auto* fig = imgRole.get();
    if (!fig) return;
    fig->removeAnimation();
    skeletonAnim().startFigure(*fig, {.isSkeleton = isSkeleton});
}

// Corrects the figure's size and place from the configuration row of its kind. The row multiplies
// and adds to the present values, so a second call would apply it twice; call it once for each
// figure built.
void RoleFigure::setAdapt() {
    const auto& cfg = frame::mod<frame::ConfigTables>().table<RoleCfg>("roleCfg");
    // Level clothes are the starting choice, looked up by role level and not by clothId. The other
    // kinds replace both table and key.
    const std::map<std::int64_t, RoleCfgRow>* rows = &cfg.lvCfg;
    std::int64_t key = lv;
    if (kind == Kind::fashion) rows = &cfg.fashionCfg, key = fashion.ItemId;
    if (kind == Kind::minister) rows = &cfg.ministerCfg, key = figureId;
    if (kind == Kind::wife) rows = &cfg.wifeCfg, key = figureId;
    const auto it = rows->find(key);
    auto* fig = imgRole.get();
    if (it == rows->end() || !fig) return;  // no row: the figure stays as drawn
    const auto& row = it->second;
    fig->xScale *= row.scale, fig->yScale *= row.scale;
    // Offsets are given at full size and shrink with the row's scale: offsetX 40 with scale 0.5
    // moves the figure by 20.
    fig->x += row.offsetX * row.scale, fig->y += row.offsetY * row.scale;
}

// ---- Heads

namespace {

// The gender may be a number, 1 or 0, or text that is already the folder name. Anything else gives
// an empty folder name.
std::string childFolder(const std::optional<json::value>& gender) {
    if (!gender) return "";
    if (gender->is_int64() && gender->as_int64() == 1) return "boy";
    if (gender->is_int64() && gender->as_int64() == 0) return "girl";
    if (gender->is_string()) return std::string(gender->as_string());
    return "";
}

// Draws a player's head. A minister or wife figure supplies the whole picture; otherwise it is put
// together from clothes and a face.
void userHead(AvatarHead& g, const AvatarOptions& o) {
    const Avatar avatar = parseAvatar(o.avatar ? o.avatar : roleBase("ChatAvatar"));
    const Figure figure = parseFigure(o.figure ? o.figure : roleBase("Figure"));
    Ref<platform::Image> head, clothes;
    if (const auto* m = std::get_if<MinisterLook>(&figure)) {
        head = frame::newImage(g, fmt::format("assets/unpack/character/servant/head/{}.png", m->id));
    } else if (const auto* w = std::get_if<WifeLook>(&figure)) {
        head = frame::newImage(g, fmt::format("assets/unpack/character/servant/head/B{}.png", w->id));
    } else {
        std::int64_t cloth = levelClothes(o.lv.value_or(roleLevel()));
        const auto fashion = pickFashion(o.fashionId);
        // A worn fashion replaces the level's clothes, its item id serving as the number in the
        // same cloth_ picture series.
        if (fashion.ItemId > 0) cloth = fashion.ItemId;
        std::int64_t face = std::get_if<FaceLook>(&avatar) ? std::get<FaceLook>(avatar).face : 1;
        // This comes after the level and fashion choices so that it overrides both. Here cid is
        // the face being tried on, 1 when absent.
        if (o.isCreateRole) face = o.cid.value_or(1), cloth = kCreateRoleHeadClothes;
        clothes = frame::newImage(g, fmt::format("assets/unpack/character/user/head/cloth_{}.png", cloth));
        head = frame::newImage(g, fmt::format("assets/unpack/character/user/head/{}.png", face));
    }
    if (o.scale) {
        // Ministers and wives leave clothes empty, hence the test on each picture.
        for (auto* pic : {head.get(), clothes.get()})
            if (pic) pic->xScale *= *o.scale, pic->yScale *= *o.scale;
    }
}

// Maps the kinds drawn as one picture to their file. An unknown kind gives an empty path, which
// createAvatar takes as nothing to draw. A missing cid counts as 0.
std::string headPath(const AvatarOptions& o) {
    const auto cid = o.cid.value_or(0);
    const std::string kind = o.ctype;
    if (kind == "baby") return "assets/unpack/character/children/baby/1.png";
    // A minor of gender 1 with cid 3 resolves to children/minor/boy/3.png.
    if (kind == "minor" || kind == "adult")
        return fmt::format("assets/unpack/character/children/{}/{}/{}.png", kind, childFolder(o.gender), cid);
    if (kind == "wives") return fmt::format("assets/unpack/character/wives/head/{}.png", cid);
    if (kind == "minister") return fmt::format("assets/unpack/character/servant/{}/{}.png", o.ministerType, cid);
    if (kind == "envoy") return fmt::format("assets/unpack/system/tribute/head_{}.png", cid);
    if (kind == "barbarian_king") return "assets/unpack/system/barbarian_king/1.png";
    if (kind == "sea_king") return fmt::format("assets/unpack/system/fight_pirate/corsai_{}.png", cid);
    if (kind == "relic") return fmt::format("assets/unpack/system/explore_mystery/head/{}.png", cid);
    return "";
}

// Without a maskId, or when the mask cannot be had, the head stays unmasked. Mask 2 is a jpg file,
// the others are png.
void applyMask(AvatarHead& g, const AvatarOptions& o) {
    if (!o.maskId) return;
    const std::string ext = *o.maskId == 2 ? "jpg" : "png";
    auto mask = frame::reLib().newMask(fmt::format("assets/unpack/other/mask/mask{}.{}", *o.maskId, ext));
    if (!mask) return;
    mask->x = o.maskX.value_or(0);
    // Half-length minister pictures have their mask 30 higher unless the caller gives a maskY.
    mask->y = o.maskY.value_or(o.ministerType == "half" ? -30 : 0);
    mask->xScale = o.maskScaleX.value_or(1), mask->yScale = o.maskScaleY.value_or(1);
    g.mask = *mask;
}

// Draws the two children of a couple, the player's own at x -15 and the other at 18. An absent
// child is skipped and the remaining one keeps its place.
void coupleHeads(AvatarHead& g, const AvatarOptions& o) {
    const std::pair<const std::optional<AvatarOptions::Child>*, double> kids[] = {{&o.selfChild, -15}, {&o.oChild, 18}};
    for (const auto& [kid, x] : kids) {
        if (!*kid) continue;
        auto pic = frame::newImage(g, fmt::format("assets/unpack/character/children/adult/{}/{}.png",
                                                  (*kid)->Sex == 1 ? "boy" : "girl", (*kid)->Character));
        pic->x = x;
        pic->xScale = pic->yScale = 0.8;
    }
}

}  // namespace

// Creates the head on the stage, for the caller to move, and picks the drawing by ctype. A kind
// that matches nothing yields an empty group, not an empty handle.
Ref<AvatarHead> createAvatar(AvatarOptions o) {
    auto g = platform::create<AvatarHead>(platform::Parent(ui().stage()));
    // Stored before the redirection below, so the group remembers the kind that was asked for,
    // "user" even when a minister's head is drawn.
    g->ctype = o.ctype;
    if (o.ctype == "user") {
        const Avatar avatar = parseAvatar(o.avatar ? o.avatar : roleBase("ChatAvatar"));
        // A player may use a minister or wife as avatar. Rewriting ctype and cid sends such a head
        // through headPath, which is why "user" is tested again afterwards.
        if (const auto* m = std::get_if<MinisterLook>(&avatar)) o.ctype = "minister", o.cid = m->id;
        if (const auto* w = std::get_if<WifeLook>(&avatar)) o.ctype = "wives", o.cid = w->id;
    }
    if (o.ctype == "user") {
        userHead(*g, o);
    } else if (o.ctype == "couple") {
        coupleHeads(*g, o);
    } else if (o.ctype == "chapter") {
        toolkit::packImg::create(platform::Parent(*g), "stage", fmt::format("boss_head_{}", o.cid.value_or(0)));
    } else if (const auto path = headPath(o); !path.empty()) {
        auto pic = frame::newImage(*g, path);
        if (o.scale) pic->xScale *= *o.scale, pic->yScale *= *o.scale;
    }
    applyMask(*g, o);
    return g;
}

// Builds a player's head with a round of settings fitted to each kind: mask size, mask place and
// vertical shift differ between ministers or wives and plain faces.
Ref<platform::Group> createUserHead(const UserHeadOptions& o) {
    const Avatar avatar = parseAvatar(o.avatar);
    Ref<AvatarHead> head;
    if (const auto* m = std::get_if<MinisterLook>(&avatar)) {
        head = createAvatar({.ctype = "minister",
                             .cid = m->id,
                             .scale = o.scale,
                             .maskId = 2,
                             .maskY = o.maskY,
                             .maskScaleX = 0.7,
                             .maskScaleY = 0.7});
        head->y = 5;
    } else if (const auto* w = std::get_if<WifeLook>(&avatar)) {
        head = createAvatar({.ctype = "wives",
                             .cid = w->id,
                             .scale = o.scale,
                             .maskId = 2,
                             .maskY = o.maskY,
                             .maskScaleX = 0.7,
                             .maskScaleY = 0.7});
        head->y = 5;
    } else {
        head = createAvatar({.ctype = "user",
                             .lv = o.lv,
                             .avatar = o.avatar,
                             .figure = o.figure,
                             .fashionId = o.fashionId,
                             .maskId = 2,
                             .maskX = 0,
                             .maskY = -10,
                             .maskScaleX = 0.78,
                             .maskScaleY = 0.8});
        head->y = 7;
    }
    // The bare head is returned still on the stage, without a frame.
    if (o.onlyHead) return head;
    auto g = platform::create<platform::Group>(platform::Parent(ui().stage()));
    // An avatar frame item supplies its own icon as the frame; without one, or with id 0, the
    // standard frame is used.
    const bool framed = o.avatarList && o.avatarList->ItemId > 0;
    frame::newImage(*g,
                    framed ? fmt::format("assets/unpack/icon/props/icon/{}.png", o.avatarList->ItemId) : kHeadFrame);
    // The head was created on the stage and moves into the group here, after the frame, so it lies
    // above it.
    g->insert(head.lock());
    return g;
}

}  // namespace ost::gameUI::gameUi
